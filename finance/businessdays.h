#pragma once
// Days on which banks in Brazil work: not Saturdays, Sundays, national holidays nor the bank holidays of
// Carnival and Corpus Christi. A bill due on a day without banking is paid, without fine, on the next one.
#include <QDate>

namespace BusinessDays {
bool isBankHoliday(const QDate& date);
bool isBusinessDay(const QDate& date);
// The date itself when banks work on it, else the next day they do.
QDate onOrAfter(const QDate& date);
// Banking days from a to b (negative when b comes first); a day without banking counts as the next one that has.
int between(const QDate& a, const QDate& b);
QDate easter(int year);
}  // namespace BusinessDays
