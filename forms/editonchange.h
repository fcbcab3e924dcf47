#pragma once
// Fields a register never disables: a user's change in one of them, while the shown row may be edited (its
// edit button is enabled), starts editing that row as the edit button does, so the change is saved with it.
// Otherwise (no row chosen, or a row that may not be edited) the row is shown again, so the field never
// shows a value that is not the record's. The window enables them again after every state change
// (RegisterWindow::stateShown).
#include <QList>
#include <QPointer>
#include <QWidget>

class QAbstractButton;
class TableRecord;

class EditOnChange {
public:
    EditOnChange(QAbstractButton* editButton, TableRecord* record);

    // Line edits (typing), drop-downs (a choice), check boxes and radio groups (clicks): only what the user does
    // counts.
    void watch(QWidget* field);
    void enableAll() const;

private:
    void changed() const;

    QPointer<QAbstractButton> editButton_;
    QPointer<TableRecord> record_;
    QList<QPointer<QWidget>> fields_;
};
