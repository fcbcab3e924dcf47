#pragma once
// A register: one record edited on a "Detalhes" page, a "Listagem" page that the window fills with its
// search, and a button bar given as data, in which each button is enabled in the states it lists and its
// function key clicks it only while it is enabled. The states follow the record: no row, browse, new, edit.
//
//     class TfrmCadMoedas : public RegisterWindow {
//         TfrmCadMoedas(QWidget* owner)
//             : RegisterWindow(owner, new TableRecord(Conn::DbRemoto, "cadmoedas", "codmoeda", {"moeda"}),
//                              "Tem certeza que quer excluir esse registro?")
//         {
//             form().build(kFields, detailsPage());   // forms/fieldtable.h
//             record()->open();
//             showState();
//         }
//         QVariantMap defaults() override { return {{"ativo", "S"}}; }
//     };
#include "forms/baseform.h"
#include "forms/formbuilder.h"

#include <QVariantMap>
#include <functional>
#include <vector>

class QAbstractButton;
class QTabWidget;
class TableRecord;

class RegisterWindow : public TfrmModelo {
    Q_OBJECT
public:
    enum class State { Empty, Browse, Insert, Edit };
    enum class Action { None, New, Edit, Save, Cancel, Delete, Exit, History };
    struct Button {
        const char* name;
        QString caption;
        int key;  // the function key that clicks it (0: none; Esc is the exit button's)
        Action action;
        std::vector<State> enabledIn;
    };
    // Novo [F1], Editar [F2], Salvar [F5], Cancelar [F6], Excluir [F8], Sair [ESC].
    static const std::vector<Button> kStandardButtons;

    State state() const { return state_; }
    TableRecord* record() const { return record_; }
    QAbstractButton* button(const char* name) const;

    // A window whose commands take more steps overrides them and calls these for the common part.
    virtual void btnNovoClick();
    virtual void btnAlterarClick();
    virtual void btnSalvarClick();
    virtual void btnCancelarClick();
    virtual void btnExcluirClick();
    virtual void btnSairClick();

protected:
    // The window takes the record over; deleteQuestion is asked before a row is deleted.
    RegisterWindow(QWidget* owner, TableRecord* record, QString deleteQuestion,
                   const std::vector<Button>& buttons = kStandardButtons);

    // The history of changes of a table that keeps one (its window sits on a floor above): "Histórico" in the
    // bar before Sair, enabled while a row is shown, opens it for the record's table and the row's key.
    using HistoryOpener = std::function<void(QWidget* owner, const QString& table, const QVariant& key)>;
    void offerHistory(HistoryOpener open);

    QTabWidget* pages() const { return pages_; }
    QWidget* detailsPage() const { return detailsPage_; }
    // Empty: the window puts its search panel here.
    QWidget* listPage() const { return listPage_; }
    // Builds the record's fields; they are enabled only while a row is new or edited.
    FormBuilder& form() { return form_; }

    // Sets the buttons and fields for the record's state.
    void showState();

    // A command of the window's own that acts on the record (a save of its own, a print): the button runs it
    // through the same door as the bar's commands, after the focused field's exit.
    void connectCommand(QAbstractButton* button, std::function<void()> command);
    // False when the exit still owed by a field (the focused one, or one just left) asked, refused or opened a
    // window: the command stops there.
    bool fieldExitsSettled() const;
    // A row picked from the list: refused while a row is new or edited, else shown (show opens it) on
    // "Detalhes".
    void pickRow(const std::function<void()>& show);
    // Names the row in the refusal of a pick while editing ("o cliente"); "o registro" unless set.
    void setRowName(const QString& name) { rowName_ = name; }

    // Values of a new row.
    virtual QVariantMap defaults() { return {}; }
    // Before a save: throws Refusal to keep the row in editing.
    virtual void checkBeforeSave() {}
    // Statements that stand or fall with the row, in its transaction on the record's connection: before it is
    // written (a guard row locked, a check that must not race another workstation) and after (rows that hang
    // on record()->key()). A failure in either keeps nothing and leaves the row in editing.
    virtual void beforeRowWritten() {}
    virtual void afterRowWritten() {}
    virtual void afterSave() {}
    virtual void afterDelete() {}
    // After the buttons and fields were set for the state: a window's own rules on top (a button that needs a
    // chosen row, fields that are never disabled).
    virtual void stateShown() {}

    bool FormKeyDown(QKeyEvent* event) override;

private:
    void run(Action action);

    TableRecord* record_;
    QString deleteQuestion_;
    std::vector<Button> buttons_;
    std::vector<QPushButton*> barButtons_;
    State state_ = State::Empty;
    QTabWidget* pages_;
    QWidget* detailsPage_;
    QWidget* listPage_;
    FormBuilder form_;
    QString rowName_ = QStringLiteral("o registro");
    HistoryOpener history_;
};
