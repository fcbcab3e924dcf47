#pragma once
// The schedule of a series of payable or receivable installments: every installment gets the full amount
// (nothing is divided), the first falls on the first due date, the later ones a fixed number of days apart or
// one calendar month apart.
//
//   const InstallmentPlan plan{QDate(2025, 1, 31), 12, InstallmentSpacing::Months, 0, 15000};
//   for (const Installment& i : installmentSchedule(plan)) insert(i.number, i.due, i.centavos);
//   // 31/01, 28/02, 31/03, 30/04, ...: each month counted from the first due date, never from the one before,
//   // so a day the month lacks becomes its last day without shortening the months after it.
#include <QDate>
#include <QList>

enum class InstallmentSpacing { Days, Months };

struct InstallmentPlan {
    static constexpr int kMaxCount = 360;

    QDate firstDue;
    int count = 1;  // 1 to kMaxCount
    InstallmentSpacing spacing = InstallmentSpacing::Months;
    int dayInterval = 30;  // days between due dates; read in days mode only
    qint64 centavos = 0;   // of each installment
};

struct Installment {
    int number;  // 1 for the first
    QDate due;
    qint64 centavos;

    bool operator==(const Installment&) const = default;
};

// The due date of installment `number` (1 for the first).
QDate installmentDue(const InstallmentPlan& plan, int number);
// Throws std::invalid_argument for a plan that installmentEntry() would refuse: an invalid first due date, a
// count outside 1 to kMaxCount, a day interval below 1 in days mode or an amount not above zero.
QList<Installment> installmentSchedule(const InstallmentPlan& plan);
