// The payable installment window on the real database, worked as a user does: the series it writes, every
// refusal before anything is written, a series that fails half-way (the server stopped, a row refused) leaving
// no row, and a generate pressed twice writing once.
#include "app/mainwindow.h"
#include "finance/payableinstallments.h"
#include "platform/coderadiogroup.h"
#include "platform/connections.h"
#include "platform/session.h"
#include "platform/sql.h"
#include "tests/support/privateserver.h"
#include "tests/support/installmentmessages.h"
#include "tests/support/strictapplication.h"
#include "tests/support/testmain.h"
#include "tests/support/testdb.h"
#include "tests/support/windowtest.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <algorithm>
#include <atomic>
#include <numeric>
#include <thread>

using namespace WindowTest;

namespace {
// Error shown for every amount the window cannot take, whatever the reason.
const QString kInvalidAmount = "Não existe um valor válido para o(s) lançamento(s).";
using InstallmentMessages::kDone;
using InstallmentMessages::kQuestion;

// Input for a series that the window accepts as it stands. Each test changes only the fields it is
// about. Dates are typed as ddMMyyyy digits, so "10012025" is 10/01/2025. Code 9001 matches the
// supplier and account that fixture() writes.
struct Typed {
    QString supplier = "9001";
    QString account = "9001";
    QString amount = "150,00";
    QString days = "30";
    QString count = "3";
    QString mode = "D";
    QString firstDue = "10012025";
    QString history = "COMPRA DE MATERIAL";
    QString invoice = "4521";
    QString bill = "DP-77";
    QString issued = "05012025";
};

// Types the form the way a user would. Leaving the two code fields runs their lookup, so the names
// are filled before Processar. History and bill are typed in lower case, yet the rows are then
// found by the upper-case history and stored as "DP-77", which shows the window upper-cases them.
// The first due date is typed last.
void fill(QWidget* w, const Typed& t)
{
    type(w, "edtCodFornec", t.supplier);
    leave(child<QLineEdit>(w, "edtCodFornec"));
    type(w, "edtConta", t.account);
    leave(child<QLineEdit>(w, "edtConta"));
    type(w, "edtValor", t.amount);
    type(w, "edtDias", t.days);
    type(w, "edtParcela", t.count);
    child<CodeRadioGroup>(w, "RadioGroup1")->button(t.mode)->click();
    type(w, "edtHistorico", t.history.toLower());
    type(w, "edtNota", t.invoice);
    type(w, "edtDuplicata", t.bill.toLower());
    type(w, "edtDtEmissao", t.issued);
    type(w, "edtVencimento", t.firstDue);
}

// Due dates of the rows written under one history, oldest first, so they compare in order with the
// expected list.
QList<QDate> dueDates(const QString& history)
{
    QList<QDate> dates;
    QSqlQuery q = Sql::exec(Conn::UniConnection1,
                            "select dtvencimento from contaspagar where historico = ? order by dtvencimento", {history});
    while (q.next()) dates << q.value(0).toDate();
    return dates;
}

// Every test writes under its own history, so this count sees only that test's rows.
qint64 rowsOf(const QString& history)
{
    return Sql::scalar(Conn::UniConnection1, "select count(*) from contaspagar where historico = ?", {history}).toLongLong();
}

// Day-first argument order, matching how the expected dates are written in the data rows.
QDate d(int day, int month, int year)
{
    return QDate(year, month, day);
}

void fixture()
{
    // The no-op update keeps any existing company row, so the insert does not fail when the row is
    // already there.
    Sql::exec(Conn::UniConnection1, "insert into cadempresa (codempresa, fantasia) values (1, 'VARNEL SISTEMAS') "
                                    "on duplicate key update fantasia = fantasia");
    Sql::exec(Conn::UniConnection1, "insert into cadfornec (codfornec, fornecedor, fantasia) "
                                    "values (9001, 'PAPELARIA CENTRAL LTDA', 'PAPELARIA CENTRAL')");
    Sql::exec(Conn::UniConnection1, "insert into cadcontagerencial (codconta, descricao, codgrupoconta, despesa, Fixa, "
                                    "CodContaN4) values (9001, 'MATERIAL DE ESCRITORIO', 3, 'S', 'N', '0')");
}
}  // namespace

