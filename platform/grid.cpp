#include "platform/grid.h"

#include "platform/command.h"
#include "platform/listmodel.h"
#include "platform/wholevalue.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QShortcut>
#include <algorithm>
#include <vector>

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
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setTextElideMode(Qt::ElideNone);
    horizontalHeader()->setResizeContentsPrecision(0);  // the rows on screen
    setTextElideMode(Qt::ElideRight);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) { emit rowActivated(i.row()); });
    // Enter opens the current row and the focus stays in the grid. As the grid's own shortcut the key never
    // reaches the window, so a window's Enter-as-Tab does not move the focus away at the same time.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(QKeySequence(key), this);
        enter->setContext(Qt::WidgetShortcut);
        connect(enter, &QShortcut::activated, this, &DataGrid::activateCurrentRow);
    }
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, Command::guarded([this](int section) {
                if (!model_) return;
                model_->toggleSort(section);
                if (model_->rowCount() > 0) setCurrentIndex(model_->index(0, 0));
            }));
}

void DataGrid::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    if (!model) return;
    // Fitted again when rows come or go or change their order; a fit asked for during a reset comes after it.
    const auto fit = [this] { QMetaObject::invokeMethod(this, &DataGrid::fitColumns, Qt::QueuedConnection); };
    connect(model, &QAbstractItemModel::modelReset, this, fit);
    connect(model, &QAbstractItemModel::layoutChanged, this, fit);
    connect(model, &QAbstractItemModel::rowsInserted, this, fit);
    connect(model, &QAbstractItemModel::rowsRemoved, this, fit);
    connect(model, &QAbstractItemModel::dataChanged, this, fit);
    fitColumns();
}

void DataGrid::setListModel(SqlListModel* model)
{
    model_ = model;
    setModel(model);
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

void DataGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    fitColumns();
}

void DataGrid::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    fitColumns();
}

int DataGrid::leastWidth(int column) const
{
    int width = std::max(sizeHintForColumn(column), horizontalHeader()->sectionSizeHint(column));
    if (model_ && column < model_->columns().size()) width = std::max(width, model_->columns().at(column).width);
    return width;
}

bool DataGrid::holdsFreeText(int column) const
{
    // Free text, when some row on screen shows a value that is not of the kinds kept whole.
    const int first = std::max(0, rowAt(0));
    int last = rowAt(viewport()->height());
    if (last < 0) last = model()->rowCount() - 1;
    for (int row = first; row <= last; ++row) {
        const QString shown = model()->index(row, column).data().toString();
        if (!shown.isEmpty() && !WholeValue::isWhole(shown)) return true;
    }
    return false;
}

void DataGrid::fitColumns()
{
    // A hidden grid is fitted when it is shown: measured now, it would read up to a thousand rows a column.
    if (fitting_ || !isVisible() || !model() || model()->columnCount() == 0) return;
    fitting_ = true;
    const int count = model()->columnCount();
    std::vector<int> widths(count);
    std::vector<int> texts;  // the columns of free text (names, addresses)
    int total = 0, name = -1;
    for (int c = 0; c < count; ++c) {
        widths[c] = isColumnHidden(c) ? 0 : leastWidth(c);
        total += widths[c];
        if (isColumnHidden(c) || !holdsFreeText(c)) continue;
        texts.push_back(c);
        if (name < 0 || widths[c] > widths[name]) name = c;
    }
    // Without free text on screen (an empty list) the widest column takes the spare width.
    if (name < 0 && total < viewport()->width())
        name = int(std::max_element(widths.begin(), widths.end()) - widths.begin());
    const int room = viewport()->width();
    if (name >= 0 && total < room) widths[name] += room - total;
    // Short of room, the widest free text gives way first, so that no name is cut while another one is wide;
    // each down to its title and a readable part of itself. When even that does not fit, the list scrolls
    // sideways instead and every value stays whole.
    std::vector<int> least(count, 0);
    int given = 0;
    for (int c : texts) {
        least[c] = std::min(widths[c], std::max(horizontalHeader()->sectionSizeHint(c), fontMetrics().averageCharWidth() * 24));
        given += widths[c] - least[c];
    }
    for (int excess = total - room; excess > 0 && total - given <= room; --excess) {
        int widest = -1;
        for (int c : texts)
            if (widths[c] > least[c] && (widest < 0 || widths[c] > widths[widest])) widest = c;
        if (widest < 0) break;
        --widths[widest];
    }
    for (int c = 0; c < count; ++c)
        if (!isColumnHidden(c)) horizontalHeader()->resizeSection(c, widths[c]);
    fitting_ = false;
}
