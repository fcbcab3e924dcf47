// The user register on the demo database, worked as a user does: only the master user opens it, a new user
// logs in with the password typed here, a blank password box keeps the stored password and a typed one
// replaces it, the master user's row is not edited, the required fields, the jump by login prefix.
#include "app/clock.h"
#include "app/login.h"
#include "app/mainwindow.h"
#include "forms/searchpanel.h"
#include "platform/coderadiogroup.h"
#include "platform/grid.h"
#include "platform/session.h"
#include "registers/users/userregister.h"
#include "tests/support/statementcount.h"
#include "tests/support/strictapplication.h"
#include "tests/support/testmain.h"
#include "tests/support/testdb.h"
#include "tests/support/windowtest.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

using namespace WindowTest;
using State = RegisterWindow::State;

namespace {
class RecordingClock : public ClockSetter {
public:
    bool setLocalDateTime(const QDateTime&) override { return false; }
};

// Chooses the user in the list as a user does: the list page, the row, Enter.
void pick(TfrmCadastroUsuario* w, const QString& login)
{
    // The window is only shown and activated on first use, since tests build it hidden and the key
    // click at the end must reach the grid in an active window.
    if (!w->isVisible()) {
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    // Page 1 holds the list; choosing a row with Enter brings the window back to page 0, as
    // checked after pick in blankPasswordKeepsTheStoredOneAndATypedOneReplacesIt.
    child<QTabWidget>(w, "PageControl1")->setCurrentIndex(1);
    auto* grid = child<DataGrid>(w, "DBGrid1");
    // find gives a negative row when the login is absent. QVERIFY2 then fails with the login as
    // its message and returns from pick only, so the caller goes on with whatever row is shown.
    const int row = grid->listModel()->find("login", login);
    QVERIFY2(row >= 0, qPrintable(login));
    grid->setFocus();
    grid->setCurrentIndex(grid->listModel()->index(row, 0));
    // Enter on the grid is what loads the chosen row into the edit page; setting the current index
    // alone is not relied on.
    QTest::keyClick(grid, Qt::Key_Return);
}
}  // namespace

// QtTest runs the private slots in declaration order, and later tests use rows earlier ones leave.
// For example, PEDRO is created in newUserLogsInWithThePasswordTypedHere and edited by the next
// two tests, and SEM CAIXA from unknownCashCodeOnlyGivesANotice is the expected last login in
// enterJumpsToTheNearestLogin.
class TestUserRegister : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;
    // The login dialog opens with this window as parent and argument, and onlyTheMasterUserOpensIt
    // triggers its CadUsuario action.
    std::unique_ptr<TfrmPincipal> main;
    // Installed as the clock in initTestCase and uninstalled in cleanupTestCase before the fixture
    // is destroyed. Its only override returns false for any date-time.
    RecordingClock clock;

    // The login dialog: name, Enter, password, Enter. A refused login shows its box once.
    bool logsIn(const QString& name, const QString& password, bool refused = false)
    {
        // A refused login is expected to show exactly this warning once; any other box counts as
        // unexpected.
        ScriptedMessages messages;
        if (refused) messages.expect(MessageIcon::Warning, "Senha ou login incorreto!");
        // The driver runs when the dialog opens. It types the name, presses Enter, types the
        // password, presses Enter again, then hands back the dialog's result.
        Windows::setDriver([&](QDialog* d) {
            auto* nameField = d->findChild<QLineEdit*>("ValorNome");
            auto* passwordField = d->findChild<QLineEdit*>("ValorSenha");
            nameField->setText(name);
            QTest::keyClick(nameField, Qt::Key_Return);
            passwordField->setText(password);
            QTest::keyClick(passwordField, Qt::Key_Return);
            return d->result();
        });
        const int result = Windows::open<TLogin>(main.get(), *main);
        // The driver is cleared so later windows are not scripted by this lambda.
        Windows::setDriver({});
        // When the boxes differ from the script, the result is `refused`, so the caller's
        // assertion fails either way. With refused=true and no warning shown, this returns true
        // and `!logsIn(...)` fails. With refused=false and any box shown, it returns false.
        if (!messages.allAnswered() || !messages.unexpected().isEmpty()) return refused;
        // Success needs both an accepted dialog and the session login equal to the typed name as
        // given, so callers pass the stored uppercase login such as "PEDRO".
        return result == QDialog::Accepted && Session::current().loginUsuario == name;
    }

