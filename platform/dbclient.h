#pragma once
// The MariaDB client library, with OpenSSL under it, is not part of the program's start: it comes with the
// first database connection, through a library of the program's own (platform/dbclient/) that stands in for
// the client library's connect function (see dbtls.h). That library is loaded, its symbols seen by every
// library loaded after it, before Qt's MySQL driver is; every connection is added here for that.
#include <QSqlDatabase>

namespace DbClient {
// A connection of Qt's MySQL driver under the name, the program's client library loaded first.
QSqlDatabase addConnection(const QString& name);

// True when the driver's connections pass through the program's connect: the program's library came before
// the driver, and the client library's own connect is there to hand over to.
bool connectStoodIn();

// What the client library knows of an open connection's session, without a round trip; 0 or false when the
// connection is not open.
unsigned long sessionId(const QSqlDatabase& db);
bool inTransaction(const QSqlDatabase& db);
// The connection's socket; -1 when it is not open.
int socket(const QSqlDatabase& db);
}  // namespace DbClient
