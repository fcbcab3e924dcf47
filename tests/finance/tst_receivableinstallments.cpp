// The receivable installment generator on the real database, worked as a user does: the numbered series with
// its columns, the card digits, the reset of Novo, the keys, and the refusals before anything is written.
#include "app/mainwindow.h"
#include "finance/financelinks.h"
#include "finance/receivableinstallments.h"
#include "platform/coderadiogroup.h"
#include "platform/lookupcombo.h"
#include "platform/session.h"
#include "platform/sql.h"
#include "tests/support/installmentmessages.h"
#include "tests/support/strictapplication.h"
#include "tests/support/testmain.h"
#include "tests/support/testdb.h"
#include "tests/support/windowtest.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSqlQuery>

using namespace WindowTest;

namespace {
using InstallmentMessages::kDone;
using InstallmentMessages::kQuestion;

// Takes day, month and year in that order so the expected due dates below read like the dd/MM
// dates the window shows; QDate itself wants the year first.
QDate d(int day, int month, int year)
{
    return QDate(year, month, day);
}

// Types a complete valid series: client and account 9001 (the seeded codes), amount 100,00, the
// count and the first due date as bare digits such as "15012025" for 15/01/2025. Leaving each code
// field runs its lookup, which fills the labels the tests read. The history is typed in lower case
// while the tests look rows up by the upper-case text, so a row only matches if the window stored
// it upper-cased.
void fill(QWidget* w, const QString& history, const QString& count = "3", const QString& firstDue = "15012025")
{
    type(w, "edtCodCli", "9001");
    leave(child<QLineEdit>(w, "edtCodCli"));
    type(w, "edtConta", "9001");
    leave(child<QLineEdit>(w, "edtConta"));
    type(w, "edtValor", "100,00");
    type(w, "edtParcela", count);
    type(w, "edtHistorico", history.toLower());
    type(w, "edtVencimento", firstDue);
}

// Counts the receivables written with exactly this history; the refusal tests expect 0 here to
// prove nothing reached the table.
qint64 rowsOf(const QString& history)
{
    return Sql::scalar(Conn::UniConnection1, "select count(*) from contasreceber where historico = ?", {history})
        .toLongLong();
}
}  // namespace

// One test database and one main window serve every test in the class, so rows and cadmoeda
// changes made by one test are still there in the tests after it.
class TestReceivableInstallments : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;
    // Kept for the whole run; each test reaches the installment window through this window's
    // AdvGlowButton7 action.
    std::unique_ptr<TfrmPincipal> main;

    // Triggers the main window's action and hands the TfrmLancParcelas it opens to the steps;
    // QVERIFY fails the calling test when work returns false.
    void onWindow(const std::function<void(TfrmLancParcelas*)>& steps)
    {
        QVERIFY(work<TfrmLancParcelas>([&] { child<QAction>(main.get(), "AdvGlowButton7")->trigger(); }, steps));
    }

