/*
 * Runs the receivables' sums and the payables' sums on two background queries at once and joins
 * their rows into one summary. ask() clears both sides, submits one statement to each and sets
 * busy. Each answer stores its side's rows and calls answered(), which waits for both sides,
 * merges them, clears busy and hands the summary to onSums. A failed side clears busy first, so
 * the busy check drops the other side's later answer.
 */
#include "finance/cashflowsums.h"

#include "platform/backgroundquery.h"
#include "platform/dberror.h"

CashFlowSums::CashFlowSums(Conn like, QObject* parent)
    : QObject(parent),
      receipts_{new BackgroundQuery(like, this), {}},
      expenses_{new BackgroundQuery(like, this), {}}
{
    for (Side* side : {&receipts_, &expenses_}) {
        side->worker->onAnswer = [this, side](const BackgroundQuery::Answer& a) {
            if (!busy_) return;  // the search failed on the other side
            if (!a.error.isEmpty()) {
                setBusy(false);
                if (onFailure) onFailure();
                // Thrown only after busy is cleared and onFailure has run.
                throw DbError(a.error, a.nativeCode);
            }
            side->rows = a.rows;
            answered();
        };
    }
}

void CashFlowSums::ask(const CashFlowPeriod& period)
{
    receipts_.rows.reset();
    expenses_.rows.reset();
    const BoundStatement receipts = CashFlowQueries::sums(period, CashFlowQueries::Series::Receipts);
    const BoundStatement expenses = CashFlowQueries::sums(period, CashFlowQueries::Series::Expenses);
    receipts_.worker->submit(receipts.text, receipts.values);
    expenses_.worker->submit(expenses.text, expenses.values);
    setBusy(true);
}

void CashFlowSums::answered()
{
    if (!receipts_.rows || !expenses_.rows) return;
    // summed() files each row by its series letter, so appending the expenses after the receipts
    // keeps each side's day order.
    std::vector<QSqlRecord> rows = std::move(*receipts_.rows);
    rows.insert(rows.end(), expenses_.rows->begin(), expenses_.rows->end());
    receipts_.rows.reset();
    expenses_.rows.reset();
    setBusy(false);
    if (onSums) onSums(CashFlowQueries::summed(rows));
}

void CashFlowSums::setBusy(bool busy)
{
    if (busy_ == busy) return;
    busy_ = busy;
    emit busyChanged(busy);
}
