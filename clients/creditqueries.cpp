/*
 * Builds the SQL for a client's receivable totals and installment lists and reads the results into
 * CreditFigures. The view chooses the text: only PostDatedLeftOut drops post-dated cheques from
 * the open rows and the delay. Every view but Picked matches settled rows to currencies by the
 * currency of origin and measures the maximum delay over settled rows only. load runs the totals
 * statement for its single row, then the installment statement, splitting its rows into open and
 * settled lists. Both statements also join each receivable to a currency row, so receivables
 * without a matching currency are left out.
 */
#include "clients/creditqueries.h"

#include "platform/money.h"
#include "platform/sql.h"

namespace {
// Shared FROM and client join. Each statement adds its own currency join and the client
// placeholder.
const QString kJoined = " FROM contasreceber, cadmoeda, cadcliente WHERE cadcliente.codcli = contasreceber.codcli";
// Post-dated cheques are left out by keeping the statuses CD1 and CD2 and receivables without a status.
const QString kChequeKept =
    "(contasreceber.StatusCH IN ('CD1', 'CD2') OR contasreceber.StatusCH IS NULL)";

bool leavesOutPostDated(CreditView view)
{
    return view == CreditView::PostDatedLeftOut;
}

bool settledByOrigin(CreditView view)
{
    return view != CreditView::Picked;
}

// Open means not settled. When cheques are left out, open rows must also have a kept status.
QString openCondition(CreditView view)
{
    return leavesOutPostDated(view) ? "contasreceber.dtquitacao IS NULL AND " + kChequeKept
                                    : QString("contasreceber.dtquitacao IS NULL");
}

QString maxDelay(CreditView view)
{
    // In the picked view, unsettled rows count up to today. For example, a row due 10 days ago and
    // still open gives 10. A row paid 3 days early gives -3.
    if (!settledByOrigin(view))
        return "MAX(DATEDIFF(IFNULL(contasreceber.dtquitacao, current_date), contasreceber.dtvencimento))";
    const QString kept = leavesOutPostDated(view) ? kChequeKept : QString("TRUE");
    // DATEDIFF is NULL for unsettled rows, and the CASE has no ELSE, so MAX only sees settled
    // rows. With cheques left out, it only sees settled rows with a kept status.
    return "MAX(CASE WHEN " + kept + " THEN DATEDIFF(contasreceber.dtquitacao, contasreceber.dtvencimento) END)";
}

// The columns of the installment statement, looked up once per result rather than once per row and value.
struct InstallmentColumns {
    explicit InstallmentColumns(const QSqlRecord& r)
        : quitada(r.indexOf("quitada")), avulso(r.indexOf("avulso")), codrec(r.indexOf("codrec")),
          numped(r.indexOf("numped")), moeda(r.indexOf("moeda")), dtfaturamento(r.indexOf("dtfaturamento")),
          dtvencimento(r.indexOf("dtvencimento")), dias(r.indexOf("dias")), vlliq(r.indexOf("vlliq"))
    {
    }
    int quitada, avulso, codrec, numped, moeda, dtfaturamento, dtvencimento, dias, vlliq;
};

CreditInstallment installment(const QSqlQuery& q, const InstallmentColumns& c)
{
    CreditInstallment i;
    // Only "S" marks a stand-alone entry. Any other value, NULL included, is read as tied to an
    // order.
    i.avulso = q.value(c.avulso).toString() == "S";
    i.codrec = q.value(c.codrec).toLongLong();
    i.numped = q.value(c.numped).toLongLong();
    i.moeda = q.value(c.moeda).toString();
    i.dtfaturamento = q.value(c.dtfaturamento).toDate();
    i.dtvencimento = q.value(c.dtvencimento).toDate();
    const QVariant dias = q.value(c.dias);
    // DATEDIFF gives NULL when a date is missing. Days are then left at the struct's default
    // instead of being read as 0.
    if (!dias.isNull()) i.dias = dias.toInt();
    i.vlliq = Money::fromStored(q.value(c.vlliq).toDouble());
    return i;
}
}  // namespace

QString CreditQueries::totals(CreditView view)
{
    // Overdue means open and due before today, so a row due today does not count.
    const QString overdue = openCondition(view) + " AND contasreceber.dtvencimento < current_date";
    // COALESCE turns the NULL sums of a client with no receivables into 0. The purchases and
    // settled sums ignore the cheque filter in every view.
    return "SELECT COALESCE(SUM(contasreceber.vlliq), 0) AS compras,"
           " COALESCE(SUM(CASE WHEN " + openCondition(view) + " THEN contasreceber.vlliq END), 0) AS aberto,"
           " COALESCE(SUM(CASE WHEN " + overdue + " THEN contasreceber.vlliq END), 0) AS atraso,"
           " COALESCE(SUM(CASE WHEN " + overdue + " THEN 1 ELSE 0 END), 0) AS qtatraso,"
           " COALESCE(SUM(CASE WHEN contasreceber.dtquitacao IS NOT NULL THEN contasreceber.vlliq END), 0) AS quitado,"
           " COALESCE(" + maxDelay(view) + ", 0) AS maxatraso" +
           kJoined + " AND contasreceber.moeda = cadmoeda.codmoeda AND contasreceber.codcli = ?";
}

QString CreditQueries::installments(CreditView view)
{
    const QString columns =
        "SELECT %1 AS quitada, contasreceber.avulso, contasreceber.codrec, contasreceber.numped, cadmoeda.moeda,"
        " %2 AS dtfaturamento, contasreceber.dtvencimento, DATEDIFF(%3, contasreceber.dtvencimento) AS dias,"
        " contasreceber.vlliq";
    const QString settledCurrency = settledByOrigin(view) ? "contasreceber.moedaorig" : "contasreceber.moeda";
    // QString's multi-argument arg replaces %1 to %3 in one pass. The open half gives quitada 0,
    // and its days run from the due date to today.
    return columns.arg("0", "contasreceber.dtfaturamento", "current_date") + kJoined +
           " AND contasreceber.moeda = cadmoeda.codmoeda AND contasreceber.vlliq > 0 AND " + openCondition(view) +
           " AND contasreceber.codcli = ?"
           " UNION ALL " +
           columns.arg("1", "contasreceber.dtquitacao", "contasreceber.dtquitacao") + kJoined + " AND " +
           settledCurrency +
           " = cadmoeda.codmoeda AND contasreceber.vlliq > 0 AND contasreceber.dtquitacao IS NOT NULL"
           " AND contasreceber.codcli = ?"
           " ORDER BY quitada, dias DESC, codrec";
}

CreditFigures CreditQueries::load(qint64 codcli, CreditView view)
{
    CreditFigures f;
    // With no row, the figures keep their defaults.
    if (const auto row = Sql::firstRow(Conn::UniConnection1, totals(view), {codcli})) {
        f.purchases = Money::fromStored(row->value("compras").toDouble());
        f.openTotal = Money::fromStored(row->value("aberto").toDouble());
        f.overdueTotal = Money::fromStored(row->value("atraso").toDouble());
        f.overdueCount = row->value("qtatraso").toInt();
        f.settledTotal = Money::fromStored(row->value("quitado").toDouble());
        f.maxDelay = row->value("maxatraso").toInt();
    }
    // The statement has two placeholders, one per half, so the code is bound twice.
    QSqlQuery q = Sql::exec(Conn::UniConnection1, installments(view), {codcli, codcli});
    const InstallmentColumns columns(q.record());
    while (q.next()) (q.value(columns.quitada).toInt() == 0 ? f.open : f.settled).append(installment(q, columns));
    return f;
}