private slots:
    void initTestCase()
    {
        db = std::make_unique<TestDatabase>("receivables", true);
        // Client 9001's fantasia is what DBText2 shows and its cliente is what DBText3 shows, as
        // threeMonthlyReceivables checks.
        db->exec("insert into cadcliente (codcli, cliente, fantasia) values (9001, 'MERCADO BOA VISTA LTDA', "
                 "'MERCADO BOA VISTA')");
        db->exec("insert into cadcontagerencial (codconta, descricao, codgrupoconta, despesa, Fixa, CodContaN4) "
                 "values (9001, 'MENSALIDADES AVULSAS', 1, 'N', 'N', '0')");
        // Both means of payment are of type PR, and their names sort with 9001 first, which is why
        // the window's default is 9001 and 9002 has to be chosen on purpose.
        db->exec("insert into cadmoeda (codmoeda, moeda, tipo) values (9001, 'A PROMISSORIA', 'PR'), "
                 "(9002, 'B PROMISSORIA', 'PR')");
        // The written rows must carry this user: Usuario ADMIN and CodUsuario 1.
        Session& s = Session::current();
        s.codUsuario = "1";
        s.loginUsuario = "ADMIN";
        main = std::make_unique<TfrmPincipal>();
    }

    void cleanup()
    {
        // Runs after every test function and fails it when StrictApplication::escaped is not
        // empty, printing each entry on its own line.
        QVERIFY2(StrictApplication::escaped.isEmpty(), qPrintable(StrictApplication::escaped.join('\n')));
    }

    void opensWithItsDefaultsAndKeys()
    {
        onWindow([](TfrmLancParcelas* w) {
            QCOMPARE(w->windowTitle(), QString("Gerador de Parcelas Contas a Receber"));
            QCOMPARE(w->state(), InstallmentWindow::State::Idle);
            const QString today = QDate::currentDate().toString("dd/MM/yyyy");
            QCOMPARE(child<QLineEdit>(w, "edtCodCli")->text(), QString("0"));
            QCOMPARE(child<QLineEdit>(w, "edtConta")->text(), QString("1"));
            QCOMPARE(child<QLineEdit>(w, "edtValor")->text(), QString("0,00"));
            QCOMPARE(child<QLineEdit>(w, "edtDtEmissao")->text(), today);
            QCOMPARE(child<QLineEdit>(w, "edtVencimento")->text(), today);
            QVERIFY(child<QLineEdit>(w, "edtVencimento")->isEnabled());
            QVERIFY(!child<QLineEdit>(w, "edtValor")->isEnabled());
            // A new window starts in mode "M"; novoResetsTheFields shows that Novo keeps whatever
            // mode was picked.
            QCOMPARE(child<CodeRadioGroup>(w, "RadioGroup1")->code(), QString("M"));
            QCOMPARE(child<LookupCombo>(w, "dbMoeda")->currentData().toInt(), 9001);  // the first "PR" by name
            QCOMPARE(child<QLabel>(w, "DBText4")->text(), QString("A PROMISSORIA"));
            QCOMPARE(child<LookupCombo>(w, "lcbFilial")->currentData().toInt(), 1);

            // F5 is Salvar, which is disabled while Idle, so the state must stay Idle until F1
            // starts an entry.
            press(w, Qt::Key_F5);  // Salvar is disabled: nothing
            press(w, Qt::Key_F1);
            QCOMPARE(w->state(), InstallmentWindow::State::Entry);
            QVERIFY(!child<QPushButton>(w, "btnSair")->isEnabled());
            QVERIFY(!child<QPushButton>(w, "btnNovo")->isEnabled());
            // Counts closes from this point on, so the one Escape that does close the window shows
            // up as exactly one.
            QSignalSpy closed(w, &QDialog::finished);
            press(w, Qt::Key_Escape);  // Sair is disabled while a series is typed: the window stays open
            QCOMPARE(w->state(), InstallmentWindow::State::Entry);
            QCOMPARE(closed.count(), 0);
            QCOMPARE(w->result(), int(QDialog::Rejected));
            // F6 cancels the entry: the state goes back to Idle and the due date field is
            // disabled, which lets Escape close the window.
            press(w, Qt::Key_F6);
            QCOMPARE(w->state(), InstallmentWindow::State::Idle);
            QVERIFY(!child<QLineEdit>(w, "edtVencimento")->isEnabled());
            press(w, Qt::Key_Escape);
            QCOMPARE(closed.count(), 1);
        });
    }

    // Three monthly installments of 100,00 from 15/01, numbered 1, 2 and 3, with every column the row needs.
    void threeMonthlyReceivables()
    {
        // The scripted answers run in order: the confirming question is answered Yes, then the
        // completion notice is expected.
        ScriptedMessages messages;
        messages.expectQuestion(kQuestion, true);
        messages.expect(MessageIcon::Information, kDone);
        onWindow([](TfrmLancParcelas* w) {
            click(w, "btnNovo");
            fill(w, "MENSALIDADE AVULSA");
            QCOMPARE(child<QLabel>(w, "DBText2")->text(), QString("MERCADO BOA VISTA"));
            QCOMPARE(child<QLabel>(w, "DBText3")->text(), QString("MERCADO BOA VISTA LTDA"));
            QCOMPARE(child<QLabel>(w, "DBText1")->text(), QString("MENSALIDADES AVULSAS"));
            choose(w, "dbMoeda", 9002);
            // "12.345-6" must be stored as its digits 123456 and "sem" as eleven zeros, the same
            // rule cardDigits checks; comanda 77 is typed but the row must keep comanda null.
            type(w, "edtCv", "12.345-6");
            type(w, "edtAutorizacao", "sem");
            type(w, "edtComanda", "77");
            // The emission date is typed as 01/01/2020, yet dtfaturamento and cxencerrado must
            // still come out as the database's current date.
            type(w, "edtDtEmissao", "01012020");
            press(w, Qt::Key_F5);
            QCOMPARE(w->state(), InstallmentWindow::State::Idle);
            click(w, "btnSair");
        });
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('\n')));
        QVERIFY(messages.allAnswered());

        // Today is read from the database with current_date rather than QDate::currentDate, so the
        // dates stamped by the server are compared against the server's own clock.
        const QDate today = Sql::scalar(Conn::UniConnection1, "select current_date").toDate();
        QSqlQuery q = Sql::exec(Conn::UniConnection1,
                                "select * from contasreceber where historico = ? order by codrec", {"MENSALIDADE AVULSA"});
        // Monthly mode keeps the day of month: 15/01 becomes 15/02 and then 15/03 for installments
        // 1, 2 and 3.
        const QList<QDate> due{d(15, 1, 2025), d(15, 2, 2025), d(15, 3, 2025)};
        int n = 0;
        while (q.next()) {
            QCOMPARE(q.value("parcela").toString(), QString::number(n + 1));
            QCOMPARE(q.value("dtvencimento").toDate(), due[n]);
            QCOMPARE(q.value("vlliq").toDouble(), 100.0);
            QCOMPARE(q.value("numped").toLongLong(), 0);
            QCOMPARE(q.value("avulso").toString(), QString("S"));
            QCOMPARE(q.value("codcli").toInt(), 9001);
            QCOMPARE(q.value("codconta").toInt(), 9001);
            QCOMPARE(q.value("cxencerrado").toDate(), today);
            QCOMPARE(q.value("dtfaturamento").toDate(), today);
            QCOMPARE(q.value("moeda").toInt(), 9002);
            QCOMPARE(q.value("moedaorig").toInt(), 9002);
            QCOMPARE(q.value("numerodocumento").toString(), QString("123456"));
            QCOMPARE(q.value("autorizacao").toString(), QString("00000000000"));
            QCOMPARE(q.value("Usuario").toString(), QString("ADMIN"));
            QCOMPARE(q.value("CodUsuario").toInt(), 1);
            QCOMPARE(q.value("CodFilial").toInt(), 1);
            QVERIFY(q.value("comanda").isNull());
            QVERIFY(q.value("dtquitacao").isNull());
            ++n;
        }
        // Without this check, a series that wrote no rows at all would skip the loop and pass.
        QCOMPARE(n, 3);
    }

    // Novo starts from fresh values, except the account, company, means of payment and mode.
    void novoResetsTheFields()
    {
        onWindow([](TfrmLancParcelas* w) {
            click(w, "btnNovo");
            fill(w, "QUALQUER");
            // Mode "D" with 15 days is set so that after Cancelar and Novo it can be seen that the
            // days go back to 30 while the mode stays "D".
            child<CodeRadioGroup>(w, "RadioGroup1")->button("D")->click();
            type(w, "edtDias", "15");
            click(w, "btnCancelar");
            click(w, "btnNovo");
            QCOMPARE(child<QLineEdit>(w, "edtCodCli")->text(), QString("0"));
            // The history comes back as "0", not empty; the client also returns to "0" and clears
            // its labels, while the account keeps 9001.
            QCOMPARE(child<QLineEdit>(w, "edtHistorico")->text(), QString("0"));
            QCOMPARE(child<QLineEdit>(w, "edtValor")->text(), QString("0,00"));
            QCOMPARE(child<QLineEdit>(w, "edtDias")->text(), QString("30"));
            QCOMPARE(child<QLineEdit>(w, "edtParcela")->text(), QString("1"));
            QCOMPARE(child<QLabel>(w, "DBText2")->text(), QString());
            QCOMPARE(child<QLabel>(w, "DBText1")->text(), QString());
            QCOMPARE(child<QLineEdit>(w, "edtConta")->text(), QString("9001"));
            QCOMPARE(child<CodeRadioGroup>(w, "RadioGroup1")->code(), QString("D"));
            click(w, "btnCancelar");
            click(w, "btnSair");
        });
    }

    // An unknown client or account opens its search at once, without a question.
    void unknownCodeOpensTheSearch()
    {
        // Collects the class name of every dialog that opens; the third callback answers each one
        // with Rejected, so no search ever returns a code.
        QStringList opened;
        QVERIFY(work<TfrmLancParcelas>(
            [&] { child<QAction>(main.get(), "AdvGlowButton7")->trigger(); },
            [](TfrmLancParcelas* w) {
                click(w, "btnNovo");
                // Client 9999 is not seeded, and an emptied account field becomes "0"; leaving
                // each field must open its search dialog directly.
                type(w, "edtCodCli", "9999");
                leave(child<QLineEdit>(w, "edtCodCli"));
                type(w, "edtConta", "");
                leave(child<QLineEdit>(w, "edtConta"));
                QCOMPARE(child<QLineEdit>(w, "edtConta")->text(), QString("0"));
                click(w, "btnCancelar");
                click(w, "btnSair");
            },
            [&](QDialog* d) {
                opened << d->metaObject()->className();
                return int(QDialog::Rejected);
            }));
        // The exact list, in this order and with nothing else, shows that only the client search
        // and the account search opened.
        QCOMPARE(opened, (QStringList{"TfrmProcCli9", "TfrmProcContaG"}));
    }

    // The page's context menu opens the management accounts; the client register is offered once it exists.
    void contextMenuOpensTheAccounts()
    {
        QStringList opened;
        QVERIFY(work<TfrmLancParcelas>(
            [&] { child<QAction>(main.get(), "AdvGlowButton7")->trigger(); },
            [](TfrmLancParcelas* w) {
                // The client register action is enabled exactly when FinanceLinks::clients is set,
                // so the test holds whether or not the register is linked in.
                QCOMPARE(child<QAction>(w, "btnCadCli")->isEnabled(), bool(FinanceLinks::clients));
                child<QAction>(w, "CadContaGerencial")->trigger();
                click(w, "btnSair");
            },
            [&](QDialog* d) {
                opened << d->metaObject()->className();
                return int(QDialog::Rejected);
            }));
        QCOMPARE(opened, QStringList{"TfrmCadastroContaGerencial"});
    }

    // Each row breaks one field of an otherwise valid series: a zero amount in both spellings, a
    // count of 361, and 29/02/2025, which does not exist because 2025 is not a leap year.
    void refusesBeforeWriting_data()
    {
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("amount 0") << "edtValor" << "0" << "Não existe um valor válido para o(s) lançamento(s).";
        QTest::newRow("amount 0,00") << "edtValor" << "0,00" << "Não existe um valor válido para o(s) lançamento(s).";
        QTest::newRow("count 361") << "edtParcela" << "361" << "Informe em \"Parcelas:\"";
        QTest::newRow("first due 29/02 of 2025") << "edtVencimento" << "29022025" << "Informe em \"1º Vencimento:\"";
    }

    void refusesBeforeWriting()
    {
        QFETCH(QString, fieldName);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        ScriptedMessages messages;
        // Exactly one error with the row's text is expected; any other message box ends up in
        // unexpected().
        messages.expect(MessageIcon::Error, message);
        onWindow([&](TfrmLancParcelas* w) {
            click(w, "btnNovo");
            fill(w, "RECUSADA");
            type(w, fieldName, typed);
            click(w, "btnSalvar");
            // After a refusal the entry stays open and focus moves to the field that was refused,
            // so the user can correct it straight away.
            QCOMPARE(w->state(), InstallmentWindow::State::Entry);
            QCOMPARE(w->focusWidget(), child<QWidget>(w, fieldName));
            click(w, "btnCancelar");
            click(w, "btnSair");
        });
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('\n')));
        QVERIFY(messages.allAnswered());
        // Each data row saves under the same "RECUSADA" history, so the count must still be 0
        // after every row for the test to pass.
        QCOMPARE(rowsOf("RECUSADA"), 0);
    }

    // A client or account code that matches nothing may stand, once the user says so (a receivable of no
    // client is the window's own "0"): one question naming the field, No by default, and No writes nothing.
    void unknownCodesAskFirst_data()
    {
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("answer");
        // "0" is an unknown client; 9999 is an unknown account, since only 9001 is seeded.
        QTest::newRow("no client, no") << "edtCodCli" << "0" << "Código Cliente" << false;
        QTest::newRow("no client, yes") << "edtCodCli" << "0" << "Código Cliente" << true;
        QTest::newRow("unknown account, no") << "edtConta" << "9999" << "Conta Gerencial" << false;
        QTest::newRow("unknown account, yes") << "edtConta" << "9999" << "Conta Gerencial" << true;
    }

    void unknownCodesAskFirst()
    {
        QFETCH(QString, fieldName);
        QFETCH(QString, typed);
        QFETCH(QString, caption);
        QFETCH(bool, answer);
        // Every data row gets its own history, for example "SEM CADASTRO NO CLIENT, YES", so the
        // rows written by an earlier Yes row are never counted for a later one.
        const QString history = "SEM CADASTRO " + QString(QTest::currentDataTag()).toUpper();
        ScriptedMessages messages;
        // Scripts the single question that names the caption of the field, answered as the row
        // says.
        InstallmentMessages::expectUnknownCode(messages, caption, answer);
        onWindow([&](TfrmLancParcelas* w) {
            click(w, "btnNovo");
            fill(w, history);
            type(w, fieldName, typed);
            click(w, "btnSalvar");
            // On No the entry stays open with focus on the questioned field and must be cancelled;
            // on Yes the series is already saved, so Sair closes the window directly.
            if (!answer) {
                QCOMPARE(w->state(), InstallmentWindow::State::Entry);
                QCOMPARE(w->focusWidget(), child<QWidget>(w, fieldName));
                click(w, "btnCancelar");
            }
            click(w, "btnSair");
        });
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('\n')));
        QVERIFY(messages.allAnswered());
        QCOMPARE(rowsOf(history), answer ? 3 : 0);
        // group_concat and date_format are MySQL functions; they give each due date as dd/MM, in
        // date order and joined with commas, which must match the monthly series from 15/01.
        if (answer)
            QCOMPARE(Sql::scalar(Conn::UniConnection1,
                                 "select group_concat(date_format(dtvencimento, '%d/%m') order by dtvencimento) "
                                 "from contasreceber where historico = ?",
                                 {history})
                         .toString(),
                     QString("15/01,15/02,15/03"));
    }

    // A means of payment that is gone by the time the series is written is refused, naming it.
    void meansOfPaymentMustExist()
    {
        ScriptedMessages messages;
        messages.expect(MessageIcon::Error, "O código informado em \"Forma de pagamento\" não foi encontrado.");
        onWindow([&](TfrmLancParcelas* w) {
            click(w, "btnNovo");
            fill(w, "SEM MOEDA");
            // The window defaulted to 9001 when it opened, so deleting it between filling the form
            // and saving means that means of payment is gone when Salvar runs. From here on only
            // 9002 is left in cadmoeda for the rest of the run.
            db->exec("delete from cadmoeda where codmoeda = 9001");
            click(w, "btnSalvar");
            click(w, "btnCancelar");
            click(w, "btnSair");
        });
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('\n')));
        // No call to allAnswered here: the only check is that no unexpected message appeared and
        // that no row was written.
        QCOMPARE(rowsOf("SEM MOEDA"), 0);
    }

    void cardDigits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("punctuated") << "12.345-6" << "123456";
        QTest::newRow("no digit") << "abc" << "00000000000";
        QTest::newRow("empty") << "" << "00000000000";
        // A field with no digits, or an empty one, becomes eleven zeros; "0" already has a digit
        // and is kept as "0".
        QTest::newRow("zero") << "0" << "0";
    }

    void cardDigits()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        // cardDigits is static, so it is checked directly without opening a window.
        QCOMPARE(TfrmLancParcelas::cardDigits(typed), stored);
    }

    void cleanupTestCase()
    {
        // Destroys the main window at the end of the test case, while the test database still
        // exists.
        main.reset();
    }
};

VARNEL_TEST_MAIN(TestReceivableInstallments)
#include "tst_receivableinstallments.moc"
