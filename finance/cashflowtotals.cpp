/*
 * Formats the three totals through Money::shown; the result is receipts plus expenses.
 */
#include "finance/cashflowtotals.h"

#include "platform/money.h"

QString CashFlowTotals::receiptsText() const
{
    return Money::shown(receipts);
}

QString CashFlowTotals::expensesText() const
{
    return Money::shown(expenses);
}

QString CashFlowTotals::resultText() const
{
    return Money::shown(result());
}
