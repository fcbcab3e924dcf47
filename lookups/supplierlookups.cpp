/*
 * Two supplier lookup dialogs share one setup and one statement builder. The setup gives the
 * caption, four columns, codfornec as the picked value and a run of the exit handler. Each
 * constructor adds its own filter group and searches at once. Each statement maps the chosen
 * filter's index to a column of cadfornec: the first dialog matches the typed text at the start of
 * that column, the second anywhere in it.
 */
#include "lookups/supplierlookups.h"

#include "platform/likepattern.h"

namespace {
LookupSetup supplierSetup(const QString& label)
{
    LookupSetup s;
    s.caption = "Procura Fornecedor";
    s.panel.label = label;
    s.panel.searchBoxName = "edtFornec";
    s.panel.columns = {{"cgc", "CNPJ", {}, {}, 130},
                       {"codfornec", "Código", {}, {}, 60},
                       {"fornecedor", "Razão Social", {}, {}, 260},
                       {"fantasia", "Nome Fantasia", {}, {}, 200}};
    s.pickedField = "codfornec";
    s.runsExitHandler = true;
    return s;
}

// The suppliers whose column is like the pattern, read by pages in that column's order (its index), so that
// opening on every supplier waits for none.
SearchStatement suppliersBy(const QString& column, const QString& pattern)
{
    // The column name is joined into the text, so it must come only from the fixed lists in the
    // statement methods below. The typed text travels only as the bound parameter, and
    // LikePattern::kEscape declares the escaping its patterns use.
    return {"from cadfornec where " + column + " like ?" + LikePattern::kEscape,
            {pattern},
            {{column}},
            {"codfornec"}};
}
}  // namespace

TfrmProcFornecedor::TfrmProcFornecedor(QWidget* owner, LookupTarget target)
    : LookupDialog(owner, std::move(target), [] {
          LookupSetup s = supplierSetup("Selecione um dos filtros ao lado para executar a pesquisa:");
          s.panel.group =
              SearchFilterGroup{"RadioGroup2", "Filtros:", {"CNPJ", "Razão Social", "Fantasia"}, 1, 2};
          return s;
      }())
{
    // Searches at once, so the dialog opens with the list already filled.
    panel()->search();
}

SearchStatement TfrmProcFornecedor::statement(const QString& text, const SearchFilters& filters) const
{
    // Indexed by the group's choice in the same order as its items: 0 CNPJ to cgc, 1 Razão Social
    // to fornecedor, 2 Fantasia to fantasia.
    static const QStringList columns{"cgc", "fornecedor", "fantasia"};
    return suppliersBy(columns[filters.group], LikePattern::startsWith(text));
}

TfrmProcFornecedor2::TfrmProcFornecedor2(QWidget* owner, LookupTarget target)
    : LookupDialog(owner, std::move(target), [] {
          LookupSetup s = supplierSetup("Digite o nome do fornecedor desejado:");
          s.panel.downFromSearchBox = true;
          s.panel.group =
              SearchFilterGroup{"RadioGroup1", "Filtros", {"Razão Social", "Fantasia", "CNPJ"}, 1, 0, false};
          s.escapeCloses = true;
          return s;
      }())
{
    panel()->search();
}

SearchStatement TfrmProcFornecedor2::statement(const QString& text, const SearchFilters& filters) const
{
    // The order differs from the first dialog to follow this group's items: choice 2 (CNPJ)
    // searches cgc, with the text anywhere in it.
    static const QStringList columns{"fornecedor", "fantasia", "cgc"};
    return suppliersBy(columns[filters.group], LikePattern::contains(text));
}
