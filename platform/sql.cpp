#include "platform/sql.h"

#include "platform/dberror.h"

#include <QHash>
#include <QSqlError>

namespace {
DbError errorOf(const QSqlError& e)
{
    return DbError(e.databaseText().isEmpty() ? e.text() : e.databaseText(), e.nativeErrorCode());
}

enum class Stage { Done, Prepare, Execute };

// Where a statement failed: a failed prepare has run nothing on the server.
Stage tryExec(QSqlQuery& q, const QString& statement, const QVariantList& values, bool prepared)
{
    if (!prepared) return q.exec(statement) ? Stage::Done : Stage::Execute;
    if (!q.prepare(statement)) return Stage::Prepare;
    for (const QVariant& v : values) q.addBindValue(v);
    return q.exec() ? Stage::Done : Stage::Execute;
}

// A lost link is reported once; the connection is closed so that it opens again. When the statement cannot
// have run (the link was found gone while preparing it, or before it was sent), it is sent again once on a
// new link.
QSqlQuery run(Conn conn, const QString& statement, const QVariantList& values, bool prepared)
{
    for (int attempt = 0;; ++attempt) {
        QSqlQuery q(Connections::open(conn));
        const Stage failed = tryExec(q, statement, values, prepared);
        if (failed == Stage::Done) return q;
        const QSqlError e = q.lastError();
        if (!Connections::isLinkError(e.nativeErrorCode())) throw errorOf(e);
        Connections::discard(conn);
        const bool notRun = failed == Stage::Prepare || e.nativeErrorCode() == "2006";
        if (attempt > 0 || !notRun) throw errorOf(e);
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

QSqlQuery Sql::execTyped(Conn conn, const QString& statement)
{
    return run(conn, statement, {}, false);
}
