#pragma once
// The supplier's credit analysis on the text report printer: the supplier and the moment of printing on top,
// the open payables (due today or overdue in red), the paid ones unless only the open titles are asked for,
// and the summary.
#include "registers/suppliers/payablequeries.h"
#include "reports/textreport.h"

#include <QDateTime>

namespace SupplierReport {
inline const QString kTitle = QStringLiteral("Análise de Crédito do Fornecedor");
ReportSettings settings();
struct Heading {
    QString supplier;  // code and name
    QDateTime printedAt;
};
void compose(TextReport& report, const PayableFigures& figures, bool openOnly, const Heading& heading);
}  // namespace SupplierReport
