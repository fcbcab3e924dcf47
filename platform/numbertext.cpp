/*
 * Reads a formatted number back: the format's literal characters are stripped, the shape is
 * checked, and the value comes through exact centavos for up to two decimals, as a double
 * otherwise.
 */
#include "platform/numbertext.h"

#include "platform/money.h"

#include <QRegularExpression>

std::optional<double> NumberText::read(const QString& text, const QString& format)
{
    // The format's own words and signs ("R$ ", " dias") are no part of the number.
    QString literal;
    for (const QChar c : format)
        if (!QStringLiteral("#0,.;'\"").contains(c) && !c.isSpace()) literal += c;
    QString number;
    for (const QChar c : text.trimmed())
        if (!literal.contains(c) && !c.isSpace()) number += c;

    // Dots must group whole digits in threes: "1.234" passes, "12.34" does not.
    static const QRegularExpression shape(QStringLiteral("^[+-]?(\\d{1,3}(\\.\\d{3})+|\\d*)(,\\d*)?$"));
    if (!number.contains(QRegularExpression("\\d")) || !shape.match(number).hasMatch()) return std::nullopt;
    number.remove('.');
    const qsizetype comma = number.indexOf(',');
    // "1234,5" goes through centavos; "0,125", with three decimals, is read as a double.
    if (comma < 0 || number.size() - comma - 1 <= 2) {
        const auto cents = Money::fromTyped(number);
        if (!cents) return std::nullopt;
        return Money::toStored(*cents);
    }
    bool ok = false;
    const double value = QString(number).replace(',', '.').toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}
