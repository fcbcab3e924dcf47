#pragma once
// The credit-analysis print on the text report printer: the open installments (due today or overdue in red),
// the settled ones unless only the open titles are asked for, and the summary. Laid out from the figures
// alone; lines past the sheet's 66 go on to the next sheets as on continuous paper.
#include "clients/creditqueries.h"
#include "parties/creditsummary.h"
#include "reports/textreport.h"

struct CreditLimits {
    qint64 granted = 0;    // the client's limcred, centavos
    qint64 available = 0;  // the balance the page shows
};

namespace CreditReport {
inline const QString kTitle = QStringLiteral("Análise de Crédito");
ReportSettings settings();
// Prints the analysis on an opened or new report; openOnly leaves the settled installments out.
void compose(TextReport& report, const CreditFigures& figures, const CreditLimits& limits, bool openOnly);
}  // namespace CreditReport
