/*
 * Small text and date helpers for the windows: folding accented letters, removing dots, turning
 * commas into points, keeping only digits and finding the last day of a month. Each one returns a
 * new value and leaves its argument untouched.
 */
#include "forms/textutils.h"

#include <QHash>

QString TextUtils::RemoverAcentos(const QString& text)
{
    // The table is built once, on the first call. Characters not in it are kept as they are, and
    // besides the accented letters, #, ' and | become spaces.
    static const QHash<QChar, QChar> folds = [] {
        QHash<QChar, QChar> map;
        const auto add = [&map](const QString& from, QChar to) {
            for (QChar c : from) map.insert(c, to);
        };
        add(QStringLiteral("ÀÁÂÃÄ"), 'A');
        add(QStringLiteral("Ç"), 'C');
        add(QStringLiteral("ÈÉÊË"), 'E');
        add(QStringLiteral("ÌÍÎÏ"), 'I');
        add(QStringLiteral("Ñ"), 'N');
        add(QStringLiteral("ÒÓÔÕÖ"), 'O');
        add(QStringLiteral("ÙÚÛÜ"), 'U');
        add(QStringLiteral("àáâãä"), 'a');
        add(QStringLiteral("ç"), 'c');
        add(QStringLiteral("èéêë"), 'e');
        add(QStringLiteral("ìíîï"), 'i');
        add(QStringLiteral("ñ"), 'n');
        add(QStringLiteral("òóôõö"), 'o');
        add(QStringLiteral("ùúûü"), 'u');
        add(QStringLiteral("#'|"), ' ');
        return map;
    }();
    QString out = text;
    for (QChar& c : out) c = folds.value(c, c);
    return out;
}

QString TextUtils::RemoverPontos(const QString& text)
{
    return QString(text).remove('.');
}

QString TextUtils::VirgulaParaPonto(const QString& text)
{
    return QString(text).replace(',', '.');
}

QString TextUtils::SomenteNumeros(const QString& text)
{
    QString digits;
    for (QChar c : text)
        if (c >= '0' && c <= '9') digits += c;
    // Text without any digit gives eleven zeros rather than an empty string.
    return digits.isEmpty() ? QStringLiteral("00000000000") : digits;
}

QDate TextUtils::UltimoDiaDoMes(const QDate& date)
{
    // Back to day 0 of the month, 33 days on (always the next month), back by that day's number.
    const QDate previousMonthEnd = date.addDays(-date.day());
    // In a 30-day month, day 0 plus 33 is day 3 of the next month, and going back 3 days gives day
    // 30. A 28-day month lands on day 5 and comes back to day 28.
    const QDate inNextMonth = previousMonthEnd.addDays(33);
    return inNextMonth.addDays(-inNextMonth.day());
}

