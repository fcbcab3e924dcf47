#pragma once
// The client list's search: the text typed, the filter chosen and the city and seller ticked, turned into the
// statement's from-clause with every value bound, and the list's order (then the client's code). Every match is
// a prefix match in which the typed text counts as it stands: a "%" or "_" typed is looked for as that character.
//
//     const auto s = ClientListQuery::build({ClientListQuery::Filter::Cnpj, "12.ABC", std::nullopt, 7});
//     // s.from: "from cadcliente where cnpj like ? escape '!' and CodFunc = ?", s.order: "cliente"
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>

namespace ClientListQuery {
// In the order of the filter group's items.
enum class Filter { Cliente, Cpf, Rg, Cnpj, Ie, Fantasia, Telefone, Endereco };

struct Search {
    Filter filter = Filter::Cliente;
    QString text;
    std::optional<QVariant> city = std::nullopt;    // only the clients of this city
    std::optional<QVariant> seller = std::nullopt;  // only the clients of this seller (codfunc)
};

struct Statement {
    QString from;
    QVariantList values;
    QString order;  // the column the list is ordered by
};

// A LIKE pattern (with "escape '!'") for the texts that begin with the text.
QString prefixPattern(const QString& text);
Statement build(const Search& search);
}  // namespace ClientListQuery
