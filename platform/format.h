#pragma once
// Brazilian display formats: numbers by mask ("##,##0.00", "00", "00000"), dates dd/mm/yyyy.
#include <QDate>
#include <QString>
#include <QVariant>

namespace Format {
// Mask characters: '0' a digit always shown, '#' a digit shown when significant, ',' thousands grouping,
// '.' the decimal point. Output uses "." for thousands and "," for decimals.
QString number(double value, const QString& mask);
QString date(const QDate& d);
// A database value for display: dates as dd/mm/yyyy, times as hh:mm:ss, numbers by mask when one is given.
QString display(const QVariant& value, const QString& mask = {});
// The value a field typed as shown by display() stands for, for a column of the given type; an empty text is
// no value.
QVariant fromDisplay(const QString& text, QMetaType type);
}  // namespace Format
