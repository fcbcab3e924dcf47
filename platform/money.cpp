/*
 * Converts between typed decimal-comma text, exact qint64 centavos, displayed text and the DOUBLE
 * values the database keeps; typed and stored amounts both pass through centavos.
 */
#include "platform/money.h"

#include <QtMath>

#include <QRegularExpression>

std::optional<qint64> Money::fromTyped(const QString& typed)
{
    static const QRegularExpression number(QStringLiteral("^([+-]?)0*(\\d*),?(\\d*)$"));
    const QString text = typed.trimmed();
    const QRegularExpressionMatch m = number.match(text);
    // The digit check refuses text such as "," or "-" that the pattern alone would accept.
    if (!m.hasMatch() || !text.contains(QRegularExpression("\\d"))) return std::nullopt;
    const QString whole = m.captured(2);
    const QString fraction = m.captured(3);
    if (whole.size() > 15) return std::nullopt;

    qint64 cents = whole.toLongLong() * 100 + fraction.left(2).leftJustified(2, '0').toLongLong();
    const QString rest = fraction.mid(2);
    if (!rest.isEmpty()) {
        // Digits past the second decimal are compared with a half of the same length: "0,135"
        // gives 13 with rest "5", a tie on an odd count, so 14; "0,125" stays 12.
        const QString half = QString("5").leftJustified(rest.size(), '0');
        const int beyondHalf = rest.compare(half);  // same length, digits only: text order is number order
        if (beyondHalf > 0 || (beyondHalf == 0 && cents % 2 == 1)) ++cents;
    }
    return m.captured(1) == "-" ? -cents : cents;
}

QString Money::shown(qint64 centavos)
{
    const quint64 magnitude = centavos < 0 ? 0 - quint64(centavos) : quint64(centavos);
    QString whole = QString::number(magnitude / 100);
    // Dots go in from the right every three digits: "1234567" becomes "1234.567", then
    // "1.234.567".
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3) whole.insert(i, '.');
    const QString text = whole + ',' + QString::number(magnitude % 100).rightJustified(2, '0');
    return centavos < 0 ? '-' + text : text;
}

qint64 Money::fromStored(double amount)
{
    return qRound64(amount * 100);
}

double Money::toStored(qint64 centavos)
{
    return double(centavos) / 100;
}
