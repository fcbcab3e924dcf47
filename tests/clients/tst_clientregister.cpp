// The client register over the demo database, worked from the keyboard: a new company and a new private
// client from Novo to Salvar, the tax-id checks at the exits and again in the save, each field a save
// requires, the delete refusals, the conversion into a supplier, the list's filters, the pick, the export read
// back, and hostile input stored exactly as the field allows.
#include "app/mainwindow.h"
#include "clients/clientregister.h"
#include "clients/creditpage.h"
#include "clients/outsidesites.h"
#include "forms/searchpanel.h"
#include "lookups/municipalitylookups.h"
#include "maps/directionswindow.h"
#include "platform/coderadiogroup.h"
#include "platform/grid.h"
#include "platform/listmodel.h"
#include "platform/lookupcombo.h"
#include "platform/record.h"
#include "platform/session.h"
#include "platform/spreadsheet.h"
#include "platform/sql.h"
#include "platform/sqltransaction.h"
#include "platform/windows.h"
#include "tests/support/browserstandin.h"
#include "tests/support/registerbuttons.h"
#include "tests/support/scriptedmessages.h"
#include "tests/support/statementcount.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"
#include "tests/support/windowtest.h"
#include "tests/support/xlsxreader.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

using namespace WindowTest;
using State = RegisterWindow::State;

namespace {
QLineEdit* edit(QWidget* w, const QString& name)
{
    return child<QLineEdit>(w, name);
}

// Clicks the filter radio by position: 0 name, 1 CPF, 2 RG, 3 CNPJ, 4 IE, 5 trade name, 6 phone, 7
// address, as the filter table below uses them. It then types the text and presses Enter, which is
// what loads the list.
void search(TfrmCadClientes* w, int filter, const QString& text)
{
    w->findChild<QGroupBox*>("RadioGroup1")->findChildren<QRadioButton*>().at(filter)->click();
    type(w, "edtLocaliza", text);
    QTest::keyClick(edit(w, "edtLocaliza"), Qt::Key_Return);
}

QStringList listed(TfrmCadClientes* w)
{
    QStringList out;
    SqlListModel* rows = w->listPanel()->rows();
    // Reads every row up to totalRows, in the list's order, as codcli text, so a comparison checks
    // both which clients are listed and their order.
    for (int r = 0; r < rows->totalRows(); ++r) out << rows->value(r, "codcli").toString();
    return out;
}

// Picks the listed client with Enter on its row.
void pick(TfrmCadClientes* w, const QString& codcli)
{
    DataGrid* grid = w->listPanel()->grid();
    // The client must already be listed, so a search has to come first.
    const int row = listed(w).indexOf(codcli);
    QVERIFY(row >= 0);
    grid->setFocus();
    // The row is made current through the grid's own model before Enter, since Enter picks the
    // current row.
    grid->setCurrentIndex(grid->model()->index(row, 0));
    QTest::keyClick(grid, Qt::Key_Return);
}

// Pastes the text into the field, as a user does with Ctrl+V.
void paste(QWidget* w, const QString& name, const QString& text)
{
    QApplication::clipboard()->setText(text);
    QWidget* field = child<QWidget>(w, name);
    field->setFocus();
    // Selecting the whole text first makes the paste replace what the field held instead of being
    // inserted at the cursor.
    if (auto* e = qobject_cast<QLineEdit*>(field)) e->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

// Types into a field and leaves it, so that its exit runs.
void typeAndLeave(QWidget* w, const QString& name, const QString& text)
{
    type(w, name, text);
    // Leaving the field runs its exit, which is where the tax ids and the municipality code are
    // checked.
    leave(edit(w, name));
}

// Fills what a save requires of a new client, the tax id aside.
void fillAddress(TfrmCadClientes* w, const QString& municipality = "5002704")
{
    // The municipality goes first and is left, so its exit fills the city and state; the rest is
    // only typed. The CEP is typed as plain digits that the field masks: "79002970" is stored
    // "79.002-970".
    typeAndLeave(w, "edtCodMunicipio", municipality);
    type(w, "edtNome", "cliente de teste");
    type(w, "edtEndereco", "rua das flores");
    type(w, "edtNum", "12");
    type(w, "edtBairro", "centro");
    type(w, "edtCep", "79002970");
}

// Novo, a company, and its CNPJ typed without the revenue service's look-up.
void newCompanyClient(TfrmCadClientes* w, ScriptedMessages& messages, const QString& cnpj)
{
    // Each question is queued before the action that raises it. No to the private-person question
    // makes a company, and No on leaving the CNPJ skips the revenue service's data.
    messages.expectQuestion("Esse cliente é PESSOA FÍSICA?", false);
    click(w, "btnNovo");
    messages.expectQuestion("Deseja buscar dados do cliente na RECEITA FEDERAL?", false);
    typeAndLeave(w, "edtCNPJ", cnpj);
}
}  // namespace

class TestClientRegister : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;
    // The main window whose "Clientes" action openRegister triggers.
    std::unique_ptr<TfrmPincipal> main;
    // Handed to TMPDIR in initTestCase, so temporary files the program writes go into a directory
    // that disappears with the test.
    QTemporaryDir dir_;

    // The register as the main window's "Clientes" opens it, worked by the steps.
    void openRegister(const std::function<void(TfrmCadClientes*)>& steps, const std::function<int(QDialog*)>& nested = {})
    {
        // Triggers the main window's action and hands the register it opens to the steps. Any
        // dialog opened meanwhile is answered by nested.
        QVERIFY(WindowTest::work<TfrmCadClientes>([this] { child<QAction>(main.get(), "btnCadCli")->trigger(); },
                                                  [&](TfrmCadClientes* w) { steps(w); },
                                                  nested));
    }

    QVariant column(const QString& column, const QString& where, const QVariantList& values = {})
    {
        // The column and the condition are pasted into the statement text, so callers give only
        // fixed SQL and pass anything that varies in values.
        return db->scalar("select " + column + " from cadcliente where " + where, values);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // Set before the database and windows exist, so every later temporary file goes under
        // dir_.
        qputenv("TMPDIR", QFile::encodeName(dir_.path()));
        db = std::make_unique<TestDatabase>("clientregister", true);
        Session& s = Session::current();
        // User "1" sees the export, the fees and the credit page.
        // otherUsersSeeNeitherExportNorFeesNorCredit switches to "7" to see them hidden.
        s.codUsuario = "1";
        s.loginUsuario = "ADMIN";
        main = std::make_unique<TfrmPincipal>();
        // Clients 901 to 903 carry "%" and "_" in their name and trade name to show that patterns
        // are escaped. They also carry a CPF, an alphanumeric CNPJ, phones in both columns, two
        // cities (AQUIDAUANA, BONITO) and sellers 4 and 5, all combined by searchFilters.
        db->exec("insert into cadcliente (codcli, cliente, fantasia, cpf, rg, cnpj, ie, tel1, tel2, endereco, cidade, "
                 "CodFunc, dtnascimento) values "
                 "(901, 'ZULU%PERCENT', 'ZF_UM', '111.444.777-35', '99887766', null, null, '(67)3000-0001', "
                 "'(11)3000-0002', 'ZRUA A', 'AQUIDAUANA', 4, '1980-05-17'),"
                 "(902, 'ZULU_UNDER', 'ZFXUM', null, null, '12.ABC.345/01DE-35', '99001', '(11)3000-0003', "
                 "'(67)3000-0004', 'ZRUA B', 'AQUIDAUANA', 5, null),"
                 "(903, 'ZULUX', 'ZFX', null, null, null, null, '(67)3000-0005', null, 'YRUA', 'BONITO', 4, null)");
    }

