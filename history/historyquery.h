#pragma once
// What the history of one row is read with: one line per column changed, newest change first, the columns of a
// change in the table's order. A column whose value is never written (a password) says so instead.
#include <QString>
#include <QVariantList>

namespace HistoryQuery {
// The statement (with its values) listing the history of the row of table whose key is given.
QString statement();
QVariantList values(const QString& table, const QVariant& key);
// How the list and its print name the row: "Cliente 12"; the table's name where it has no name of its own.
QString subject(const QString& table, const QVariant& key);
// Only the master user reads the users' history.
bool mayRead(const QString& table);
}  // namespace HistoryQuery
