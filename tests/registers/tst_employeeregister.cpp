// The employee register on the demo database, worked as a user does: opening, an employee created, listed
// under each filter and by the start of the name, chosen, edited and deleted, the special-commission box,
// saving without a name, the printed list read from its composed pages, and bad input as a table.
#include "forms/searchpanel.h"
#include "platform/coderadiogroup.h"
#include "platform/grid.h"
#include "platform/listmodel.h"
#include "registers/employees/employeeregister.h"
#include "reports/documentpreview.h"
#include "tests/support/registerbuttons.h"
#include "tests/support/statementcount.h"
#include "tests/support/strictapplication.h"
#include "tests/support/testmain.h"
#include "tests/support/testdb.h"
#include "tests/support/windowtest.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace WindowTest;
using State = RegisterWindow::State;

namespace {
// The employee window's bar names its buttons after the register.
QString employeeButtons(const RegisterWindow* w)
{
    // The six names go in bar order, and the strings the tests compare against list the enabled
    // buttons in that same order, separated by spaces, for example "Salvar Cancelar Excluir" while
    // editing.
    return enabledButtons(w,
                          {"btnNovoFuncionario", "btnAlteraFuncionario", "btnSalvarFuncionario",
                           "btnCancelarFuncionario", "btnExcluirFuncionario", "btnSairFuncionario"},
                          "Funcionario");
}

SqlListModel* listed(QWidget* w)
{
    // The model is fetched again on each call, so a filter or search that replaces the grid's
    // contents is seen by the next read.
    return child<DataGrid>(w, "DBGrid1")->listModel();
}

QStringList names(QWidget* w)
{
    QStringList out;
    // Rows are counted with totalRows, so the list covers every row the model reports. The tests
    // compare this with SQL counts on cadfunc.
    for (int r = 0; r < listed(w)->totalRows(); ++r) out << listed(w)->value(r, "nome").toString();
    return out;
}

void filter(QWidget* w, const QString& item)
{
    // Only a radio button whose caption matches exactly is clicked; an unknown caption clicks
    // nothing and fails nowhere here.
    for (QRadioButton* b : child<QWidget>(w, "rgTipo")->findChildren<QRadioButton*>())
        if (b->text() == item) b->click();
}

void search(QWidget* w, const QString& name)
{
    type(w, "edtBuscaFuncionario", name);
    // The search runs on Return (the box's tooltip says so), so typing alone leaves the list
    // unchanged.
    QTest::keyClick(child<QLineEdit>(w, "edtBuscaFuncionario"), Qt::Key_Return);
}

void pick(TfrmCadastroDeFuncionarios* w, const QString& name)
{
    // Focus and key clicks on the grid need an active window, so a hidden form is shown and
    // awaited first.
    if (!w->isVisible()) {
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    // Page 1 holds the grid. The form opens on page 0, the details.
    child<QTabWidget>(w, "PageControl1")->setCurrentIndex(1);
    filter(w, "Todos");
    auto* grid = child<DataGrid>(w, "DBGrid1");
    // find returns a negative row when the name is absent; the failure message then names the
    // missing employee.
    const int row = listed(w)->find("nome", name);
    QVERIFY2(row >= 0, qPrintable(name));
    grid->setFocus();
    grid->setCurrentIndex(listed(w)->index(row, 0));
    // Return on the current row loads that employee into the form. createdListedPerFilterAndEdited
    // relies on this to see the saved special-commission box again.
    QTest::keyClick(grid, Qt::Key_Return);
}

void paste(QWidget* w, const QString& name, const QString& text)
{
    auto* edit = child<QLineEdit>(w, name);
    edit->setFocus();
    edit->selectAll();
    // The text goes through the clipboard, and selectAll makes it replace the box's contents. Long
    // strings arrive in one paste instead of keystroke by keystroke.
    QGuiApplication::clipboard()->setText(text);
    edit->paste();
}
}  // namespace

class TestEmployeeRegister : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;