    // Closes the main window at the end of the run.
    void cleanupTestCase() { main.reset(); }

    void opensOnTheListWithItsPagesAndButtons()
    {
        openRegister([](TfrmCadClientes* w) {
            auto* pages = child<QTabWidget>(w, "PageControl1");
            QCOMPARE(pages->currentWidget()->objectName(), QString("tabListagem"));
            QCOMPARE(pages->tabText(0), QString("Listagem"));
            QCOMPARE(pages->tabText(1), QString("Detalhes"));
            QCOMPARE(pages->tabText(2), QString("Análise de Crédito"));
            QVERIFY(pages->isTabVisible(2));
            QCOMPARE(w->button("btnNovo")->text(), QString("&Novo"));
            QCOMPARE(enabledButtons(w), QString("Novo Sair"));
            // The list stays empty until a search is run with Enter.
            QVERIFY(w->listPanel()->rows()->totalRows() == 0);
            QVERIFY(!edit(w, "edtNome")->isEnabled());
            QVERIFY(!child<QPushButton>(w, "btnFornecedor")->isEnabled());
            QVERIFY(!child<QPushButton>(w, "sbFiaCliente1")->isEnabled());
            QVERIFY(!child<QPushButton>(w, "bntVer")->isEnabled());
            QCOMPARE(child<QWidget>(w, "rgCredito")->toolTip(),
                     QString("Informa se gera crédito de ICMS para ele no momento da emissão da NFe."));
            QCOMPARE(child<QWidget>(w, "SpeedButton7")->toolTip(), QString("Selecione uma operadora de telefonia"));
            QCOMPARE(w->creditPanel()->parentWidget(), child<QWidget>(w, "tabCredito"));
        });
    }

    void otherUsersSeeNeitherExportNorFeesNorCredit()
    {
        // The user code counts when the window is built: w keeps its pages and buttons hidden
        // after the code is set back to "1" on the next line.
        Session::current().codUsuario = "7";
        TfrmCadClientes w(nullptr);
        Session::current().codUsuario = "1";
        auto* pages = child<QTabWidget>(&w, "PageControl1");
        QVERIFY(!pages->isTabVisible(pages->indexOf(child<QWidget>(&w, "tabCredito"))));
        QVERIFY(child<QWidget>(&w, "SpeedButton10")->isHidden());
        QVERIFY(child<QWidget>(&w, "DBEdit2")->isHidden());
        QVERIFY(child<QWidget>(&w, "DBEdit3")->isHidden());
    }

    void newCompanyClientFromNovoToSalvar()
    {
        ScriptedMessages messages;
        messages.expectQuestion("Esse cliente é PESSOA FÍSICA?", false);
        openRegister([&](TfrmCadClientes* w) {
            click(w, "btnNovo");
            // Novo answered No gives a company. CNPJ and IE open, CPF, RG and city stay closed,
            // and the country defaults to BRASIL, code 1058.
            QCOMPARE(w->state(), State::Insert);
            QCOMPARE(enabledButtons(w), QString("Salvar Cancelar"));
            QVERIFY(edit(w, "edtCNPJ")->isEnabled());
            QVERIFY(edit(w, "edtIe")->isEnabled());
            QVERIFY(!edit(w, "edtCpf")->isEnabled());
            QVERIFY(!edit(w, "edtRG")->isEnabled());
            QVERIFY(!edit(w, "edtCidade")->isEnabled());
            QVERIFY(child<QPushButton>(w, "btnFornecedor")->isEnabled());
            QCOMPARE(edit(w, "edtPais")->text(), QString("BRASIL"));
            QCOMPARE(edit(w, "edtCodPais")->text(), QString("1058"));

            messages.expectQuestion("Deseja buscar dados do cliente na RECEITA FEDERAL?", false);
            // Typed in small letters with one character too many. The field keeps fourteen, in
            // capitals and masked, stored as "AB.123.CDE/0001-55" below.
            typeAndLeave(w, "edtCNPJ", "ab123cde000155x");
            QVERIFY(!edit(w, "edtCpf")->isEnabled());
            QVERIFY(w->button("btnSalvar")->isEnabled());
            type(w, "edtIe", "283456789");
            fillAddress(w);
            QCOMPARE(edit(w, "edtCidade")->text(), QString("CAMPO GRANDE"));
            QCOMPARE(edit(w, "edtUf")->text(), QString("MS"));
            type(w, "edtTel1", "67999887766");
            // The operator button opens a menu of six entries; the fifth sets the label beside the
            // first phone, and that text is stored in OpTel1.
            click(w, "SpeedButton7");
            auto* menu = child<QMenu>(w, "SpeedButton7Menu");
            QCOMPARE(menu->actions().size(), 6);
            menu->actions().at(4)->trigger();
            QCOMPARE(child<QLabel>(w, "OpTel1")->text(), QString("TIM"));
            click(w, "btnSalvar");
            QCOMPARE(w->state(), State::Browse);
            QCOMPARE(enabledButtons(w), QString("Novo Alterar Sair"));
            QVERIFY(!child<QPushButton>(w, "btnFornecedor")->isEnabled());
        });
        QVERIFY(messages.unexpected().isEmpty());
        QVERIFY(messages.allAnswered());
        const QString where = "cnpj = 'AB.123.CDE/0001-55'";
        QCOMPARE(column("count(*)", where).toInt(), 1);
        // Everything typed is stored in capitals, and the phone is masked to "(67)99988-7766". The
        // user's login and code, periodicidade 30 and tipovenda "V" are filled without typing.
        QCOMPARE(column("concat_ws('|', cliente, endereco, numero, bairro, cep, codmunicipio, cidade, uf, pais, codpais, "
                        "ie, tel1, OpTel1, usuario, codusuario, usualteracao, periodicidade, tipovenda)",
                        where)
                     .toString(),
                 QString("CLIENTE DE TESTE|RUA DAS FLORES|12|CENTRO|79.002-970|5002704|CAMPO GRANDE|MS|BRASIL|1058|"
                         "283456789|(67)99988-7766|TIM|ADMIN|1|ADMIN|30|V"));
        QCOMPARE(column("dtcadastro", where).toDate(), QDate::currentDate());
        QCOMPARE(column("dtultalteracao", where).toDate(), QDate::currentDate());
        // A company stores no CPF: null, not an empty string.
        QVERIFY(column("cpf", where).isNull());
    }

