/*
 * Builds the reference statements as text and runs them through Sql::exec and Sql::scalar on the
 * given connection. Each answer becomes a plain value: a Row list, four double totals, lists of
 * date and centavo points, or a pair of daily sums. window() supplies a branch's two date
 * placeholders and windowValues() the matching first and last pairs, so the count passed to
 * windowValues must equal the number of window() calls in the statement: four for the union, one
 * elsewhere. No function keeps state between calls.
 */
#pragma once
// The cash flow as the program was first written to read it, statement by statement (with the values bound):
// the four-branch union with duplicate rows removed, the four totals, the two series and the two statements
// per calendar day. The tests hold the program's reading against it; the benchmarks time it as the bare way.
#include "platform/money.h"
#include "platform/sql.h"

#include <QDate>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <algorithm>
#include <tuple>

namespace CashFlowReference {
// The defaulted == compares all five fields, so two row lists are equal only when every day, code,
// history, amount and type matches at the same position.
struct Row {
    QDate day;
    qint64 code = 0;
    QString history;
    // Set by Money::fromStored from the stored amount; payable rows arrive already multiplied by
    // -1, so they are negative.
    qint64 centavos = 0;
    QString type;
    bool operator==(const Row&) const = default;
};

// For example, window("contaspagar") appends a between on contaspagar.dtvencimento with two
// positional placeholders, which the caller must fill with the first and last dates.
inline QString window(const char* table)
{
    return QString(" and %1.dtvencimento between ? and ?").arg(table);
}

// Receivables joined to a client (only parcela above zero with cxencerrado set), receivables
// joined to an employee, and payables joined to a supplier or to an employee. A null amount
// becomes 0, and UNION drops rows identical in all six columns.
inline QString statement(bool openOnly)
{
    // With openOnly, only receivables without dtquitacao and payables without dtpagamento remain;
    // otherwise both strings are empty and add nothing.
    const QString openReceivable = openOnly ? " and contasreceber.dtquitacao is null" : "";
    const QString openPayable = openOnly ? " and contaspagar.dtpagamento is null" : "";
    // The statement orders by the due date only, so rows of the same day come in the server's
    // order, which is why rows() sorts again.
    return "SELECT  contasreceber.dtvencimento AS dtmovimento,  contasreceber.codrec AS lancamento,"
           "  cadcliente.cliente as historico,  ifnull (contasreceber.vlliq,0) as valor, 'C' AS tipo,"
           " contasreceber.codcaixa AS codcaixa FROM contasreceber,cadcliente"
           " WHERE cadcliente.codcli = contasreceber.codcli and contasreceber.parcela > 0" +
           window("contasreceber") + " AND  contasreceber.cxencerrado IS NOT NULL" + openReceivable +
           " UNION SELECT contasreceber.dtvencimento, contasreceber.codrec, contasreceber.historico,"
           " ifnull(contasreceber.vlliq,0), 'C', contasreceber.codcaixa FROM contasreceber,cadfunc"
           " WHERE cadfunc.codfunc = contasreceber.codfunc" +
           window("contasreceber") + openReceivable +
           " UNION SELECT contaspagar.dtvencimento, contaspagar.coddebito, contaspagar.historico,"
           " (ifnull(contaspagar.valor,0) * -(1)), _utf8'D', contaspagar.codcaixa"
           " FROM contaspagar,cadcontagerencial,cadfornec WHERE contaspagar.codconta = cadcontagerencial.codconta"
           " and contaspagar.codfornec=cadfornec.codfornec" +
           window("contaspagar") + openPayable +
           " UNION SELECT contaspagar.dtvencimento, contaspagar.coddebito, contaspagar.historico,"
           " ((ifnull(contaspagar.valor,0)) * -(1)), _utf8'D', contaspagar.codcaixa"
           " FROM contaspagar,cadcontagerencial,cadfunc WHERE contaspagar.codconta = cadcontagerencial.codconta"
           " and contaspagar.codfunc=cadfunc.codfunc" +
           window("contaspagar") + openPayable + " order by dtmovimento";
}

// Repeats the pair once per branch in placeholder order; with branches = 4 the list is first, last
// four times over, eight values for the eight placeholders of statement().
inline QVariantList windowValues(const QDate& first, const QDate& last, int branches)
{
    QVariantList v;
    for (int i = 0; i < branches; ++i) v << first << last;
    return v;
}

// Rows in the order of the program's statement (due date, type, number), to be compared as lists.
inline QList<Row> rows(Conn conn, const QDate& first, const QDate& last, bool openOnly)
{
    // Four because statement() calls window() once in each of its four branches.
    QSqlQuery q = Sql::exec(conn, statement(openOnly), windowValues(first, last, 4));
    QList<Row> all;
    while (q.next())
        all << Row{q.value(0).toDate(), q.value(1).toLongLong(), q.value(2).toString(),
                   Money::fromStored(q.value(3).toDouble()), q.value(4).toString()};
    // Sorting by day, type and code makes the comparison independent of the server's order within
    // a day; 'C' sorts before 'D', so receipts come before payables. The sixth column, codcaixa,
    // is not read, so two rows that differ only there both appear.
    std::stable_sort(all.begin(), all.end(), [](const Row& a, const Row& b) {
        return std::tie(a.day, a.type, a.code) < std::tie(b.day, b.type, b.code);
    });
    return all;
}

// Filled in declaration order by totals(), one field per union branch in the same order as
// statement(); the two payable sums are already negated.
struct Totals {
    double c1 = 0, c2 = 0, d1 = 0, d2 = 0;
};

// Each sum is its own scalar round trip with one window, so v holds a single first and last pair.
// These sums add every joined row with no duplicate removal, and they stay doubles instead of
// centavos.
inline Totals totals(Conn conn, const QDate& first, const QDate& last, bool openOnly)
{
    const QString openReceivable = openOnly ? " and contasreceber.dtquitacao is null" : "";
    const QString openPayable = openOnly ? " and contaspagar.dtpagamento is null" : "";
    const QVariantList v = windowValues(first, last, 1);
    const auto sum = [&](const QString& s) { return Sql::scalar(conn, s, v).toDouble(); };
    return {sum("SELECT   ifnull ((sum(contasreceber.vlliq)),0) as valor FROM contasreceber,cadcliente"
                " WHERE cadcliente.codcli = contasreceber.codcli AND contasreceber.parcela > 0" +
                window("contasreceber") + " AND contasreceber.cxencerrado IS NOT NULL" + openReceivable),
            sum("SELECT ifnull((sum(contasreceber.vlliq)),0) AS valor FROM contasreceber,cadfunc"
                " WHERE cadfunc.codfunc = contasreceber.codfunc" +
                window("contasreceber") + openReceivable),
            sum("SELECT   (ifnull((sum(contaspagar.valor)),0) * -(1)) AS valor"
                " FROM contaspagar,cadcontagerencial,cadfornec WHERE contaspagar.codconta = cadcontagerencial.codconta"
                " and contaspagar.codfornec=cadfornec.codfornec" +
                window("contaspagar") + openPayable),
            sum("SELECT   ((ifnull((sum(contaspagar.valor)),0)) * -(1)) AS valor"
                " FROM contaspagar, cadcontagerencial,cadfunc WHERE contaspagar.codconta = cadcontagerencial.codconta"
                " and contaspagar.codfunc=cadfunc.codfunc" +
                window("contaspagar") + openPayable)};
}

using Points = QList<std::pair<QDate, qint64>>;

// Column 0 is read as the date and column 1 is converted to centavos, kept in the order the server
// returns.
inline Points points(QSqlQuery q)
{
    Points p;
    while (q.next()) p << std::pair{q.value(0).toDate(), Money::fromStored(q.value(1).toDouble())};
    return p;
}

// Sums vlliq per due date over installments above zero without the client join or cxencerrado, so
// it can count rows the union leaves out.
inline Points receiptsSeries(Conn conn, const QDate& first, const QDate& last, bool openOnly)
{
    return points(Sql::exec(conn,
                            "SELECT  contasreceber.dtvencimento AS dtmovimento,ifnull (SUM(contasreceber.vlliq),0) as valor"
                            "      FROM contasreceber                     WHERE   contasreceber.parcela > 0              " +
                                QString(openOnly ? " and contasreceber.dtquitacao is null" : "") +
                                window("contasreceber") +
                                " GROUP BY contasreceber.dtvencimento order by contasreceber.dtvencimento",
                            windowValues(first, last, 1)));
}

// Joined only to cadcontagerencial and not negated, so these sums keep the stored sign, unlike the
// union's payables.
inline Points expensesSeries(Conn conn, const QDate& first, const QDate& last, bool openOnly)
{
    return points(Sql::exec(conn,
                            "SELECT contaspagar.dtvencimento AS dtmovimento,         (ifnull(SUM(contaspagar.valor),0) )"
                            " AS valor             FROM contaspagar,cadcontagerencial                      WHERE"
                            " contaspagar.codconta = cadcontagerencial.codconta" +
                                QString(openOnly ? " and contaspagar.dtpagamento is null" : "") +
                                window("contaspagar") +
                                " GROUP BY contaspagar.dtvencimento order by contaspagar.dtvencimento",
                            windowValues(first, last, 1)));
}

// The two statements of one calendar day, in centavos: receipts, payables.
inline std::pair<qint64, qint64> day(Conn conn, const QDate& d)
{
    // Day, month and year are bound as strings with the day zero-padded; 5 March 2025 binds "05",
    // "3", "2025".
    const QVariantList v{QString("%1").arg(d.day(), 2, 10, QChar('0')), QString::number(d.month()),
                         QString::number(d.year())};
    // Matches the calendar day by its parts; the same text serves both tables.
    const QString where = "  where  day( dtvencimento)=? and MONTH( dtvencimento)=? and YEAR(dtvencimento)=?";
    const double receipts = Sql::scalar(conn, "select  ifnull(sum(vlliq) ,0.00) as Total from contasreceber" + where, v)
                                .toDouble();
    // Each payable adds vlpago when it is above zero and valor otherwise; a row with vlpago 80 and
    // valor 100 adds 80.
    const double payables =
        Sql::scalar(conn, "select  ifnull(sum(if(vlpago>0, vlpago,valor)) ,0.00) as Total from contaspagar" + where, v)
            .toDouble();
    return {Money::fromStored(receipts), Money::fromStored(payables)};
}
}  // namespace CashFlowReference
