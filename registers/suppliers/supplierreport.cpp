/*
 * Lays the supplier's credit analysis out on a text report. compose prints the heading, then the
 * open payables and, unless openOnly, the paid ones. Each block has a title and column headings
 * from headings, then one row per payable from payableLine. compose hands the row it reached to
 * the credit summary. The columns named in headings sit over the ones payableLine fills, so moving
 * a column means changing both.
 */
#include "registers/suppliers/supplierreport.h"

#include "parties/creditsummary.h"
#include "platform/format.h"

namespace {
// dateTitle names the second date column: the entry date for open payables, the payment date for
// paid ones.
void headings(TextReport& r, int line, const QString& dateTitle)
{
    const TextStyle s = TextStyle::cpi(12);
    r.print(line, 1, "Vencimento", s);
    r.print(line, 30, dateTitle, s);
    r.print(line, 45, "Atraso", s);
    r.print(line, 64, "Descrição", s);
    r.print(line, 91, "Valor", s);
}

// second fills the column under dateTitle. The delay is right-aligned so its digits line up under
// Atraso, and the description is cut to 22 characters so it stays clear of the value.
void payableLine(TextReport& r, int line, const QDate& second, const Payable& p, const TextStyle& s)
{
    r.print(line, 1, Format::date(p.dtvencimento), s);
    r.print(line, 30, Format::date(second), s);
    r.printRight(line, 50, Format::number(p.dias, "00"), s);
    r.print(line, 64, p.descricao.left(22), s);  // up to the value's field
    CreditSummaryPrint::printMoney(r, line, 87, p.valor, s);
}
}  // namespace

ReportSettings SupplierReport::settings()
{
    ReportSettings s;
    s.previewCaption = kTitle;
    s.title = kTitle;
    return s;
}

void SupplierReport::compose(TextReport& r, const PayableFigures& f, bool openOnly, const Heading& heading)
{
    r.print(2, 1, "Fornecedor: " + heading.supplier, TextStyle::cpi(12).bold());
    r.print(3, 1, "Impresso em: " + heading.printedAt.toString("dd/MM/yyyy HH:mm:ss"), TextStyle::cpi(12));
    // Each payable row is reached with ++line, so the first one prints on the row just below its
    // column headings.
    int line = 8;
    if (!f.open.isEmpty()) {
        r.print(line, 1, "Contas a Pagar em Aberto:", TextStyle{}.expanded());
        line += 2;
        headings(r, line, "Lançamento.");
        // A delay of zero or more, meaning due today or overdue, prints in red; a negative delay
        // prints plain.
        for (const Payable& p : f.open)
            payableLine(r, ++line, p.dtlancamento, p,
                        p.dias >= 0 ? TextStyle::cpi(12).colored(Qt::red) : TextStyle::cpi(12));
    }
    // The two-row gap is added even when there are no paid payables, so the summary then starts
    // two rows lower.
    if (!openOnly) {
        line += 2;
        if (!f.paid.isEmpty()) {
            r.print(line, 1, "Contas a Pagar Quitado:", TextStyle{}.expanded());
            line += 2;
            headings(r, line, "Pagamento");
            for (const Payable& p : f.paid) payableLine(r, ++line, p.dtpagamento, p, TextStyle::cpi(12));
        }
    }
    CreditSummaryPrint::printSummary(r, line, {f.purchases, f.openTotal, f.overdueTotal, f.paidTotal, f.maxDelay,
                                         f.overdueCount});
}
