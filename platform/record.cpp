#include "platform/record.h"

#include "platform/dberror.h"
#include "platform/recordbindings.h"
#include "platform/refusal.h"
#include "platform/sql.h"
#include "platform/sqltransaction.h"

#include <QDateTime>
#include <QSqlField>
#include <optional>

namespace {
QString quoted(const QString& identifier)
{
    return '`' + identifier + '`';
}

const QString kRowGone =
    QStringLiteral("Este registro foi excluído por outro usuário enquanto era editado: nada foi gravado.");
}  // namespace

TableRecord::TableRecord(Conn conn, QString table, QString keyColumn, QStringList columns, QObject* parent)
    : QObject(parent),
      conn_(conn),
      table_(std::move(table)),
      keyColumn_(std::move(keyColumn)),
      columns_(std::move(columns))
{
    if (!columns_.contains(keyColumn_, Qt::CaseInsensitive)) columns_.prepend(keyColumn_);
}

QString TableRecord::columnList() const
{
    QStringList list;
    for (const QString& c : columns_) list << quoted(c);
    return list.join(", ");
}

void TableRecord::checkDeclaredColumns() const
{
    const QSqlRecord actual = Sql::columns(conn_, table_);
    for (const QString& c : columns_)
        if (actual.indexOf(c) < 0) throw DbError(QString("Campo '%1' não encontrado na tabela '%2'").arg(c, table_));
}

void TableRecord::open(const QString& condition, const QVariantList& values)
{
    checkDeclaredColumns();
    QString statement = "SELECT " + columnList() + " FROM " + quoted(table_);
    if (!condition.isEmpty()) statement += " WHERE " + condition;
    QSqlQuery q = Sql::exec(conn_, statement, values);
    rows_.clear();
    while (q.next()) rows_.push_back(q.record());
    current_ = rows_.empty() ? -1 : 0;
    setState(State::Browse);
    showRow();
}

void TableRecord::close()
{
    rows_.clear();
    current_ = -1;
    setState(State::Inactive);
}

QSqlRecord TableRecord::emptyRow() const
{
    QSqlRecord r = rows_.empty() ? Sql::columns(conn_, table_) : rows_.front();
    QSqlRecord declared;
    for (const QString& c : columns_) {
        QSqlField f = r.field(c);
        if (f.name().isEmpty()) f = QSqlField(c);
        f.clear();
        declared.append(f);
    }
    return declared;
}

void TableRecord::append(const QVariantMap& defaults)
{
    editing_ = emptyRow();
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) editing_.setValue(it.key(), it.value());
    original_ = editing_;
    setState(State::Insert);
    showRow();
}

void TableRecord::edit()
{
    if (state_ != State::Browse || current_ < 0) return;
    editing_ = rows_[current_];
    original_ = editing_;
    setState(State::Edit);
}

void TableRecord::post(const std::function<void()>& before, const std::function<void()>& after)
{
    if (state_ != State::Insert && state_ != State::Edit) return;
    takeEdits();
    // An earlier press whose outcome no server could tell: the row it wrote, if it is there, is this one.
    if (unsure_ && state_ == State::Insert) {
        if (written(*unsure_)) {
            editing_.setValue(keyColumn_, unsure_->key);
            unsure_.reset();
            const QSqlRecord stored = loadByKey(editing_.value(keyColumn_));
            keep(stored.isEmpty() ? editing_ : stored);
            return;
        }
        unsure_.reset();
    }
    // The row and what stands with it are one transaction (unless the caller's is open), so that the row's key
    // is known before COMMIT and can be looked for when the answer to COMMIT is lost; the record leaves editing
    // only once the row is kept.
    const bool keyFromServer = state_ == State::Insert && editing_.isNull(keyColumn_);
    QSqlRecord stored;
    std::optional<SqlTransaction> transaction;
    std::optional<Write> write;
    try {
        if (!SqlTransaction::isOpen(conn_)) transaction.emplace(conn_);
        if (before) before();
        stored = state_ == State::Insert ? insertRow(&write) : updateRow(&write);
        if (after) after();
        if (transaction) transaction->commit([&] { return written(*write); });
    } catch (const CommitUnknown&) {
        if (state_ == State::Insert && write) unsure_ = write;
        if (keyFromServer) editing_.setNull(keyColumn_);
        throw;
    } catch (...) {
        // The key the server gave a row that was rolled back is not the row's.
        if (keyFromServer && transaction) editing_.setNull(keyColumn_);
        throw;
    }
    keep(stored);
}

void TableRecord::keep(const QSqlRecord& stored)
{
    if (state_ == State::Insert) {
        rows_.push_back(stored);
        current_ = rowCount() - 1;
    } else {
        rows_[current_] = stored;
    }
    setState(State::Browse);
    showRow();
}

bool TableRecord::written(const Write& write) const
{
    // Each value is compared as the column keeps it, so that a row stored is found and a row left as it was
    // is not taken for the one written.
    QStringList conditions{quoted(keyColumn_) + " = ?"};
    QVariantList values{write.key};
    for (const auto& [column, value] : write.values) {
        QString condition = quoted(column) + " <=> ?";
        QVariant compared = value;
        switch (value.metaType().id()) {
            case QMetaType::QString:
                // Letter for letter: a change of case or accents alone is a change.
                condition += " COLLATE utf8mb4_bin";
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                // A column of fixed places keeps the amount rounded to them, as the cast rounds it.
                if (const int places = editing_.field(column).precision(); places >= 0 && places <= 30)
                    condition = quoted(column) + QString(" <=> cast(? as decimal(65, %1))").arg(places);
                break;
            case QMetaType::QTime:
                // The columns keep whole seconds.
                compared = QTime(value.toTime().hour(), value.toTime().minute(), value.toTime().second());
                break;
            case QMetaType::QDateTime: {
                const QDateTime at = value.toDateTime();
                compared = QDateTime(at.date(), QTime(at.time().hour(), at.time().minute(), at.time().second()));
                break;
            }
            default: break;
        }
        conditions << condition;
        values << compared;
    }
    return Sql::scalar(conn_, "SELECT COUNT(*) FROM " + quoted(table_) + " WHERE " + conditions.join(" AND "), values)
               .toInt() > 0;
}

