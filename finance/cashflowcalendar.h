#pragma once
// The month calendar of the cash flow: which of the 42 day panels (6 rows of 7, Sunday first) shows which day,
// the month's title, the month moves, and how a day's total is shown.
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

namespace CashFlowCalendar {
constexpr int kColumns = 7;
constexpr int kRows = 6;
constexpr int kPanels = kRows * kColumns;

struct Month {
    int year = 0;
    int month = 0;
    QString title;                 // "Março - 2024"
    std::array<int, kPanels> days{};  // the day each panel shows, rows top to bottom; 0 for an empty panel
    int rowsUsed = 0;
};

// "DOM" to "SAB", left to right.
const QStringList& weekdayTitles();
// The month of any of its days: day 1 in row 1 under its weekday, a new row on every following Sunday.
Month layout(const QDate& anyDay);
// The first day of the month before and after; January goes back to December of the year before.
QDate previousMonth(const QDate& anyDay);
QDate nextMonth(const QDate& anyDay);
// A day's receipts or payables as the panel shows them: "1.234,56", nothing for zero or less.
QString dayTotalText(qint64 centavos);
// The panel's text for a day: "01" to "31", nothing for 0.
QString dayText(int day);
}  // namespace CashFlowCalendar
