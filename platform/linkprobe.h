#pragma once
// A short look at a server from a connection of its own (seconds, not minutes, to connect and to answer):
// whether the session of one of the program's links is still working on a statement there, and the end of
// such a session, so that a statement of a link given up cannot come to the server late and be run.
#include <QSqlDatabase>
#include <QString>

// The server and account of a link and its session there.
struct LinkSession {
    QString host;
    int port = 0;
    QString user, password, database, options;
    qulonglong thread = 0;
    int socket = -1;  // the client's end of the link
    bool known() const { return thread != 0; }
};

namespace LinkProbe {
// Seconds the probe waits to connect and for an answer.
constexpr int kTimeoutSeconds = 2;

enum class Seen { Busy, Idle, Unreachable };

// The session of an open connection (unknown for a connection that is not open on a server).
LinkSession sessionOf(const QSqlDatabase& db);
// Whether the server is running a statement for the session (Busy), has none of it or no longer knows it
// (Idle), or cannot be reached at all.
Seen look(const LinkSession& session);
// Ends the session where the server still knows it and waits until it is gone: true when the server says it
// is gone, false when the server could not be reached.
bool end(const LinkSession& session);
}  // namespace LinkProbe
