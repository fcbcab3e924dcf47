#pragma once
// The statements of the ticket dashboard. A ticket is open while it has no closing date; every statement
// joins the client and the type, so a ticket without either is neither listed nor counted.
#include <QString>

namespace DashboardQueries {
// The open tickets counted in one statement: "qt" open, "hoje" due today, "atraso" overdue; for anyone but the
// master user only those he is responsible for (one bound value).
QString counters(bool master);
QString allSummary();
QString allList();
// The lists' rows without their order, for a list read by pages (ordered by DtPrevisao, then codchamado);
// mine binds the user twice.
QString allRows();
QString mineRows();
// The tickets where the user (bound twice) is responsible or technician.
QString mineSummary();
QString mineList();
QString takeOver();  // binds the user and the ticket
}  // namespace DashboardQueries
