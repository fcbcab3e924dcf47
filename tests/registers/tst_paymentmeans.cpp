// The register of means of payment on the demo database, worked as a user does: the list it opens on, a
// means created with a supplier and a bank picked from their searches and one with both left blank, the
// twelve kinds, the fields that are never disabled, F8 that does nothing, and bad input as a table.
#include "lookups/lookups.h"
#include "platform/coderadiogroup.h"
#include "platform/grid.h"
#include "platform/listmodel.h"
#include "registers/payment/paymentkinds.h"
#include "registers/payment/paymentmeans.h"
#include "tests/support/registerbuttons.h"
#include "tests/support/statementcount.h"
#include "tests/support/strictapplication.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"
#include "tests/support/windowtest.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace WindowTest;
using State = RegisterWindow::State;

namespace {
// Shows the window and waits until it is the active window, so that the key presses sent next
// reach it.
void showActive(QWidget* w)
{
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

// In a search dialog: types the text and picks the first row with Enter in the grid, or leaves with "Sair".
Windows::Driver searchAndPick(const QString& text, QStringList* opened, bool pick = true)
{
    // The driver captures text, opened and pick by value. Because opened is a pointer, every
    // dialog the driver handles appends its class name to the caller's list. The tests compare
    // that list to see which searches opened and in what order. The dialog's result code is handed
    // back to whoever runs the driver.
    return [=](QDialog* d) {
        opened->append(d->metaObject()->className());
        showActive(d);
        // The text goes into the first line edit found in the dialog, which is taken to be its
        // search field.
        QTest::keyClicks(d->findChild<QLineEdit*>(), text);
        if (pick) {
            auto* grid = d->findChild<DataGrid*>();
            grid->setFocus();
            // Row 0 is picked whatever the text matched, so the text must put the wanted row
            // first. For example, "CONECTA" in the supplier search leaves supplier code 1 in the
            // field.
            grid->setCurrentIndex(grid->model()->index(0, 0));
            QTest::keyClick(grid, Qt::Key_Return);
        } else {
            // Every button whose caption starts with "Sair" is clicked, so the dialog closes
            // without a pick. blankSupplierAndBankStoreZero relies on this for the bank, whose
            // field then shows 0.
            for (QPushButton* b : d->findChildren<QPushButton*>())
                if (b->text().startsWith("Sair")) b->click();
        }
        return d->result();
    };
}

void chooseKind(QWidget* w, const QString& code)
{
    // The group maps a code to its button. Clicking the button for "CC" is what makes the saved
    // row carry tipo CC.
    child<CodeRadioGroup>(w, "rgTipo")->button(code)->click();
}

void paste(QWidget* w, const QString& name, const QString& text)
{
    // Focus first, then selectAll, so the pasted text replaces whatever the field held instead of
    // joining it.
    auto* edit = child<QLineEdit>(w, name);
    edit->setFocus();
    edit->selectAll();
    // The text reaches the edit through the clipboard and QLineEdit::paste, as one paste rather
    // than key by key. This is the path the "pasted" rows of badInput name.
    QGuiApplication::clipboard()->setText(text);
    edit->paste();
}
}  // namespace

class TestPaymentMeans : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;

    // Counts cadmoeda rows straight from the database, so a test can compare before and after a
    // save without trusting the window's own list.
    int means() const { return db->scalar("select count(*) from cadmoeda").toInt(); }

private slots:
    // One database is built for all test functions. Rows stored by earlier functions, such as
    // CARTAO ELO or VALE, are still there for the later ones.
    void initTestCase() { db = std::make_unique<TestDatabase>("paymentmeans", true); }
    void cleanup()
    {
        // Clears the dialog driver so a driver set by one test cannot answer dialogs opened by the
        // next.
        Windows::setDriver({});
        // Fails the test if anything was recorded in StrictApplication::escaped during it, and
        // lists the entries joined by '|'.
        QVERIFY2(StrictApplication::escaped.isEmpty(), qPrintable(StrictApplication::escaped.join('|')));
    }

    // Opening costs a handful of round trips once its statements are prepared.
    void opensInAHandfulOfRoundTrips()
    {
        ScriptedMessages messages;
        { TfrmCadastroMoeda warm(nullptr); }
        const int trips = StatementCount::of(Conn::MySqlDatabase1, [] { TfrmCadastroMoeda w(nullptr); });
        QVERIFY2(trips <= 1, qPrintable(QString::number(trips)));
    }

