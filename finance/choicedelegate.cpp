/*
 * A combo-box delegate that asks a callback for the edited row's list of choices each time an
 * editor opens. It keeps each choice's code under Qt::UserRole and its text for display, and comes
 * with helpers for the grids that use it.
 */
#include "finance/choicedelegate.h"

#include <QAbstractItemView>
#include <QComboBox>

ChoiceDelegate::ChoiceDelegate(Choices choices, QObject* parent)
    : QStyledItemDelegate(parent), choices_(std::move(choices))
{
}

QWidget* ChoiceDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* combo = new QComboBox(parent);
    // Each item's data is the choice's code, which setEditorData later looks up with findData.
    for (const Choice& c : choices_(index.row())) combo->addItem(c.text, c.code);
    return combo;
}

void ChoiceDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = static_cast<QComboBox*>(editor);
    // A cell without a choice opens with none: leaving it chooses nothing.
    combo->setCurrentIndex(combo->findData(index.data(Qt::UserRole)));
}

void ChoiceDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* combo = static_cast<QComboBox*>(editor);
    // With no choice made, the cell keeps both its code and its text unchanged.
    if (combo->currentIndex() < 0) return;
    model->setData(index, combo->currentData(), Qt::UserRole);
    model->setData(index, combo->currentText(), Qt::DisplayRole);
}

void editOnRequest(QAbstractItemView* view)
{
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                          QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
}

QStandardItem* gridCell(const QString& text, Qt::Alignment align)
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    item->setTextAlignment(align | Qt::AlignVCenter);
    return item;
}

void commitCellEdit(QAbstractItemView* view)
{
    // Only a cell that is being edited has an editor widget; otherwise nothing is committed.
    QWidget* editor = view->indexWidget(view->currentIndex());
    if (!editor) return;
    // The view's own slots, as its delegate calls them when the editor loses the focus.
    QMetaObject::invokeMethod(view, "commitData", Q_ARG(QWidget*, editor));
    // The data is committed before the editor is closed, since the editor and what was typed in it
    // are gone afterwards.
    QMetaObject::invokeMethod(view, "closeEditor", Q_ARG(QWidget*, editor),
                              Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
}
