/*
 * Turns the list search into a from-clause, its bound values and an order column. searchedBy picks
 * the compared and ordering columns for the filter, build adds the prefix condition, then the
 * optional city and seller conditions joined with "and", each value appended in the order of its
 * "?".
 */
#include "clients/clientlistquery.h"

#include "platform/likepattern.h"

namespace ClientListQuery {
namespace {
struct Searched {
    const char* column;
    const char* order;
};

// Only Fantasia, Telefone and Endereco order by their own column; every other filter orders by
// client name, and a value outside the enum falls back to the client name.
Searched searchedBy(Filter filter)
{
    switch (filter) {
        case Filter::Cliente: return {"cliente", "cliente"};
        case Filter::Cpf: return {"cpf", "cliente"};
        case Filter::Rg: return {"rg", "cliente"};
        case Filter::Cnpj: return {"cnpj", "cliente"};
        case Filter::Ie: return {"ie", "cliente"};
        case Filter::Fantasia: return {"fantasia", "fantasia"};
        case Filter::Telefone: return {"tel1", "tel1"};
        case Filter::Endereco: return {"endereco", "endereco"};
    }
    return {"cliente", "cliente"};
}
}  // namespace

QString prefixPattern(const QString& text)
{
    return LikePattern::startsWith(text);
}

Statement build(const Search& search)
{
    const QString pattern = prefixPattern(search.text);
    const Searched by = searchedBy(search.filter);
    Statement s;
    // Both phones are one condition: the city and the seller hold for a match in either of them.
    if (search.filter == Filter::Telefone) {
        // The same pattern is bound twice, once for each phone, matching the two placeholders.
        s.from = "from cadcliente where (tel1 like ? escape '!' or tel2 like ? escape '!')";
        s.values = {pattern, pattern};
    } else {
        // The column comes only from searchedBy's fixed names; the typed text reaches the
        // statement only as a bound value.
        s.from = QString("from cadcliente where %1 like ? escape '!'").arg(by.column);
        s.values = {pattern};
    }
    if (search.city) {
        s.from += " and cidade = ?";
        s.values << *search.city;
    }
    if (search.seller) {
        s.from += " and CodFunc = ?";
        s.values << *search.seller;
    }
    s.order = by.order;
    return s;
}
}  // namespace ClientListQuery
