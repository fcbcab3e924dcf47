#pragma once
// The program's three named database connections. All reach the same database with the account of the
// settings file; each is opened on its first statement and opened again after the link was lost, so the
// next command works once the server is back. When the settings name several servers (the nodes of a
// cluster), a connection opens on the first that answers, and a lost link opens again on the next one.
#include <QSqlDatabase>
#include <QString>

struct DatabaseSettings;

enum class Conn { UniConnection1, MySqlDatabase1, DbRemoto };

namespace Connections {
QString name(Conn conn);
// The connection, opened if needed. Throws DbError with the server's message when it cannot be opened.
QSqlDatabase open(Conn conn);
// Opens and closes a connection of its own with these settings, as the program's connections would open:
// throws DbError with the same words when it cannot.
void probe(const DatabaseSettings& settings);
// Names the logged-in user and the workstation again on the open connections (after a login); a connection
// opened later names them when it opens.
void signAll();
// Marks a connection whose link was lost, so that the next use opens it again.
void discard(Conn conn);
void closeAll();
// A connection of the calling thread's own (a background worker's: a connection serves only the thread that
// made it), under its own name, made with the same settings, TLS and options as the one it is like; opened
// if needed. Throws DbError like open().
QSqlDatabase openOwn(const QString& connectionName, Conn like);
bool isOpen(Conn conn);
// The number of the link the connection runs on, new at every opening (0 while closed), so that what was
// made on an earlier link, such as a prepared statement, can tell that it is gone.
quint64 link(Conn conn);
// True for the client error codes that mean the link to the server is gone (or, opening, was never made).
bool isLinkError(const QString& nativeCode);
// The same for a link that was open: a TLS link also reports its loss as a TLS error (2026), which while
// opening is the server's refusal of the certificate.
bool isLostLink(const QString& nativeCode);
}  // namespace Connections