    QByteArray storedPassword(const QString& login) const
    {
        // The binary password column is read as hex text so two reads can be compared byte for
        // byte.
        return db->scalar("select hex(senha) from cadusuario where login = ?", {login}).toByteArray();
    }

    // A new user typed into the window and saved.
    void createUser(TfrmCadastroUsuario& w, const QString& login, const QString& password)
    {
        click(&w, "btnNovo");
        type(&w, "edtLogin", login);
        type(&w, "edtSenha", password);
        // Profile "1" and function index 5 are what the saved row is checked against in
        // newUserLogsInWithThePasswordTypedHere, as perfil 1 and CodFunc 5.
        choose(&w, "dbPerfil", "1");
        type(&w, "edtDepto", "suporte");
        choose(&w, "lbFunc", 5);
        type(&w, "edtCodCaixa", "1");
        // Leaving the cash field runs its exit check before saving;
        // unknownCashCodeOnlyGivesANotice shows that check raises its notice on leave, not on
        // save.
        leave(child<QLineEdit>(&w, "edtCodCaixa"));
        click(&w, "btnSalvar");
    }

private slots:
    void initTestCase()
    {
        db = std::make_unique<TestDatabase>("userregister", true);
        // The clock is installed before the main window is built and removed only after it is
        // destroyed in cleanupTestCase.
        Clock::install(&clock);
        main = std::make_unique<TfrmPincipal>();
    }
    void cleanupTestCase()
    {
        main.reset();
        Clock::install(nullptr);
    }
    // Each test starts as user "1", the user allowed to open the register; a test that switches
    // user is reset here.
    void init() { Session::current().codUsuario = "1"; }
    // Anything the strict application recorded as escaped during a test fails it, listing the
    // entries joined with '|'.
    void cleanup() { QVERIFY2(StrictApplication::escaped.isEmpty(), qPrintable(StrictApplication::escaped.join('|'))); }

    void onlyTheMasterUserOpensIt()
    {
        auto* action = main->findChild<QAction*>("CadUsuario");
        // User "4" is refused. work returns false because no register window opens, and the
        // warning must be shown with its caption.
        Session::current().codUsuario = "4";
        {
            ScriptedMessages messages;
            messages.expect(MessageIcon::Warning, "Usuário sem acesso para essa operação");
            QVERIFY(!work<TfrmCadastroUsuario>([&] { action->trigger(); }, [](TfrmCadastroUsuario*) {}));
            QVERIFY(messages.allAnswered());
            QCOMPARE(messages.shown().first().caption, QString("Atenção"));
        }
        // The master user is restored so the second trigger opens the window with no box at all.
        Session::current().codUsuario = "1";
        ScriptedMessages messages;
        QString caption;
        QVERIFY(work<TfrmCadastroUsuario>([&] { action->trigger(); },
                                          [&](TfrmCadastroUsuario* w) { caption = w->windowTitle(); }));
        QCOMPARE(caption, QString("Cadastro de Usuários"));
        QVERIFY(messages.shown().isEmpty());
    }

    // Opening costs a handful of round trips once its statements are prepared.
    void opensInAHandfulOfRoundTrips()
    {
        ScriptedMessages messages;
        { TfrmCadastroUsuario warm(nullptr); }
        const int trips = StatementCount::of(Conn::MySqlDatabase1, [] { TfrmCadastroUsuario w(nullptr); });
        // At most five statements reach Conn::MySqlDatabase1; the actual count is printed on
        // failure.
        QVERIFY2(trips <= 5, qPrintable(QString::number(trips)));
    }

