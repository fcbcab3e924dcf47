/*
 * A client lookup in which a filter group chooses the searched column. Only rows with Ativo = 'S'
 * are listed, and the text may appear anywhere in the chosen column. A pick writes codcli into the
 * caller's field and runs its exit handler. Esc closes the dialog, and Down reaches the grid from
 * any control.
 */
#include "lookups/clientlookup.h"

#include "platform/likepattern.h"

namespace {
LookupSetup clientSetup()
{
    LookupSetup s;
    s.caption = "Procura Cliente";
    s.panel.label = "Digite o nome do cliente desejado:";
    s.panel.searchBoxName = "edt1";
    s.panel.gridName = "dbgrd1";
    s.panel.columns = {{"codcli", "Código", {}, {}, 60},      {"cliente", "Cliente", {}, {}, 220},
                       {"fantasia", "Fantasia", {}, {}, 160}, {"endereco", "Endereço", {}, {}, 180},
                       {"cidade", "Cidade", {}, {}, 120},     {"uf", "UF", {}, {}, 30},
                       {"cnpj", "CNPJ", {}, {}, 130},         {"cpf", "CPF", {}, {}, 110}};
    // The order of the choices must match the column list in statement, because the chosen index
    // selects the column there.
    s.panel.group = SearchFilterGroup{"rg1", "Filtro:", {"Cliente", "Fantasia", "CPF", "CNPJ"}, 2};
    s.pickedField = "codcli";
    s.runsExitHandler = true;
    s.escapeCloses = true;
    s.downFromWindow = true;
    return s;
}
}  // namespace

TfrmProcCli9::TfrmProcCli9(QWidget* owner, LookupTarget target) : LookupDialog(owner, std::move(target), clientSetup())
{
    panel()->search();
}

SearchStatement TfrmProcCli9::statement(const QString& text, const SearchFilters& filters) const
{
    static const QStringList columns{"cliente", "fantasia", "cpf", "cnpj"};
    // For example, choosing "CPF" (index 2) searches cpf, and "CNPJ" (index 3) searches cnpj.
    const QString column = columns[filters.group];
    // The active flag is passed as a bound value, like the pattern, and is not written into the
    // statement.
    return {"from cadcliente where " + column + " like ?" + LikePattern::kEscape + " and Ativo = ?",
            {LikePattern::contains(text), "S"},
            {{column}},
            {"codcli"}};
}
