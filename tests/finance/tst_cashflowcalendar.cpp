// The cash-flow calendar without a window: where each day of a month falls among the 42 panels, the month's
// title, the month moves across year ends and how a day's total is shown.
#include "finance/cashflowcalendar.h"
#include "finance/cashflowtotals.h"

#include <QTest>

using namespace CashFlowCalendar;

class TestCashFlowCalendar : public QObject {
    Q_OBJECT
private slots:
    void layout_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("firstPanel");
        QTest::addColumn<int>("lastPanel");
        QTest::addColumn<int>("rows");
        // September 2024 starts on a Sunday; February 2015 has 28 days from a Sunday; March 2024 (31 days) starts
        // on a Friday, June 2024 (30 days) and March 2025 on a Saturday.
        QTest::newRow("starts on a Sunday") << QDate(2024, 9, 17) << "Setembro - 2024" << 0 << 29 << 5;
        QTest::newRow("February in four rows") << QDate(2015, 2, 1) << "Fevereiro - 2015" << 0 << 27 << 4;
        QTest::newRow("31 days from a Friday") << QDate(2024, 3, 31) << "Março - 2024" << 5 << 35 << 6;
        QTest::newRow("30 days from a Saturday") << QDate(2024, 6, 1) << "Junho - 2024" << 6 << 35 << 6;
        QTest::newRow("31 days from a Saturday") << QDate(2025, 3, 30) << "Março - 2025" << 6 << 36 << 6;
        QTest::newRow("leap February") << QDate(2024, 2, 10) << "Fevereiro - 2024" << 4 << 32 << 5;
    }
    void layout()
    {
        QFETCH(QDate, day);
        QFETCH(int, firstPanel);
        QFETCH(int, lastPanel);
        const Month m = CashFlowCalendar::layout(day);
        QTEST(m.title, "title");
        QTEST(m.rowsUsed, "rows");
        QCOMPARE(m.days[size_t(firstPanel)], 1);
        QCOMPARE(m.days[size_t(lastPanel)], day.daysInMonth());
        // Days follow one another panel after panel; the others are empty.
        for (int i = 0; i < kPanels; ++i) {
            const bool inMonth = i >= firstPanel && i <= lastPanel;
            QCOMPARE(m.days[size_t(i)], inMonth ? i - firstPanel + 1 : 0);
            // A day sits under its weekday: Sunday in the first column.
            if (inMonth) QCOMPARE(QDate(m.year, m.month, m.days[size_t(i)]).dayOfWeek() % 7, i % kColumns);
        }
    }

    void moves_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("previous");
        QTest::addColumn<QDate>("next");
        QTest::newRow("January") << QDate(2024, 1, 20) << QDate(2023, 12, 1) << QDate(2024, 2, 1);
        QTest::newRow("December") << QDate(2024, 12, 31) << QDate(2024, 11, 1) << QDate(2025, 1, 1);
        QTest::newRow("March 31st") << QDate(2024, 3, 31) << QDate(2024, 2, 1) << QDate(2024, 4, 1);
    }
    void moves()
    {
        QFETCH(QDate, from);
        QTEST(previousMonth(from), "previous");
        QTEST(nextMonth(from), "next");
    }

    void texts()
    {
        QCOMPARE(weekdayTitles(), (QStringList{"DOM", "SEG", "TER", "QUA", "QUI", "SEX", "SAB"}));
        QCOMPARE(dayText(3), QString("03"));
        QCOMPARE(dayText(31), QString("31"));
        QCOMPARE(dayText(0), QString());
        QCOMPARE(dayTotalText(123456), QString("1.234,56"));
        QCOMPARE(dayTotalText(0), QString());
        QCOMPARE(dayTotalText(-5), QString());
    }

    void totals()
    {
        const CashFlowTotals t{.receipts = 150000, .expenses = -250075};
        QCOMPARE(t.receiptsText(), QString("1.500,00"));
        QCOMPARE(t.expensesText(), QString("-2.500,75"));
        QCOMPARE(t.resultText(), QString("-1.000,75"));
        QCOMPARE(CashFlowTotals{}.resultText(), QString("0,00"));
    }
};

QTEST_GUILESS_MAIN(TestCashFlowCalendar)
#include "tst_cashflowcalendar.moc"
