// "Baixa de Títulos" on the real database, worked as the financial office does: installments of a period
// settled by hand with F2 pressed in the amount typed, then reopened by the master user with a reason; a bank
// statement imported, its sure line ticked, a fee turned into a new payable, confirmed, and the same file
// imported again; a malformed file refused with its line.
#include "finance/choicedelegate.h"
#include "finance/settlementwindow.h"
#include "finance/statementpage.h"
#include "platform/command.h"
#include "platform/grid.h"
#include "platform/session.h"
#include "tests/support/ofxfiles.h"
#include "tests/support/scriptedmessages.h"
#include "tests/support/testdb.h"
#include "tests/support/laptopmain.h"
#include "tests/support/windowtest.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

using namespace WindowTest;

namespace {
// Returns the cell's text as the model holds it, so amounts compare in the window's format, with a
// decimal comma as in "150,00".
QString cellText(QStandardItemModel* m, int row, int column)
{
    return m->item(row, column)->text();
}

// Scans rows top to bottom and returns the first row whose cell in that column equals the text, or
// -1 when none does; for example, looking up "201" finds the payable wherever the window sorts it.
int rowOf(QStandardItemModel* m, int column, const QString& text)
{
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->item(r, column)->text() == text) return r;
    return -1;
}

// Sets both due-date bounds to cover December 2026 and then calls the search handler directly, so
// the grid holds the three installments seeded as due on 10, 11 and 12 December.
void searchDecember(TfrmBaixaTitulos* w)
{
    child<QDateEdit>(w, "edtVencimentoDe")->setDate(QDate(2026, 12, 1));
    child<QDateEdit>(w, "edtVencimentoAte")->setDate(QDate(2026, 12, 31));
    w->btnPesquisarClick();
}

// Shows the window and processes pending events before grabbing it, so layout and painting are
// done; the picture is saved beside the test executable and its path is returned.
QString picture(QWidget* w, const QString& name)
{
    w->show();
    QCoreApplication::processEvents();
    const QString path = QCoreApplication::applicationDirPath() + "/" + name;
    w->grab().save(path);
    return path;
}

// The statement has three lines. The first is a 300,00 credit on 10/12 whose memo carries the
// first customer's tax id. The second is a 12,00 debit with no title behind it. The third is a
// 300,00 cash deposit on 11/12 whose amount fits both receivables.
const OfxAccount kAccount{"0341", "1234", "56789-0",
                          {{"CREDIT", "20261210", "300,00", "T1", "TED RECEBIDA 12.345.678/0001-95 PADARIA", ""},
                           {"DEBIT", "20261231", "-12,00", "T2", "TARIFA PACOTE SERVIÇOS", ""},
                           {"CREDIT", "20261211", "300,00", "T3", "DEP DINHEIRO", ""}}};
}  // namespace

// Slots run in declaration order against one database and one temporary folder, so each case sees
// what earlier cases settled, reopened or imported.
class TestSettlementWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;
    // Holds the generated statement files for the whole run; QTemporaryDir removes it on
    // destruction.
    QTemporaryDir dir;

    // Opens the settlement window with no owner and runs the steps on it while it is shown; every
    // case's steps here end with reject().
    void onWindow(const std::function<void(TfrmBaixaTitulos*)>& steps)
    {
        QVERIFY(work<TfrmBaixaTitulos>([] { Windows::open<TfrmBaixaTitulos>(nullptr); }, steps));
    }

