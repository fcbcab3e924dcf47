// The update check against a real FTP server on loopback.
#include "app/updatecheck.h"
#include "platform/settings.h"
#include "tests/support/freeport.h"
#include "tests/support/loopbackserver.h"
#include "tests/support/scriptedmessages.h"
#include "tests/support/testmain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <memory>

namespace {
// The exact wording of the update check's question when the remote file is newer. ScriptedMessages
// matches boxes by their text, so this must stay identical to what the check shows, or the
// accepted and declined tests see an unexpected box.
const QString kQuestion = "Existe uma versão mais nova do sistema. Deseja atualizar agora?";

// Writes the bytes and only then sets the modification time. Flushing first means buffered data
// written on close cannot move the time again. A failing QVERIFY here returns from this helper
// only: the failure is recorded and the calling test goes on.
void writeFile(const QString& path, const QByteArray& bytes, const QDateTime& modified)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.flush();
    QVERIFY(f.setFileTime(modified, QFileDevice::FileModificationTime));
}

// A missing or unreadable file gives an empty array, so a comparison fails and shows the
// difference instead of stopping.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

// One FTP server and one settings file serve every test. A test that changes a setting puts it
// back itself, so the next test sees the values initTestCase wrote.
class TestUpdateCheck : public QObject {
    Q_OBJECT
    QTemporaryDir ftpRoot;
    // Holds the ini file handed to Settings::useFile; the tests reopen it through Settings::path()
    // to change single keys.
    QTemporaryDir settingsDir;
    std::unique_ptr<LoopbackServer> server;
    // The port of the shared server; tests that point update/port elsewhere restore it from this
    // value.
    int port = 0;
    // The remote file's modification time. Each local copy is dated relative to it: earlier to be
    // offered the update, equal or later to be left alone.
    QDateTime remoteDate;

    // Where the server keeps the file that the settings name only as "Varnel.exe".
    QString remoteFile() const { return ftpRoot.filePath("public_html/sistema/Varnel.exe"); }

private slots:
    void initTestCase()
    {
        QDir().mkpath(ftpRoot.filePath("public_html/sistema"));
        // A day back, so even the "newer" local row, one hour later, still lies in the past.
        remoteDate = QDateTime::currentDateTime().addDays(-1);
        // Milliseconds are cut off. The "same date" row, dated remoteDate plus 0 seconds, then
        // matches the remote time exactly instead of differing by a fraction of a second.
        remoteDate.setTime(QTime(remoteDate.time().hour(), remoteDate.time().minute(), remoteDate.time().second()));
        writeFile(remoteFile(), "nova versao", remoteDate);

        // A free loopback port is taken first and given to the server script with the root,
        // account and password. The settings below repeat the same values, so the check logs in
        // with what the server expects.
        port = freeLocalPort();
        server = std::make_unique<LoopbackServer>(
            "ftpserver.py", QStringList{ftpRoot.path(), QString::number(port), "atualiza", "s3nh@"});

        const QString file = settingsDir.filePath("varnel.ini");
        QSettings s(file, QSettings::IniFormat);
        s.setValue("update/host", "127.0.0.1");
        s.setValue("update/port", port);
        s.setValue("update/user", "atualiza");
        s.setValue("update/password", "s3nh@");
        // A plain connection, without TLS, to the loopback server.
        s.setValue("update/tls", "none");
        s.setValue("update/file", "Varnel.exe");
        // From here on the program's settings come from this file, which the tests below edit
        // through Settings::path().
        Settings::useFile(file);
    }

    // Stops the server once every test has run, before the fixture and its temporary directories
    // go.
    void cleanupTestCase() { server.reset(); }

