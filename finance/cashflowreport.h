#pragma once
// The printed cash-flow statement: A4 portrait, the period under the title, one ruled line a movement, and on
// a page of its own the three totals as the window shows them; "Página N de M" and the printing date and time
// at the foot of every page.
#include "reports/pagedocument.h"

#include <QDateTime>
#include <QList>
#include <QSqlRecord>

struct CashFlowPrint {
    QString despesas;
    QString receitas;
    QString resultado;
    QString dt1;
    QString dt2;
};

namespace CashFlowReport {
// Rows with dtmovimento, lancamento, historico, valor and tipo.
PageDocument compose(const QList<QSqlRecord>& rows, const CashFlowPrint& values, const QDateTime& printedAt);
}  // namespace CashFlowReport
