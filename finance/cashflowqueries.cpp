#include "finance/cashflowqueries.h"

#include "platform/listmodel.h"
#include "platform/money.h"
#include "platform/sql.h"

#include <QStringList>

namespace {
// Bound in this order: first day, last day, open only (0 or 1). A receivable counts as a client's (a parcel of
// a closed sale, whose client is there) or an employee's; the client is looked up only where the installment's
// own columns make it one (a NULL key is no lookup), so a year's sums read the covering due-date index and a
// third of the clients. Written once for the list and its sums.
const QString kReceivablesFrom = QStringLiteral(
    " from contasreceber r"
    " left join cadcliente c on c.codcli = if(r.parcela > 0 and r.cxencerrado is not null, r.codcli, null)");
const QString kReceivablesWindow =
    QStringLiteral(" where r.dtvencimento between ? and ? and (? = 0 or r.dtquitacao is null)");
const QString kReceivableCounts =
    QStringLiteral("(c.codcli is not null or exists (select 1 from cadfunc f where f.codfunc = r.codfunc))");
// The client's name stands for the installment's text where the client counts.
const QString kReceivables = QStringLiteral(
    "select r.dtvencimento as dtmovimento, r.codrec as lancamento,"
    " if(c.codcli is null, r.historico, c.cliente) as historico, ifnull(r.vlliq, 0) as valor, 'C' as tipo") +
    kReceivablesFrom + kReceivablesWindow + " and " + kReceivableCounts;
// The account is looked up (its key), not joined, so that the server reads the payables first, in due-date
// order.
const QString kPayablesWindow = QStringLiteral(
    " from contaspagar p where p.dtvencimento between ? and ? and (? = 0 or p.dtpagamento is null)");
const QString kPayableCounts = QStringLiteral(
    "exists (select 1 from cadcontagerencial g where g.codconta = p.codconta)"
    " and (exists (select 1 from cadfornec s where s.codfornec = p.codfornec)"
    " or exists (select 1 from cadfunc f where f.codfunc = p.codfunc))");
const QString kPayables = QStringLiteral(
    "select p.dtvencimento as dtmovimento, p.coddebito as lancamento, p.historico as historico,"
    " (ifnull(p.valor, 0) * -1) as valor, 'D' as tipo") +
    kPayablesWindow + " and " + kPayableCounts;

// The payables' rule on joined rows, for the sums: they read every row of the window anyway, and a lookup in
// each summed expression would run once a row.
const QString kPayablesJoined = QStringLiteral(
    " from contaspagar p left join cadcontagerencial g on g.codconta = p.codconta"
    " left join cadfornec s on s.codfornec = p.codfornec left join cadfunc f on f.codfunc = p.codfunc"
    " where p.dtvencimento between ? and ? and (? = 0 or p.dtpagamento is null)");
const QString kJoinedPayableCounts =
    QStringLiteral("g.codconta is not null and (s.codfornec is not null or f.codfunc is not null)");

QVariantList windowValues(const CashFlowPeriod& period)
{
    return {period.first, period.last, period.openOnly ? 1 : 0};
}
}  // namespace

ListQuery CashFlowQueries::list(const CashFlowPeriod& period)
{
    // Each table's page is read on its due-date index in order (the key follows the date in the index).
    return {{{kReceivables, windowValues(period)}, {kPayables, windowValues(period)}},
            {{"dtmovimento"}},
            {"tipo", "lancamento"}};
}

QString CashFlowQueries::statement()
{
    return kReceivables + " union all " + kPayables + " order by dtmovimento, tipo, lancamento";
}

QVariantList CashFlowQueries::statementValues(const CashFlowPeriod& period)
{
    return windowValues(period) + windowValues(period);
}

BoundStatement CashFlowQueries::sums(const CashFlowPeriod& period, Series which, bool withTotals)
{
    // By day, so the server reads each table's due-date index in order; the days' totals add up to the
    // statement's (a rollup would sort the days in a temporary table). Without the totals no party is looked up.
    BoundStatement s;
    QStringList parts;
    if (int(which) & int(Series::Receipts)) {
        parts << "(select 'C' as serie, r.dtvencimento as dtmovimento, " +
                     (withTotals ? "sum(if(" + kReceivableCounts + ", ifnull(r.vlliq, 0), 0))" : QString("null")) +
                     " as total, sum(if(r.parcela > 0, ifnull(r.vlliq, 0), null)) as grafico" + kReceivablesFrom +
                     kReceivablesWindow + " group by r.dtvencimento)";
        s.values << windowValues(period);
    }
    if (int(which) & int(Series::Expenses)) {
        parts << "(select 'D' as serie, p.dtvencimento as dtmovimento, " +
                     (withTotals ? "sum(if(" + kJoinedPayableCounts + ", ifnull(p.valor, 0) * -1, 0))"
                                 : QString("null")) +
                     " as total, sum(if(g.codconta is not null, ifnull(p.valor, 0), null)) as grafico" +
                     kPayablesJoined + " group by p.dtvencimento)";
        s.values << windowValues(period);
    }
    s.text = parts.join(" union all ") + " order by serie, dtmovimento";
    return s;
}

CashFlowSummary CashFlowQueries::summed(const std::vector<QSqlRecord>& rows)
{
    CashFlowSummary s;
    double receipts = 0;
    double expenses = 0;
    for (const QSqlRecord& row : rows) {
        const bool receipt = row.value(0).toString() == "C";
        (receipt ? receipts : expenses) += row.value(2).toDouble();
        if (row.value(3).isNull()) continue;  // a day without the chart's installments
        (receipt ? s.series.receipts : s.series.expenses)
            << CashFlowPoint{row.value(1).toDate(), Money::fromStored(row.value(3).toDouble())};
    }
    s.totals = {Money::fromStored(receipts), Money::fromStored(expenses)};
    return s;
}

namespace {
CashFlowSummary readSums(Conn conn, const BoundStatement& sums)
{
    QSqlQuery q = Sql::exec(conn, sums.text, sums.values);
    std::vector<QSqlRecord> rows;
    while (q.next()) rows.push_back(q.record());
    return CashFlowQueries::summed(rows);
}
}  // namespace

CashFlowSummary CashFlowQueries::summary(Conn conn, const CashFlowPeriod& period)
{
    return readSums(conn, sums(period, Series::Both));
}

CashFlowSeries CashFlowQueries::series(Conn conn, const CashFlowPeriod& period, Series which)
{
    return readSums(conn, sums(period, which, false)).series;
}

CashFlowDayTotals CashFlowQueries::dayTotals(Conn conn, int year, int month)
{
    const QDate first(year, month, 1);
    const QDate last(year, month, first.daysInMonth());
    QSqlQuery q = Sql::exec(
        conn,
        "select 'C', day(dtvencimento) as dia, ifnull(sum(vlliq), 0) from contasreceber"
        " where dtvencimento between ? and ? group by dia"
        " union all select 'D', day(dtvencimento) as dia, ifnull(sum(if(vlpago > 0, vlpago, valor)), 0)"
        " from contaspagar where dtvencimento between ? and ? group by dia",
        {first, last, first, last});
    CashFlowDayTotals t;
    while (q.next()) {
        const int day = q.value(1).toInt();
        if (day < 1 || day > 31) continue;
        (q.value(0).toString() == "C" ? t.receipts : t.payables)[size_t(day)] = Money::fromStored(q.value(2).toDouble());
    }
    return t;
}
