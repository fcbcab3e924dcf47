#pragma once
// The three totals of the cash-flow statement, in centavos: receipts (positive), expenses (zero or negative)
// and their result, each shown as "##,##0.00" ("0,00" for nothing).
#include <QString>

struct CashFlowTotals {
    qint64 receipts = 0;
    qint64 expenses = 0;

    qint64 result() const { return receipts + expenses; }
    QString receiptsText() const;
    QString expensesText() const;
    QString resultText() const;
};
