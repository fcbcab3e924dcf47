#pragma once
// The check of what was typed into an installment window, all of it before anything is written: the amount,
// the day interval (days mode only), the count and the first due date, in screen order. The first refusal
// names its control and says what is wrong; a window shows it and puts the focus there.
//
//   const CheckedInstallmentEntry checked = checkInstallmentEntry(
//       {edtValor->text(), edtDias->text(), edtParcela->text(), edtVencimento->text(), spacing});
//   if (!checked.plan) {
//       Messages::error(checked.refusal.message);
//       findChild<QWidget*>(checked.refusal.field)->setFocus();
//       return;
//   }
//   for (const Installment& i : installmentSchedule(*checked.plan)) ...
#include "finance/installments.h"

#include <QString>
#include <optional>

struct InstallmentEntry {
    QString amount;       // "1.250,00": "." between thousands, "," before the centavos
    QString dayInterval;  // "30"
    QString count;        // "12"
    QString firstDue;     // "31/01/2025"
    InstallmentSpacing spacing = InstallmentSpacing::Months;
};

struct EntryRefusal {
    QString field;  // object name of the control: "edtValor", "edtDias", "edtParcela" or "edtVencimento"
    QString message;
};

struct CheckedInstallmentEntry {
    std::optional<InstallmentPlan> plan;
    EntryRefusal refusal;  // set when there is no plan
};

namespace InstallmentLimits {
constexpr int kMaxDayInterval = 366;  // a year, leap or not
// The range of the database's DATE columns.
inline QDate earliestDate() { return QDate(1000, 1, 1); }
inline QDate latestDate() { return QDate(9999, 12, 31); }
}  // namespace InstallmentLimits

CheckedInstallmentEntry checkInstallmentEntry(const InstallmentEntry& typed);

// An amount as typed, in centavos, exactly: "1.250,00" is 125000, "0,5" is 50. Nothing for a sign, more than two
// decimals, dots that do not group thousands, or more than 13 whole digits (15 significant digits in all, what
// a DOUBLE column keeps exactly).
std::optional<qint64> typedAmount(const QString& text);
// A real calendar date typed as dd/mm/yyyy within the database's range; nothing for 31/02/2025 or 00/00/0000.
std::optional<QDate> typedDate(const QString& text);
