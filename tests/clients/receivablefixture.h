#pragma once
// A receivable of the credit tests' fixtures. Days are counted from today; a settled installment names its
// settlement day (null: still open).
#include "tests/support/testdb.h"

#include <QVariant>

inline void insertReceivable(const TestDatabase& db, int codrec, int codcli, int due, const QVariant& settled,
                             int moeda, const QVariant& moedaorig, double vlliq, const QVariant& status = {},
                             const QString& avulso = "N", int numped = 0)
{
    db.exec("insert into contasreceber (codrec, codcli, dtvencimento, dtfaturamento, dtquitacao, moeda, moedaorig,"
            " vlliq, StatusCH, avulso, numped) values (?, ?, current_date + interval ? day,"
            " current_date - interval 60 day, current_date + interval ? day, ?, ?, ?, ?, ?, ?)",
            {codrec, codcli, due, settled, moeda, moedaorig, vlliq, status, avulso, numped});
}
