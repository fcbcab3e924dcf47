// Varnel on a Galera cluster of three nodes on loopback: what one node stores the others read, two nodes
// saving the same tax id at once end with one client and one refusal in plain words, a series whose node dies
// in the middle is stored whole or not at all, and the program whose node dies while a ticket is typed
// carries on against the next node. Where the cluster packages are missing the tests skip, saying so.
#include "app/mainwindow.h"
#include "finance/installmentwriter.h"
#include "finance/receivableinstallments.h"
#include "parties/taxidguard.h"
#include "platform/dberror.h"
#include "platform/session.h"
#include "platform/settings.h"
#include "platform/sql.h"
#include "platform/sqlfailure.h"
#include "platform/sqltransaction.h"
#include "tests/support/galeracluster.h"
#include "tests/support/scriptedmessages.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"
#include "tests/support/windowtest.h"
#include "tickets/ticketstate.h"
#include "tickets/ticketwindow.h"

#include <QAction>
#include <QLineEdit>
#include <QProcess>
#include <QSqlQuery>
#include <QThread>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

using namespace WindowTest;

namespace {
const QString kDatabase = "t_cluster";

// The steps of the client register's save inside its transaction: the guard row, the look for the tax id,
// the row.
void saveClient(Conn conn, const QString& cnpj, const QString& name) {
    TaxIdGuard::take(conn, TaxIdOwners::kClients);
    if (TaxIdGuard::heldByAnother(conn, TaxIdOwners::kClients, TaxIdColumn::Cnpj, cnpj, 0))
        throw DbError("CNPJ já cadastrado");
    Sql::exec(conn, "insert into cadcliente (cliente, cnpj) values (?, ?)", {name, cnpj});
}
}  // namespace

class TestCluster : public QObject {
    Q_OBJECT
    std::unique_ptr<GaleraCluster> cluster;
    QTemporaryDir dir_;