    void newPrivateClientFromNovoToSalvar()
    {
        ScriptedMessages messages;
        messages.expectQuestion("Esse cliente é PESSOA FÍSICA?", true);
        // An empty CPF: not corrected, and not to be saved without one until the answer is Yes.
        messages.expectQuestion("O CPF informado está incorreto. Deseja corrigi-lo agora?", false);
        messages.expectQuestion("Não foi digitado valores no campo de CPF", false);
        messages.expectQuestion("O CPF informado está incorreto. Deseja corrigi-lo agora?", false);
        messages.expectQuestion("Não foi digitado valores no campo de CPF", true);
        openRegister([&](TfrmCadClientes* w) {
            click(w, "btnNovo");
            QVERIFY(edit(w, "edtCpf")->isEnabled());
            QVERIFY(edit(w, "edtRG")->isEnabled());
            QVERIFY(!edit(w, "edtCNPJ")->isEnabled());
            QVERIFY(!edit(w, "edtIe")->isEnabled());
            // The first exit on the empty CPF gets No to both questions and keeps Salvar off. The
            // second gets No, then Yes to saving without a CPF, and Salvar opens.
            leave(edit(w, "edtCpf"));
            QVERIFY(!w->button("btnSalvar")->isEnabled());
            leave(edit(w, "edtCpf"));
            QVERIFY(w->button("btnSalvar")->isEnabled());

            // A CPF accepted at its exit raises no question; CNPJ stays closed for a private
            // client.
            typeAndLeave(w, "edtCpf", "52998224725");
            QVERIFY(!edit(w, "edtCNPJ")->isEnabled());
            QVERIFY(w->button("btnSalvar")->isEnabled());
            type(w, "edtRG", "1234567");
            type(w, "edtOrgExp", "ssp/ms");
            type(w, "edtEmissRG", "10022010");
            type(w, "edtNascimento", "17051980");
            // A different municipality code, whose exit fills in DOURADOS.
            fillAddress(w, "5003702");
            click(w, "btnSalvar");
            QCOMPARE(w->state(), State::Browse);
        });
        QVERIFY(messages.unexpected().isEmpty());
        QVERIFY(messages.allAnswered());
        const QString where = "cpf = '529.982.247-25'";
        // The issuing body is stored in capitals, and the dates typed as ddMMyyyy are stored as
        // year-month-day.
        QCOMPARE(column("concat_ws('|', rg, orgexp, dtemissao, dtnascimento, cidade, uf)", where).toString(),
                 QString("1234567|SSP/MS|2010-02-10|1980-05-17|DOURADOS|MS"));
        QVERIFY(column("cnpj", where).isNull());
    }

    // The exit refuses a CNPJ another client holds; the save looks again, so one stored meanwhile by another
    // workstation is refused too; a client edited keeps its own.
    void duplicateTaxIdRefusedInInsertPassesInEdit()
    {
        ScriptedMessages messages;
        // In order, the expected messages are: client 1's CNPJ refused at its exit; the revenue
        // question for a free CNPJ; that CNPJ refused at the save after another connection took
        // it; then the private-person question and 901's CPF refused.
        const QString duplicate = "Este CNPJ já está cadastrado em outro cliente, não posso permitir a gravação.";
        messages.expectQuestion("Esse cliente é PESSOA FÍSICA?", false);
        messages.expect(MessageIcon::Warning, duplicate);
        messages.expectQuestion("Deseja buscar dados do cliente na RECEITA FEDERAL?", false);
        messages.expect(MessageIcon::Warning, duplicate);
        messages.expectQuestion("Esse cliente é PESSOA FÍSICA?", true);
        messages.expect(MessageIcon::Warning, "Este CPF já está cadastrado em outro cliente, não posso permitir a gravação.");
        const int before = db->scalar("select count(*) from cadcliente").toInt();
        openRegister([&](TfrmCadClientes* w) {
            click(w, "btnNovo");
            // This CNPJ is client 1's own, as the search further down finds. The exit refuses it
            // without the revenue question, and Salvar stays off.
            typeAndLeave(w, "edtCNPJ", "34384231000168");
            QVERIFY(!w->button("btnSalvar")->isEnabled());
            typeAndLeave(w, "edtCNPJ", "11222333000181");
            QVERIFY(w->button("btnSalvar")->isEnabled());
            // The revenue service's question, with the warning icon.
            const ScriptedMessages::Box revenue = messages.shown().last();
            QCOMPARE(revenue.text, QString("Deseja buscar dados do cliente na RECEITA FEDERAL?"));
            QCOMPARE(revenue.caption, QString("Pergunta"));
            QCOMPARE(revenue.icon, MessageIcon::Warning);
            fillAddress(w);
            // Another connection stores the same CNPJ after the exit has passed it. The save's own
            // lookup refuses it, and the window stays in Insert.
            db->exec("insert into cadcliente (cliente, cnpj) values ('OUTRA ESTACAO', '11.222.333/0001-81')");
            click(w, "btnSalvar");
            QCOMPARE(w->state(), State::Insert);
            click(w, "btnCancelar");
            QCOMPARE(enabledButtons(w), QString("Novo Sair"));

            click(w, "btnNovo");
            typeAndLeave(w, "edtCpf", "11144477735");
            QVERIFY(!w->button("btnSalvar")->isEnabled());
            click(w, "btnCancelar");

            search(w, 3, "34.384");
            pick(w, "1");
            click(w, "btnAlterar");
            // Leaving client 1's own CNPJ during an edit raises nothing, because the lookup
            // excludes the client's own code.
            leave(edit(w, "edtCNPJ"));
            QVERIFY(w->button("btnSalvar")->isEnabled());
            type(w, "edtCompl", "sala 2");
            click(w, "btnSalvar");
            QCOMPARE(w->state(), State::Browse);
        });
        QVERIFY(messages.unexpected().isEmpty());
        QVERIFY(messages.allAnswered());
        // Only the row stored by the other connection was added; neither refused client reached
        // the table.
        QCOMPARE(db->scalar("select count(*) from cadcliente").toInt(), before + 1);
        QCOMPARE(column("complemento", "codcli = 1").toString(), QString("SALA 2"));
    }

