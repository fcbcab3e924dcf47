/*
 * Formats numbers by mask in the Brazilian style, and converts database values to and from display
 * text. number() splits the mask into ';' sections and picks one. parseSection() cuts it into
 * prefix, digit pattern and suffix. formatSection() rounds the magnitude through fixedHalfUp(),
 * then pads, groups and joins it. The zero test uses the value rounded to the positive section's
 * decimals, so a value that rounds to zero takes the zero section and gets no minus sign.
 */
#include "platform/format.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QTime>
#include <cmath>

namespace {
// Splits a mask into its ';' sections; a ';' inside quotes is text.
QStringList maskSections(const QString& mask)
{
    // Starts with one empty section, so even an empty mask yields one section, and sections.at(0)
    // in number() always exists.
    QStringList sections{QString()};
    QChar quote;
    for (const QChar c : mask) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            sections.append(QString());
            continue;
        }
        sections.last().append(c);
    }
    return sections;
}

struct MaskSection {
    QString prefix;  // text before the digits
    QString digits;  // the '#', '0', ',' and '.' of the number
    QString suffix;  // text after the digits
};

MaskSection parseSection(const QString& section)
{
    // Each character with whether it is plain mask text (outside quotes); quote marks themselves are dropped.
    QList<QPair<QChar, bool>> chars;
    QChar quote;
    for (const QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            else chars.append({c, false});
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else {
            chars.append({c, true});
        }
    }
    // Only unquoted '#' and '0' count as digit places, so a quoted '0' stays text in the prefix or
    // suffix.
    const auto isDigit = [&](qsizetype i) { return chars[i].second && (chars[i].first == '#' || chars[i].first == '0'); };
    const auto isMark = [&](qsizetype i) { return chars[i].second && (chars[i].first == ',' || chars[i].first == '.'); };
    qsizetype last = -1;
    for (qsizetype i = 0; i < chars.size(); ++i)
        if (isDigit(i)) last = i;
    MaskSection m;
    if (last < 0) {
        for (const auto& c : chars) m.prefix.append(c.first);
        return m;
    }
    qsizetype first = 0;
    while (!isDigit(first)) ++first;
    while (first > 0 && isMark(first - 1)) --first;  // ".00", ",##0"
    // Example: "R$ #,##0.00" gives prefix "R$ ", digits "#,##0.00" and an empty suffix; any other
    // character between the first and last digit place is dropped.
    for (qsizetype i = 0; i < chars.size(); ++i) {
        if (i < first) m.prefix.append(chars[i].first);
        else if (i > last) m.suffix.append(chars[i].first);
        else if (isDigit(i) || isMark(i)) m.digits.append(chars[i].first);
    }
    return m;
}

// The value's digits with the given decimals ("1234.57"), rounded to the nearest with halves away from zero,
// after reading the value as its 15 significant decimal digits.
QString fixedHalfUp(double value, int decimals)
{
    if (!std::isfinite(value) || value == 0) return QString::number(0.0, 'f', decimals);
    const QString sci = QString::number(value, 'e', 14);  // d.dddddddddddddde+XX
    const qsizetype e = sci.indexOf('e');
    QString digits = sci.left(e);
    digits.remove('.');
    // Example: 12.345 with two decimals gives digits "123450000000000" and exponent 1, so
    // integerDigits is 2 and keep is 4. kept is "1234", and the next digit '5' rounds it to
    // "1235", returned as "12.35".
    int integerDigits = sci.mid(e + 1).toInt() + 1;
    const int keep = integerDigits + decimals;
    // A negative keep means the first significant digit lies more than one place past the last
    // decimal, so the value rounds to zero.
    if (keep < 0) return QString::number(0.0, 'f', decimals);
    QString kept = digits.left(keep);
    while (kept.size() < keep) kept.append('0');
    if (keep < digits.size() && digits.at(keep) >= '5') {
        qsizetype i = kept.size() - 1;
        while (i >= 0 && kept.at(i) == '9') kept[i--] = '0';
        if (i < 0) kept.prepend('1');
        else kept[i] = QChar(kept.at(i).unicode() + 1);
    }
    while (kept.size() <= decimals) kept.prepend('0');
    QString whole = kept.left(kept.size() - decimals);
    while (whole.size() > 1 && whole.startsWith('0')) whole.remove(0, 1);
    return decimals ? whole + '.' + kept.right(decimals) : whole;
}

