/*
 * Table model of list rows held in rows_, filled in one of three ways. A plain statement keeps its
 * query open and is read in batches of kBatch. A ListQuery is read in keyset pages through
 * KeysetPage, each page following the last row held, in currentOrder. load gives fixed rows. Views
 * drive the reading through canFetchMore and fetchMore, and announcing_ refuses further fetches
 * while a reset or insert is being announced. A paged list's total is counted when asked, either
 * at once in totalRows or in a BackgroundQuery that emits counted. Sorting re-reads a paged list's
 * first page from the server; any other list is fetched whole and sorted in memory.
 */
#include "platform/listmodel.h"

#include "platform/backgroundquery.h"
#include "platform/command.h"
#include "platform/dberror.h"
#include "platform/format.h"
#include "platform/keysetpage.h"
#include "platform/sql.h"

#include <QCollator>
#include <QScopedValueRollback>
#include <algorithm>
#include <numeric>

namespace {
// Rows read per call from the open query of a plain statement.
constexpr int kBatch = 256;

bool isNumber(QMetaType type)
{
    switch (type.id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float: return true;
        default: return false;
    }
}

int compareValues(const QVariant& a, const QVariant& b, const QCollator& collator)
{
    // NULL sorts before any value: a null and b not gives 0 - 1 = -1, and two NULLs compare equal.
    if (a.isNull() || b.isNull()) return int(b.isNull()) - int(a.isNull());
    switch (a.typeId()) {
        case QMetaType::QString: return collator.compare(a.toString(), b.toString());
        case QMetaType::QDate: return a.toDate() < b.toDate() ? -1 : (b.toDate() < a.toDate() ? 1 : 0);
        case QMetaType::QTime: return a.toTime() < b.toTime() ? -1 : (b.toTime() < a.toTime() ? 1 : 0);
        case QMetaType::QDateTime:
            return a.toDateTime() < b.toDateTime() ? -1 : (b.toDateTime() < a.toDateTime() ? 1 : 0);
        default: {
            // Any other type is compared as a double. A value that does not convert reads as 0.
            const double x = a.toDouble(), y = b.toDouble();
            return x < y ? -1 : (y < x ? 1 : 0);
        }
    }
}
}  // namespace

SqlListModel::SqlListModel(QList<ListColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns))
{
}

void SqlListModel::open(Conn conn, const QString& statement, const QVariantList& values)
{
    // The statement runs before the reset begins, so the model is untouched until the statement
    // has answered.
    QSqlQuery q = Sql::exec(conn, statement, values);
    beginResetModel();
    conn_ = conn;
    statement_ = statement;
    values_ = values;
    query_ = std::move(q);
    paged_.reset();
    rows_.clear();
    // QSqlQuery::size is -1 when the driver cannot tell, and totalRows then falls back to the rows
    // held.
    total_ = query_.size();
    exhausted_ = false;
    active_ = true;
    sortColumn_ = -1;
    // The first rows come with the reset.
    for (const QSqlRecord& r : readBatch()) rows_.push_back(r);
    // While endResetModel is announced, canFetchMore answers false. The previous value comes back
    // at the end of the scope.
    const QScopedValueRollback announcing(announcing_, true);
    endResetModel();
}

void SqlListModel::open(Conn conn, ListQuery query)
{
    conn_ = conn;
    // conn_ is set first because readPage runs its page on conn_.
    std::vector<QSqlRecord> first = readPage(query, KeysetPage::withKey(query.order, query.key), nullptr);
    open(conn, std::move(query), std::move(first));
}

void SqlListModel::open(Conn conn, ListQuery query, std::vector<QSqlRecord> first)
{
    conn_ = conn;
    beginResetModel();
    statement_.clear();
    values_.clear();
    query_ = QSqlQuery();
    paged_ = std::move(query);
    total_ = -1;
    active_ = true;
    sortColumn_ = -1;
    // A page shorter than pageRows means the list has ended: with pageRows 100, 40 rows leave
    // nothing more to read.
    exhausted_ = int(first.size()) < pageRows;
    rows_.clear();
    for (const QSqlRecord& r : first) rows_.push_back(r);
    countApart();
    const QScopedValueRollback announcing(announcing_, true);
    endResetModel();
}

