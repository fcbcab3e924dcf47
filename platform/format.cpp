#include "platform/format.h"

#include <QTime>
#include <cmath>

QString Format::number(double value, const QString& mask)
{
    const int point = mask.indexOf('.');
    const QString integerMask = point < 0 ? mask : mask.left(point);
    const int decimals = point < 0 ? 0 : int(mask.size() - point - 1);
    const int minDigits = int(integerMask.count('0'));
    const bool grouped = integerMask.contains(',');

    const bool negative = value < 0;
    const QString fixed = QString::number(std::fabs(value), 'f', decimals);
    QString whole = decimals ? fixed.left(fixed.indexOf('.')) : fixed;
    const QString fraction = decimals ? fixed.mid(fixed.indexOf('.') + 1) : QString();
    if (whole == "0" && minDigits == 0) whole.clear();
    while (whole.size() < minDigits) whole.prepend('0');
    if (grouped)
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3) whole.insert(i, '.');

    QString out = whole;
    if (decimals) out += ',' + fraction;
    const bool isZero = fixed.count('0') + (decimals ? 1 : 0) == fixed.size();
    return (negative && !isZero) ? '-' + out : out;
}

QString Format::date(const QDate& d)
{
    return d.isValid() ? d.toString("dd/MM/yyyy") : QString();
}

QString Format::display(const QVariant& value, const QString& mask)
{
    if (value.isNull()) return {};
    switch (value.typeId()) {
        case QMetaType::QDate: return date(value.toDate());
        case QMetaType::QDateTime: return value.toDateTime().toString("dd/MM/yyyy hh:mm:ss");
        case QMetaType::QTime: return value.toTime().toString("hh:mm:ss");
        case QMetaType::Double:
        case QMetaType::Float:
            return mask.isEmpty() ? number(value.toDouble(), "#,##0.00") : number(value.toDouble(), mask);
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            return mask.isEmpty() ? value.toString() : number(value.toDouble(), mask);
        default: return value.toString();
    }
}

QVariant Format::fromDisplay(const QString& text, QMetaType type)
{
    const QString t = text.trimmed();
    switch (type.id()) {
        case QMetaType::QDate: return t.isEmpty() ? QVariant() : QVariant(QDate::fromString(t, "dd/MM/yyyy"));
        case QMetaType::Double:
        case QMetaType::Float:
            return t.isEmpty() ? QVariant() : QVariant(QString(t).remove('.').replace(',', '.').toDouble());
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong: return t.isEmpty() ? QVariant() : QVariant(t.toLongLong());
        default: return text;
    }
}