    void opensOnTheListInBrowse()
    {
        ScriptedMessages messages;
        TfrmCadastroMoeda w(nullptr);
        QCOMPARE(w.windowTitle(), QString("Cadastro de Moedas"));
        // Index 1 is the page holding the list grid. The window opens there rather than on the
        // details page, which is index 0.
        QCOMPARE(child<QTabWidget>(&w, "PageControl1")->currentIndex(), 1);
        QCOMPARE(enabledButtons(&w), QString("Novo Sair"));
        auto* grid = child<DataGrid>(&w, "DBGrid1");
        // The tester checks the grid's model for consistency for as long as it lives, which is the
        // whole function, and reports through QtTest.
        QAbstractItemModelTester tester(grid->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The list holds every row of cadmoeda, not only a first page, so its total equals the
        // direct count.
        QCOMPARE(grid->listModel()->totalRows(), means());
        QCOMPARE(grid->listModel()->value(0, "moeda").toString(), QString("BOLETO BANCARIO"));
        QCOMPARE(grid->listModel()->columns().size(), 15);
        // Titled as the fields are, never with the column names.
        QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QString("Código"));
        QCOMPARE(grid->model()->headerData(8, Qt::Horizontal).toString(), QString("% Taxa Administrativa"));
        QCOMPARE(grid->model()->headerData(13, Qt::Horizontal).toString(), QString("Saldo Inicial"));
        // These four fields stay enabled even with no row chosen, while edtMoeda does not.
        for (const char* name : {"DBEdit2", "DBEdit3", "edtTecla", "DBRadioGroup1"})
            QVERIFY2(child<QWidget>(&w, name)->isEnabled(), name);
        QVERIFY(!child<QWidget>(&w, "edtMoeda")->isEnabled());
        // Before a row is chosen there is nothing to edit: what is typed there does not stay.
        type(&w, "DBEdit3", "5");
        // The "5" typed is not kept. The state stays Empty, so typing into an always-enabled field
        // without a row does not start an edit.
        QVERIFY(child<QLineEdit>(&w, "DBEdit3")->text().isEmpty());
        QCOMPARE(w.state(), State::Empty);
        // The caption still shows F8, although neverDisabledFieldsEditTheChosenRowAndF8DoesNothing
        // shows the key changes nothing.
        QCOMPARE(w.button("btnExcluir")->text(), QString("Excluir [F8]"));
        // The details page carries exactly one action, the supplier entry.
        const QList<QAction*> menu = child<QWidget>(&w, "tabDetalhes")->actions();
        QCOMPARE(menu.size(), 1);
        QCOMPARE(menu.first()->text(), QString("004 - Fornecedores"));
        QVERIFY(messages.shown().isEmpty());
    }

