/*
 * Two supplier lookups on cadfornec that share one setup: the CNPJ, code, name and fantasia
 * columns, codfornec as the picked field, and the exit handler. TfrmProcFornecedor matches the
 * start of the filtered column, with no ordering. TfrmProcFornecedor2 matches any part of it,
 * orders by it, and adds Esc to close and Down from the search box to the grid.
 */
#include "registers/lookups/supplierlookups.h"

namespace {
LookupSetup supplierSetup(const QString& label, const QString& searchBoxName)
{
    LookupSetup s;
    s.caption = "Procura Fornecedor";
    s.label = label;
    s.searchBoxName = searchBoxName;
    s.columns = {{"cgc", "CNPJ", {}, {}, 130},
                 {"codfornec", "Código", {}, {}, 60},
                 {"fornecedor", "Razão Social", {}, {}, 260},
                 {"fantasia", "Nome Fantasia", {}, {}, 200}};
    s.pickedField = "codfornec";
    s.runsExitHandler = true;
    return s;
}
}  // namespace

TfrmProcFornecedor::TfrmProcFornecedor(QWidget* owner, LookupTarget target)
    : LookupDialog(owner, std::move(target), [] {
          LookupSetup s = supplierSetup("Selecione um dos filtros ao lado para executar a pesquisa:", "edtFornec");
          // One column of items, with item 2, "Fantasia", checked at start.
          s.filter = LookupFilter{"RadioGroup2", "Filtros:", {"CNPJ", "Razão Social", "Fantasia"}, 1, 2};
          return s;
      }())
{
    search();
}

void TfrmProcFornecedor::search()
{
    static const QStringList columns{"cgc", "fornecedor", "fantasia"};
    // Index 0 is cgc here, matching this filter's order.
    list("from cadfornec where " + columns[filterIndex()] + " like ?", {searchText() + '%'});
}

TfrmProcFornecedor2::TfrmProcFornecedor2(QWidget* owner, LookupTarget target)
    : LookupDialog(owner, std::move(target), [] {
          LookupSetup s = supplierSetup("Digite o nome do fornecedor desejado:", "edtFornec");
          s.escapeCloses = true;
          s.downToGrid = LookupSetup::Down::FromSearchBox;
          // The false means a click on the filter does not search; the new column waits for the
          // next change of the text. Item 0, "Razão Social", is checked at start.
          s.filter = LookupFilter{"RadioGroup1", "Filtros", {"Razão Social", "Fantasia", "CNPJ"}, 1, 0, false};
          return s;
      }())
{
    search();
}

void TfrmProcFornecedor2::search()
{
    static const QStringList columns{"fornecedor", "fantasia", "cgc"};
    // This filter lists its items in a different order from TfrmProcFornecedor's, so index 0 here
    // is fornecedor.
    const QString column = columns[filterIndex()];
    list("from cadfornec where " + column + " like ? order by " + column, {'%' + searchText() + '%'});
}
