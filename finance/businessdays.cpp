/*
 * Decides banking days from a fixed table of holidays plus movable ones counted from Easter. The
 * next-banking-day rule and the day counts are built on that single test.
 */
#include "finance/businessdays.h"

QDate BusinessDays::easter(int year)
{
    // The Gregorian computus (Meeus/Jones/Butcher).
    const int a = year % 19, b = year / 100, c = year % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7, m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31, day = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(year, month, day);
}

bool BusinessDays::isBankHoliday(const QDate& date)
{
    // Month and day pairs of holidays that fall on the same date every year.
    static constexpr int fixed[][2] = {{1, 1}, {4, 21}, {5, 1}, {9, 7}, {10, 12}, {11, 2}, {11, 15}, {11, 20}, {12, 25}};
    for (const auto& md : fixed)
        if (date.month() == md[0] && date.day() == md[1]) return true;
    const QDate e = easter(date.year());
    const qint64 fromEaster = e.daysTo(date);
    // Carnival Monday and Tuesday, Good Friday, Corpus Christi.
    return fromEaster == -48 || fromEaster == -47 || fromEaster == -2 || fromEaster == 60;
}

bool BusinessDays::isBusinessDay(const QDate& date)
{
    return date.dayOfWeek() <= 5 && !isBankHoliday(date);
}

QDate BusinessDays::onOrAfter(const QDate& date)
{
    QDate d = date;
    while (!isBusinessDay(d)) d = d.addDays(1);
    return d;
}

int BusinessDays::between(const QDate& a, const QDate& b)
{
    QDate from = onOrAfter(a);
    const QDate to = onOrAfter(b);
    // Swapped arguments are counted forwards and negated, so between(a, b) equals -between(b, a).
    if (to < from) return -between(b, a);
    int days = 0;
    // Counts the banking days after from, up to and including to. With no holidays, Friday to the
    // next Monday gives 1, and Saturday to Monday gives 0 because Saturday first moves to Monday.
    while (from < to) {
        from = from.addDays(1);
        if (isBusinessDay(from)) ++days;
    }
    return days;
}
