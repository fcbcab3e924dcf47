#pragma once
// One row of a table, edited by a window: the window declares the table's column set (opening fails when the
// table lacks one of them), and the record keeps the browse / insert / edit state, applies defaults, posts
// with bound values and reads back the key the database assigned. What shows the row on screen is a view
// (the widget bindings, platform/recordbindings.h); an update writes only the columns whose value changed, so
// a column that another user changed meanwhile and this window never touched survives.
#include "platform/connections.h"
#include "platform/dataset.h"

#include <QObject>
#include <QSqlRecord>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <vector>

#include <utility>

class QLineEdit;
class RecordBindings;

// Shows a record and hands it what the user changed.
class RecordView {
public:
    virtual ~RecordView() = default;
    // The current row, or the row being edited, shown again; nothing counts as changed by the user.
    virtual void showRow() = 0;
    // A value the program set.
    virtual void showColumn(const QString& column) = 0;
    // Before a post: the columns the user changed with their values; throws Refusal for a value that cannot
    // be stored (a half-filled mask, a number that is no number).
    virtual std::vector<std::pair<QString, QVariant>> edits() const = 0;
};

class TableRecord : public QObject, public Dataset {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Insert, Edit };

    TableRecord(Conn conn, QString table, QString keyColumn, QStringList columns, QObject* parent = nullptr);

    // Loads the rows that match the condition (its values bound); an empty condition loads every row.
    void open(const QString& condition = {}, const QVariantList& values = {});
    void close() override;
    bool isActive() const override { return state_ != State::Inactive; }

    State state() const { return state_; }
    bool isEmpty() const { return rows_.empty(); }
    int rowCount() const { return static_cast<int>(rows_.size()); }
    int currentRow() const { return current_; }

    void append(const QVariantMap& defaults = {});
    void edit();
    // Writes the row in one transaction with what before and after write (a guard, a check, rows that hang on
    // the row's key, which key() gives after an insert); any failure keeps nothing and leaves the row in editing.
    // When the link is lost while COMMIT is on its way, the row is looked for on a new link by its key and the
    // values written: found, the save stands; when no server can tell, the next post looks before it inserts.
    void post(const std::function<void()>& before = {}, const std::function<void()>& after = {});
    void cancel();
    void remove();

    QVariant value(const QString& column) const;
    // The value as the row had it when its editing began (the row's own while browsing).
    QVariant storedValue(const QString& column) const;
    void setValue(const QString& column, const QVariant& value);
    QVariant key() const;
    const QString& table() const { return table_; }
    // The type the server gives the column.
    QMetaType columnType(const QString& column) const;

    // The record's widget bindings (created on first use).
    RecordBindings& bindings();
    // A text field bound to a column (the same as bindings().text()).
    void bind(QLineEdit* edit, const QString& column);

    void attach(RecordView* view);
    void detach(RecordView* view);
    // Shows the current row in the views again (after their lists were reloaded).
    void showRow();

signals:
    void stateChanged(TableRecord::State state);
    void rowChanged();

private:
    // What a save wrote: the row's key and the columns it set.
    struct Write {
        QVariant key;
        std::vector<std::pair<QString, QVariant>> values;
    };

    QSqlRecord emptyRow() const;
    bool written(const Write& write) const;
    void keep(const QSqlRecord& stored);
    void checkDeclaredColumns() const;
    void takeEdits();
    void setState(State s);
    QSqlRecord insertRow(std::optional<Write>* write);
    QSqlRecord updateRow(std::optional<Write>* write);
    QSqlRecord loadByKey(const QVariant& key) const;
    QString columnList() const;

    Conn conn_;
    QString table_;
    QString keyColumn_;
    QStringList columns_;
    std::vector<QSqlRecord> rows_;
    int current_ = -1;
    QSqlRecord editing_;
    QSqlRecord original_;
    State state_ = State::Inactive;
    std::vector<RecordView*> views_;
    RecordBindings* bindings_ = nullptr;
    // An insert whose COMMIT no server could confirm.
    std::optional<Write> unsure_;
};
