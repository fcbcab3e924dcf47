// The management accounts register on the real database, worked as a user does: a new account with its
// defaults, group and ledger account, the ledger search, the title-click sort, cancel and delete with their
// messages, the deletion refused while installments use the account, and the printed chart.
#include "finance/managementaccounts.h"
#include "forms/searchpanel.h"
#include "lookups/lookups.h"
#include "platform/coderadiogroup.h"
#include "platform/grid.h"
#include "platform/listmodel.h"
#include "platform/lookupcombo.h"
#include "platform/record.h"
#include "platform/session.h"
#include "platform/sql.h"
#include "reports/textreport.h"
#include "tests/support/capturedreports.h"
#include "tests/support/strictapplication.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"
#include "tests/support/windowtest.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

using namespace WindowTest;

namespace {
// Expected after a cancel, and also after a No to the delete question.
const QString kCancelled = "Operação cancelada com sucesso.";
// Warned when an account is saved with a ledger code that matches no ledger account.
const QString kNoLedger =
    "Não foi informado a conta contabil para esta conta gerencial, por favor, selecione antes de salvar.";

// Opens the account listed with that description, as a double click on its row does.
void choose(TfrmCadastroContaGerencial* w, const QString& description)
{
    // Filters by the description typed into Edit1 and searches. The row is then located by
    // description in the rows model, since the search may list other accounts.
    type(w, "Edit1", description);
    w->list()->search();
    DataGrid* grid = w->list()->grid();
    const int row = w->list()->rows()->find("descricao", description);
    // A failed QVERIFY here returns from this helper only. The failure is recorded, but the
    // caller's steps carry on.
    QVERIFY(row >= 0);
    grid->setFocus();
    grid->setCurrentIndex(w->list()->rows()->index(row, 0));
    QTest::keyClick(grid, Qt::Key_Return);
}

}  // namespace

// Checks the management accounts window on a database shared by the whole class. The slots run in
// declaration order and rely on earlier rows: account 3 must exist until the delete slot removes
// it, and printsTheChart empties the table.
class TestManagementAccounts : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;

    // Opens the window through Windows::open and runs the steps on it. nested receives a dialog
    // opened from the window and returns the result code it closes with.
    void onWindow(const std::function<void(TfrmCadastroContaGerencial*)>& steps,
                  const std::function<int(QDialog*)>& nested = {})
    {
        QVERIFY(work<TfrmCadastroContaGerencial>([] { Windows::open<TfrmCadastroContaGerencial>(nullptr); }, steps,
                                                 nested));
    }

