#pragma once
// One row of a table, edited by a window: the window declares the table's column set (opening fails when the
// table lacks one of them), and the record keeps the browse / insert / edit state, applies defaults, posts
// with bound values, reads back the key the database assigned, and fills and reads the bound widgets.
#include "platform/connections.h"
#include "platform/dataset.h"

#include <QObject>
#include <QPointer>
#include <QSqlRecord>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;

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
    void post();
    void cancel();
    void remove();

    QVariant value(const QString& column) const;
    void setValue(const QString& column, const QVariant& value);
    QVariant key() const;

    // Bound widgets show the current row; on post, what the user changed in them is written.
    void bind(QLineEdit* edit, const QString& column);
    void bind(QPlainTextEdit* edit, const QString& column);
    void bindFlag(QCheckBox* box, const QString& column);  // checked is "S", unchecked "N"
    void bindLookup(QComboBox* box, const QString& column);  // the items' data hold the codes
    void bindDate(QDateEdit* edit, const QString& column);    // its minimum date stands for no date

    // Shows the current row in the bound widgets again (after their lists were reloaded).
    void showRow();

signals:
    void stateChanged(TableRecord::State state);
    void rowChanged();

private:
    struct Binding {
        QPointer<QObject> widget;
        QString column;
        enum Kind { Line, Memo, Flag, Lookup, Date } kind;
    };

    QSqlRecord emptyRow() const;
    void checkDeclaredColumns() const;
    void showBinding(const Binding& b);
    void readWidgets();
    void setState(State s);
    void insertRow();
    void updateRow();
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
    std::vector<Binding> bindings_;
};
