#pragma once
// A bank's statement as the settlement reads it, whatever file it came from: one line per transaction, the
// amount in centavos with its sign (credits positive, debits negative).
#include <QDate>
#include <QList>
#include <QString>

struct BankTransaction {
    QString account;  // bank, branch and account number, as the bank names the account
    QString fitid;    // the bank's own identifier of the transaction, unique within the account
    QDate date;
    qint64 cents = 0;
    QString type;  // CREDIT, DEBIT, PAYMENT, XFER...
    QString memo;
    QString name;
    QString checkNumber;
    QString reference;
    int line = 0;  // where the transaction starts in its file
};

struct BankStatement {
    QList<BankTransaction> transactions;
    QString error;  // why the file was refused; empty when it was read whole
};
