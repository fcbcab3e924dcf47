#pragma once
// What the benchmarks share: the best time of a few rounds, and what an action costs on the server (statements,
// statements prepared) and on the wire (round trips, counted by the delaying proxy wanproxy.py).
#include "platform/connections.h"
#include "platform/settings.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpSocket>
#include <algorithm>
#include <functional>

namespace Bench {
using Work = std::function<void()>;

inline double bestOf(int rounds, const Work& work)
{
    double best = 1e9;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

// What an action cost: the server's statement counters (read on a link of the bench's own, straight to the
// server) and the proxy's round trips.
struct Costs {
    long long statements = 0;
    long long prepares = 0;
    long long roundTrips = 0;
};

class CostMeter {
public:
    CostMeter(const QString& localSettings, quint16 controlPort) : controlPort_(controlPort)
    {
        Settings::useFile(localSettings);
        const DatabaseSettings s = Settings::database();
        status_ = QSqlDatabase::addDatabase("QMYSQL", "bench_status");
        status_.setHostName(s.host);
        status_.setPort(s.port);
        status_.setUserName(s.user);
        status_.setPassword(s.password);
        if (!s.socket.isEmpty()) status_.setConnectOptions("UNIX_SOCKET=" + s.socket);
        if (!status_.open()) qFatal("no status link");
        control_.connectToHost("127.0.0.1", controlPort_);
        if (!control_.waitForConnected(5000)) qFatal("no proxy control port");
        const Costs a = read(), b = read();
        ownStatements_ = b.statements - a.statements;
    }

    Costs measure(const Work& work)
    {
        const Costs before = read();
        work();
        const Costs after = read();
        return {after.statements - before.statements - ownStatements_, after.prepares - before.prepares,
                after.roundTrips - before.roundTrips};
    }

private:
    Costs read()
    {
        Costs c;
        QSqlQuery q(status_);
        q.exec("SHOW GLOBAL STATUS WHERE Variable_name IN ('Questions', 'Com_stmt_prepare')");
        while (q.next()) {
            if (q.value(0).toString() == "Questions") c.statements = q.value(1).toLongLong();
            else c.prepares = q.value(1).toLongLong();
        }
        control_.write("count\n");
        while (!control_.canReadLine())
            if (!control_.waitForReadyRead(5000)) qFatal("the proxy does not answer");
        c.roundTrips = control_.readLine().split(' ').value(0).toLongLong();
        return c;
    }

    quint16 controlPort_;
    QSqlDatabase status_;
    QTcpSocket control_;
    long long ownStatements_ = 0;
};

// Every connection open on the current settings, so that no action pays for opening one.
inline void openLinks()
{
    Connections::closeAll();
    for (Conn c : {Conn::UniConnection1, Conn::MySqlDatabase1, Conn::DbRemoto}) Connections::open(c);
}
}  // namespace Bench
