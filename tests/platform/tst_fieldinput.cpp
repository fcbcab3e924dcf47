// What a field does to what is typed into it, before any record sees it: Varnel's masks in Qt's notation,
// phones of eight and nine digits, half-filled masks refused by name, forced case that stays the user's
// change, and numbers that read back as they were shown.
#include "platform/format.h"
#include "platform/inputmask.h"
#include "platform/numbertext.h"
#include "platform/refusal.h"
#include "platform/textcase.h"
#include "tests/support/testmain.h"

#include <QLineEdit>
#include <QTest>

namespace {
// Focus and Home put the cursor at the mask's first position, so keystrokes fill it from the
// start. keyClicks sends real key events one character at a time, which is what makes isModified
// true, unlike setText.
void typeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClicks(edit, text);
}
}  // namespace

class TestFieldInput : public QObject {
    Q_OBJECT

private slots:
    // Rows turn the settings' mask notation into Qt's. The first section is the mask, the second
    // (1 or 0) says whether literals are stored, and the third is the blank character. Qt's form
    // keeps only mask and blank. The digits 9 and 0 trade places, L becomes A, the leading ! and
    // the escapes on parentheses go, and Qt's own signs stay escaped. A mask with no sections gets
    // _ as its blank.
    void masksInQtNotation_data()
    {
        QTest::addColumn<QString>("varnel");
        QTest::addColumn<QString>("qt");
        QTest::newRow("cnpj, optional digits") << "99.999.999/9999-99;1;_" << "00.000.000/0000-00;_";
        QTest::newRow("cep, required digits") << "00000-000;1;_" << "99999-999;_";
        QTest::newRow("escaped literals") << "!\\(99\\)00000-0000;1;_" << "(00)99999-9999;_";
        QTest::newRow("letters and case") << ">LL;0; " << ">AA; ";
        QTest::newRow("qt's own signs are literals") << "0\\x0\\[;1;*" << "9\\x9\\[;*";
        QTest::newRow("no sections") << "000" << "999;_";
    }
    void masksInQtNotation()
    {
        QFETCH(QString, varnel);
        QFETCH(QString, qt);
        QCOMPARE(InputMask::toQt(varnel), qt);
    }

