/*
 * A bank and cash account lookup. The setup lists code and name, the statement matches names by
 * prefix, and a pick writes codbanco into the caller and runs its exit handler. The first search
 * runs in the constructor.
 */
#include "lookups/banklookup.h"

#include "platform/likepattern.h"

namespace {
LookupSetup bankSetup()
{
    LookupSetup s;
    s.caption = "Procura Banco/Caixa";
    s.panel.label = "Digite o nome do banco desejado:";
    s.panel.searchBoxName = "Edit1";
    s.panel.columns = {{"codbanco", "Código", "000", {}, 60}, {"banco", "Banco", {}, {}, 300}};
    s.pickedField = "codbanco";
    s.runsExitHandler = true;
    return s;
}
}  // namespace

TfrmProcBanco4::TfrmProcBanco4(QWidget* owner, LookupTarget target) : LookupDialog(owner, std::move(target), bankSetup())
{
    panel()->search();
}

SearchStatement TfrmProcBanco4::statement(const QString& text, const SearchFilters&) const
{
    // Results are ordered by name, so a prefix such as "BAN" lists every matching name
    // alphabetically.
    return {"from cadbanco where banco like ?" + LikePattern::kEscape + " order by banco",
            {LikePattern::startsWith(text)}};
}
