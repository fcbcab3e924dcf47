/*
 * Prints the product list as a text report and closes it. print opens the report with heading as
 * its new-page callback, writes the column titles and a ruling on page 1, and then prints each row
 * as a block of three lines: the product, a ruling line and a blank line. At the end it prints the
 * total of the unit prices and the number of rows. heading prints the title, the page count and
 * the print time on every page, and adds the filters block only when filters are given.
 */
#include "products/productreport.h"

#include "forms/baseform.h"
#include "platform/format.h"
#include "reports/textreport.h"

namespace ProductReport {
namespace {
constexpr int kFirstLine = 8;      // the first product of page 1, under the column titles
constexpr int kLastLine = 63;      // advancing past it starts a new page
constexpr int kNextPageLine = 6;   // where the later pages go on, without column titles
const QString kPrice = "##,##0.00";

void heading(TextReport& r, int page, const std::optional<Filters>& filters, const QDateTime& printedAt)
{
    r.printCentered(1, 48, "Consulta de Produtos", TextStyle::cpi(12).bold());
    r.printRight(1, 96, "Página: " + QString::number(page) + " de " + TextReport::kPageToken, TextStyle::cpi(20));
    r.printRight(2, 96, "Impresso em: " + printedAt.toString("dd/MM/yyyy hh:mm:ss"), TextStyle::cpi(20));
    if (!filters) return;
    const TextStyle small = TextStyle::cpi(17);
    r.printCentered(2, 48, "FILTROS", small);
    r.printCentered(3, 48, "DEPARTAMENTO: " + filters->department, small);
    r.printCentered(4, 48, "SEÇÃO: " + filters->section, small);
    r.printCentered(5, 48, "MARCA: " + filters->brand, small);
}
}  // namespace

void print(const QList<QSqlRecord>& rows, const std::optional<Filters>& filters, const QDateTime& printedAt)
{
    TextReport r({.previewCaption = "Lista de Produtos", .title = "Lista de Produtos", .showProgress = true});
    // The heading is drawn by the new-page callback, so every page gets it with its own page
    // number; the captured references stay valid because the report closes before print returns.
    r.onNewPage = [&](int page) { heading(r, page, filters, printedAt); };
    r.open();
    // The line being printed is the base form's shared print line; each advanceLine must move it,
    // since the loop prints at line again straight after.
    int& line = TfrmModelo::printLine;
    line = kFirstLine;
    const TextStyle small = TextStyle::cpi(17);
    const std::pair<int, const char*> titles[] = {{1, "Código"}, {8, "Cód. Fabricante"}, {20, "Descrição"},
                                                  {50, "Qtd"},   {55, "Preço"},          {60, "Seção"},
                                                  {85, "Marca"}};
    for (const auto& [column, title] : titles) r.print(6, column, title, small);
    r.printSeparator(7);

    double total = 0;
    for (const QSqlRecord& row : rows) {
        r.print(line, 1, Format::display(row.value("codprod")), small);
        // The manufacturer code is fitted between columns 8 and 20 so it stops where the
        // description starts.
        r.print(line, 8, r.fit(row.value("codfabricante").toString(), 8, 20, small), small);
        r.print(line, 20, row.value("descricao").toString().left(40), small);
        // The plain number, ending before the price's field: a quantity never runs into the widest price.
        r.printRight(line, 51, Format::number(row.value("qtestoque").toDouble(), "0.###"), small);
        r.printNumber(line, 52, row.value("punit").toDouble(), kPrice, small);
        r.print(line, 60, r.fit(row.value("secao").toString(), 60, 85, small), small);
        r.print(line, 85, row.value("marca").toString(), small);
        // The total adds unit prices without quantities: two rows priced 10.00 and 2.50 give 12.50
        // whatever their stock.
        total += row.value("punit").toDouble();
        r.advanceLine(1, kLastLine, kNextPageLine);
        r.printSeparator(line);
        r.advanceLine(2, kLastLine, kNextPageLine);
    }
    // The totals go on the line where the next row would have started.
    r.print(line, 1, "Valor Total....: R$", small.bold());
    r.printNumber(line, 20, total, kPrice, small);
    r.print(line, 70, "Total de Itens.......:", small.bold());
    r.print(line, 90, QString::number(rows.size()), small);
    r.close();
}
}  // namespace ProductReport
