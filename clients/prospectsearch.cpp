/*
 * Holds the prospects' stage lists and turns a search's text, filter and user into the where
 * clause and bound values of the prospect list.
 */
#include "clients/prospectsearch.h"

#include "clients/clientlistquery.h"

namespace ProspectSearch {
const QStringList& statuses()
{
    static const QStringList all{"FECHADO",           "INTERESSADO", "EM NEGOCIACAO",  "FALTA CONTRATO",
                                 "NAO TEM INTERESSE", "ACHOU CARO",  "JA TEM SISTEMA", "VAI ESPERAR",
                                 "NAO ATENDE O TELEFONE", "O DONO NAO ESTA", "SEM LIGACAO", "SEM VISITA"};
    return all;
}

const QStringList& filters()
{
    static const QStringList all{"SEM LIGACAO",    "SEM VISITA",     "FECHADO",     "INTERESSADO",
                                 "EM NEGOCIACAO",  "FALTA CONTRATO", "NAO TEM INTERESSE", "ACHOU CARO",
                                 "JA TEM SISTEMA", "VAI ESPERAR",    "NAO ATENDE O TELEFONE", "O DONO NAO ESTA",
                                 "TODOS"};
    return all;
}

Statement build(const QString& text, const QString& filter, const QString& codUsuario)
{
    // The typed text is matched as it stands, anywhere in the name: its own "%" and "_" are no wildcards.
    Statement s{"from cadcontatos where nome like ? escape '!'", {'%' + ClientListQuery::prefixPattern(text)}};
    if (filter != QStringLiteral("TODOS") && statuses().contains(filter)) {
        s.from += " and status = ?";
        s.values << filter;
    }
    if (codUsuario != QStringLiteral("1")) {
        s.from += " and codresponsavel = ?";
        // The user code is bound as an integer; a code that is not a number becomes 0.
        s.values << codUsuario.toInt();
    }
    return s;
}
}  // namespace ProspectSearch
