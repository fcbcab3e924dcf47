/*
 * Base of the register windows: a bar of buttons built from a Button table, each mapped to an
 * Action, over a "Detalhes" and a "Listagem" tab. showState derives the window state from the
 * record, enables each button whose enabledIn lists that state and the record's fields only while
 * inserting or editing, then calls stateShown. buttons_ and barButtons_ stay parallel by index,
 * which button(), showState and FormKeyDown rely on. Every action handler ends by calling
 * showState, so the bar always follows the record's state.
 */
#include "forms/registerwindow.h"

#include "platform/command.h"
#include "platform/fieldexit.h"
#include "platform/messages.h"
#include "platform/record.h"
#include "platform/refusal.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

using State = RegisterWindow::State;
using Action = RegisterWindow::Action;

// Each entry gives object name, caption, shortcut key, action and the states that enable it; exit
// has no key and is reached through the escape button.
const std::vector<RegisterWindow::Button> RegisterWindow::kStandardButtons{
    {"btnNovo", "Novo [F1]", Qt::Key_F1, Action::New, {State::Empty, State::Browse}},
    {"btnAlterar", "Editar [F2]", Qt::Key_F2, Action::Edit, {State::Browse}},
    {"btnSalvar", "Salvar [F5]", Qt::Key_F5, Action::Save, {State::Insert, State::Edit}},
    {"btnCancelar", "Cancelar [F6]", Qt::Key_F6, Action::Cancel, {State::Insert, State::Edit}},
    {"btnExcluir", "Excluir [F8]", Qt::Key_F8, Action::Delete, {State::Browse}},
    {"btnSair", "Sair [ESC]", 0, Action::Exit, {State::Empty, State::Browse}},
};

RegisterWindow::RegisterWindow(QWidget* owner, TableRecord* record, QString deleteQuestion,
                               const std::vector<Button>& buttons)
    : TfrmModelo(owner), record_(record), deleteQuestion_(std::move(deleteQuestion)), buttons_(buttons), form_(record)
{
    // The window becomes the record's parent, so the record is deleted with it.
    record_->setParent(this);
    for (const Button& b : buttons_) {
        QPushButton* button = addBarButton(b.caption, b.name);
        barButtons_.push_back(button);
        if (b.action == Action::Exit) setEscapeButton(button);
        // A button with Action::None gets no handler here; connectCommand can give it one.
        if (b.action != Action::None)
            connect(button, &QPushButton::clicked, this, Command::guarded([this, action = b.action] { run(action); }));
    }
    addBarStretch();

    pages_ = new QTabWidget(Panel2());
    pages_->setObjectName("PageControl1");
    detailsPage_ = new QWidget(pages_);
    detailsPage_->setObjectName("tabDetalhes");
    listPage_ = new QWidget(pages_);
    listPage_->setObjectName("tabListagem");
    pages_->addTab(detailsPage_, "Detalhes");
    pages_->addTab(listPage_, "Listagem");
    (new QVBoxLayout(Panel2()))->addWidget(pages_);
}

void RegisterWindow::offerHistory(HistoryOpener open)
{
    history_ = std::move(open);
    const Button history{"btnHistorico", "Histórico", 0, Action::History, {State::Browse}};
    QPushButton* button = addBarButton(history.caption, history.name);
    // Before the exit button, which stays the last of the bar.
    auto* bar = static_cast<QHBoxLayout*>(Panel1()->layout());
    // Without an exit button the new button goes before the bar's last item.
    int at = bar->count() - 1;
    for (size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i].action == Action::Exit) at = bar->indexOf(barButtons_[i]);
    bar->removeWidget(button);
    bar->insertWidget(at, button);
    // Matches what showState would give now; later calls use enabledIn, which lists only Browse.
    button->setEnabled(state_ == State::Browse);
    // Appended to both lists to keep their indices parallel.
    buttons_.push_back(history);
    barButtons_.push_back(button);
    connect(button, &QPushButton::clicked, this, Command::guarded([this] { run(Action::History); }));
}

QAbstractButton* RegisterWindow::button(const char* name) const
{
    for (size_t i = 0; i < buttons_.size(); ++i)
        if (qstrcmp(buttons_[i].name, name) == 0) return barButtons_[i];
    return nullptr;
}

