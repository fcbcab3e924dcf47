// The prospect register, its quick entry and the business lines on the demo database, worked from the
// keyboard: a prospect typed and saved as interested, listed on a red row; each user seeing only his own
// prospects; the responsible picker; the CNPJ label; the quick entry's refusal of a phone already taken; a
// business line kept while a client uses it and deleted when only prospects do.
#include "app/mainwindow.h"
#include "clients/businesslines.h"
#include "clients/clientregister.h"
#include "clients/prospectregister.h"
#include "clients/quickprospect.h"
#include "forms/searchpanel.h"
#include "platform/grid.h"
#include "platform/listmodel.h"
#include "platform/lookupcombo.h"
#include "platform/record.h"
#include "platform/session.h"
#include "tests/support/registerbuttons.h"
#include "tests/support/scriptedmessages.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"
#include "tests/support/windowtest.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>

using namespace WindowTest;
using State = RegisterWindow::State;

namespace {
// Writes the user straight into the shared Session, which later searches and saves read, as the
// per-user tests below show; init resets it to the master "1" because several tests switch to
// CARLOS.
void loginAs(const QString& code, const QString& login)
{
    Session& s = Session::current();
    s.codUsuario = code;
    s.loginUsuario = login;
}

// Enter in the search box with a filter chosen.
void search(SearchPanel* panel, const QString& filter, const QString& text = {})
{
    // The business lines window is searched with an empty filter, so a missing group or a filter
    // matching no radio button clicks nothing and leaves the earlier choice in place.
    if (auto* filters = panel->findChild<QGroupBox*>("RadioGroup1"))
        for (QRadioButton* item : filters->findChildren<QRadioButton*>())
            if (item->text() == filter) item->click();
    type(panel, panel->searchBox()->objectName(), text);
    // The search runs on Enter in the box, not while typing.
    QTest::keyClick(panel->searchBox(), Qt::Key_Return);
}

QStringList listed(SearchPanel* panel, const QString& field)
{
    QStringList out;
    // Walks totalRows, so every loaded row is read, not only the ones on screen.
    for (int r = 0; r < panel->rows()->totalRows(); ++r) out << panel->rows()->value(r, field).toString();
    return out;
}

// The enabled buttons of a window's bar, by name without "btn".
QString bar(QWidget* w)
{
    QStringList on;
    // Reports the enabled buttons in this fixed order; "btnNovo".mid(3) gives "Novo", and
    // "Alterar" is reported as "Editar" to match the quick entry's captions.
    for (const char* name : {"btnNovo", "btnAlterar", "btnSalvar", "btnCancelar", "btnSair"})
        if (child<QAbstractButton>(w, name)->isEnabled()) on << QString(name).mid(3);
    return on.join(' ').replace("Alterar", "Editar");
}

// Picks the listed row with Enter.
void pick(SearchPanel* panel, const QString& field, const QVariant& value)
{
    DataGrid* grid = panel->grid();
    // find gives a negative row when the value is not listed; a failing QVERIFY returns only from
    // this helper, so the calling test goes on and fails at its own later checks.
    const int row = panel->rows()->find(field, value);
    QVERIFY(row >= 0);
    // Focus and the current row are set before Enter so that the key acts on the chosen row of the
    // grid.
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(row, 0));
    QTest::keyClick(grid, Qt::Key_Return);
}
}  // namespace

class TestProspects : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;

    // The column name is joined into the SQL text and the name is bound; when no row matches, the
    // result is invalid, which the tests use to prove that nothing was written.
    QVariant prospect(const QString& column, const QString& nome)
    {
        return db->scalar("select " + column + " from cadcontatos where nome = ?", {nome});
    }

