// The credit figures read in two statements against the seven statements the credit page ran one by one (with
// the client bound), on a small fixture: open, settled, overdue, due today and tomorrow, post-dated cheque
// statuses, stand-alone entries, a zero amount, an unknown means of payment and another client's receivable.
#include "clients/creditqueries.h"
#include "platform/money.h"
#include "platform/sql.h"
#include "tests/clients/receivablefixture.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"

// Lets CreditView be a column type in the data-driven tests.
Q_DECLARE_METATYPE(CreditView)

namespace {
// The three tables are listed as a plain join; each statement adds the conditions that link them.
const QString kJoin = " from contasreceber,cadmoeda,cadcliente where ";
// Links a receivable to its client and to cadmoeda through its current means of payment, so a code
// missing from cadmoeda, such as 99, drops the row.
const QString kByCurrency = "cadcliente.codcli=contasreceber.codcli and contasreceber.moeda= cadmoeda.codmoeda";
// Keeps receivables whose cheque status is CD1, CD2 or null, so a PRE cheque is left out.
const QString kKept = " and (contasreceber.StatusCH  in ('CD1','CD2') or  contasreceber.StatusCH is null)";

// Open list: unsettled receivables with a positive amount, dias being days past due (negative when
// due later), most late first; chequesOut adds the cheque filter.
QString openList(bool chequesOut)
{
    return "select contasreceber.avulso,contasreceber.codrec,contasreceber.dtvencimento, contasreceber.dtfaturamento,"
           "contasreceber.numped,contasreceber.vlliq,cadmoeda.moeda,"
           "datediff(current_date,contasreceber.dtvencimento)*1000/1000 dias" +
           kJoin + "dtquitacao is null and " + kByCurrency + " and contasreceber.vlliq>0 and cadcliente.codcli=?" +
           (chequesOut ? kKept : QString()) + " order by dias desc";
}

// Settled list: dtquitacao is read into the dtfaturamento column and dias is settlement minus due
// date; byOrigin joins cadmoeda on moedaorig, so a receivable without one, such as codrec 10,
// drops out. No cheque filter is applied here.
QString settledList(bool byOrigin)
{
    return "select contasreceber.avulso,contasreceber.codrec,contasreceber.dtvencimento, dtquitacao dtfaturamento,"
           "contasreceber.numped,contasreceber.vlliq,cadmoeda.moeda,"
           "datediff(dtquitacao,contasreceber.dtvencimento)*1000/1000 dias" +
           kJoin + "dtquitacao is not null and cadcliente.codcli=contasreceber.codcli and contasreceber." +
           (byOrigin ? "moedaorig" : "moeda") +
           "= cadmoeda.codmoeda and contasreceber.vlliq>0 and cadcliente.codcli=? order by dias desc";
}

// Count and sum for one condition; ifnull turns the sum over no rows into 0, and an aggregate
// without grouping still gives one row, which countAndTotal relies on.
QString total(const QString& condition)
{
    return "select count(*),ifnull(sum(vlliq),0) total" + kJoin + condition + " and contasreceber.codcli=?";
}

CreditInstallment row(const QSqlQuery& q)
{
    CreditInstallment i;
    // Only "S" counts as stand-alone.
    i.avulso = q.value("avulso").toString() == "S";
    i.codrec = q.value("codrec").toLongLong();
    i.numped = q.value("numped").toLongLong();
    i.moeda = q.value("moeda").toString();
    i.dtfaturamento = q.value("dtfaturamento").toDate();
    i.dtvencimento = q.value("dtvencimento").toDate();
    // dias stays unset when the database gives null, and described prints it as null.
    if (!q.value("dias").isNull()) i.dias = q.value("dias").toInt();
    // The stored decimal becomes Money's integer amount; 100,10 reads as 10010, as the expected
    // totals show.
    i.vlliq = Money::fromStored(q.value("vlliq").toDouble());
    return i;
}

QList<CreditInstallment> list(const QString& statement, qint64 codcli)
{
    QList<CreditInstallment> rows;
    // The client code is the statement's only bound value.
    QSqlQuery q = Sql::exec(Conn::UniConnection1, statement, {codcli});
    while (q.next()) rows.append(row(q));
    return rows;
}

std::pair<int, qint64> countAndTotal(const QString& statement, qint64 codcli)
{
    const auto r = Sql::firstRow(Conn::UniConnection1, statement, {codcli});
    return {r->value(0).toInt(), Money::fromStored(r->value(1).toDouble())};
}

// The figures as the one-by-one statements give them for the view.
CreditFigures oneByOne(qint64 c, CreditView view)
{
    // Only PostDatedLeftOut filters cheques, while both views other than Picked read the settled
    // list and the delay by origin.
    const bool chequesOut = view == CreditView::PostDatedLeftOut;
    const bool byOrigin = view != CreditView::Picked;
    const QString kept = chequesOut ? kKept : QString();
    CreditFigures f;
    f.open = list(openList(chequesOut), c);
    f.settled = list(settledList(byOrigin), c);
    // By origin, open receivables give a null datediff that max skips, so the delay covers settled
    // ones only; the picked form measures open ones to today. The fixture gives 50 when picked
    // (codrec 9, due 100 days ago, settled 50 days ago), and 5 once that PRE row is filtered out.
    const QString delay =
        byOrigin ? "select ifnull(max(datediff(dtquitacao,contasreceber.dtvencimento)*1000/1000),0) dias" + kJoin +
                       kByCurrency + kept + " and contasreceber.codcli=?"
                 : "select ifnull(max(datediff(ifnull(dtquitacao,current_date),contasreceber.dtvencimento)*1000/1000),0)"
                   " dias" + kJoin + kByCurrency + " and contasreceber.codcli=?";
    f.maxDelay = Sql::scalar(Conn::UniConnection1, delay, {c}).toInt();
    // The settled total takes no cheque filter: 200,00 + 30,00 + 10,00 + 5,00 = 245,00 in every
    // view.
    f.settledTotal = countAndTotal(total("dtquitacao is not null and " + kByCurrency), c).second;
    // Overdue means unsettled and due before today, so the row due today is not counted: 100,10 +
    // 40,00 + 60,00 + 0,00 = 200,10 over 4 rows, or 140,10 over 3 without the PRE cheque.
    const auto overdue = countAndTotal(total("dtquitacao is null and dtvencimento<current_date and " + kByCurrency + kept), c);
    f.overdueCount = overdue.first;
    f.overdueTotal = overdue.second;
    // The leading blank keeps the where clause well formed; purchases sum every row of client 1
    // that joins cadmoeda, 520,35, never the 500,00 with the unknown code.
    f.purchases = countAndTotal(total(" " + kByCurrency), c).second;
    // The open total includes the zero and the not-yet-due rows: 275,35, or 215,35 without the
    // 60,00 PRE cheque.
    f.openTotal = countAndTotal(total("dtquitacao is null and " + kByCurrency + kept), c).second;
    return f;
}

// Flattens each installment into one string, so a mismatch shows every field at once.
QStringList described(const QList<CreditInstallment>& rows)
{
    QStringList out;
    for (const CreditInstallment& i : rows)
        out << QString("%1 %2 %3 %4 %5 %6 %7 %8")
                   .arg(i.codrec)
                   .arg(i.avulso ? "S" : "N")
                   .arg(i.numped)
                   .arg(i.moeda, i.dtfaturamento.toString(Qt::ISODate), i.dtvencimento.toString(Qt::ISODate))
                   .arg(i.dias ? QString::number(*i.dias) : "null")
                   .arg(i.vlliq);
    return out;
}
}  // namespace

