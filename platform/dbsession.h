#pragma once
// What the client library knows of a connection's session on the server, read without a round trip: the
// session's id (to stop its statement from another link) and whether a transaction is open in it (begun by
// the program or typed by a user), as the server's last answer told.
#include <QSqlDatabase>

namespace DbSession {
// 0 when the connection is not open.
unsigned long id(const QSqlDatabase& db);
bool inTransaction(const QSqlDatabase& db);
}  // namespace DbSession