    // While another workstation saves a client, a save waits for it; one that waits too long is refused and
    // stays to be saved again. The turn is the guard row's lock inside each save's transaction (a server's
    // named lock would hold on one node of a cluster only).
    void saveTakesTheTaxIdGuardInTurn()
    {
        ScriptedMessages messages;
        TfrmCadClientes w(nullptr);
        newCompanyClient(&w, messages, "55566677700088");
        messages.expect(MessageIcon::Warning, "Outro usuário está gravando um cliente. Tente novamente.");
        fillAddress(&w);
        // The program's connection gives up a lock wait after one second, so the refused save
        // comes back quickly.
        Sql::exec(Conn::MySqlDatabase1, "set session innodb_lock_wait_timeout = 1");
        {
            // A transaction on the other connection writes the guard row and so holds its lock.
            // Inside this scope the save waits, gives up, shows the warning and stays in Insert.
            SqlTransaction otherWorkstation(Conn::UniConnection1);
            db->exec("insert into guardas (nome, vezes) values ('cadcliente.taxid', 1) "
                     "on duplicate key update vezes = vezes + 1");
            click(&w, "btnSalvar");
            QCOMPARE(w.state(), State::Insert);
        }
        // With the scope closed the guard is free, and the same typing is saved without retyping.
        click(&w, "btnSalvar");
        QCOMPARE(w.state(), State::Browse);
        QVERIFY(messages.allAnswered());
        QVERIFY(messages.unexpected().isEmpty());
        // The CNPJ typed as "55566677700088" is stored masked as "55.566.677/7000-88".
        QCOMPARE(column("count(*)", "cnpj = '55.566.677/7000-88'").toInt(), 1);
    }

    // The server turned the save down because another workstation changed the same rows at that moment (a
    // deadlock; on a cluster, a commit that lost to another node's): plain words, nothing written, the typing
    // kept for the next try.
    void aConcurrentChangeIsToldPlainlyAndKeepsTheTyping()
    {
        // A trigger makes every insert into cadcliente fail with the server's deadlock error, 1213
        // with SQLSTATE 40001, as a save losing to another workstation would.
        db->exec("create trigger simula_conflito before insert on cadcliente for each row "
                 "signal sqlstate '40001' set mysql_errno = 1213, "
                 "message_text = 'Deadlock found when trying to get lock; try restarting transaction'");
        // The guard's total of turns before the save. The same total afterwards shows the refused
        // save left nothing written, its guard turn included.
        const int guardTurns = db->scalar("select ifnull(sum(vezes), 0) from guardas").toInt();
        ScriptedMessages messages;
        TfrmCadClientes w(nullptr);
        newCompanyClient(&w, messages, "55566677700169");
        fillAddress(&w);
        messages.expect(MessageIcon::Error, "Outro usuário alterou os mesmos dados ao mesmo tempo. Tente novamente.");
        click(&w, "btnSalvar");
        // Dropped right after the failing save, before any check, so the retry below can insert.
        db->exec("drop trigger simula_conflito");
        QCOMPARE(w.state(), State::Insert);
        // The typing survives the refusal: the masked CNPJ and the capitalised address are still
        // in their fields.
        QCOMPARE(edit(&w, "edtCNPJ")->text(), QString("55.566.677/7001-69"));
        QCOMPARE(edit(&w, "edtEndereco")->text(), QString("RUA DAS FLORES"));
        QCOMPARE(column("count(*)", "cnpj = '55.566.677/7001-69'").toInt(), 0);
        QCOMPARE(db->scalar("select ifnull(sum(vezes), 0) from guardas").toInt(), guardTurns);

        click(&w, "btnSalvar");
        QCOMPARE(w.state(), State::Browse);
        QVERIFY(messages.allAnswered());
        QVERIFY(messages.unexpected().isEmpty());
        QCOMPARE(column("count(*)", "cnpj = '55.566.677/7001-69'").toInt(), 1);
    }

