// The shared data mechanisms against the real server: bound statements, the server's errors, the one-row
// record, the lists, and a connection that survives a server restart.
#include "platform/dberror.h"
#include "platform/listmodel.h"
#include "platform/record.h"
#include "platform/sql.h"
#include "platform/settings.h"
#include "tests/support/privateserver.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"

#include <QLineEdit>
#include <QTest>

class TestDatabaseMechanisms : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;

private slots:
    void initTestCase() { db = std::make_unique<TestDatabase>("database"); }

    void boundValuesAreStoredAsTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("quotes") << "O'BRIEN \"X\" '; DROP TABLE cadsistemas; --";
        QTest::newRow("backslash") << "C:\\temp\\a\\'b";
        QTest::newRow("accents") << "AÇÃO É ÚNICA";
        QTest::newRow("percent") << "100% _x_";
    }
    void boundValuesAreStoredAsTyped()
    {
        QFETCH(QString, text);
        db->exec("delete from CadSistemas");
        Sql::exec(Conn::MySqlDatabase1, "insert into CadSistemas (codsis, sistema) values (?, ?)", {1, text.left(20)});
        QCOMPARE(Sql::scalar(Conn::DbRemoto, "select sistema from cadsistemas where sistema = ?", {text.left(20)}).toString(),
                 text.left(20));
    }

    void municipalityNamesWithApostrophesAreFound()
    {
        const QVariant id =
            Sql::scalar(Conn::UniConnection1, "select id from u_nfe_municipios where nome = ?", {"Alta Floresta D'Oeste"});
        QCOMPARE(id.toInt(), 1100015);
        QCOMPARE(Sql::scalar(Conn::UniConnection1, "select count(*) from u_nfe_municipios").toInt(), 5570);
    }

    void refusedStatementCarriesServerMessage()
    {
        try {
            Sql::exec(Conn::UniConnection1, "select nocolumn from cadsistemas");
            QFAIL("no error");
        } catch (const DbError& e) {
            QVERIFY2(e.message().contains("nocolumn"), qPrintable(e.message()));
        }
    }

    void recordRefusesTableWithoutDeclaredColumn()
    {
        TableRecord r(Conn::MySqlDatabase1, "CadSistemas", "codsis", {"sistema", "naoexiste"});
        QVERIFY_THROWS_EXCEPTION(DbError, r.open());
        QVERIFY(!r.isActive());
    }

    void recordInsertsEditsAndDeletes()
    {
        db->exec("delete from cadsolicitante");
        TableRecord r(Conn::MySqlDatabase1, "cadsolicitante", "codsolicitante", {"codcli", "nome", "email", "ativo"});
        QLineEdit name;
        r.bind(&name, "nome");
        r.open("codcli = ?", {77});
        QVERIFY(r.isEmpty());

        r.append({{"codcli", 77}, {"ativo", "S"}});
        name.setText("JOSÉ D'ÁVILA");
        r.post();
        QCOMPARE(r.state(), TableRecord::State::Browse);
        const QVariant key = r.key();
        QVERIFY(key.toInt() > 0);
        QCOMPARE(db->scalar("select nome from cadsolicitante where codsolicitante = ?", {key}).toString(),
                 QString("JOSÉ D'ÁVILA"));

        // Only what changed is written: a column changed meanwhile by someone else survives.
        r.edit();
        db->exec("update cadsolicitante set email = 'outro@x.com' where codsolicitante = ?", {key});
        name.setText("JOSE");
        r.post();
        QCOMPARE(db->scalar("select concat(nome, '|', email) from cadsolicitante where codsolicitante = ?", {key})
                     .toString(),
                 QString("JOSE|outro@x.com"));

        r.edit();
        name.setText("DESCARTADO");
        r.cancel();
        QCOMPARE(name.text(), QString("JOSE"));

        r.remove();
        QVERIFY(r.isEmpty());
        QCOMPARE(db->scalar("select count(*) from cadsolicitante").toInt(), 0);
    }

    void maskedFieldLeftBlankStoresNothing()
    {
        TableRecord r(Conn::MySqlDatabase1, "cadsolicitante", "codsolicitante", {"codcli", "tel1"});
        QLineEdit phone;
        phone.setInputMask("(99)00000-0000;_");
        r.bind(&phone, "tel1");
        r.open("1 = 0");
        r.append({{"codcli", 5}});
        r.post();
        QCOMPARE(db->scalar("select tel1 from cadsolicitante where codsolicitante = ?", {r.key()}).toString(), QString());
        r.edit();
        QTest::keyClick(&phone, Qt::Key_Home);
        QTest::keyClicks(&phone, "67999991234");
        r.post();
        QCOMPARE(db->scalar("select tel1 from cadsolicitante where codsolicitante = ?", {r.key()}).toString(),
                 QString("(67)99999-1234"));
    }

    void listFetchesAsItScrollsAndSortsByTitleRule()
    {
        db->exec("delete from TipoChamados");
        for (int i = 1; i <= 600; ++i)
            db->exec("insert into TipoChamados (CodTipo, Descricao, Dias) values (?, ?, ?)",
                     {i, QString("TIPO %1").arg(i, 3, 10, QChar('0')), i % 7});
        SqlListModel list({{"CodTipo", "Codigo"}, {"Descricao", "Tipo"}, {"Dias", "Dias", "00"}});
        list.open(Conn::UniConnection1, "select * from TipoChamados where Dias >= ? order by CodTipo", {0});
        QCOMPARE(list.totalRows(), 600);
        QVERIFY(list.rowCount() < 600);  // the rest comes as the grid scrolls
        QCOMPARE(list.data(list.index(3, 2), Qt::DisplayRole).toString(), QString("04"));

        list.toggleSort(0);
        QCOMPARE(list.sortOrder(), Qt::AscendingOrder);
        list.toggleSort(0);
        QCOMPARE(list.sortOrder(), Qt::DescendingOrder);
        QCOMPARE(list.rowCount(), 600);
        QCOMPARE(list.value(0, "CodTipo").toInt(), 600);
        list.toggleSort(0);
        QCOMPARE(list.sortOrder(), Qt::AscendingOrder);
        QCOMPARE(list.value(0, "CodTipo").toInt(), 1);
        list.toggleSort(1);  // another field starts ascending
        QCOMPARE(list.sortOrder(), Qt::AscendingOrder);
        QCOMPARE(list.value(599, "Descricao").toString(), QString("TIPO 600"));
        QCOMPARE(list.find("CodTipo", 345), 344);
    }

    // The server stops and starts while the program runs: the statement in between fails with the server's
    // message, the next one after the restart works on a new link.
    void connectionSurvivesServerRestart()
    {
        PrivateServer server(db->settingsFile(), db->name());
        QCOMPARE(Sql::scalar(Conn::UniConnection1, "select 1 + ?", {1}).toInt(), 2);

        server.stop();
        QVERIFY_THROWS_EXCEPTION(DbError, Sql::scalar(Conn::UniConnection1, "select 1"));
        server.start();
        QCOMPARE(Sql::scalar(Conn::UniConnection1, "select 2 + ?", {1}).toInt(), 3);

        // A restart between two statements is not even noticed.
        server.stop();
        server.start();
        QCOMPARE(Sql::scalar(Conn::UniConnection1, "select 3 + ?", {1}).toInt(), 4);
    }
};

VARNEL_TEST_MAIN(TestDatabaseMechanisms)
#include "tst_database.moc"