private slots:
    void initTestCase()
    {
        // Seeds three groups and two ledger accounts. Of the three management accounts, only
        // ALUGUEL has a real ledger code; the others hold "0".
        db = std::make_unique<TestDatabase>("accounts");
        db->exec("insert into cadgrupoconta (CodGrupoConta, Descricao) values (1, 'RECEITAS'), (2, 'DESPESAS FIXAS'), "
                 "(3, 'DESPESAS VARIAVEIS')");
        db->exec("insert into cadcontacontabilnv4 (CodContaN4, CodContaN3, Descricao) values "
                 "('4.1.1.01', '4.1.1', 'ALUGUEIS'), ('4.1.1.02', '4.1.1', 'ENERGIA ELETRICA')");
        db->exec("insert into cadcontagerencial (codconta, descricao, codgrupoconta, despesa, Fixa, CodContaN4) values "
                 "(1, 'ALUGUEL', 2, 'S', 'S', '4.1.1.01'), (2, 'MENSALIDADES', 1, 'N', 'N', '0'), "
                 "(3, 'COMBUSTIVEL', 3, 'S', 'N', '0')");
        // The user login is printed in the chart header as "Impresso por".
        Session::current().loginUsuario = "ADMIN";
        Session::current().codUsuario = "1";
    }

    void cleanup()
    {
        // After every test, anything collected in StrictApplication::escaped fails it, listed one
        // item per line.
        QVERIFY2(StrictApplication::escaped.isEmpty(), qPrintable(StrictApplication::escaped.join('\n')));
    }

    void opensOnTheListedAccounts()
    {
        onWindow([](TfrmCadastroContaGerencial* w) {
            QCOMPARE(w->windowTitle(), QString("Cadastro de Contas Gerenciais"));
            // The window opens with nothing selected, so only Novo is enabled.
            QCOMPARE(w->state(), RegisterWindow::State::Empty);
            QVERIFY(child<QPushButton>(w, "btnNovo")->isEnabled());
            QVERIFY(!child<QPushButton>(w, "btnAlterar")->isEnabled());
            QVERIFY(!child<QPushButton>(w, "btnExcluir")->isEnabled());
            QVERIFY(w->list()->rows()->totalRows() >= 3);
            // Runs Qt's model consistency checks on the rows model and reports any breach as a
            // QtTest failure.
            QAbstractItemModelTester tester(w->list()->rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
            QCOMPARE(w->list()->rows()->value(0, "descricao").toString(), QString("ALUGUEL"));
            click(w, "btnSair");
        });
    }

    // A new account starts as an expense, not fixed; its group and ledger account are looked up when left.
    void newAccountWithItsDefaults()
    {
        ScriptedMessages messages;
        onWindow([](TfrmCadastroContaGerencial* w) {
            click(w, "btnNovo");
            QCOMPARE(w->state(), RegisterWindow::State::Insert);
            QCOMPARE(child<CodeRadioGroup>(w, "rgpDespesa")->code(), QString("S"));
            QCOMPARE(child<CodeRadioGroup>(w, "DBRadioGroup1")->code(), QString("N"));
            // While inserting, Sair and Excluir are disabled, so the record must be saved or
            // cancelled first.
            QVERIFY(!child<QPushButton>(w, "btnSair")->isEnabled());
            QVERIFY(!child<QPushButton>(w, "btnExcluir")->isEnabled());
            // edtCodConta holds the group code. Leaving it with 2 fills the group name label and
            // selects group 2 in the drop-down.
            type(w, "edtCodConta", "2");
            leave(child<QLineEdit>(w, "edtCodConta"));
            QCOMPARE(child<QLabel>(w, "DBText3")->text(), QString("DESPESAS FIXAS"));
            QCOMPARE(child<LookupCombo>(w, "lkGrupoConta")->currentData().toInt(), 2);
            // The description is typed in lower case but is stored and listed in upper case.
            type(w, "edtDescricao", "energia da sede");
            type(w, "edtCodContaContabil", "4.1.1.02");
            leave(child<QLineEdit>(w, "edtCodContaContabil"));
            QCOMPARE(child<QLabel>(w, "DBText2")->text(), QString("ENERGIA ELETRICA"));
            click(w, "btnSalvar");
            QCOMPARE(w->state(), RegisterWindow::State::Browse);
            QVERIFY(w->list()->rows()->find("descricao", "ENERGIA DA SEDE") >= 0);
            click(w, "btnSair");
        });
        QVERIFY2(messages.shown().isEmpty(), qPrintable(messages.unexpected().join('\n')));
        // The stored row confirms the defaults of expense S and fixed N, along with the group and
        // ledger code.
        const auto row = Sql::firstRow(Conn::UniConnection1,
                                       "select codgrupoconta, despesa, Fixa, CodContaN4 from cadcontagerencial "
                                       "where descricao = 'ENERGIA DA SEDE'");
        QVERIFY(row);
        QCOMPARE(row->value("codgrupoconta").toInt(), 2);
        QCOMPARE(row->value("despesa").toString(), QString("S"));
        QCOMPARE(row->value("Fixa").toString(), QString("N"));
        QCOMPARE(row->value("CodContaN4").toString(), QString("4.1.1.02"));
    }

    // A blank ledger code becomes "0", which matches no ledger account: the warning, then the search, whose pick
    // goes into the record. Saving with "0" warns and still saves; a group of the drop-down fills the code.
    void ledgerCodeSearchAndWarning()
    {
        ScriptedMessages messages;
        // Expected in this order: the warning when the blank ledger code becomes "0", then the
        // error for group 77. kNoLedger comes at save, since the search was dismissed without a
        // pick.
        messages.expect(MessageIcon::Warning,
                        "Não foi encontrada esta conta contábil. Mostrarei uma lista para que encontre a desejada.");
        messages.expect(MessageIcon::Error, "Não foi encontrado esse grupo informado.");
        messages.expect(MessageIcon::Warning, kNoLedger);
        QStringList searched;
        onWindow(
            [](TfrmCadastroContaGerencial* w) {
                click(w, "btnNovo");
                type(w, "edtDescricao", "SEM CONTA CONTABIL");
                type(w, "edtCodContaContabil", "");
                leave(child<QLineEdit>(w, "edtCodContaContabil"));
                QCOMPARE(child<QLineEdit>(w, "edtCodContaContabil")->text(), QString("0"));
                // No group 77 exists, which gives the error. The drop-down pick then puts 3 into
                // the code field.
                type(w, "edtCodConta", "77");
                leave(child<QLineEdit>(w, "edtCodConta"));
                child<LookupCombo>(w, "lkGrupoConta")->reload();
                WindowTest::choose(w, "lkGrupoConta", 3);
                QCOMPARE(child<QLineEdit>(w, "edtCodConta")->text(), QString("3"));
                click(w, "btnSalvar");
                click(w, "btnSair");
            },
            [&](QDialog* d) {
                searched << d->metaObject()->className();
                return int(QDialog::Rejected);
            });
        QCOMPARE(searched, QStringList{"TfrmPesquisaContaContabil"});
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('\n')));
        QVERIFY(messages.allAnswered());
        // The stored ledger code and group, joined as "0/3", show the account was saved despite
        // the warning.
        QCOMPARE(Sql::scalar(Conn::UniConnection1, "select concat(CodContaN4, '/', codgrupoconta) from "
                                                   "cadcontagerencial where descricao = 'SEM CONTA CONTABIL'")
                     .toString(),
                 QString("0/3"));
    }

    // A pick from the list while an account is being edited is refused: the typed account stays.
    void pickWhileEditingIsRefused()
    {
        ScriptedMessages messages;
        // The second choose gives the warning. The cancel at the end gives the information
        // message.
        messages.expect(MessageIcon::Warning, "Salve ou cancele o registro que está sendo editado antes de escolher outro.");
        messages.expect(MessageIcon::Information, kCancelled);
        onWindow([](TfrmCadastroContaGerencial* w) {
            choose(w, "ALUGUEL");
            click(w, "btnAlterar");
            type(w, "edtDescricao", "aluguel da sede");
            choose(w, "MENSALIDADES");
            QCOMPARE(w->state(), RegisterWindow::State::Edit);
            QCOMPARE(w->record()->key().toInt(), 1);
            // The refused pick leaves account 1 in Edit state, with the typed description kept in
            // upper case.
            QCOMPARE(child<QLineEdit>(w, "edtDescricao")->text(), QString("ALUGUEL DA SEDE"));
            click(w, "btnCancelar");
            click(w, "btnSair");
        });
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('\n')));
        QVERIFY(messages.allAnswered());
    }

    // The group drop-down and the names beside the codes follow the record: a new account, a cancel, an
    // account of group 0; a group chosen by name is the one stored.
    void groupDropDownAndNamesFollowTheRecord()
    {
        // Group 0 matches no group, which is used below to show an empty drop-down and labels.
        db->exec("insert into cadcontagerencial (codconta, descricao, codgrupoconta, despesa, Fixa, CodContaN4) "
                 "values (40, 'SEM GRUPO', 0, 'S', 'N', '0')");
        ScriptedMessages messages;
        messages.expect(MessageIcon::Information, kCancelled);
        // kNoLedger comes from saving account 40, whose ledger code is "0".
        messages.expect(MessageIcon::Warning, kNoLedger);
        onWindow([](TfrmCadastroContaGerencial* w) {
            auto* groups = child<LookupCombo>(w, "lkGrupoConta");
            const auto names = [w] {
                return child<QLabel>(w, "DBText3")->text() + '|' + child<QLabel>(w, "DBText2")->text();
            };
            choose(w, "ALUGUEL");
            QCOMPARE(groups->currentData().toInt(), 2);
            QCOMPARE(names(), QString("DESPESAS FIXAS|ALUGUEIS"));
            click(w, "btnNovo");
            // A new record clears the drop-down selection and both name labels.
            QCOMPARE(groups->currentIndex(), -1);
            QCOMPARE(names(), QString("|"));
            click(w, "btnCancelar");
            // Cancelling the insert brings back the browsed account's group and names.
            QCOMPARE(groups->currentData().toInt(), 2);
            QCOMPARE(names(), QString("DESPESAS FIXAS|ALUGUEIS"));
            choose(w, "SEM GRUPO");
            QCOMPARE(groups->currentIndex(), -1);
            QCOMPARE(names(), QString("|"));
            click(w, "btnAlterar");
            WindowTest::choose(w, "lkGrupoConta", 3);
            QCOMPARE(child<QLineEdit>(w, "edtCodConta")->text(), QString("3"));
            // Choosing a group fills its code and name. The ledger label stays empty because "0"
            // matches no ledger account.
            QCOMPARE(names(), QString("DESPESAS VARIAVEIS|"));
            click(w, "btnSalvar");
            QCOMPARE(w->state(), RegisterWindow::State::Browse);
            QCOMPARE(groups->currentData().toInt(), 3);
            click(w, "btnSair");
        });
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('\n')));
        QVERIFY(messages.allAnswered());
        QCOMPARE(Sql::scalar(Conn::UniConnection1, "select codgrupoconta from cadcontagerencial where codconta = 40").toInt(),
                 3);
    }

    // The same title twice sorts descending, a third time ascending again.
    void titleClickSorts()
    {
        onWindow([](TfrmCadastroContaGerencial* w) {
            SqlListModel* rows = w->list()->rows();
            QHeaderView* titles = w->list()->grid()->horizontalHeader();
            // Clicks 5 pixels inside the left edge of the section, at mid height, on the header
            // viewport where clicks are received.
            const auto clickTitle = [titles](int section) {
                QTest::mouseClick(titles->viewport(), Qt::LeftButton, {},
                                  QPoint(titles->sectionViewportPosition(section) + 5, titles->height() / 2));
            };
            clickTitle(1);
            QCOMPARE(rows->sortOrder(), Qt::AscendingOrder);
            QCOMPARE(rows->value(0, "descricao").toString(), QString("ALUGUEL"));
            clickTitle(1);
            QCOMPARE(rows->sortOrder(), Qt::DescendingOrder);
            // ALUGUEL sorts first by description among the listed rows, so descending puts it
            // last.
            QCOMPARE(rows->value(rows->rowCount() - 1, "descricao").toString(), QString("ALUGUEL"));
            clickTitle(1);
            QCOMPARE(rows->sortOrder(), Qt::AscendingOrder);
            QCOMPARE(rows->value(0, "descricao").toString(), QString("ALUGUEL"));
            click(w, "btnSair");
        });
    }

    void cancelSaysSo()
    {
        ScriptedMessages messages;
        messages.expect(MessageIcon::Information, kCancelled);
        onWindow([](TfrmCadastroContaGerencial* w) {
            choose(w, "COMBUSTIVEL");
            QCOMPARE(w->state(), RegisterWindow::State::Browse);
            QCOMPARE(child<QLabel>(w, "DBText3")->text(), QString("DESPESAS VARIAVEIS"));
            QVERIFY(child<QPushButton>(w, "btnAlterar")->isEnabled());
            click(w, "btnAlterar");
            type(w, "edtDescricao", "OUTRA COISA");
            click(w, "btnCancelar");
            QCOMPARE(w->state(), RegisterWindow::State::Browse);
            click(w, "btnSair");
        });
        QVERIFY(messages.allAnswered());
        // The edited description never reached the database.
        QCOMPARE(Sql::scalar(Conn::UniConnection1, "select descricao from cadcontagerencial where codconta = 3").toString(),
                 QString("COMBUSTIVEL"));
    }

    // An account that payables or receivables use is not deleted; No leaves it; Yes deletes an unused one.
    void deleteIsRefusedWhileInstallmentsUseTheAccount()
    {
        // One payable and one receivable on account 3 give the count of 2 in the first refusal.
        db->exec("insert into contaspagar (codfornec, codconta, historico, dtvencimento, valor) "
                 "values (1, 3, 'GASOLINA', '2025-01-10', 150)");
        db->exec("insert into contasreceber (codcli, codconta, historico, dtvencimento, vlliq, parcela) "
                 "values (1, 3, 'REEMBOLSO', '2025-01-10', 50, '1')");
        ScriptedMessages messages;
        // The first refusal comes with no question before it, so usage is checked before asking.
        // The later refusal after a Yes shows it is checked again once the user confirms.
        messages.expect(MessageIcon::Warning, "Esta conta gerencial não pode ser excluída: 2 parcela(s)");
        messages.expectQuestion("Tem certeza que quer excluir esse registro?", false);
        messages.expect(MessageIcon::Information, kCancelled);
        messages.expectQuestion("Tem certeza que quer excluir esse registro?", true);
        messages.expect(MessageIcon::Warning, "Esta conta gerencial não pode ser excluída: 1 parcela(s)");
        messages.expectQuestion("Tem certeza que quer excluir esse registro?", true);
        messages.expect(MessageIcon::Information, "Registro excluído com sucesso.");
        onWindow([&](TfrmCadastroContaGerencial* w) {
            choose(w, "COMBUSTIVEL");
            click(w, "btnAlterar");
            QVERIFY(child<QPushButton>(w, "btnExcluir")->isEnabled());
            click(w, "btnExcluir");
            // A refused delete leaves the record in Edit state.
            QCOMPARE(w->state(), RegisterWindow::State::Edit);

            db->exec("delete from contaspagar where codconta = 3");
            db->exec("delete from contasreceber where codconta = 3");
            click(w, "btnExcluir");
            // Answering No cancels and returns to Browse.
            QCOMPARE(w->state(), RegisterWindow::State::Browse);
            // Another workstation enters a payable on the account while the question is open.
            click(w, "btnAlterar");
            // Runs while the next question is open, adding a payable between the first check and
            // the Yes.
            messages.whileNextQuestionOpen = [this] {
                db->exec("insert into contaspagar (codfornec, codconta, historico, dtvencimento, valor) "
                         "values (1, 3, 'PEDAGIO', '2025-01-11', 12)");
            };
            click(w, "btnExcluir");
            // The account survives because the re-check found the new payable.
            QVERIFY(w->list()->rows()->find("descricao", "COMBUSTIVEL") >= 0);
            db->exec("delete from contaspagar where codconta = 3");
            click(w, "btnExcluir");
            QCOMPARE(w->list()->rows()->find("descricao", "COMBUSTIVEL"), -1);
            click(w, "btnSair");
        });
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('\n')));
        QVERIFY(messages.allAnswered());
        QCOMPARE(Sql::scalar(Conn::UniConnection1, "select count(*) from cadcontagerencial where codconta = 3").toInt(), 0);
    }

    // 58 accounts fill lines 6 to 63 of one page; the 59th starts page 2 at line 6.
    void printsTheChart_data()
    {
        QTest::addColumn<int>("accounts");
        QTest::addColumn<int>("pages");
        QTest::newRow("58 accounts, one page") << 58 << 1;
        QTest::newRow("59 accounts, two pages") << 59 << 2;
    }

    void printsTheChart()
    {
        QFETCH(int, accounts);
        QFETCH(int, pages);
        // Replaces every account with numbered ones. "AÇÃO" is there to show that accents are
        // removed in print.
        db->exec("delete from cadcontagerencial");
        for (int i = 1; i <= accounts; ++i)
            db->exec("insert into cadcontagerencial (codconta, descricao, codgrupoconta, despesa, Fixa, CodContaN4) "
                     "values (?, ?, 2, 'S', 'N', '4.1.1.01')",
                     {i, QString("CONTA %1 AÇÃO").arg(i, 3, 10, QChar('0'))});
        CapturedReports captured;
        onWindow([](TfrmCadastroContaGerencial* w) {
            // Text typed into the filter does not limit the chart, and printing clears that field.
            type(w, "Edit1", "NADA DISSO");
            click(w, "SpeedButton2");
            QCOMPARE(child<QLineEdit>(w, "Edit1")->text(), QString());
            click(w, "btnSair");
        });
        QCOMPARE(captured.reports.size(), 1);
        const ComposedReport& r = captured.reports.first();
        QCOMPARE(r.pageCount(), pages);
        QCOMPARE(r.settings.previewCaption, QString("Relação de Contas Gerenciais"));
        const ReportPage& first = r.pages.first();
        // The header is printed without accents, with the page count of the whole report.
        QVERIFY(first.lineText(1).contains("Relacao de Contas Gerenciais"));
        QVERIFY(first.lineText(1).contains(QString("Pagina 1 de %1").arg(pages)));
        QVERIFY(first.lineText(2).contains("Impresso em: " + QDate::currentDate().toString("dd/MM/yyyy")));
        QVERIFY(first.lineText(3).contains("Impresso por: ADMIN"));
        QCOMPARE(first.onLine(4).size(), 6);
        QCOMPARE(first.onLine(4).at(5).text, QString("Conta Contabil"));
        QCOMPARE(first.onLine(5).first().text, QString(96, '-'));
        for (int line = 6; line <= 63; ++line) {
            const QList<ReportPiece> pieces = first.onLine(line);
            QCOMPARE(pieces.size(), 6);
            // Each line carries a sequence number at column 1 in pitch 17. It is followed by
            // description, group, expense, fixed and ledger code at columns 10, 50, 60, 70 and 80.
            QCOMPARE(pieces.at(0).text, QString::number(line - 5));
            QCOMPARE(pieces.at(0).requestedColumn, 1);
            QCOMPARE(pieces.at(0).pitch, 17);
            QCOMPARE(pieces.at(1).text, QString("CONTA %1 ACAO").arg(line - 5, 3, 10, QChar('0')));
            QCOMPARE(pieces.at(1).requestedColumn, 10);
            QCOMPARE(pieces.at(2).requestedColumn, 50);
            QCOMPARE(pieces.at(3).text, QString("S"));
            QCOMPARE(pieces.at(3).requestedColumn, 60);
            QCOMPARE(pieces.at(4).text, QString("N"));
            QCOMPARE(pieces.at(4).requestedColumn, 70);
            QCOMPARE(pieces.at(5).text, QString("4.1.1.01"));
            QCOMPARE(pieces.at(5).requestedColumn, 80);
        }
        QVERIFY(first.onLine(64).isEmpty());
        if (pages == 2) {
            QVERIFY(r.pages.at(1).lineText(1).contains("Pagina 2 de 2"));
            QCOMPARE(r.pages.at(1).onLine(6).first().text, QString("59"));
            QVERIFY(r.pages.at(1).onLine(7).isEmpty());
        }
    }
};

VARNEL_TEST_MAIN(TestManagementAccounts)
#include "tst_managementaccounts.moc"
