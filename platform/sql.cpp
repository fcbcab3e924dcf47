#include "platform/sql.h"

#include "platform/dberror.h"
#include "platform/dbclient.h"
#include "platform/linkwatch.h"
#include "platform/sqlfailure.h"
#include "platform/sqlstatements.h"
#include "platform/sqltransaction.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlError>
#include <limits>

namespace {
enum class Outcome { Done, NotRun, Failed };

// The driver resets a prepared statement on the server before every execution; a link found dead then has
// run nothing, like one found dead while preparing.
bool failedBeforeRunning(const QSqlError& e)
{
    return e.driverText().endsWith(QCoreApplication::translate("QMYSQLResult", "Unable to reset statement"));
}

Outcome execPrepared(QSqlQuery& q, const QSqlDatabase& db, const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i) q.bindValue(i, values[i]);
    const LinkWait wait(db);
    if (q.exec()) return Outcome::Done;
    return failedBeforeRunning(q.lastError()) ? Outcome::NotRun : Outcome::Failed;
}

// A statement of this text prepared earlier on the current link, or a new one. A kept statement is taken only
// with as many values as it was last run with, so no value of an earlier run can stay bound.
Outcome runPrepared(QSqlQuery& q, Conn conn, const QString& statement, const QVariantList& values)
{
    const QSqlDatabase db = Connections::open(conn);
    if (std::optional<QSqlQuery> kept = SqlStatements::take(conn, statement);
        kept && kept->boundValues().size() == values.size()) {
        q = std::move(*kept);
        return execPrepared(q, db, values);
    }
    q = QSqlQuery(db);
    {
        const LinkWait wait(db);
        if (!q.prepare(statement)) return Outcome::NotRun;
    }
    return execPrepared(q, db, values);
}

// A lost link is reported once; the connection is closed so that it opens again. When the statement cannot
// have run (the link was found gone while preparing or resetting it, or before it was sent), it is sent again
// once on a new link, unless a transaction is open there. Prepared statements stay with their link for the
// next run of the same text.
QSqlQuery run(Conn conn, const QString& statement, const QVariantList& values, bool prepared)
{
    // A transaction the server had open on the link (also one a user typed) is lost with it, like ours.
    const bool inTransaction = DbClient::inTransaction(QSqlDatabase::database(Connections::name(conn), false));
    for (int attempt = 0;; ++attempt) {
        QSqlQuery q;
        Outcome outcome = Outcome::Done;
        if (prepared) {
            outcome = runPrepared(q, conn, statement, values);
            if (outcome == Outcome::Done) return SqlStatements::lend(conn, statement, std::move(q));
        } else {
            const QSqlDatabase db = Connections::open(conn);
            q = QSqlQuery(db);
            const LinkWait wait(db);
            if (q.exec(statement)) return q;
            outcome = Outcome::Failed;
        }
        const QSqlError e = q.lastError();
        // Kept statements whose tables changed beyond what the server re-prepares by itself, or a server whose
        // room for prepared statements (shared by every workstation) is full: let ours go and prepare anew.
        if ((e.nativeErrorCode() == "1615" || e.nativeErrorCode() == "1461") && attempt == 0) {
            SqlStatements::forget(conn);
            continue;
        }
        if (!Connections::isLostLink(e.nativeErrorCode())) throw SqlFailure::of(e);
        // Closed first: statements of a closed link are let go without a word to the dead server.
        Connections::discard(conn);
        SqlStatements::forget(conn);
        // 2006: the link was gone before the statement left; 1047: a cluster node that is not part of the
        // working cluster refuses every statement before running it.
        const bool notRun =
            outcome == Outcome::NotRun || e.nativeErrorCode() == "2006" || e.nativeErrorCode() == "1047";
        if (attempt > 0 || !notRun || SqlTransaction::isOpen(conn) || inTransaction) throw SqlFailure::of(e);
    }
}
}  // namespace

QSqlQuery Sql::exec(Conn conn, const QString& statement, const QVariantList& values)
{
    return run(conn, statement, values, true);
}

QVariant Sql::scalar(Conn conn, const QString& statement, const QVariantList& values)
{
    QSqlQuery q = exec(conn, statement, values);
    return q.next() ? q.value(0) : QVariant();
}

std::optional<QSqlRecord> Sql::firstRow(Conn conn, const QString& statement, const QVariantList& values)
{
    QSqlQuery q = exec(conn, statement, values);
    if (!q.next()) return std::nullopt;
    return q.record();
}

QSqlRecord Sql::columns(Conn conn, const QString& table)
{
    // Read through the reconnecting path like any statement; a table's columns do not change while the
    // program runs.
    static QHash<QString, QSqlRecord> known;
    const QString key = Connections::name(conn) + '.' + table.toLower();
    if (const auto it = known.constFind(key); it != known.constEnd()) return *it;
    QString identifier = table;
    const QSqlRecord described = exec(conn, "SELECT * FROM `" + identifier.replace('`', "``") + "` LIMIT 0").record();
    known.insert(key, described);
    return described;
}

int Sql::textWidth(Conn conn, const QString& table, const QString& column)
{
    static QHash<QString, QHash<QString, int>> known;
    const QString key = Connections::name(conn) + '.' + table.toLower();
    auto it = known.find(key);
    if (it == known.end()) {
        QHash<QString, int> widths;
        QSqlQuery q = exec(conn,
                           "select column_name, character_maximum_length from information_schema.columns "
                           "where table_schema = database() and table_name = ? and character_maximum_length is not null",
                           {table});
        while (q.next())
            if (const qint64 width = q.value(1).toLongLong(); width <= std::numeric_limits<int>::max())
                widths.insert(q.value(0).toString().toLower(), int(width));
        it = known.insert(key, widths);
    }
    return it->value(column.toLower());
}

QSqlQuery Sql::execTyped(Conn conn, const QString& statement)
{
    return run(conn, statement, {}, false);
}
