#pragma once
// Statements that stand or fall together: begun on a connection, kept only by commit(), rolled back when the
// transaction is left any other way. While one is open on a connection, a lost link is never bridged by
// running a statement again on a new link (that statement would stand alone, outside the transaction): it
// fails, and the server drops what the transaction had written.
//
// A link lost while COMMIT is on its way leaves the outcome open: the server may have kept the transaction.
// The old session is ended where its server still knows it (so that the COMMIT cannot arrive late), and the
// caller's question, asked on a new link, tells whether what it wrote is there.
//
//     SqlTransaction transaction(Conn::UniConnection1);
//     Sql::exec(Conn::UniConnection1, "insert ...", values);
//     transaction.commit([&] { return Sql::scalar(Conn::UniConnection1, "select count(*) ...", key) == 1; });
#include "platform/connections.h"
#include "platform/dberror.h"
#include "platform/linkprobe.h"

#include <functional>

// No server could say whether a transaction whose COMMIT lost its link was kept.
class CommitUnknown : public DbError {
public:
    CommitUnknown();
};

class SqlTransaction {
public:
    // Asked on a new link after the answer to COMMIT was lost: true when what the transaction wrote is there.
    using Kept = std::function<bool()>;

    static inline const QString kNothingStored =
        QStringLiteral("A conexão com o servidor caiu durante a gravação; nada foi gravado.");

    // Throws DbError when the transaction cannot be begun.
    explicit SqlTransaction(Conn conn);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;

    // Returns when the transaction is kept. Throws DbError when it is not (nothing is kept then), and
    // CommitUnknown when the link was lost on the way and kept could not be asked (or none was given).
    void commit(const Kept& kept = {});

    static bool isOpen(Conn conn);

private:
    void end();
    void settle(const Kept& kept);

    Conn conn_;
    quint64 link_;
    LinkSession session_;
    bool open_ = false;
};
