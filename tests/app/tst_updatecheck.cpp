// The update check against a real FTP server on loopback.
#include "app/updatecheck.h"
#include "platform/settings.h"
#include "tests/support/freeport.h"
#include "tests/support/scriptedmessages.h"
#include "tests/support/testmain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

namespace {
const QString kQuestion = "Existe uma versão mais nova do sistema. Deseja atualizar agora?";

void writeFile(const QString& path, const QByteArray& bytes, const QDateTime& modified)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.flush();
    QVERIFY(f.setFileTime(modified, QFileDevice::FileModificationTime));
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

class TestUpdateCheck : public QObject {
    Q_OBJECT
    QTemporaryDir ftpRoot;
    QTemporaryDir settingsDir;
    QProcess server;
    int port = 0;
    QDateTime remoteDate;

    QString remoteFile() const { return ftpRoot.filePath("public_html/sistema/Varnel.exe"); }

private slots:
    void initTestCase()
    {
        QDir().mkpath(ftpRoot.filePath("public_html/sistema"));
        remoteDate = QDateTime::currentDateTime().addDays(-1);
        remoteDate.setTime(QTime(remoteDate.time().hour(), remoteDate.time().minute(), remoteDate.time().second()));
        writeFile(remoteFile(), "nova versao", remoteDate);

        port = freeLocalPort();
        server.start("/usr/bin/python3", {TestDatabase_sourceDir() + "/tests/support/ftpserver.py", ftpRoot.path(),
                                          QString::number(port), "atualiza", "s3nh@"});
        QVERIFY(server.waitForReadyRead(20000));
        QVERIFY(server.readAll().startsWith("ready"));

        const QString file = settingsDir.filePath("varnel.ini");
        QSettings s(file, QSettings::IniFormat);
        s.setValue("update/host", "127.0.0.1");
        s.setValue("update/port", port);
        s.setValue("update/user", "atualiza");
        s.setValue("update/password", "s3nh@");
        s.setValue("update/tls", "none");
        s.setValue("update/file", "Varnel.exe");
        Settings::useFile(file);
    }

    void cleanupTestCase()
    {
        server.kill();
        server.waitForFinished();
    }

    static QString TestDatabase_sourceDir() { return qEnvironmentVariable("VARNEL_SOURCE_DIR"); }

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
        const QStringList kept = QDir(install.path()).entryList({"Varnel_*.exe"});
        QCOMPARE(kept.size(), 1);
        QVERIFY(QRegularExpression("^Varnel_\\d{8}_\\d{6}\\.exe$").match(kept.first()).hasMatch());
        QCOMPARE(readFile(install.filePath(kept.first())), QByteArray("versao antiga"));
    }

    void newerRemoteFileDeclinedChangesNothing()
    {
        QTemporaryDir install;
        const QString exe = install.filePath("Varnel.exe");
        writeFile(exe, "versao antiga", remoteDate.addSecs(-60));
        ScriptedMessages messages;
        messages.expectQuestion(kQuestion, false);
        UpdateCheck::run(exe);
        QVERIFY(messages.allAnswered());
        QCOMPARE(readFile(exe), QByteArray("versao antiga"));
        QCOMPARE(QDir(install.path()).entryList(QDir::Files).size(), 1);
    }

    void sameOrNewerLocalFileIsNotOffered_data()
    {
        QTest::addColumn<int>("secondsAfterRemote");
        QTest::newRow("same date") << 0;
        QTest::newRow("newer") << 3600;
    }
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
        QTest::newRow("nobody listening") << "update/port" << QVariant(freeLocalPort());
        QTest::newRow("wrong password") << "update/password" << QVariant("errada");
    }
    void unreachableServerOrWrongAccountIsSilent()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QSettings s(Settings::path(), QSettings::IniFormat);
        const QVariant saved = s.value(key);
        s.setValue(key, value);
        s.sync();
        QTemporaryDir install;
        const QString exe = install.filePath("Varnel.exe");
        writeFile(exe, "versao antiga", remoteDate.addDays(-2));
        ScriptedMessages messages;
        UpdateCheck::run(exe);
        QVERIFY(messages.shown().isEmpty());
        QCOMPARE(readFile(exe), QByteArray("versao antiga"));
        s.setValue(key, saved);
    }
};

VARNEL_TEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
