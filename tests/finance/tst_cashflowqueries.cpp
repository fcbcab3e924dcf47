// The cash-flow readings on the real database: hand-made installments for each rule (the window's two ends,
// the open-only flag, the till and the installment number, the joins that leave a movement out, paid amount
// against amount), a movement that two kinds of party claim, and a generated month that the grouped calendar
// and the statement must read exactly as the original statements do; the statement is read by pages as the
// window lists it.
#include "bench/cashflowreference.h"
#include "finance/cashflowqueries.h"
#include "platform/listmodel.h"
#include "platform/money.h"
#include "platform/sql.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"

#include <QAbstractItemModelTester>
#include <QTest>

namespace {
constexpr Conn kConn = Conn::UniConnection1;
const QDate kMarch1(2024, 3, 1);
const QDate kMarch31(2024, 3, 31);

struct Movement {
    qint64 code;
    qint64 centavos;
    QString type;
    QString history;
};

// The statement as the window lists it: by pages, scrolled to the end, and checked to be the whole statement.
QList<QSqlRecord> listedRows(const CashFlowPeriod& p)
{
    SqlListModel list({{"dtmovimento", "Data"}, {"lancamento", "Lançamento"}, {"historico", "Histórico"},
                       {"valor", "Valor"}, {"tipo", "Tipo"}});
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    list.open(kConn, CashFlowQueries::list(p));
    const int counted = list.totalRows();
    list.fetchAll();
    QList<QSqlRecord> rows;
    for (int r = 0; r < list.rowCount(); ++r) rows << list.row(r);
    QSqlQuery whole = Sql::exec(kConn, CashFlowQueries::statement(), CashFlowQueries::statementValues(p));
    bool same = true;
    for (const QSqlRecord& listed : rows)
        same = same && whole.next() && listed.value("lancamento") == whole.value("lancamento") &&
               listed.value("tipo") == whole.value("tipo");
    same = same && !whole.next() && counted == rows.size();
    if (!QTest::qVerify(same, "listed == whole statement", "", __FILE__, __LINE__)) return {};
    return rows;
}

QList<Movement> statementRows(const CashFlowPeriod& p)
{
    QList<Movement> rows;
    for (const QSqlRecord& r : listedRows(p))
        rows << Movement{r.value("lancamento").toLongLong(), Money::fromStored(r.value("valor").toDouble()),
                         r.value("tipo").toString(), r.value("historico").toString()};
    return rows;
}

QList<qint64> codes(const QList<Movement>& rows)
{
    QList<qint64> c;
    for (const Movement& m : rows) c << m.code;
    return c;
}

QList<CashFlowReference::Row> asReference(const CashFlowPeriod& p)
{
    QList<CashFlowReference::Row> rows;
    for (const QSqlRecord& r : listedRows(p))
        rows << CashFlowReference::Row{r.value(0).toDate(), r.value(1).toLongLong(), r.value(2).toString(),
                                       Money::fromStored(r.value(3).toDouble()), r.value(4).toString()};
    return rows;
}

std::vector<QSqlRecord> rowsOf(const BoundStatement& statement)
{
    QSqlQuery q = Sql::exec(kConn, statement.text, statement.values);
    std::vector<QSqlRecord> rows;
    while (q.next()) rows.push_back(q.record());
    return rows;
}

CashFlowReference::Points asPoints(const QList<CashFlowPoint>& series)
{
    CashFlowReference::Points p;
    for (const CashFlowPoint& point : series) p << std::pair{point.day, point.centavos};
    return p;
}

// Every reading of the period and of each month in it, held against the original statements. Only for data
// without a movement that two branches claim (where the two differ on purpose).
void compareWithReference(const QDate& first, const QDate& last)
{
    for (const bool openOnly : {false, true}) {
        const CashFlowPeriod p{first, last, openOnly};
        QCOMPARE(asReference(p), CashFlowReference::rows(kConn, first, last, openOnly));
        const CashFlowReference::Totals ref = CashFlowReference::totals(kConn, first, last, openOnly);
        const CashFlowSummary sums = CashFlowQueries::summary(kConn, p);
        QCOMPARE(sums.totals.receipts, Money::fromStored(ref.c1 + ref.c2));
        QCOMPARE(sums.totals.expenses, Money::fromStored(ref.d1 + ref.d2));
        QCOMPARE(sums.totals.result(), Money::fromStored(ref.d2 + ref.d1 + ref.c1 + ref.c2));
        // The window's way: each side read on its own, put together.
        std::vector<QSqlRecord> sides = rowsOf(CashFlowQueries::sums(p, CashFlowQueries::Series::Receipts));
        for (const QSqlRecord& r : rowsOf(CashFlowQueries::sums(p, CashFlowQueries::Series::Expenses)))
            sides.push_back(r);
        const CashFlowSummary apart = CashFlowQueries::summed(sides);
        QCOMPARE(apart.totals.receipts, sums.totals.receipts);
        QCOMPARE(apart.totals.expenses, sums.totals.expenses);
        // The chart's series alone (its buttons), with the totals and apart are the same.
        for (const CashFlowSeries& series : {sums.series, apart.series, CashFlowQueries::series(kConn, p)}) {
            QCOMPARE(asPoints(series.receipts), CashFlowReference::receiptsSeries(kConn, first, last, openOnly));
            QCOMPARE(asPoints(series.expenses), CashFlowReference::expensesSeries(kConn, first, last, openOnly));
        }
    }
    for (QDate month(first.year(), first.month(), 1); month <= last; month = month.addMonths(1)) {
        const CashFlowDayTotals grouped = CashFlowQueries::dayTotals(kConn, month.year(), month.month());
        for (int d = 1; d <= month.daysInMonth(); ++d) {
            const auto [receipts, payables] = CashFlowReference::day(kConn, QDate(month.year(), month.month(), d));
            QCOMPARE(grouped.receipts[size_t(d)], receipts);
            QCOMPARE(grouped.payables[size_t(d)], payables);
        }
    }
}
}  // namespace

