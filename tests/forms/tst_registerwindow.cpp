// The register window's contract, on a tiny register of means of payment: the buttons of each state given as
// data, function keys that click only enabled buttons, defaults, the check before saving, delete with its
// question, and the two pages.
#include "forms/registerwindow.h"
#include "platform/record.h"
#include "platform/refusal.h"
#include "tests/support/registerbuttons.h"
#include "tests/support/testdb.h"
#include "tests/support/testmain.h"
#include "tests/support/windowtest.h"

#include <QTabWidget>

using namespace WindowTest;

namespace {
class TfrmCadMoedas : public RegisterWindow {
public:
    explicit TfrmCadMoedas(QWidget* owner)
        : RegisterWindow(owner, new TableRecord(Conn::DbRemoto, "cadmoeda", "codmoeda", {"moeda", "prazo"}),
                         "Tem certeza que quer excluir esse registro?")
    {
        setObjectName("frmCadMoedas");
        form().build({{.name = "edtDescricao", .caption = "Descrição:", .column = "moeda",
                       .textCase = FieldCase::Upper, .maxLength = 30},
                      {.name = "edtDias", .caption = "Prazo:", .column = "prazo", .kind = FieldKind::Number,
                       .format = "0", .row = 1}},
                     detailsPage());
        record()->open("codmoeda = ?", {1});
        showState();
    }

    QWidget* list() const { return listPage(); }
    int saved = 0;
    int deleted = 0;

protected:
    QVariantMap defaults() override { return {{"prazo", 2}}; }
    void checkBeforeSave() override
    {
        if (record()->value("moeda").toString().isEmpty() &&
            findChild<QLineEdit*>("edtDescricao")->text().isEmpty())
            throw Refusal("Informe a descrição");
    }
    void afterSave() override { ++saved; }
    void afterDelete() override { ++deleted; }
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
