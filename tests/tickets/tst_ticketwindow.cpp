// The ticket window with its closing, responsible and client-update windows, over the demo database: the
// whole typical request from the quick search to the closing, and the edge cases of each command.
#include "app/clientsearch.h"
#include "app/dashboard.h"
#include "app/mainwindow.h"
#include "platform/grid.h"
#include "platform/listmodel.h"
#include "platform/lookupcombo.h"
#include "platform/record.h"
#include "platform/session.h"
#include "platform/windows.h"
#include "tests/support/scriptedmessages.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"
#include "tests/support/windowtest.h"
#include "tickets/clientupdate.h"
#include "tickets/closing.h"
#include "tickets/responsibles.h"
#include "tickets/ticketstate.h"
#include "tickets/ticketwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

using namespace WindowTest;

namespace {
// Picks in a list read from the database, as a user who opens it does.
void pick(QWidget* w, const char* name, const QVariant& code)
{
    // Reloading first fills the combo from the database, as opening it would, so the given code is
    // among the items when it is chosen.
    child<LookupCombo>(w, name)->reload();
    choose(w, name, code);
}

// Returns a field's text as shown, so phone values are compared in their display format.
QString phone(QWidget* w, const char* name)
{
    return child<QLineEdit>(w, name)->text();
}
}  // namespace

// The tests share one demo database and one main window, both created in initTestCase. Rows
// inserted and session values set by one test remain for the later ones. So each test that
// switches the session's user sets user 1 back before it ends.
class TestTicketWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;
    // Each window under test is opened through this main window's actions, client search or
    // dashboard.
    std::unique_ptr<TfrmPincipal> main;

    // Opens a window through the main window's command and works it with the given steps.
    template <class W>
    void work(const std::function<void()>& command, const std::function<void(W*)>& steps,
              const std::function<int(QDialog*)>& nested = {})
    {
        // WindowTest::work returns false when the window could not be worked. QVERIFY records that
        // failure and returns from this helper only.
        QVERIFY(WindowTest::work<W>(command, steps, nested));
    }

    void openTicketWindow(const std::function<void(TfrmAberturaChamado*)>& steps,
                          const std::function<int(QDialog*)>& nested = {})
    {
        // SpeedButton4 is the main window's action that opens the ticket window without a client
        // chosen.
        work<TfrmAberturaChamado>([this] { child<QAction>(main.get(), "SpeedButton4")->trigger(); }, steps, nested);
    }

