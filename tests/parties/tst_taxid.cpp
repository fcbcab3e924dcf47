// CPF and CNPJ check digits and the punctuated forms the register stores.
#include "parties/taxid.h"

#include <QTest>

class TestTaxId : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs what the user typed with the punctuated form that should be stored; an empty
    // stored form means both calls refuse the number.
    void cpf_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");  // empty: refused
        QTest::newRow("demo client, punctuated") << "377.936.980-02" << "377.936.980-02";
        QTest::newRow("demo client, digits only") << "45933483583" << "459.334.835-83";
        QTest::newRow("blanks around") << "  529.982.247-25 " << "529.982.247-25";
        // When a check digit's remainder is below 2 the digit is 0, which is how both check digits
        // here come out as 0.
        QTest::newRow("remainder below 2 gives 0") << "100.000.037-00" << "100.000.037-00";
        QTest::newRow("first check digit wrong") << "529.982.247-35" << "";
        QTest::newRow("second check digit wrong") << "529.982.247-26" << "";
        // Swapping two digits keeps their sum but changes the weighted sum, so the check digits no
        // longer match.
        QTest::newRow("digits swapped") << "259.982.247-25" << "";
        QTest::newRow("ten digits") << "5299822472" << "";
        QTest::newRow("twelve digits") << "529982247250" << "";
        QTest::newRow("a letter") << "529.982.24A-25" << "";
        // Blanks are trimmed only around the number; blanks inside it are not taken as separators.
        QTest::newRow("blank inside") << "529 982 247 25" << "";
        QTest::newRow("empty mask") << "   .   .   -  " << "";
        QTest::newRow("empty") << "" << "";
        // Numbers made of one repeated digit can match their own check digits and are still
        // refused.
        QTest::newRow("eleven zeros") << "000.000.000-00" << "";
        QTest::newRow("eleven ones") << "11111111111" << "";
        QTest::newRow("eleven nines") << "999.999.999-99" << "";
        // Only ASCII digits count; digits of other scripts are refused rather than converted.
        QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("٥٢٩٩٨٢٢٤٧٢٥") << "";
    }

    void cpf()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        // The two calls must agree: cpfValid is true exactly when cpfStored gives a value, and
        // that value must be the punctuated form.
        QCOMPARE(TaxId::cpfValid(typed), !stored.isEmpty());
        QCOMPARE(TaxId::cpfStored(typed).value_or(QString()), stored);
    }

    void cnpj_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");  // empty: refused
        QTest::newRow("demo client, punctuated") << "34.384.231/0001-68" << "34.384.231/0001-68";
        QTest::newRow("demo client, digits only") << "65710183000184" << "65.710.183/0001-84";
        QTest::newRow("leading zeros") << "00.000.000/0001-91" << "00.000.000/0001-91";
        // Letters take part in the check-digit sums of an alphanumeric CNPJ, so changing one
        // letter or one check digit is caught.
        QTest::newRow("alphanumeric, published example") << "12.ABC.345/01DE-35" << "12.ABC.345/01DE-35";
        // Small letters are raised to capitals before checking and storing.
        QTest::newRow("alphanumeric in small letters") << "12abc34501de35" << "12.ABC.345/01DE-35";
        QTest::newRow("alphanumeric, check digit wrong") << "12.ABC.345/01DE-36" << "";
        QTest::newRow("alphanumeric, letter changed") << "12.ABD.345/01DE-35" << "";
        // The two check digits must be digits even when the rest of the number has letters.
        QTest::newRow("letter in a check digit") << "12.ABC.345/01DE-3A" << "";
        QTest::newRow("first check digit wrong") << "34.384.231/0001-78" << "";
        QTest::newRow("second check digit wrong") << "34.384.231/0001-69" << "";
        QTest::newRow("thirteen characters") << "3438423100016" << "";
        QTest::newRow("fifteen characters") << "343842310001680" << "";
        QTest::newRow("symbol") << "34.384.231/0001*68" << "";
        // Only the letters A to Z count; an accented capital is refused.
        QTest::newRow("letter beyond Z in Unicode") << QString::fromUtf8("12.ÀBC.345/01DE-35") << "";
        QTest::newRow("alphanumeric with SS") << "12.ABC.345/SS01-10" << "12.ABC.345/SS01-10";
        // ß is refused rather than upper-cased to SS: that would turn thirteen characters into the
        // fourteen of the row above.
        QTest::newRow("sharp s is no pair of letters") << QString::fromUtf8("12.ABC.345/ß01-10") << "";
        QTest::newRow("all zeros") << "00.000.000/0000-00" << "";
        QTest::newRow("all ones") << "11111111111111" << "";
        QTest::newRow("empty mask") << "  .   .   /    -  " << "";
        // An eleven-digit number that is a valid CPF is still not a CNPJ.
        QTest::newRow("a CPF") << "529.982.247-25" << "";
    }

    void cnpj()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QCOMPARE(TaxId::cnpjValid(typed), !stored.isEmpty());
        QCOMPARE(TaxId::cnpjStored(typed).value_or(QString()), stored);
    }
};

QTEST_APPLESS_MAIN(TestTaxId)
#include "tst_taxid.moc"
