/*
 * Client lookup on cadcliente. It lists only clients with Ativo = 'S' whose filtered column
 * contains the typed text anywhere, and orders them by that column.
 */
#include "registers/lookups/clientlookup.h"

namespace {
LookupSetup clientSetup()
{
    LookupSetup s;
    s.caption = "Procura Cliente";
    s.label = "Digite o nome do cliente desejado:";
    s.searchBoxName = "edt1";
    s.gridName = "dbgrd1";
    s.columns = {{"codcli", "Código", {}, {}, 60},      {"cliente", "Cliente", {}, {}, 220},
                 {"fantasia", "Fantasia", {}, {}, 160}, {"endereco", "Endereço", {}, {}, 180},
                 {"cidade", "Cidade", {}, {}, 120},     {"uf", "UF", {}, {}, 30},
                 {"cnpj", "CNPJ", {}, {}, 130},         {"cpf", "CPF", {}, {}, 110}};
    s.pickedField = "codcli";
    s.runsExitHandler = true;
    s.escapeCloses = true;
    s.downToGrid = LookupSetup::Down::FromWindow;
    // Four items in two columns: addFilter puts (4 + 1) / 2 = 2 items in each column.
    s.filter = LookupFilter{"rg1", "Filtro:", {"Cliente", "Fantasia", "CPF", "CNPJ"}, 2};
    return s;
}
}  // namespace

TfrmProcCli9::TfrmProcCli9(QWidget* owner, LookupTarget target) : LookupDialog(owner, std::move(target), clientSetup())
{
    search();
}

void TfrmProcCli9::search()
{
    static const QStringList columns{"cliente", "fantasia", "cpf", "cnpj"};
    // The filter's order matches this list. The default item is checked when the dialog is built,
    // so the index here is one of 0 to 3.
    const QString column = columns[filterIndex()];
    list("from cadcliente where " + column + " like ? and Ativo = ? order by " + column,
         {'%' + searchText() + '%', "S"});
}