    // Worked case: the local file is dated two days before the remote one, so the question comes
    // and Yes is answered. The local file must then hold the remote bytes, and exactly one backup
    // must sit beside it. The backup is named Varnel_ plus 8 digits, _, 6 digits, .exe, as
    // ShellTexts::backupName builds it, and it holds the old bytes.
    void newerRemoteFileAcceptedReplacesTheProgram()
    {
        QTemporaryDir install;
        const QString exe = install.filePath("Varnel.exe");
        writeFile(exe, "versao antiga", remoteDate.addDays(-2));
        ScriptedMessages messages;
        messages.expectQuestion(kQuestion, true);
        UpdateCheck::run(exe);
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('|')));
        QVERIFY(messages.allAnswered());
        QCOMPARE(readFile(exe), QByteArray("nova versao"));
        // The pattern needs an underscore, so the new Varnel.exe itself is not counted.
        const QStringList kept = QDir(install.path()).entryList({"Varnel_*.exe"});
        QCOMPARE(kept.size(), 1);
        QVERIFY(QRegularExpression("^Varnel_\\d{8}_\\d{6}\\.exe$").match(kept.first()).hasMatch());
        QCOMPARE(readFile(install.filePath(kept.first())), QByteArray("versao antiga"));
    }

    void newerRemoteFileDeclinedChangesNothing()
    {
        QTemporaryDir install;
        const QString exe = install.filePath("Varnel.exe");
        // Only sixty seconds older is still older, so the question is asked; No is answered.
        writeFile(exe, "versao antiga", remoteDate.addSecs(-60));
        ScriptedMessages messages;
        messages.expectQuestion(kQuestion, false);
        UpdateCheck::run(exe);
        QVERIFY(messages.allAnswered());
        QCOMPARE(readFile(exe), QByteArray("versao antiga"));
        // A single file in the directory: declining leaves neither a backup nor a download beside
        // the program.
        QCOMPARE(QDir(install.path()).entryList(QDir::Files).size(), 1);
    }

    void sameOrNewerLocalFileIsNotOffered_data()
    {
        QTest::addColumn<int>("secondsAfterRemote");
        QTest::newRow("same date") << 0;
        QTest::newRow("newer") << 3600;
    }
    // No expectation is set, so any box the check shows would land in shown(). An empty list
    // proves the question is never asked when the local file is as new as the remote one or newer.
    void sameOrNewerLocalFileIsNotOffered()
    {
        QFETCH(int, secondsAfterRemote);
        QTemporaryDir install;
        const QString exe = install.filePath("Varnel.exe");
        writeFile(exe, "versao atual", remoteDate.addSecs(secondsAfterRemote));
        ScriptedMessages messages;
        UpdateCheck::run(exe);
        QVERIFY(messages.shown().isEmpty());
        QCOMPARE(readFile(exe), QByteArray("versao atual"));
    }

    void unreachableServerOrWrongAccountIsSilent_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        // A second free port where nothing listens, so the connection is refused.
        QTest::newRow("nobody listening") << "update/port" << QVariant(freeLocalPort());
        QTest::newRow("wrong password") << "update/password" << QVariant("errada");
    }
    void unreachableServerOrWrongAccountIsSilent()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        // The settings file is edited directly and synced so the check reads the changed key. The
        // saved value is written back at the end for the tests that follow.
        QSettings s(Settings::path(), QSettings::IniFormat);
        const QVariant saved = s.value(key);
        s.setValue(key, value);
        s.sync();
        QTemporaryDir install;
        const QString exe = install.filePath("Varnel.exe");
        writeFile(exe, "versao antiga", remoteDate.addDays(-2));
        ScriptedMessages messages;
        UpdateCheck::run(exe);
        // Both failures end without any box, and the program file is left as it was.
        QVERIFY(messages.shown().isEmpty());
        QCOMPARE(readFile(exe), QByteArray("versao antiga"));
        s.setValue(key, saved);
    }

    // A server that accepts and never greets, or one that logs in and then never answers, ends the check
    // silently within the limits, as an unreachable one does (and long before the patient total).
    void stalledServerEndsTheCheckSilently_data()
    {
        QTest::addColumn<bool>("greets");
        QTest::newRow("never greets") << false;
        QTest::newRow("stalls after the login") << true;
    }
    void stalledServerEndsTheCheckSilently()
    {
        QFETCH(bool, greets);
        QTcpServer silent;  // accepted by the system, never answered: nothing runs its event loop
        std::unique_ptr<LoopbackServer> stalling;
        int stalledPort = 0;
        if (greets) {
            // With greets set, a second server script on its own port gets the extra "stall"
            // argument.
            stalledPort = freeLocalPort();
            stalling = std::make_unique<LoopbackServer>(
                "ftpserver.py", QStringList{ftpRoot.path(), QString::number(stalledPort), "atualiza", "s3nh@", "stall"});
        } else {
            QVERIFY(silent.listen(QHostAddress::LocalHost));
            stalledPort = silent.serverPort();
        }
        QSettings s(Settings::path(), QSettings::IniFormat);
        s.setValue("update/port", stalledPort);
        // Two seconds to connect and two seconds of low speed, against a total of 120. A check
        // that ends inside the 60 seconds asserted below was ended by the short limits, not by the
        // total.
        s.setValue("network/connect_timeout", 2);
        s.setValue("network/low_speed_time", 2);
        s.setValue("network/total_timeout", 120);
        s.sync();
        QTemporaryDir install;
        const QString exe = install.filePath("Varnel.exe");
        writeFile(exe, "versao antiga", remoteDate.addDays(-2));
        ScriptedMessages messages;
        QElapsedTimer clock;
        clock.start();
        UpdateCheck::run(exe);
        QVERIFY(clock.elapsed() < 60000);
        QVERIFY(messages.shown().isEmpty());
        QCOMPARE(readFile(exe), QByteArray("versao antiga"));
        // Points the settings back at the shared server and drops the whole network group, so
        // later tests run without these limits.
        s.setValue("update/port", port);
        s.remove("network");
    }
};

VARNEL_TEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
