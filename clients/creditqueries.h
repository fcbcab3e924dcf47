#pragma once
// The credit position of a client: the receivable totals, the delays and the open and settled installments,
// read in two statements (one for every total, one for both lists) so that a pick costs two round trips.
// Receivables count only with a known means of payment and a client row, as the credit page always read them.
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// Which reading of the receivables: the one of a pick; the one a print asks for when post-dated cheques are
// left out (only cheques with status CD1, CD2 or none count in the open figures and the delay, the settled
// list names the means of payment of origin and the delay counts settled installments only); and the one the
// page shows after such a print, until the next pick (no cheque condition, settled list and delay as in the
// print).
enum class CreditView { Picked, PostDatedLeftOut, AfterPostDatedPrint };

struct CreditInstallment {
    bool avulso = false;        // not tied to an order
    qint64 codrec = 0;
    qint64 numped = 0;
    QString moeda;              // the means of payment's name
    QDate dtfaturamento;        // billing date; the settlement date in the settled list
    QDate dtvencimento;
    std::optional<int> dias;    // days from the due date to today (open) or to the settlement; negative: ahead
    qint64 vlliq = 0;           // centavos
};

struct CreditFigures {
    qint64 purchases = 0;       // centavos, every receivable
    qint64 openTotal = 0;
    qint64 overdueTotal = 0;
    int overdueCount = 0;
    qint64 settledTotal = 0;
    int maxDelay = 0;           // days
    QList<CreditInstallment> open;     // the most overdue first
    QList<CreditInstallment> settled;  // the latest settled against its due date first
};

namespace CreditQueries {
// One row: compras, aberto, atraso, qtatraso, quitado, maxatraso; binds the client code once.
QString totals(CreditView view);
// The open installments (quitada 0) then the settled ones (quitada 1), each the largest delay first; binds
// the client code twice.
QString installments(CreditView view);
CreditFigures load(qint64 codcli, CreditView view);
}  // namespace CreditQueries
