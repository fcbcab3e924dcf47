/*
 * Tells whether a shown value has one of the fixed forms, using a single pattern anchored at both
 * ends. A value with anything besides the form, such as a word after a number, is not whole.
 */
#include "platform/wholevalue.h"

#include <QRegularExpression>

bool WholeValue::isWhole(const QString& shown)
{
    static const QRegularExpression kinds(
        QStringLiteral("^(?:"
                       "[0-9A-Z]{2}\\.[0-9A-Z]{3}\\.[0-9A-Z]{3}/[0-9A-Z]{4}-\\d{2}"  // CNPJ
                       "|\\d{3}\\.\\d{3}\\.\\d{3}-\\d{2}"                             // CPF
                       "|\\d{2}\\.?\\d{3}-\\d{3}"                                     // CEP
                       "|\\d{2}/\\d{2}/\\d{2,4}(?: \\d{2}:\\d{2}(?::\\d{2})?)?"       // date
                       "|\\d{2}:\\d{2}(?::\\d{2})?"                                   // time
                       "|\\(\\d{2,3}\\) ?\\d{4,5}-?\\d{4}"                            // phone
                       "|(?:R\\$ ?)?-?[\\d.]*\\d(?:,\\d+)?%?"                         // amount, number
                       ")$"));
    // Spaces around the value are ignored; an empty text matches no form.
    return kinds.match(shown.trimmed()).hasMatch();
}