class TestCreditQueries : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;

private slots:
    void initTestCase()
    {
        db = std::make_unique<TestDatabase>("creditqueries");
        db->exec("insert into cadmoeda (codmoeda, moeda) values (1, 'DINHEIRO'), (2, 'CHEQUE'), (3, 'BOLETO')");
        db->exec("insert into cadcliente (codcli, cliente) values (1, 'CLIENTE UM'), (2, 'CLIENTE DOIS')");
        insertReceivable(*db, 1, 1, -10, {}, 1, 1, 100.10, {}, "N", 11);  // overdue
        insertReceivable(*db, 2, 1, 0, {}, 3, 3, 50.00, {}, "N", 12);      // due today
        insertReceivable(*db, 3, 1, 1, {}, 3, 3, 25.25, {}, "N", 13);      // due tomorrow
        insertReceivable(*db, 4, 1, -5, {}, 2, 2, 40.00, "CD1");          // overdue cheque that is kept
        insertReceivable(*db, 5, 1, -3, {}, 2, 2, 60.00, "PRE");          // overdue cheque left out
        insertReceivable(*db, 8, 1, -2, {}, 1, 1, 0.00);                  // zero: counted, not listed
        insertReceivable(*db, 6, 1, -40, -35, 1, 2, 200.00, {}, "N", 77);  // settled 5 days late
        insertReceivable(*db, 7, 1, -20, -25, 3, 1, 30.00, {}, "S");      // stand-alone, settled early
        insertReceivable(*db, 9, 1, -100, -50, 2, 2, 10.00, "PRE");       // settled cheque left out
        insertReceivable(*db, 10, 1, -10, -9, 1, {}, 5.00);               // no means of payment of origin
        insertReceivable(*db, 11, 1, -200, {}, 99, 99, 500.00);           // unknown means of payment: never counted
        insertReceivable(*db, 12, 2, -300, {}, 1, 1, 900.00);             // another client
    }

    void figuresAsTheStatementsOneByOne_data()
    {
        QTest::addColumn<CreditView>("view");
        QTest::addColumn<QList<qint64>>("money");   // purchases, open, overdue, settled
        QTest::addColumn<QList<int>>("counts");     // overdue count, max delay, open rows, settled rows
        // Picked lists 5 open rows (the zero one is left out) and 4 settled; the views by origin
        // list 3 settled because codrec 10 has no means of payment of origin.
        QTest::newRow("picked") << CreditView::Picked << QList<qint64>{52035, 27535, 20010, 24500}
                                << QList<int>{4, 50, 5, 4};
        QTest::newRow("post-dated cheques left out")
            << CreditView::PostDatedLeftOut << QList<qint64>{52035, 21535, 14010, 24500} << QList<int>{3, 5, 4, 3};
        QTest::newRow("after that print") << CreditView::AfterPostDatedPrint << QList<qint64>{52035, 27535, 20010, 24500}
                                          << QList<int>{4, 50, 5, 3};
    }
    // Each figure is checked against the fixed numbers and against the one-by-one statements, so a
    // mistake shared by both still fails on the numbers.
    void figuresAsTheStatementsOneByOne()
    {
        QFETCH(CreditView, view);
        QFETCH(QList<qint64>, money);
        QFETCH(QList<int>, counts);
        const CreditFigures f = CreditQueries::load(1, view);
        const CreditFigures expected = oneByOne(1, view);

        QCOMPARE((QList<qint64>{f.purchases, f.openTotal, f.overdueTotal, f.settledTotal}), money);
        QCOMPARE((QList<int>{f.overdueCount, f.maxDelay, int(f.open.size()), int(f.settled.size())}), counts);
        QCOMPARE((QList<qint64>{expected.purchases, expected.openTotal, expected.overdueTotal, expected.settledTotal}),
                 money);
        QCOMPARE(f.overdueCount, expected.overdueCount);
        QCOMPARE(f.maxDelay, expected.maxDelay);
        QCOMPARE(described(f.open), described(expected.open));
        QCOMPARE(described(f.settled), described(expected.settled));
    }

    void listsTheMostLateFirstWithTheirDays_data()
    {
        QTest::addColumn<CreditView>("view");
        QTest::addColumn<QStringList>("open");     // codrec:dias
        QTest::addColumn<QStringList>("settled");  // codrec:dias:moeda
        // Settled rows name moeda in the picked view and moedaorig in the others: codrec 6 turns
        // from DINHEIRO to CHEQUE, and 7 from BOLETO to DINHEIRO.
        QTest::newRow("picked") << CreditView::Picked << QStringList{"1:10", "4:5", "5:3", "2:0", "3:-1"}
                                << QStringList{"9:50:CHEQUE", "6:5:DINHEIRO", "10:1:DINHEIRO", "7:-5:BOLETO"};
        // The PRE cheque codrec 9 stays in the settled list even with cheques left out, since that
        // list has no cheque filter.
        QTest::newRow("post-dated cheques left out")
            << CreditView::PostDatedLeftOut << QStringList{"1:10", "4:5", "2:0", "3:-1"}
            << QStringList{"9:50:CHEQUE", "6:5:CHEQUE", "7:-5:DINHEIRO"};
        QTest::newRow("after that print") << CreditView::AfterPostDatedPrint
                                          << QStringList{"1:10", "4:5", "5:3", "2:0", "3:-1"}
                                          << QStringList{"9:50:CHEQUE", "6:5:CHEQUE", "7:-5:DINHEIRO"};
    }
    void listsTheMostLateFirstWithTheirDays()
    {
        QFETCH(CreditView, view);
        QFETCH(QStringList, open);
        QFETCH(QStringList, settled);
        const CreditFigures f = CreditQueries::load(1, view);
        QStringList o, s;
        for (const auto& i : f.open) o << QString("%1:%2").arg(i.codrec).arg(*i.dias);
        for (const auto& i : f.settled) s << QString("%1:%2:%3").arg(i.codrec).arg(*i.dias).arg(i.moeda);
        QCOMPARE(o, open);
        QCOMPARE(s, settled);
        // The stand-alone receivable, settled 5 days early, sorts last.
        const CreditInstallment& standAlone = f.settled.last();
        QVERIFY(standAlone.avulso);
        QCOMPARE(standAlone.dtfaturamento, QDate::currentDate().addDays(-25));  // the settlement date
    }

    void aClientWithoutReceivablesHasZeroes()
    {
        // Client 3 is added only here, with no receivables, so every sum comes from ifnull and
        // both lists are empty.
        db->exec("insert into cadcliente (codcli, cliente) values (3, 'SEM CONTAS')");
        const CreditFigures f = CreditQueries::load(3, CreditView::Picked);
        QCOMPARE((QList<qint64>{f.purchases, f.openTotal, f.overdueTotal, f.settledTotal}), (QList<qint64>{0, 0, 0, 0}));
        QCOMPARE(f.maxDelay, 0);
        QCOMPARE(f.overdueCount, 0);
        QVERIFY(f.open.isEmpty() && f.settled.isEmpty());
    }
};

VARNEL_TEST_MAIN(TestCreditQueries)
#include "tst_creditqueries.moc"
