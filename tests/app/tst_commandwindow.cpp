// The command window against the real server: a transaction typed there and lost with its link (another
// session ends it, as a network drop does) is told as lost, and nothing more of it runs, on the old link or
// on a new one; what is typed after that runs as usual.
#include "app/commandwindow.h"
#include "platform/sql.h"
#include "tests/support/scriptedmessages.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"
#include "tests/support/windowtest.h"

#include <QPlainTextEdit>

using namespace WindowTest;

class TestCommandWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;

    // Types the text and runs it; the box it showed.
    static QString run(TfrmExceutor* w, const QString& text)
    {
        ScriptedMessages messages;
        child<QPlainTextEdit>(w, "Memo1")->setPlainText(text);
        click(w, "btnSalvar");
        return messages.shown().isEmpty() ? QString() : messages.shown().first().text;
    }

    int rows() const { return db->scalar("select count(*) from digitada").toInt(); }

private slots:
    void initTestCase()
    {
        db = std::make_unique<TestDatabase>("commandwindow");
        db->exec("create table digitada (n int) engine = InnoDB");
    }

    void aTypedTransactionLostWithItsLinkRunsNothingMore()
    {
        TfrmExceutor w(nullptr);
        QCOMPARE(run(&w, "begin"), QString("Comando executado com sucesso"));
        QCOMPARE(run(&w, "insert into digitada values (1)"), QString("Comando executado com sucesso"));
        const QVariant session = Sql::scalar(Conn::UniConnection1, "select connection_id()");
        TestDatabase::admin("kill connection " + QString::number(session.toULongLong()));

        const QString lost = run(&w, "insert into digitada values (2)");
        QVERIFY2(lost.startsWith("A conexão com o banco de dados caiu com uma transação aberta neste executor"),
                 qPrintable(lost));
        QCOMPARE(rows(), 0);
        QCOMPARE(run(&w, "insert into digitada values (3)"), QString("Comando executado com sucesso"));
        QCOMPARE(rows(), 1);
    }

    void aTransactionEndedByTheUserLeavesNothingToTell()
    {
        TfrmExceutor w(nullptr);
        QCOMPARE(run(&w, "start transaction"), QString("Comando executado com sucesso"));
        QCOMPARE(run(&w, "commit"), QString("Comando executado com sucesso"));
        const QVariant session = Sql::scalar(Conn::UniConnection1, "select connection_id()");
        TestDatabase::admin("kill connection " + QString::number(session.toULongLong()));
        db->exec("select 1");  // the program's next statement finds the link gone and opens another
        QCOMPARE(run(&w, "delete from digitada"), QString("Comando executado com sucesso"));
        QCOMPARE(rows(), 0);
    }
};

VARNEL_TEST_MAIN(TestCommandWindow)
#include "tst_commandwindow.moc"
