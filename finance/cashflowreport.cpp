/*
 * Builds the printed statement as a banded report: a header with the period and printing time,
 * five column definitions, one detail row per record and three summary rows, then finishes it into
 * a page document. The totals arrive as the window's formatted texts, while each row's value is
 * converted from its stored amount.
 */
#include "finance/cashflowreport.h"

#include "platform/money.h"
#include "reports/bandedreport.h"

#include <QLocale>

PageDocument CashFlowReport::compose(const QList<QSqlRecord>& rows, const CashFlowPrint& values,
                                     const QDateTime& printedAt)
{
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    BandedReport report(
        {.title = "Fluxo de Caixa ",
         .subtitles = {"Período " + values.dt1 + " a " + values.dt2},
         .caption = "Fluxo de Caixa",
         .pageNumberInFoot = true,
         .footLines = {"Impresso " + brazil.toString(printedAt.date(), QLocale::LongFormat) + " às " +
                       printedAt.time().toString("HH:mm:ss")},
         .columnRules = true,
         .rowRules = true,
         .summaryOnNewPage = true,
         .showProgress = true},
        {{.title = "Dt. Movimento", .widthMm = 30, .align = Qt::AlignHCenter},
         {.title = "Lançamento", .widthMm = 28},
         {.title = "Histórico", .widthMm = 88},
         {.title = "Valor", .widthMm = 32, .align = Qt::AlignRight, .format = CellFormat::Money},
         {.title = "Tipo", .widthMm = 12, .align = Qt::AlignHCenter}});
    // The rows are read by column name, so they must carry dtmovimento, lancamento, historico,
    // valor and tipo; valor goes through Money::fromStored to suit the Money cell format.
    for (const QSqlRecord& r : rows)
        report.detail({r.value("dtmovimento").toDate(), r.value("lancamento"), r.value("historico"),
                       Money::fromStored(r.value("valor").toDouble()), r.value("tipo")});
    // Each summary row leaves the date and number columns empty, puts its caption under the
    // history and its text under the value.
    report.summary({{}, {}, "Total das Despesas:", values.despesas});
    report.summary({{}, {}, "Total das Receitas:", values.receitas});
    report.summary({{}, {}, "Resultado Total:", values.resultado});
    return report.finish();
}
