#include "finance/accountchart.h"

#include "forms/baseform.h"
#include "reports/textreport.h"

ReportSettings AccountChart::settings()
{
    ReportSettings s;
    s.previewCaption = "Relação de Contas Gerenciais";
    s.title = "Relação de Contas Gerenciais";
    s.showProgress = true;
    return s;
}

void AccountChart::print(TextReport& report, const QList<QSqlRecord>& rows, const QString& login,
                         const QDateTime& printedAt)
{
    const TextStyle small = TextStyle::cpi(17);
    const TextStyle tiny = TextStyle::cpi(20);
    // Styles, login and time are captured by value. The report holds this callback, so the report
    // itself is captured by reference.
    report.onNewPage = [&report, small, tiny, login, printedAt](int page) {
        report.printCentered(1, 48, "Relação de Contas Gerenciais", TextStyle{}.expanded());
        report.printRight(1, 90, "Página " + QString::number(page) + " de " + TextReport::kPageToken, tiny);
        report.printRight(2, 90, "Impresso em: " + printedAt.toString("dd/MM/yyyy hh:mm:ss"), tiny);
        report.printRight(3, 90, "Impresso por: " + login, tiny);
        // These column starts match the ones the row prints use below, so each title sits over its
        // values.
        const int columns[] = {1, 10, 50, 60, 70, 80};
        const char* titles[] = {"Código", "Descrição", "Grupo", "Despesa", "Fixa", "Conta Contábil"};
        for (int i = 0; i < 6; ++i) report.print(4, columns[i], titles[i], small);
        report.printSeparator(5);
    };
    TfrmModelo::printLine = kFirstLine;
    report.open();
    for (const QSqlRecord& row : rows) {
        // A page is started only for an account that follows, so a full last page has no empty one after it.
        if (TfrmModelo::printLine > kLastLine) {
            report.newPage();
            TfrmModelo::printLine = kFirstLine;
        }
        const int line = TfrmModelo::printLine++;
        report.print(line, 1, row.value("codconta").toString(), small);
        report.print(line, 10, row.value("descricao").toString(), small);
        report.print(line, 50, row.value("codgrupoconta").toString(), small);
        report.print(line, 60, row.value("despesa").toString(), small);
        report.print(line, 70, row.value("Fixa").toString(), small);
        report.print(line, 80, row.value("CodContaN4").toString(), small);
    }
}
