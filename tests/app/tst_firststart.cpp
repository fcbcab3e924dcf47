// The first start on a workstation without a settings file: the dialog tries what is typed against real
// servers on loopback, names each problem as the program's connections do, writes the settings file (its
// owner's alone) only once the connection works, and the login comes next.
#include "app/firststart.h"
#include "app/login.h"
#include "app/mainwindow.h"
#include "platform/connections.h"
#include "platform/settings.h"
#include "platform/sql.h"
#include "platform/windows.h"
#include "tests/support/freeport.h"
#include "tests/support/privateca.h"
#include "tests/support/privateserver.h"
#include "tests/support/scriptedmessages.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"
#include "tests/support/windowtest.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

using namespace WindowTest;

namespace {
const QString kUser = "varnel_primeiro";
// The space, the at-sign and the single quotes test that the password survives quoting in SQL and
// in the settings file.
const QString kPassword = "S3nh@ 'primeira'";

// Holds what a user types into the first-start dialog; the defaults are right apart from port and
// database, which right() fills in.
struct Typed {
    QString host = "127.0.0.1";
    int port = 0;
    QString database;
    QString user = kUser;
    QString password = kPassword;
    QString key = "4729";
    bool tls = false;
    QString authority;
};

// Each field is found by its widget's object name, so a renamed widget makes the tests fail.
void fill(DatabaseSetupDialog* d, const Typed& t)
{
    child<QLineEdit>(d, "edtServidor")->setText(t.host);
    child<QSpinBox>(d, "edtPorta")->setValue(t.port);
    child<QLineEdit>(d, "edtBanco")->setText(t.database);
    child<QLineEdit>(d, "edtUsuario")->setText(t.user);
    child<QLineEdit>(d, "edtSenha")->setText(t.password);
    child<QLineEdit>(d, "edtChave")->setText(t.key);
    child<QCheckBox>(d, "chkTls")->setChecked(t.tls);
    child<QLineEdit>(d, "edtAutoridade")->setText(t.authority);
}

void grantAccount(const std::function<void(const QString&)>& admin, const QString& database)
{
    admin(QString("create or replace user %1@'127.0.0.1' identified by '%2'; grant all on `%3`.* to %1@'127.0.0.1';")
              .arg(kUser, QString(kPassword).replace("'", "''"), database));
}
}  // namespace

class TestFirstStart : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;
    // A temporary directory, removed with the test object, stands in for the workstation; the
    // settings file's config/Varnel folders do not exist at first.
    QTemporaryDir workstation;
    QString settingsFile;

    // Types the values into the first-start dialog and presses Enter on Conectar, as a user does;
    // returns whether the dialog closed as accepted.
    bool firstStart(const Typed& typed, const std::function<void(DatabaseSetupDialog*)>& afterwards = {})
    {
        bool accepted = false;
        // work runs the first function and hands the dialog to the second once it appears; if no
        // dialog comes, worked is false and the test stops.
        const bool worked = work<DatabaseSetupDialog>([&] { accepted = FirstStart::ensureSettings(); },
                                                      [&](DatabaseSetupDialog* d) {
                                                          d->show();  // Enter reaches the default button
                                                          fill(d, typed);
                                                          // Return is pressed in the key field, the last one
                                                          // filled, so it reaches Conectar as the default
                                                          // button.
                                                          child<QLineEdit>(d, "edtChave")->setFocus();
                                                          QTest::keyClick(child<QLineEdit>(d, "edtChave"), Qt::Key_Return);
                                                          if (afterwards) afterwards(d);
                                                      });
        if (!worked) qFatal("the first-start dialog did not come");
        return accepted;
    }

    Typed right() const
    {
        Typed t;
        // The port the test server listens on comes from the VARNEL_DB_PORT environment variable.
        t.port = qEnvironmentVariableIntValue("VARNEL_DB_PORT");
        t.database = db->name();
        return t;
    }