void RegisterWindow::showState()
{
    switch (record_->state()) {
        case TableRecord::State::Insert: state_ = State::Insert; break;
        case TableRecord::State::Edit: state_ = State::Edit; break;
        // Browse needs an open record with at least one row; anything else counts as Empty.
        default: state_ = record_->isActive() && !record_->isEmpty() ? State::Browse : State::Empty;
    }
    for (size_t i = 0; i < buttons_.size(); ++i) {
        const auto& on = buttons_[i].enabledIn;
        barButtons_[i]->setEnabled(std::find(on.begin(), on.end(), state_) != on.end());
    }
    form_.groups().setEnabled(FormBuilder::kRecordFields, state_ == State::Insert || state_ == State::Edit);
    // Runs after buttons and fields are set, so a subclass can change them again.
    stateShown();
}

void RegisterWindow::connectCommand(QAbstractButton* button, std::function<void()> command)
{
    connect(button, &QAbstractButton::clicked, this, Command::guarded([this, command = std::move(command)] {
                // When the fields' exits are not settled the click is dropped without running the
                // command.
                if (fieldExitsSettled()) command();
            }));
}

bool RegisterWindow::fieldExitsSettled() const
{
    return FieldExit::settle(this);
}

void RegisterWindow::pickRow(const std::function<void()>& show)
{
    // Choosing another row during an edit is refused with rowName_ in the message.
    if (record_->state() == TableRecord::State::Insert || record_->state() == TableRecord::State::Edit)
        throw Refusal(QString("Salve ou cancele %1 que está sendo editado antes de escolher outro.").arg(rowName_));
    show();
    pages_->setCurrentWidget(detailsPage_);
    showState();
}

void RegisterWindow::run(Action action)
{
    // Cancel and exit leave what was typed; the others act on it once the field left has been checked.
    if (action == Action::Save || action == Action::Delete)
        if (!fieldExitsSettled()) return;
    switch (action) {
        case Action::New: btnNovoClick(); break;
        case Action::Edit: btnAlterarClick(); break;
        case Action::Save: btnSalvarClick(); break;
        case Action::Cancel: btnCancelarClick(); break;
        case Action::Delete: btnExcluirClick(); break;
        case Action::Exit: btnSairClick(); break;
        // Enabled only in Browse, so a row is shown when the opener gets its table and key.
        case Action::History: history_(this, record_->table(), record_->key()); break;
        case Action::None: break;
    }
}

void RegisterWindow::btnNovoClick()
{
    // An inactive record is opened with a condition that selects no rows, so append works on an
    // open, empty set.
    if (!record_->isActive()) record_->open("1 = 0");
    record_->append(defaults());
    pages_->setCurrentWidget(detailsPage_);
    showState();
    // Focuses the first widget after the page in the focus chain, but only if it lies inside the
    // page.
    if (QWidget* first = detailsPage_->nextInFocusChain(); first && detailsPage_->isAncestorOf(first)) first->setFocus();
}

void RegisterWindow::btnAlterarClick()
{
    record_->edit();
    pages_->setCurrentWidget(detailsPage_);
    showState();
}

void RegisterWindow::btnSalvarClick()
{
    // An exception here skips the post, leaving the record in its editing state.
    checkBeforeSave();
    // The two hooks run around the row's write inside post.
    record_->post([this] { beforeRowWritten(); }, [this] { afterRowWritten(); });
    showState();
    // Called after the bar and fields show the new state.
    afterSave();
}

void RegisterWindow::btnCancelarClick()
{
    record_->cancel();
    showState();
}

void RegisterWindow::btnExcluirClick()
{
    if (!Messages::ask(deleteQuestion_)) return;
    // Any pending insert or edit is dropped before the row is removed.
    record_->cancel();
    record_->remove();
    showState();
    afterDelete();
}

void RegisterWindow::btnSairClick()
{
    accept();
}

bool RegisterWindow::FormKeyDown(QKeyEvent* event)
{
    for (size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i].key != 0 && buttons_[i].key == event->key()) {
            if (barButtons_[i]->isEnabled()) barButtons_[i]->click();
            return true;
        }
    return TfrmModelo::FormKeyDown(event);
}
