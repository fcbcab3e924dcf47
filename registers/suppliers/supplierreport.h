#pragma once
// The supplier's credit analysis on the text report printer: the open payables (due today or overdue in
// red), the paid ones unless only the open titles are asked for, and the summary. Laid out from the figures
// alone.
#include "registers/suppliers/payablequeries.h"
#include "reports/textreport.h"

namespace SupplierReport {
inline const QString kTitle = QStringLiteral("Análise de Crédito do Fornecedor");
ReportSettings settings();
void compose(TextReport& report, const PayableFigures& figures, bool openOnly);
}  // namespace SupplierReport
