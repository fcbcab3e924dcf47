#pragma once
// "Histórico de Alterações" of one row on landscape pages: one line per column changed, long values wrapped.
#include "reports/pagedocument.h"

#include <QList>
#include <QSqlRecord>

namespace HistoryReport {
// The rows as the history's statement reads them (history/historyquery.h).
PageDocument compose(const QString& subject, const QList<QSqlRecord>& rows);
}
