/*
 * Turns a user's change in a field that stays enabled into an edit of the shown row, or shows the
 * row again when it cannot be edited. watch connects each field's user-only signal to changed(),
 * and fields_ keeps guarded pointers so enableAll skips fields already destroyed.
 */
#include "forms/editonchange.h"

#include "platform/command.h"
#include "platform/record.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

EditOnChange::EditOnChange(QAbstractButton* editButton, TableRecord* record) : editButton_(editButton), record_(record)
{
}

void EditOnChange::watch(QWidget* field)
{
    fields_.append(field);
    // One slot is shared by every connection this field gets.
    const auto changed = Command::guarded([this] { this->changed(); });
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        QObject::connect(edit, &QLineEdit::textEdited, edit, changed);
        return;
    }
    if (auto* box = qobject_cast<QComboBox*>(field)) {
        QObject::connect(box, &QComboBox::activated, box, changed);
        return;
    }
    // A check box is a button of its own; a radio group holds its buttons.
    QList<QAbstractButton*> buttons = field->findChildren<QAbstractButton*>();
    // A check box has no button children and so connects itself; a radio group connects each of
    // its buttons.
    if (auto* button = qobject_cast<QAbstractButton*>(field)) buttons.append(button);
    for (QAbstractButton* button : buttons) QObject::connect(button, &QAbstractButton::clicked, field, changed);
}

void EditOnChange::enableAll() const
{
    for (const QPointer<QWidget>& field : fields_)
        if (field) field->setEnabled(true);
}

void EditOnChange::changed() const
{
    // The row is already being inserted or edited, so the change simply belongs to that edit.
    if (record_ && (record_->state() == TableRecord::State::Insert || record_->state() == TableRecord::State::Edit)) return;
    if (editButton_ && editButton_->isEnabled()) editButton_->click();
    // Still not in Edit (button disabled or the click did not start editing): the row's values are
    // shown again over the user's change.
    if (record_ && record_->state() != TableRecord::State::Edit) record_->showRow();
}
