/*
 * Computes the cash-flow month view's layout without any widgets. It maps each day of a month to a
 * panel index in a 6 by 7 grid and formats what a panel displays.
 */
#include "finance/cashflowcalendar.h"

#include "platform/money.h"

namespace CashFlowCalendar {
const QStringList& weekdayTitles()
{
    static const QStringList titles{"DOM", "SEG", "TER", "QUA", "QUI", "SEX", "SAB"};
    return titles;
}

Month layout(const QDate& anyDay)
{
    static const char* const names[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                        "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    Month m;
    m.year = anyDay.year();
    m.month = anyDay.month();
    m.title = QString::fromUtf8(names[m.month - 1]) + " - " + QString::number(m.year);
    const QDate first(m.year, m.month, 1);
    int row = 0;
    for (int day = 1; day <= first.daysInMonth(); ++day) {
        // dayOfWeek runs from Monday 1 to Sunday 7, so % 7 moves Sunday to column 0. A 31-day
        // month starting on a Saturday puts day 1 at index 6 and days 30 and 31 in row 5, using
        // all six rows.
        const int column = first.addDays(day - 1).dayOfWeek() % 7;  // Sunday 0 to Saturday 6
        if (day > 1 && column == 0) ++row;
        m.days[size_t(row * kColumns + column)] = day;
    }
    m.rowsUsed = row + 1;
    return m;
}

QDate previousMonth(const QDate& anyDay)
{
    return QDate(anyDay.year(), anyDay.month(), 1).addMonths(-1);
}

QDate nextMonth(const QDate& anyDay)
{
    return QDate(anyDay.year(), anyDay.month(), 1).addMonths(1);
}

QString dayTotalText(qint64 centavos)
{
    return centavos > 0 ? Money::shown(centavos) : QString();
}

QString dayText(int day)
{
    return day > 0 ? QString("%1").arg(day, 2, 10, QChar('0')) : QString();
}
}  // namespace CashFlowCalendar
