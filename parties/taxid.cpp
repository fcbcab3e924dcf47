#include "parties/taxid.h"

#include <QList>

namespace {
// The value a character adds to the weighted sum: digits 0 to 9, capitals from 17 ("A") up.
int weightOf(QChar c)
{
    return c.unicode() - '0';
}

// The check digit over the first weights.size() characters: the sum of value times weight, modulo 11;
// a remainder below 2 gives 0, any other 11 minus the remainder.
QChar checkDigit(const QString& text, const QList<int>& weights)
{
    int sum = 0;
    for (qsizetype i = 0; i < weights.size(); ++i) sum += weightOf(text.at(i)) * weights.at(i);
    const int remainder = sum % 11;
    return QChar('0' + (remainder < 2 ? 0 : 11 - remainder));
}

bool allDigits(QStringView text)
{
    for (QChar c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

bool digitsOrCapitals(QStringView text)
{
    for (QChar c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}

bool endsInCheckDigits(const QString& text, const QList<int>& firstWeights, const QList<int>& secondWeights)
{
    return text.at(text.size() - 2) == checkDigit(text, firstWeights)
           && text.at(text.size() - 1) == checkDigit(text, secondWeights);
}
}  // namespace

QString TaxId::bare(const QString& typed)
{
    QString text = typed.trimmed();
    text.remove('.').remove('/').remove('-');
    // Only the ASCII letters: a full upper-casing would turn "ß" into two letters that a CNPJ could accept.
    for (QChar& c : text)
        if (c >= 'a' && c <= 'z') c = QChar(c.unicode() - 'a' + 'A');
    return text;
}

bool TaxId::cpfValid(const QString& typed)
{
    const QString cpf = bare(typed);
    if (cpf.size() != 11 || !allDigits(cpf) || cpf.count(cpf.front()) == cpf.size()) return false;
    return endsInCheckDigits(cpf, {10, 9, 8, 7, 6, 5, 4, 3, 2}, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2});
}

bool TaxId::cnpjValid(const QString& typed)
{
    const QString cnpj = bare(typed);
    if (cnpj.size() != 14 || !digitsOrCapitals(cnpj.left(12)) || !allDigits(cnpj.right(2))) return false;
    if (cnpj == QStringLiteral("00000000000000")) return false;
    return endsInCheckDigits(cnpj, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
}

std::optional<QString> TaxId::cpfStored(const QString& typed)
{
    if (!cpfValid(typed)) return std::nullopt;
    const QString cpf = bare(typed);
    return cpf.left(3) + '.' + cpf.mid(3, 3) + '.' + cpf.mid(6, 3) + '-' + cpf.right(2);
}

std::optional<QString> TaxId::cnpjStored(const QString& typed)
{
    if (!cnpjValid(typed)) return std::nullopt;
    const QString cnpj = bare(typed);
    return cnpj.left(2) + '.' + cnpj.mid(2, 3) + '.' + cnpj.mid(5, 3) + '/' + cnpj.mid(8, 4) + '-' + cnpj.right(2);
}
