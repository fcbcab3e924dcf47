#include "finance/cashflowqueries.h"

#include "platform/listmodel.h"
#include "platform/money.h"
#include "platform/sql.h"

#include <QStringList>

namespace {
// Bound in this order: first day, last day, open only (0 or 1). A receivable counts as a client's (a parcel of
// a closed sale, whose client is there) or an employee's; the client is looked up only where the installment's
// own columns make it one (a NULL key is no lookup), so a year's sums read the covering due-date index and a
// third of the clients. Written once for the list and its totals.
const QString kReceivablesFrom = QStringLiteral(
    " from contasreceber r"
    " left join cadcliente c on c.codcli = if(r.parcela > 0 and r.cxencerrado is not null, r.codcli, null)");
const QString kReceivablesKept = QStringLiteral(
    " where r.dtvencimento between ? and ? and (? = 0 or r.dtquitacao is null)"
    " and (c.codcli is not null or exists (select 1 from cadfunc f where f.codfunc = r.codfunc))");
// The client's name stands for the installment's text where the client counts.
const QString kReceivables = QStringLiteral(
    "select r.dtvencimento as dtmovimento, r.codrec as lancamento,"
    " if(c.codcli is null, r.historico, c.cliente) as historico, ifnull(r.vlliq, 0) as valor, 'C' as tipo") +
    kReceivablesFrom + kReceivablesKept;
// The account is looked up (its key), not joined, so that the server reads the payables first, in due-date
// order.
const QString kPayables = QStringLiteral(
    "select p.dtvencimento as dtmovimento, p.coddebito as lancamento, p.historico as historico,"
    " (ifnull(p.valor, 0) * -1) as valor, 'D' as tipo"
    " from contaspagar p"
    " where p.dtvencimento between ? and ? and (? = 0 or p.dtpagamento is null)"
    " and exists (select 1 from cadcontagerencial g where g.codconta = p.codconta)"
    " and (exists (select 1 from cadfornec s where s.codfornec = p.codfornec)"
    " or exists (select 1 from cadfunc f where f.codfunc = p.codfunc))");

// The chart's series, by day; the payables are read in due-date order and their account looked up (the account
// table read first would sort a year's payables in a temporary table).
const QString kReceiptsSeries = QStringLiteral(
    "select 'C' as serie, dtvencimento as dtmovimento, ifnull(sum(vlliq), 0) as valor from contasreceber"
    " where parcela > 0 and dtvencimento between ? and ? and (? = 0 or dtquitacao is null)"
    " group by dtvencimento");
const QString kExpensesSeries = QStringLiteral(
    "select 'D' as serie, p.dtvencimento as dtmovimento, ifnull(sum(p.valor), 0) as valor"
    " from contaspagar p straight_join cadcontagerencial g on g.codconta = p.codconta"
    " where p.dtvencimento between ? and ? and (? = 0 or p.dtpagamento is null)"
    " group by p.dtvencimento");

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

CashFlowTotals CashFlowQueries::totals(Conn conn, const CashFlowPeriod& period)
{
    // The statement's own conditions, summed apart from its wide rows: each table's due-date index holds every
    // column they read.
    QSqlQuery q = Sql::exec(conn,
                            "select 'C', sum(ifnull(r.vlliq, 0))" + kReceivablesFrom + kReceivablesKept +
                                " union all select 'D', sum(valor) from (" + kPayables + ") p",
                            statementValues(period));
    CashFlowTotals t;
    while (q.next()) {
        if (q.value(0).isNull()) continue;
        (q.value(0).toString() == "C" ? t.receipts : t.expenses) = Money::fromStored(q.value(1).toDouble());
    }
    return t;
}

CashFlowSeries CashFlowQueries::series(Conn conn, const CashFlowPeriod& period, Series which)
{
    QStringList parts;
    QVariantList values;
    if (int(which) & int(Series::Receipts)) {
        parts << kReceiptsSeries;
        values << windowValues(period);
    }
    if (int(which) & int(Series::Expenses)) {
        parts << kExpensesSeries;
        values << windowValues(period);
    }
    QSqlQuery q = Sql::exec(conn, parts.join(" union all ") + " order by serie, dtmovimento", values);
    CashFlowSeries s;
    while (q.next())
        (q.value(0).toString() == "C" ? s.receipts : s.expenses)
            << CashFlowPoint{q.value(1).toDate(), Money::fromStored(q.value(2).toDouble())};
    return s;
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