    // Either mask must take either length: ten digits are stored as (67)3321-4455 and eleven as
    // (67)99988-7766. A twelfth digit and letters are dropped. A partial number is stored as typed
    // so far and reported incomplete, and an empty field counts as complete.
    void phonesOfEightAndNineDigits_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("complete");
        const QString nine = "!\\(99\\)00000-0000;1;_";
        const QString eight = "!\\(99\\)0000-0000;1;_";
        QTest::newRow("eight digits, nine-digit mask") << nine << "6733214455" << "(67)3321-4455" << true;
        QTest::newRow("nine digits, nine-digit mask") << nine << "67999887766" << "(67)99988-7766" << true;
        QTest::newRow("nine digits, eight-digit mask") << eight << "67999887766" << "(67)99988-7766" << true;
        QTest::newRow("eight digits, eight-digit mask") << eight << "6733214455" << "(67)3321-4455" << true;
        QTest::newRow("a twelfth digit is not taken") << nine << "679998877661" << "(67)99988-7766" << true;
        QTest::newRow("letters are not taken") << nine << "67abc33214455" << "(67)3321-4455" << true;
        QTest::newRow("half a number") << nine << "6733214" << "(67)3321-4" << false;
        QTest::newRow("blank") << nine << "" << "" << true;
    }
    void phonesOfEightAndNineDigits()
    {
        QFETCH(QString, mask);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(bool, complete);
        QLineEdit edit;
        InputMask::apply(&edit, mask);
        typeInto(&edit, typed);
        QCOMPARE(InputMask::stored(&edit), stored);
        QCOMPARE(InputMask::complete(&edit), complete);
        // The field must report a change exactly when something was typed, so reshaping the text
        // to eight or nine digits must not clear the user's change flag.
        QCOMPARE(edit.isModified(), !typed.isEmpty());
    }

    // A stored eight-digit value shown with setText keeps its eight-digit shape. A pasted
    // nine-digit number with a space instead of brackets is reshaped into (67)99988-7766.
    void pastedPhoneIsShapedAndStoredPhoneShownWell()
    {
        QLineEdit edit;
        InputMask::apply(&edit, "!\\(99\\)00000-0000;1;_");
        edit.setText("(67)3321-4455");
        QCOMPARE(edit.text(), QString("(67)3321-4455"));
        edit.selectAll();
        edit.insert("67 99988-7766");
        QCOMPARE(edit.text(), QString("(67)99988-7766"));
    }

    // requireComplete throws Refusal, naming the field, when a required mask is half filled; QFAIL
    // runs only if nothing was thrown. After clearing, eight digits fill the mask, and the stored
    // value keeps the hyphen because the second section is 1.
    void halfFilledRequiredMaskIsRefusedByName()
    {
        QLineEdit cep;
        InputMask::apply(&cep, "00000-000;1;_");
        typeInto(&cep, "7900");
        try {
            InputMask::requireComplete(&cep, "CEP");
            QFAIL("taken");
        } catch (const Refusal& r) {
            QCOMPARE(r.message(), QString("O campo CEP não foi preenchido por completo"));
        }
        cep.clear();
        typeInto(&cep, "79000000");
        QVERIFY(InputMask::complete(&cep));
        QCOMPARE(InputMask::stored(&cep), QString("79000-000"));
    }

    void literalsLeftOutWhenTheMaskSaysSo()
    {
        QLineEdit cep;
        // With 0 in the second section the literals are left out: typing 79000000 stores 79000000,
        // not 79000-000.
        InputMask::apply(&cep, "00000-000;0;_");
        typeInto(&cep, "79000000");
        QCOMPARE(InputMask::stored(&cep), QString("79000000"));
    }

    // Forced case must convert the text as it is typed and still leave isModified set, so the
    // converted text counts as the user's own edit.
    void forcedCaseStaysTheUsersChange_data()
    {
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("name in small letters") << true << "joao d'avila" << "JOAO D'AVILA";
        QTest::newRow("e-mail in capitals") << false << "Maria@Exemplo.COM.br" << "maria@exemplo.com.br";
    }
    void forcedCaseStaysTheUsersChange()
    {
        QFETCH(bool, upper);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QLineEdit edit;
        upper ? TextCase::forceUpper(&edit) : TextCase::forceLower(&edit);
        typeInto(&edit, typed);
        QCOMPARE(edit.text(), shown);
        QVERIFY(edit.isModified());
    }

    // Formats are written with . for decimals and , for grouping, while the text read uses a comma
    // for decimals and a dot for grouping. Prefix and suffix text from the format is accepted
    // around the number. Letters, a second comma, a dot out of grouping place, or no digit at all
    // make the text unreadable.
    void numbersReadBackAsShown_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<double>("value");
        QTest::newRow("shown amount") << "1.234,56" << "##,##0.00" << true << 1234.56;
        QTest::newRow("typed amount") << "1234,5" << "##,##0.00" << true << 1234.5;
        QTest::newRow("negative") << "-0,10" << "##,##0.00" << true << -0.1;
        QTest::newRow("currency sign") << "R$ 12,00" << "R$ #,##0.00" << true << 12.0;
        QTest::newRow("suffix") << "15 dias" << "## dias" << true << 15.0;
        QTest::newRow("three decimals") << "0,125" << "#0.000" << true << 0.125;
        QTest::newRow("letters") << "12a" << "##,##0.00" << false << 0.0;
        QTest::newRow("two commas") << "1,2,3" << "##,##0.00" << false << 0.0;
        QTest::newRow("misplaced dot") << "12.34" << "##,##0.00" << false << 0.0;
        QTest::newRow("no digit") << "," << "##,##0.00" << false << 0.0;
    }
    void numbersReadBackAsShown()
    {
        QFETCH(QString, text);
        QFETCH(QString, format);
        QFETCH(bool, readable);
        QFETCH(double, value);
        const auto read = NumberText::read(text, format);
        QCOMPARE(read.has_value(), readable);
        if (readable) QCOMPARE(*read, value);
    }

    // Each amount in cents is divided by 100, formatted, read back with the same format and
    // compared exactly. The values include zero, one cent, a negative and twelve digits, so any
    // rounding in the formatting or the reading shows up. For example, 123456 cents must come back
    // as 1234.56.
    void everyShownAmountReadsBackExactly()
    {
        for (qint64 cents : {0LL, 1LL, 10LL, 99LL, 123456LL, 100000001LL, -250LL, 999999999999LL}) {
            const double stored = double(cents) / 100;
            QCOMPARE(NumberText::read(Format::number(stored, "##,##0.00"), "##,##0.00").value(), stored);
        }
    }
};

VARNEL_TEST_MAIN(TestFieldInput)
#include "tst_fieldinput.moc"
