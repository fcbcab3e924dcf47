// The change breakdown into notes and coins, the denomination list, and typed amounts in centavos.
#include "platform/money.h"
#include "finance/changebreakdown.h"

#include <QTest>

// Checks the Brazilian real denomination list and its breakDown of change, the refusals of
// Denominations::add, and Money's reading of typed amounts and display of centavos. Every amount
// here is a qint64 in centavos.
class TestChangeBreakdown : public QObject {
    Q_OBJECT

    static QStringList texts(const ChangeBreakdown& b)
    {
        // Reduces the breakdown to the text of each line, in order. One QCOMPARE then checks the
        // wording, the plural forms and the largest-first order together.
        QStringList out;
        for (const BreakdownLine& line : b.lines) out << line.text();
        return out;
    }

private slots:
    void breakdown_data()
    {
        QTest::addColumn<qint64>("change");
        QTest::addColumn<QStringList>("lines");
        // Trace for 1260: 1000 leaves 260, 200 leaves 60, 50 leaves 10, and 10 leaves 0. That
        // gives one each of four denominations.
        QTest::newRow("37,40 paid with 50,00")
            << qint64(1260)
            << QStringList{"1 Cédula de Dez Reais", "1 Cédula de Dois Reais", "1 Moeda de Cinquenta Centavos",
                           "1 Moeda de Dez Centavos"};
        // 30 becomes 25 plus 5, not three coins of 10. The list is walked from the largest value
        // down, and each value takes as many units as fit.
        QTest::newRow("25 centavos before 10") << qint64(30)
                                               << QStringList{"1 Moeda de Vinte e Cinco Centavos",
                                                              "1 Moeda de Cinco Centavos"};
        QTest::newRow("plural coins") << qint64(3) << QStringList{"3 Moedas de Um Centavo"};
        // 100 centavos comes out as a coin and 200 as a note, so the word Moeda or Cédula depends
        // on the denomination and not on how large the amount is.
        QTest::newRow("one real is a coin") << qint64(100) << QStringList{"1 Moeda de Um Real"};
        QTest::newRow("two reais is a note") << qint64(200) << QStringList{"1 Cédula de Dois Reais"};
        // Trace for 38999: 3×10000 leaves 8999. Then 5000, 2000, 1000 and 500 leave 499. Then
        // 2×200 leaves 99, 50 leaves 49, 25 leaves 24, 2×10 leaves 4, and 4×1 leaves 0. No
        // 5-centavo coin appears because only 4 remains at that point.
        QTest::newRow("plural notes")
            << qint64(38999)
            << QStringList{"3 Cédulas de Cem Reais",   "1 Cédula de Cinquenta Reais",
                           "1 Cédula de Vinte Reais",  "1 Cédula de Dez Reais",
                           "1 Cédula de Cinco Reais",  "2 Cédulas de Dois Reais",
                           "1 Moeda de Cinquenta Centavos", "1 Moeda de Vinte e Cinco Centavos",
                           "2 Moedas de Dez Centavos", "4 Moedas de Um Centavo"};
        // Zero change and a negative one (payment short) both expect no lines. Every row still
        // expects complete, so neither case counts as a failure.
        QTest::newRow("zero") << qint64(0) << QStringList{};
        QTest::newRow("payment short") << qint64(-1260) << QStringList{};
    }
    void breakdown()
    {
        QFETCH(qint64, change);
        QFETCH(QStringList, lines);
        const ChangeBreakdown b = Denominations::brazilianReal().breakDown(change);
        // complete is required for every row, including zero and negative change.
        QVERIFY(b.complete);
        QCOMPARE(texts(b), lines);
    }

    // Sweeps every amount from 0,01 to 500,00. For each one, every line must have a positive
    // count, the denominations must strictly decrease, and the counts times values must add back
    // to the change.
    void everyChangeUpTo500AddsUpExactly()
    {
        const Denominations real = Denominations::brazilianReal();
        for (qint64 change = 1; change <= 50000; ++change) {
            const ChangeBreakdown b = real.breakDown(change);
            qint64 sum = 0;
            // Starting at the largest qint64 lets the first line always pass the
            // strictly-decreasing check.
            qint64 previous = std::numeric_limits<qint64>::max();
            for (const BreakdownLine& line : b.lines) {
                QVERIFY(line.count > 0);
                QVERIFY2(line.denomination.centavos < previous, "largest first, each once");
                previous = line.denomination.centavos;
                sum += line.count * line.denomination.centavos;
            }
            // QFAIL inside the loop stops at the first amount whose breakdown is incomplete or
            // whose sum differs, and reports that amount with its sum.
            if (!b.complete || sum != change) QFAIL(qPrintable(QString("change %1 gives %2").arg(change).arg(sum)));
        }
    }

    void countBeyondALineStopsTheBreakdown()
    {
        // 30 thousand million hundred-real notes do not fit a line's count.
        const ChangeBreakdown b = Denominations::brazilianReal().breakDown(Q_INT64_C(300000000000000));
        // An incomplete breakdown keeps no partial lines, so callers never see a list that adds up
        // to less than the change.
        QVERIFY(!b.complete);
        QVERIFY(b.lines.isEmpty());
        // 200000000000 centavos is 20 million hundred-real notes and is complete. The count limit
        // therefore lies between 20 million and 30 thousand million notes.
        QVERIFY(Denominations::brazilianReal().breakDown(Q_INT64_C(200000000000)).complete);
    }

