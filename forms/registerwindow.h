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
#include <vector>

class QAbstractButton;
class QTabWidget;
class TableRecord;

class RegisterWindow : public TfrmModelo {
    Q_OBJECT
public:
    enum class State { Empty, Browse, Insert, Edit };
    enum class Action { None, New, Edit, Save, Cancel, Delete, Exit };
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

    QTabWidget* pages() const { return pages_; }
    QWidget* detailsPage() const { return detailsPage_; }
    // Empty: the window puts its search panel here.
    QWidget* listPage() const { return listPage_; }
    // Builds the record's fields; they are enabled only while a row is new or edited.
    FormBuilder& form() { return form_; }

    // Sets the buttons and fields for the record's state.
    void showState();

    // Values of a new row.
    virtual QVariantMap defaults() { return {}; }
    // Before a save: throws Refusal to keep the row in editing.
    virtual void checkBeforeSave() {}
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
};
