#pragma once
// A statement whose answer never comes. A server that lost power or a network cut without a reset leaves the
// link's socket waiting until TCP gives up, a quarter of an hour later. While a statement of the program waits,
// a watcher looks at it: once nothing has come over the link for a few seconds it asks the server, on a
// connection of its own, whether the link's session is still running the statement; when the server no
// longer is (or cannot be reached) twice in a row, the link is shut, and the statement fails at once with a
// lost link. A long statement on a live server (the cash flow of a year) is never cut: the server says it is
// busy with it.
//
//     LinkWait wait(db);   // around every call that waits for the server on db
//     q.exec();
#include <QSqlDatabase>
#include <QtGlobal>

namespace LinkWatch {
// The longest a lost link is waited on: nothing heard for kQuietSeconds, then two looks at the server of up to
// twice LinkProbe::kTimeoutSeconds each, kQuietSeconds apart.
constexpr int kQuietSeconds = 2;
constexpr int kBoundSeconds = 10;
// Links shut by the watcher since the program started.
int linksShut();
}  // namespace LinkWatch

class LinkWait {
public:
    explicit LinkWait(const QSqlDatabase& db);
    ~LinkWait();
    LinkWait(const LinkWait&) = delete;
    LinkWait& operator=(const LinkWait&) = delete;

private:
    quint64 id_ = 0;
};