void SqlListModel::setCountsApart(bool apart)
{
    countsApart_ = apart;
}

void SqlListModel::countApart()
{
    // A count of the list before is not wanted any more, whether this one counts or not.
    counting_ = 0;
    if (counter_) counter_->cancel();
    // No background count is made for a plain statement, or for a list already read to its end,
    // whose total is its rows.
    if (!countsApart_ || !paged_ || exhausted_) return;
    // Made when first wanted: its thread and connection cost nothing to the lists that never count apart.
    if (!counter_ || counter_->like() != conn_) {
        delete counter_;
        counter_ = new BackgroundQuery(conn_, this);
        counter_->onAnswer = [this](const BackgroundQuery::Answer& a) {
            if (a.request != counting_) return;
            if (!a.error.isEmpty()) throw DbError(a.error, a.nativeCode);
            // An empty answer counts as 0 rows.
            total_ = a.rows.empty() ? 0 : a.rows.front().value(0).toInt();
            emit counted(total_);
        };
    }
    const PageStatement count = KeysetPage::count(*paged_);
    counting_ = counter_->submit(count.text, count.values);
}

QList<SortKey> SqlListModel::currentOrder() const
{
    if (!paged_) return {};
    QList<SortKey> order = paged_->order;
    // A clicked column replaces the query's order entirely, and withKey then adds the key so that
    // pages stay exact.
    if (sortColumn_ >= 0) order = {SortKey{columns_[sortColumn_].field, sortOrder_ == Qt::DescendingOrder}};
    return KeysetPage::withKey(order, paged_->key);
}

std::vector<QSqlRecord> SqlListModel::readPage(const ListQuery& query, const QList<SortKey>& order,
                                               const QSqlRecord* after, int count)
{
    const PageStatement page = KeysetPage::page(query.parts, order, after ? *after : QSqlRecord(), count);
    QSqlQuery q = Sql::exec(conn_, page.text, page.values);
    std::vector<QSqlRecord> rows;
    rows.reserve(count);
    while (q.next()) rows.push_back(q.record());
    return rows;
}

QString SqlListModel::fullStatement() const
{
    // The whole list in the order it shows now, clicked column included.
    return paged_ ? KeysetPage::whole(paged_->parts, currentOrder()).text : QString();
}

QVariantList SqlListModel::fullValues() const
{
    return paged_ ? KeysetPage::whole(paged_->parts, currentOrder()).values : QVariantList();
}

void SqlListModel::load(std::vector<QSqlRecord> rows)
{
    beginResetModel();
    query_ = QSqlQuery();
    paged_.reset();
    statement_.clear();
    values_.clear();
    rows_.clear();
    for (const QSqlRecord& r : rows) rows_.push_back(r);
    total_ = int(rows_.size());
    // Loaded rows are all there is, so there is nothing to fetch.
    exhausted_ = true;
    active_ = true;
    sortColumn_ = -1;
    endResetModel();
}

void SqlListModel::refresh()
{
    if (!active_) return;
    if (paged_) {
        // As many rows as it showed, read again in one statement in the order the list shows: the row the user
        // was on is there again (a save returns to it) without a trip a page.
        const int asked = std::max(pageRows, int(rows_.size()));
        // With 250 rows shown and pageRows 100, 250 rows are read. If fewer come back, replaceRows
        // marks the list ended.
        std::vector<QSqlRecord> again = readPage(*paged_, currentOrder(), nullptr, asked);
        // The old total is forgotten; countApart or totalRows gives it again.
        total_ = -1;
        replaceRows(std::move(again), asked);
        countApart();
    } else if (!statement_.isEmpty()) {
        // A plain statement runs again from its start, and only its first batch comes back.
        open(conn_, statement_, values_);
    }
}

void SqlListModel::replaceRows(std::vector<QSqlRecord> rows, int asked)
{
    beginResetModel();
    exhausted_ = int(rows.size()) < asked;
    rows_.clear();
    for (const QSqlRecord& r : rows) rows_.push_back(r);
    const QScopedValueRollback announcing(announcing_, true);
    endResetModel();
}

