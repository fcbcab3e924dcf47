/*
 * Returns a line edit's text, or empty text when a masked field holds no letter or digit.
 */
#include "platform/fieldtext.h"

#include <QLineEdit>

QString fieldText(const QLineEdit* edit)
{
    const QString text = edit->text();
    if (edit->inputMask().isEmpty()) return text;
    for (const QChar c : text)
        if (c.isLetterOrNumber()) return text;
    return {};
}
