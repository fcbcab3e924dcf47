// The login against the demo database: both password forms, refusals, what the main window shows for the
// user, the birthday greeting, the server clock, logoff and cancel.
#include "app/clock.h"
#include "app/dashboard.h"
#include "app/login.h"
#include "app/mainwindow.h"
#include "app/shelltexts.h"
#include "clients/birthday.h"
#include "platform/session.h"
#include "platform/windows.h"
#include "tests/support/scriptedmessages.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QToolButton>

namespace {
// Collects every request to set the workstation clock without setting it.
class RecordingClock : public ClockSetter {
public:
    bool setLocalDateTime(const QDateTime& when) override
    {
        requests.append(when);
        return false;  // as a workstation without the privilege would answer
    }
    // One entry per call, in call order; the clock test clears it before checking.
    QList<QDateTime> requests;
};

// One name and password pair, typed into the login in the order given.
struct Attempt {
    QString name;
    QString password;
};
}  // namespace

// The exact error text expected when the database server cannot be reached at the host
// UnreachableServer writes.
const QString kUnreachable = "O servidor de banco de dados 127.0.0.1 não foi encontrado ou não responde.";

// Points the program at a port where nobody listens, and back at the test server when it goes.
class UnreachableServer {
public:
    // sync() writes the values to the ini file where the program reads them. closeAll() makes the
    // next query open a new connection that uses them.
    explicit UnreachableServer(const QString& settingsFile) : settings_(settingsFile, QSettings::IniFormat)
    {
        settings_.setValue("database/host", "127.0.0.1");
        settings_.setValue("database/port", 1);
        settings_.sync();
        Connections::closeAll();
    }
    // Runs when the object leaves scope, so the settings are restored even when a failed QVERIFY
    // returns early.
    ~UnreachableServer()
    {
        settings_.setValue("database/host", "localhost");
        settings_.remove("database/port");
        settings_.sync();
        Connections::closeAll();
    }

private:
    QSettings settings_;
};

// A fresh main window is built for each test. The recording clock is installed for the whole case
// and removed again in cleanupTestCase.
class TestLogin : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;
    std::unique_ptr<TfrmPincipal> main;
    RecordingClock clock;
    QStringList birthdayNames;

    // Opens the login and types each attempt in turn: name, Enter, password, Enter.
    int login(const QList<Attempt>& attempts)
    {
        // The driver answers every dialog that Windows::open shows, and its return value becomes
        // that dialog's result. A birthday greeting is accepted after its Label2 text is recorded.
        Windows::setDriver([&](QDialog* d) {
            if (auto* greeting = qobject_cast<TfrmAniversario*>(d)) {
                birthdayNames << greeting->findChild<QLabel*>("Label2")->text();
                return int(QDialog::Accepted);
            }
            for (const Attempt& a : attempts) {
                auto* name = d->findChild<QLineEdit*>("ValorNome");
                auto* password = d->findChild<QLineEdit*>("ValorSenha");
                name->setText(a.name);
                QTest::keyClick(name, Qt::Key_Return);
                password->setText(a.password);
                QTest::keyClick(password, Qt::Key_Return);
                // QDialog::Rejected is 0, so a result of 0 means the last attempt did not accept
                // the dialog. The loop stops at the first accepted attempt. If none is accepted, 0
                // (Rejected) is returned.
                if (d->result() != 0) break;
            }
            return d->result();
        });
        const int result = Windows::open<TLogin>(main.get(), *main);
        // The lambda captures the attempts argument by reference. Clearing the driver here keeps
        // it from being used after this call returns.
        Windows::setDriver({});
        return result;
    }

    // findChild returns null for an unknown name, so the name must be a label that exists in the
    // main window.
    QString panel(const char* name) const { return main->findChild<QLabel*>(name)->text(); }

