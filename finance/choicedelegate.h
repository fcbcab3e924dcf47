#pragma once
// Cells of the settlement grids. A grid column whose value is chosen from a list that may differ from row to row (the means of payment, the
// installments a statement line may pay): the cell shows the text and keeps the choice's code under
// Qt::UserRole; editing opens a drop-down of the row's choices.
#include <QList>
#include <QStandardItem>
#include <QStyledItemDelegate>
#include <QVariant>
#include <functional>

struct Choice {
    QVariant code;
    QString text;
};

class ChoiceDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using Choices = std::function<QList<Choice>(int row)>;
    ChoiceDelegate(Choices choices, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    Choices choices_;
};

class QAbstractItemView;

// The grid's cells open their editor on a key typed, F2, or a click on the current cell, never on arrival:
// a drop-down takes Up and Down as a new choice, which would change a row's choice as the user moves down a
// column.
void editOnRequest(QAbstractItemView* view);
// A cell the user reads but does not type in.
QStandardItem* gridCell(const QString& text, Qt::Alignment align = Qt::AlignLeft);
// What is typed in the cell being edited is kept, as when the user leaves the cell: a command's key pressed
// while typing (F2 in the amount) acts on what was typed.
void commitCellEdit(QAbstractItemView* view);
