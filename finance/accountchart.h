#pragma once
// The printed chart of management accounts on the text report printer: a heading on every page (title,
// page count, date and user, column titles, the ruling line) and one line an account, 58 to a page (lines 6
// to 63).
//
//     TextReport report(AccountChart::settings());
//     AccountChart::print(report, rows, Session::current().loginUsuario, QDateTime::currentDateTime());
//     report.close();  // the preview
#include <QDateTime>
#include <QList>
#include <QSqlRecord>

class TextReport;
struct ReportSettings;

namespace AccountChart {
constexpr int kFirstLine = 6;
constexpr int kLastLine = 63;

ReportSettings settings();
// Prints the rows (codconta, descricao, codgrupoconta, despesa, Fixa, CodContaN4) on the open report.
void print(TextReport& report, const QList<QSqlRecord>& rows, const QString& login, const QDateTime& printedAt);
}  // namespace AccountChart
