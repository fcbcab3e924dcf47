#pragma once
// The cash flow read from the installments, in one place apart from its window:
//
// - the statement of a period: every receivable and payable due from its first to its last day, both included,
//   one row per movement (dtmovimento, lancamento, historico, valor, tipo "C" or "D", payables negative), and
//   its totals summed over exactly those rows;
// - the chart's daily series: receivables with an installment number above 0, and payables of an existing
//   management account, summed by due date;
// - the calendar's day totals of a month: every receivable and every payable (at its paid amount when one was
//   paid), whoever the party and whatever the flag.
//
// A receivable counts in the statement as a client's (its client's name as history) when its client exists,
// its installment number is above 0 and its till was closed; otherwise as an employee's (its own history)
// when its employee exists. A payable counts when its management account exists and its supplier or its
// employee does. With "open only" settled receivables and paid payables are left out of the statement, the
// totals and the series.
#include "finance/cashflowtotals.h"
#include "platform/boundstatement.h"
#include "platform/connections.h"

#include <QDate>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariantList>
#include <array>
#include <vector>

struct ListQuery;

struct CashFlowPeriod {
    QDate first;
    QDate last;
    bool openOnly = false;
};

struct CashFlowPoint {
    QDate day;
    qint64 centavos = 0;
};

struct CashFlowSeries {
    QList<CashFlowPoint> receipts;
    QList<CashFlowPoint> expenses;  // positive amounts
};

// A search's totals and chart, read together.
struct CashFlowSummary {
    CashFlowTotals totals;
    CashFlowSeries series;
};

// Receipts and payables of each day of a month, in centavos, by day number (index 0 unused).
struct CashFlowDayTotals {
    std::array<qint64, 32> receipts{};
    std::array<qint64, 32> payables{};
};

namespace CashFlowQueries {
// The statement, ordered by due date, then type and number, with the values it binds.
// The statement as a list read by pages, in its order.
ListQuery list(const CashFlowPeriod& period);
QString statement();
QVariantList statementValues(const CashFlowPeriod& period);

enum class Series { Receipts = 1, Expenses = 2, Both = 3 };
// The statement's totals and the chart's series of one side or both, summed by day in one reading of each
// table (without the totals: the series alone); summed() makes a summary of its rows, also of two such
// statements' rows put together.
BoundStatement sums(const CashFlowPeriod& period, Series which, bool withTotals = true);
CashFlowSummary summed(const std::vector<QSqlRecord>& rows);
// Both sides' sums read in one statement.
CashFlowSummary summary(Conn conn, const CashFlowPeriod& period);
// The series asked for in one statement; the other stays empty.
CashFlowSeries series(Conn conn, const CashFlowPeriod& period, Series which = Series::Both);

// Both tables summed by day of the month in one statement.
CashFlowDayTotals dayTotals(Conn conn, int year, int month);
}  // namespace CashFlowQueries
