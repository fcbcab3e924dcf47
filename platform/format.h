#pragma once
// Brazilian display formats: numbers by mask ("##,##0.00", "00", "00000"), dates dd/mm/yyyy.
#include <QDate>
#include <QString>
#include <QVariant>

namespace Format {
// Mask characters: '0' a digit always shown, '#' a digit shown when significant, ',' thousands grouping,
// '.' the decimal point. Output uses "." for thousands and "," for decimals. As in the masks the program
// came with: other characters before or after the digits are printed as they stand ("R$ #,##0.00",
// "##,## dias"), text in single or double quotes too; up to three sections separated by ';' format positive,
// negative (printed without its minus sign) and zero values. Rounding is to the nearest, halves away from
// zero, on the value's 15 significant decimal digits (12.345 with two decimals gives 12,35).
QString number(double value, const QString& mask);
QString date(const QDate& d);
// A database value for display: dates as dd/mm/yyyy, times as hh:mm:ss, numbers by mask when one is given.
QString display(const QVariant& value, const QString& mask = {});
// The value a field typed as shown by display() stands for, for a column of the given type; an empty text is
// no value.
QVariant fromDisplay(const QString& text, QMetaType type);
}  // namespace Format
