#pragma once
// A read-only list over a query: column descriptions (field, title, display mask, background), rows fetched
// as the grid scrolls, an optional row colour.
//
// A list opened on a ListQuery is read by pages: the server is asked for the rows that fill the grid and a
// little more, then for the next page as the grid scrolls, each page the rows after the last one listed in
// the list's order (its sort values and its unique key: no row twice or left out, whatever was inserted
// meanwhile, and no OFFSET that reads the skipped rows again). A title click asks the server for that order;
// the count is a statement of its own, asked when it is wanted.
//
//     list->open(Conn::UniConnection1, ListQuery{{{"select codcli, cliente from cadcliente where ativo = ?", {"S"}}},
//                                                {{"cliente"}}, {"codcli"}});
//
// A list opened on a plain statement (a list small by nature) holds every row and sorts them itself.
#include "platform/boundstatement.h"
#include "platform/connections.h"
#include "platform/dataset.h"
#include "platform/listrows.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>
#include <vector>

class BackgroundQuery;

struct ListColumn {
    QString field;
    QString title;
    QString mask = {};
    QColor background = {};
    int width = 0;
    Qt::Alignment align = {};  // of the cells and the title; the style's own when empty
};

// One select of a list's rows; a list of several parts lists them together (union all).
struct ListPart {
    QString select;  // without order by or limit: the list adds its own
    QVariantList values = {};
};

struct SortKey {
    QString field;  // as the statement names it
    bool descending = false;
};

struct ListQuery {
    QList<ListPart> parts;
    QList<SortKey> order;  // the list's order before any title click
    QStringList key;       // fields unique together; they end every order, in its direction
    // A statement of its own for the count (one row, one number), where one counts faster than the parts.
    std::optional<BoundStatement> count = {};
};

class SqlListModel : public QAbstractTableModel, public Dataset {
    Q_OBJECT
public:
    using RowColour = std::function<std::optional<QColor>(const QSqlRecord& row)>;

    SqlListModel(QList<ListColumn> columns, QObject* parent = nullptr);

    void open(Conn conn, const QString& statement, const QVariantList& values = {});
    // Lists the query's rows by pages. A refused statement throws and leaves the list as it was.
    void open(Conn conn, ListQuery query);
    // The same with its first page read elsewhere (by a background search); the next pages are read on conn.
    void open(Conn conn, ListQuery query, std::vector<QSqlRecord> firstPage);
    // Counts a paged list on a connection of its own, away from the window: totalRows() is -1 until the count
    // comes (counted()).
    void setCountsApart(bool apart);
    bool isPaged() const { return paged_.has_value(); }
    // The whole list in its current order (no pages), for an export or a print that streams every row; empty
    // when the list is not paged.
    QString fullStatement() const;
    QVariantList fullValues() const;
    Conn connection() const { return conn_; }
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

    // Rows a page holds (the first page too).
    static constexpr int pageRows = 128;

    // Title-click rule: the same field ascending becomes descending; anything else becomes ascending.
    void toggleSort(int column);
    int sortColumn() const { return sortColumn_; }
    Qt::SortOrder sortOrder() const { return sortOrder_; }
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    const QList<ListColumn>& columns() const { return columns_; }
    QSqlRecord row(int r) const;
    QVariant value(int r, const QString& field) const;
    // Every row of the result, also those not fetched yet; a paged list counts them on the server once.
    int totalRows() const;
    // The row whose field holds the value, or -1.
    int find(const QString& field, const QVariant& value);
    // Reads the rows not fetched yet.
    void fetchAll();
    // Every row of the list in its order, for a print: a paged list reads them in one statement (a page
    // that failed while scrolling leaves none out), leaving the grid's rows as they are.
    QList<QSqlRecord> everyRow();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

signals:
    void counted(int rows);

private:
    std::vector<QSqlRecord> readBatch();
    void appendNext();  // throws when the server refuses
    std::vector<QSqlRecord> readPage(const ListQuery& query, const QList<SortKey>& order, const QSqlRecord* after,
                                     int count = pageRows);
    QList<SortKey> currentOrder() const;
    void sortOnTheServer(int column, Qt::SortOrder order);
    void replaceRows(std::vector<QSqlRecord> rows, int asked = pageRows);
    void countApart();

    QList<ListColumn> columns_;
    ListRows rows_;
    QSqlQuery query_;
    bool active_ = false;
    bool exhausted_ = true;
    bool announcing_ = false;  // a reset or an insertion is being announced
    mutable int total_ = 0;  // -1: not counted yet
    std::optional<ListQuery> paged_;
    bool countsApart_ = false;
    BackgroundQuery* counter_ = nullptr;
    quint64 counting_ = 0;  // the count request of the list shown
    Conn conn_ = Conn::UniConnection1;
    QString statement_;
    QVariantList values_;
    RowColour rowColour_;
    RowColour textColour_;
    std::function<bool(const QSqlRecord& row)> rowBold_;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};
