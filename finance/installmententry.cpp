/*
 * Reads the typed texts of an installment window with strict parsers that refuse rather than
 * guess. It builds an InstallmentPlan field by field and returns at the first refusal. The last
 * check projects the whole schedule to keep its last due date inside the database's range.
 */
#include "finance/installmententry.h"

#include "platform/money.h"

#include <QRegularExpression>

namespace {
const QString kInvalidAmount = QStringLiteral("Não existe um valor válido para o(s) lançamento(s).");

// A whole number of plain digits, without sign or blanks inside.
std::optional<int> typedNumber(const QString& text)
{
    // Nine digits at most keeps the value below the int limit of 2147483647.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    const QString trimmed = text.trimmed();
    if (!digits.match(trimmed).hasMatch()) return std::nullopt;
    return trimmed.toInt();
}

CheckedInstallmentEntry refused(const QString& field, const QString& message)
{
    return {std::nullopt, {field, message}};
}
}  // namespace

std::optional<qint64> typedAmount(const QString& text)
{
    // Either dots between every group of three whole digits, or no dots at all.
    static const QRegularExpression amount(QStringLiteral("^(?:[0-9]{1,3}(?:\\.[0-9]{3})+|[0-9]*)(?:,[0-9]{0,2})?$"));
    const QString trimmed = text.trimmed();
    // The pattern also accepts "" and ",", which hold no digit and are refused here.
    if (!amount.match(trimmed).hasMatch() || !trimmed.contains(QRegularExpression(QStringLiteral("[0-9]"))))
        return std::nullopt;
    QString plain = trimmed;
    plain.remove('.');
    const QString whole = plain.section(',', 0, 0);
    qsizetype leadingZeros = 0;
    while (leadingZeros < whole.size() && whole.at(leadingZeros) == '0') ++leadingZeros;
    if (whole.size() - leadingZeros > 13) return std::nullopt;
    return Money::fromTyped(plain);
}

std::optional<QDate> typedDate(const QString& text)
{
    const QDate date = QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!date.isValid() || date < InstallmentLimits::earliestDate() || date > InstallmentLimits::latestDate())
        return std::nullopt;
    return date;
}

CheckedInstallmentEntry checkInstallmentEntry(const InstallmentEntry& typed)
{
    InstallmentPlan plan;
    plan.spacing = typed.spacing;

    const std::optional<qint64> centavos = typedAmount(typed.amount);
    // No sign gets this far, so this check refuses a zero amount such as "0,00".
    if (!centavos || *centavos <= 0) return refused(QStringLiteral("edtValor"), kInvalidAmount);
    plan.centavos = *centavos;

    // In months mode the day interval is never read, so whatever is typed in it passes.
    if (typed.spacing == InstallmentSpacing::Days) {
        const std::optional<int> days = typedNumber(typed.dayInterval);
        if (!days || *days < 1 || *days > InstallmentLimits::kMaxDayInterval)
            return refused(QStringLiteral("edtDias"),
                           QStringLiteral("Informe em \"Dias:\" um número de dias entre 1 e %1.")
                               .arg(InstallmentLimits::kMaxDayInterval));
        plan.dayInterval = *days;
    }

    const std::optional<int> count = typedNumber(typed.count);
    if (!count || *count < 1 || *count > InstallmentPlan::kMaxCount)
        return refused(QStringLiteral("edtParcela"),
                       QStringLiteral("Informe em \"Parcelas:\" um número de parcelas entre 1 e %1.")
                           .arg(InstallmentPlan::kMaxCount));
    plan.count = *count;

    const std::optional<QDate> firstDue = typedDate(typed.firstDue);
    if (!firstDue)
        return refused(QStringLiteral("edtVencimento"),
                       QStringLiteral("Informe em \"1º Vencimento:\" uma data válida (dd/mm/aaaa)."));
    plan.firstDue = *firstDue;

    // With months spacing, a first due date of 31/12/9999 and a count of 2, the second installment
    // would fall in January 10000, so the entry is refused.
    if (installmentDue(plan, plan.count) > InstallmentLimits::latestDate())
        return refused(QStringLiteral("edtVencimento"),
                       QStringLiteral("Com esse 1º vencimento a última parcela venceria depois de 31/12/9999."));
    return {plan, {}};
}
