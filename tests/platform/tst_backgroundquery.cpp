// A statement run away from the window on the real server: a search typed key by key is prepared once on the
// worker's connection and run again with each key's value; another statement is prepared anew; a refused
// statement comes back as the answer's error and the next one still runs; a server restarted meanwhile is not
// noticed; neither a new search nor the owner's end waits for a statement that runs (here one waiting for a lock
// the test holds): it is stopped on the server.
#include "platform/backgroundquery.h"
#include "platform/sql.h"
#include "tests/support/privateserver.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"

namespace {
// Reads the worker's own session: how many statements it has prepared so far, whatever the value bound.
const QString kPreparedSoFar = "select variable_value + 0 * ? from information_schema.session_status"
                               " where variable_name = 'COM_STMT_PREPARE'";
}  // namespace

class TestBackgroundQuery : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;
    std::unique_ptr<BackgroundQuery> query;
    std::optional<BackgroundQuery::Answer> answer;

    BackgroundQuery::Answer ask(const QString& statement, const QVariantList& values)
    {
        answer.reset();
        query->submit(statement, values);
        if (!QTest::qWaitFor([this] { return answer.has_value(); }, 20000)) qFatal("no answer");
        return *answer;
    }

    // Statements of other sessions waiting for the test's lock.
    int waitingForTheLock()
    {
        return db->scalar("select count(*) from information_schema.processlist"
                          " where id <> connection_id() and info like '%get_lock%'")
            .toInt();
    }

    int preparedSoFar(const QVariant& key)
    {
        const BackgroundQuery::Answer a = ask(kPreparedSoFar, {key});
        if (!a.error.isEmpty() || a.rows.size() != 1) qFatal("%s", qPrintable(a.error));
        return a.rows.front().value(0).toInt();
    }

private slots:
    void initTestCase()
    {
        db = std::make_unique<TestDatabase>("backgroundquery");
        query = std::make_unique<BackgroundQuery>(Conn::MySqlDatabase1);
        query->onAnswer = [this](const BackgroundQuery::Answer& a) { answer = a; };
    }
    void cleanupTestCase() { query.reset(); }

    void aStatementTypedKeyByKeyIsPreparedOnce()
    {
        const int first = preparedSoFar("P");
        QCOMPARE(preparedSoFar("PA"), first);
        QCOMPARE(preparedSoFar("PAS"), first);
        // Another statement between them is prepared, and so is the first one after it.
        QVERIFY(ask("select ? + 1", {1}).error.isEmpty());
        QCOMPARE(preparedSoFar("PAST"), first + 2);
    }

    void aRefusedStatementIsTheAnswersErrorAndTheNextOneRuns()
    {
        const BackgroundQuery::Answer refused = ask("select * from no_such_table where x = ?", {1});
        QVERIFY(refused.error.contains("no_such_table"));
        QVERIFY(refused.rows.empty());
        const BackgroundQuery::Answer next = ask("select ? * 2", {21});
        QVERIFY(next.error.isEmpty());
        QCOMPARE(next.rows.front().value(0).toInt(), 42);
    }

    void aNewSearchStopsTheRunningOne()
    {
        QCOMPARE(db->scalar("select get_lock('tst_background', 0)").toInt(), 1);
        query->submit("select get_lock(?, 3600)", {"tst_background"});
        QTRY_COMPARE_WITH_TIMEOUT(waitingForTheLock(), 1, 20000);
        const BackgroundQuery::Answer next = ask("select ? * 2", {21});
        QVERIFY(next.error.isEmpty());
        QCOMPARE(next.rows.front().value(0).toInt(), 42);
        QCOMPARE(waitingForTheLock(), 0);
        db->exec("select release_lock('tst_background')");
    }

    void aCancelStopsTheRunningOneAndNothingIsAnswered()
    {
        QCOMPARE(db->scalar("select get_lock('tst_background', 0)").toInt(), 1);
        answer.reset();
        query->submit("select get_lock(?, 3600)", {"tst_background"});
        QTRY_COMPARE_WITH_TIMEOUT(waitingForTheLock(), 1, 20000);
        query->cancel();
        QVERIFY(!query->isBusy());
        QTRY_COMPARE_WITH_TIMEOUT(waitingForTheLock(), 0, 20000);
        QTest::qWait(200);
        QVERIFY(!answer.has_value());
        db->exec("select release_lock('tst_background')");
        QCOMPARE(ask("select ? * 2", {21}).rows.front().value(0).toInt(), 42);
    }

    // A server restarted between two searches is not noticed: the worker's link, found dead, is opened again
    // and the statement (it only reads) run there.
    void aServerRestartBetweenTwoSearchesIsNotNoticed()
    {
        PrivateServer server(db->settingsFile());
        Sql::scalar(Conn::MySqlDatabase1, "select 1");  // the program on the server: the worker follows
        const auto port = [this] { return ask("select @@port + 0 * ?", {1}); };
        QCOMPARE(port().rows.front().value(0).toInt(), server.port());
        server.stop();
        server.start();
        const BackgroundQuery::Answer after = port();
        QVERIFY2(after.error.isEmpty(), qPrintable(after.error));
        QCOMPARE(after.rows.front().value(0).toInt(), server.port());
    }

    void theOwnersEndNeverWaitsForTheStatement()
    {
        QCOMPARE(db->scalar("select get_lock('tst_background', 0)").toInt(), 1);
        bool answered = false;
        auto closing = std::make_unique<BackgroundQuery>(Conn::MySqlDatabase1);
        closing->onAnswer = [&](const BackgroundQuery::Answer&) { answered = true; };
        closing->submit("select get_lock(?, 3600)", {"tst_background"});
        QTRY_COMPARE_WITH_TIMEOUT(waitingForTheLock(), 1, 20000);
        closing.reset();  // with the lock still held: a wait here would last the hour
        QTRY_COMPARE_WITH_TIMEOUT(waitingForTheLock(), 0, 20000);
        QVERIFY(!answered);
        db->exec("select release_lock('tst_background')");
    }
};

VARNEL_TEST_MAIN(TestBackgroundQuery)
#include "tst_backgroundquery.moc"