    // A settings file as the office writes it for a cluster: the nodes in order, one port each.
    void useNodes(const QList<int>& nodes) {
        QStringList hosts, ports;
        for (int n : nodes) {
            hosts << "127.0.0.1";
            ports << QString::number(cluster->port(n));
        }
        const QString file = dir_.filePath(QString("varnel-%1.ini").arg(hosts.size()));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QString("[database]\nhost=%1\nport=%2\nname=%3\nuser=varnel\npassword=%4\n\n[login]"
                        "\npassword_key=4729\n")
                    .arg(hosts.join(','), ports.join(','), kDatabase, cluster->password())
                    .toUtf8());
        f.close();
        Settings::useFile(file);
    }

    int nodeOf(Conn conn) { return Sql::scalar(conn, "select @@port").toInt(); }

  private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        cluster = std::make_unique<GaleraCluster>(3);
        if (!cluster->running()) QSKIP(qPrintable("cluster tests not run: " + cluster->missing()));
        QProcess load;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VARNEL_DB_DIR", cluster->nodeDir(1));
        load.setProcessEnvironment(env);
        load.start("bash",
                   {TestDatabase::sourceDir() + "/scripts/load-database.sh", kDatabase, "4729", "--demo"});
        QVERIFY(load.waitForFinished(300000));
        QVERIFY2(load.exitCode() == 0, load.readAllStandardError().constData());
        Session& s = Session::current();
        s.codUsuario = "1";
        s.loginUsuario = "ADMIN";
        useNodes({1, 2, 3});
    }

    void cleanupTestCase() {
        Connections::closeAll();
        cluster.reset();
    }

    void theSettingsListOpensOnTheFirstNodeThatAnswers() {
        QCOMPARE(nodeOf(Conn::UniConnection1), cluster->port(1));
        QCOMPARE(nodeOf(Conn::MySqlDatabase1), cluster->port(1));
    }

    void aClientSavedThroughNodeOneIsReadOnNodeTwo() {
        {
            SqlTransaction save(Conn::MySqlDatabase1);
            saveClient(Conn::MySqlDatabase1, "11.222.333/0001-81", "GRAVADO NO NO UM");
            save.commit();
        }
        QCOMPARE(cluster
                     ->scalar(2, kDatabase, "select cliente from cadcliente where cnpj = ?",
                              {"11.222.333/0001-81"})
                     .toString(),
                 QString("GRAVADO NO NO UM"));
        // Its history, written by node one's trigger in the same transaction, came with it; every node has the
        // triggers.
        QCOMPARE(cluster
                     ->scalar(2, kDatabase,
                              "select group_concat(h.Usuario, ' ', h.Operacao) from historico h, cadcliente c"
                              " where h.Tabela = 'cadcliente' and h.Chave = c.codcli and c.cnpj = ?",
                              {"11.222.333/0001-81"})
                     .toString(),
                 QString("ADMIN I"));
        for (int node : {2, 3})
            QCOMPARE(cluster
                         ->scalar(node, kDatabase,
                                  "select count(*) from information_schema.triggers where trigger_schema = database()"
                                  " and trigger_name like 'historico%'")
                         .toInt(),
                     21);
    }

    // Node 2 applies the cluster's writes late (its applier waits behind a global read lock): a ticket the
    // program stores through node 1 is read at once by the program through node 2, which waits for it.
    void aTicketStoredOnOneNodeIsReadAtOnceThroughAnother() {
        useNodes({1});
        Connections::closeAll();
        QCOMPARE(nodeOf(Conn::DbRemoto), cluster->port(1));
        std::atomic<bool> locked = false;
        std::thread late([&] {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase("QMYSQL", "late-node2");
                db.setHostName("127.0.0.1");
                db.setPort(cluster->port(2));
                db.setUserName("varnel");
                db.setPassword(cluster->password());
                if (db.open() && QSqlQuery(db).exec("flush tables with read lock")) {
                    locked = true;
                    QThread::msleep(1500);
                    QSqlQuery(db).exec("unlock tables");
                }
                locked = true;
            }
            QSqlDatabase::removeDatabase("late-node2");
        });
        while (!locked) QThread::msleep(20);
        Sql::exec(Conn::DbRemoto, "insert into CadChamados (Assunto) values (?)", {"LIDO EM OUTRO NO"});
        useNodes({2});
        QCOMPARE(nodeOf(Conn::UniConnection1), cluster->port(2));
        const int seen =
            Sql::scalar(Conn::UniConnection1, "select count(*) from CadChamados where Assunto = ?", {"LIDO EM OUTRO NO"})
                .toInt();
        late.join();
        QCOMPARE(seen, 1);
        // Its words too: the search's text and its full-text index are replicated with it.
        QCOMPARE(Sql::scalar(Conn::UniConnection1,
                             "select count(*) from buscachamados where match(texto) against('+lido +outro*' "
                             "in boolean mode)")
                     .toInt(),
                 1);
        useNodes({1, 2, 3});
        Connections::closeAll();
    }

    // A connection whose link was lost moves to the next node, and the program's other connections follow it.
    void theConnectionsFollowOneAnotherToTheNextNode() {
        QCOMPARE(nodeOf(Conn::UniConnection1), cluster->port(1));
        QCOMPARE(nodeOf(Conn::DbRemoto), cluster->port(1));
        Connections::discard(Conn::UniConnection1);
        QCOMPARE(nodeOf(Conn::UniConnection1), cluster->port(2));
        QCOMPARE(nodeOf(Conn::DbRemoto), cluster->port(2));
        Connections::closeAll();
        useNodes({1, 2, 3});
    }

    // Each node locks its rows on its own; the cluster lets the first commit of the guard row stand and
    // turns the other down at its commit.
    void twoNodesSavingTheSameTaxIdAtOnceEndWithOneClient() {
        const QString cnpj = "45.997.418/0001-53";
        // The other workstation's connection works on node 2, this one's on node 1.
        useNodes({2});
        QCOMPARE(nodeOf(Conn::DbRemoto), cluster->port(2));
        useNodes({1, 2, 3});
        QCOMPARE(nodeOf(Conn::MySqlDatabase1), cluster->port(1));

        std::optional<SqlTransaction> here(std::in_place, Conn::MySqlDatabase1);
        saveClient(Conn::MySqlDatabase1, cnpj, "PRIMEIRA ESTACAO");
        {
            SqlTransaction there(Conn::DbRemoto);
            saveClient(Conn::DbRemoto, cnpj, "SEGUNDA ESTACAO");
            there.commit();
        }
        try {
            here->commit();
            QFAIL("both saves were kept");
        } catch (const DbError& e) {
            QCOMPARE(e.message(), SqlFailure::kConcurrentChange);
        }
        here.reset();
        for (int node : {1, 2, 3})
            QCOMPARE(cluster
                         ->scalar(node, kDatabase,
                                  "select group_concat(cliente) from cadcliente where cnpj = ?", {cnpj})
                         .toString(),
                     QString("SEGUNDA ESTACAO"));
        Connections::closeAll();
    }

    // The node dies while the series is being written: afterwards the cluster holds none of its rows or all.
    void aSeriesWhoseNodeDiesIsStoredWholeOrNotAtAll() {
        QCOMPARE(nodeOf(Conn::UniConnection1), cluster->port(1));
        // Each row takes a moment to write, so that the node dies in the middle of the series.
        cluster->sql(1,
                     "create trigger " + kDatabase + ".devagar before insert on " + kDatabase +
                         ".contasreceber for each row set new.historico = concat(new.historico, sleep(0.2))");
        QList<QVariantList> rows;
        for (int i = 1; i <= 20; ++i)
            rows << QVariantList{7,
                                 1,
                                 "SERIE DO NO UM",
                                 QDate(2027, 1, 10).addMonths(i),
                                 100.0,
                                 "ADMIN",
                                 1,
                                 1,
                                 1,
                                 1,
                                 QString("%1/20").arg(i),
                                 "DOC",
                                 ""};
        std::atomic<bool> written = false;
        std::thread killer([&] {
            // The first insert of the series is running on node 1: that node dies now.
            try {
                while (!written)
                    if (cluster
                            ->sql(1,
                                  "select count(*) from information_schema.processlist "
                                  "where info like 'insert into contasreceber%'")
                            .toInt() > 0)
                        return cluster->kill(1);
            } catch (const std::exception& e) {
                qWarning("%s", e.what());
            }
        });
        bool refused = false;
        try {
            InstallmentSeries series;
            writeInstallmentSeries(Conn::UniConnection1, TfrmLancParcelas::receivables(), rows, series);
        } catch (const DbError& e) {
            refused = true;
            QVERIFY(e.message().startsWith("Nenhuma parcela foi gravada"));
        }
        written = true;
        killer.join();
        QSqlDatabase::removeDatabase("galera-node1");
        const int stored =
            cluster
                ->scalar(2, kDatabase,
                         "select count(*) from contasreceber where historico like 'SERIE DO NO UM%'")
                .toInt();
        QCOMPARE(stored, refused ? 0 : 20);
        // The program goes on against the next node.
        QCOMPARE(Sql::scalar(Conn::UniConnection1,
                             "select count(*) from contasreceber where historico like ?", {"SERIE DO NO UM%"})
                     .toInt(),
                 stored);
        QCOMPARE(nodeOf(Conn::UniConnection1), cluster->port(2));
    }

    // The user types a ticket; its node dies before Salvar: the ticket window carries on against the next
    // node and the typed ticket is stored.
    void theTicketWindowCarriesOnWhenItsNodeDies() {
        ScriptedMessages messages;
        TfrmPincipal main;
        Session::current().cnpjChamado.clear();
        QVERIFY(work<TfrmAberturaChamado>([&] { child<QAction>(&main, "SpeedButton4")->trigger(); },
                                          [&](TfrmAberturaChamado* w) {
                                              click(w, "btnNovo");
                                              QCOMPARE(nodeOf(Conn::DbRemoto), cluster->port(2));
                                              child<QLineEdit>(w, "DBEdit1")->setText("NO DOIS CAIU");
                                              cluster->kill(2);
                                              click(w, "btnSalvar");
                                              QCOMPARE(w->state(), TicketState::Browsing);
                                              w->reject();
                                          }));
        for (const auto& box : messages.shown()) qWarning("box: %s", qPrintable(box.text));
        QVERIFY(messages.shown().isEmpty());
        QCOMPARE(
            cluster->scalar(3, kDatabase, "select count(*) from CadChamados where Assunto = 'NO DOIS CAIU'")
                .toInt(),
            1);
        QCOMPARE(nodeOf(Conn::DbRemoto), cluster->port(3));
    }
};

VARNEL_TEST_MAIN(TestCluster)
#include "tst_cluster.moc"
