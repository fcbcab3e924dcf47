#include "platform/sql.h"

#include "platform/dberror.h"

#include <QSqlError>

namespace {
DbError errorOf(const QSqlError& e)
{
    return DbError(e.databaseText().isEmpty() ? e.text() : e.databaseText(), e.nativeErrorCode());
}

bool tryExec(QSqlQuery& q, const QString& statement, const QVariantList& values, bool prepared)
{
    if (!prepared) return q.exec(statement);
    if (!q.prepare(statement)) return false;
    for (const QVariant& v : values) q.addBindValue(v);
    return q.exec();
}

// A lost link is reported once; the connection is closed so that it opens again. When the server had gone
// away before the statement was sent, the statement was never run and is safely sent again on a new link.
QSqlQuery run(Conn conn, const QString& statement, const QVariantList& values, bool prepared)
{
    for (int attempt = 0;; ++attempt) {
        QSqlQuery q(Connections::open(conn));
        if (tryExec(q, statement, values, prepared)) return q;
        const QSqlError e = q.lastError();
        if (!Connections::isLinkError(e.nativeErrorCode())) throw errorOf(e);
        Connections::discard(conn);
        if (attempt > 0 || e.nativeErrorCode() != "2006") throw errorOf(e);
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

QSqlQuery Sql::execTyped(Conn conn, const QString& statement)
{
    return run(conn, statement, {}, false);
}
