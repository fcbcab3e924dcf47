#pragma once
// Prepared statements kept for the life of their link: preparing costs a round trip to the server, so each
// connection keeps the statements it has run, keyed by their text, and runs them again with new values.
// A statement handed out belongs to its caller alone until the caller's last copy of the query is gone; only
// then is it idle again, so a caller that holds a result while other statements run never sees it overwritten.
#include "platform/connections.h"

#include <QSqlQuery>
#include <QString>
#include <optional>

namespace SqlStatements {
// An idle statement with this text prepared on the connection's current link, or nothing. Statements of an
// earlier link are dropped here.
std::optional<QSqlQuery> take(Conn conn, const QString& statement);
// The executed statement wrapped as the caller's own query.
QSqlQuery lend(Conn conn, const QString& statement, QSqlQuery executed);
// Drops the connection's idle statements (its link is going).
void forget(Conn conn);
// Results of the connection that callers still hold.
int lent(Conn conn);
}  // namespace SqlStatements