// Decimal places of a mask ('#' and '0' after the point), and how many of them are always shown (up to the
// last '0'); the '#' places after it drop trailing zeros.
int decimalsOf(const QString& digits, int* required = nullptr)
{
    const qsizetype point = digits.indexOf('.');
    int places = 0, shown = 0;
    if (point >= 0)
        for (qsizetype i = point + 1; i < digits.size(); ++i) {
            if (digits.at(i) == '#' || digits.at(i) == '0') ++places;
            if (digits.at(i) == '0') shown = places;
        }
    if (required) *required = shown;
    return places;
}

QString formatSection(double magnitude, const MaskSection& m, bool minus)
{
    const QString& mask = m.digits;
    const qsizetype point = mask.indexOf('.');
    const QString integerMask = point < 0 ? mask : mask.left(point);
    int requiredDecimals = 0;
    const int decimals = decimalsOf(mask, &requiredDecimals);
    // Each '0' before the point is a whole digit that is always shown.
    const int minDigits = int(integerMask.count('0'));
    const bool grouped = integerMask.contains(',');

    const QString fixed = fixedHalfUp(magnitude, decimals);
    QString whole = decimals ? fixed.left(fixed.indexOf('.')) : fixed;
    QString fraction = decimals ? fixed.mid(fixed.indexOf('.') + 1) : QString();
    while (fraction.size() > requiredDecimals && fraction.endsWith('0')) fraction.chop(1);
    // With no required whole digit, a zero whole part prints as nothing: 0.5 with "#.##" gives
    // ",5".
    if (whole == "0" && minDigits == 0) whole.clear();
    while (whole.size() < minDigits) whole.prepend('0');
    // Inserts from the right toward the left, so positions still to be used stay valid: "1234567"
    // becomes "1.234.567".
    if (grouped)
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3) whole.insert(i, '.');

    QString out = whole;
    if (!fraction.isEmpty()) out += ',' + fraction;
    // The minus goes between the prefix and the digits, as in "R$ -1.234,50".
    return m.prefix + (minus ? "-" : "") + out + m.suffix;
}

bool allZero(const QString& fixed)
{
    for (const QChar c : fixed)
        if (c != '0' && c != '.') return false;
    return true;
}
}  // namespace

QString Format::number(double value, const QString& mask)
{
    const QStringList sections = maskSections(mask);
    const MaskSection positive = parseSection(sections.at(0));
    const int decimals = decimalsOf(positive.digits);
    const bool isZero = allZero(fixedHalfUp(std::fabs(value), decimals));
    // A third section formats the zero value; an empty or absent one falls back to the positive
    // section.
    if (isZero && sections.size() >= 3 && !sections.at(2).isEmpty())
        return formatSection(0, parseSection(sections.at(2)), false);
    // A second section formats negatives from the magnitude with no minus sign; without it, the
    // positive section adds the minus.
    if (value < 0 && !isZero && sections.size() >= 2 && !sections.at(1).isEmpty())
        return formatSection(std::fabs(value), parseSection(sections.at(1)), false);
    return formatSection(std::fabs(value), positive, value < 0 && !isZero);
}

QString Format::date(const QDate& d)
{
    // An invalid or null date shows as empty text.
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
            // Floating values without a mask get two decimals and grouping; integers without a
            // mask print as plain digits.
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
            // Reverses the Brazilian punctuation: "1.234,50" loses its '.' and becomes "1234.50",
            // then 1234.5.
            return t.isEmpty() ? QVariant() : QVariant(QString(t).remove('.').replace(',', '.').toDouble());
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong: return t.isEmpty() ? QVariant() : QVariant(t.toLongLong());
        // Other types get the text as given, untrimmed.
        default: return text;
    }
}
