#pragma once
// Every statement of the program goes through here: prepared, with every value bound, never pasted into the
// text. A refused statement throws DbError with the server's message. Each connection keeps the statements it
// has prepared and runs them again with new values (one round trip less each time); the query returned is the
// caller's alone for as long as the caller keeps a copy of it, whatever else runs meanwhile.
#include "platform/connections.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <QVariantList>
#include <optional>

namespace Sql {
QSqlQuery exec(Conn conn, const QString& statement, const QVariantList& values = {});
// First column of the first row, or an invalid QVariant when there is no row.
QVariant scalar(Conn conn, const QString& statement, const QVariantList& values = {});
// First row, or nothing.
std::optional<QSqlRecord> firstRow(Conn conn, const QString& statement, const QVariantList& values = {});
// The columns of a table as the server describes them, read once per table and connection.
QSqlRecord columns(Conn conn, const QString& table);
// The room of a table's text column in characters (the driver's field length counts the link's bytes, four
// a character on utf8mb4), read once per table and connection; 0 for a column that is no text or unknown.
int textWidth(Conn conn, const QString& table, const QString& column);
// Runs text typed by a user as it stands (the command window's job); nothing else may call this.
QSqlQuery execTyped(Conn conn, const QString& statement);
}  // namespace Sql