    void createdWithSupplierAndBankPickedFromTheSearches()
    {
        ScriptedMessages messages;
        // Answering yes to this question is what makes the supplier search open once code 99 is
        // found unknown.
        messages.expectQuestion("Não foi encontrado o fornecedor desejado. Deseja procurar em uma lista agora?", true);
        const int before = means();
        TfrmCadastroMoeda w(nullptr);
        showActive(&w);
        // F1 starts an insert just as the Novo button does, leaving only Salvar and Cancelar
        // enabled.
        press(&w, Qt::Key_F1);
        QCOMPARE(w.state(), State::Insert);
        QCOMPARE(enabledButtons(&w), QString("Salvar Cancelar"));
        // The text is typed in lower case with a comma decimal. The query below shows it stored as
        // CARTAO ELO, with a fee of 2.75 and 30 days.
        type(&w, "edtMoeda", "cartao elo");
        type(&w, "edtTaxa", "2,75");
        type(&w, "edstPrazo", "30");
        chooseKind(&w, "CC");
        child<CodeRadioGroup>(&w, "rgParcela")->button("S")->click();
        QStringList opened;
        // The driver must be set before the field is left, because leaving the field is what opens
        // the search dialog it answers.
        Windows::setDriver(searchAndPick("CONECTA", &opened));
        type(&w, "edtCodFornec", "99");
        // Leaving with 99 asks the question, opens TfrmProcFornecedor2, and the first row for
        // "CONECTA" replaces 99 with 1 and fills both supplier labels.
        leave(child<QLineEdit>(&w, "edtCodFornec"));
        QCOMPARE(opened, QStringList{"TfrmProcFornecedor2"});
        QCOMPARE(child<QLineEdit>(&w, "edtCodFornec")->text(), QString("1"));
        QCOMPARE(child<QLabel>(&w, "lblFantasia")->text(), QString("CONECTA TELECOM"));
        QCOMPARE(child<QLabel>(&w, "lblFornecedor")->text(), QString("CONECTA TELECOMUNICACOES LTDA"));
        // No question for the bank: its search opens at once.
        Windows::setDriver(searchAndPick("SIC", &opened));
        // The bank is left blank. A blank bank opens its search without asking, and "SIC" picks
        // code 3.
        type(&w, "edtCodBanco", "");
        leave(child<QLineEdit>(&w, "edtCodBanco"));
        QCOMPARE(opened, (QStringList{"TfrmProcFornecedor2", "TfrmProcBanco4"}));
        QCOMPARE(child<QLineEdit>(&w, "edtCodBanco")->text(), QString("3"));
        QCOMPARE(child<QLabel>(&w, "lblBanco")->text(), QString("SICREDI"));
        // F5 saves and returns the window to Browse.
        press(&w, Qt::Key_F5);
        QCOMPARE(w.state(), State::Browse);
        QVERIFY(messages.allAnswered());
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('|')));
        QCOMPARE(means(), before + 1);
        // concat_ws joins tipo, prazo, parcela, txadministrativa, codfornec and codbanco with '|'.
        // Here that gives CC|30|S|2.75|1|3.
        QCOMPARE(db->scalar("select concat_ws('|', tipo, prazo, parcela, txadministrativa, codfornec, codbanco) "
                            "from cadmoeda where moeda = 'CARTAO ELO'")
                     .toString(),
                 QString("CC|30|S|2.75|1|3"));
        QVERIFY(child<DataGrid>(&w, "DBGrid1")->listModel()->find("moeda", "CARTAO ELO") >= 0);
        QCOMPARE(enabledButtons(&w), QString("Novo Sair"));
    }

    void blankSupplierAndBankStoreZero()
    {
        ScriptedMessages messages;
        // This question is answered no, so no supplier search opens and the blank field becomes 0.
        messages.expectQuestion("Não foi encontrado o fornecedor desejado.", false);
        TfrmCadastroMoeda w(nullptr);
        showActive(&w);
        click(&w, "btnNovo");
        type(&w, "edtMoeda", "vale");
        QStringList opened;
        // The empty-text driver is installed only to catch a search. The list staying empty shows
        // that none opened.
        Windows::setDriver(searchAndPick("", &opened));
        leave(child<QLineEdit>(&w, "edtCodFornec"));
        QVERIFY(opened.isEmpty());
        QCOMPARE(child<QLineEdit>(&w, "edtCodFornec")->text(), QString("0"));
        // With pick false, the bank search that opens is closed through Sair, and the bank field
        // falls back to 0.
        Windows::setDriver(searchAndPick("", &opened, false));
        leave(child<QLineEdit>(&w, "edtCodBanco"));
        QCOMPARE(opened, QStringList{"TfrmProcBanco4"});
        QCOMPARE(child<QLineEdit>(&w, "edtCodBanco")->text(), QString("0"));
        click(&w, "btnSalvar");
        QVERIFY(messages.allAnswered());
        // The fee was never typed, and it is stored as 0 alongside the two zero codes.
        QCOMPARE(db->scalar("select concat(codfornec, '|', codbanco, '|', txadministrativa) from cadmoeda where moeda = 'VALE'")
                     .toString(),
                 QString("0|0|0"));
    }

    void twelveKinds_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("code");
        // Each entry has the form "code=caption". The text before the first '=' becomes the code,
        // and everything after it becomes the caption, as in "XX=Some caption".
        for (const QString& kind : kPaymentKinds)
            QTest::newRow(qPrintable(kind)) << kind.section('=', 1) << kind.section('=', 0, 0);
    }
    void twelveKinds()
    {
        QFETCH(QString, caption);
        QFETCH(QString, code);
        ScriptedMessages messages;
        TfrmCadastroMoeda w(nullptr);
        const QList<QRadioButton*> items = child<QWidget>(&w, "rgTipo")->findChildren<QRadioButton*>();
        // The group holds twelve radio buttons whatever the data row.
        QCOMPARE(items.size(), 12);
        click(&w, "btnNovo");
        // The name "tipo " plus the code is distinct for each row and is read back upper-cased in
        // the query below.
        type(&w, "edtMoeda", "tipo " + code);
        for (QRadioButton* item : items)
            if (item->text() == caption) item->click();
        click(&w, "btnSalvar");
        QCOMPARE(db->scalar("select tipo from cadmoeda where moeda = ?", {"TIPO " + code}).toString(), code);
    }

    void neverDisabledFieldsEditTheChosenRowAndF8DoesNothing()
    {
        ScriptedMessages messages;
        const int before = means();
        TfrmCadastroMoeda w(nullptr);
        showActive(&w);
        // F8 with no row chosen does nothing. The check that no message was shown comes at the
        // end.
        press(&w, Qt::Key_F8);
        auto* grid = child<DataGrid>(&w, "DBGrid1");
        // find gives the row index of PIX in the demo data. That index is used to make it the
        // grid's current row.
        const int row = grid->listModel()->find("moeda", "PIX");
        grid->setFocus();
        grid->setCurrentIndex(grid->listModel()->index(row, 0));
        QTest::keyClick(grid, Qt::Key_Return);
        // Return on a grid row opens that row on the details page, index 0, showing its bank
        // label.
        QCOMPARE(child<QTabWidget>(&w, "PageControl1")->currentIndex(), 0);
        QCOMPARE(child<QLabel>(&w, "lblBanco")->text(), QString("SICREDI"));
        QCOMPARE(enabledButtons(&w), QString("Novo Alterar Sair"));
        // F8 on a browsed row keeps Browse and deletes nothing; the count check at the end
        // confirms this.
        press(&w, Qt::Key_F8);
        QCOMPARE(w.state(), State::Browse);
        QVERIFY(!child<QWidget>(&w, "edtMoeda")->isEnabled());
        // Typing into an always-enabled field of a chosen row moves the window to Edit without F2.
        // The "12,50" typed is stored as 12.5.
        type(&w, "DBEdit3", "12,50");
        QCOMPARE(w.state(), State::Edit);
        // Even in Edit, F8 leaves the state and the row untouched.
        press(&w, Qt::Key_F8);
        QCOMPARE(w.state(), State::Edit);
        press(&w, Qt::Key_F5);
        QCOMPARE(w.state(), State::Browse);
        QCOMPARE(db->scalar("select VlMin from cadmoeda where moeda = 'PIX'").toDouble(), 12.5);
        QCOMPARE(means(), before);
        QVERIFY(messages.shown().isEmpty());
    }

    // F5 straight after typing an unknown supplier, the focus still in its field: the supplier's question
    // comes first, and the save stops there.
    void f5AfterAnUnknownSupplierAsksFirst()
    {
        ScriptedMessages messages;
        messages.expectQuestion("Não foi encontrado o fornecedor desejado. Deseja procurar em uma lista agora?", false);
        const int before = means();
        TfrmCadastroMoeda w(nullptr);
        showActive(&w);
        // The supplier code is typed and the focus never leaves the field. F5 therefore runs the
        // supplier's exit check before the save, and the "no" answer stops the save while still in
        // Insert.
        press(&w, Qt::Key_F1);
        type(&w, "edtMoeda", "fornecedor sumido");
        type(&w, "edtCodFornec", "999");
        press(&w, Qt::Key_F5);
        QVERIFY(messages.allAnswered());
        QVERIFY(messages.unexpected().isEmpty());
        QCOMPARE(w.state(), State::Insert);
        QCOMPARE(means(), before);
    }

    // The means edited here was deleted at another workstation: the save says nothing was stored and keeps
    // what was typed.
    void savingAMeansDeletedMeanwhileIsRefused()
    {
        // The row is inserted before the window is built, so it appears in the window's list.
        db->exec("insert into cadmoeda (moeda, tipo, codfornec, codbanco) values ('APAGADA LA', '1', 0, 0)");
        ScriptedMessages messages;
        messages.expect(MessageIcon::Error,
                        "Este registro foi excluído por outro usuário enquanto era editado: nada foi gravado.");
        TfrmCadastroMoeda w(nullptr);
        showActive(&w);
        auto* grid = child<DataGrid>(&w, "DBGrid1");
        grid->setFocus();
        grid->setCurrentIndex(grid->listModel()->index(grid->listModel()->find("moeda", "APAGADA LA"), 0));
        QTest::keyClick(grid, Qt::Key_Return);
        // F2 starts the edit, and the name is changed in the window.
        press(&w, Qt::Key_F2);
        type(&w, "edtMoeda", "apagada aqui");
        // The row is deleted underneath the open edit, between the typing and the save.
        db->exec("delete from cadmoeda where moeda = 'APAGADA LA'");
        press(&w, Qt::Key_F5);
        QVERIFY(messages.allAnswered());
        QCOMPARE(w.state(), State::Edit);
        QCOMPARE(child<QLineEdit>(&w, "edtMoeda")->text(), QString("APAGADA AQUI"));
        // A count of zero shows that the save neither brought the old row back nor inserted the
        // new name.
        QCOMPARE(db->scalar("select count(*) from cadmoeda where moeda like 'APAGADA%'").toInt(), 0);
    }

    void badInput_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("stored");   // empty: refused
        QTest::addColumn<QString>("refusal");

        // Quotes and backslashes must be stored as typed, only upper-cased. This holds for the
        // statement-like text of the fourth row too.
        QTest::newRow("quotes") << "edtMoeda" << "o'brien \"x\"" << "moeda" << "O'BRIEN \"X\"" << "";
        QTest::newRow("backslashes") << "edtMoeda" << "a\\b\\\\c" << "moeda" << "A\\B\\\\C" << "";
        QTest::newRow("accents") << "edtMoeda" << "promissória ção" << "moeda" << "PROMISSÓRIA ÇÃO" << "";
        QTest::newRow("statement text") << "edtMoeda" << "x'); drop table cadmoeda; --" << "moeda"
                                        << "X'); DROP TABLE CADMOEDA; --" << "";
        // 10000 characters are pasted and only 50 are stored, upper-cased.
        QTest::newRow("pasted 10000") << "edtMoeda" << QString(10000, 'y') << "moeda" << QString(50, 'Y') << "";
        // "f12x" in the shortcut field is stored as F12: cut to three characters and upper-cased.
        QTest::newRow("key pasted long") << "edtTecla" << "f12x" << "teclaatalho" << "F12" << "";
        QTest::newRow("fee with letters") << "edtTaxa" << "2,5a" << "txadministrativa" << ""
                                          << "Valor inválido no campo % Taxa Administrativa";
        QTest::newRow("fee 1.2.3") << "edtTaxa" << "1.2.3" << "txadministrativa" << ""
                                   << "Valor inválido no campo % Taxa Administrativa";
        // A negative zero fee is accepted and stored as 0.
        QTest::newRow("fee -0") << "edtTaxa" << "-0" << "txadministrativa" << "0" << "";
        QTest::newRow("fee 1e308") << "edtTaxa" << "1e308" << "txadministrativa" << ""
                                   << "Valor inválido no campo % Taxa Administrativa";
        QTest::newRow("days with letters") << "edstPrazo" << "3o" << "prazo" << ""
                                           << "Valor inválido no campo Dias de Prazo";
        QTest::newRow("days with a fraction") << "edstPrazo" << "2,5" << "prazo" << ""
                                              << "Valor inválido no campo Dias de Prazo";
        QTest::newRow("days 1e308") << "edstPrazo" << "1e308" << "prazo" << ""
                                    << "Valor inválido no campo Dias de Prazo";
        // 10000 nines are accepted in the days field and stored as nine nines. The fixed fee in
        // the next row is stored as fifteen.
        QTest::newRow("days pasted 10000 digits") << "edstPrazo" << QString(10000, '9') << "prazo" << "999999999" << "";
        QTest::newRow("fixed fee 10000 digits") << "DBEdit2" << QString(10000, '9') << "txfixa" << "999999999999999"
                                                << "";
    }
    void badInput()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, column);
        QFETCH(QString, stored);
        QFETCH(QString, refusal);
        ScriptedMessages messages;
        // Only refused rows expect a warning. Accepted rows must show no message, as the
        // unexpected() check below enforces.
        if (!refusal.isEmpty()) messages.expect(MessageIcon::Warning, refusal);
        // Clears the ENTRADA rows that earlier data rows stored, so every row starts from the same
        // table and the before-and-after count holds.
        db->exec("delete from cadmoeda where moeda like 'ENTRADA%'");
        const int before = means();
        TfrmCadastroMoeda w(nullptr);
        click(&w, "btnNovo");
        type(&w, "edtMoeda", "entrada");
        // The name is typed first, then the field under test is filled by a paste.
        paste(&w, field, typed);
        click(&w, "btnSalvar");
        QVERIFY(messages.allAnswered());
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('|')));
        if (refusal.isEmpty()) {
            QCOMPARE(w.state(), State::Browse);
            QCOMPARE(means(), before + 1);
            // The row just stored is taken as the one with the highest codmoeda. The value is
            // compared as text, so "2.75" and "0" must match exactly.
            const QVariant value = db->scalar("select " + column + " from cadmoeda order by codmoeda desc limit 1");
            QCOMPARE(value.toString(), stored);
        } else {
            // A refused save leaves the window in Insert and adds no row.
            QCOMPARE(w.state(), State::Insert);
            QCOMPARE(means(), before);
        }
    }
};

VARNEL_TEST_MAIN(TestPaymentMeans)
#include "tst_paymentmeans.moc"