private slots:
    void initTestCase()
    {
        db = std::make_unique<TestDatabase>("login", true);
        Clock::install(&clock);
    }
    void cleanupTestCase() { Clock::install(nullptr); }

    // A new window per test starts the status panels from their initial text, for example the
    // "000000" checked in the refusal test.
    void init()
    {
        main = std::make_unique<TfrmPincipal>();
        birthdayNames.clear();
    }

    void masterUserLogsInWithEncryptedPassword()
    {
        db->exec("update cadempresa set cnpj = null where codempresa = 1");
        ScriptedMessages messages;
        QCOMPARE(login({{"ADMIN", "admin"}}), int(QDialog::Accepted));
        QVERIFY(messages.shown().isEmpty());

        const Session& s = Session::current();
        QCOMPARE(s.loginUsuario, QString("ADMIN"));
        QCOMPARE(s.codUsuario, QString("1"));
        QCOMPARE(s.usuario.value("codperfil").toInt(), 1);
        // The user code "1" is shown padded to five digits, "00001".
        QCOMPARE(panel("pstatusCodigo"), QString("00001"));
        QCOMPARE(panel("pstatusUsuario"), QString("ADMIN"));
        // Label1 is visible for the master user. The next test checks it is hidden for another
        // user.
        QVERIFY(!main->findChild<QLabel*>("Label1")->isHidden());
        QCOMPARE(main->findChild<QAction*>("Logoff1")->text(), QString("Logoff de: ADMIN"));
        QCOMPARE(main->findChild<QToolButton*>("btnLogoff")->text(), QString("Logoff de: ADMIN"));
        const QString greeting = main->dashboard()->greetingLabel()->text();
        QVERIFY2(greeting.endsWith(" ADMIN !!!") && greeting.startsWith("BO"), qPrintable(greeting));
        QCOMPARE(db->scalar("select cnpj from cadempresa where codempresa = 1").toString(), QString("00.000.000/0000-00"));
        // The counters are the whole team's for the master user.
        QCOMPARE(main->findChild<QLabel*>("lblAbertos")->text().toInt(),
                 db->scalar("select count(*) from CadChamados c join cadcliente k on k.codcli = c.codcli "
                            "join TipoChamados t on t.CodTipo = c.Tipo where DtEncerrado is null")
                     .toInt());
        // No employee has a birthday today at this point, so no greeting dialog came.
        QVERIFY(birthdayNames.isEmpty());
    }

    void otherUserSeesFiveDigitCodeAndNoClientCount()
    {
        ScriptedMessages messages;
        db->exec("update cadusuario set codusur = 12 where login = 'CARLOS'");
        QCOMPARE(login({{"CARLOS", "carlos"}}), int(QDialog::Accepted));
        QCOMPARE(panel("pstatusCodigo"), QString("00012"));
        QVERIFY(main->findChild<QLabel*>("Label1")->isHidden());
        QCOMPARE(Session::current().codUsuario, QString("12"));
        db->exec("update cadusuario set codusur = 4 where login = 'CARLOS'");
    }

    void wrongLoginsNeverReachTheServerAsStatements_data()
    {
        // The quote and backslash rows would change a statement's meaning if spliced into SQL
        // text. Every row must end in the ordinary refusal and nothing else.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::newRow("wrong password") << "ADMIN" << "admin1";
        QTest::newRow("empty password") << "ADMIN" << "";
        QTest::newRow("quote in name") << "ADMIN' OR '1'='" << "x";
        QTest::newRow("quote in password") << "ADMIN" << "' or '1";
        QTest::newRow("backslash") << "ADMIN\\" << "\\'";
        QTest::newRow("longest name") << "ABCDEFGHIJKLMNO" << "abcdefg";
        QTest::newRow("unknown") << "NINGUEM" << "admin";
    }
    void wrongLoginsNeverReachTheServerAsStatements()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        ScriptedMessages messages;
        // Exactly one refusal warning is expected; any other box shows up in unexpected().
        messages.expect(MessageIcon::Warning, "Senha ou login incorreto!");
        bool stayedOpen = false, passwordCleared = false;
        Windows::setDriver([&](QDialog* d) {
            auto* nameField = d->findChild<QLineEdit*>("ValorNome");
            auto* passwordField = d->findChild<QLineEdit*>("ValorSenha");
            nameField->setText(name);
            passwordField->setText(password);
            // Both fields are filled directly and Enter is pressed only in the password field.
            QTest::keyClick(passwordField, Qt::Key_Return);
            // A result of 0 right after Enter means the dialog is still open after the refusal.
            // The driver then returns Rejected to close it.
            stayedOpen = d->result() == 0;
            passwordCleared = passwordField->text().isEmpty();
            return int(QDialog::Rejected);
        });
        Windows::open<TLogin>(main.get(), *main);
        Windows::setDriver({});
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('|')));
        QVERIFY(messages.allAnswered());
        QCOMPARE(messages.shown().first().caption, QString("Informação"));
        QVERIFY(stayedOpen);
        QVERIFY(passwordCleared);
    }

    void plainPasswordIsMatchedTrimmedAndWithoutCase()
    {
        // The stored password is the plain uppercase 'SENHA1'.
        db->exec("insert into cadusuario (codusur, login, senha, perfil, codfunc, status) values (20, 'PLANO', 'SENHA1', '1', 6, 'S')");
        ScriptedMessages messages;
        messages.expect(MessageIcon::Warning, "Senha ou login incorreto!");
        // The first attempt draws the expected warning. The second is accepted although both name
        // and password have blanks around them and the password differs in case.
        QCOMPARE(login({{"PLANO", "errada"}, {" PLANO ", " senha1"}}), int(QDialog::Accepted));
        QCOMPARE(Session::current().codUsuario, QString("20"));
        QCOMPARE(Session::current().loginUsuario, QString("PLANO"));  // the name stored in the user's row
        QVERIFY(messages.allAnswered());
    }

    // A name typed with blanks around it is still the user's stored name everywhere it is shown and written.
    void loggedInNameIsTheStoredOne_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("stored");
        QTest::newRow("trailing blank, encrypted password") << "MARIA " << "maria12" << "MARIA";
        QTest::newRow("blanks around, plain password") << " PLANO2 " << "senha2" << "PLANO2";
    }
    void loggedInNameIsTheStoredOne()
    {
        QFETCH(QString, typed);
        QFETCH(QString, password);
        QFETCH(QString, stored);
        // The data function runs this test twice. INSERT IGNORE lets the second run skip the
        // existing row instead of failing on a duplicate key.
        db->exec("insert ignore into cadusuario (codusur, login, senha, perfil, codfunc, status) "
                 "values (21, 'PLANO2', 'senha2', '1', 6, 'S')");
        ScriptedMessages messages;
        QCOMPARE(login({{typed, password}}), int(QDialog::Accepted));
        QCOMPARE(Session::current().loginUsuario, stored);
        QCOMPARE(panel("pstatusUsuario"), stored);
        QVERIFY(main->dashboard()->greetingLabel()->text().endsWith(" " + stored + " !!!"));
        QCOMPARE(main->findChild<QToolButton*>("btnLogoff")->text(), "Logoff de: " + stored);
    }

    // The dashboard reloads itself every 30 minutes, but only once somebody has logged in.
    void refreshTimerStartsWithTheLogin()
    {
        // The timer is not running before anyone logs in.
        auto* timer = main->findChild<QTimer*>("Timer1");
        QVERIFY(!timer->isActive());
        ScriptedMessages messages;
        QCOMPARE(login({{"ADMIN", "admin"}}), int(QDialog::Accepted));
        QVERIFY(timer->isActive());
        // 1800000 ms is 30 minutes.
        QCOMPARE(timer->interval(), 1800000);
    }

    // The server is down at start, on a desktop that never activates a new window by itself: the login
    // comes all the same.
    void loginComesWhenTheServerIsDownAtStart()
    {
        // Returning true from eventFilter drops the event, so the main window never receives
        // activation.
        struct NoActivation : QObject {
            bool eventFilter(QObject*, QEvent* e) override
            {
                return e->type() == QEvent::ActivationChange || e->type() == QEvent::WindowActivate;
            }
        } noActivation;
        main->installEventFilter(&noActivation);
        // The server stays unreachable until this object leaves scope at the end of the test.
        const UnreachableServer unreachable(db->settingsFile());
        ScriptedMessages messages;
        messages.expect(MessageIcon::Error, kUnreachable);  // the client list of the show step, and no more
        int asked = 0;
        Windows::setDriver([&](QDialog* d) {
            // Adds 1 for each login dialog the driver sees.
            asked += qobject_cast<TLogin*>(d) != nullptr;
            return int(QDialog::Rejected);
        });
        // With "S" the show step itself opens the login.
        QCOMPARE(Session::current().exibirLogin, QString("S"));
        main->show();
        // QTRY_COMPARE waits, because the login arrives through events after show() returns.
        QTRY_COMPARE(asked, 1);
        Windows::setDriver({});
        main->removeEventFilter(&noActivation);
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('|')));
        QVERIFY(!main->isVisible());  // no login, no program
    }

    void refusedAccountEndsTheProgramBeforeAnythingElse()
    {
        ScriptedMessages messages;
        messages.expect(MessageIcon::Error, "Você está cadastrado no sistema, mas, não \npossui autorização");
        // Gives employee 3 a birthday today. The empty birthdayNames at the end shows that no
        // greeting came with the refusal.
        db->exec("update cadfunc set dtnascimento = current_date - interval 30 year where codfunc = 3");
        QCOMPARE(login({{"JOAO", "joao"}}), int(QDialog::Rejected));
        QCOMPARE(messages.shown().first().caption, QString("Login não autorizado"));
        QVERIFY(messages.shown().first().text.endsWith("\n\nConsulte o administrador do sistema."));
        QVERIFY(messages.unexpected().isEmpty());
        QVERIFY(birthdayNames.isEmpty());
        // Six zeros is the panel's text before any login, so nothing was filled in for the refused
        // user.
        QCOMPARE(panel("pstatusCodigo"), QString("000000"));
    }

    void birthdayGreetsByNicknameOrName()
    {
        ScriptedMessages messages;
        // Employees 2 and 6 get a birthday today. MARIA's greeting shows "MARIA". CARLOS is then
        // moved to employee 6, whose greeting shows "PAULO HENRIQUE ALVES".
        db->exec("update cadfunc set dtnascimento = current_date - interval 30 year where codfunc in (2, 6)");
        QCOMPARE(login({{"MARIA", "maria12"}}), int(QDialog::Accepted));
        QCOMPARE(birthdayNames, QStringList{"MARIA"});
        db->exec("update cadusuario set codfunc = 6 where login = 'CARLOS'");
        QCOMPARE(login({{"CARLOS", "carlos"}}), int(QDialog::Accepted));
        QCOMPARE(birthdayNames, (QStringList{"MARIA", "PAULO HENRIQUE ALVES"}));
        db->exec("update cadusuario set codfunc = 4 where login = 'CARLOS'");
        // Both changes are undone, because the database is shared by the case's tests.
        db->exec("update cadfunc set dtnascimento = '1980-01-01' where codfunc in (2, 6)");
    }

    void clockIsSetFromServerUnlessItIsLocal()
    {
        // Constructing the dialog is enough to trigger the clock step. The braces destroy it at
        // once.
        clock.requests.clear();
        { TLogin dialog(main.get(), *main); }
        QVERIFY(clock.requests.isEmpty());  // host "localhost"

        TestDatabase::admin("CREATE USER IF NOT EXISTS 'vclock'@'127.0.0.1' IDENTIFIED BY 'vclock';"
                            "GRANT ALL ON t_login.* TO 'vclock'@'127.0.0.1';");
        QSettings s(db->settingsFile(), QSettings::IniFormat);
        s.setValue("database/host", "127.0.0.1");
        s.setValue("database/port", qEnvironmentVariableIntValue("VARNEL_DB_PORT"));
        s.setValue("database/user", "vclock");
        s.setValue("database/password", "vclock");
        s.sync();
        Connections::closeAll();
        { TLogin dialog(main.get(), *main); }
        // Exactly one request is made, and it is within five seconds of this machine's clock,
        // since the server runs on the same machine.
        QCOMPARE(clock.requests.size(), 1);
        QVERIFY(qAbs(clock.requests.first().secsTo(QDateTime::currentDateTime())) < 5);

        // Host, user and password go back to the local root account for the tests that follow.
        s.setValue("database/host", "localhost");
        s.setValue("database/user", "root");
        s.setValue("database/password", "");
        s.sync();
        Connections::closeAll();
    }

    // The server is out of reach when the dialog opens: the error box, and the dialog still comes; cancelling it
    // ends the program, so nobody works without a login.
    void unreachableServerStillAsksForLoginAndEndsOnCancel()
    {
        const UnreachableServer unreachable(db->settingsFile());
        ScriptedMessages messages;
        messages.expect(MessageIcon::Error, kUnreachable);  // the client list of the show step, and no more
        bool asked = false;
        Windows::setDriver([&](QDialog* d) {
            asked = qobject_cast<TLogin*>(d) != nullptr;
            return int(QDialog::Rejected);
        });
        // With "N" showing the window does not open the login, so the logoff handler opens it
        // instead.
        Session::current().exibirLogin = "N";
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        // The driver rejects the login, so the handler ends the program and the main window is
        // hidden.
        main->btnLogoffClick();
        Windows::setDriver({});
        QVERIFY(asked);
        QVERIFY(messages.allAnswered());
        QVERIFY(messages.unexpected().isEmpty());
        QVERIFY(!main->isVisible());
    }

    void logoffReplacesUserAndCancelEndsProgram()
    {
        ScriptedMessages messages;
        QCOMPARE(login({{"ADMIN", "admin"}}), int(QDialog::Accepted));
        // Keeps show() from asking for a login again.
        Session::current().exibirLogin = "N";
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));

        // Logoff, then another user.
        int logins = 0;
        // Each login shown is answered as MARIA, with Enter pressed in the password field.
        Windows::setDriver([&](QDialog* d) {
            ++logins;
            d->findChild<QLineEdit*>("ValorNome")->setText("MARIA");
            d->findChild<QLineEdit*>("ValorSenha")->setText("maria12");
            QTest::keyClick(d->findChild<QLineEdit*>("ValorSenha"), Qt::Key_Return);
            return d->result();
        });
        main->findChild<QToolButton*>("btnLogoff")->click();
        QCOMPARE(logins, 1);
        // 2 is MARIA's user code.
        QCOMPARE(Session::current().codUsuario, QString("2"));
        QCOMPARE(panel("pstatusUsuario"), QString("MARIA"));
        QVERIFY(main->isVisible());

        // Logoff, then cancel: the program ends.
        Windows::setDriver([&](QDialog* d) {
            // BitBtn2 cancels, so the result the driver returns is Rejected.
            QTest::mouseClick(d->findChild<QPushButton*>("BitBtn2"), Qt::LeftButton);
            return d->result();
        });
        main->findChild<QToolButton*>("btnLogoff")->click();
        Windows::setDriver({});
        QVERIFY(!main->isVisible());
        // Cancelling hides the program, but the session keeps the last user's code.
        QCOMPARE(Session::current().codUsuario, QString("2"));
    }
};

VARNEL_TEST_MAIN(TestLogin)
#include "tst_login.moc"
