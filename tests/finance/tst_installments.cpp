// The due dates and amounts of an installment series, and the check of the typed fields before any is written.
#include "finance/installmententry.h"

#include <QTest>

using DueDates = QList<QDate>;
// Registers these types with the meta-type system so they can be QTest columns and fetched with
// QFETCH.
Q_DECLARE_METATYPE(InstallmentSpacing)
Q_DECLARE_METATYPE(InstallmentPlan)
Q_DECLARE_METATYPE(Installment)
Q_DECLARE_METATYPE(InstallmentEntry)

namespace {
// Keeps only the due dates, in schedule order, so the due-date rows compare dates alone.
DueDates dueDatesOf(const QList<Installment>& schedule)
{
    DueDates dates;
    for (const Installment& i : schedule) dates << i.due;
    return dates;
}

// Takes day, month and year in that order, to read like the dd/mm/yyyy dates being checked; QDate
// itself takes the year first.
QDate d(int day, int month, int year)
{
    return QDate(year, month, day);
}
}  // namespace

// Checks installmentSchedule's dates, amounts, numbering and refusals. It also checks typedAmount,
// typedDate and checkInstallmentEntry, which turn the typed fields into a plan or a refusal.
class TestInstallments : public QObject {
    Q_OBJECT

private slots:
    void dueDates_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<InstallmentSpacing>("spacing");
        QTest::addColumn<int>("days");
        QTest::addColumn<DueDates>("expected");
        const auto days = InstallmentSpacing::Days;
        const auto months = InstallmentSpacing::Months;