    void denominationListStaysSortedAndRefusesBadEntries_data()
    {
        QTest::addColumn<qint64>("centavos");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");
        // Empty name, zero value and negative value share one message.
        QTest::newRow("empty name") << qint64(300) << "" << "Descrição vazia ou Valor inferior a Zero.";
        QTest::newRow("zero value") << qint64(0) << "Zero" << "Descrição vazia ou Valor inferior a Zero.";
        QTest::newRow("negative value") << qint64(-100) << "Menos" << "Descrição vazia ou Valor inferior a Zero.";
        // 500 is already in the list, so a second entry with that value is refused whatever its
        // name.
        QTest::newRow("value present") << qint64(500) << "Outra Cinco" << "Valor já adicionado";
        QTest::newRow("new value") << qint64(300) << "Três Reais" << "";
    }
    // Each row works on its own copy of the real list. It passes only when add throws exactly the
    // expected message, or throws nothing when none is expected.
    void denominationListStaysSortedAndRefusesBadEntries()
    {
        QFETCH(qint64, centavos);
        QFETCH(QString, name);
        QFETCH(QString, error);
        Denominations list = Denominations::brazilianReal();
        const qsizetype before = list.list().size();
        try {
            list.add(centavos, name);
            QVERIFY(error.isEmpty());
        } catch (const DenominationError& e) {
            QCOMPARE(e.message(), error);
        }
        // The list grows by one only on success. On both outcomes it must stay strictly
        // descending, so a new value is placed by size rather than appended.
        QCOMPARE(list.list().size(), before + (error.isEmpty() ? 1 : 0));
        for (qsizetype i = 1; i < list.list().size(); ++i)
            QVERIFY(list.list()[i - 1].centavos > list.list()[i].centavos);
    }

    void typedAmount_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("centavos");  // -1: not a number
        QTest::newRow("whole") << "50" << qint64(5000);
        QTest::newRow("comma") << "37,40" << qint64(3740);
        QTest::newRow("one decimal") << "12,5" << qint64(1250);
        QTest::newRow("no whole part") << ",5" << qint64(50);
        QTest::newRow("blanks around") << " 7,25 " << qint64(725);
        QTest::newRow("negative") << "-3,00" << qint64(-300);
        // Rounding to centavos is half to even on the third decimal. 0,005 is half of a centavo
        // and goes to 0; 0,015 goes to 2; anything above half, as in 0,0051, rounds up.
        QTest::newRow("half to even, down") << "0,005" << qint64(0);
        QTest::newRow("half to even, up") << "0,015" << qint64(2);
        QTest::newRow("above half") << "0,0051" << qint64(1);
        QTest::newRow("below half") << "10,0049999" << qint64(1000);
        // The sign is kept around the rounding: 2,5 centavos rounds to the even 2 and becomes -2.
        QTest::newRow("negative half") << "-0,025" << qint64(-2);
        // Fifteen whole digits with two decimals is the largest accepted amount; sixteen whole
        // digits are refused.
        QTest::newRow("fifteen digits") << "999999999999999,99" << Q_INT64_C(99999999999999999);
        QTest::newRow("sixteen digits") << "1000000000000000" << qint64(-1);
        QTest::newRow("letters") << "abc" << qint64(-1);
        QTest::newRow("two commas") << "1,2,3" << qint64(-1);
        // A point is not taken as a decimal mark here, so "1.5" is not a number.
        QTest::newRow("point left in") << "1.5" << qint64(-1);
        QTest::newRow("comma alone") << "," << qint64(-1);
        QTest::newRow("empty") << "" << qint64(-1);
    }
    void typedAmount()
    {
        QFETCH(QString, typed);
        QFETCH(qint64, centavos);
        const std::optional<qint64> read = Money::fromTyped(typed);
        // -1 stands for "expect no value", so no row can expect an actual reading of -1 centavo.
        if (centavos == -1)
            QVERIFY(!read);
        else
            QCOMPARE(read, std::optional<qint64>(centavos));
    }

    // Shows centavos with a dot every three whole digits, a comma before exactly two decimals, and
    // a leading minus.
    void amountShown_data()
    {
        QTest::addColumn<qint64>("centavos");
        QTest::addColumn<QString>("shown");
        QTest::newRow("cents") << qint64(50) << "0,50";
        QTest::newRow("zero") << qint64(0) << "0,00";
        QTest::newRow("thousands") << qint64(100000) << "1.000,00";
        QTest::newRow("millions") << qint64(123456789) << "1.234.567,89";
        QTest::newRow("negative") << qint64(-1260) << "-12,60";
        // The largest value Money::fromTyped accepts must display with every thousands group in
        // place.
        QTest::newRow("largest typed") << Q_INT64_C(99999999999999999) << "999.999.999.999.999,99";
    }
    void amountShown()
    {
        QFETCH(qint64, centavos);
        QFETCH(QString, shown);
        QCOMPARE(Money::shown(centavos), shown);
    }
};

QTEST_GUILESS_MAIN(TestChangeBreakdown)
#include "tst_changebreakdown.moc"
