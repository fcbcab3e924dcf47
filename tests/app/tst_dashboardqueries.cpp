// The dashboard's three counters, read in one statement, for the master user and for the others; its ticket
// lists read by pages against the whole statements.
#include "app/dashboardqueries.h"
#include "platform/listmodel.h"
#include "platform/sql.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"

#include <QDate>
#include <algorithm>
#include <tuple>

class TestDashboardQueries : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;

    void addTicket(int id, const QVariant& daysFromToday, int responsible, int client = 1, bool closed = false)
    {
        db->exec("insert into CadChamados (CodChamado, codcli, Tipo, codresponsavel, DtPrevisao, DtEncerrado)"
                 " values (?, ?, 1, ?, current_date + interval ? day, if(?, current_date, null))",
                 {id, client, responsible, daysFromToday, closed});
    }

private slots:
    void initTestCase()
    {
        db = std::make_unique<TestDatabase>("dashboardqueries");
        db->exec("insert into TipoChamados (CodTipo, Descricao, Dias) values (1, 'DUVIDA', 1)");
        db->exec("insert into cadcliente (codcli, cliente, Ativo) values (1, 'CLIENTE', 'S')");
        addTicket(1, -1, 5);                 // overdue
        addTicket(2, -9, 5);                 // overdue
        addTicket(3, 0, 5);                  // today
        addTicket(4, 3, 5);                  // ahead
        addTicket(5, QVariant(), 5);         // no forecast: open only
        addTicket(6, 0, 7);                  // someone else's
        addTicket(7, -1, 5, 1, true);        // closed
        addTicket(8, -1, 5, 99);             // client deleted
        // Its type deleted: listed nowhere, as the joined statements leave it out.
        db->exec("insert into CadChamados (CodChamado, codcli, Tipo, codresponsavel, DtPrevisao)"
                 " values (9, 1, 99, 5, current_date)");
        // User 5 is also technician of someone else's ticket, and of one of his own.
        db->exec("update CadChamados set codtecnico = 5 where CodChamado in (3, 6)");
    }

    // By pages, the same tickets as the whole statements (the union's "mine" too: each ticket once), in the
    // forecast's order, the ticket's number breaking ties.
    void listsByPagesAreTheWholeStatements_data()
    {
        QTest::addColumn<QString>("whole");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QVariantList>("values");
        QTest::newRow("all") << DashboardQueries::allList() << DashboardQueries::allRows() << QVariantList{};
        QTest::newRow("mine") << DashboardQueries::mineList() << DashboardQueries::mineRows() << QVariantList{5, 5};
        QTest::newRow("mine, technician only") << DashboardQueries::mineList() << DashboardQueries::mineRows()
                                               << QVariantList{7, 7};
    }
    void listsByPagesAreTheWholeStatements()
    {
        QFETCH(QString, whole);
        QFETCH(QString, rows);
        QFETCH(QVariantList, values);
        QSqlQuery q = Sql::exec(Conn::UniConnection1, whole, values);
        using Line = std::tuple<QDate, int, QString>;  // forecast, ticket, its type's description
        QList<Line> expected;
        while (q.next())
            expected << Line{q.value("DtPrevisao").toDate(), q.value("codchamado").toInt(),
                             q.value("Descricao").toString()};
        std::sort(expected.begin(), expected.end());
        SqlListModel list(QList<ListColumn>{{"codchamado", "Chamado"}});
        list.open(Conn::UniConnection1, ListQuery{{{rows, values}}, {{"DtPrevisao"}}, {"codchamado"}});
        list.fetchAll();
        QList<Line> listed;
        for (int r = 0; r < list.rowCount(); ++r)
            listed << Line{list.value(r, "DtPrevisao").toDate(), list.value(r, "codchamado").toInt(),
                           list.value(r, "Descricao").toString()};
        QCOMPARE(listed, expected);
        QCOMPARE(list.totalRows(), int(expected.size()));
    }

    void countsOpenTodayAndOverdue_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QList<int>>("expected");  // open, today, overdue
        QTest::newRow("master") << "1" << QList<int>{6, 2, 2};
        QTest::newRow("responsible user") << "5" << QList<int>{5, 1, 2};
        QTest::newRow("user without tickets") << "12" << QList<int>{0, 0, 0};
    }
    void countsOpenTodayAndOverdue()
    {
        QFETCH(QString, user);
        QFETCH(QList<int>, expected);
        const bool master = user == "1";
        const QVariantList values = master ? QVariantList{} : QVariantList{user};
        const auto row = Sql::firstRow(Conn::UniConnection1, DashboardQueries::counters(master), values);
        QVERIFY(row.has_value());
        const QList<int> together{row->value("qt").toInt(), row->value("hoje").toInt(), row->value("atraso").toInt()};
        QCOMPARE(together, expected);
    }
};

VARNEL_TEST_MAIN(TestDashboardQueries)
#include "tst_dashboardqueries.moc"
