#pragma once
// What the client's and the supplier's credit analyses print alike: the summary of their totals and the money
// column, and the question that leaves the settled titles out.
#include "reports/textreport.h"

struct CreditSummary {
    qint64 purchases = 0;  // centavos
    qint64 openTotal = 0;
    qint64 overdueTotal = 0;
    qint64 settledTotal = 0;
    int maxDelay = 0;
    int overdueCount = 0;
};

namespace CreditSummaryPrint {
inline const QString kOpenOnlyQuestion = QStringLiteral("Imprimir somente os títulos em aberto?");
// "Resumo:" two lines below the line, then its two lines of totals at 17 characters per inch; returns the
// last line printed.
int printSummary(TextReport& report, int line, const CreditSummary& summary);
// A money value right-aligned in the width of "##,##0.00" from the column.
void printMoney(TextReport& report, int line, int column, qint64 centavos, const TextStyle& style);
}  // namespace CreditSummaryPrint
