/*
 * Reads the session id and the open-transaction flag from the client library's own handle of a Qt
 * connection, with no query sent; the result is 0 or false when the connection is closed.
 */
#include "platform/dbsession.h"

#include <QSqlDriver>
#include <QVariant>
#include <mysql.h>

namespace {
MYSQL* handleOf(const QSqlDatabase& db)
{
    if (!db.isOpen()) return nullptr;
    const QVariant handle = db.driver()->handle();
    // A handle of any other type yields null instead of being cast.
    if (handle.metaType() != QMetaType::fromType<MYSQL*>()) return nullptr;
    return handle.value<MYSQL*>();
}
}  // namespace

unsigned long DbSession::id(const QSqlDatabase& db)
{
    MYSQL* mysql = handleOf(db);
    return mysql ? mysql_thread_id(mysql) : 0;
}

bool DbSession::inTransaction(const QSqlDatabase& db)
{
    MYSQL* mysql = handleOf(db);
    unsigned int status = 0;
    if (!mysql || mariadb_get_infov(mysql, MARIADB_CONNECTION_SERVER_STATUS, &status) != 0) return false;
    return (status & SERVER_STATUS_IN_TRANS) != 0;
}
