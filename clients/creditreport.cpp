#include "clients/creditreport.h"

#include "platform/format.h"
#include "platform/money.h"

namespace {
const QString kMoneyMask = "##,##0.00";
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
    CreditReport::printMoney(r, line, 87, i.vlliq, s);
}
}  // namespace

void CreditReport::printMoney(TextReport& r, int line, int column, qint64 centavos, const TextStyle& s)
{
    r.printNumber(line, column, Money::toStored(centavos), kMoneyMask, s);
}

int CreditReport::printSummary(TextReport& r, int line, const CreditSummary& f)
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
    r.printNumber(line, 65, f.maxDelay, "00", small);
    r.print(line, 70, "Qtde. Atrasados.:", small);
    r.printNumber(line, 95, f.overdueCount, "00", small);
    return line;
}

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
            const bool due = i.dias && *i.dias >= 0;
            installmentLine(r, ++line, i, due ? TextStyle::cpi(12).colored(kDueColour) : TextStyle::cpi(12));
        }
    }
    if (!openOnly) {
        line += 2;
        if (!f.settled.isEmpty()) {
            r.print(line, 1, "Contas Receber Quitado:", TextStyle{}.expanded());
            line += 2;
            installmentHeadings(r, line);
            for (const CreditInstallment& i : f.settled) installmentLine(r, ++line, i, TextStyle::cpi(12));
        }
    }

    line = printSummary(r, line, {f.purchases, f.openTotal, f.overdueTotal, f.settledTotal, f.maxDelay, f.overdueCount});
    const TextStyle small = TextStyle::cpi(17);
    line += 2;
    r.print(line, 1, "Lim. Crédito....:", small);
    printMoney(r, line, 20, limits.granted, small);
    ++line;
    r.print(line, 1, "Lim. Utilizado..:", small);
    printMoney(r, line, 20, f.openTotal, small);
    ++line;
    r.print(line, 1, "Lim. Disponível.:", small);
    printMoney(r, line, 20, limits.available, small);
}
