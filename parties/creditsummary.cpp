/*
 * Prints the credit summary block onto a TextReport at fixed columns: a bold title at 12 cpi and
 * two lines of labelled totals at 17 cpi. Money values are kept in centavos and converted with
 * Money::toStored before being printed with the "##,##0.00" mask.
 */
#include "parties/creditsummary.h"

#include "platform/money.h"

namespace {
const QString kMoneyMask = "##,##0.00";
}  // namespace

void CreditSummaryPrint::printMoney(TextReport& r, int line, int column, qint64 centavos, const TextStyle& s)
{
    r.printNumber(line, column, Money::toStored(centavos), kMoneyMask, s);
}

int CreditSummaryPrint::printSummary(TextReport& r, int line, const CreditSummary& f)
{
    line += 2;
    r.print(line, 1, "Resumo:", TextStyle::cpi(12).bold());
    const TextStyle small = TextStyle::cpi(17);
    ++line;
    r.print(line, 1, "Total em Compras:", small);
    printMoney(r, line, 20, f.purchases, small);
    r.print(line, 40, "Total em Aberto.:", small);
    printMoney(r, line, 60, f.openTotal, small);
    r.print(line, 70, "Total em Atraso.:", small);
    printMoney(r, line, 90, f.overdueTotal, small);
    ++line;
    r.print(line, 1, "Total Quitado...:", small);
    printMoney(r, line, 20, f.settledTotal, small);
    r.print(line, 40, "Máximo Atraso...:", small);
    // Counts print with the "00" mask, so values below ten show a leading zero.
    r.printNumber(line, 65, f.maxDelay, "00", small);
    r.print(line, 70, "Qtde. Atrasados.:", small);
    r.printNumber(line, 95, f.overdueCount, "00", small);
    return line;
}