private slots:
    void initTestCase()
    {
        db = std::make_unique<TestDatabase>("tickets", true);
        // User 1, logged in as ADMIN, is the default. The typical request expects it as
        // technician, responsible and closer of the ticket.
        Session& s = Session::current();
        s.codUsuario = "1";
        s.loginUsuario = "ADMIN";
        main = std::make_unique<TfrmPincipal>();
    }

    // Each state maps to which of new, edit, save, cancel, delete and exit are enabled. Exit is
    // off only while Editing, so the window cannot be left in the middle of an edit.
    void stateTable()
    {
        const auto on = [](TicketButtons b) {
            return QList<bool>{b.novo, b.editar, b.salvar, b.cancelar, b.excluir, b.sair};
        };
        QCOMPARE(on(buttonsFor(TicketState::Empty)), (QList<bool>{true, false, false, false, false, true}));
        QCOMPARE(on(buttonsFor(TicketState::Editing)), (QList<bool>{false, false, true, true, true, false}));
        QCOMPARE(on(buttonsFor(TicketState::Browsing)), (QList<bool>{true, true, false, false, false, true}));
        QCOMPARE(on(buttonsFor(TicketState::AfterClosing)), (QList<bool>{true, false, false, false, false, true}));
    }

    // The typical request: a client phones in, the technician finds him, opens a ticket, writes a note and
    // closes it with a solution.
    void typicalRequestFromQuickSearchToClosing()
    {
        // Collects the message boxes shown during the test. expectQuestion supplies the answer a
        // question receives, and unexpected lists any box that was not expected.
        ScriptedMessages messages;
        auto* search = main->clientSearch();
        search->search("PANTANAL");
        // The first row found is selected, and its CNPJ and client code are what the new ticket
        // must carry.
        search->grid()->setCurrentIndex(search->qryClientes()->index(0, 0));
        const QString cnpj = search->selectedCnpj();
        const QVariant codcli = search->selectedClient();
        // The subject mixes accents, double quotes, an apostrophe and a backslash, and runs past
        // 80 characters. This checks how the stored subject is folded and cut.
        const QString subject = "ERRO NA EMISSÃO DA NF-E \"D'ÁGUA\" C:\\TEMP " + QString(80, 'X');
        QVariant ticket;

        // The closing question is shown twice on this path; both are answered yes, and allAnswered
        // checks both were used.
        messages.expectQuestion("Deseja encerrar o chamado?", true);
        messages.expectQuestion("Deseja encerrar o chamado?", true);
        work<TfrmAberturaChamado>(
            [&] { child<QAction>(search, "Action2")->trigger(); },
            [&](TfrmAberturaChamado* w) {
                QCOMPARE(w->state(), TicketState::Empty);
                click(w, "btnNovo");
                // btnNovo stores the ticket row at once, so it already has a positive key before
                // anything is saved.
                ticket = w->tblChamado()->key();
                QVERIFY(ticket.toLongLong() > 0);
                QCOMPARE(child<QLineEdit>(w, "edtCNPJ")->text(), cnpj);
                // Both fields are locked because the client came from the search.
                QVERIFY(!child<QLineEdit>(w, "edtCNPJ")->isEnabled());
                QVERIFY(!child<QLineEdit>(w, "edtCodCli")->isEnabled());
                QCOMPARE(child<QLineEdit>(w, "edtCodCli")->text(), codcli.toString());
                QCOMPARE(child<QLineEdit>(w, "edtCliente")->text(), QString("SUPERMERCADO PANTANAL LTDA"));
                QVERIFY(child<LookupCombo>(w, "lcbSolicitante")->count() > 0);
                // Exit stays disabled while the ticket is being edited.
                QVERIFY(!child<QPushButton>(w, "btnSair")->isEnabled());

                pick(w, "lcbSolicitante", child<LookupCombo>(w, "lcbSolicitante")->itemData(0));
                // Type 3 sets the forecast five days ahead, which is checked against the stored
                // DtPrevisao below.
                pick(w, "DBLookupComboBox1", 3);  // five days
                pick(w, "DBLookupComboBox4", 5);
                type(w, "DBEdit1", subject);
                child<QPlainTextEdit>(w, "DBMemo1")->setPlainText("NÃO EMITE A NOTA; SEFAZ RECUSA 'AÇÃO'");
                click(w, "btnSalvar");
                QCOMPARE(w->state(), TicketState::Browsing);

                // A follow-up note.
                click(w, "btnNovoDet");
                child<QPlainTextEdit>(w, "memNota")->setPlainText("LIGUEI PARA O CLIENTE, AGUARDANDO RETORNO");
                click(w, "btnSalvarDet");
                // The saved note appears as the single row of the notes grid.
                QCOMPARE(child<DataGrid>(w, "DBGrid1")->model()->rowCount(), 1);

                // Closing asks for confirmation and then opens the closing window, which the
                // nested callback handles. The state then becomes AfterClosing, and exit is
                // enabled again.
                click(w, "btnEncerrar");
                QCOMPARE(w->state(), TicketState::AfterClosing);
                QVERIFY(child<QPushButton>(w, "btnSair")->isEnabled());
                // Once the ticket is closed, Esc accepts the window.
                QTest::keyClick(w, Qt::Key_Escape);
                QCOMPARE(w->result(), int(QDialog::Accepted));
            },
            [&](QDialog* d) {
                auto* closing = qobject_cast<TfrmEncerramento*>(d);
                if (!closing) return int(QDialog::Rejected);
                child<QPlainTextEdit>(closing, "memSolucao")->setPlainText("REINSTALADO O CERTIFICADO DIGITAL");
                click(closing, "btnSalvar");
                return closing->result();
            });
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('|')));
        QVERIFY(messages.allAnswered());

        const auto row = Sql::firstRow(Conn::UniConnection1, "select * from CadChamados where CodChamado = ?", {ticket});
        QVERIFY(row);
        QCOMPARE(row->value("CNPJ").toString(), cnpj);
        QCOMPARE(row->value("codcli").toLongLong(), codcli.toLongLong());
        QCOMPARE(row->value("Tipo").toInt(), 3);
        QCOMPARE(row->value("codsis").toInt(), 5);
        QCOMPARE(row->value("codtecnico").toInt(), 1);
        QCOMPARE(row->value("codresponsavel").toInt(), 1);
        QVERIFY(!row->isNull("CodSolicitante"));
        QCOMPARE(row->value("DtChamado").toDate(), QDate::currentDate());
        QCOMPARE(row->value("DtPrevisao").toDate(), QDate::currentDate().addDays(5));
        // The stored subject is in capitals without accents, with the apostrophe turned into a
        // space, and cut to 80 characters. The backslash and double quotes are kept.
        QCOMPARE(row->value("Assunto").toString(), QString("ERRO NA EMISSAO DA NF-E \"D AGUA\" C:\\TEMP " + QString(80, 'X')).left(80));
        // Folding the complement keeps the semicolon and turns each apostrophe into a space. So
        // "RECUSA 'AÇÃO'" becomes "RECUSA  ACAO ".
        QCOMPARE(row->value("Complemento").toString(), QString("NAO EMITE A NOTA; SEFAZ RECUSA  ACAO "));
        QCOMPARE(row->value("solucao").toString(), QString("REINSTALADO O CERTIFICADO DIGITAL"));
        // The closing date is compared with the database server's date, not the local clock.
        QCOMPARE(row->value("DtEncerrado").toDate(),
                 Sql::scalar(Conn::UniConnection1, "select current_date").toDate());
        QCOMPARE(row->value("FuncEncerra").toString(), QString("ADMIN"));
        QCOMPARE(row->value("CodFuncEncerra").toInt(), 1);
        // Exactly one note exists, stamped with the closer's login and user code.
        QCOMPARE(db->scalar("select count(*) from ChamadosItens where CodChamado = ? and Usuario = 'ADMIN' and CodUsuario = 1",
                            {ticket}).toInt(),
                 1);
        // After the closing, the session's pending CNPJ is empty, and the refreshed dashboard no
        // longer lists the ticket.
        QCOMPARE(Session::current().cnpjChamado, QString());
        QCOMPARE(main->dashboard()->qryChamados()->find("codchamado", ticket), -1);
    }

    // A CNPJ pending in the session fills and locks the first new ticket only. The next new ticket
    // starts with an empty, editable CNPJ.
    void firstToolbarTicketIsTheHousesThenNone()
    {
        Session::current().cnpjChamado = "11.444.777/0001-61";
        ScriptedMessages messages;
        messages.expect(MessageIcon::Warning, "Cliente não encotrado");  // the house is no client of its own
        openTicketWindow([](TfrmAberturaChamado* w) {
            click(w, "btnNovo");
            QCOMPARE(child<QLineEdit>(w, "edtCNPJ")->text(), QString("11.444.777/0001-61"));
            QVERIFY(!child<QLineEdit>(w, "edtCNPJ")->isEnabled());
            // Deleting the row that btnNovo inserted keeps the ticket table as it was.
            click(w, "btnExcluir");
            click(w, "btnSair");
        });
        openTicketWindow([](TfrmAberturaChamado* w) {
            click(w, "btnNovo");
            // Only the mask's punctuation shows, with no digits.
            QCOMPARE(child<QLineEdit>(w, "edtCNPJ")->text(), QString("../-"));
            QVERIFY(child<QLineEdit>(w, "edtCNPJ")->isEnabled());
            click(w, "btnExcluir");
            click(w, "btnSair");
        });
        QVERIFY(messages.allAnswered());
    }

    // A CNPJ typed as bare digits must match the punctuated value stored for client 3. A code with
    // letters or an unknown code finds no client.
    void clientLookupsByCnpjAndCode_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("found");
        QTest::newRow("cnpj as stored") << "edtCNPJ" << "17484944000184" << true;
        QTest::newRow("unknown cnpj") << "edtCNPJ" << "11222333000181" << false;
        QTest::newRow("code") << "edtCodCli" << "3" << true;
        QTest::newRow("code with letters") << "edtCodCli" << "3A'" << false;
        QTest::newRow("unknown code") << "edtCodCli" << "99999" << false;
    }
    void clientLookupsByCnpjAndCode()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(bool, found);
        Session::current().cnpjChamado.clear();
        ScriptedMessages messages;
        if (!found) messages.expect(MessageIcon::Warning, "Cliente não encotrado");
        QVariant ticket;
        openTicketWindow([&](TfrmAberturaChamado* w) {
            click(w, "btnNovo");
            ticket = w->tblChamado()->key();
            type(w, qPrintable(field), typed);
            // Leaving the field is what runs the client lookup.
            leave(child<QLineEdit>(w, qPrintable(field)));
            QCOMPARE(child<QLineEdit>(w, "edtCliente")->text().isEmpty(), !found);
            click(w, "btnSalvar");
            click(w, "btnSair");
        });
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('|')));
        QVERIFY(messages.allAnswered());
        const auto row = Sql::firstRow(Conn::UniConnection1, "select codcli, CNPJ from CadChamados where CodChamado = ?", {ticket});
        if (found) {
            QCOMPARE(row->value("codcli").toInt(), 3);
            QCOMPARE(row->value("CNPJ").toString(), QString("17.484.944/0001-84"));
        } else {
            // When the lookup fails, the typed code 99999 is still stored as the ticket's client.
            // The code with letters and the unknown CNPJ leave 0.
            QCOMPARE(row->value("codcli").toInt(), field == "edtCodCli" && typed == "99999" ? 99999 : 0);
        }
    }

    void zeroDayTypeIsDueTodayAndOnlyTheMasterTypesTheForecast()
    {
        Session::current().cnpjChamado.clear();
        openTicketWindow([](TfrmAberturaChamado* w) {
            // The forecast field is visible for user 1.
            QVERIFY(!child<QDateEdit>(w, "edtPrevisao")->isHidden());
            click(w, "btnNovo");
            // Type 4 has no days, so the forecast is today's date.
            pick(w, "DBLookupComboBox1", 4);  // URGENTE, no days
            QCOMPARE(child<QDateEdit>(w, "edtPrevisao")->date(), QDate::currentDate());
            click(w, "btnExcluir");
            click(w, "btnSair");
        });
        // For user 2 the forecast field is hidden.
        Session::current().codUsuario = "2";
        openTicketWindow([](TfrmAberturaChamado* w) {
            QVERIFY(child<QDateEdit>(w, "edtPrevisao")->isHidden());
            click(w, "btnSair");
        });
        // Restores the default user for later tests.
        Session::current().codUsuario = "1";
    }

    void newTicketIsStoredAtOnceAndDeletedWithoutItsNotes()
    {
        Session::current().cnpjChamado.clear();
        ScriptedMessages messages;
        const int before = db->scalar("select count(*) from CadChamados").toInt();
        QVariant ticket;
        openTicketWindow([&](TfrmAberturaChamado* w) {
            // Enter does not move the focus and Esc does nothing while a ticket is edited.
            click(w, "btnNovo");
            ticket = w->tblChamado()->key();
            // The row exists as soon as btnNovo is clicked, one more than before.
            QCOMPARE(db->scalar("select count(*) from CadChamados").toInt(), before + 1);
            // The window must be shown and active for real key events to reach the focused field.
            w->show();
            QVERIFY(QTest::qWaitForWindowActive(w));
            auto* subject = child<QLineEdit>(w, "DBEdit1");
            subject->setFocus();
            QTRY_VERIFY(subject->hasFocus());
            // While editing, Return keeps the focus on the subject, and Esc does not close the
            // window, so the result stays 0.
            QTest::keyClick(subject, Qt::Key_Return);
            QVERIFY(subject->hasFocus());
            QTest::keyClick(subject, Qt::Key_Escape);
            QCOMPARE(w->result(), 0);
            click(w, "btnSalvar");
            click(w, "btnNovoDet");
            child<QPlainTextEdit>(w, "memNota")->setPlainText("NOTA");
            click(w, "btnSalvarDet");
            // Editing again and deleting removes the ticket and returns the window to Browsing,
            // where Esc accepts it.
            click(w, "btnAlterar");
            click(w, "btnExcluir");
            QCOMPARE(w->state(), TicketState::Browsing);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QCOMPARE(w->result(), int(QDialog::Accepted));
        });
        QCOMPARE(db->scalar("select count(*) from CadChamados").toInt(), before);
        // The ticket is gone, but its note row remains.
        QCOMPARE(db->scalar("select count(*) from ChamadosItens where CodChamado = ?", {ticket}).toInt(), 1);
        // No message box appears, not even a confirmation for the delete.
        QVERIFY(messages.shown().isEmpty());
    }

    // Closing needs a description of at least ten characters: nine is refused, ten passes.
    void noteNeedsSavedTicketAndClosingNeedsDescription_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("nine characters") << "123456789" << false;
        QTest::newRow("ten characters") << "1234567890" << true;
    }
    void noteNeedsSavedTicketAndClosingNeedsDescription()
    {
        QFETCH(QString, description);
        QFETCH(bool, allowed);
        Session::current().cnpjChamado.clear();
        ScriptedMessages messages;
        // The first warning comes from btnNovoDet, clicked before any ticket exists.
        messages.expect(MessageIcon::Warning, "Esta opção só funciona quando o chamado está salvo");
        // With ten characters the confirmation appears and is answered no. Either way the ticket
        // stays in Editing.
        if (allowed)
            messages.expectQuestion("Deseja encerrar o chamado?", false);
        else
            messages.expect(MessageIcon::Warning, "Não foi possível encerrar esse chamado, por falta da DESCRIÇÃO DO DETALHAMENTO");
        openTicketWindow([&](TfrmAberturaChamado* w) {
            click(w, "btnNovoDet");
            click(w, "btnNovo");
            child<QPlainTextEdit>(w, "DBMemo1")->setPlainText(description);
            click(w, "btnEncerrar");
            QCOMPARE(w->state(), TicketState::Editing);
            click(w, "btnExcluir");
            click(w, "btnSair");
        });
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('|')));
        QVERIFY(messages.allAnswered());
    }

    // Closes a ticket inserted directly, as user 7 logged in as SUPORTE2, from the dashboard's
    // selected row.
    void closingChecksSolutionAndConfirmation()
    {
        db->exec("insert into CadChamados (CodChamado, codcli, CNPJ, Tipo, codsis, codtecnico, codresponsavel, Assunto,"
                 " Complemento, DtChamado, HrChamado, DtPrevisao) values (5000, 1, '34.384.231/0001-68', 1, 3, 2, 2,"
                 " 'NAO IMPRIME', 'IMPRESSORA FISCAL PARADA', current_date, current_time, current_date)");
        // Takes a snapshot of every field the closing must leave untouched.
        const QString before = db->scalar("select concat_ws('|', codcli, CNPJ, Tipo, codsis, codtecnico, codresponsavel,"
                                          " Assunto, Complemento, DtChamado, HrChamado, DtPrevisao) from CadChamados where CodChamado = 5000")
                                   .toString();
        ScriptedMessages messages;
        messages.expect(MessageIcon::Warning, "Não foi possível encerrar esse chamado, por falta da DESCRIÇÃO DA SOLUÇÃO");
        messages.expectQuestion("Deseja encerrar o chamado?", false);
        messages.expectQuestion("Deseja encerrar o chamado?", true);
        Session::current().codUsuario = "7";
        Session::current().loginUsuario = "SUPORTE2";
        main->dashboard()->btnAtualizarClick();
        auto* list = main->dashboard()->qryChamados();
        main->dashboard()->ticketGrid()->setCurrentIndex(list->index(list->find("codchamado", 5000), 0));
        work<TfrmEncerramento>([this] { main->dashboard()->closeSelectedTicket(); },
                               [&](TfrmEncerramento* w) {
                                   QCOMPARE(child<QPlainTextEdit>(w, "memProblema")->toPlainText(), QString("NAO IMPRIME"));
                                   auto* solution = child<QPlainTextEdit>(w, "memSolucao");
                                   solution->setPlainText("123456789");
                                   // Nine characters are refused with a warning. Ten characters
                                   // then reach the question, and the first answer, no, leaves the
                                   // window open with nothing stored. The third save is answered
                                   // yes.
                                   click(w, "btnSalvar");
                                   solution->setPlainText("1234567890");
                                   click(w, "btnSalvar");
                                   QCOMPARE(w->result(), 0);
                                   QVERIFY(db->scalar("select DtEncerrado from CadChamados where CodChamado = 5000").isNull());
                                   click(w, "btnSalvar");
                               });
        Session::current().codUsuario = "1";
        Session::current().loginUsuario = "ADMIN";
        QVERIFY(messages.allAnswered());
        // Expects the solution, the closer's login and code, a 1 for closed today and a 1 for a
        // closing time set.
        QCOMPARE(db->scalar("select concat_ws('|', solucao, FuncEncerra, CodFuncEncerra, DtEncerrado = current_date,"
                            " HrEncerrado is not null) from CadChamados where CodChamado = 5000")
                     .toString(),
                 QString("1234567890|SUPORTE2|7|1|1"));
        QCOMPARE(db->scalar("select concat_ws('|', codcli, CNPJ, Tipo, codsis, codtecnico, codresponsavel, Assunto,"
                            " Complemento, DtChamado, HrChamado, DtPrevisao) from CadChamados where CodChamado = 5000")
                     .toString(),
                 before);
        // The dashboard's list no longer contains the closed ticket.
        QCOMPARE(list->find("codchamado", 5000), -1);
    }

    // Saving a ticket with no responsible opens the responsible picker. Return on a grid row picks
    // that user, and the picker lists inactive users as well.
    void ticketWithoutResponsibleAsksForOneInactiveUsersIncluded()
    {
        Session::current().cnpjChamado.clear();
        QVariant ticket;
        bool listedInactive = false;
        openTicketWindow(
            [&](TfrmAberturaChamado* w) {
                click(w, "btnNovo");
                ticket = w->tblChamado()->key();
                // Sets the responsible to 0 so that saving has to ask for one.
                w->tblChamado()->setValue("codresponsavel", 0);
                click(w, "btnSalvar");
                click(w, "btnSair");
            },
            [&](QDialog* d) {
                auto* picker = qobject_cast<TfrmResponsaveis*>(d);
                if (!picker) return int(QDialog::Rejected);
                auto* grid = child<DataGrid>(picker, "DBGrid1");
                // find gives -1 when the login is absent, so the flag records whether the inactive
                // user was listed.
                const int joao = grid->listModel()->find("login", "JOAO");
                listedInactive = joao >= 0;
                grid->setCurrentIndex(grid->model()->index(joao, 0));
                QTest::keyClick(grid, Qt::Key_Return);
                return picker->result();
            });
        QVERIFY(listedInactive);
        QCOMPARE(db->scalar("select codresponsavel from CadChamados where CodChamado = ?", {ticket}).toInt(), 3);
    }

    void clientUpdateSavesOnEscAndNeedsAClient()
    {
        // This CNPJ belongs to client 2, so the update window opens for that client.
        Session::current().cnpjChamado = "65.710.183/0001-84";
        const QString tel1Before = db->scalar("select tel1 from cadcliente where codcli = 2").toString();
        QString shownPhone;
        QVariant ticket;
        ScriptedMessages messages;
        openTicketWindow(
            [&](TfrmAberturaChamado* w) {
                click(w, "btnNovo");
                ticket = w->tblChamado()->key();
                type(w, "DBEdit1", "SUBJECT TYPED BEFORE");
                pick(w, "lcbSolicitante", child<LookupCombo>(w, "lcbSolicitante")->itemData(0));
                // After the update, the ticket shows the corrected client name, and the subject
                // typed earlier is not lost.
                click(w, "btnAtualizaCliente");
                QCOMPARE(child<QLineEdit>(w, "edtCliente")->text(), QString("FARMACIA BOA SAUDE NOVA LTDA"));
                QCOMPARE(child<QLineEdit>(w, "DBEdit1")->text(), QString("SUBJECT TYPED BEFORE"));
                click(w, "btnSalvar");
                click(w, "btnSair");
            },
            [&](QDialog* d) {
                auto* update = qobject_cast<TfrmAtualizaCadCli*>(d);
                if (!update) return int(QDialog::Rejected);
                shownPhone = phone(update, "edtTel1");
                type(update, "edtCliente", "FARMACIA BOA SAUDE NOVA LTDA");
                type(update, "edtTel3", "6733214455");
                // Esc saves the update and closes the window.
                QTest::keyClick(update, Qt::Key_Escape);
                return update->result();
            });
        QCOMPARE(db->scalar("select concat_ws('|', cliente, tel1, tel3) from cadcliente where codcli = 2").toString(),
                 "FARMACIA BOA SAUDE NOVA LTDA|" + tel1Before + "|(67)3321-4455");
        QVERIFY(!shownPhone.isEmpty());
        // What was typed on the ticket before the correction is saved with it.
        QCOMPARE(db->scalar("select concat_ws('|', Assunto, CodSolicitante is not null) from CadChamados where CodChamado = ?",
                            {ticket}).toString(),
                 QString("SUBJECT TYPED BEFORE|1"));
        QVERIFY(messages.shown().isEmpty());

        // Without a client on the ticket, btnAtualizaCliente only warns, and no update window
        // opens.
        Session::current().cnpjChamado.clear();
        messages.expect(MessageIcon::Warning, "Cliente não encotrado");
        openTicketWindow([](TfrmAberturaChamado* w) {
            click(w, "btnNovo");
            click(w, "btnAtualizaCliente");
            click(w, "btnExcluir");
            click(w, "btnSair");
        });
        QVERIFY(messages.allAnswered());
    }

    // Opens the dashboard's ticket, as Enter on its row does.
    void openDashboardTicket(const QVariant& ticket, const std::function<void(TfrmAberturaChamado*)>& steps,
                             const std::function<int(QDialog*)>& nested = {})
    {
        // Refreshes the dashboard first, so that rows inserted by the test are listed.
        main->dashboard()->btnAtualizarClick();
        auto* list = main->dashboard()->qryChamados();
        const int row = list->find("codchamado", ticket);
        // A ticket missing from the list fails here and returns before any window opens.
        QVERIFY(row >= 0);
        main->dashboard()->ticketGrid()->setCurrentIndex(list->index(row, 0));
        work<TfrmAberturaChamado>([this] { QTest::keyClick(main->dashboard()->ticketGrid(), Qt::Key_Return); }, steps,
                                  nested);
    }

    // A private client has a CPF and no CNPJ: the correction finds him by the ticket's client code, and what
    // is typed there in small letters is stored in capitals.
    void clientUpdateOfAPrivateClientByTheTicketsCode()
    {
        // The private client has an empty CNPJ and a CPF, so only the ticket's client code can
        // find him.
        db->exec("insert into cadcliente (codcli, cliente, cnpj, cpf, endereco, tel1) values (990, 'JOSE DA SILVA', '',"
                 " '529.982.247-25', 'RUA VELHA', '(67)3321-0000')");
        db->exec("insert into CadChamados (CodChamado, codcli, CNPJ, Tipo, codsis, codtecnico, codresponsavel, Assunto,"
                 " DtChamado, HrChamado, DtPrevisao) values (5100, 990, '', 1, 3, 1, 1, 'NAO ABRE', current_date,"
                 " current_time, current_date)");
        ScriptedMessages messages;
        QString shownName;
        openDashboardTicket(
            5100,
            [&](TfrmAberturaChamado* w) {
                QCOMPARE(child<QLineEdit>(w, "edtCliente")->text(), QString("JOSE DA SILVA"));
                click(w, "btnAtualizaCliente");
                click(w, "btnSalvar");
                click(w, "btnSair");
            },
            [&](QDialog* d) {
                auto* update = qobject_cast<TfrmAtualizaCadCli*>(d);
                if (!update) return int(QDialog::Rejected);
                shownName = child<QLineEdit>(update, "edtCliente")->text();
                // The text is typed in small letters; the stored text is in capitals.
                type(update, "edtEndereco", "rua nova");
                type(update, "edtBairro", "centro");
                type(update, "edtTel2", "67999887766");
                QTest::keyClick(update, Qt::Key_Escape);
                return update->result();
            });
        QVERIFY2(messages.shown().isEmpty(), qPrintable(messages.unexpected().join('|')));
        QCOMPARE(shownName, QString("JOSE DA SILVA"));
        // The eleven-digit tel2 is stored as (67)99988-7766. The ten-digit tel1, left alone, keeps
        // (67)3321-0000.
        QCOMPARE(db->scalar("select concat_ws('|', endereco, bairro, tel1, tel2) from cadcliente where codcli = 990").toString(),
                 QString("RUA NOVA|CENTRO|(67)3321-0000|(67)99988-7766"));
    }

    // A half-typed phone in the correction is refused by name and nothing is stored until it is mended.
    void clientUpdateRefusesAHalfTypedPhone()
    {
        // A snapshot of name and tel3, to prove the refused save wrote nothing.
        const QString before = db->scalar("select concat_ws('|', cliente, tel3) from cadcliente where codcli = 4").toString();
        db->exec("insert into CadChamados (CodChamado, codcli, CNPJ, Tipo, codsis, codtecnico, codresponsavel, Assunto,"
                 " DtChamado, HrChamado, DtPrevisao) values (5101, 4, '99.363.512/0001-80', 1, 3, 1, 1, 'SEM NOTA',"
                 " current_date, current_time, current_date)");
        ScriptedMessages messages;
        messages.expect(MessageIcon::Warning, "O campo TEL 03 não foi preenchido por completo");
        int result = -1;
        int refusedResult = -1;
        QString afterRefusal;
        openDashboardTicket(
            5101,
            [&](TfrmAberturaChamado* w) {
                click(w, "btnAtualizaCliente");
                click(w, "btnSalvar");
                click(w, "btnSair");
            },
            [&](QDialog* d) {
                auto* update = qobject_cast<TfrmAtualizaCadCli*>(d);
                if (!update) return int(QDialog::Rejected);
                type(update, "edtCliente", "auto pecas guaicuru");
                // Six digits leave tel3 incomplete, so Esc warns, naming the field. The window
                // stays open with result 0.
                type(update, "edtTel3", "673321");
                QTest::keyClick(update, Qt::Key_Escape);
                refusedResult = update->result();
                afterRefusal = db->scalar("select concat_ws('|', cliente, tel3) from cadcliente where codcli = 4").toString();
                // Once the phone is complete, Esc stores the name in capitals and the formatted
                // phone, and accepts the window.
                type(update, "edtTel3", "6733214455");
                QTest::keyClick(update, Qt::Key_Escape);
                result = update->result();
                return result;
            });
        QVERIFY(messages.allAnswered());
        QCOMPARE(refusedResult, 0);
        QCOMPARE(afterRefusal, before);
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(db->scalar("select concat_ws('|', cliente, tel3) from cadcliente where codcli = 4").toString(),
                 QString("AUTO PECAS GUAICURU|(67)3321-4455"));
    }

    // The technician calls back: the dashboard's ticket shows its requester's phones, e-mail and active flag.
    void dashboardTicketShowsTheRequestersDetails()
    {
        // Requester 700 belongs to client 1 and is marked active with S.
        db->exec("insert into cadsolicitante (codsolicitante, codcli, nome, tel1, tel2, email, ativo) values (700, 1,"
                 " 'ZULEIDE PRADO', '(67)99911-2233', '(67)3321-4455', 'zuleide@superpantanal.com.br', 'S')");
        db->exec("insert into CadChamados (CodChamado, codcli, CNPJ, CodSolicitante, Tipo, codsis, codtecnico,"
                 " codresponsavel, Assunto, DtChamado, HrChamado, DtPrevisao) values (5102, 1, '34.384.231/0001-68', 700,"
                 " 1, 3, 1, 1, 'LIGAR DE VOLTA', current_date, current_time, current_date)");
        ScriptedMessages messages;
        openDashboardTicket(5102, [&](TfrmAberturaChamado* w) {
            QCOMPARE(child<LookupCombo>(w, "lcbSolicitante")->currentText(), QString("ZULEIDE PRADO"));
            QCOMPARE(phone(w, "edtTel1"), QString("(67)99911-2233"));
            QCOMPARE(phone(w, "edtTel2"), QString("(67)3321-4455"));
            QCOMPARE(child<QLineEdit>(w, "edtEmail")->text(), QString("zuleide@superpantanal.com.br"));
            // The stored S shows as a checked box.
            QVERIFY(child<QCheckBox>(w, "chkAtivo")->isChecked());
            click(w, "btnSalvar");
            click(w, "btnSair");
        });
        QVERIFY(messages.shown().isEmpty());
    }

    // The ticket's solution is shown read-only; saving the ticket never writes it back over one stored since.
    void savingKeepsASolutionStoredMeanwhile()
    {
        // Ticket 5103 has no solution and no complement when it is opened.
        db->exec("insert into CadChamados (CodChamado, codcli, CNPJ, Tipo, codsis, codtecnico, codresponsavel, Assunto,"
                 " DtChamado, HrChamado, DtPrevisao) values (5103, 1, '34.384.231/0001-68', 1, 3, 1, 1, 'LENTO',"
                 " current_date, current_time, current_date)");
        openDashboardTicket(5103, [&](TfrmAberturaChamado* w) {
            type(w, "DBEdit1", "muito lento");
            // The solution is written behind the open window, after the ticket was loaded.
            db->exec("update CadChamados set solucao = 'TROCADO O CABO' where CodChamado = 5103");
            click(w, "btnSalvar");
            click(w, "btnSair");
        });
        // Only the subject the user typed is written, in capitals. The solution stored meanwhile
        // survives, and the complement stays null.
        QCOMPARE(db->scalar("select concat_ws('|', Assunto, solucao, Complemento is null) from CadChamados where CodChamado = 5103")
                     .toString(),
                 QString("MUITO LENTO|TROCADO O CABO|1"));
    }

    void dashboardTicketOpensForEditingAndIsTakenOver()
    {
        // User 4 opens the first dashboard ticket. Enter on the grid opens it directly in Editing.
        Session::current().codUsuario = "4";
        main->dashboard()->btnAtualizarClick();
        auto* list = main->dashboard()->qryChamados();
        const QVariant ticket = list->value(0, "codchamado");
        main->dashboard()->ticketGrid()->setCurrentIndex(list->index(0, 0));
        ScriptedMessages messages;
        work<TfrmAberturaChamado>([this] { QTest::keyClick(main->dashboard()->ticketGrid(), Qt::Key_Return); },
                                  [&](TfrmAberturaChamado* w) {
                                      QCOMPARE(w->tblChamado()->key(), ticket);
                                      QCOMPARE(w->state(), TicketState::Editing);
                                      QVERIFY(!child<QLineEdit>(w, "edtCliente")->text().isEmpty());
                                      type(w, "DBEdit1", "TYPED BEFORE TAKING OVER");
                                      // Taking over makes the current user responsible and shows
                                      // that user's login, without losing the subject typed
                                      // before.
                                      click(w, "btnAssumir");
                                      QCOMPARE(child<QLineEdit>(w, "edtResponsavel")->text(), QString("CARLOS"));
                                      QCOMPARE(child<QLineEdit>(w, "DBEdit1")->text(), QString("TYPED BEFORE TAKING OVER"));
                                      click(w, "btnSalvar");
                                      click(w, "btnSair");
                                  });
        // After the window closes, the session's flag for opening the selected ticket reads N.
        QCOMPARE(Session::current().abrirChamadoSelecionado, QString("N"));
        // The responsible stored is user 4, together with the subject.
        QCOMPARE(db->scalar("select concat_ws('|', codresponsavel, Assunto) from CadChamados where CodChamado = ?", {ticket})
                     .toString(),
                 QString("4|TYPED BEFORE TAKING OVER"));
        // Restores the default user for later tests.
        Session::current().codUsuario = "1";
    }

    // The responsible's login comes from the technicians' list, which holds active users only; an inactive
    // responsible is still named.
    void responsibleIsNamedActiveOrNot_data()
    {
        // User 2 is active and user 3 inactive; both must be named by their login.
        QTest::addColumn<int>("responsible");
        QTest::addColumn<QString>("login");
        QTest::newRow("active") << 2 << "MARIA";
        QTest::newRow("inactive") << 3 << "JOAO";
    }

    void responsibleIsNamedActiveOrNot()
    {
        QFETCH(int, responsible);
        QFETCH(QString, login);
        Session::current().codUsuario = "1";
        main->dashboard()->btnAtualizarClick();
        const QVariant ticket = main->dashboard()->qryChamados()->value(0, "codchamado");
        const QVariant before = db->scalar("select codresponsavel from CadChamados where CodChamado = ?", {ticket});
        // The responsible is written straight to the database, and the old value is kept for
        // restoring.
        db->exec("update CadChamados set codresponsavel = ? where CodChamado = ?", {responsible, ticket});
        openDashboardTicket(ticket, [&](TfrmAberturaChamado* w) {
            QCOMPARE(child<QLineEdit>(w, "edtResponsavel")->text(), login);
            // Cancelling leaves without saving, so only the direct update changed the row.
            click(w, "btnCancelar");
            click(w, "btnSair");
        });
        // Puts the original responsible back, so later tests find the ticket as it was.
        db->exec("update CadChamados set codresponsavel = ? where CodChamado = ?", {before, ticket});
    }
};

VARNEL_TEST_MAIN(TestTicketWindow)
#include "tst_ticketwindow.moc"
