#include "clients/nextvisit.h"

QDate NextVisit::from(const QDate& latestOrder, int periodDays)
{
    if (!latestOrder.isValid()) return {};
    const QDate visit = latestOrder.addDays(periodDays);
    switch (visit.dayOfWeek()) {
        case Qt::Saturday: return visit.addDays(2);
        case Qt::Sunday: return visit.addDays(1);
        default: return visit;
    }
}