private slots:
    void initTestCase()
    {
        db = std::make_unique<TestDatabase>("firststart", true);
        grantAccount(TestDatabase::admin, db->name());
        settingsFile = workstation.filePath("config/Varnel/varnel.ini");
    }
    // Each test starts with no settings file, with the settings read from that path, and with no
    // open connection, so the next statement connects with whatever settings are then in force.
    void init()
    {
        QFile::remove(settingsFile);
        Settings::useFile(settingsFile);
        Connections::closeAll();
    }
    void cleanupTestCase()
    {
        Settings::useFile({});
        Connections::closeAll();
    }

    void anExistingSettingsFileAsksNothing()
    {
        // Points at the test database's existing settings file, so no first-start dialog should
        // appear; the driver warns about any window and rejects it.
        Settings::useFile(db->settingsFile());
        Windows::setDriver([](QDialog* d) {
            qWarning("unexpected window %s", d->metaObject()->className());
            return int(QDialog::Rejected);
        });
        QVERIFY(FirstStart::ensureSettings());
        Windows::setDriver({});
    }

    void eachProblemIsNamedAndNothingIsWritten_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("focused");
        // Nothing listens on a free local port, so the server is not reached and the cursor goes
        // back to the server field.
        QTest::newRow("server not reached") << "port" << QString::number(freeLocalPort())
                                            << "O servidor de banco de dados 127.0.0.1 não foi encontrado ou não responde."
                                            << "edtServidor";
        QTest::newRow("login refused") << "password" << "errada"
                                       << "O servidor de banco de dados 127.0.0.1 recusou o usuário varnel_primeiro ou "
                                          "a sua senha."
                                       << "edtSenha";
        QTest::newRow("database not there") << "database" << "varnel_nao_existe"
                                            << "O banco de dados varnel_nao_existe não existe no servidor 127.0.0.1 ou o "
                                               "usuário varnel_primeiro não tem acesso a ele."
                                            << "edtBanco";
    }
    void eachProblemIsNamedAndNothingIsWritten()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, refusal);
        QFETCH(QString, focused);
        Typed typed = right();
        // Only the field named by the row is changed; the others keep the right values.
        if (field == "port") typed.port = value.toInt();
        if (field == "password") typed.password = value;
        if (field == "database") typed.database = value;
        ScriptedMessages messages;
        messages.expect(MessageIcon::Error, refusal);
        QString focus;
        // The focus is read while the dialog is still open after the refusal.
        QVERIFY(!firstStart(typed, [&](DatabaseSetupDialog* d) { focus = d->focusWidget()->objectName(); }));
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('|')));
        QVERIFY(messages.allAnswered());
        // The refusal must not repeat the typed password.
        QVERIFY(!messages.shown().first().text.contains(kPassword));
        QCOMPARE(focus, focused);
        QVERIFY(!QFile::exists(settingsFile));
    }

    void requiredFieldsAreAskedForBeforeTrying()
    {
        Typed typed = right();
        // With the key empty, the dialog asks for it and returns before any connection is tried.
        typed.key.clear();
        ScriptedMessages messages;
        messages.expect(MessageIcon::Warning, "Informe a chave das senhas.");
        QVERIFY(!firstStart(typed));
        QVERIFY(messages.allAnswered());
        QVERIFY(!QFile::exists(settingsFile));
    }

    void anUntrustedTlsServerIsRefused_data()
    {
        QTest::addColumn<QString>("certificate");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("certificate for another host name")
            << "other" << "O nome do servidor de banco de dados 127.0.0.1 não confere com o nome do seu certificado.";
        QTest::newRow("self-signed certificate")
            << "self" << "O certificado do servidor de banco de dados 127.0.0.1 não é confiável.";
    }
    void anUntrustedTlsServerIsRefused()
    {
        QFETCH(QString, certificate);
        QFETCH(QString, refusal);
        PrivateCa ca;
        // "other" is signed by the private authority but names another host; "self" names this
        // host but is not signed by that authority.
        const PrivateCa::KeyPair pair = certificate == "other" ? ca.issue("db", {"db.example.com.br"})
                                                               : ca.selfSigned("db", {"localhost", "127.0.0.1"});
        QTemporaryDir serverSettings;
        PrivateServer server(serverSettings.filePath("server.ini"), "varnel_tls_primeiro", false,
                             {"ssl_ca=" + ca.caFile(), "ssl_cert=" + pair.certificate, "ssl_key=" + pair.key});
        grantAccount([&](const QString& s) { server.admin(s); }, "varnel_tls_primeiro");
        Settings::useFile(settingsFile);
        Typed typed = right();
        typed.port = server.port();
        typed.database = "varnel_tls_primeiro";
        typed.tls = true;
        typed.authority = ca.caFile();
        ScriptedMessages messages;
        messages.expect(MessageIcon::Error, refusal);
        QString focus;
        QVERIFY(!firstStart(typed, [&](DatabaseSetupDialog* d) { focus = d->focusWidget()->objectName(); }));
        QVERIFY(messages.allAnswered());
        // A certificate problem sends the cursor to the authority field.
        QCOMPARE(focus, QString("edtAutoridade"));
        QVERIFY(!QFile::exists(settingsFile));
    }

    // A disk that refuses the writing (here: no byte may be written to a file) leaves no settings file, so the
    // next start asks again instead of trying the defaults.
    void aFailedWritingLeavesNoFile()
    {
        ScriptedMessages messages;
        rlimit before{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
        // With SIGXFSZ ignored, a write past the file-size limit fails with an error instead of
        // killing the process.
        const auto ignored = std::signal(SIGXFSZ, SIG_IGN);
        rlimit full = before;
        // A soft limit of zero bytes makes any write that grows a file fail.
        full.rlim_cur = 0;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &full), 0);
        const bool accepted = firstStart(right());
        // Restores the file-size limit and the signal handler before any check, so a failed check
        // leaves the process as it was.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, ignored);
        QVERIFY(!accepted);
        QCOMPARE(messages.shown().size(), 1);
        QVERIFY2(messages.shown().first().text.contains("não pôde ser gravado"), qPrintable(messages.shown().first().text));
        QVERIFY(!QFile::exists(settingsFile));
        // Lists hidden files too, so no leftover temporary file from the failed write goes
        // unnoticed.
        QCOMPARE(QDir(QFileInfo(settingsFile).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void theRightValuesAreWrittenForTheOwnerAloneAndTheLoginComes()
    {
        ScriptedMessages messages;
        QVERIFY(firstStart(right()));
        QVERIFY(QFile::exists(settingsFile));
        // The user bits are masked out because they repeat the owner bits for the current user;
        // anything left beyond owner read and write would mean group or others can access the
        // file.
        QCOMPARE(QFile::permissions(settingsFile) & ~(QFile::ReadUser | QFile::WriteUser),
                 QFile::ReadOwner | QFile::WriteOwner);
        const DatabaseSettings s = Settings::database();
        QCOMPARE(s.host, QString("127.0.0.1"));
        QCOMPARE(s.port, right().port);
        QCOMPARE(s.name, db->name());
        QCOMPARE(s.user, kUser);
        QCOMPARE(s.password, kPassword);
        QVERIFY(!s.tlsRequired());
        QCOMPARE(Settings::passwordKey(), QString("4729"));
        // The program's own connection, opened from the written settings, reaches the test
        // database.
        QCOMPARE(Sql::scalar(Conn::UniConnection1, "select database()").toString(), db->name());

        // What the program does next: the main window, whose first activation brings the login.
        bool loginCame = false;
        Windows::setDriver([&](QDialog* d) {
            // Remembers whether any dialog shown was the login, and rejects each one.
            loginCame = loginCame || qobject_cast<TLogin*>(d);
            return int(QDialog::Rejected);
        });
        TfrmPincipal main;
        main.show();
        // The login comes on the window's first activation, so the check waits for the event loop
        // to process it.
        QTRY_VERIFY(loginCame);
        Windows::setDriver({});
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('|')));
    }
};

VARNEL_TEST_MAIN(TestFirstStart)
#include "tst_firststart.moc"
