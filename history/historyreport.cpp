#include "history/historyreport.h"

#include "reports/bandedreport.h"

#include <QVariant>

// Lays out one row's history as a landscape banded report and returns the finished pages. Each
// record read by the history statement becomes one detail line, in the order given. The column
// widths add up to 277 mm (31+20+26+28+34+28+55+55).
PageDocument HistoryReport::compose(const QString& subject, const QList<QSqlRecord>& rows)
{
    BandedReport report({.title = "Histórico de Alterações", .subtitles = {subject},
                         .orientation = QPageLayout::Landscape, .fontPoints = 8, .rowRules = true},
                        {{.title = "Data/Hora", .widthMm = 31},
                         {.title = "Operação", .widthMm = 20},
                         {.title = "Usuário", .widthMm = 26},
                         {.title = "Estação", .widthMm = 28},
                         {.title = "Conta", .widthMm = 34},
                         {.title = "Campo", .widthMm = 28},
                         {.title = "Valor anterior", .widthMm = 55, .wrap = true},
                         {.title = "Valor novo", .widthMm = 55, .wrap = true}});
    for (const QSqlRecord& row : rows)
        report.detail({row.value("DataHora"), row.value("Operacao"),
                       row.value("Usuario"), row.value("Estacao"), row.value("Conta"), row.value("Coluna"),
                       row.value("Anterior").toString(), row.value("Novo").toString()});
    return report.finish();
}
