// Links lost the way networks lose them, through a proxy on loopback in front of the test server: a link that
// goes silent without a reset is given up within the bound and the next statement runs on a new link; a long
// statement on a live server is not cut; a COMMIT whose answer is lost is found stored, and one that never
// arrived is reported not stored, for a register's row (a ticket) and for an installment series, and a second
// press stores neither twice.
#include "finance/installmentwriter.h"
#include "finance/receivableinstallments.h"
#include "platform/dberror.h"
#include "platform/linkwatch.h"
#include "platform/record.h"
#include "platform/settings.h"
#include "platform/sql.h"
#include "platform/sqltransaction.h"
#include "tests/support/faultproxy.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSettings>
#include <QThread>
#include <thread>

namespace {
const qint64 kBoundMs = LinkWatch::kBoundSeconds * 1000;

QList<QVariantList> seriesRows(const QString& history, int count)
{
    QList<QVariantList> rows;
    for (int i = 1; i <= count; ++i)
        rows << QVariantList{7, 1, history, QDate(2027, 1, 10).addMonths(i), 100.0, "ADMIN", 1, 1, 1, 1,
                             QString("%1/%2").arg(i).arg(count), "DOC", ""};
    return rows;
}

// A ticket typed and saved in the ticket window's record, its time of day to the millisecond as the window
// gives it (the column keeps whole seconds).
QVariant saveTicket(const QString& subject)
{
    TableRecord ticket(Conn::DbRemoto, "CadChamados", "CodChamado", {"Assunto", "CNPJ", "HrChamado"});
    ticket.open("CodChamado = 0");
    ticket.append({{"CNPJ", "11.444.777/0001-61"}, {"HrChamado", QTime(10, 23, 45, 678)}});
    ticket.setValue("Assunto", subject);
    ticket.post();
    return ticket.key();
}

// One value of a row changed in a record and saved.
void saveChange(const QString& table, const QString& keyColumn, const QVariant& key, const QString& column,
                const QVariant& value)
{
    TableRecord row(Conn::DbRemoto, table, keyColumn, {column});
    row.open(keyColumn + " = ?", {key});
    row.edit();
    row.setValue(column, value);
    row.post();
}
}  // namespace

class TestLostLink : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;
    std::unique_ptr<FaultProxy> proxy;
    QString password;

    int count(const QString& statement, const QVariantList& values)
    {
        return Sql::scalar(Conn::UniConnection1, statement, values).toInt();
    }