private slots:
    void initTestCase()
    {
        db = std::make_unique<TestDatabase>("settlementwindow");
        // The first customer's tax id is the one written in the memo of statement line T1, and
        // that match is what lets the line be ticked as sure.
        db->exec("insert into cadcliente (codcli, cliente, cnpj) values (1, 'PADARIA PAO QUENTE LTDA', "
                 "'12.345.678/0001-95'), (2, 'MERCADO BOM PRECO', '11.222.333/0001-81')");
        db->exec("insert into cadfornec (codfornec, fornecedor) values (1, 'BANCO ITAU')");
        db->exec("insert into cadcontagerencial (codconta, descricao) values (1, 'TARIFAS'), (2, 'VENDAS')");
        db->exec("insert into cadmoeda (codmoeda, moeda, tipo) values (1, 'DINHEIRO', 'DI'), (2, 'BOLETO', 'BO')");
        // Payable 201, for 150.00 and due on 12/12, falls inside the December search.
        db->exec("insert into contaspagar (coddebito, codfornec, codconta, historico, dtvencimento, valor) values "
                 "(201, 1, 1, 'MANUTENCAO CONTA', '2026-12-12', 150.00)");
        // Both receivables are for 300.00, due one day apart, so the amount alone cannot tell them
        // apart.
        db->exec("insert into contasreceber (codrec, codcli, codconta, parcela, dtvencimento, cxencerrado, vlliq) "
                 "values (101, 1, 2, '1', '2026-12-10', '2026-11-01', 300.00), "
                 "(102, 2, 2, '1', '2026-12-11', '2026-11-01', 300.00)");
        // User "2" is refused the reopening; the settlement case switches to "1" for it and then
        // switches back.
        Session::current().codUsuario = "2";
        Session::current().loginUsuario = "MARIA";
    }

    void settledByHandThenReopened()
    {
        ScriptedMessages boxes;
        onWindow([&](TfrmBaixaTitulos* w) {
            searchDecember(w);
            QStandardItemModel* m = w->installments();
            // Payable 201 and receivables 101 and 102 share one grid, which gives 3 rows.
            QCOMPARE(m->rowCount(), 3);
            const int row = rowOf(m, TfrmBaixaTitulos::Code, "201");
            QCOMPARE(cellText(m, row, TfrmBaixaTitulos::Party), QString("BANCO ITAU"));
            // Ticking the row fills Paid with the open value, 150,00, as checked next.
            m->item(row, TfrmBaixaTitulos::Tick)->setCheckState(Qt::Checked);
            QCOMPARE(cellText(m, row, TfrmBaixaTitulos::Paid), QString("150,00"));
            child<QDateEdit>(w, "edtDataBaixa")->setDate(QDate(2026, 12, 14));
            picture(w, "settlement-installments.png");
            // The amount typed in its cell, F2 pressed without leaving it.
            auto* grid = child<QTableView>(w, "DBGrid1");
            grid->setCurrentIndex(m->index(row, TfrmBaixaTitulos::Paid));
            grid->edit(m->index(row, TfrmBaixaTitulos::Paid));
            auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(m->index(row, TfrmBaixaTitulos::Paid)));
            QVERIFY(editor);
            editor->setFocus();
            editor->selectAll();
            // The typed 152,30 is still only in the editor when F2 arrives, so the settlement has
            // to take the pending edit; baixas later holds 152.30, not 150.00.
            QTest::keyClicks(editor, "152,30");
            // The answers are queued before F2 in the order the boxes appear: the confirmation is
            // answered yes, then the success message.
            boxes.expectQuestion("Confirma a baixa de 1 título(s) em 14/12/2026?", true);
            boxes.expect(MessageIcon::Information, "Baixa feita com sucesso.");
            press(w, Qt::Key_F2);
            QVERIFY2(boxes.allAnswered(), qPrintable(boxes.unexpected().join(" | ")));
            // The settled title leaves the list of open installments, so the row count goes from 3
            // to 2.
            QCOMPARE(m->rowCount(), 2);

            choose(w, "cbSituacao", "Baixados");
            QCOMPARE(m->rowCount(), 1);
            QCOMPARE(cellText(m, 0, TfrmBaixaTitulos::Paid), QString("152,30"));
            QCOMPARE(cellText(m, 0, TfrmBaixaTitulos::SettledOn), QString("14/12/2026"));
            grid->setCurrentIndex(m->index(0, TfrmBaixaTitulos::Party));
            // The first attempt, as user 2, is refused. As user 1 with an empty reason, a warning
            // follows. Only after the reason is typed is the question asked.
            boxes.expect(MessageIcon::Warning, "Usuário sem acesso para essa operação");
            click(w, "btnReabrir");
            Session::current().codUsuario = "1";
            boxes.expect(MessageIcon::Warning, "Informe o motivo da reabertura.");
            click(w, "btnReabrir");
            type(w, "edtMotivo", "VALOR LANCADO ERRADO");
            boxes.expectQuestion("Reabrir o título 201?", true);
            boxes.expect(MessageIcon::Information, "Título reaberto.");
            click(w, "btnReabrir");
            QVERIFY2(boxes.allAnswered(), qPrintable(boxes.unexpected().join(" | ")));
            // The reopened title drops out of the settled filter.
            QCOMPARE(m->rowCount(), 0);
            Session::current().codUsuario = "2";
            w->reject();
        });
        // Reopening clears the payment date, while the settlement record keeps the typed value and
        // the reason, which concatenate as "152.30 VALOR LANCADO ERRADO".
        QVERIFY(db->scalar("select dtpagamento from contaspagar where coddebito = 201").isNull());
        QCOMPARE(db->scalar("select concat(valor, ' ', motivoreabertura) from baixas where codtitulo = 201").toString(),
                 QString("152.30 VALOR LANCADO ERRADO"));
    }

    void aStatementImportedMatchedAndConfirmedOnce()
    {
        const QString file = OfxFiles::write(dir.path(), "itau.ofx", OfxFiles::sgml({kAccount}));
        ScriptedMessages boxes;
        onWindow([&](TfrmBaixaTitulos* w) {
            // Index 1 is the statement tab; F2 is later pressed with this tab shown.
            child<QTabWidget>(w, "PageControl1")->setCurrentIndex(1);
            StatementPage* page = w->statementPage();
            page->load(file);
            QStandardItemModel* m = page->lines();
            QCOMPARE(m->rowCount(), 3);
            QCOMPARE(m->item(0, StatementPage::Tick)->checkState(), Qt::Checked);
            QCOMPARE(cellText(m, 0, StatementPage::Situation), QString("Conferido"));
            QVERIFY(cellText(m, 0, StatementPage::Installment).startsWith("Receber 101 - PADARIA PAO QUENTE LTDA"));
            // The fee has no matching title.
            QCOMPARE(cellText(m, 1, StatementPage::Situation), QString("Sem título"));
            QCOMPARE(cellText(m, 1, StatementPage::Memo), QString("TARIFA PACOTE SERVIÇOS"));
            // 300,00 on 11/12 could be 102 (due that day) or 101: suggested, not ticked.
            QCOMPARE(m->item(2, StatementPage::Tick)->checkState(), Qt::Unchecked);
            QVERIFY(cellText(m, 2, StatementPage::Installment).startsWith("Receber 102"));

            // The fee line is selected, then the new-title fields give party type F, party code 1
            // and account 1; creating the title ticks the line.
            page->grid()->setCurrentIndex(m->index(1, StatementPage::Memo));
            choose(page, "cbNovoParte", "F");
            type(page, "edtNovoCodParte", "1");
            type(page, "edtNovoConta", "1");
            click(page, "btnNovoTitulo");
            QCOMPARE(m->item(1, StatementPage::Tick)->checkState(), Qt::Checked);
            QCOMPARE(cellText(m, 1, StatementPage::Installment), QString("Novo título: Fornecedor 1, conta 1"));
            picture(w, "settlement-statement.png");

            // Down the column of installments with the arrow keys: each line keeps its choice.
            auto* grid = page->grid();
            grid->setFocus();
            grid->setCurrentIndex(m->index(0, StatementPage::Installment));
            // Keys go to whatever holds focus, which may be a cell editor; two Down presses from
            // row 0 end on row 2.
            for (int i = 0; i < 2; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QCOMPARE(grid->currentIndex(), m->index(2, StatementPage::Installment));
            QVERIFY(cellText(m, 0, StatementPage::Installment).startsWith("Receber 101"));
            QVERIFY(cellText(m, 2, StatementPage::Installment).startsWith("Receber 102"));
            // F2 here settles nothing of the installments' page out of sight (no question asked).
            QVERIFY(!child<QPushButton>(w, "btnBaixar")->isEnabled());
            press(w, Qt::Key_F2);
            QVERIFY2(boxes.unexpected().isEmpty(), qPrintable(boxes.unexpected().join(" | ")));
            commitCellEdit(grid);

            boxes.expectQuestion("Confirma a baixa de 2 lançamento(s) do extrato?", true);
            boxes.expect(MessageIcon::Information, "Baixas feitas com sucesso.");
            click(page, "btnConfirmarBaixas");
            QVERIFY2(boxes.allAnswered(), qPrintable(boxes.unexpected().join(" | ")));
            QCOMPARE(cellText(m, 0, StatementPage::Situation), QString("Já importado"));
            QVERIFY(!m->item(0, StatementPage::Tick)->isCheckable());
            QCOMPARE(cellText(m, 1, StatementPage::Situation), QString("Já importado"));
            // 101 is settled now: the last line has 102 alone, near its due date.
            QCOMPARE(m->item(2, StatementPage::Tick)->checkState(), Qt::Checked);

            // The same file again: what was imported cannot be ticked.
            page->load(file);
            QCOMPARE(cellText(m, 0, StatementPage::Situation), QString("Já importado"));
            QCOMPARE(cellText(m, 1, StatementPage::Situation), QString("Já importado"));
            QCOMPARE(cellText(m, 2, StatementPage::Situation), QString("Conferido"));
            w->reject();
        });
        // Receivable 101 is settled on the statement's date, 10/12, not on the day the test runs.
        QCOMPARE(db->scalar("select dtquitacao from contasreceber where codrec = 101").toDate(), QDate(2026, 12, 10));
        QVERIFY(db->scalar("select dtquitacao from contasreceber where codrec = 102").isNull());
        // The fee becomes a new payable for supplier 1, account 1, value 12 with the sign dropped,
        // paid on the statement date 31/12.
        QCOMPARE(db->scalar("select concat(codfornec, ' ', codconta, ' ', valor, ' ', dtpagamento) from contaspagar "
                            "where coddebito > 201")
                     .toString(),
                 QString("1 1 12 2026-12-31"));
        // Only the two confirmed lines are recorded as imported.
        QCOMPARE(db->scalar("select count(*) from extratoimportado").toInt(), 2);
    }

    // A bank that sends a line twice in one file: the second is shown as repeated and cannot be ticked.
    void aLineRepeatedInTheFileCountsOnce()
    {
        // The same line, with the same id T7, appears twice in one account.
        const OfxLine fee{"FEE", "20261215", "-7,50", "T7", "TARIFA DOC", ""};
        const QString file =
            OfxFiles::write(dir.path(), "twice.ofx", OfxFiles::sgml({{"0341", "1234", "56789-0", {fee, fee}}}));
        onWindow([&](TfrmBaixaTitulos* w) {
            w->statementPage()->load(file);
            QStandardItemModel* m = w->statementPage()->lines();
            // Both copies are listed; only the first can be ticked.
            QCOMPARE(m->rowCount(), 2);
            QCOMPARE(cellText(m, 0, StatementPage::Situation), QString("Sem título"));
            QVERIFY(m->item(0, StatementPage::Tick)->isCheckable());
            QCOMPARE(cellText(m, 1, StatementPage::Situation), QString("Repetido no arquivo"));
            QVERIFY(!m->item(1, StatementPage::Tick)->isCheckable());
            w->reject();
        });
    }

    void aMalformedFileIsRefusedWithItsLine()
    {
        QByteArray bad = OfxFiles::sgml({kAccount});
        // The letter O replaces the zeros, so the value is not a number.
        bad.replace("-12,00", "-12,OO");
        // The line number is one-based: the newlines before the bad value, plus one. A value on
        // the 20th line has 19 newlines before it.
        const int line = int(bad.left(bad.indexOf("-12,OO")).count('\n')) + 1;
        const QString file = OfxFiles::write(dir.path(), "bad.ofx", bad);
        ScriptedMessages boxes;
        onWindow([&](TfrmBaixaTitulos* w) {
            boxes.expect(MessageIcon::Warning, QString("O extrato não foi importado; nada foi baixado.\n\nLinha %1: o "
                                                       "valor \"-12,OO\" não é um número.")
                                                   .arg(line));
            // The load runs inside Command::run, and the warning expected above, naming the line,
            // is what the refused file must produce.
            Command::run([&] { w->statementPage()->load(file); });
            QVERIFY2(boxes.allAnswered(), qPrintable(boxes.unexpected().join(" | ")));
            // A refused file leaves no lines and keeps confirmation disabled.
            QCOMPARE(w->statementPage()->lines()->rowCount(), 0);
            QVERIFY(!child<QPushButton>(w, "btnConfirmarBaixas")->isEnabled());
            w->reject();
        });
    }
};

VARNEL_LAPTOP_TEST_MAIN(TestSettlementWindow)
#include "tst_settlementwindow.moc"