void SqlListModel::close()
{
    beginResetModel();
    rows_.clear();
    query_ = QSqlQuery();
    paged_.reset();
    // A count still running is ignored from now on.
    counting_ = 0;
    if (counter_) counter_->cancel();
    active_ = false;
    exhausted_ = true;
    total_ = 0;
    endResetModel();
}

QSqlRecord SqlListModel::row(int r) const
{
    // A row out of range gives an empty record.
    return r >= 0 && r < int(rows_.size()) ? rows_[r] : QSqlRecord();
}

QVariant SqlListModel::value(int r, const QString& field) const
{
    return row(r).value(field);
}

int SqlListModel::totalRows() const
{
    // The total of a paged list is worked out when asked. Read to the end, it is the rows held.
    // Counted apart, it is -1 until the answer comes. Otherwise the count statement runs here,
    // synchronously.
    if (paged_ && total_ < 0) {
        if (exhausted_) {
            total_ = int(rows_.size());
        } else if (countsApart_) {
            return -1;
        } else {
            const PageStatement count = KeysetPage::count(*paged_);
            total_ = Sql::scalar(conn_, count.text, count.values).toInt();
        }
    }
    // Without a known total, the rows held so far stand in as the count.
    return total_ >= 0 ? total_ : int(rows_.size());
}

int SqlListModel::find(const QString& field, const QVariant& value)
{
    // Reads further pages or batches until the value is found or the list ends, so a missing value
    // reads the whole list.
    for (int r = 0;; ++r) {
        if (r >= int(rows_.size())) {
            if (!canFetchMore({})) return -1;
            appendNext();
            // appendNext can add nothing, in which case the search ends.
            if (r >= int(rows_.size())) return -1;
        }
        if (rows_.value(r, field) == value) return r;
    }
}

int SqlListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int SqlListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant SqlListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(rows_.size())) return {};
    const ListColumn& column = columns_[index.column()];
    const int row = index.row();
    // The whole record only for the row rules; a cell reads its own value.
    const auto record = [&] { return rows_[row]; };
    switch (role) {
        case Qt::DisplayRole: return Format::display(rows_.value(row, column.field), column.mask);
        case Qt::EditRole: return rows_.value(row, column.field);
        case Qt::TextAlignmentRole: {
            if (column.align != Qt::Alignment{}) return QVariant::fromValue(column.align | Qt::AlignVCenter);
            // Amounts and other numbers line up on their right.
            const QVariant v = rows_.value(row, column.field);
            // Numbers line up on the right, and so do masked values that convert to double.
            const bool number = isNumber(v.metaType()) || (!column.mask.isEmpty() && v.canConvert<double>());
            return number ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
        }
        case Qt::BackgroundRole: {
            if (rowColour_)
                if (auto c = rowColour_(record())) return *c;
            if (column.background.isValid()) return column.background;
            return {};
        }
        case Qt::FontRole:
            if (rowBold_ && rowBold_(record())) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        case Qt::ForegroundRole:
            if (textColour_)
                if (auto c = textColour_(record())) return *c;
            // A row given a background colour gets black text when no text colour rule decides.
            if (rowColour_ && rowColour_(record())) return QColor(Qt::black);
            return {};
        default: return {};
    }
}

QVariant SqlListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < columns_.size())
        return columns_[section].title;
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole && section < columns_.size() &&
        columns_[section].align != Qt::Alignment{})
        return QVariant::fromValue(columns_[section].align | Qt::AlignVCenter);
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool SqlListModel::canFetchMore(const QModelIndex& parent) const
{
    // A view that asks for more rows while it hears of a change gets them afterwards, in order.
    return !parent.isValid() && active_ && !exhausted_ && !announcing_;
}

std::vector<QSqlRecord> SqlListModel::readBatch()
{
    std::vector<QSqlRecord> batch;
    while (int(batch.size()) < kBatch && query_.next()) batch.push_back(query_.record());
    // A batch short of kBatch means the query has no more rows.
    if (int(batch.size()) < kBatch) exhausted_ = true;
    return batch;
}

void SqlListModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent)) return;
    // Asked by a scrolling grid: a refused page shows the error box and ends the list where it is (a new
    // search or a title click starts it again).
    if (!Command::run([this] { appendNext(); })) exhausted_ = true;
}

void SqlListModel::appendNext()
{
    std::vector<QSqlRecord> batch;
    if (paged_) {
        // The next page starts after a copy of the last row held.
        const QSqlRecord last = rows_.empty() ? QSqlRecord() : rows_.back();
        batch = readPage(*paged_, currentOrder(), rows_.empty() ? nullptr : &last);
        if (int(batch.size()) < pageRows) exhausted_ = true;
    } else {
        batch = readBatch();
    }
    // An empty batch inserts nothing, so no empty range is announced.
    if (batch.empty()) return;
    const int first = int(rows_.size());
    const QScopedValueRollback announcing(announcing_, true);
    beginInsertRows({}, first, first + int(batch.size()) - 1);
    for (const QSqlRecord& r : batch) rows_.push_back(r);
    endInsertRows();
}

void SqlListModel::fetchAll()
{
    while (canFetchMore({})) appendNext();
}

QList<QSqlRecord> SqlListModel::everyRow()
{
    QList<QSqlRecord> rows;
    if (paged_) {
        // A paged list reads every row in one statement, leaving rows_ as it is.
        QSqlQuery all = Sql::exec(conn_, fullStatement(), fullValues());
        rows.reserve(std::max(all.size(), 0));
        while (all.next()) rows << all.record();
        return rows;
    }
    fetchAll();
    rows.reserve(rowCount());
    for (int r = 0; r < rowCount(); ++r) rows << row(r);
    return rows;
}

void SqlListModel::sortOnTheServer(int column, Qt::SortOrder order)
{
    const int oldColumn = sortColumn_;
    const Qt::SortOrder oldOrder = sortOrder_;
    sortColumn_ = column;
    sortOrder_ = order;
    try {
        // If the read throws, the previous sort comes back, so currentOrder still matches the rows
        // held.
        replaceRows(readPage(*paged_, currentOrder(), nullptr));
    } catch (...) {
        sortColumn_ = oldColumn;
        sortOrder_ = oldOrder;
        throw;
    }
}

void SqlListModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= columns_.size()) return;
    if (paged_) return sortOnTheServer(column, order);
    // Every row is fetched first, or batches read after the sort would be appended out of order.
    fetchAll();
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The rows are sorted through a permutation, so that the grid's current row and selection (persistent
    // indexes) follow their rows to the new places.
    const QString field = columns_[column].field;
    std::vector<QVariant> keys;
    keys.reserve(rows_.size());
    for (int r = 0; r < rows_.size(); ++r) keys.push_back(rows_.value(r, field));
    std::vector<int> sortedFrom(rows_.size());
    std::iota(sortedFrom.begin(), sortedFrom.end(), 0);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // stable_sort keeps rows with equal keys in their current order. Descending reverses the test,
    // not the comparison.
    std::stable_sort(sortedFrom.begin(), sortedFrom.end(), [&](int a, int b) {
        const int c = compareValues(keys[a], keys[b], collator);
        return order == Qt::AscendingOrder ? c < 0 : c > 0;
    });
    ListRows sorted;
    std::vector<int> newRow(rows_.size());
    for (int i = 0; i < int(sortedFrom.size()); ++i) {
        sorted.push_back(rows_[sortedFrom[i]]);
        // newRow maps each old row to its new place, for the persistent indexes.
        newRow[sortedFrom[i]] = i;
    }
    rows_ = std::move(sorted);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& i : before) after << index(newRow[i.row()], i.column());
    changePersistentIndexList(before, after);
    sortColumn_ = column;
    sortOrder_ = order;
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void SqlListModel::toggleSort(int column)
{
    // A click on the column already sorted ascending turns it descending; any other click sorts
    // ascending.
    const bool sameAscending = column == sortColumn_ && sortOrder_ == Qt::AscendingOrder;
    sort(column, sameAscending ? Qt::DescendingOrder : Qt::AscendingOrder);
}