    void openingShowsTheFirstUserInBrowse()
    {
        TfrmCadastroUsuario w(nullptr);
        QCOMPARE(w.state(), State::Browse);
        QCOMPARE(child<QTabWidget>(&w, "PageControl1")->currentIndex(), 0);
        QVERIFY(w.button("btnNovo")->isEnabled() && w.button("btnSair")->isEnabled());
        // In browse only new and exit are usable; editing and saving wait for a chosen row.
        QVERIFY(!w.button("btnAlterar")->isEnabled() && !w.button("btnSalvar")->isEnabled());
        for (const char* name : {"edtLogin", "edtSenha", "edtPerfil", "edtDepto", "edtCodCaixa"})
            QVERIFY2(!child<QWidget>(&w, name)->isEnabled(), name);
        // The permission boxes stay enabled while the edits are not, which is why
        // theMasterUsersRowIsNotEdited checks a click on one.
        for (const char* name : {"DBCheckBox1", "DBCheckBox5", "DBCheckBox9"})
            QVERIFY2(child<QCheckBox>(&w, name)->isEnabled(), name);
        QCOMPARE(child<QLineEdit>(&w, "edtLogin")->text(), QString("ADMIN"));
        QCOMPARE(child<QLabel>(&w, "lblCaixa")->text(), db->scalar("select banco from cadbanco where codbanco = 1").toString());
        QVERIFY(child<QLineEdit>(&w, "edtSenha")->text().isEmpty());
        // The list holds every row of cadusuario, not a page of it.
        QCOMPARE(child<DataGrid>(&w, "DBGrid1")->listModel()->totalRows(),
                 db->scalar("select count(*) from cadusuario").toInt());
    }

    void newUserLogsInWithThePasswordTypedHere()
    {
        ScriptedMessages messages;
        {
            TfrmCadastroUsuario w(nullptr);
            // Typed in mixed case and stored uppercase: the login becomes PEDRO and the department
            // SUPORTE. Status S and LiberaPreco N are not typed here, yet are expected in the
            // saved row.
            createUser(w, "pedro", "Segr3do");
            QCOMPARE(w.state(), State::Browse);
            QVERIFY(!w.button("btnAlterar")->isEnabled());
            // After saving, the password box is blank again; the stored value is never shown.
            QVERIFY(child<QLineEdit>(&w, "edtSenha")->text().isEmpty());
        }
        QVERIFY2(messages.shown().isEmpty(), qPrintable(messages.unexpected().join('|')));
        QCOMPARE(db->scalar("select concat(perfil, '|', depto, '|', CodFunc, '|', codcaixa, '|', status, '|', "
                            "LiberaPreco) from cadusuario where login = 'PEDRO'")
                     .toString(),
                 QString("1|SUPORTE|5|1|S|N"));
        // Kept as the login compares it, never in the clear.
        QCOMPARE(db->scalar("select senha = AES_ENCRYPT('segr3do', '4729') from cadusuario where login = 'PEDRO'").toInt(), 1);
        // Zero means the lowercased stored bytes do not contain the password text. The password
        // typed as "Segr3do" is compared and later logged in as "segr3do".
        QCOMPARE(db->scalar("select locate('segr3do', lower(senha)) from cadusuario where login = 'PEDRO'").toInt(), 0);
        QVERIFY(logsIn("PEDRO", "segr3do"));
        // A wrong password must be refused with the warning box and leave the session unchanged.
        QVERIFY(!logsIn("PEDRO", "outra", true));
    }

