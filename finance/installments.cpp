/*
 * Works out each installment's due date from the first due date and the installment number. It
 * builds the whole schedule only after rejecting any plan it cannot schedule.
 */
#include "finance/installments.h"

#include <stdexcept>
#include <string>

QDate installmentDue(const InstallmentPlan& plan, int number)
{
    const int steps = number - 1;
    if (plan.spacing == InstallmentSpacing::Months) return plan.firstDue.addMonths(steps);  // short months: last day
    // With a 30-day interval, installment 3 falls 60 days after the first; the product is taken in
    // 64 bits.
    return plan.firstDue.addDays(qint64(steps) * plan.dayInterval);
}

QList<Installment> installmentSchedule(const InstallmentPlan& plan)
{
    // All checks run before the list is built, so a rejected plan yields no partial schedule.
    if (!plan.firstDue.isValid()) throw std::invalid_argument("installment schedule without a first due date");
    if (plan.count < 1 || plan.count > InstallmentPlan::kMaxCount)
        throw std::invalid_argument("installment count outside 1 to " + std::to_string(InstallmentPlan::kMaxCount));
    if (plan.spacing == InstallmentSpacing::Days && plan.dayInterval < 1)
        throw std::invalid_argument("installment day interval below 1");
    if (plan.centavos < 1) throw std::invalid_argument("installment amount not above zero");

    QList<Installment> schedule;
    schedule.reserve(plan.count);
    for (int number = 1; number <= plan.count; ++number)
        schedule.append({number, installmentDue(plan, number), plan.centavos});
    return schedule;
}
