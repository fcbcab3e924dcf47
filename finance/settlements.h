#pragma once
// Settling installments and reopening them. A settlement writes the installment's payment (payables: date and
// amount paid; receivables: settlement date and who settled it) and a row of baixas with the amount, the means
// of payment and who did it, all in one transaction; settling what is already settled is refused, so two
// workstations never settle one installment twice. From a bank statement, each confirmed line is also written
// to extratoimportado (unique on account and bank identifier) in that transaction: a line imported again, or by
// two workstations at once, settles once; the second is told and nothing of its import is kept. An installment
// whose amount another user changed after it was read is refused too (it would be settled for the old amount).
// Reopening is the master user's, with a reason that is kept.
#include "finance/bankstatement.h"
#include "finance/settlementmatch.h"
#include "platform/connections.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

struct SettlementFilter {
    QDate from;
    QDate to;
    bool payables = true;
    bool receivables = true;
    QString partyKind;  // "C" client, "F" supplier, "E" employee; empty: anyone
    qint64 party = 0;
    std::optional<qint64> cents;  // the installment's amount
    int account = 0;              // management account; 0: any
    bool settled = false;         // the settled installments instead of the open ones
};

struct InstallmentRow {
    OpenInstallment installment;
    int account = 0;
    QString accountName;
    QDate settledOn;
    std::optional<qint64> paidCents;
};

struct Payment {
    OpenInstallment::Kind kind = OpenInstallment::Payable;
    qint64 code = 0;
    qint64 cents = 0;
    int means = 0;         // cadmoeda.codmoeda; 0: none given
    qint64 dueCents = 0;  // the installment's amount as it was read: refused when another user changed it since
};

// A statement line without an installment becomes a new one, then is settled by the line.
struct NewInstallment {
    QString partyKind;  // "C", "F" or "E"
    qint64 party = 0;
    int account = 0;
};

struct StatementPayment {
    BankTransaction line;
    qint64 code = 0;  // the installment the line pays (its kind follows the line's sign)
    std::optional<NewInstallment> create;
    int means = 0;
};

namespace Settlements {
inline const QString kNoAccess = QStringLiteral("Usuário sem acesso para essa operação");

QList<InstallmentRow> find(Conn conn, const SettlementFilter& filter);
// Every open installment due from..to, as the matcher takes them; with amounts (centavos, positive), only
// those of one of the amounts: a statement's lines are matched on their amount, and reading what no line can
// pay would cost most of an import.
QList<OpenInstallment> open(Conn conn, const QDate& from, const QDate& to, const QList<qint64>& amounts = {});
// The statement and its values.
std::pair<QString, QVariantList> openStatement(const QDate& from, const QDate& to, const QList<qint64>& amounts);
// The lines of these that were imported before (their keys as key() gives them).
QSet<QString> imported(Conn conn, const QList<BankTransaction>& lines);
QString key(const BankTransaction& line);

// "Cliente", "Fornecedor" or "Funcionário", for a party kind.
QString partyKindName(const QString& kind);
// Refused when the new installment's party or management account is not registered (a code mistyped, or one
// another workstation has just deleted); the field given for it takes the focus.
void checkRegistered(Conn conn, const NewInstallment& n, QWidget* partyField = nullptr,
                     QWidget* accountField = nullptr);

void settle(Conn conn, const QDate& date, const QList<Payment>& payments);
void settleFromStatement(Conn conn, const QList<StatementPayment>& payments);
void reopen(Conn conn, OpenInstallment::Kind kind, qint64 code, const QString& reason);
}  // namespace Settlements