        // Day spacing counts calendar days. 10/01 plus 30 is 09/02, because 21 days finish
        // January. Plus 30 again is 11/03, because February 2025 has 28 days.
        QTest::newRow("three every 30 days from 10/01") << d(10, 1, 2025) << 3 << days << 30
                                                        << DueDates{d(10, 1, 2025), d(9, 2, 2025), d(11, 3, 2025)};
        QTest::newRow("every 30 days from 10/01 of a leap year")
            << d(10, 1, 2024) << 3 << days << 30 << DueDates{d(10, 1, 2024), d(9, 2, 2024), d(10, 3, 2024)};
        QTest::newRow("days across a year end") << d(15, 12, 2025) << 3 << days << 10
                                                << DueDates{d(15, 12, 2025), d(25, 12, 2025), d(4, 1, 2026)};
        // A single installment falls on the first date, whatever the spacing.
        QTest::newRow("one installment is the first date") << d(29, 2, 2024) << 1 << days << 30
                                                           << DueDates{d(29, 2, 2024)};
        // Month spacing clamps to the month's last day, but 31/03 follows 28/02. Each date is
        // therefore taken from the first date plus i months, not from the previous due date.
        QTest::newRow("twelve monthly from 31/01")
            << d(31, 1, 2025) << 12 << months << 0
            << DueDates{d(31, 1, 2025),  d(28, 2, 2025),  d(31, 3, 2025), d(30, 4, 2025),
                        d(31, 5, 2025),  d(30, 6, 2025),  d(31, 7, 2025), d(31, 8, 2025),
                        d(30, 9, 2025),  d(31, 10, 2025), d(30, 11, 2025), d(31, 12, 2025)};
        QTest::newRow("monthly from 31/01 of a leap year")
            << d(31, 1, 2024) << 4 << months << 0
            << DueDates{d(31, 1, 2024), d(29, 2, 2024), d(31, 3, 2024), d(30, 4, 2024)};
        // The 29th holds for a whole year and clamps only in February 2025, which has 28 days.
        QTest::newRow("monthly from 29/02 keeps the 29th") << d(29, 2, 2024) << 13 << months << 0
                                                           << DueDates{d(29, 2, 2024), d(29, 3, 2024), d(29, 4, 2024),
                                                                       d(29, 5, 2024), d(29, 6, 2024), d(29, 7, 2024),
                                                                       d(29, 8, 2024), d(29, 9, 2024), d(29, 10, 2024),
                                                                       d(29, 11, 2024), d(29, 12, 2024), d(29, 1, 2025),
                                                                       d(28, 2, 2025)};
        // Crossing the year keeps the 30th until February 2026 clamps it to the 28th.
        QTest::newRow("monthly from 30/11 across a year end")
            << d(30, 11, 2025) << 4 << months << 0
            << DueDates{d(30, 11, 2025), d(30, 12, 2025), d(30, 1, 2026), d(28, 2, 2026)};
        // With month spacing the day count (30 here, 0 in the next row) has no effect on the
        // dates.
        QTest::newRow("three monthly receivables from 15/01") << d(15, 1, 2025) << 3 << months << 30
                                                              << DueDates{d(15, 1, 2025), d(15, 2, 2025),
                                                                          d(15, 3, 2025)};
        QTest::newRow("monthly ignores the day count") << d(5, 5, 2025) << 2 << months << 0
                                                       << DueDates{d(5, 5, 2025), d(5, 6, 2025)};
    }

    void dueDates()
    {
        QFETCH(QDate, first);
        QFETCH(int, count);
        QFETCH(InstallmentSpacing, spacing);
        QFETCH(int, days);
        QFETCH(DueDates, expected);
        // The plan is built as {first due date, count, spacing, days, amount in centavos}. The
        // amount is fixed at 15000 because only the dates are compared.
        QCOMPARE(dueDatesOf(installmentSchedule({first, count, spacing, days, 15000})), expected);
    }

    // The amount is not divided: each of the three gets the full 10000. Numbers run 1, 2, 3 in
    // due-date order.
    void everyInstallmentGetsTheWholeAmountNumberedFromOne()
    {
        const QList<Installment> schedule = installmentSchedule({d(15, 1, 2025), 3, InstallmentSpacing::Months, 30, 10000});
        const QList<Installment> expected{{1, d(15, 1, 2025), 10000}, {2, d(15, 2, 2025), 10000}, {3, d(15, 3, 2025), 10000}};
        QCOMPARE(schedule, expected);
    }

    void threeHundredSixtyMonthlyStayOnTheMonthEnd()
    {
        const QList<Installment> schedule = installmentSchedule({d(31, 1, 2025), 360, InstallmentSpacing::Months, 0, 1});
        QCOMPARE(schedule.size(), 360);
        for (qsizetype i = 0; i < schedule.size(); ++i) {
            QCOMPARE(schedule.at(i).number, i + 1);
            // The expected date is the last day of each month, built from the 1st so that no
            // clamping affects the expectation.
            const QDate monthStart = d(1, 1, 2025).addMonths(int(i));
            QCOMPARE(schedule.at(i).due, d(monthStart.daysInMonth(), monthStart.month(), monthStart.year()));
        }
        QCOMPARE(schedule.last().due, d(31, 12, 2054));
        // Index 37 is January 2025 plus 37 months, which is February 2028, a leap year, so the
        // 29th. Index 359 adds 29 years and 11 months, which is December 2054.
        QCOMPARE(schedule.at(37).due, d(29, 2, 2028));
    }

    void threeHundredSixtyEveryThirtyDays()
    {
        const QList<Installment> schedule = installmentSchedule({d(10, 1, 2025), 360, InstallmentSpacing::Days, 30, 1});
        QCOMPARE(schedule.size(), 360);
        // The last of 360 is 359 steps of 30 days after the first, that is 10770 days.
        QCOMPARE(schedule.last().due, d(10, 1, 2025).addDays(359 * 30));
        QCOMPARE(schedule.last().due, d(7, 7, 2054));
    }

    // installmentSchedule throws std::invalid_argument for each plan checkInstallmentEntry would
    // never produce. Those are a missing date, a count of 0 or above 360, zero days with day
    // spacing, and a zero amount.
    void refusesAPlanNoWindowWouldPass_data()
    {
        QTest::addColumn<InstallmentPlan>("plan");
        QTest::newRow("no first due date") << InstallmentPlan{QDate(), 1, InstallmentSpacing::Months, 30, 100};
        QTest::newRow("no installment") << InstallmentPlan{d(1, 1, 2025), 0, InstallmentSpacing::Months, 30, 100};
        QTest::newRow("361 installments") << InstallmentPlan{d(1, 1, 2025), 361, InstallmentSpacing::Months, 30, 100};
        QTest::newRow("no days apart") << InstallmentPlan{d(1, 1, 2025), 2, InstallmentSpacing::Days, 0, 100};
        QTest::newRow("nothing to pay") << InstallmentPlan{d(1, 1, 2025), 2, InstallmentSpacing::Days, 30, 0};
    }

    void refusesAPlanNoWindowWouldPass()
    {
        QFETCH(InstallmentPlan, plan);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, installmentSchedule(plan));
    }

    // This reading is stricter than Money::fromTyped. Dots must separate groups of three whole
    // digits, and at most two decimals, no sign and at most 13 whole digits are allowed.
    void typedAmount_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("centavos");  // -1: refused
        QTest::newRow("thousands dot") << "1.250,00" << qint64(125000);
        QTest::newRow("no dot") << "1250,00" << qint64(125000);
        QTest::newRow("whole reais") << "150" << qint64(15000);
        QTest::newRow("one decimal") << "0,5" << qint64(50);
        QTest::newRow("centavos only") << ",05" << qint64(5);
        QTest::newRow("millions") << "1.234.567,89" << qint64(123456789);
        QTest::newRow("blanks around") << " 150,00 " << qint64(15000);
        QTest::newRow("zero") << "0,00" << qint64(0);
        // Thirteen whole digits is the limit, giving 999999999999999 centavos; fourteen are
        // refused.
        QTest::newRow("thirteen whole digits") << "9.999.999.999.999,99" << qint64(999999999999999);
        QTest::newRow("fourteen whole digits") << "99999999999999" << qint64(-1);
        // A third decimal is refused rather than rounded.
        QTest::newRow("three decimals") << "1,005" << qint64(-1);
        QTest::newRow("dot as decimal mark") << "1.25" << qint64(-1);
        // After a thousands dot exactly three digits must follow, so "12.50,00" is refused.
        QTest::newRow("dot misplaced") << "12.50,00" << qint64(-1);
        QTest::newRow("negative") << "-150,00" << qint64(-1);
        QTest::newRow("plus sign") << "+150,00" << qint64(-1);
        QTest::newRow("letters") << "abc" << qint64(-1);
        QTest::newRow("only a comma") << "," << qint64(-1);
        QTest::newRow("empty") << "" << qint64(-1);
    }

    void typedAmount()
    {
        QFETCH(QString, typed);
        QFETCH(qint64, centavos);
        // The leading :: reaches the free function, because inside the class the plain name would
        // mean this slot. value_or(-1) turns a refusal into the -1 the rows expect.
        QCOMPARE(::typedAmount(typed).value_or(-1), centavos);
    }

    void typedDate_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("date");  // invalid: refused
        QTest::newRow("a day") << "10/01/2025" << d(10, 1, 2025);
        QTest::newRow("leap day") << "29/02/2024" << d(29, 2, 2024);
        // Leap years follow the Gregorian rule: 2025 and 1900 have no 29/02, and 2000 does.
        QTest::newRow("leap day of a common year") << "29/02/2025" << QDate();
        QTest::newRow("leap day of 1900") << "29/02/1900" << QDate();
        QTest::newRow("leap day of 2000") << "29/02/2000" << d(29, 2, 2000);
        QTest::newRow("31/02") << "31/02/2025" << QDate();
        QTest::newRow("31/04") << "31/04/2025" << QDate();
        QTest::newRow("month 13") << "01/13/2025" << QDate();
        QTest::newRow("zeros") << "00/00/0000" << QDate();
        // A blank or partly filled mask is refused, so a date must fill all eight digits.
        QTest::newRow("empty mask") << "  /  /    " << QDate();
        QTest::newRow("half-filled mask") << "10/01/20  " << QDate();
        // Years below 1000 are refused, and 31/12/9999 is the last date accepted.
        QTest::newRow("before the database's dates") << "31/12/0999" << QDate();
        QTest::newRow("last database date") << "31/12/9999" << d(31, 12, 9999);
    }

    void typedDate()
    {
        QFETCH(QString, typed);
        QFETCH(QDate, date);
        // :: is used for the same reason as in typedAmount. value_or(QDate()) turns a refusal into
        // the invalid date the rows expect.
        QCOMPARE(::typedDate(typed).value_or(QDate()), date);
    }

    void entryRefusals_data()
    {
        QTest::addColumn<InstallmentEntry>("entry");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("message");
        const auto days = InstallmentSpacing::Days;
        const auto months = InstallmentSpacing::Months;
        // Fields are {amount, days, count, first due date, spacing}. Each refusal names the field
        // object and the message.
        const QString amount = "Não existe um valor válido para o(s) lançamento(s).";
        const QString dayCount = "Informe em \"Dias:\" um número de dias entre 1 e 366.";
        const QString count = "Informe em \"Parcelas:\" um número de parcelas entre 1 e 360.";
        const QString date = "Informe em \"1º Vencimento:\" uma data válida (dd/mm/aaaa).";

        // Zero is refused as an amount even though typedAmount reads "0,00" as 0, and so is a
        // negative amount.
        QTest::newRow("amount 0") << InstallmentEntry{"0", "30", "3", "10/01/2025", days} << "edtValor" << amount;
        QTest::newRow("amount 0,00") << InstallmentEntry{"0,00", "30", "3", "10/01/2025", days} << "edtValor" << amount;
        QTest::newRow("amount empty") << InstallmentEntry{"", "30", "3", "10/01/2025", days} << "edtValor" << amount;
        QTest::newRow("amount negative") << InstallmentEntry{"-1,00", "30", "3", "10/01/2025", days} << "edtValor"
                                         << amount;
        // Every field is bad here, yet the amount is reported, so the amount is checked before the
        // others.
        QTest::newRow("amount before the rest") << InstallmentEntry{"0", "x", "0", "00/00/0000", days} << "edtValor"
                                                << amount;
        // Days must be 1 to 366 when the spacing is in days.
        QTest::newRow("days 0") << InstallmentEntry{"150,00", "0", "3", "10/01/2025", days} << "edtDias" << dayCount;
        QTest::newRow("days 367") << InstallmentEntry{"150,00", "367", "3", "10/01/2025", days} << "edtDias"
                                  << dayCount;
        QTest::newRow("days negative") << InstallmentEntry{"150,00", "-30", "3", "10/01/2025", days} << "edtDias"
                                       << dayCount;
        QTest::newRow("days empty") << InstallmentEntry{"150,00", "", "3", "10/01/2025", days} << "edtDias"
                                    << dayCount;
        // The count must be a whole number from 1 to 360. Decimals, blanks and an eleven-digit
        // number are all refused.
        QTest::newRow("count 0") << InstallmentEntry{"150,00", "30", "0", "10/01/2025", months} << "edtParcela" << count;
        QTest::newRow("count 361") << InstallmentEntry{"150,00", "30", "361", "10/01/2025", months} << "edtParcela"
                                   << count;
        QTest::newRow("count empty") << InstallmentEntry{"150,00", "30", " ", "10/01/2025", months} << "edtParcela"
                                     << count;
        QTest::newRow("count with decimals") << InstallmentEntry{"150,00", "30", "2,5", "10/01/2025", months}
                                             << "edtParcela" << count;
        QTest::newRow("count huge") << InstallmentEntry{"150,00", "30", "99999999999", "10/01/2025", months}
                                    << "edtParcela" << count;
        QTest::newRow("date 31/02") << InstallmentEntry{"150,00", "30", "3", "31/02/2025", months} << "edtVencimento"
                                    << date;
        QTest::newRow("date zeros") << InstallmentEntry{"150,00", "30", "3", "00/00/0000", months} << "edtVencimento"
                                    << date;
        QTest::newRow("date empty mask") << InstallmentEntry{"150,00", "30", "3", "  /  /    ", months}
                                         << "edtVencimento" << date;
        // Monthly from 15/12/9999, the second installment would fall in January 10000. That is
        // refused on the date field with its own message.
        QTest::newRow("series beyond 9999") << InstallmentEntry{"150,00", "30", "2", "15/12/9999", months}
                                            << "edtVencimento"
                                            << "Com esse 1º vencimento a última parcela venceria depois de 31/12/9999.";
    }

    void entryRefusals()
    {
        QFETCH(InstallmentEntry, entry);
        QFETCH(QString, field);
        QFETCH(QString, message);
        const CheckedInstallmentEntry checked = checkInstallmentEntry(entry);
        // A refusal carries no plan, so a caller cannot go on to build a schedule.
        QVERIFY(!checked.plan);
        QCOMPARE(checked.refusal.field, field);
        QCOMPARE(checked.refusal.message, message);
    }

    void entryAccepted_data()
    {
        QTest::addColumn<InstallmentEntry>("entry");
        QTest::addColumn<QList<Installment>>("expected");
        QTest::newRow("three of 150,00 every 30 days from 10/01")
            << InstallmentEntry{"150,00", "30", "3", "10/01/2025", InstallmentSpacing::Days}
            << QList<Installment>{{1, d(10, 1, 2025), 15000}, {2, d(9, 2, 2025), 15000}, {3, d(11, 3, 2025), 15000}};
        // Blanks around the amount and the count are trimmed. The unreadable day count is ignored
        // because monthly spacing never uses it.
        QTest::newRow("1.250,00 monthly; a bad day count does not matter")
            << InstallmentEntry{" 1.250,00", "x", " 2 ", "31/01/2025", InstallmentSpacing::Months}
            << QList<Installment>{{1, d(31, 1, 2025), 125000}, {2, d(28, 2, 2025), 125000}};
        // From 30/12/9998, 366 days later is 31/12/9999, the last accepted date. A series ending
        // exactly there is allowed, and "1" is read as 100 centavos.
        QTest::newRow("last possible series")
            << InstallmentEntry{"1", "366", "2", "30/12/9998", InstallmentSpacing::Days}
            << QList<Installment>{{1, d(30, 12, 9998), 100}, {2, d(31, 12, 9999), 100}};
    }

    void entryAccepted()
    {
        QFETCH(InstallmentEntry, entry);
        QFETCH(QList<Installment>, expected);
        const CheckedInstallmentEntry checked = checkInstallmentEntry(entry);
        // On failure the refusal message is printed, showing which field stopped the entry.
        QVERIFY2(checked.plan, qPrintable(checked.refusal.message));
        QCOMPARE(installmentSchedule(*checked.plan), expected);
    }
};

// These checks need no application object, so the test runs without one.
QTEST_APPLESS_MAIN(TestInstallments)
#include "tst_installments.moc"
