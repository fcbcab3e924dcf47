/*
 * Bank or cash lookup on cadbanco. It lists banks whose name starts with the typed text, writes
 * codbanco back and runs the caller's exit handler.
 */
#include "registers/lookups/banklookup.h"

namespace {
LookupSetup bankSetup()
{
    LookupSetup s;
    s.caption = "Procura Banco/Caixa";
    s.label = "Digite o nome do banco desejado:";
    s.searchBoxName = "Edit1";
    s.columns = {{"codbanco", "Código", "000", {}, 60}, {"banco", "Banco", {}, {}, 300}};
    s.pickedField = "codbanco";
    s.runsExitHandler = true;
    return s;
}
}  // namespace

TfrmProcBanco4::TfrmProcBanco4(QWidget* owner, LookupTarget target) : LookupDialog(owner, std::move(target), bankSetup())
{
    search();
}

void TfrmProcBanco4::search()
{
    list("from cadbanco where banco like ? order by banco", {searchText() + '%'});
}