QSqlRecord TableRecord::insertRow(std::optional<Write>* write)
{
    QStringList names, marks;
    QVariantList values;
    std::vector<std::pair<QString, QVariant>> columns;
    for (int i = 0; i < editing_.count(); ++i) {
        const QString name = editing_.fieldName(i);
        if (name.compare(keyColumn_, Qt::CaseInsensitive) == 0 && editing_.isNull(i)) continue;
        names << quoted(name);
        marks << "?";
        values << editing_.value(i);
        columns.emplace_back(name, editing_.value(i));
    }
    QSqlQuery q = Sql::exec(conn_,
                            "INSERT INTO " + quoted(table_) + " (" + names.join(", ") + ") VALUES (" +
                                marks.join(", ") + ")",
                            values);
    // The key the database assigned is the row's from here on, for what is written with it.
    if (editing_.isNull(keyColumn_)) editing_.setValue(keyColumn_, q.lastInsertId());
    *write = Write{editing_.value(keyColumn_), std::move(columns)};
    // Read back in the same transaction, the row is there: when it is not, the transaction was ended under it
    // (a cluster node aborts one that conflicts with another node's write), and a COMMIT now would store nothing.
    const QSqlRecord stored = loadByKey(editing_.value(keyColumn_));
    if (stored.isEmpty()) throw DbError(SqlTransaction::kNothingStored);
    return stored;
}

QSqlRecord TableRecord::updateRow(std::optional<Write>* write)
{
    QStringList sets;
    QVariantList values;
    *write = Write{original_.value(keyColumn_), {}};
    for (int i = 0; i < editing_.count(); ++i) {
        if (editing_.value(i) == original_.value(i) && editing_.isNull(i) == original_.isNull(i)) continue;
        sets << quoted(editing_.fieldName(i)) + " = ?";
        values << editing_.value(i);
        (*write)->values.emplace_back(editing_.fieldName(i), editing_.value(i));
    }
    if (!sets.isEmpty()) {
        values << original_.value(keyColumn_);
        Sql::exec(conn_, "UPDATE " + quoted(table_) + " SET " + sets.join(", ") + " WHERE " + quoted(keyColumn_) + " = ?",
                  values);
    }
    // An update that matched no row, or a row no longer there, means another workstation deleted it: nothing
    // was stored, and the typed values stay in the window.
    const QSqlRecord stored = loadByKey(editing_.value(keyColumn_));
    if (stored.isEmpty()) throw Refusal(kRowGone, MessageIcon::Error);
    return stored;
}

QSqlRecord TableRecord::loadByKey(const QVariant& key) const
{
    auto row = Sql::firstRow(conn_, "SELECT " + columnList() + " FROM " + quoted(table_) + " WHERE " +
                                        quoted(keyColumn_) + " = ?",
                             {key});
    return row.value_or(QSqlRecord());
}

void TableRecord::cancel()
{
    if (state_ != State::Insert && state_ != State::Edit) return;
    editing_ = QSqlRecord();
    setState(State::Browse);
    showRow();
}

void TableRecord::remove()
{
    if (state_ != State::Browse || current_ < 0) return;
    Sql::exec(conn_, "DELETE FROM " + quoted(table_) + " WHERE " + quoted(keyColumn_) + " = ?", {key()});
    rows_.erase(rows_.begin() + current_);
    if (current_ >= rowCount()) current_ = rowCount() - 1;
    showRow();
}

QVariant TableRecord::value(const QString& column) const
{
    if (state_ == State::Insert || state_ == State::Edit) return editing_.value(column);
    return current_ >= 0 ? rows_[current_].value(column) : QVariant();
}

QVariant TableRecord::storedValue(const QString& column) const
{
    if (state_ == State::Insert || state_ == State::Edit) return original_.value(column);
    return current_ >= 0 ? rows_[current_].value(column) : QVariant();
}

void TableRecord::setValue(const QString& column, const QVariant& v)
{
    if (state_ != State::Insert && state_ != State::Edit) return;
    editing_.setValue(column, v);
    for (RecordView* view : views_) view->showColumn(column);
}

QMetaType TableRecord::columnType(const QString& column) const
{
    return Sql::columns(conn_, table_).field(column).metaType();
}

QVariant TableRecord::key() const
{
    return value(keyColumn_);
}

RecordBindings& TableRecord::bindings()
{
    if (!bindings_) bindings_ = new RecordBindings(this);
    return *bindings_;
}

void TableRecord::bind(QLineEdit* edit, const QString& column)
{
    bindings().text(edit, column);
}

void TableRecord::attach(RecordView* view)
{
    views_.push_back(view);
}

void TableRecord::detach(RecordView* view)
{
    std::erase(views_, view);
}

void TableRecord::showRow()
{
    for (RecordView* v : views_) v->showRow();
    emit rowChanged();
}

void TableRecord::takeEdits()
{
    // Every view's edits are read before any is taken, so a refused value leaves the row as it was.
    std::vector<std::pair<QString, QVariant>> all;
    for (const RecordView* v : views_) {
        auto e = v->edits();
        all.insert(all.end(), e.begin(), e.end());
    }
    for (const auto& [column, value] : all) editing_.setValue(column, value);
}

void TableRecord::setState(State s)
{
    if (state_ == s) return;
    state_ = s;
    emit stateChanged(s);
}
