#pragma once
// Statements that stand or fall together: begun on a connection, kept only by commit(), rolled back when the
// transaction is left any other way. While one is open on a connection, a lost link is never bridged by
// running a statement again on a new link (that statement would stand alone, outside the transaction): it
// fails, and the server drops what the transaction had written.
//
//     SqlTransaction transaction(Conn::UniConnection1);
//     Sql::exec(Conn::UniConnection1, "insert ...", values);
//     transaction.commit();
#include "platform/connections.h"

class SqlTransaction {
public:
    // Throws DbError when the transaction cannot be begun.
    explicit SqlTransaction(Conn conn);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;

    // Throws DbError when the server does not confirm it; nothing is kept then.
    void commit();

    static bool isOpen(Conn conn);

private:
    void end();

    Conn conn_;
    quint64 link_;
    bool open_ = false;
};