class TestCashFlowQueries : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;

private slots:
    void initTestCase()
    {
        db = std::make_unique<TestDatabase>("cashflowqueries");
        db->exec("insert into cadcliente (codcli, cliente) values (1, 'CLIENTE UM'), (2, 'CLIENTE DOIS')");
        db->exec("insert into cadfunc (codfunc, nome) values (1, 'FUNCIONARIO UM'), (2, 'FUNCIONARIO DOIS')");
        db->exec("insert into cadfornec (codfornec, fornecedor) values (1, 'FORNECEDOR UM')");
        db->exec("insert into cadcontagerencial (codconta, descricao) values (1, 'DESPESAS')");
        // March 2024: receivables 101-110, payables 201-208. 999 is a code that exists nowhere.
        db->exec(
            "insert into contasreceber (codrec, codcli, codfunc, parcela, dtvencimento, dtquitacao, cxencerrado, vlliq,"
            " historico) values"
            " (101, 1, null, '1', '2024-03-01', null, '2024-02-01', 100.10, 'H101'),"      // first day
            " (102, 1, null, '2', '2024-03-31', '2024-03-20', '2024-02-01', 200.20, 'H102'),"  // last day, settled
            " (103, 1, null, '1', '2024-03-05', null, null, 50.05, 'H103'),"             // till open
            " (104, 1, null, '0', '2024-03-05', null, '2024-02-01', 30.03, 'H104'),"     // installment 0
            " (105, 999, 1, '1', '2024-03-10', null, null, 40.00, 'ADIANTAMENTO'),"      // an employee's
            " (107, 999, 999, '1', '2024-03-10', null, '2024-02-01', 7.00, 'H107'),"     // nobody's
            " (108, 1, null, '1', '2024-02-29', null, '2024-02-01', 1000.00, 'H108'),"   // before
            " (109, 1, null, '1', '2024-04-01', null, '2024-02-01', 2000.00, 'H109'),"   // after
            " (110, 1, null, '3', '2024-03-15', null, '2024-02-01', null, 'H110')");     // no amount
        db->exec(
            "insert into contaspagar (coddebito, codfornec, codfunc, codconta, dtvencimento, valor, dtpagamento,"
            " vlpago, historico) values"
            " (201, 1, null, 1, '2024-03-01', 300.00, null, null, 'ALUGUEL'),"
            " (202, 1, null, 1, '2024-03-31', 150.00, '2024-03-31', 155.50, 'ENERGIA'),"  // paid with more
            " (203, 1, null, 999, '2024-03-15', 70.00, null, null, 'SEM CONTA'),"          // no account
            " (204, null, 1, 1, '2024-03-20', 80.00, null, null, 'VALE'),"                 // an employee's
            " (206, 999, 999, 1, '2024-03-22', 25.00, null, null, 'NINGUEM'),"             // nobody's
            " (207, 1, null, 1, '2024-04-01', 500.00, null, null, 'DEPOIS'),"
            " (208, 1, null, 1, '2024-03-22', 12.34, '2024-03-22', 0, 'PAGO A ZERO')");    // paid amount 0
        // May 2024: a movement that two kinds of party claim, on each side.
        db->exec("insert into contasreceber (codrec, codcli, codfunc, parcela, dtvencimento, cxencerrado, vlliq, historico)"
                 " values (106, 2, 2, '1', '2024-05-12', '2024-04-30', 60.00, 'VALE DO CLIENTE')");
        db->exec("insert into contaspagar (coddebito, codfornec, codfunc, codconta, dtvencimento, valor, historico)"
                 " values (205, 1, 2, 1, '2024-05-20', 90.00, 'COMISSAO')");
    }

    void emptyWindow()
    {
        const CashFlowPeriod p{QDate(2023, 1, 1), QDate(2023, 1, 31), false};
        QVERIFY(statementRows(p).isEmpty());
        const CashFlowTotals t = CashFlowQueries::summary(kConn, p).totals;
        QCOMPARE(t.receiptsText(), QString("0,00"));
        QCOMPARE(t.expensesText(), QString("0,00"));
        QCOMPARE(t.resultText(), QString("0,00"));
        const CashFlowSeries s = CashFlowQueries::series(kConn, p);
        QVERIFY(s.receipts.isEmpty() && s.expenses.isEmpty());
    }

    void statement_data()
    {
        QTest::addColumn<bool>("openOnly");
        QTest::addColumn<QList<qint64>>("expected");
        QTest::addColumn<QString>("receipts");
        QTest::addColumn<QString>("expenses");
        QTest::addColumn<QString>("result");
        // Left out always: 103 (till open), 104 (installment 0), 107 and 206 (nobody's), 203 (no account), the
        // days outside. 110 shows with 0,00. 202 counts with its amount, not with what was paid.
        QTest::newRow("all") << false << QList<qint64>{101, 201, 105, 110, 204, 208, 102, 202}
                             << "340,30" << "-542,34" << "-202,04";
        QTest::newRow("open only") << true << QList<qint64>{101, 201, 105, 110, 204} << "140,10" << "-380,00"
                                   << "-239,90";
    }
    void statement()
    {
        QFETCH(bool, openOnly);
        QFETCH(QList<qint64>, expected);
        const CashFlowPeriod p{kMarch1, kMarch31, openOnly};
        const QList<Movement> rows = statementRows(p);
        QCOMPARE(codes(rows), expected);
        const CashFlowTotals t = CashFlowQueries::summary(kConn, p).totals;
        QTEST(t.receiptsText(), "receipts");
        QTEST(t.expensesText(), "expenses");
        QTEST(t.resultText(), "result");
        for (const Movement& m : rows) {
            QCOMPARE(m.type, QString(m.code < 200 ? "C" : "D"));
            QCOMPARE(m.centavos < 0, m.type == "D");
        }
        QCOMPARE(rows.first().history, QString("CLIENTE UM"));   // a client's receivable: the client's name
        QCOMPARE(rows[2].history, QString("ADIANTAMENTO"));        // an employee's: its own history
        QCOMPARE(rows[1].centavos, -30000);
    }

    void sameAsTheOriginalStatements()
    {
        compareWithReference(QDate(2024, 2, 1), QDate(2024, 4, 30));
    }

    void series()
    {
        const CashFlowSeries all = CashFlowQueries::series(kConn, {kMarch1, kMarch31, false});
        // Receipts: every installment above 0, whoever's and whatever the till; 104 (installment 0) is not.
        QCOMPARE(asPoints(all.receipts),
                 (CashFlowReference::Points{{kMarch1, 10010}, {QDate(2024, 3, 5), 5005}, {QDate(2024, 3, 10), 4700},
                                            {QDate(2024, 3, 15), 0}, {kMarch31, 20020}}));
        // Expenses: every payable of an existing account, positive, whoever's.
        QCOMPARE(asPoints(all.expenses),
                 (CashFlowReference::Points{{kMarch1, 30000}, {QDate(2024, 3, 20), 8000}, {QDate(2024, 3, 22), 3734},
                                            {kMarch31, 15000}}));
        const CashFlowSeries open = CashFlowQueries::series(kConn, {kMarch1, kMarch31, true}, CashFlowQueries::Series::Expenses);
        QVERIFY(open.receipts.isEmpty());
        QCOMPARE(asPoints(open.expenses),
                 (CashFlowReference::Points{{kMarch1, 30000}, {QDate(2024, 3, 20), 8000}, {QDate(2024, 3, 22), 2500}}));
    }

    void dayTotals()
    {
        const CashFlowDayTotals t = CashFlowQueries::dayTotals(kConn, 2024, 3);
        QCOMPARE(t.receipts[1], 10010);
        QCOMPARE(t.receipts[5], 5005 + 3003);  // till open and installment 0 count here
        QCOMPARE(t.receipts[10], 4000 + 700);  // nobody's counts here
        QCOMPARE(t.receipts[31], 20020);       // settled counts here
        QCOMPARE(t.payables[15], 7000);        // no account counts here
        QCOMPARE(t.payables[31], 15550);       // with what was paid
        QCOMPARE(t.payables[22], 2500 + 1234); // paid 0: with its amount
        QCOMPARE(t.receipts[2], 0);
        QCOMPARE(CashFlowQueries::dayTotals(kConn, 2024, 2).receipts[29], 100000);
        QCOMPARE(CashFlowQueries::dayTotals(kConn, 2024, 4).payables[1], 50000);
    }

    // A receivable of a client that also names an employee, and a payable of a supplier that also names an
    // employee: one row each, and the totals add what the statement lists.
    void movementClaimedTwice()
    {
        const CashFlowPeriod may{QDate(2024, 5, 1), QDate(2024, 5, 31), false};
        const QList<Movement> rows = statementRows(may);
        QCOMPARE(codes(rows), (QList<qint64>{106, 205}));
        QCOMPARE(rows[0].history, QString("CLIENTE DOIS"));
        const CashFlowTotals t = CashFlowQueries::summary(kConn, may).totals;
        QCOMPARE(t.receipts, 6000);
        QCOMPARE(t.expenses, -9000);
        // The original statements count each of them twice in the totals.
        const CashFlowReference::Totals ref = CashFlowReference::totals(kConn, may.first, may.last, false);
        QCOMPARE(Money::fromStored(ref.c1 + ref.c2), 12000);
        QCOMPARE(Money::fromStored(ref.d1 + ref.d2), -18000);
    }

    // A month of generated installments that covers every condition, read both ways.
    void generatedMonth()
    {
        db->exec("insert into contasreceber (codcli, codfunc, parcela, dtvencimento, dtquitacao, cxencerrado, vlliq, historico)"
                 " select if(seq mod 5 = 4, 999, 1 + seq mod 2), if(seq mod 5 = 4, 1 + seq mod 3, null),"
                 " elt(1 + seq mod 4, '0', '1', '2/3', 'X'), '2024-07-01' + interval (seq mod 31) day,"
                 " if(seq mod 3 = 0, '2024-07-15', null), if(seq mod 7 = 0, null, '2024-06-30'),"
                 " if(seq mod 13 = 0, null, (seq mod 997) / 4 + 0.01), concat('G', seq) from seq_1_to_900");
        db->exec("insert into contaspagar (codfornec, codfunc, codconta, dtvencimento, valor, dtpagamento, vlpago, historico)"
                 " select if(seq mod 4 = 3, null, if(seq mod 9 = 0, 999, 1)), if(seq mod 4 = 3, 1 + seq mod 3, null),"
                 " if(seq mod 11 = 0, 999, 1), '2024-07-01' + interval (seq mod 31) day,"
                 " if(seq mod 17 = 0, null, (seq mod 499) / 4 + 0.05), if(seq mod 2 = 0, '2024-07-20', null),"
                 " elt(1 + seq mod 4, null, 0, (seq mod 499) / 4 + 1, -1), concat('P', seq) from seq_1_to_400");
        compareWithReference(QDate(2024, 6, 30), QDate(2024, 8, 1));
    }
};

VARNEL_TEST_MAIN(TestCashFlowQueries)
#include "tst_cashflowqueries.moc"
