#pragma once
// Finds, for each line of a bank statement, the open installments it most likely pays: the same amount
// (credits against receivables, debits against payables), a due date near the day the bank booked it (a bill
// due on a weekend or holiday is paid on the next banking day), and what the bank wrote: the party's CNPJ or
// CPF, its name as banks cut it, a document number that is the installment's invoice, bill or order.
//
// A line's best match is pre-ticked only when it stands alone: no other installment of that amount near that
// day, or the only one the memo names, and no other line of the statement claims it. The user confirms.
#include "finance/bankstatement.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

struct OpenInstallment {
    enum Kind { Payable, Receivable };
    Kind kind = Payable;
    qint64 code = 0;  // coddebito or codrec
    QDate due;
    qint64 cents = 0;  // what is owed, positive
    QString party;     // client, supplier or employee name
    QString taxId;     // the party's CNPJ or CPF as stored
    QStringList documents;  // invoice, bill and order numbers
};

struct MatchCandidate {
    int installment = -1;  // index into the installments given to the matcher
    int score = 0;
};

struct StatementMatch {
    QList<MatchCandidate> candidates;  // best first
    bool preTicked = false;            // the first candidate is sure enough to be ticked
};

class SettlementMatcher {
public:
    static constexpr int kWindowDays = 45;  // due dates further than this from the booking are not offered

    explicit SettlementMatcher(QList<OpenInstallment> installments);

    const QList<OpenInstallment>& installments() const { return installments_; }
    QList<StatementMatch> match(const QList<BankTransaction>& lines) const;

private:
    struct Words {
        QStringList name;  // the name's significant words, upper case, without accents
        QString taxDigits;
        QStringList documents;  // without leading zeros
    };
    const Words& words(int index) const;
    // The score of an installment for a line: 0 when it cannot be the one.
    int scoreAt(const BankTransaction& line, int index) const;

    QList<OpenInstallment> installments_;
    QMultiHash<qint64, int> byAmount_;  // signed: receivables positive, payables negative
    mutable QHash<int, Words> words_;
};

namespace MatchText {
// Upper case, accents and punctuation gone, the words in order.
QStringList words(const QString& text);
// The runs of digits of a text, leading zeros dropped; tax ids keep their formatted digits together.
QStringList numbers(const QString& text);
QString digits(const QString& text);
}  // namespace MatchText