    void requiredFields_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focused");
        // Each row breaks one rule after fillAddress has met them all, and expects the rule's
        // message with the focus on the field to correct. Row 7 types an RG of seven, which calls
        // for its issue date. Row 8 adds that date and leaves the issuing body "ssp", which is
        // refused.
        QTest::newRow("1 address") << "edtEndereco" << "rua" << "Campo de Endereço não está preenchido" << "edtEndereco";
        QTest::newRow("2 number") << "edtNum" << "" << "Campo de Número não está preenchido" << "edtNum";
        QTest::newRow("3 CEP") << "edtCep" << "" << "Campo de Cep não está preenchido" << "edtCep";
        QTest::newRow("4 municipality") << "edtCodMunicipio" << "5002" << "Campo de Cidade não está preenchido"
                                        << "edtCodMunicipio";
        QTest::newRow("5 name") << "edtNome" << "" << "Campo de Nome não está preenchido" << "edtNome";
        QTest::newRow("6 district") << "edtBairro" << "" << "Campo de Bairro não está preenchido" << "edtBairro";
        QTest::newRow("7 RG issue date") << "edtRG" << "1234567" << "Campo de Data de Emissão do RG não está preenchido"
                                         << "edtEmissRG";
        QTest::newRow("8 RG issuing body") << "edtOrgExp" << "ssp" << "Campo de Orgão Emissor do RG não está preenchido"
                                           << "edtOrgExp";
    }

    void requiredFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        ScriptedMessages messages;
        messages.expectQuestion("Esse cliente é PESSOA FÍSICA?", true);
        messages.expect(MessageIcon::Information, message);
        TfrmCadClientes w(nullptr);
        // Shown and active, so the focus after the refusal can be read from QApplication.
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        click(&w, "btnNovo");
        // Novo with Yes puts the focus straight into the CPF field.
        QVERIFY(edit(&w, "edtCpf")->hasFocus());
        type(&w, "edtCpf", "24681357928");
        fillAddress(&w);
        if (field == "edtOrgExp") {
            type(&w, "edtRG", "1234567");
            type(&w, "edtEmissRG", "10022010");
        }
        // A municipality code typed and saved at once would be looked up first: set it as if its exit had run.
        if (field == "edtCodMunicipio")
            edit(&w, field)->setText(typed);
        else
            type(&w, field, typed);
        click(&w, "btnSalvar");
        QCOMPARE(w.state(), State::Insert);
        QVERIFY(messages.allAnswered());
        QVERIFY(messages.unexpected().isEmpty());
        // The refusal is an information box captioned "Atenção".
        QCOMPARE(messages.shown().last().caption, QString("Atenção"));
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    }

    // Alt+S straight after typing a municipality code, the focus still in the field: its exit runs first, so
    // the client is stored with the code's city and state.
    void shortcutSaveLooksTheMunicipalityUpFirst()
    {
        ScriptedMessages messages;
        messages.expectQuestion("Esse cliente é PESSOA FÍSICA?", false);
        messages.expectQuestion("Deseja buscar dados do cliente na RECEITA FEDERAL?", false);
        TfrmCadClientes w(nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        click(&w, "btnNovo");
        type(&w, "edtCNPJ", "45123678000108");
        fillAddress(&w);
        type(&w, "edtNome", "atalho salvar");
        type(&w, "edtCodMunicipio", "5003702");
        // Alt+S goes to the focused widget, still the municipality code field, since nothing left
        // it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        // Polls with the event loop running until the state turns Browse or the time limit runs
        // out.
        QTRY_COMPARE(w.state(), State::Browse);
        QVERIFY(messages.allAnswered());
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('\n')));
        // The city and state come from code 5003702, not from the 5002704 that fillAddress typed
        // earlier.
        QCOMPARE(column("concat_ws('|', codmunicipio, cidade, uf)", "cliente = 'ATALHO SALVAR'").toString(),
                 QString("5003702|DOURADOS|MS"));
    }

    // A half-typed field on a parent's tab: the refusal names the parent's tab and turns to it, the field focused.
    void halfTypedParentFieldTurnsToItsTab_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("mother's CPF") << "edtCPFmae" << "123456"
                                      << "O campo CPF em \"Filiação (Mãe)\" não foi preenchido por completo";
        QTest::newRow("father's CEP") << "edtCEPpai" << "7900"
                                      << "O campo CEP em \"Filiação (Pai)\" não foi preenchido por completo";
    }

    void halfTypedParentFieldTurnsToItsTab()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        ScriptedMessages messages;
        messages.expectQuestion("Esse cliente é PESSOA FÍSICA?", false);
        messages.expect(MessageIcon::Warning, message);
        TfrmCadClientes w(nullptr);
        click(&w, "btnNovo");
        fillAddress(&w);
        type(&w, field, typed);
        auto* lower = child<QTabWidget>(&w, "PageControl2");
        // The lower pages start on the first tab, so the refusal itself has to turn them to the
        // parent's page.
        lower->setCurrentIndex(0);
        type(&w, "edtNome", "filiacao pela metade");
        click(&w, "btnSalvar");
        QVERIFY(messages.allAnswered());
        QVERIFY2(messages.unexpected().isEmpty(), qPrintable(messages.unexpected().join('\n')));
        QCOMPARE(w.state(), State::Insert);
        // The page now shown is the one holding the half-typed field.
        QCOMPARE(lower->currentWidget(), child<QWidget>(&w, field)->parentWidget());
        QCOMPARE(w.focusWidget(), child<QWidget>(&w, field));
    }

    // A client stored with a CPF that is not valid, or that another client holds (rows written before the
    // program), is edited and saved: only a tax id that was changed is checked again.
    void storedInvalidOrSharedTaxIdDoesNotBlockAnEdit_data()
    {
        QTest::addColumn<QString>("cpf");
        QTest::newRow("invalid") << "111.111.111-12";
        QTest::newRow("shared") << "111.444.777-35";
    }

    void storedInvalidOrSharedTaxIdDoesNotBlockAnEdit()
    {
        QFETCH(QString, cpf);
        // Both data rows use the same name, so the previous row's client is removed first.
        db->exec("delete from cadcliente where cliente = 'CPF DE ANTES'");
        db->exec("insert into cadcliente (cliente, cpf, rg, dtemissao, orgexp, endereco, numero, bairro, cep, "
                 "codmunicipio, cidade, uf, Ativo) values ('CPF DE ANTES', ?, '123', '2000-01-01', 'SSP', "
                 "'RUA DAS PALMEIRAS', '1', 'CENTRO', '79.002-970', 5002704, 'CAMPO GRANDE', 'MS', 'S')",
                 {cpf});
        const QString code = column("codcli", "cliente = 'CPF DE ANTES'").toString();
        ScriptedMessages messages;
        {
            TfrmCadClientes w(nullptr);
            w.show();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            search(&w, 0, "CPF DE ANTES");
            pick(&w, code);
            click(&w, "btnAlterar");
            // The CPF is left unchanged, so its exit does not look at it again.
            leave(edit(&w, "edtCpf"));
            child<CodeRadioGroup>(&w, "rgExterior")->button("N")->click();
            click(&w, "btnSalvar");
            QCOMPARE(w.state(), State::Browse);
        }
        // No box at all: neither the invalid nor the shared CPF is questioned once it is
        // unchanged.
        QVERIFY2(messages.shown().isEmpty(), qPrintable(messages.unexpected().join('\n')));
        QCOMPARE(column("concat_ws('|', cpf, Ativo)", "codcli = ?", {code}).toString(), cpf + "|N");
        // Deletes the row this test added, leaving the fixture clients as they were.
        db->exec("delete from cadcliente where codcli = ?", {code});
    }

    // Without the check, a municipality code of fewer than five characters still stops the save: the
    // municipality search opens, and the user saves again. A code that is not found opens it too, and its pick
    // writes the municipality, its name in capitals, leaving the CEP as typed.
    void municipalitySearchWhenTheCodeIsShortOrUnknown()
    {
        // With CriticaCadCli at 'N' the save runs without the check; it is set back to 'S' further
        // down.
        db->exec("update cadparametos set CriticaCadCli = 'N'");
        ScriptedMessages messages;
        messages.expectQuestion("Esse cliente é PESSOA FÍSICA?", true);
        int searches = 0;
        // Only the municipality search is driven; any other dialog is rejected. The first search
        // is closed unanswered. The second searches "tres lagoas" and picks the first row with
        // Enter.
        Windows::setDriver([&](QDialog* d) {
            if (!qobject_cast<TfrmProcMunicipios*>(d)) return int(QDialog::Rejected);
            if (++searches == 1) return int(QDialog::Rejected);
            auto* box = d->findChild<QLineEdit*>("MaskEdit2");
            QTest::keyClicks(box, "tres lagoas");
            QTest::keyClick(box, Qt::Key_Return);
            auto* grid = d->findChild<DataGrid*>();
            grid->setCurrentIndex(grid->model()->index(0, 0));
            QTest::keyClick(grid, Qt::Key_Return);
            return d->result();
        });
        const int before = db->scalar("select count(*) from cadcliente").toInt();
        {
            TfrmCadClientes w(nullptr);
            click(&w, "btnNovo");
            type(&w, "edtNome", "sem endereco");
            // A save with no municipality code opens the search once, which is closed, and the
            // window stays in Insert.
            click(&w, "btnSalvar");
            QCOMPARE(searches, 1);
            QCOMPARE(w.state(), State::Insert);
            type(&w, "edtCep", "79600000");
            // Code 9999999 is not found, so its exit opens the search a second time, and the pick
            // writes 5008305 and TRÊS LAGOAS.
            typeAndLeave(&w, "edtCodMunicipio", "9999999");
            QCOMPARE(searches, 2);
            QCOMPARE(edit(&w, "edtCodMunicipio")->text(), QString("5008305"));
            QCOMPARE(edit(&w, "edtCidade")->text(), QString("TRÊS LAGOAS"));
            click(&w, "btnSalvar");
            QCOMPARE(w.state(), State::Browse);
        }
        Windows::setDriver({});
        db->exec("update cadparametos set CriticaCadCli = 'S'");
        QCOMPARE(searches, 2);
        QCOMPARE(db->scalar("select count(*) from cadcliente").toInt(), before + 1);
        // The CEP keeps what was typed through the pick: "79600000", stored masked as
        // "79.600-000".
        QCOMPARE(column("concat_ws('|', codmunicipio, cidade, uf, cep)", "cliente = 'SEM ENDERECO'").toString(),
                 QString("5008305|TRÊS LAGOAS|MS|79.600-000"));
        QVERIFY(messages.unexpected().isEmpty());
    }

    void deleteRefusals_data()
    {
        QTest::addColumn<QString>("uses");  // statements that give client 950 a use
        QTest::addColumn<QString>("message");
        // Each row gives client 950 its own use and every later one. The refusal shown is
        // therefore the first in the order orders, receivables, invoices. The empty row gives no
        // use, and the delete goes through.
        QTest::newRow("orders first") << "insert into pedido (numped, codcli) values (9501, 950);"
                                         "insert into contasreceber (codcli) values (950);"
                                         "insert into nfsaidas (codcli) values (950)"
                                      << "Não posso excluir esse cliente pelo fato de existirem pedidos de vendas no código dele.";
        QTest::newRow("then receivables") << "insert into contasreceber (codcli) values (950);"
                                             "insert into nfsaidas (codcli) values (950)"
                                          << "Não posso excluir esse cliente pelo fato de existirem contas a receber no código dele.";
        QTest::newRow("then invoices") << "insert into nfsaidas (codcli) values (950)"
                                       << "Não posso excluir esse cliente pelo fato de existirem notas fiscais no código dele.";
        QTest::newRow("none: deleted") << "" << "Operação concluída com sucesso.";
    }

    void deleteRefusals()
    {
        QFETCH(QString, uses);
        QFETCH(QString, message);
        db->exec("insert into cadcliente (codcli, cliente) values (950, 'ZAPAGAR')");
        // Skipping empty parts lets the last row pass an empty string and run nothing.
        for (const QString& statement : uses.split(';', Qt::SkipEmptyParts)) db->exec(statement);
        const bool refused = !uses.isEmpty();
        ScriptedMessages messages;
        messages.expectQuestion("Tem certeza que deseja excluir esse cliente?", true);
        // A refusal comes as an error box; a deletion's success comes as an information box.
        messages.expect(refused ? MessageIcon::Error : MessageIcon::Information, message);
        TfrmCadClientes w(nullptr);
        search(&w, 0, "ZAPAGAR");
        pick(&w, "950");
        QCOMPARE(enabledButtons(&w), QString("Novo Alterar Sair"));
        click(&w, "btnAlterar");
        // Excluir is offered only while editing, beside Salvar and Cancelar.
        QCOMPARE(enabledButtons(&w), QString("Salvar Cancelar Excluir"));
        click(&w, "btnExcluir");
        QVERIFY(messages.allAnswered());
        QVERIFY(messages.unexpected().isEmpty());
        QCOMPARE(db->scalar("select count(*) from cadcliente where codcli = 950").toInt(), refused ? 1 : 0);
        // Refused, the window stays in Edit; deleted, it is emptied and back to Novo and Sair.
        QCOMPARE(w.state(), refused ? State::Edit : State::Empty);
        if (!refused) QCOMPARE(enabledButtons(&w), QString("Novo Sair"));
        // Clears client 950 from every table, so the next data row starts with no uses.
        for (const char* table : {"pedido", "contasreceber", "nfsaidas", "cadcliente"})
            db->exec(QString("delete from %1 where codcli = 950").arg(table));
    }

    // "Como Chegar" opens the route view on the client shown, not while a new one is typed.
    void comoChegarOpensTheRouteOfTheClientShown()
    {
        QString opened;
        ScriptedMessages messages;
        messages.expectQuestion("Esse cliente é PESSOA FÍSICA?", true);
        Windows::setDriver([&](QDialog* d) {
            // Records the route window's title together with the client code the session hands it,
            // then closes the window.
            if (qobject_cast<TfrmDirections*>(d)) opened = d->windowTitle() + " " + Session::current().routeClientCode;
            return int(QDialog::Rejected);
        });
        TfrmCadClientes w(nullptr);
        search(&w, 0, "ZULUX");
        pick(&w, "903");
        QVERIFY(child<QPushButton>(&w, "bntVer")->isEnabled());
        click(&w, "bntVer");
        // The title with the shown client, 903, passed through the session, which also marks the
        // route as one client's.
        QCOMPARE(opened, QString("Vizualizar Rota 903"));
        QVERIFY(Session::current().routeSingleClient);
        click(&w, "btnNovo");
        // During Novo the button is off: there is no stored client to route to.
        QVERIFY(!child<QPushButton>(&w, "bntVer")->isEnabled());
        Windows::setDriver({});
        QVERIFY(messages.unexpected().isEmpty());
    }

    // No to the question drops what was typed and leaves the client shown as stored, for browsing.
    void deleteAnsweredNoDropsTheChanges()
    {
        ScriptedMessages messages;
        // No to the question, then an information box saying the operation was dropped.
        messages.expectQuestion("Tem certeza que deseja excluir esse cliente?", false);
        messages.expect(MessageIcon::Information, "Operação abortada com sucesso.");
        TfrmCadClientes w(nullptr);
        search(&w, 0, "ZULUX");
        pick(&w, "903");
        click(&w, "btnAlterar");
        type(&w, "edtNome", "nome trocado");
        click(&w, "btnExcluir");
        QVERIFY(messages.allAnswered());
        QCOMPARE(w.state(), State::Browse);
        QCOMPARE(enabledButtons(&w), QString("Novo Alterar Sair"));
        // The typed name is gone: the field shows the stored ZULUX and is closed again.
        QCOMPARE(edit(&w, "edtNome")->text(), QString("ZULUX"));
        QVERIFY(!edit(&w, "edtNome")->isEnabled());
        QCOMPARE(column("cliente", "codcli = 903").toString(), QString("ZULUX"));
    }

    void turnIntoSupplier()
    {
        ScriptedMessages messages;
        // The first click converts the client and says so. The second finds the CNPJ already among
        // the suppliers and says that instead.
        messages.expect(MessageIcon::Information, "Este cliente agora também é um fornecedor!");
        messages.expect(MessageIcon::Information, "Este CNPJ já está cadastrado como fornecedor");
        TfrmCadClientes w(nullptr);
        search(&w, 3, "12.ABC");
        pick(&w, "902");
        click(&w, "btnAlterar");
        // The contact is only typed, not saved, yet it reaches the supplier in capitals, so the
        // conversion takes the fields as they are shown.
        type(&w, "edtContato", "joana d'arc");
        click(&w, "btnFornecedor");
        click(&w, "btnFornecedor");
        QVERIFY(messages.allAnswered());
        QVERIFY(messages.unexpected().isEmpty());
        QCOMPARE(db->scalar("select concat_ws('|', fornecedor, fantasia, cgc, ie, tel1, tel2, contato, cidade) from "
                            "cadfornec where cgc = '12.ABC.345/01DE-35'")
                     .toString(),
                 QString("ZULU_UNDER|ZFXUM|12.ABC.345/01DE-35|99001|(11)3000-0003|(67)3000-0004|JOANA D'ARC|AQUIDAUANA"));
        // The second click adds no row: there is exactly one supplier with that CNPJ.
        QCOMPARE(db->scalar("select count(*) from cadfornec where cgc = '12.ABC.345/01DE-35'").toInt(), 1);
    }

    void searchFilters_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("city");
        QTest::addColumn<int>("seller");
        QTest::addColumn<QStringList>("codes");
        // Small letters still match. Names come in the expected order "ZULU%PERCENT", "ZULUX",
        // "ZULU_UNDER", with "%" sorting before "X" and "X" before "_".
        QTest::newRow("name, small letters") << 0 << "zulu" << "" << 0 << QStringList{"901", "903", "902"};
        // "ZULU%" and "ZULU_" each find only the client with that very character, so neither acts
        // as a pattern.
        QTest::newRow("name, a lone percent") << 0 << "ZULU%" << "" << 0 << QStringList{"901"};
        QTest::newRow("name, a lone underscore") << 0 << "ZULU_" << "" << 0 << QStringList{"902"};
        // A quote with a backslash finds nothing and raises no error.
        QTest::newRow("name, quote and backslash") << 0 << "Z'\\" << "" << 0 << QStringList{};
        QTest::newRow("CPF") << 1 << "111.444" << "" << 0 << QStringList{"901"};
        QTest::newRow("RG") << 2 << "998877" << "" << 0 << QStringList{"901"};
        // Small letters find the alphanumeric CNPJ stored in capitals.
        QTest::newRow("alphanumeric CNPJ") << 3 << "12.abc" << "" << 0 << QStringList{"902"};
        QTest::newRow("IE") << 4 << "9900" << "" << 0 << QStringList{"902"};
        // "ZF_" finds ZF_UM but not ZFXUM: the underscore matches only itself.
        QTest::newRow("trade name, underscore") << 5 << "ZF_" << "" << 0 << QStringList{"901"};
        // 901 and 902 each have a (67) number in one of the two columns, and 903 drops out by
        // city. The list is ordered by tel1, where 902's (11) number comes first.
        QTest::newRow("phone in either, in the city") << 6 << "(67)3000-000" << "AQUIDAUANA" << 0
                                                      << QStringList{"902", "901"};
        QTest::newRow("phone in either") << 6 << "(67)3000-000" << "" << 0 << QStringList{"902", "901", "903"};
        QTest::newRow("address") << 7 << "ZRUA" << "" << 0 << QStringList{"901", "902"};
        QTest::newRow("name and seller") << 0 << "ZULU" << "" << 5 << QStringList{"902"};
        // City and seller narrow together: 901 is seller 4 in AQUIDAUANA, while 903 is seller 4 in
        // BONITO.
        QTest::newRow("name, city and seller") << 0 << "ZULU" << "AQUIDAUANA" << 4 << QStringList{"901"};
    }

    void searchFilters()
    {
        QFETCH(int, filter);
        QFETCH(QString, typed);
        QFETCH(QString, city);
        QFETCH(int, seller);
        QFETCH(QStringList, codes);
        ScriptedMessages messages;
        TfrmCadClientes w(nullptr);
        if (!city.isEmpty()) {
            // The city and seller combos count only when their check boxes are ticked.
            click(&w, "CheckBox2");
            choose(&w, "DBLookupComboBox2", city);
        }
        if (seller) {
            click(&w, "chk1");
            choose(&w, "dblkcbb1", seller);
        }
        search(&w, filter, typed);
        QCOMPARE(listed(&w), codes);
        // The label shows how many clients are listed.
        QCOMPARE(child<QLabel>(&w, "Label40")->text(), QString::number(codes.size()));
        QVERIFY(messages.shown().isEmpty());
    }

    void listWaitsForEnterAndPickFillsTheRecord()
    {
        TfrmCadClientes w(nullptr);
        type(&w, "edtLocaliza", "zulu");
        // Typing and changing the filter load nothing; the list waits for Enter.
        w.findChild<QGroupBox*>("RadioGroup1")->findChildren<QRadioButton*>().at(1)->click();
        QCOMPARE(w.listPanel()->rows()->totalRows(), 0);
        search(&w, 0, "ZULU");
        // Inserted after the search and before the pick, so the totals are read at the pick. One
        // receivable of 150, due five days ago and unsettled, counts as bought, open and late,
        // with nothing settled.
        db->exec("insert into contasreceber (codcli, moeda, vlliq, dtvencimento, dtfaturamento) values "
                 "(902, 1, 150, current_date - interval 5 day, current_date - interval 35 day)");
        pick(&w, "902");
        // Removed at once, so other tests see no receivable for 902.
        db->exec("delete from contasreceber where codcli = 902");
        for (const char* total : {"lblTotalCompras", "lblTotalAberto", "lblTotalAtraso"})
            QCOMPARE(child<QLabel>(&w, total)->text(), QString("150,00"));
        QCOMPARE(child<QLabel>(&w, "lblTotalQuitado")->text(), QString("0,00"));
        // The pick turns to the details page in Browse and hands the client to the credit page.
        QCOMPARE(child<QTabWidget>(&w, "PageControl1")->currentWidget()->objectName(), QString("tabDetalhes"));
        QCOMPARE(w.state(), State::Browse);
        QVERIFY(w.button("btnAlterar")->isEnabled());
        QCOMPARE(edit(&w, "edtCNPJ")->text(), QString("12.ABC.345/01DE-35"));
        QCOMPARE(edit(&w, "edtNome")->text(), QString("ZULU_UNDER"));
        QCOMPARE(w.creditPanel()->codcli(), 902);
    }

    void exportReadBack()
    {
        QString opened;
        // The opener is swapped for one that records the file and reports success, so no
        // spreadsheet program runs. The previous opener is put back afterwards.
        const auto previous = Spreadsheet::setOpener([&](const QString& file) { opened = file; return true; });
        ScriptedMessages messages;
        {
            TfrmCadClientes w(nullptr);
            search(&w, 0, "ZULU%");
            click(&w, "SpeedButton10");
            // The export clears the search text.
            QVERIFY(edit(&w, "edtLocaliza")->text().isEmpty());
        }
        Spreadsheet::setOpener(previous);
        QVERIFY(!opened.isEmpty());
        const XlsxReader x(opened);
        QVERIFY2(x.ok(), qPrintable(x.error()));
        QStringList heads;
        // Reads the headers of columns A to M in row 1.
        for (char c = 'A'; c <= 'M'; ++c) heads << x.text(QString(c) + '1');
        QCOMPARE(heads, (QStringList{"CNPJ", "CPF", "CLIENTE", "ENDERECO", "NUMERO", "BAIRRO", "CIDADE", "UF", "CEP",
                                     "TEL1", "TEL2", "TEL3", "NASCIMENTO"}));
        QCOMPARE(x.columnWidth(3), 42.7109375);
        QCOMPARE(x.text("B2"), QString("111.444.777-35"));
        QCOMPARE(x.text("C2"), QString("ZULU%PERCENT"));
        QCOMPARE(x.text("G2"), QString("AQUIDAUANA"));
        QCOMPARE(x.text("K2"), QString("(11)3000-0002"));
        // "ZULU%" matches only 901, so the sheet has a single data row.
        QVERIFY(!x.has("C3"));
        QVERIFY(messages.shown().isEmpty());

        // The software house's own company refuses the export to a user without the master profile.
        db->exec("update cadempresa set cnpj = '31.415.926/0001-71'");
        messages.expect(MessageIcon::Warning, "Seu usuário não tem acesso à esta operação");
        opened.clear();
        Spreadsheet::setOpener([&](const QString& file) { opened = file; return true; });
        {
            TfrmCadClientes w(nullptr);
            click(&w, "SpeedButton10");
        }
        Spreadsheet::setOpener(previous);
        // Puts the company's CNPJ back to 11.444.777/0001-61.
        db->exec("update cadempresa set cnpj = '11.444.777/0001-61'");
        // Refused, so no file reached the opener.
        QVERIFY(opened.isEmpty());
        QVERIFY(messages.allAnswered());
    }

    // An export before any search lists every client: one without a name too, whatever filter is ticked.
    void exportBeforeAnySearchListsEveryClient()
    {
        // A client without a name. It is in the table when the export runs and is removed right
        // after.
        db->exec("insert into cadcliente (cliente, cnpj, cidade) values (null, '77.888.999/0001-00', 'BONITO')");
        QString opened;
        const auto previous = Spreadsheet::setOpener([&](const QString& file) { opened = file; return true; });
        ScriptedMessages messages;
        {
            TfrmCadClientes w(nullptr);
            // The city check is ticked but no search was made, and the export is still not
            // narrowed.
            child<QCheckBox>(&w, "CheckBox2")->setChecked(true);
            click(&w, "SpeedButton10");
        }
        Spreadsheet::setOpener(previous);
        db->exec("delete from cadcliente where cnpj = '77.888.999/0001-00'");
        const XlsxReader x(opened);
        QVERIFY2(x.ok(), qPrintable(x.error()));
        // The count after the deletion, plus the nameless client the export held.
        const int clients = db->scalar("select count(*) from cadcliente").toInt() + 1;
        QStringList taxIds;
        int rows = 0;
        // Scans one row past the last expected one, so an extra row would push rows above clients.
        for (int r = 2; r <= clients + 2; ++r) {
            bool filled = false;
            for (char c = 'A'; c <= 'M'; ++c) filled = filled || x.has(QString(c) + QString::number(r));
            if (filled) ++rows;
            taxIds << x.text(QString("A%1").arg(r));
        }
        QCOMPARE(rows, clients);
        QVERIFY(taxIds.contains("77.888.999/0001-00"));
        QVERIFY(messages.shown().isEmpty());
    }

    // Quotes, backslashes, accents, emoji, a lone "%" or "_" and pasted text of 10,000 characters are stored
    // exactly as each field takes them (its length cuts what is typed); nothing is an SQL error.
    void hostileInputStoredExactly()
    {
        ScriptedMessages messages;
        messages.expectQuestion("Esse cliente é PESSOA FÍSICA?", false);
        // Quotes, a backslash, a "\n" written as two characters, a Windows path, "%", "_", an
        // emoji and accents in one name.
        const QString name = QString::fromUtf8("o'brien \"d'água\" \\n c:\\temp % _ 🍞 ção");
        // 9,990 x's followed by accents, an emoji, a quote, a backslash, "%" and "_".
        const QString pasted = QString(9990, 'x') + QString::fromUtf8("ão 🍞'\\%_");
        TfrmCadClientes w(nullptr);
        click(&w, "btnNovo");
        messages.expectQuestion("Deseja buscar dados do cliente na RECEITA FEDERAL?", false);
        typeAndLeave(&w, "edtCNPJ", "ZZ9X8Y7W000174");
        fillAddress(&w);
        // Pasted rather than typed, so the whole text arrives at once.
        paste(&w, "edtNome", name);
        type(&w, "edtFantasia", "%");
        type(&w, "edtNum", "_");
        type(&w, "edtEmail", "A'B\\C%_@X.COM");
        for (const char* field : {"edtCompl", "edtrefer", "memo"}) paste(&w, field, pasted);
        click(&w, "btnSalvar");
        QCOMPARE(w.state(), State::Browse);
        QVERIFY(messages.unexpected().isEmpty());
        const QString where = "cnpj = 'ZZ.9X8.Y7W/0001-74'";
        // Stored whole and in capitals.
        QCOMPARE(column("cliente", where).toString(), name.toUpper());
        QCOMPARE(column("fantasia", where).toString(), QString("%"));
        QCOMPARE(column("numero", where).toString(), QString("_"));
        // The e-mail is stored in small letters, with the quote, backslash, "%" and "_" intact.
        QCOMPARE(column("email", where).toString(), QString("a'b\\c%_@x.com"));
        // Complemento keeps the first 70 characters of the pasted text and PontoReferencia the
        // first 40, the x's in capitals. The memo keeps all of it, as pasted.
        QCOMPARE(column("complemento", where).toString(), QString(70, 'X'));
        QCOMPARE(column("PontoReferencia", where).toString(), QString(40, 'X'));
        QCOMPARE(column("obs", where).toString(), pasted);
    }

    // Each outside-site button opens its own page (the address of its setting).
    void siteButtonsOpenTheirPages_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("setting");
        QTest::newRow("CPF") << "SpeedButton2" << "cpf";
        QTest::newRow("Correios") << "SpeedButton1" << "cep";
        QTest::newRow("Check Check") << "SpeedButton3" << "checkcheck";
        QTest::newRow("Boa Vista") << "SpeedButton5" << "boavista";
        QTest::newRow("SERASA") << "SpeedButton4" << "serasa";
        QTest::newRow("SPC") << "btnSPC" << "spc";
        QTest::newRow("SINTEGRA, Yes") << "btnSiteSintegra" << "sintegra";
    }

    void siteButtonsOpenTheirPages()
    {
        QFETCH(QString, button);
        QFETCH(QString, setting);
        TfrmCadClientes w(nullptr);
        // Records the addresses that would have been opened in a browser.
        BrowserStandIn browser;
        ScriptedMessages messages;
        // Only the SINTEGRA button asks first; Yes lets it open.
        if (setting == "sintegra") messages.expectQuestion("Deseja pesquisar pelo site do SINTEGRA?", true);
        click(&w, button);
        // Exactly one page is opened: the address OutsideSites gives for that setting.
        QCOMPARE(browser.opened, QList<QUrl>{OutsideSites::address(setting)});
        QVERIFY(messages.allAnswered() && messages.unexpected().isEmpty());
    }

    // Opening the register reads its list of business lines and an empty record: a few statements however large
    // the client table is (the list waits for Enter).
    void openingCostsAFewStatements()
    {
        { TfrmCadClientes warm(nullptr); }
        // The window was built once before counting, so loading done on first use is left out. The
        // counted build may then send at most two statements.
        const int trips = StatementCount::of(Conn::MySqlDatabase1, [] { TfrmCadClientes w(nullptr); });
        QVERIFY2(trips <= 2, qPrintable(QString::number(trips)));
    }
};

VARNEL_TEST_MAIN(TestClientRegister)
#include "tst_clientregister.moc"
