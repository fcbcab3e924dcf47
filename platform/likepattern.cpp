/*
 * Puts '!' before each '!', '%' and '_', so under escape '!' they match themselves: "a%b" becomes
 * "a!%b%".
 */
#include "platform/likepattern.h"

namespace {
QString escaped(const QString& text)
{
    QString pattern;
    pattern.reserve(text.size() + 2);
    for (const QChar c : text) {
        if (c == '!' || c == '%' || c == '_') pattern += '!';
        pattern += c;
    }
    return pattern;
}
}  // namespace

QString LikePattern::startsWith(const QString& text)
{
    return escaped(text) + '%';
}

QString LikePattern::contains(const QString& text)
{
    return '%' + escaped(text) + '%';
}
