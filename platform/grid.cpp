#include "platform/grid.h"

#include "platform/listmodel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QShortcut>

DataGrid::DataGrid(QWidget* parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { emit rowActivated(i.row()); });
    // Enter opens the current row and the focus stays in the grid. As the grid's own shortcut the key never
    // reaches the window, so a window's Enter-as-Tab does not move the focus away at the same time.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(QKeySequence(key), this);
        enter->setContext(Qt::WidgetShortcut);
        connect(enter, &QShortcut::activated, this, &DataGrid::activateCurrentRow);
    }
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (!model_) return;
        model_->toggleSort(section);
        if (model_->rowCount() > 0) setCurrentIndex(model_->index(0, 0));
    });
}

void DataGrid::setListModel(SqlListModel* model)
{
    model_ = model;
    setModel(model);
    const auto& columns = model->columns();
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].width > 0) setColumnWidth(i, columns[i].width);
    // The list fills after its reset, so the first row becomes current when the first rows arrive.
    const auto firstRowCurrent = [this] {
        if (!currentIndex().isValid() && model_->rowCount() > 0) setCurrentIndex(model_->index(0, 0));
    };
    connect(model, &QAbstractItemModel::modelReset, this, firstRowCurrent);
    connect(model, &QAbstractItemModel::rowsInserted, this, firstRowCurrent);
}

int DataGrid::currentRowIndex() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

void DataGrid::activateCurrentRow()
{
    if (currentRowIndex() >= 0 || activatesWithoutRows_) emit rowActivated(currentRowIndex());
}

void DataGrid::keyPressEvent(QKeyEvent* event)
{
    // Enter sent to a grid that is not the focused widget (no shortcut applies then).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        activateCurrentRow();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}
