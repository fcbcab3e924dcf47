#pragma once
// A supplier's payables as the register's "Lançamentos" page shows them: the totals and delays in one
// statement, the open and the paid payables in another, so that a pick costs two round trips whatever the
// number of payables. A payable counts with its management account (as the page always read them).
#include <QDate>
#include <QList>
#include <QString>

struct Payable {
    QDate dtvencimento;
    QDate dtlancamento;
    QDate dtpagamento;
    int dias = 0;            // open: days from the due date to today; paid: from the due date to the payment
    qint64 valor = 0;        // centavos
    QString descricao;       // the management account
    QString historico;
    qint64 coddebito = 0;    // the installment's key
};

struct PayableFigures {
    int count = 0;           // every payable of the supplier; none: the page shows no totals
    qint64 purchases = 0;    // centavos, every payable
    qint64 openTotal = 0;
    qint64 paidTotal = 0;
    qint64 overdueTotal = 0; // unpaid and past their due date
    int overdueCount = 0;
    int maxDelay = 0;        // days, unpaid payables counted up to today
    QList<Payable> open;     // by due date
    QList<Payable> paid;     // by due date
};

namespace PayableQueries {
// One row: quantos, compras, aberto, quitado, atraso, qtatraso, maxatraso; binds the supplier code once.
QString totals();
// The open payables (quitado 0) then the paid ones (quitado 1), each by due date; binds the code twice.
QString payables();
PayableFigures load(qint64 codfornec);
// Whether any payable refers to the supplier.
bool any(qint64 codfornec);
}  // namespace PayableQueries
