#pragma once
// The credit-analysis print on the text report printer: the open installments (due today or overdue in red),
// the settled ones unless only the open titles are asked for, and the summary. Laid out from the figures
// alone; lines past the sheet's 66 go on to the next sheets as on continuous paper.
#include "clients/creditqueries.h"
#include "reports/textreport.h"

struct CreditLimits {
    qint64 granted = 0;    // the client's limcred, centavos
    qint64 available = 0;  // the balance the page shows
};

// The summary both credit analyses print (client and supplier).
struct CreditSummary {
    qint64 purchases = 0;  // centavos
    qint64 openTotal = 0;
    qint64 overdueTotal = 0;
    qint64 settledTotal = 0;
    int maxDelay = 0;
    int overdueCount = 0;
};

namespace CreditReport {
inline const QString kTitle = QStringLiteral("Análise de Crédito");
inline const QString kOpenOnlyQuestion = QStringLiteral("Imprimir somente os títulos em aberto?");
ReportSettings settings();
// Prints the analysis on an opened or new report; openOnly leaves the settled installments out.
void compose(TextReport& report, const CreditFigures& figures, const CreditLimits& limits, bool openOnly);
// "Resumo:" two lines below the line, then its two lines of totals at 17 characters per inch; returns the
// last line printed.
int printSummary(TextReport& report, int line, const CreditSummary& summary);
// A money value right-aligned in the width of "##,##0.00" from the column.
void printMoney(TextReport& report, int line, int column, qint64 centavos, const TextStyle& style);
}  // namespace CreditReport
