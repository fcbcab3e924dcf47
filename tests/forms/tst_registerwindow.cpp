// The register window's contract, on a tiny register of means of payment: the buttons of each state given as
// data, function keys that click only enabled buttons, defaults, the check before saving, delete with its
// question, and the two pages.
#include "forms/registerwindow.h"
#include "platform/fieldexit.h"
#include "platform/messages.h"
#include "platform/record.h"
#include "platform/sql.h"
#include "platform/command.h"
#include "platform/refusal.h"
#include "tests/support/registerbuttons.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"
#include "tests/support/windowtest.h"

#include <QTabWidget>
#include <QVBoxLayout>

using namespace WindowTest;

namespace {
// The bar as a register whose buttons are reached by Alt and a letter.
const std::vector<RegisterWindow::Button> kShortcutBar{
    {"btnNovo", "&Novo", 0, RegisterWindow::Action::New, {RegisterWindow::State::Empty, RegisterWindow::State::Browse}},
    {"btnSalvar", "&Salvar", 0, RegisterWindow::Action::Save,
     {RegisterWindow::State::Insert, RegisterWindow::State::Edit}},
    {"btnSair", "Sai&r", 0, RegisterWindow::Action::Exit, {RegisterWindow::State::Empty, RegisterWindow::State::Browse}},
};

class TfrmCadMoedas : public RegisterWindow {
public:
    explicit TfrmCadMoedas(QWidget* owner, const std::vector<Button>& buttons = kStandardButtons)
        : RegisterWindow(owner, new TableRecord(Conn::DbRemoto, "cadmoeda", "codmoeda", {"moeda", "prazo"}),
                         "Tem certeza que quer excluir esse registro?", buttons)
    {
        setObjectName("frmCadMoedas");
        form().build({{.name = "edtDescricao", .caption = "Descrição:", .column = "moeda",
                       .textCase = FieldCase::Upper, .maxLength = 30},
                      {.name = "edtDias", .caption = "Prazo:", .column = "prazo", .kind = FieldKind::Number,
                       .format = "0", .row = 1}},
                     detailsPage());
        record()->open("codmoeda = ?", {1});
        showState();
        // Leaving the term names a new row after it; a term over 90 days is questioned.
        auto* edtDias = findChild<QLineEdit*>("edtDias");
        FieldExit::connect(edtDias, [this, edtDias] {
            if (edtDias->text().toInt() > 90) {
                if (!Messages::ask("Prazo acima de 90 dias. Confirma?")) edtDias->setText("90");
                return;
            }
            if (findChild<QLineEdit*>("edtDescricao")->text().isEmpty())
                record()->setValue("moeda", "PRAZO " + edtDias->text());
        });
    }

    void pick(int code)
    {
        pickRow([&] { record()->open("codmoeda = ?", {code}); });
    }

    QWidget* list() const { return listPage(); }
    int saved = 0;
    int deleted = 0;
    // Statements written with the row, in its transaction.
    std::function<void()> withRow;

protected:
    QVariantMap defaults() override { return {{"prazo", 2}}; }
    void checkBeforeSave() override
    {
        if (record()->value("moeda").toString().isEmpty() &&
            findChild<QLineEdit*>("edtDescricao")->text().isEmpty())
            throw Refusal("Informe a descrição");
    }
    void afterRowWritten() override
    {
        if (withRow) withRow();
    }
    void afterSave() override { ++saved; }
    void afterDelete() override { ++deleted; }
};

// Two fields of one caption on two tab pages of "Detalhes".
class TfrmDuasAbas : public RegisterWindow {
public:
    explicit TfrmDuasAbas(QWidget* owner)
        : RegisterWindow(owner, new TableRecord(Conn::DbRemoto, "cadcliente", "codcli", {"cliente", "cpf", "cpfmae"}), {})
    {
        auto* tabs = new QTabWidget(detailsPage());
        tabs->setObjectName("abas");
        auto* own = new QWidget(tabs);
        auto* mother = new QWidget(tabs);
        tabs->addTab(own, "Cliente");
        tabs->addTab(mother, "Mãe");
        (new QVBoxLayout(detailsPage()))->addWidget(tabs);
        const QString mask = "!000.000.000-00;1;_";
        form().build({{.name = "edtNome", .caption = "Nome:", .column = "cliente", .page = "Cliente"},
                      {.name = "edtCpf", .caption = "CPF:", .column = "cpf", .kind = FieldKind::Masked, .mask = mask,
                       .page = "Cliente", .row = 1},
                      {.name = "edtCpfMae", .caption = "CPF:", .column = "cpfmae", .kind = FieldKind::Masked,
                       .mask = mask, .page = "Mãe"}},
                     detailsPage(), {{"Cliente", own}, {"Mãe", mother}});
        record()->open("1 = 0");
        showState();
    }
};

using State = RegisterWindow::State;

}  // namespace

class TestRegisterWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> db;

private slots:
    void initTestCase() { db = std::make_unique<TestDatabase>("registerwindow", true); }

    void buttonsFollowTheState()
    {
        TfrmCadMoedas w(nullptr);
        QCOMPARE(w.state(), State::Browse);
        QCOMPARE(enabledButtons(&w), QString("Novo Alterar Excluir Sair"));
        QVERIFY(!child<QLineEdit>(&w, "edtDescricao")->isEnabled());
        click(&w, "btnAlterar");
        QCOMPARE(w.state(), State::Edit);
        QCOMPARE(enabledButtons(&w), QString("Salvar Cancelar"));
        QVERIFY(child<QLineEdit>(&w, "edtDescricao")->isEnabled());
        click(&w, "btnCancelar");
        QCOMPARE(enabledButtons(&w), QString("Novo Alterar Excluir Sair"));
        click(&w, "btnNovo");
        QCOMPARE(w.state(), State::Insert);
        QCOMPARE(enabledButtons(&w), QString("Salvar Cancelar"));
    }

    void pagesAreDetailsAndListWithTheListLeftToTheWindow()
    {
        TfrmCadMoedas w(nullptr);
        auto* pages = child<QTabWidget>(&w, "PageControl1");
        QCOMPARE(pages->tabText(0), QString("Detalhes"));
        QCOMPARE(pages->tabText(1), QString("Listagem"));
        QCOMPARE(pages->widget(1), w.list());
        QVERIFY(w.list()->children().isEmpty());
        pages->setCurrentIndex(1);
        click(&w, "btnNovo");
        QCOMPARE(pages->currentIndex(), 0);
    }

    // Keys click their button only while it is enabled: F5 in browse saves nothing, Esc while editing stays.
    void functionKeysClickOnlyEnabledButtons()
    {
        ScriptedMessages messages;
        const int before = db->scalar("select count(*) from cadmoeda").toInt();
        TfrmCadMoedas w(nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        press(&w, Qt::Key_F5);
        QCOMPARE(w.saved, 0);
        press(&w, Qt::Key_F1);
        QCOMPARE(w.state(), State::Insert);
        QCOMPARE(child<QLineEdit>(&w, "edtDias")->text(), QString("2"));
        press(&w, Qt::Key_Escape);
        QCOMPARE(w.result(), 0);
        QVERIFY(w.isVisible());
        type(&w, "edtDescricao", "revisao anual");
        press(&w, Qt::Key_F5);
        QCOMPARE(w.saved, 1);
        QCOMPARE(w.state(), State::Browse);
        QCOMPARE(db->scalar("select count(*) from cadmoeda").toInt(), before + 1);
        QCOMPARE(db->scalar("select prazo from cadmoeda where moeda = 'REVISAO ANUAL'").toInt(), 2);
        press(&w, Qt::Key_F2);
        QCOMPARE(w.state(), State::Edit);
        press(&w, Qt::Key_F6);
        QCOMPARE(w.state(), State::Browse);
        press(&w, Qt::Key_Escape);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QVERIFY(messages.shown().isEmpty());
    }

    void checkBeforeSavingKeepsTheRowInEditing()
    {
        ScriptedMessages messages;
        messages.expect(MessageIcon::Warning, "Informe a descrição");
        TfrmCadMoedas w(nullptr);
        click(&w, "btnNovo");
        click(&w, "btnSalvar");
        QCOMPARE(w.state(), State::Insert);
        QCOMPARE(w.saved, 0);
        QVERIFY(messages.allAnswered());
    }

    // Another workstation deletes the row while it is edited: the save stores nothing, says so, and the window
    // stays in editing with what was typed.
    void saveOfARowDeletedMeanwhileIsRefused()
    {
        db->exec("insert into cadmoeda (codmoeda, moeda, prazo) values (78, 'SUMIRA', 1)");
        ScriptedMessages messages;
        messages.expect(MessageIcon::Error,
                        "Este registro foi excluído por outro usuário enquanto era editado: nada foi gravado.");
        TfrmCadMoedas w(nullptr);
        w.record()->open("codmoeda = ?", {78});
        click(&w, "btnAlterar");
        type(&w, "edtDescricao", "sumida");
        db->exec("delete from cadmoeda where codmoeda = 78");
        click(&w, "btnSalvar");
        QVERIFY(messages.allAnswered());
        QCOMPARE(w.state(), State::Edit);
        QCOMPARE(w.saved, 0);
        QCOMPARE(child<QLineEdit>(&w, "edtDescricao")->text(), QString("SUMIDA"));
        QCOMPARE(db->scalar("select count(*) from cadmoeda where moeda = 'SUMIDA'").toInt(), 0);
    }

    void showActive(QWidget* w)
    {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

    // A function key pressed straight after typing, the focus still in the field: its exit runs first.
    void functionKeyRunsTheFocusedFieldsExitFirst()
    {
        ScriptedMessages messages;
        TfrmCadMoedas w(nullptr);
        showActive(&w);
        press(&w, Qt::Key_F1);
        type(&w, "edtDias", "15");
        press(&w, Qt::Key_F5);
        QCOMPARE(w.saved, 1);
        QCOMPARE(db->scalar("select prazo from cadmoeda where moeda = 'PRAZO 15'").toInt(), 15);
        QVERIFY(messages.shown().isEmpty());
    }

    // The same by a button's Alt shortcut, which never moves the focus.
    void shortcutRunsTheFocusedFieldsExitFirst()
    {
        ScriptedMessages messages;
        TfrmCadMoedas w(nullptr, kShortcutBar);
        showActive(&w);
        QTest::keyClick(&w, Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(w.state(), State::Insert);
        type(&w, "edtDias", "16");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(w.saved, 1);
        QCOMPARE(db->scalar("select prazo from cadmoeda where moeda = 'PRAZO 16'").toInt(), 16);
        QVERIFY(messages.shown().isEmpty());
    }

    // An exit that asks stops the command: nothing is saved, and the exit does not ask again when the field
    // is left unchanged afterwards.
    void anExitThatAsksStopsTheCommand()
    {
        ScriptedMessages messages;
        messages.expectQuestion("Prazo acima de 90 dias. Confirma?", true);
        TfrmCadMoedas w(nullptr);
        showActive(&w);
        press(&w, Qt::Key_F1);
        type(&w, "edtDescricao", "longo");
        type(&w, "edtDias", "120");
        press(&w, Qt::Key_F5);
        QCOMPARE(w.saved, 0);
        QCOMPARE(w.state(), State::Insert);
        QVERIFY(messages.allAnswered());
        leave(child<QLineEdit>(&w, "edtDias"));
        QCOMPARE(messages.shown().size(), 1);
        press(&w, Qt::Key_F5);
        QCOMPARE(w.saved, 1);
        QCOMPARE(messages.shown().size(), 1);
        QCOMPARE(db->scalar("select prazo from cadmoeda where moeda = 'LONGO'").toInt(), 120);
    }

    // A pick from the list while a row is new or edited is refused; what was typed stays.
    void pickWhileEditingIsRefused()
    {
        ScriptedMessages messages;
        messages.expect(MessageIcon::Warning, "Salve ou cancele o registro que está sendo editado antes de escolher outro.");
        TfrmCadMoedas w(nullptr);
        click(&w, "btnAlterar");
        type(&w, "edtDescricao", "em edicao");
        Command::run([&] { w.pick(2); });
        QVERIFY(messages.allAnswered());
        QCOMPARE(w.state(), State::Edit);
        QCOMPARE(child<QLineEdit>(&w, "edtDescricao")->text(), QString("EM EDICAO"));
        click(&w, "btnCancelar");
        w.pick(2);
        QCOMPARE(w.record()->key().toInt(), 2);
    }

    // What is written with the row stands or falls with it: a failure there keeps neither, and the row stays
    // in editing.
    void statementsWithTheRowStandTogether()
    {
        ScriptedMessages messages;
        messages.expect(MessageIcon::Error, "Table ");
        TfrmCadMoedas w(nullptr);
        w.withRow = [] { Sql::exec(Conn::DbRemoto, "insert into tabela_inexistente values (1)"); };
        click(&w, "btnNovo");
        type(&w, "edtDescricao", "junto");
        click(&w, "btnSalvar");
        QVERIFY(messages.allAnswered());
        QCOMPARE(w.state(), State::Insert);
        QCOMPARE(w.saved, 0);
        QCOMPARE(db->scalar("select count(*) from cadmoeda where moeda = 'JUNTO'").toInt(), 0);
        w.withRow = [&] { Sql::exec(Conn::DbRemoto, "update cadmoeda set prazo = 9 where codmoeda = ?", {w.record()->key()}); };
        click(&w, "btnSalvar");
        QCOMPARE(w.state(), State::Browse);
        QCOMPARE(db->scalar("select prazo from cadmoeda where moeda = 'JUNTO'").toInt(), 9);
    }

    // A link lost between the row and what is written with it fails the save: the statement after it is not
    // run again alone on a new link.
    void aLinkLostDuringTheSaveFailsIt()
    {
        ScriptedMessages messages;
        messages.expect(MessageIcon::Error, "");
        TfrmCadMoedas w(nullptr);
        w.withRow = [] {
            const QVariant own = Sql::scalar(Conn::DbRemoto, "select connection_id()");
            Sql::exec(Conn::UniConnection1, "kill ?", {own});
            Sql::exec(Conn::DbRemoto, "update cadmoeda set prazo = 8 where moeda = 'PERDIDA'");
        };
        click(&w, "btnNovo");
        type(&w, "edtDescricao", "perdida");
        click(&w, "btnSalvar");
        QCOMPARE(messages.shown().size(), 1);
        QCOMPARE(messages.shown().first().icon, MessageIcon::Error);
        QCOMPARE(w.state(), State::Insert);
        QCOMPARE(db->scalar("select count(*) from cadmoeda where moeda = 'PERDIDA'").toInt(), 0);
    }

    // A refusal about a field on a page that is not shown turns to it and focuses the field; where two fields
    // have one caption, it names the page.
    void refusalTurnsToTheFieldsPage()
    {
        ScriptedMessages messages;
        messages.expect(MessageIcon::Warning, "O campo CPF em \"Mãe\" não foi preenchido por completo");
        TfrmDuasAbas w(nullptr);
        showActive(&w);
        click(&w, "btnNovo");
        auto* tabs = child<QTabWidget>(&w, "abas");
        tabs->setCurrentIndex(1);
        type(&w, "edtCpfMae", "123456");
        tabs->setCurrentIndex(0);
        type(&w, "edtNome", "filho");
        child<QTabWidget>(&w, "PageControl1")->setCurrentIndex(1);
        click(&w, "btnSalvar");
        QVERIFY(messages.allAnswered());
        QCOMPARE(w.state(), State::Insert);
        QCOMPARE(child<QTabWidget>(&w, "PageControl1")->currentIndex(), 0);
        QCOMPARE(tabs->currentIndex(), 1);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(&w, "edtCpfMae"));
    }

    void deleteAsksFirst()
    {
        db->exec("insert into cadmoeda (codmoeda, moeda, prazo) values (77, 'APAGAR', 1)");
        ScriptedMessages messages;
        messages.expectQuestion("Tem certeza que quer excluir esse registro?", false);
        messages.expectQuestion("Tem certeza que quer excluir esse registro?", true);
        TfrmCadMoedas w(nullptr);
        w.record()->open("codmoeda = ?", {77});
        click(&w, "btnExcluir");
        QCOMPARE(db->scalar("select count(*) from cadmoeda where codmoeda = 77").toInt(), 1);
        QCOMPARE(w.deleted, 0);
        click(&w, "btnExcluir");
        QCOMPARE(db->scalar("select count(*) from cadmoeda where codmoeda = 77").toInt(), 0);
        QCOMPARE(w.deleted, 1);
        QVERIFY(messages.allAnswered());
    }
};

VARNEL_TEST_MAIN(TestRegisterWindow)
#include "tst_registerwindow.moc"
