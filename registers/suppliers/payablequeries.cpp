/*
 * Builds the two statements for one supplier's payables, and load runs them. totals gives a single
 * aggregate row; payables gives every payable, open ones first and then paid ones. Both join the
 * management account and filter on contaspagar.codfornec through kJoined, which ends with the one
 * placeholder each SELECT binds. load fills a PayableFigures from the aggregate row and splits the
 * other rows by their quitado flag, while any only tells whether the supplier has payables at all.
 */
#include "registers/suppliers/payablequeries.h"

#include "platform/money.h"
#include "platform/sql.h"

namespace {
const Conn kConn = Conn::MySqlDatabase1;
const QString kJoined = " FROM contaspagar JOIN cadcontagerencial ON cadcontagerencial.codconta = contaspagar.codconta"
                        " WHERE contaspagar.codfornec = ?";
}  // namespace

// COALESCE turns the sums of a supplier without payables into 0. qtatraso sums a boolean, which
// counts 1 per open payable past its due date. maxatraso measures paid payables up to their
// payment and open ones up to today, so it goes negative when every payable was paid early: a
// payable due on the 10th and paid on the 7th gives -3.
QString PayableQueries::totals()
{
    return "SELECT COUNT(*) AS quantos, COALESCE(SUM(contaspagar.valor), 0) AS compras,"
           " COALESCE(SUM(CASE WHEN contaspagar.dtpagamento IS NULL THEN contaspagar.valor END), 0) AS aberto,"
           " COALESCE(SUM(CASE WHEN contaspagar.dtpagamento IS NOT NULL THEN contaspagar.valor END), 0) AS quitado,"
           " COALESCE(SUM(CASE WHEN contaspagar.dtpagamento IS NULL AND contaspagar.dtvencimento < current_date"
           " THEN contaspagar.valor END), 0) AS atraso,"
           " COALESCE(SUM(contaspagar.dtpagamento IS NULL AND contaspagar.dtvencimento < current_date), 0) AS qtatraso,"
           " COALESCE(MAX(DATEDIFF(IFNULL(contaspagar.dtpagamento, current_date), contaspagar.dtvencimento)), 0)"
           " AS maxatraso" +
           kJoined;
}

// %1 tags each half of the union (0 open, 1 paid), and %2 is the date the delay runs to. UNION ALL
// keeps both halves, each binding the code once. The trailing ORDER BY sorts the whole union: open
// before paid, then by due date, then by key.
QString PayableQueries::payables()
{
    const QString columns = "SELECT %1 AS quitado, DATEDIFF(%2, contaspagar.dtvencimento) AS dias,"
                            " contaspagar.coddebito, contaspagar.dtvencimento, contaspagar.dtlancamento,"
                            " contaspagar.dtpagamento, contaspagar.valor, contaspagar.historico,"
                            " cadcontagerencial.descricao";
    return columns.arg("0", "current_date") + kJoined + " AND contaspagar.dtpagamento IS NULL UNION ALL " +
           columns.arg("1", "contaspagar.dtpagamento") + kJoined +
           " AND contaspagar.dtpagamento IS NOT NULL ORDER BY quitado, dtvencimento, coddebito";
}

PayableFigures PayableQueries::load(qint64 codfornec)
{
    PayableFigures f;
    // If no row comes back, the figures keep their zeros.
    if (const auto row = Sql::firstRow(kConn, totals(), {codfornec})) {
        f.count = row->value("quantos").toInt();
        f.purchases = Money::fromStored(row->value("compras").toDouble());
        f.openTotal = Money::fromStored(row->value("aberto").toDouble());
        f.paidTotal = Money::fromStored(row->value("quitado").toDouble());
        f.overdueTotal = Money::fromStored(row->value("atraso").toDouble());
        f.overdueCount = row->value("qtatraso").toInt();
        f.maxDelay = row->value("maxatraso").toInt();
    }
    QSqlQuery q = Sql::exec(kConn, payables(), {codfornec, codfornec});
    const QSqlRecord r = q.record();
    // Column positions are looked up once by name, and the loop reads by index.
    const int quitado = r.indexOf("quitado"), dias = r.indexOf("dias"), venc = r.indexOf("dtvencimento"),
              lanc = r.indexOf("dtlancamento"), pag = r.indexOf("dtpagamento"), valor = r.indexOf("valor"),
              hist = r.indexOf("historico"), desc = r.indexOf("descricao"), key = r.indexOf("coddebito");
    while (q.next()) {
        // Filled in Payable's field order: due, entry, payment, delay, value, account, history,
        // key. Reordering the struct means reordering this too.
        Payable p{q.value(venc).toDate(),  q.value(lanc).toDate(),
                  q.value(pag).toDate(),   q.value(dias).toInt(),
                  Money::fromStored(q.value(valor).toDouble()), q.value(desc).toString(),
                  q.value(hist).toString(), q.value(key).toLongLong()};
        (q.value(quitado).toInt() == 0 ? f.open : f.paid).append(p);
    }
    return f;
}

bool PayableQueries::any(qint64 codfornec)
{
    return Sql::scalar(kConn, "select exists(select 1 from contaspagar where codfornec = ?)", {codfornec}).toInt() != 0;
}