    void blankPasswordKeepsTheStoredOneAndATypedOneReplacesIt()
    {
        ScriptedMessages messages;
        const QByteArray before = storedPassword("PEDRO");
        // The row comes from the previous test, so a stored password must already exist.
        QVERIFY(!before.isEmpty());
        {
            TfrmCadastroUsuario w(nullptr);
            pick(&w, "PEDRO");
            QCOMPARE(child<QTabWidget>(&w, "PageControl1")->currentIndex(), 0);
            QVERIFY(w.button("btnAlterar")->isEnabled());
            click(&w, "btnAlterar");
            QCOMPARE(w.state(), State::Edit);
            // Editing also starts with a blank password box. Saving with it blank must keep the
            // old bytes, as checked after the save.
            QVERIFY(child<QLineEdit>(&w, "edtSenha")->text().isEmpty());
            type(&w, "edtDepto", "comercial");
            click(&w, "btnSalvar");
            QCOMPARE(w.state(), State::Browse);
        }
        QCOMPARE(db->scalar("select depto from cadusuario where login = 'PEDRO'").toString(), QString("COMERCIAL"));
        QCOMPARE(storedPassword("PEDRO"), before);
        QVERIFY(logsIn("PEDRO", "segr3do"));

        {
            TfrmCadastroUsuario w(nullptr);
            pick(&w, "PEDRO");
            click(&w, "btnAlterar");
            type(&w, "edtSenha", "nova");
            click(&w, "btnSalvar");
        }
        // After the new password is saved, the old one is refused and the new one is accepted.
        QVERIFY(!logsIn("PEDRO", "segr3do", true));
        QVERIFY(logsIn("PEDRO", "nova"));
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('|')));
    }

    // The row and its password stand together: a password the server refuses keeps the row unchanged too,
    // and the window stays in editing with what was typed.
    void aRefusedPasswordKeepsTheRowUnchanged()
    {
        const QString database = db->name();
        // The delimiter lines let the trigger body keep its semicolons. `<=>` is null-safe, so any
        // change of senha, including from or to NULL, raises SQLSTATE 45000 with the message
        // expected below.
        TestDatabase::admin("use " + database + ";\ndelimiter //\n"
                            "create trigger senha_recusada before update on cadusuario for each row begin "
                            "if not (new.senha <=> old.senha) then "
                            "signal sqlstate '45000' set message_text = 'senha recusada'; end if; end//\n"
                            "delimiter ;\n");
        // The department before the attempt; the row must still hold it after the refused save.
        const QString before = db->scalar("select depto from cadusuario where login = 'PEDRO'").toString();
        ScriptedMessages messages;
        messages.expect(MessageIcon::Error, "senha recusada");
        {
            TfrmCadastroUsuario w(nullptr);
            pick(&w, "PEDRO");
            click(&w, "btnAlterar");
            type(&w, "edtDepto", "financeiro");
            type(&w, "edtSenha", "outra");
            click(&w, "btnSalvar");
            // The failed save keeps the window in Edit with both typed values, uppercase for the
            // department and as typed for the password.
            QCOMPARE(w.state(), State::Edit);
            QCOMPARE(child<QLineEdit>(&w, "edtDepto")->text(), QString("FINANCEIRO"));
            QCOMPARE(child<QLineEdit>(&w, "edtSenha")->text(), QString("outra"));
            // Cancelling leaves edit mode before the window is destroyed.
            click(&w, "btnCancelar");
        }
        // The trigger is dropped before the next test so later updates of cadusuario are not
        // refused.
        TestDatabase::admin("use " + database + ";\ndrop trigger senha_recusada;\n");
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('|')));
        QVERIFY(messages.allAnswered());
        // The department typed with the refused password was not written either: the row and the
        // password change fail together.
        QCOMPARE(db->scalar("select depto from cadusuario where login = 'PEDRO'").toString(), before);
    }

    void theMasterUsersRowIsNotEdited()
    {
        ScriptedMessages messages;
        messages.expect(MessageIcon::Information, "Não é possível alterar o usuário ADMIN.");
        const QByteArray before = storedPassword("ADMIN");
        TfrmCadastroUsuario w(nullptr);
        pick(&w, "ADMIN");
        // Asking to edit ADMIN shows the notice and leaves the window in browse with editing
        // disabled.
        click(&w, "btnAlterar");
        QVERIFY(messages.allAnswered());
        QCOMPARE(messages.shown().first().caption, QString("Atenção!"));
        QCOMPARE(w.state(), State::Browse);
        QVERIFY(!w.button("btnAlterar")->isEnabled());
        QVERIFY(!child<QLineEdit>(&w, "edtLogin")->isEnabled());
        // A permission box is never disabled, yet a change there cannot start editing the master user.
        child<QCheckBox>(&w, "DBCheckBox2")->click();
        QCOMPARE(w.state(), State::Browse);
        QVERIFY(child<QCheckBox>(&w, "DBCheckBox2")->isChecked());
        QCOMPARE(storedPassword("ADMIN"), before);
    }

    void permissionBoxesEditTheChosenUser()
    {
        ScriptedMessages messages;
        TfrmCadastroUsuario w(nullptr);
        pick(&w, "CARLOS");
        // For any other user, a click on a permission box alone starts editing.
        child<QCheckBox>(&w, "DBCheckBox3")->click();
        QCOMPARE(w.state(), State::Edit);
        child<CodeRadioGroup>(&w, "rgCompra")->button("S")->click();
        // Choosing S in rgCompra is expected to leave DBCheckBox5 checked.
        QVERIFY(child<QCheckBox>(&w, "DBCheckBox5")->isChecked());
        click(&w, "btnSalvar");
        QCOMPARE(db->scalar("select concat(LiberaAtraso, AlteraCompra) from cadusuario where login = 'CARLOS'").toString(),
                 QString("SS"));
        // CARLOS still logs in with his old password, since the blank password box kept it.
        QVERIFY(logsIn("CARLOS", "carlos"));
        QVERIFY(messages.shown().isEmpty());
    }

    void missingRequiredValuesKeepTheRowOpen_data()
    {
        QTest::addColumn<QString>("blank");
        QTest::newRow("login") << "edtLogin";
        QTest::newRow("password of a new user") << "edtSenha";
        QTest::newRow("profile") << "edtPerfil";
        QTest::newRow("department") << "edtDepto";
        QTest::newRow("cash") << "edtCodCaixa";
    }
    void missingRequiredValuesKeepTheRowOpen()
    {
        QFETCH(QString, blank);
        ScriptedMessages messages;
        messages.expect(MessageIcon::Information, "Existem campos que faltam ser preenchidos, por favor, verique");
        const int users = db->scalar("select count(*) from cadusuario").toInt();
        TfrmCadastroUsuario w(nullptr);
        click(&w, "btnNovo");
        type(&w, "edtLogin", "incompleto");
        type(&w, "edtSenha", "abc");
        type(&w, "edtPerfil", "1");
        type(&w, "edtDepto", "x");
        type(&w, "edtCodCaixa", "1");
        // Three spaces count as missing. The password of a new user is instead set to empty, so
        // its row tests an empty box.
        type(&w, blank, "   ");
        if (blank == "edtSenha") type(&w, blank, "");
        click(&w, "btnSalvar");
        QVERIFY(messages.allAnswered());
        QCOMPARE(w.state(), State::Insert);
        // Whichever field is blank, the login box is expected with a cyan background after the
        // refusal.
        QCOMPARE(child<QLineEdit>(&w, "edtLogin")->palette().color(QPalette::Base), QColor(Qt::cyan));
        // Nothing is inserted while a required value is missing; the window stays in Insert.
        QCOMPARE(db->scalar("select count(*) from cadusuario").toInt(), users);
    }

    void unknownCashCodeOnlyGivesANotice()
    {
        ScriptedMessages messages;
        // An unknown cash code gives only this notice on leaving the field; the save still goes
        // through.
        messages.expect(MessageIcon::Information, "O código do caixa digitado ná está correto");
        TfrmCadastroUsuario w(nullptr);
        click(&w, "btnNovo");
        type(&w, "edtLogin", "sem caixa");
        type(&w, "edtSenha", "abc");
        type(&w, "edtPerfil", "1");
        type(&w, "edtDepto", "x");
        type(&w, "edtCodCaixa", "999");
        leave(child<QLineEdit>(&w, "edtCodCaixa"));
        QVERIFY(messages.allAnswered());
        click(&w, "btnSalvar");
        // The row is saved with the unknown code 999 as typed.
        QCOMPARE(db->scalar("select codcaixa from cadusuario where login = 'SEM CAIXA'").toInt(), 999);
    }

    void badInput_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("stored");  // empty: refused
        QTest::addColumn<QString>("refusal");

        // Quotes, backslashes and accented letters are stored as typed, only uppercased.
        QTest::newRow("quotes") << "edtDepto" << "d'água \"x\"" << "depto" << "D'ÁGUA \"X\"" << "";
        QTest::newRow("backslashes") << "edtDepto" << "a\\b\\\\" << "depto" << "A\\B\\\\" << "";
        // Long pastes are cut to the column width: 10000 letters become 50 in depto and 15 in
        // login.
        QTest::newRow("pasted 10000") << "edtDepto" << QString(10000, 'z') << "depto" << QString(50, 'Z') << "";
        QTest::newRow("login pasted 10000") << "edtLogin" << QString(10000, 'w') << "login" << QString(15, 'W') << "";
        // Non-integer cash codes are refused with a warning and nothing is inserted.
        QTest::newRow("cash with letters") << "edtCodCaixa" << "1a" << "codcaixa" << ""
                                           << "Valor inválido no campo Caixa Movimentação";
        QTest::newRow("cash 1.2.3") << "edtCodCaixa" << "1.2.3" << "codcaixa" << ""
                                    << "Valor inválido no campo Caixa Movimentação";
        QTest::newRow("cash 1e308") << "edtCodCaixa" << "1e308" << "codcaixa" << ""
                                    << "Valor inválido no campo Caixa Movimentação";
        // "-0" is stored as 0. Ten thousand nines are stored as 999999999, nine digits.
        QTest::newRow("cash -0") << "edtCodCaixa" << "-0" << "codcaixa" << "0" << "";
        QTest::newRow("cash 10000 digits") << "edtCodCaixa" << QString(10000, '9') << "codcaixa" << "999999999" << "";
    }
    void badInput()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, column);
        QFETCH(QString, stored);
        QFETCH(QString, refusal);
        ScriptedMessages messages;
        if (!refusal.isEmpty()) messages.expect(MessageIcon::Warning, refusal);
        // Each accepted row leaves a row behind: the long-login case leaves depto ENTRADA, and the
        // others leave login ENTRADA. Both are removed so the count and the newest-row check see
        // only this run's insert.
        db->exec("delete from cadusuario where depto = 'ENTRADA' or login = 'ENTRADA'");
        const int before = db->scalar("select count(*) from cadusuario").toInt();
        TfrmCadastroUsuario w(nullptr);
        click(&w, "btnNovo");
        type(&w, "edtLogin", "entrada");
        type(&w, "edtSenha", "x");
        type(&w, "edtPerfil", "1");
        type(&w, "edtDepto", "entrada");
        type(&w, "edtCodCaixa", "1");
        auto* edit = child<QLineEdit>(&w, field);
        edit->setFocus();
        edit->selectAll();
        QGuiApplication::clipboard()->setText(typed);
        // All existing text is selected and replaced by a paste through the clipboard, as a user
        // would do, rather than by typed keys.
        edit->paste();
        click(&w, "btnSalvar");
        QVERIFY(messages.allAnswered());
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('|')));
        if (refusal.isEmpty()) {
            QCOMPARE(db->scalar("select count(*) from cadusuario").toInt(), before + 1);
            // The new row is taken as the highest codusur.
            QCOMPARE(db->scalar("select " + column + " from cadusuario order by codusur desc limit 1").toString(), stored);
        } else {
            QCOMPARE(w.state(), State::Insert);
            QCOMPARE(db->scalar("select count(*) from cadusuario").toInt(), before);
        }
    }

    // Quotes and backslashes in a password are kept as typed, and the login takes them.
    void passwordWithQuotesLogsIn()
    {
        ScriptedMessages messages;
        {
            TfrmCadastroUsuario w(nullptr);
            createUser(w, "aspas", "a'\\\"b");
        }
        QVERIFY(logsIn("ASPAS", "a'\\\"b"));
        // A prefix of the password is refused with the warning.
        QVERIFY(!logsIn("ASPAS", "a'", true));
    }

    void enterJumpsToTheNearestLogin_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // The grid lands on the first login at or after the typed text, compared
        // case-insensitively, among the rows earlier tests left. For example, "b" lands on CARLOS,
        // "zz" lands on the last login SEM CAIXA, and a quote lands on ADMIN.
        QTest::newRow("exact") << "maria" << "MARIA";
        QTest::newRow("prefix") << "ca" << "CARLOS";
        QTest::newRow("between") << "b" << "CARLOS";
        QTest::newRow("after every login") << "zz" << "SEM CAIXA";
        QTest::newRow("a quote") << "'" << "ADMIN";
    }
    void enterJumpsToTheNearestLogin()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        ScriptedMessages messages;
        TfrmCadastroUsuario w(nullptr);
        // The search box is on the list page, so that page is opened first.
        child<QTabWidget>(&w, "PageControl1")->setCurrentIndex(1);
        type(&w, "Edit1", typed);
        QTest::keyClick(child<QLineEdit>(&w, "Edit1"), Qt::Key_Return);
        auto* grid = child<DataGrid>(&w, "DBGrid1");
        // Both the grid's current row and the login box on the edit page must show the login
        // reached.
        QCOMPARE(grid->listModel()->value(grid->currentRowIndex(), "login").toString(), shown);
        QCOMPARE(child<QLineEdit>(&w, "edtLogin")->text(), shown);
        QVERIFY(messages.shown().isEmpty());
    }
};

VARNEL_TEST_MAIN(TestUserRegister)
#include "tst_userregister.moc"