    // The default "1" counts every row. The condition is joined into the SQL as written, so
    // callers pass fixed literals only.
    int employees(const QString& where = "1") const
    {
        return db->scalar("select count(*) from cadfunc where " + where).toInt();
    }

private slots:
    // One database serves every test in turn and rows are never removed between tests, so
    // employees saved earlier still count in later totals such as the printed list.
    void initTestCase() { db = std::make_unique<TestDatabase>("employeeregister", true); }
    // Runs after each test and fails it when StrictApplication::escaped holds anything, reporting
    // the entries joined by '|'.
    void cleanup() { QVERIFY2(StrictApplication::escaped.isEmpty(), qPrintable(StrictApplication::escaped.join('|'))); }

    // Opening costs a handful of round trips once its statements are prepared.
    void opensInAHandfulOfRoundTrips()
    {
        ScriptedMessages messages;
        { TfrmCadastroDeFuncionarios warm(nullptr); }
        const int trips = StatementCount::of(Conn::MySqlDatabase1, [] { TfrmCadastroDeFuncionarios w(nullptr); });
        QVERIFY2(trips <= 2, qPrintable(QString::number(trips)));
    }

    void opensOnTheDetailsWithTheActiveListed()
    {
        ScriptedMessages messages;
        TfrmCadastroDeFuncionarios w(nullptr);
        // The tester watches the list model for the whole test and reports any broken model rule
        // as a test failure.
        QAbstractItemModelTester tester(listed(&w), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(w.windowTitle(), QString("Cadastro de Funcionários/Revenda"));
        QCOMPARE(child<QTabWidget>(&w, "PageControl1")->currentIndex(), 0);
        QCOMPARE(employeeButtons(&w), QString("Novo Sair"));
        // The form opens showing a record from the demo data with the name box disabled. The four
        // fields checked next stay enabled even while browsing.
        QCOMPARE(child<QLineEdit>(&w, "edtNomeFuncionario")->text(), QString("ROBERTO VARNEL DE OLIVEIRA"));
        QVERIFY(!child<QWidget>(&w, "edtNomeFuncionario")->isEnabled());
        for (const char* name : {"edtIMEI", "edtEmail", "edtNumPedAtual", "edtNumPedInicial"})
            QVERIFY2(child<QWidget>(&w, name)->isEnabled(), name);
        // The initial filter lists only active employees, matching the "Imprimir Ativos" caption.
        QCOMPARE(listed(&w)->totalRows(), employees("ativo = 'S'"));
        QCOMPARE(child<QPushButton>(&w, "btnImprimir")->text(), QString("Imprimir Ativos"));
        QCOMPARE(child<QLineEdit>(&w, "edtBuscaFuncionario")->toolTip(), QString("ENTER para pesquisa"));
        QVERIFY(messages.shown().isEmpty());
    }

    void createdListedPerFilterAndEdited()
    {
        ScriptedMessages messages;
        TfrmCadastroDeFuncionarios w(nullptr);
        click(&w, "btnNovoFuncionario");
        QCOMPARE(employeeButtons(&w), QString("Salvar Cancelar"));
        // A new record shows today's date as its registration date.
        QCOMPARE(child<QLabel>(&w, "DBText2")->text(), QDate::currentDate().toString("dd/MM/yyyy"));
        type(&w, "edtNomeFuncionario", "ana beatriz souza");
        type(&w, "edtCpfFuncionario", "52998224725");
        type(&w, "edtDtNascimento", "15031990");
        type(&w, "edtTel1", "6733214455");
        type(&w, "edtEmail", "Ana@Varnel.com.br");
        // The commission box stays hidden until chEspecial is ticked.
        QVERIFY(child<QWidget>(&w, "edtComissao")->isHidden());
        child<QCheckBox>(&w, "chEspecial")->click();
        QVERIFY(!child<QWidget>(&w, "edtComissao")->isHidden());
        type(&w, "edtComissao", "2,5");
        click(&w, "btnSalvarFuncionario");
        QVERIFY2(messages.shown().isEmpty(), qPrintable(messages.unexpected().join('|')));
        QCOMPARE(w.state(), State::Empty);
        QCOMPARE(employeeButtons(&w), QString("Novo Sair"));
        // The typed values come back formatted: the digits 52998224725 as 529.982.247-25, 15031990
        // as 1990-03-15, 6733214455 as (67)3321-4455, and the e-mail in lower case. "2,5" is
        // stored as 2.5. The defaults are ativo S, recebecomissao N and Motorista N. The last
        // field is 1 because dtcadastro equals today.
        QCOMPARE(db->scalar("select concat_ws('|', cpf, dtnascimento, tel1, Email, ativo, recebecomissao, Motorista, "
                            "especial, comissaoespecial, dtcadastro = current_date) from cadfunc where nome = 'ANA BEATRIZ SOUZA'")
                     .toString(),
                 QString("529.982.247-25|1990-03-15|(67)3321-4455|ana@varnel.com.br|S|N|N|S|2.5|1"));
        QVERIFY(names(&w).contains("ANA BEATRIZ SOUZA"));

        // Made inactive: it moves from one filter to the other.
        pick(&w, "ANA BEATRIZ SOUZA");
        QVERIFY(!child<QWidget>(&w, "edtComissao")->isHidden());
        click(&w, "btnAlteraFuncionario");
        QCOMPARE(employeeButtons(&w), QString("Salvar Cancelar Excluir"));
        // Choosing "N" in this group makes the employee inactive, which the filters below then
        // show.
        child<CodeRadioGroup>(&w, "DBRadioGroup3")->button("N")->click();
        click(&w, "btnSalvarFuncionario");
        filter(&w, "Ativo");
        QCOMPARE(child<QPushButton>(&w, "btnImprimir")->text(), QString("Imprimir Ativos"));
        QVERIFY(!names(&w).contains("ANA BEATRIZ SOUZA"));
        QCOMPARE(listed(&w)->totalRows(), employees("ativo = 'S'"));
        filter(&w, "Inativo");
        QCOMPARE(child<QPushButton>(&w, "btnImprimir")->text(), QString("Imprimir Inativos"));
        // The list must equal exactly one name, so the demo data has no other inactive employee.
        QCOMPARE(names(&w), QStringList{"ANA BEATRIZ SOUZA"});
        filter(&w, "Todos");
        QCOMPARE(child<QPushButton>(&w, "btnImprimir")->text(), QString("Imprimir Todos"));
        QCOMPARE(listed(&w)->totalRows(), employees());
        // Enter in the name box searches by the start of the name.
        search(&w, "an");
        QCOMPARE(names(&w), QStringList{"ANA BEATRIZ SOUZA"});
        search(&w, "beatriz");
        QVERIFY(names(&w).isEmpty());
        QVERIFY(messages.shown().isEmpty());
    }

    void savingWithoutANameKeepsNothing()
    {
        ScriptedMessages messages;
        const int before = employees();
        TfrmCadastroDeFuncionarios w(nullptr);
        click(&w, "btnNovoFuncionario");
        // A name of spaces only counts as no name. Saving leaves insert mode, stores nothing and
        // shows no message at all.
        type(&w, "edtNomeFuncionario", "   ");
        type(&w, "edtFuncao", "sem nome");
        click(&w, "btnSalvarFuncionario");
        QVERIFY(w.state() != State::Insert);
        QCOMPARE(employeeButtons(&w), QString("Novo Sair"));
        QCOMPARE(employees(), before);
        QVERIFY(messages.shown().isEmpty());
    }

    void deletedAfterTheQuestion()
    {
        db->exec("insert into cadfunc (nome, ativo) values ('ZULEICA TEMPORARIA', 'S')");
        ScriptedMessages messages;
        // The answers are used in order: the first question is declined and the second is
        // accepted.
        messages.expectQuestion("Tem certeza que deseja excluir este funcionário?", false);
        messages.expectQuestion("Tem certeza que deseja excluir este funcionário?", true);
        TfrmCadastroDeFuncionarios w(nullptr);
        pick(&w, "ZULEICA TEMPORARIA");
        click(&w, "btnAlteraFuncionario");
        click(&w, "btnExcluirFuncionario");
        // Declining keeps the form in edit mode and leaves the row in the table.
        QCOMPARE(w.state(), State::Edit);
        QCOMPARE(employees("nome = 'ZULEICA TEMPORARIA'"), 1);
        click(&w, "btnExcluirFuncionario");
        QVERIFY(messages.allAnswered());
        QCOMPARE(employees("nome = 'ZULEICA TEMPORARIA'"), 0);
        QCOMPARE(employeeButtons(&w), QString("Novo Sair"));
        QVERIFY(!names(&w).contains("ZULEICA TEMPORARIA"));
    }

    void printedListHasTitlePageNumbersAndASecondPage()
    {
        // The fourteen extra rows are meant to push the list onto a second page. The %1 argument
        // is padded to two digits, giving names from "IMPRESSO 01" to "IMPRESSO 14".
        for (int i = 1; i <= 14; ++i)
            db->exec("insert into cadfunc (nome, endereco, bairro, cidade, cpf, identidade, dtnascimento, tel1, tel3, ativo) "
                     "values (?, 'RUA DAS FLORES', 'CENTRO', 'CAMPO GRANDE', '111.444.777-35', 'RG' , '1985-07-09', "
                     "'(67)3321-0000', '(67)99999-0000', 'S')",
                     {QString("IMPRESSO %1").arg(i, 2, 10, QChar('0'))});
        ScriptedMessages messages;
        PageDocument printed;
        // The form is opened through Windows::open. The second lambda acts on it, and the third
        // handles each dialog that appears, accepting it and keeping the document from the
        // preview.
        QVERIFY(work<TfrmCadastroDeFuncionarios>(
            [&] { Windows::open<TfrmCadastroDeFuncionarios>(nullptr); }, [&](TfrmCadastroDeFuncionarios* opened) {
                filter(opened, "Todos");
                // Text is typed without Return, so no search runs. Printing then empties the
                // search box, as checked below.
                type(opened, "edtBuscaFuncionario", "nada a ver");
                click(opened, "btnImprimir");
                QVERIFY(child<QLineEdit>(opened, "edtBuscaFuncionario")->text().isEmpty());
            },
            [&](QDialog* d) {
                if (auto* preview = qobject_cast<DocumentPreview*>(d)) printed = preview->document();
                return int(QDialog::Accepted);
            }));
        const int total = employees();
        QVERIFY(printed.pageCount() >= 2);
        QCOMPARE(printed.orientation, QPageLayout::Landscape);
        int blocks = 0;
        for (int p = 0; p < printed.pageCount(); ++p) {
            const Page& page = printed.pages[p];
            const PageText* title = page.findText("Relação de Funcionários");
            QVERIFY(title);
            // Every page carries the title and its number out of the total, for example "Página 2
            // de 3".
            QVERIFY(page.findText(QString("Página %1 de %2").arg(p + 1).arg(printed.pageCount())));
            for (const PageText& t : page.texts()) {
                if (t.text == "Nome:") {
                    ++blocks;
                    QVERIFY(t.font.bold);
                }
            }
        }
        QCOMPARE(blocks, total);
        int page = 0;
        // findText also reports, through the pointer, which page held the text.
        const PageText* last = printed.findText("IMPRESSO 14", &page);
        QVERIFY(last);
        QVERIFY(page >= 2);
        // Fone 1 and Fone 3 print on one line separated by two spaces. The birth date prints as
        // dd/MM/yyyy.
        QVERIFY(printed.findText("(67)3321-0000  (67)99999-0000"));
        QVERIFY(printed.findText("09/07/1985"));
        QVERIFY(printed.pages[0].findText("Fones:"));
        QVERIFY(messages.shown().isEmpty());
    }

    void badInput_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("stored");  // empty: refused
        QTest::addColumn<QString>("refusal");

        // Free text is stored in upper case with quotes and backslashes kept, while the e-mail is
        // stored in lower case.
        QTest::newRow("quotes") << "edtEndereco" << "rua d'ajuda \"2\"" << "endereco" << "RUA D'AJUDA \"2\"" << "";
        QTest::newRow("backslashes") << "edtBairro" << "a\\b\\\\" << "bairro" << "A\\B\\\\" << "";
        QTest::newRow("accents") << "edtCidade" << "são joão ção" << "cidade" << "SÃO JOÃO ÇÃO" << "";
        QTest::newRow("email as typed, lower") << "edtEmail" << "José@X.com'--" << "Email" << "josé@x.com'--" << "";
        // Over-long input is cut: funcao keeps 50 characters and CBO keeps 9 digits, both without
        // a warning.
        QTest::newRow("pasted 10000") << "edtFuncao" << QString(10000, 'x') << "funcao" << QString(50, 'X') << "";
        QTest::newRow("date 31/02/2025") << "edtDtNascimento" << "31022025" << "dtnascimento" << ""
                                         << "Data inválida no campo Data Nascimento";
        QTest::newRow("date 00/00/0000") << "edtDtAdmissao" << "00000000" << "dtadmissao" << ""
                                         << "Data inválida no campo Data Admissão";
        // A real leap day is accepted, while 31/02 and all zeros are refused.
        QTest::newRow("date 29/02/2024") << "edtDtDemissao" << "29022024" << "dtdemissao" << "2024-02-29" << "";
        QTest::newRow("half a date") << "edtDtDemissao" << "1203" << "dtdemissao" << ""
                                     << "O campo Data Demissão não foi preenchido por completo";
        QTest::newRow("prize with letters") << "edtPremio" << "12a" << "Premio" << "" << "Valor inválido no campo Prêmio";
        QTest::newRow("prize 1.2.3") << "edtPremio" << "1.2.3" << "Premio" << "" << "Valor inválido no campo Prêmio";
        // "-0" is accepted and stored as 0, while letters, two dots or 1e308 are refused.
        QTest::newRow("prize -0") << "edtPremio" << "-0" << "Premio" << "0" << "";
        QTest::newRow("prize 1e308") << "edtPremio" << "1e308" << "Premio" << "" << "Valor inválido no campo Prêmio";
        QTest::newRow("dependants with a fraction") << "edtNumDependente" << "1,5" << "NumDependente" << ""
                                                    << "Valor inválido no campo Nº Dependente";
        QTest::newRow("CBO 1e308") << "edtCBO" << "1e308" << "CBO" << "" << "Valor inválido no campo CBO";
        QTest::newRow("CBO pasted 10000 digits") << "edtCBO" << QString(10000, '9') << "CBO" << "999999999" << "";
        QTest::newRow("half a CEP") << "edtCepFuncionario" << "790" << "cep" << ""
                                    << "O campo Cep não foi preenchido por completo";
        QTest::newRow("half a phone") << "edtTel2" << "6733" << "tel2" << ""
                                      << "O campo Fone 2 não foi preenchido por completo";
        QTest::newRow("half a CPF") << "edtCpfFuncionario" << "529982" << "cpf" << ""
                                    << "O campo CPF não foi preenchido por completo";
    }
    void badInput()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, column);
        QFETCH(QString, stored);
        QFETCH(QString, refusal);
        ScriptedMessages messages;
        // A warning is expected only for rows that name a refusal.
        if (!refusal.isEmpty()) messages.expect(MessageIcon::Warning, refusal);
        // Any earlier "ENTRADA" is removed first, so the count and the lookup by name see only
        // this row.
        db->exec("delete from cadfunc where nome = 'ENTRADA'");
        const int before = employees();
        TfrmCadastroDeFuncionarios w(nullptr);
        click(&w, "btnNovoFuncionario");
        type(&w, "edtNomeFuncionario", "entrada");
        // Boxes without an input mask get the text pasted; masked boxes, such as dates, CEP, phone
        // and CPF, are typed into.
        if (child<QLineEdit>(&w, field)->inputMask().isEmpty())
            paste(&w, field, typed);
        else
            type(&w, field, typed);
        click(&w, "btnSalvarFuncionario");
        // Every expected warning must have been shown, and no other message.
        QVERIFY(messages.allAnswered());
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('|')));
        if (refusal.isEmpty()) {
            QCOMPARE(employees(), before + 1);
            QCOMPARE(db->scalar("select " + column + " from cadfunc where nome = 'ENTRADA'").toString(), stored);
        } else {
            // After a refusal the form stays in insert mode, so the user can correct the value,
            // and no row is added.
            QCOMPARE(w.state(), State::Insert);
            QCOMPARE(employees(), before);
        }
    }
};

VARNEL_TEST_MAIN(TestEmployeeRegister)
#include "tst_employeeregister.moc"
