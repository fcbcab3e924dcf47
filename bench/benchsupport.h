#pragma once
// What the benchmarks share: best-of timing, draining a statement as a bare run does, and the cost meter that
// counts an action's statements, prepares (the server's counters) and round trips (the delaying proxy's).
#include "platform/connections.h"

#include <QSqlDatabase>
#include <QString>
#include <QTcpSocket>
#include <QVariantList>
#include <functional>
#include <vector>

struct ListQuery;

namespace Bench {
constexpr int kRounds = 5;
constexpr int kWanRounds = 3;

using Work = std::function<void()>;

// An action of a window beside the same statements run bare (rows fetched, nothing shown).
struct Action {
    const char* name;
    Work window;
    Work bare;
};

// The command line every benchmark takes: LOCAL-SETTINGS [WAN-SETTINGS PROXY-CONTROL-PORT]. Reading it also
// puts the program on the local settings and the Brazilian locale.
struct Arguments {
    QString local;
    QString wan;  // empty: no WAN run
    quint16 controlPort = 0;
};
Arguments arguments(int argc, char** argv);

double bestOf(int rounds, const Work& work);
void drain(const QString& statement, const QVariantList& values = {});
// Every connection open on the current settings, so that no action pays for opening one.
void openLinks();

struct Costs {
    long long statements = 0;
    long long prepares = 0;
    long long roundTrips = 0;
};

class CostMeter {
public:
    CostMeter(const QString& localSettings, quint16 controlPort);
    Costs measure(const Work& work);

private:
    Costs read();

    quint16 controlPort_;
    QSqlDatabase status_;
    QTcpSocket control_;
    long long ownStatements_ = 0;
};

// A list read by pages: the time to its first rows, to its totals (count, sums) and, beside them, today's bare
// full read of the same list.
struct FirstRows {
    const char* name;
    Work firstRows;
    Work totals;  // none: the list has no totals of its own
    Work bare;
};
// Opens a paged list as a window does, its first page read; the model lives until the next call.
Work pagedList(Conn conn, const ListQuery& query);
// Prints, for each, "first rows: ACTION: F ms, totals T ms, bare full read B ms, R x" (R = F / B) locally, and
// with a WAN settings file "first rows over WAN: ..., round trips N" through the delaying proxy.
void firstRowsLines(const std::vector<FirstRows>& lists, const QString& local, const QString& wan,
                    quint16 controlPort);

// Times every action locally (window and bare); with a WAN settings file and the proxy's control port, also
// through the proxy, with statements, prepares and round trips on the first run and again. Prints the table.
void runAll(const std::vector<Action>& actions, const QString& local, const QString& wan, quint16 controlPort);
}  // namespace Bench