private slots:
    void initTestCase()
    {
        db = std::make_unique<TestDatabase>("lostlink");
        // The program reaches the server over TCP, through the proxy, with an account of the test's own.
        for (int i = 0; i < 20; ++i) password += QChar('a' + QRandomGenerator::system()->bounded(26));
        TestDatabase::admin("create or replace user varnel_lostlink@'127.0.0.1' identified by '" + password +
                            "'; grant all on " + db->name() + ".* to varnel_lostlink@'127.0.0.1';");
        proxy = std::make_unique<FaultProxy>(qEnvironmentVariableIntValue("VARNEL_DB_PORT"));
        {
            QSettings s(db->settingsFile(), QSettings::IniFormat);
            s.setValue("database/host", "127.0.0.1");
            s.setValue("database/port", proxy->port());
            s.remove("database/socket");
            s.setValue("database/user", "varnel_lostlink");
            s.setValue("database/password", password);
        }
        Connections::closeAll();
        Settings::useFile(db->settingsFile());
    }

    void cleanup() { proxy->release(); }

    void aSilentLinkIsGivenUpWithinTheBound()
    {
        QCOMPARE(Sql::scalar(Conn::MySqlDatabase1, "select 1 + ?", {1}).toInt(), 2);
        QVERIFY(proxy->silenceLinks() > 0);
        const int shut = LinkWatch::linksShut();
        QElapsedTimer waited;
        waited.start();
        // The statement never reached the server: it is sent again on a new link.
        QCOMPARE(Sql::scalar(Conn::MySqlDatabase1, "select 1 + ?", {2}).toInt(), 3);
        QVERIFY2(waited.elapsed() < kBoundMs, qPrintable(QString::number(waited.elapsed())));
        QCOMPARE(LinkWatch::linksShut(), shut + 1);
    }

    // The link goes silent while the server runs the statement: it may have run, so it is not sent again.
    void aStatementThatMayHaveRunFailsWithTheLostLinkWithinTheBound()
    {
        QElapsedTimer waited;
        waited.start();
        std::thread cut([&] {
            QThread::msleep(1000);
            proxy->silenceLinks();
        });
        QString failure;
        try {
            Sql::exec(Conn::MySqlDatabase1, "select sleep(?)", {3});
        } catch (const DbError& e) {
            failure = e.nativeCode();
        }
        cut.join();
        QVERIFY2(Connections::isLinkError(failure), qPrintable(failure));
        QVERIFY2(waited.elapsed() < 3000 + kBoundMs, qPrintable(QString::number(waited.elapsed())));
        QCOMPARE(Sql::scalar(Conn::MySqlDatabase1, "select 2 + ?", {2}).toInt(), 4);
    }

    void aLongStatementOnALiveServerIsNotCut()
    {
        const int shut = LinkWatch::linksShut();
        QCOMPARE(Sql::scalar(Conn::UniConnection1, "select sleep(?) + 1", {LinkWatch::kBoundSeconds + 2}).toInt(), 1);
        QCOMPARE(LinkWatch::linksShut(), shut);
    }

    void aTicketWhoseCommitAnswerIsLostIsFoundStored()
    {
        proxy->silenceAfterCommit();
        const QVariant key = saveTicket("RESPOSTA PERDIDA");
        QCOMPARE(proxy->commitsCut(), 1);
        QVERIFY(key.toLongLong() > 0);
        QCOMPARE(count("select count(*) from CadChamados where Assunto = ?", {"RESPOSTA PERDIDA"}), 1);
        QCOMPARE(count("select count(*) from CadChamados where CodChamado = ?", {key}), 1);
    }

    void aTicketWhoseCommitNeverArrivedIsReportedNotStored()
    {
        proxy->loseCommit();
        try {
            saveTicket("COMMIT PERDIDO");
            QFAIL("a ticket whose COMMIT never arrived was reported stored");
        } catch (const DbError& e) {
            QCOMPARE(e.message(), SqlTransaction::kNothingStored);
        }
        QCOMPARE(proxy->commitsCut(), 2);
        QCOMPARE(count("select count(*) from CadChamados where Assunto = ?", {"COMMIT PERDIDO"}), 0);
        saveTicket("COMMIT PERDIDO");
        QCOMPARE(count("select count(*) from CadChamados where Assunto = ?", {"COMMIT PERDIDO"}), 1);
    }

    // An edit whose COMMIT never arrived is told as not stored, also when what it changed is only a letter's
    // case or an amount.
    void anEditWhoseCommitNeverArrivedIsReportedNotStored_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("keyColumn");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("before");
        QTest::addColumn<QVariant>("after");
        QTest::newRow("case alone") << "CadChamados" << "CodChamado" << "Assunto" << QVariant("Cabo rompido")
                                    << QVariant("CABO ROMPIDO");
        QTest::newRow("an amount alone") << "contaspagar" << "coddebito" << "valor" << QVariant(100.0)
                                         << QVariant(150.25);
    }
    void anEditWhoseCommitNeverArrivedIsReportedNotStored()
    {
        QFETCH(QString, table);
        QFETCH(QString, keyColumn);
        QFETCH(QString, column);
        QFETCH(QVariant, before);
        QFETCH(QVariant, after);
        db->exec("insert into " + table + " (" + keyColumn + ", " + column + ") values (7001, ?)", {before});
        proxy->loseCommit();
        try {
            saveChange(table, keyColumn, 7001, column, after);
            QFAIL("an edit whose COMMIT never arrived was reported stored");
        } catch (const DbError& e) {
            QCOMPARE(e.message(), SqlTransaction::kNothingStored);
        }
        const QVariant stored = db->scalar("select " + column + " from " + table + " where " + keyColumn + " = 7001");
        db->exec("delete from " + table + " where " + keyColumn + " = 7001");
        QCOMPARE(stored.toString(), before.toString());
    }

    // An edit whose COMMIT answer is lost is found stored as the columns keep it: an amount rounded to the
    // column's places, a time of day to the second.
    void anEditWhoseCommitAnswerIsLostIsFoundStored_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("after");
        QTest::addColumn<QString>("stored");
        QTest::newRow("an amount of two places") << "valor" << QVariant(150.255) << "150.26";
        QTest::newRow("a time of day") << "hora" << QVariant(QTime(9, 5, 7, 999)) << "09:05:07";
    }
    void anEditWhoseCommitAnswerIsLostIsFoundStored()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, after);
        QFETCH(QString, stored);
        db->exec("create table if not exists valores (codigo int primary key, valor decimal(15, 2), hora time)");
        db->exec("insert into valores (codigo) values (1)");
        const int cut = proxy->commitsCut();
        proxy->silenceAfterCommit();
        saveChange("valores", "codigo", 1, column, after);
        QCOMPARE(proxy->commitsCut(), cut + 1);
        const QString kept = db->scalar("select " + column + " from valores where codigo = 1").toString();
        db->exec("delete from valores");
        QCOMPARE(kept, stored);
    }

    void aSeriesWhoseCommitAnswerIsLostIsStoredOnce()
    {
        InstallmentSeries series;
        proxy->silenceAfterCommit();
        writeInstallmentSeries(Conn::UniConnection1, TfrmLancParcelas::receivables(), seriesRows("SERIE ACHADA", 5),
                               series);
        QCOMPARE(count("select count(*) from contasreceber where historico = ?", {"SERIE ACHADA"}), 5);
        // A second press of the same series finds it there.
        writeInstallmentSeries(Conn::UniConnection1, TfrmLancParcelas::receivables(), seriesRows("SERIE ACHADA", 5),
                               series);
        QCOMPARE(count("select count(*) from contasreceber where historico = ?", {"SERIE ACHADA"}), 5);
    }

    void aSeriesWhoseCommitNeverArrivedIsReportedNotStoredAndStoredOnceAgain()
    {
        InstallmentSeries series;
        proxy->loseCommit();
        try {
            writeInstallmentSeries(Conn::UniConnection1, TfrmLancParcelas::receivables(),
                                   seriesRows("SERIE PERDIDA", 4), series);
            QFAIL("a series whose COMMIT never arrived was reported stored");
        } catch (const DbError& e) {
            QVERIFY(e.message().startsWith("Nenhuma parcela foi gravada"));
        }
        QCOMPARE(count("select count(*) from contasreceber where historico = ?", {"SERIE PERDIDA"}), 0);
        writeInstallmentSeries(Conn::UniConnection1, TfrmLancParcelas::receivables(), seriesRows("SERIE PERDIDA", 4),
                               series);
        QCOMPARE(count("select count(*) from contasreceber where historico = ?", {"SERIE PERDIDA"}), 4);
        // A series already stored cannot be stored again under its identifier.
        QVERIFY_THROWS_EXCEPTION(DbError, [&] {
            series.tried = false;
            writeInstallmentSeries(Conn::UniConnection1, TfrmLancParcelas::receivables(),
                                   seriesRows("SERIE PERDIDA", 4), series);
        }());
        QCOMPARE(count("select count(*) from contasreceber where historico = ?", {"SERIE PERDIDA"}), 4);
    }
};

VARNEL_TEST_MAIN(TestLostLink)
#include "tst_lostlink.moc"