// Runs the installment window against a real database and session. Every test ends with the window
// closed and checks afterwards what reached the contaspagar table.
class TestPayableInstallments : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;
    // One main window serves every test; each test opens the installment window again through it.
    std::unique_ptr<TfrmPincipal> main;

    // Opens the window from the main window's "Pagamentos" and works it.
    void onWindow(const std::function<void(TfrmParcelamentoCPagar*)>& steps, const char* opener = "AdvGlowButton4")
    {
        // work() runs the steps on the window that appears once the action fires. The default
        // opener is used unless a test passes another action name.
        QVERIFY(work<TfrmParcelamentoCPagar>([&] { child<QAction>(main.get(), opener)->trigger(); }, steps));
    }

private slots:
    void initTestCase()
    {
        // Fixture rows go in once for the whole run.
        db = std::make_unique<TestDatabase>("payables", true);
        fixture();
        Session& s = Session::current();
        // These session values come back in the Usuario and CodUsuario columns checked in
        // writesTheSeries.
        s.codUsuario = "1";
        s.loginUsuario = "ADMIN";
        main = std::make_unique<TfrmPincipal>();
    }

    void cleanup()
    {
        // After each test the list must be empty, and its entries are printed when it is not.
        QVERIFY2(StrictApplication::escaped.isEmpty(), qPrintable(StrictApplication::escaped.join('\n')));
    }

    // A series goes in a few blocks of rows, the largest first, every row once.
    void seriesBlocks()
    {
        // 360 rows split as 256+64+32+8, and 100 as 64+32+4.
        QCOMPARE(InstallmentWriter::blocks(360), (QList<int>{256, 64, 32, 8}));
        QCOMPARE(InstallmentWriter::blocks(1), QList<int>{1});
        QCOMPARE(InstallmentWriter::blocks(100), (QList<int>{64, 32, 4}));
        // For every allowed count, the blocks must add up to the count and must not grow, so each
        // row goes in exactly once, largest block first.
        for (int rows = 1; rows <= InstallmentPlan::kMaxCount; ++rows) {
            const QList<int> blocks = InstallmentWriter::blocks(rows);
            QCOMPARE(std::accumulate(blocks.begin(), blocks.end(), 0), rows);
            QVERIFY(std::is_sorted(blocks.rbegin(), blocks.rend()));
        }
        // A column given with an expression keeps that expression in each row's tuple, and a plain
        // column gets a placeholder. With two rows this gives two tuples.
        QCOMPARE(InstallmentWriter::insertStatement({"t", {{"a"}, {"b", "current_date"}}}, 2),
                 QString("insert into t (a,b) values (?,current_date),(?,current_date)"));
    }

    void opensIdleWithItsDefaults()
    {
        onWindow(
            [](TfrmParcelamentoCPagar* w) {
                QCOMPARE(w->windowTitle(), QString("Parcelamento de Contas a Pagar"));
                QCOMPARE(w->state(), InstallmentWindow::State::Idle);
                QVERIFY(child<QPushButton>(w, "btnNovo")->isEnabled());
                QVERIFY(child<QPushButton>(w, "btnSair")->isEnabled());
                QVERIFY(!child<QPushButton>(w, "btnCancelar")->isEnabled());
                QVERIFY(!child<QPushButton>(w, "btnInserir")->isEnabled());
                QVERIFY(!child<QLineEdit>(w, "edtValor")->isEnabled());
                QCOMPARE(child<QLineEdit>(w, "edtCodFornec")->text(), QString("0"));
                QCOMPARE(child<QLineEdit>(w, "edtConta")->text(), QString("0"));
                QCOMPARE(child<QLineEdit>(w, "edtValor")->text(), QString("0,00"));
                QCOMPARE(child<QLineEdit>(w, "edtDias")->text(), QString("30"));
                QCOMPARE(child<QLineEdit>(w, "edtParcela")->text(), QString("1"));
                QCOMPARE(child<QLineEdit>(w, "edtNota")->text(), QString("0"));
                QCOMPARE(child<QLineEdit>(w, "edtDuplicata")->text(), QString("0"));
                QCOMPARE(child<CodeRadioGroup>(w, "RadioGroup1")->code(), QString("M"));
                QCOMPARE(child<CodeRadioGroup>(w, "rgTipo")->code(), QString("A"));
                // The issue date starts as today's date.
                QCOMPARE(child<QLineEdit>(w, "edtDtEmissao")->text(), QDate::currentDate().toString("dd/MM/yyyy"));
                // Shows the fantasia of the company that fixture() wrote.
                QCOMPARE(child<QLabel>(w, "DBText8")->text(), QString("VARNEL SISTEMAS"));

                click(w, "btnNovo");
                QCOMPARE(w->state(), InstallmentWindow::State::Entry);
                QVERIFY(!child<QPushButton>(w, "btnNovo")->isEnabled());
                QVERIFY(child<QPushButton>(w, "btnInserir")->isEnabled());
                QVERIFY(child<QPushButton>(w, "btnSair")->isEnabled());
                // Blank fields are mended when left.
                type(w, "edtParcela", "");
                leave(child<QLineEdit>(w, "edtParcela"));
                QCOMPARE(child<QLineEdit>(w, "edtParcela")->text(), QString("1"));
                type(w, "edtNota", "  ");
                leave(child<QLineEdit>(w, "edtNota"));
                QCOMPARE(child<QLineEdit>(w, "edtNota")->text(), QString("0"));
                click(w, "btnSair");
            },
            "OpParcelamentoCPagar");
    }

    // The codes are looked up when left: the names appear beside them; an unknown code asks whether to search.
    void codesAreLookedUpWhenLeft()
    {
        ScriptedMessages messages;
        // 9001 is found. The blank supplier is put back to 0, which matches no supplier, so this
        // question comes from that and is answered No.
        messages.expectQuestion("Não foi encontrada esse fornecedor em nossos registros, deseja procurar em uma lista?",
                                false);
        onWindow([](TfrmParcelamentoCPagar* w) {
            click(w, "btnNovo");
            type(w, "edtCodFornec", "9001");
            leave(child<QLineEdit>(w, "edtCodFornec"));
            QCOMPARE(child<QLabel>(w, "DBText2")->text(), QString("PAPELARIA CENTRAL"));
            QCOMPARE(child<QLabel>(w, "DBText3")->text(), QString("PAPELARIA CENTRAL LTDA"));
            type(w, "edtCodFornec", "");
            leave(child<QLineEdit>(w, "edtCodFornec"));
            QCOMPARE(child<QLineEdit>(w, "edtCodFornec")->text(), QString("0"));
            // With the code put back to 0, the name beside it is cleared.
            QCOMPARE(child<QLabel>(w, "DBText2")->text(), QString());
            click(w, "btnSair");
        });
        QVERIFY(messages.unexpected().isEmpty());
        QVERIFY(messages.allAnswered());
    }

    void writesTheSeries_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("firstDue");
        QTest::addColumn<QList<QDate>>("expected");
        QTest::addColumn<double>("stored");

        // Days mode adds 30 days each time: 10/01 +30 is 09/02, and +30 again is 11/03 in 2025.
        QTest::newRow("three of 150,00 every 30 days from 10/01")
            << "150,00" << "3" << "D" << "10012025" << QList<QDate>{d(10, 1, 2025), d(9, 2, 2025), d(11, 3, 2025)}
            << 150.0;
        // Monthly mode counts from the first due date, not from the one before it. So 31/01 gives
        // 28/02 and then 31/03 again, never settling on 28. The thousands dot in "1.250,00" is
        // accepted here, unlike in a bank file.
        QTest::newRow("twelve monthly from 31/01")
            << "1.250,00" << "12" << "M" << "31012025"
            << QList<QDate>{d(31, 1, 2025), d(28, 2, 2025), d(31, 3, 2025), d(30, 4, 2025), d(31, 5, 2025),
                            d(30, 6, 2025), d(31, 7, 2025), d(31, 8, 2025), d(30, 9, 2025), d(31, 10, 2025),
                            d(30, 11, 2025), d(31, 12, 2025)}
            << 1250.0;
        // In 2024 February has 29 days, so the second date is 29/02.
        QTest::newRow("monthly from 31/01 of a leap year")
            << "0,10" << "3" << "M" << "31012024" << QList<QDate>{d(31, 1, 2024), d(29, 2, 2024), d(31, 3, 2024)}
            << 0.1;
    }

    void writesTheSeries()
    {
        QFETCH(QString, amount);
        QFETCH(QString, count);
        QFETCH(QString, mode);
        QFETCH(QString, firstDue);
        QFETCH(QList<QDate>, expected);
        QFETCH(double, stored);
        // The history is built from the data tag, which keeps each row's series apart. It is upper
        // case to match what the window stores.
        const QString history = "SERIE " + QString(QTest::currentDataTag()).toUpper();

        ScriptedMessages messages;
        messages.expectQuestion(kQuestion, true);
        // Confirmation answered Yes, then the message that the series was written.
        messages.expect(MessageIcon::Information, kDone);
        onWindow([&](TfrmParcelamentoCPagar* w) {
            click(w, "btnNovo");
            Typed t;
            t.amount = amount;
            t.count = count;
            t.mode = mode;
            t.firstDue = firstDue;
            t.history = history;
            fill(w, t);
            click(w, "btnInserir");
            // A written series takes the window back to Idle.
            QCOMPARE(w->state(), InstallmentWindow::State::Idle);
            // Novo keeps what was typed, ready for a second series.
            click(w, "btnNovo");
            QCOMPARE(child<QLineEdit>(w, "edtValor")->text(), amount);
            click(w, "btnSair");
        });
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('\n')));
        QVERIFY(messages.allAnswered());
        // One row per due date, in order, so the row count is checked here too.
        QCOMPARE(dueDates(history), expected);

        QSqlQuery q = Sql::exec(Conn::UniConnection1,
                                "select codfornec, codconta, valor, numnota, dtemissaonf, Duplicata, tipo, dtlancamento, "
                                "Usuario, CodUsuario, CodFilial, dtpagamento, vlpago from contaspagar where historico = ?",
                                {history});
        while (q.next()) {
            QCOMPARE(q.value("codfornec").toLongLong(), 9001);
            QCOMPARE(q.value("codconta").toInt(), 9001);
            QCOMPARE(q.value("valor").toDouble(), stored);
            QCOMPARE(q.value("numnota").toInt(), 4521);
            QCOMPARE(q.value("dtemissaonf").toDate(), d(5, 1, 2025));
            QCOMPARE(q.value("Duplicata").toString(), QString("DP-77"));
            QCOMPARE(q.value("tipo").toString(), QString("A"));
            // The entry date is compared with the server's own current date, not the machine's.
            QCOMPARE(q.value("dtlancamento").toDate(), Sql::scalar(Conn::UniConnection1, "select current_date").toDate());
            QCOMPARE(q.value("Usuario").toString(), QString("ADMIN"));
            QCOMPARE(q.value("CodUsuario").toInt(), 1);
            QCOMPARE(q.value("CodFilial").toInt(), 1);
            // A new installment is written unpaid.
            QVERIFY(q.value("dtpagamento").isNull());
        }
    }

    // Everything typed is checked before anything is written; the refusal names the field and the focus goes
    // there; no question is asked and no row is written.
    // A supplier or account code that matches nothing stands only once the user says so; No writes nothing.
    void unknownCodesAskFirst_data()
    {
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("answer");
        QTest::newRow("unknown supplier, no") << "edtCodFornec" << "Código Fornecedor" << false;
        QTest::newRow("unknown supplier, yes") << "edtCodFornec" << "Código Fornecedor" << true;
        QTest::newRow("unknown account, no") << "edtConta" << "Conta Gerencial" << false;
    }

    void unknownCodesAskFirst()
    {
        QFETCH(QString, fieldName);
        QFETCH(QString, caption);
        QFETCH(bool, answer);
        const QString history = "SEM CADASTRO " + QString(QTest::currentDataTag()).toUpper();
        ScriptedMessages messages;
        InstallmentMessages::expectUnknownCode(messages, caption, answer);
        onWindow([&](TfrmParcelamentoCPagar* w) {
            click(w, "btnNovo");
            Typed t;
            t.history = history;
            fill(w, t);
            // Typed without leaving the field, so the lookup on leaving never runs and the code
            // has to be caught at Processar.
            type(w, fieldName, "9999");  // typed last, without leaving the field
            click(w, "btnInserir");
            // Answering No refuses the series and puts the focus on the unknown field. With Yes
            // the default count of three rows is written.
            if (!answer) {
                QCOMPARE(w->state(), InstallmentWindow::State::Entry);
                QCOMPARE(w->focusWidget(), child<QWidget>(w, fieldName));
            }
            click(w, "btnSair");
        });
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('\n')));
        QVERIFY(messages.allAnswered());
        QCOMPARE(rowsOf(history), answer ? 3 : 0);
    }

    void refusesBeforeWriting_data()
    {
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("message");

        QTest::newRow("amount 0") << "edtValor" << "0" << "M" << kInvalidAmount;
        QTest::newRow("amount 0,00") << "edtValor" << "0,00" << "M" << kInvalidAmount;
        QTest::newRow("amount with letters") << "edtValor" << "12,3A" << "M" << kInvalidAmount;
        // The dots do not fall on thousands, so the amount is refused.
        QTest::newRow("amount with bad dots") << "edtValor" << "1.25,00" << "M" << kInvalidAmount;
        QTest::newRow("day count 0 in days mode") << "edtDias" << "0" << "D" << "Informe em \"Dias:\"";
        QTest::newRow("day count blank in days mode") << "edtDias" << "" << "D" << "Informe em \"Dias:\"";
        QTest::newRow("count 0") << "edtParcela" << "0" << "M" << "Informe em \"Parcelas:\"";
        // One more than the largest count the window allows.
        QTest::newRow("count 361") << "edtParcela" << "361" << "M" << "Informe em \"Parcelas:\"";
        // 31/02 has the right digits but is not a date.
        QTest::newRow("first due 31/02") << "edtVencimento" << "31022025" << "M" << "Informe em \"1º Vencimento:\"";
        QTest::newRow("first due half typed") << "edtVencimento" << "1001" << "M" << "Informe em \"1º Vencimento:\"";
        QTest::newRow("issue date 30/02") << "edtDtEmissao" << "30022025" << "M" << "Informe em \"Emissão:\"";
        QTest::newRow("invoice with letters") << "edtNota" << "12a" << "M" << "Informe em \"Nota:\"";
        // A code with a letter matches nothing, and the window refuses it outright rather than
        // asking.
        QTest::newRow("supplier that is no number") << "edtCodFornec" << "9001X" << "M"
                                                    << "O código informado em \"Código Fornecedor\" não foi encontrado.";
    }

    void refusesBeforeWriting()
    {
        QFETCH(QString, fieldName);
        QFETCH(QString, typed);
        QFETCH(QString, mode);
        QFETCH(QString, message);
        const QString history = "RECUSADA " + QString(QTest::currentDataTag()).toUpper();

        ScriptedMessages messages;
        // Only the error is scripted, so a confirmation question would show up in unexpected().
        messages.expect(MessageIcon::Error, message);
        onWindow([&](TfrmParcelamentoCPagar* w) {
            click(w, "btnNovo");
            Typed t;
            t.mode = mode;
            t.history = history;
            fill(w, t);
            // Typed last and not left, so the field's own mending on leave does not hide the fault
            // before Processar checks it.
            type(w, fieldName, typed);  // typed last, without leaving the field
            click(w, "btnInserir");
            QCOMPARE(w->state(), InstallmentWindow::State::Entry);
            QCOMPARE(w->focusWidget(), child<QWidget>(w, fieldName));
            click(w, "btnSair");
        });
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('\n')));
        QVERIFY(messages.allAnswered());
        // No row under this history shows nothing was written before the refusal.
        QCOMPARE(rowsOf(history), 0);
    }

    void answeringNoWritesNothing()
    {
        ScriptedMessages messages;
        // No to the confirmation leaves the window in Entry with nothing written.
        messages.expectQuestion(kQuestion, false);
        onWindow([](TfrmParcelamentoCPagar* w) {
            click(w, "btnNovo");
            Typed t;
            t.history = "RESPONDIDA COM NAO";
            fill(w, t);
            click(w, "btnInserir");
            QCOMPARE(w->state(), InstallmentWindow::State::Entry);
            click(w, "btnSair");
        });
        QVERIFY(messages.allAnswered());
        QCOMPARE(rowsOf("RESPONDIDA COM NAO"), 0);
    }

    // A double click on Processar, or Enter pressed twice on it, writes the series once.
    void pressedTwiceWritesOnce_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("double click") << true;
        QTest::newRow("enter twice") << false;
    }

    void pressedTwiceWritesOnce()
    {
        QFETCH(bool, doubleClick);
        const QString history = doubleClick ? "DUPLO CLIQUE" : "ENTER DUAS VEZES";
        ScriptedMessages messages;
        messages.expectQuestion(kQuestion, true);
        messages.expect(MessageIcon::Information, kDone);
        onWindow([&](TfrmParcelamentoCPagar* w) {
            click(w, "btnNovo");
            Typed t;
            t.history = history;
            fill(w, t);
            auto* button = child<QPushButton>(w, "btnInserir");
            if (doubleClick) {
                // The desktop mouse events need the button laid out and visible on screen.
                w->show();  // a click counts only on a button laid out on screen
                QVERIFY(QTest::qWaitForWindowExposed(w));
                // What the desktop sends for a double click: press, release, double click, release.
                QTest::mousePress(button, Qt::LeftButton);
                QTest::mouseRelease(button, Qt::LeftButton);
                QTest::mouseDClick(button, Qt::LeftButton);
                QTest::mouseRelease(button, Qt::LeftButton);
            } else {
                button->setFocus();
                // Two Return presses on the focused button are two activations.
                QTest::keyClick(button, Qt::Key_Return);
                QTest::keyClick(button, Qt::Key_Return);
            }
            click(w, "btnSair");
        });
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('\n')));
        QVERIFY(messages.allAnswered());
        // Three rows means the default series was written once.
        QCOMPARE(rowsOf(history), 3);
    }

    // A press that reaches the window while the series is being written (here: while the question is open,
    // past the disabled button) does nothing.
    void pressDuringWritingIsIgnored()
    {
        // ask() is called while the confirmation is open. The hook runs there, in the middle of a
        // write, before the scripted answer is returned.
        struct PressAgain : ScriptedMessages {
            std::function<void()> again;
            bool ask(const QString& caption, const QString& text) override
            {
                if (again) again();
                return ScriptedMessages::ask(caption, text);
            }
        } messages;
        messages.expectQuestion(kQuestion, true);
        messages.expect(MessageIcon::Information, kDone);
        onWindow([&](TfrmParcelamentoCPagar* w) {
            click(w, "btnNovo");
            Typed t;
            t.history = "CLIQUE DURANTE A PERGUNTA";
            fill(w, t);
            auto* button = child<QPushButton>(w, "btnInserir");
            messages.again = [w, button] {
                // The button is already disabled at this point, so generate() is called directly
                // to reach the window past it.
                QVERIFY(!button->isEnabled());
                w->generate();
            };
            button->click();
            click(w, "btnSair");
        });
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('\n')));
        // Three rows show the extra call inside the question wrote nothing.
        QCOMPARE(rowsOf("CLIQUE DURANTE A PERGUNTA"), 3);
    }

    // A row the server refuses in the middle of the series: nothing of it stays, the box says so, and the
    // window keeps what was typed.
    void refusedRowLeavesNoRow()
    {
        // Before each insert the trigger counts this history's rows, and it refuses once 69 are
        // there, so the 70th row fails. With 100 rows the blocks are 64, 32, 4, so the first block
        // of 64 is already in when the second block fails.
        Sql::exec(Conn::UniConnection1,
                  "create trigger recusa_parcela before insert on contaspagar for each row "
                  "if new.historico = 'RECUSADA NO MEIO' and "
                  "(select count(*) from contaspagar where historico = new.historico) >= 69 then "
                  "signal sqlstate '45000' set message_text = 'parcela recusada pelo servidor'; end if");
        ScriptedMessages messages;
        messages.expectQuestion(kQuestion, true);
        // The error text has to say that no installment was kept.
        messages.expect(MessageIcon::Error, "Nenhuma parcela foi gravada");
        onWindow([](TfrmParcelamentoCPagar* w) {
            click(w, "btnNovo");
            Typed t;
            t.history = "RECUSADA NO MEIO";
            t.count = "100";
            fill(w, t);
            click(w, "btnInserir");
            QCOMPARE(w->state(), InstallmentWindow::State::Entry);
            // The typed count stays, and Processar is enabled again for another try.
            QCOMPARE(child<QLineEdit>(w, "edtParcela")->text(), QString("100"));
            QVERIFY(child<QPushButton>(w, "btnInserir")->isEnabled());
            click(w, "btnSair");
        });
        // Dropped before the checks below, so later tests insert without it.
        Sql::exec(Conn::UniConnection1, "drop trigger recusa_parcela");
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('\n')));
        // The server's own refusal text is passed on in the box.
        QVERIFY(messages.shown().last().text.contains("parcela recusada pelo servidor"));
        // Zero rows proves the 64 already inserted were undone with the rest.
        QCOMPARE(rowsOf("RECUSADA NO MEIO"), 0);
    }

    // The server stops while the series is half written: no row of it is there when the server is back, the
    // box says so, and the same series goes in whole once the server answers again.
    void serverStoppedHalfWayLeavesNoRow()
    {
        PrivateServer server(db->settingsFile(), "t_payables_stop");
        // The fixture rows are written again after the private server is set up, since the series
        // needs the supplier and account.
        fixture();
        // The 70th row waits on the server until the server is stopped.
        Sql::exec(Conn::UniConnection1,
                  "create trigger espera_parcela before insert on contaspagar for each row "
                  "if new.historico = 'SERVIDOR PARADO' and "
                  "(select count(*) from contaspagar where historico = new.historico) = 69 then "
                  "do sleep(120); end if");
        // The watcher connects to the server through the socket path named in the test settings.
        const QSettings settings(db->settingsFile(), QSettings::IniFormat);
        const QString socket = settings.value("database/socket").toString();
        std::atomic<bool> stopped = false;
        // The watcher thread uses its own connection, since a Qt database connection belongs to
        // the thread that opened it. It polls every 50 ms, at most 1200 times, for an insert
        // sleeping in the trigger, and then stops the server.
        std::thread stopper([&] {
            {
                // The inner scope ends the QSqlDatabase handle before removeDatabase, so no copy
                // of the connection is still held when it is removed.
                QSqlDatabase watch = QSqlDatabase::addDatabase("QMYSQL", "watch");
                watch.setUserName("root");
                watch.setConnectOptions("UNIX_SOCKET=" + socket);
                if (watch.open())
                    for (int i = 0; i < 1200 && !stopped; ++i) {
                        QSqlQuery q(watch);
                        q.exec("select count(*) from information_schema.processlist where info like 'insert into contaspagar%' "
                               "and state = 'User sleep'");
                        if (q.next() && q.value(0).toInt() > 0) break;
                        std::this_thread::sleep_for(std::chrono::milliseconds(50));
                    }
                watch.close();
            }
            QSqlDatabase::removeDatabase("watch");
            server.stop();
            stopped = true;
        });

        ScriptedMessages messages;
        messages.expectQuestion(kQuestion, true);
        messages.expect(MessageIcon::Error, "Nenhuma parcela foi gravada");
        onWindow([&](TfrmParcelamentoCPagar* w) {
            click(w, "btnNovo");
            Typed t;
            t.history = "SERVIDOR PARADO";
            t.count = "100";
            fill(w, t);
            // The click does not return until the waiting insert fails as the server stops, and
            // then the scripted error box shows.
            click(w, "btnInserir");
            QCOMPARE(w->state(), InstallmentWindow::State::Entry);
        });
        // After join the server is surely down, and stopped is set.
        stopper.join();
        QVERIFY(stopped);
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('\n')));
        // Restarted before counting, so the count reads what the server kept through the stop.
        server.start();
        QCOMPARE(rowsOf("SERVIDOR PARADO"), 0);

        // With the trigger gone, the same history and count go in whole, all 100 rows.
        Sql::exec(Conn::UniConnection1, "drop trigger espera_parcela");
        messages.expectQuestion(kQuestion, true);
        messages.expect(MessageIcon::Information, kDone);
        onWindow([&](TfrmParcelamentoCPagar* w) {
            click(w, "btnNovo");
            Typed t;
            t.history = "SERVIDOR PARADO";
            t.count = "100";
            fill(w, t);
            click(w, "btnInserir");
            click(w, "btnSair");
        });
        QCOMPARE(rowsOf("SERVIDOR PARADO"), 100);
    }

    void cleanupTestCase()
    {
        // The main window is destroyed here, before the test object and its database.
        main.reset();
    }
};

VARNEL_TEST_MAIN(TestPayableInstallments)
#include "tst_payableinstallments.moc"