private slots:
    void initTestCase()
    {
        // One database serves the whole class, so rows written or changed by one test are still
        // there in later ones.
        db = std::make_unique<TestDatabase>("prospects", true);
        loginAs("1", "ADMIN");
    }

    void init() { loginAs("1", "ADMIN"); }

    void theMainWindowOpensTheRegister()
    {
        TfrmPincipal main;
        // The first lambda triggers the menu action; the second runs its checks on the register
        // window it opens and closes it with Escape.
        QVERIFY(work<TfrmCadContatos>([&] { child<QAction>(&main, "SpeedButton3")->trigger(); },
                                      [](TfrmCadContatos* w) {
                                          QCOMPARE(w->windowTitle(), QString("CADASTRO DE CONTATOS"));
                                          QCOMPARE(w->findChild<QTabWidget*>("PageControl1")->currentWidget()->objectName(),
                                                   QString("tabDetalhes"));
                                          QCOMPARE(enabledButtons(w, {"btnNovo", "btnAlterar", "btnSalvar",
                                                                      "btnCancelar", "btnSair"}),
                                                   QString("Novo Sair"));
                                          press(w, Qt::Key_Escape);
                                      }));
    }

    // Pictures of the windows on the office's smallest screen, in the build folder, to be looked at.
    void pictures()
    {
        TfrmCadContatos prospects(nullptr);
        search(prospects.list(), "TODOS", "");
        pick(prospects.list(), "nome", "SUPERMERCADO BOM PRECO LTDA");
        TfrmContatosRapido quick(nullptr);
        TfrmCadRamosAtiv lines(nullptr);
        for (QWidget* w : std::initializer_list<QWidget*>{&prospects, &quick, &lines}) {
            // The windows are sized to 1366 by 728 and saved under their object names in the
            // working directory; index 1 of PageControl1 is the listing tab, pictured separately.
            w->resize(1366, 728);
            QVERIFY(w->grab().save(w->objectName() + ".png"));
        }
        prospects.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
        QVERIFY(prospects.grab().save("frmCadContatosListagem.png"));
    }

    void aNewProspectIsSavedInterestedAndListedRed()
    {
        ScriptedMessages boxes;
        TfrmCadContatos w(nullptr);
        // The model tester watches the list model through every search below and reports any
        // breach of the item model rules.
        QAbstractItemModelTester tester(w.list()->rows());
        press(&w, Qt::Key_F1);
        QCOMPARE(w.state(), State::Insert);
        type(&w, "edtNome", "padaria pao quente");
        type(&w, "edtTel1", "6733214455");
        type(&w, "edtCidade", "campo grande");
        choose(&w, "DBLookupComboBox1", 3);
        child<QCheckBox>(&w, "chkSistemaVarejo")->click();
        // F5 saves from inside a field, as the caption says.
        press(&w, Qt::Key_F5);
        QCOMPARE(w.state(), State::Browse);
        QCOMPARE(prospect("status", "PADARIA PAO QUENTE").toString(), QString("INTERESSADO"));
        QCOMPARE(prospect("codresponsavel", "PADARIA PAO QUENTE").toInt(), 1);
        QCOMPARE(prospect("responsavel", "PADARIA PAO QUENTE").toString(), QString("ADMIN"));
        QCOMPARE(prospect("tel1", "PADARIA PAO QUENTE").toString(), QString("(67)3321-4455"));
        QCOMPARE(prospect("codramoatv", "PADARIA PAO QUENTE").toInt(), 3);
        QCOMPARE(prospect("sistemavarejo", "PADARIA PAO QUENTE").toString(), QString("S"));
        QCOMPARE(prospect("valoravista", "PADARIA PAO QUENTE").toDouble(), 0.0);
        QCOMPARE(prospect("dtcadastro", "PADARIA PAO QUENTE").toDate(), QDate::currentDate());

        search(w.list(), "TODOS", "PAO QUENTE");
        QCOMPARE(listed(w.list(), "nome"), QStringList{"PADARIA PAO QUENTE"});
        const QModelIndex cell = w.list()->rows()->index(0, 1);
        // Column 1 of an INTERESSADO row is painted with a red background and white text.
        QCOMPARE(cell.data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
        QCOMPARE(cell.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));

        // Another stage is painted as usual.
        search(w.list(), "TODOS", "DROGARIA");
        QVERIFY(!w.list()->rows()->index(0, 1).data(Qt::BackgroundRole).isValid());
        QVERIFY(boxes.unexpected().isEmpty());
    }

    void eachUserSeesOnlyHisOwnProspects()
    {
        TfrmCadContatos w(nullptr);
        search(w.list(), "TODOS");
        const int all = w.list()->rows()->totalRows();
        QCOMPARE(all, db->scalar("select count(*) from cadcontatos").toInt());

        loginAs("4", "CARLOS");
        search(w.list(), "TODOS");
        QCOMPARE(w.list()->rows()->totalRows(), db->scalar("select count(*) from cadcontatos where codresponsavel = 4").toInt());
        QVERIFY(w.list()->rows()->totalRows() > 0 && w.list()->rows()->totalRows() < all);
        // Joining the listed codes into an IN list proves that every listed row belongs to code 4,
        // not just that the counts agree.
        QCOMPARE(db->scalar("select count(*) from cadcontatos where codresponsavel = 4 and CodContato in (" +
                            listed(w.list(), "CodContato").join(',') + ")").toInt(),
                 w.list()->rows()->totalRows());

        search(w.list(), "FECHADO");
        QCOMPARE(listed(w.list(), "status"), QStringList{"FECHADO"});
        search(w.list(), "SEM VISITA");
        // The only SEM VISITA prospect in the demo data belongs to MARIA, so CARLOS sees an empty
        // list.
        QVERIFY(listed(w.list(), "nome").isEmpty());  // MARIA's
    }

    void theResponsiblePickerIsEveryoneButTheMasters()
    {
        {
            // The block destroys the master's window before the login changes; for code 1 the
            // picker is hidden.
            TfrmCadContatos master(nullptr);
            QVERIFY(child<LookupCombo>(&master, "cbResponsavel")->isHidden());
        }
        loginAs("4", "CARLOS");
        TfrmCadContatos w(nullptr);
        auto* picker = child<LookupCombo>(&w, "cbResponsavel");
        QVERIFY(!picker->isHidden());
        search(w.list(), "TODOS", "DROGARIA");
        pick(w.list(), "nome", "DROGARIA VIDA NOVA");
        QCOMPARE(w.state(), State::Browse);
        // Choosing a user starts editing the shown prospect; Salvar hands it over.
        choose(&w, "cbResponsavel", 2);
        QCOMPARE(w.state(), State::Edit);
        click(&w, "btnSalvar");
        QCOMPARE(prospect("codresponsavel", "DROGARIA VIDA NOVA").toInt(), 2);
        QCOMPARE(prospect("responsavel", "DROGARIA VIDA NOVA").toString(), QString("MARIA"));
        // Handed over, it leaves CARLOS's list.
        QVERIFY(listed(w.list(), "nome").isEmpty());
        // Gives the row back to CARLOS so that tests run after this one find it as the demo data
        // has it.
        db->exec("update cadcontatos set codresponsavel = 4, responsavel = 'CARLOS' where nome = 'DROGARIA VIDA NOVA'");
    }

    void typingInAShownProspectEditsIt()
    {
        TfrmCadContatos w(nullptr);
        search(w.list(), "TODOS", "BOUTIQUE");
        pick(w.list(), "nome", "BOUTIQUE ESTILO FINO");
        type(&w, "edtContato", "renata lima");
        QCOMPARE(w.state(), State::Edit);
        // F6 drops the change and lets the prospect go.
        press(&w, Qt::Key_F6);
        // F6 cancels the edit and also drops the record, so the state is Empty rather than Browse,
        // and the database keeps RENATA SOUZA.
        QCOMPARE(w.state(), State::Empty);
        QCOMPARE(enabledButtons(&w, {"btnNovo", "btnAlterar", "btnSalvar", "btnCancelar", "btnSair"}),
                 QString("Novo Sair"));
        QCOMPARE(prospect("contato", "BOUTIQUE ESTILO FINO").toString(), QString("RENATA SOUZA"));
    }

    void aPickWhileEditingIsRefused()
    {
        ScriptedMessages boxes;
        TfrmCadContatos w(nullptr);
        search(w.list(), "TODOS", "BOUTIQUE");
        pick(w.list(), "nome", "BOUTIQUE ESTILO FINO");
        press(&w, Qt::Key_F2);
        type(&w, "edtContato", "outro nome");
        search(w.list(), "TODOS", "ESCOLA");
        // The warning is scripted before the pick; after it, the shown record and the Edit state
        // are unchanged.
        boxes.expect(MessageIcon::Warning, "Salve ou cancele o contato");
        pick(w.list(), "nome", "ESCOLA PEQUENO PRINCIPE");
        QVERIFY(boxes.allAnswered());
        QCOMPARE(w.record()->value("nome").toString(), QString("BOUTIQUE ESTILO FINO"));
        QCOMPARE(w.state(), State::Edit);
    }

    void theCnpjLabelTellsTheCheck_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("label");
        // The valid and wrong rows differ only in the last check digit; the alphanumeric row is
        // accepted, while all zeros and empty are rejected.
        QTest::newRow("valid") << "11444777000161" << "DOCUMENTO VÁLIDO";
        QTest::newRow("alphanumeric") << "12ABC34501DE35" << "DOCUMENTO VÁLIDO";
        QTest::newRow("wrong check digits") << "11444777000162" << "DOCUMENTO INVÁLIDO";
        QTest::newRow("all zeros") << "00000000000000" << "DOCUMENTO INVÁLIDO";
        QTest::newRow("empty") << "" << "DOCUMENTO INVÁLIDO";
    }

    void theCnpjLabelTellsTheCheck()
    {
        QFETCH(QString, typed);
        QFETCH(QString, label);
        TfrmCadContatos w(nullptr);
        QCOMPARE(child<QLabel>(&w, "lblDocumento")->text(), QString("DOCUMENTO SITUAÇÃO"));
        press(&w, Qt::Key_F1);
        // Typing "1" first changes the field before the row's text, so the empty row also moves
        // the label off its initial caption.
        type(&w, "edtCNPJ", "1");
        type(&w, "edtCNPJ", typed);
        QCOMPARE(child<QLabel>(&w, "lblDocumento")->text(), label);
        press(&w, Qt::Key_F6);
    }

    void theQuickEntryRefusesAPhoneTaken()
    {
        ScriptedMessages boxes;
        loginAs("4", "CARLOS");
        TfrmContatosRapido w(nullptr);
        // The bar shows Novo Sair when idle and Salvar Cancelar while an entry is open.
        QCOMPARE(bar(&w), QString("Novo Sair"));
        press(&w, Qt::Key_F1);
        QCOMPARE(bar(&w), QString("Salvar Cancelar"));
        type(&w, "edtNome", "mercearia sao jose");
        // setText pastes the accented district without typing; it is stored as SAO FRANCISCO.
        child<QLineEdit>(&w, "edtBairro")->setText("SÃO FRANCISCO");  // accents as pasted
        type(&w, "edtEndereco", "rua 14 de julho");
        type(&w, "edtCidade", "aquidauana");
        type(&w, "edtUF", "ms");
        type(&w, "edtFone", "6732410001");
        choose(&w, "cbRamo", 2);
        press(&w, Qt::Key_F5);
        QCOMPARE(bar(&w), QString("Novo Editar Sair"));
        QCOMPARE(prospect("tel1", "MERCEARIA SAO JOSE").toString(), QString("(67)3241-0001"));
        QCOMPARE(prospect("codramoatv", "MERCEARIA SAO JOSE").toInt(), 2);
        QCOMPARE(prospect("cidade", "MERCEARIA SAO JOSE").toString(), QString("AQUIDAUANA"));
        QCOMPARE(prospect("bairro", "MERCEARIA SAO JOSE").toString(), QString("SAO FRANCISCO"));
        // Written for the user who typed it, so that it is in his list.
        QCOMPARE(prospect("codresponsavel", "MERCEARIA SAO JOSE").toInt(), 4);
        // The count covers the prospects saved in this window and is shown with two digits.
        QCOMPARE(child<QLabel>(&w, "lblQuantidade")->text(), QString("Quantidade: 01"));

        // Novo keeps district, city and state; the same phone again is refused and Salvar stays off.
        press(&w, Qt::Key_F1);
        QCOMPARE(child<QLineEdit>(&w, "edtCidade")->text(), QString("AQUIDAUANA"));
        QVERIFY(child<QLineEdit>(&w, "edtNome")->text().isEmpty());
        type(&w, "edtNome", "outra mercearia");
        type(&w, "edtFone", "6732410001");
        // The same phone under another name is refused: the bar goes back to Novo Editar Sair and
        // the table still holds one row with that phone.
        boxes.expect(MessageIcon::Warning, "Cliente já cadastrado");
        press(&w, Qt::Key_F5);
        QVERIFY(boxes.allAnswered());
        QCOMPARE(bar(&w), QString("Novo Editar Sair"));
        QCOMPARE(db->scalar("select count(*) from cadcontatos where tel1 = '(67)3241-0001'").toInt(), 1);
        // Editar takes the entry up again with its boxes as they were.
        press(&w, Qt::Key_F2);
        QCOMPARE(child<QLineEdit>(&w, "edtNome")->text(), QString("OUTRA MERCEARIA"));
        type(&w, "edtFone", "6732410002");
        press(&w, Qt::Key_F5);
        QCOMPARE(child<QLabel>(&w, "lblQuantidade")->text(), QString("Quantidade: 02"));

        // Two prospects without a phone are no duplicates of each other.
        for (const char* nome : {"SEM FONE UM", "SEM FONE DOIS"}) {
            press(&w, Qt::Key_F1);
            type(&w, "edtNome", nome);
            press(&w, Qt::Key_F5);
        }
        QVERIFY(prospect("CodContato", "SEM FONE UM").isValid());
        QVERIFY(prospect("tel1", "SEM FONE DOIS").isNull());
        // A phone typed halfway is refused, naming the box.
        press(&w, Qt::Key_F1);
        type(&w, "edtNome", "meio fone");
        // 673241 has only six digits; the warning is scripted before F5, the entry stays open, and
        // no row is written.
        type(&w, "edtFone", "673241");
        boxes.expect(MessageIcon::Warning, "");
        press(&w, Qt::Key_F5);
        QVERIFY(!prospect("CodContato", "MEIO FONE").isValid());
        QCOMPARE(bar(&w), QString("Salvar Cancelar"));
        // Cancelar keeps the boxes and writes nothing.
        press(&w, Qt::Key_F6);
        QCOMPARE(bar(&w), QString("Novo Sair"));
        QCOMPARE(child<QLineEdit>(&w, "edtNome")->text(), QString("MEIO FONE"));
        QVERIFY(boxes.unexpected().isEmpty());
    }

    // Editar edits the prospect just saved: a changed name or phone rewrites that row, never a second one.
    void theQuickEntryEditsTheProspectJustSaved()
    {
        ScriptedMessages boxes;
        loginAs("4", "CARLOS");
        TfrmContatosRapido w(nullptr);
        press(&w, Qt::Key_F1);
        type(&w, "edtNome", "padaria estrela");
        type(&w, "edtCidade", "cidade do teste");
        type(&w, "edtFone", "6732419001");
        press(&w, Qt::Key_F5);
        const QVariant code = prospect("CodContato", "PADARIA ESTRELA");
        QVERIFY(code.isValid());
        // The city is unique to this test, so any second row written by an edit would show up as a
        // count of 2.
        const auto rows = [&] { return db->scalar("select count(*) from cadcontatos where cidade = 'CIDADE DO TESTE'").toInt(); };

        press(&w, Qt::Key_F2);
        type(&w, "edtNome", "padaria estrela do sul");
        press(&w, Qt::Key_F5);
        QCOMPARE(bar(&w), QString("Novo Editar Sair"));
        QCOMPARE(prospect("CodContato", "PADARIA ESTRELA DO SUL"), code);
        QCOMPARE(rows(), 1);

        press(&w, Qt::Key_F2);
        type(&w, "edtFone", "6732419002");
        press(&w, Qt::Key_F5);
        QCOMPARE(prospect("tel1", "PADARIA ESTRELA DO SUL").toString(), QString("(67)3241-9002"));
        QCOMPARE(rows(), 1);

        // Saved again unchanged: nothing to say.
        press(&w, Qt::Key_F2);
        press(&w, Qt::Key_F5);
        QCOMPARE(rows(), 1);

        // Another prospect's phone is refused, and the row keeps its own.
        db->exec("insert into cadcontatos (nome, tel1) values ('OUTRO CONTATO', '(67)3241-9003')");
        press(&w, Qt::Key_F2);
        type(&w, "edtFone", "6732419003");
        boxes.expect(MessageIcon::Warning, "Cliente já cadastrado");
        press(&w, Qt::Key_F5);
        QVERIFY(boxes.allAnswered());
        QCOMPARE(prospect("tel1", "PADARIA ESTRELA DO SUL").toString(), QString("(67)3241-9002"));

        // Deleted by another workstation meanwhile: told, not taken for saved.
        db->exec("delete from cadcontatos where CodContato = ?", {code});
        press(&w, Qt::Key_F2);
        type(&w, "edtFone", "6732419004");
        boxes.expect(MessageIcon::Error, "Esse contato foi excluído por outro usuário.");
        press(&w, Qt::Key_F5);
        QVERIFY(boxes.allAnswered());
        QCOMPARE(rows(), 0);

        // Novo starts a new prospect again.
        press(&w, Qt::Key_F1);
        type(&w, "edtNome", "padaria nova");
        type(&w, "edtFone", "6732419005");
        press(&w, Qt::Key_F5);
        QCOMPARE(rows(), 1);
        // After Novo, the save inserts a new row, so its code differs from the deleted one.
        QVERIFY(prospect("CodContato", "PADARIA NOVA") != code);
        QVERIFY(boxes.unexpected().isEmpty());
    }

    void theQuickEntryOpensFromTheRegister()
    {
        TfrmCadContatos w(nullptr);
        QVERIFY(work<TfrmContatosRapido>([&] { click(&w, "AdvGlowButton2"); },
                                         [](TfrmContatosRapido* quick) {
                                             QCOMPARE(quick->windowTitle(), QString("CONTATOS RÁPIDO"));
                                             press(quick, Qt::Key_Escape);
                                         }));
    }

    void businessLinesAreSearchedSavedAndKeptWhileAClientUsesThem()
    {
        ScriptedMessages boxes;
        TfrmCadRamosAtiv w(nullptr);
        QAbstractItemModelTester tester(w.list()->rows());
        // The window opens on its listing tab, listing every business line.
        QCOMPARE(w.findChild<QTabWidget*>("PageControl1")->currentWidget()->objectName(), QString("tabListagem"));
        QCOMPARE(w.list()->rows()->totalRows(), db->scalar("select count(*) from cadramosativ").toInt());

        click(&w, "btnNovo");
        QCOMPARE(enabledButtons(&w), QString("Salvar Cancelar"));
        boxes.expect(MessageIcon::Warning, "É necessário preencher o campo de DESCRIÇÃO.");
        // A description of spaces only counts as empty and keeps the Insert state.
        type(&w, "edtDescricao", "   ");
        click(&w, "btnSalvar");
        QCOMPARE(w.state(), State::Insert);
        type(&w, "edtDescricao", "linha de cliente");
        click(&w, "btnSalvar");
        QCOMPARE(enabledButtons(&w), QString("Novo Sair"));
        type(&w, "edtDescricao", "linha de contato");
        // With nothing chosen, typing in the field does not switch to Edit.
        QCOMPARE(w.state(), State::Browse);  // nothing chosen: typing does not edit
        // The keys the captions name, pressed in the field.
        QCOMPARE(w.button("btnNovo")->text(), QString("&Novo [F1]"));
        press(&w, Qt::Key_F1);
        QCOMPARE(w.state(), State::Insert);
        type(&w, "edtDescricao", "linha de contato");
        press(&w, Qt::Key_F5);
        QCOMPARE(w.state(), State::Browse);
        // Client 1 and prospects 1 and 2 get the first line, while prospect 3 alone gets the
        // second, so only the first is used by a client.
        const int clientLine = db->scalar("select CodRamo from cadramosativ where Ramo = 'LINHA DE CLIENTE'").toInt();
        const int prospectLine = db->scalar("select CodRamo from cadramosativ where Ramo = 'LINHA DE CONTATO'").toInt();
        db->exec("update cadcliente set CodRamo = ? where codcli = 1", {clientLine});
        db->exec("update cadcontatos set codramoatv = ? where CodContato in (1, 2)", {clientLine});
        db->exec("update cadcontatos set codramoatv = ? where CodContato = 3", {prospectLine});

        search(w.list(), {}, "LINHA DE");
        QCOMPARE(listed(w.list(), "Ramo"), (QStringList{"LINHA DE CLIENTE", "LINHA DE CONTATO"}));
        // The search matches from the start of the description, so a text in the middle finds
        // nothing.
        search(w.list(), {}, "DE CONTATO");  // the start of the description only
        QVERIFY(listed(w.list(), "Ramo").isEmpty());

        search(w.list(), {}, "LINHA DE");
        pick(w.list(), "Ramo", "LINHA DE CLIENTE");
        QCOMPARE(enabledButtons(&w), QString("Novo Alterar Sair"));
        press(&w, Qt::Key_F2);
        // In Edit, Excluir is enabled too.
        QCOMPARE(enabledButtons(&w), QString("Salvar Cancelar Excluir"));
        boxes.expectQuestion("Deseja excluir este registro?", true);
        boxes.expect(MessageIcon::Warning,
                     "Existem clientes cadastrados com esse código de ramos de atividade. Não posso excluir.");
        click(&w, "btnExcluir");
        QVERIFY(boxes.allAnswered());
        // The line used by a client survives the confirmed delete, and Cancelar leaves the edit.
        QCOMPARE(db->scalar("select count(*) from cadramosativ where CodRamo = ?", {clientLine}).toInt(), 1);
        click(&w, "btnCancelar");

        search(w.list(), {}, "LINHA DE");
        pick(w.list(), "Ramo", "LINHA DE CONTATO");
        click(&w, "btnAlterar");
        boxes.expectQuestion("Deseja excluir este registro?", false);
        click(&w, "btnExcluir");
        // Answering no keeps the row; answering yes deletes it, because only prospects use it.
        QCOMPARE(db->scalar("select count(*) from cadramosativ where CodRamo = ?", {prospectLine}).toInt(), 1);
        boxes.expectQuestion("Deseja excluir este registro?", true);
        click(&w, "btnExcluir");
        QCOMPARE(db->scalar("select count(*) from cadramosativ where CodRamo = ?", {prospectLine}).toInt(), 0);
        QCOMPARE(listed(w.list(), "Ramo"), QStringList{"LINHA DE CLIENTE"});
        QCOMPARE(enabledButtons(&w), QString("Novo Sair"));
        QVERIFY(boxes.allAnswered());
        QVERIFY(boxes.unexpected().isEmpty());
    }

    void businessLinesOpenFromEveryWindowThatUsesThem()
    {
        // addLine returns a script for the business lines window that saves one new line and
        // closes the window with Escape.
        const auto addLine = [this](const QString& ramo) {
            return [this, ramo](TfrmCadRamosAtiv* lines) {
                click(lines, "btnNovo");
                type(lines, "edtDescricao", ramo);
                click(lines, "btnSalvar");
                press(lines, Qt::Key_Escape);
            };
        };
        TfrmCadContatos prospects(nullptr);
        QVERIFY(work<TfrmCadRamosAtiv>([&] { click(&prospects, "AdvGlowButton1"); }, addLine("VIDRACARIA")));
        // The new line is offered at once.
        QVERIFY(child<LookupCombo>(&prospects, "DBLookupComboBox1")->findText("VIDRACARIA") >= 0);

        TfrmContatosRapido quick(nullptr);
        QVERIFY(work<TfrmCadRamosAtiv>([&] { click(&quick, "AdvGlowButton1"); }, addLine("SERRALHERIA")));
        QVERIFY(child<LookupCombo>(&quick, "cbRamo")->findText("SERRALHERIA") >= 0);

        TfrmCadClientes clients(nullptr);
        auto* item = child<QAction>(&clients, "CadRamosAtividade1");
        // The clients window opens the business lines through a menu item rather than a button.
        QCOMPARE(item->text(), QString("145 - Cadastro de Ramos de Atividade"));
        QVERIFY(work<TfrmCadRamosAtiv>([&] { item->trigger(); }, addLine("MARMORARIA")));
        QVERIFY(child<LookupCombo>(&clients, "DBLookupComboBox1")->findText("MARMORARIA") >= 0);
    }
};

VARNEL_TEST_MAIN(TestProspects)
#include "tst_prospects.moc"
