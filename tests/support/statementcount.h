#pragma once
// What a connection has sent the server so far: statements run (prepared ones at each execution) and
// statements prepared, each a round trip. A window's opening is measured as the difference, so tests hold it
// to a handful of round trips without timing anything.
#include "platform/sql.h"

namespace StatementCount {
inline int roundTrips(Conn conn)
{
    return Sql::scalar(conn,
                       "select sum(variable_value) from information_schema.session_status"
                       " where variable_name in ('QUESTIONS', 'COM_STMT_PREPARE')")
        .toInt();
}

// The round trips the command costs on the connection (the reading after it not counted).
template <class F>
int of(Conn conn, F command)
{
    const int before = roundTrips(conn);
    command();
    return roundTrips(conn) - before - 1;
}
}  // namespace StatementCount
