#pragma once
// A read-only list over a query: column descriptions (field, title, display mask, background), rows fetched
// as the grid scrolls, sorting in the window by title click, and an optional row colour.
#include "platform/connections.h"
#include "platform/dataset.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantList>
#include <functional>
#include <optional>
#include <vector>

struct ListColumn {
    QString field;
    QString title;
    QString mask = {};
    QColor background = {};
    int width = 0;
    Qt::Alignment align = {};  // of the cells and the title; the style's own when empty
};

class SqlListModel : public QAbstractTableModel, public Dataset {
    Q_OBJECT
public:
    using RowColour = std::function<std::optional<QColor>(const QSqlRecord& row)>;

    SqlListModel(QList<ListColumn> columns, QObject* parent = nullptr);

    void open(Conn conn, const QString& statement, const QVariantList& values = {});
    // Lists rows read elsewhere (by a background search), all at once; refresh() leaves them as they are.
    void load(std::vector<QSqlRecord> rows);
    void refresh();
    void close() override;
    bool isActive() const override { return active_; }

    void setRowColour(RowColour colour) { rowColour_ = std::move(colour); }
    // The text colour of a row's cells; without one, a coloured row's text is black.
    void setTextColour(RowColour colour) { textColour_ = std::move(colour); }
    // Rows drawn in bold type.
    void setRowBold(std::function<bool(const QSqlRecord& row)> bold) { rowBold_ = std::move(bold); }

    // Title-click rule: the same field ascending becomes descending; anything else becomes ascending.
    void toggleSort(int column);
    int sortColumn() const { return sortColumn_; }
    Qt::SortOrder sortOrder() const { return sortOrder_; }
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    const QList<ListColumn>& columns() const { return columns_; }
    QSqlRecord row(int r) const;
    QVariant value(int r, const QString& field) const;
    // Every row of the result, also those not fetched yet.
    int totalRows() const;
    // The row whose field holds the value, or -1.
    int find(const QString& field, const QVariant& value);
    // Reads the rows not fetched yet, for a report of the whole list.
    void fetchAll();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    std::vector<QSqlRecord> readBatch();

    QList<ListColumn> columns_;
    std::vector<QSqlRecord> rows_;
    QSqlQuery query_;
    bool active_ = false;
    bool exhausted_ = true;
    bool announcing_ = false;  // a reset or an insertion is being announced
    int total_ = 0;
    Conn conn_ = Conn::UniConnection1;
    QString statement_;
    QVariantList values_;
    RowColour rowColour_;
    RowColour textColour_;
    std::function<bool(const QSqlRecord& row)> rowBold_;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};
