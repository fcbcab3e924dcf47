/*
 * Lays out the credit-analysis print from figures that are already loaded: the open installments,
 * the settled ones unless openOnly is set, then the shared summary and three credit-limit lines. A
 * running line number carries the position from block to block. Each block starts relative to the
 * last line the block before it used.
 */
#include "clients/creditreport.h"

#include "platform/format.h"

namespace {
const QColor kDueColour = Qt::red;

void installmentHeadings(TextReport& r, int line)
{
    const TextStyle s = TextStyle::cpi(12);
    r.print(line, 1, "Moeda", s);
    r.print(line, 30, "Dt.Fatur.", s);
    r.print(line, 45, "Vencimento", s);
    r.print(line, 64, "Atraso", s);
    r.print(line, 91, "Valor", s);
}

void installmentLine(TextReport& r, int line, const CreditInstallment& i, const TextStyle& s)
{
    r.print(line, 1, r.fit(i.moeda, 1, 30, s), s);
    r.print(line, 30, Format::date(i.dtfaturamento), s);
    r.print(line, 45, Format::date(i.dtvencimento), s);
    if (i.dias) r.printRight(line, 70, Format::number(*i.dias, "00"), s);
    CreditSummaryPrint::printMoney(r, line, 87, i.vlliq, s);
}
}  // namespace

ReportSettings CreditReport::settings()
{
    ReportSettings s;
    s.previewCaption = kTitle;
    s.title = kTitle;
    return s;
}

void CreditReport::compose(TextReport& r, const CreditFigures& f, const CreditLimits& limits, bool openOnly)
{
    int line = 7;  // the last line used: nothing is printed above the open installments
    if (!f.open.isEmpty()) {
        r.print(8, 1, "Contas Receber em Aberto:", TextStyle{}.expanded());
        installmentHeadings(r, 10);
        line = 10;
        for (const CreditInstallment& i : f.open) {
            // A day count of 0 (due today) or more (overdue) prints in red. An installment without
            // a day count prints plain.
            const bool due = i.dias && *i.dias >= 0;
            installmentLine(r, ++line, i, due ? TextStyle::cpi(12).colored(kDueColour) : TextStyle::cpi(12));
        }
    }
    if (!openOnly) {
        // Two lines below the last one used, even when the settled list is empty, so the summary
        // still moves down.
        line += 2;
        if (!f.settled.isEmpty()) {
            r.print(line, 1, "Contas Receber Quitado:", TextStyle{}.expanded());
            line += 2;
            installmentHeadings(r, line);
            for (const CreditInstallment& i : f.settled) installmentLine(r, ++line, i, TextStyle::cpi(12));
        }
    }

    // printSummary returns the last line it used. The limit lines start two lines below it.
    line = CreditSummaryPrint::printSummary(
        r, line, {f.purchases, f.openTotal, f.overdueTotal, f.settledTotal, f.maxDelay, f.overdueCount});
    const TextStyle small = TextStyle::cpi(17);
    line += 2;
    r.print(line, 1, "Lim. Crédito....:", small);
    CreditSummaryPrint::printMoney(r, line, 20, limits.granted, small);
    ++line;
    r.print(line, 1, "Lim. Utilizado..:", small);
    // The used limit is the open total of these figures, not a stored value.
    CreditSummaryPrint::printMoney(r, line, 20, f.openTotal, small);
    ++line;
    r.print(line, 1, "Lim. Disponível.:", small);
    CreditSummaryPrint::printMoney(r, line, 20, limits.available, small);
}
