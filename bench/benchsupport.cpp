/*
 * Timing and cost-counting helpers the benchmarks share. bestOf keeps the fastest of several runs
 * in milliseconds; CostMeter reads the server's global Questions and Com_stmt_prepare counters on
 * its own link, and the proxy's round-trip count over a control socket, before and after a piece
 * of work. runAll and firstRowsLines time everything on the local settings first, then, given a
 * WAN settings file, repeat through the proxy with costs. The meter's constructor puts the program
 * back on the local settings, which is why the WAN file is applied only after it is built.
 */
#include "bench/benchsupport.h"

#include "platform/connections.h"
#include "platform/listmodel.h"
#include "platform/settings.h"
#include "platform/sql.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cstdio>

double Bench::bestOf(int rounds, const Work& work)
{
    // Starts far above any real run so the first round always replaces it; zero rounds return 1e9.
    double best = 1e9;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        // Nanoseconds over 1e6 give milliseconds with a fraction: 2,500,000 ns gives 2.5.
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

void Bench::drain(const QString& statement, const QVariantList& values)
{
    // Each row's record is taken so the whole result is fetched, as a bare read does.
    QSqlQuery q = Sql::exec(Conn::UniConnection1, statement, values);
    while (q.next()) q.record();
}

void Bench::openLinks()
{
    // Closing first makes the opens below use the settings file now in force, not links left from
    // earlier settings.
    Connections::closeAll();
    for (Conn c : {Conn::UniConnection1, Conn::MySqlDatabase1, Conn::DbRemoto}) Connections::open(c);
}

// The server's statement counters are read on a link of the bench's own, straight to the server.
Bench::CostMeter::CostMeter(const QString& localSettings, quint16 controlPort) : controlPort_(controlPort)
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
    // Two back-to-back reads give the change one read itself causes in Questions; measure
    // subtracts it from every result.
    const Costs a = read(), b = read();
    ownStatements_ = b.statements - a.statements;
}

Bench::Costs Bench::CostMeter::measure(const Work& work)
{
    const Costs before = read();
    work();
    const Costs after = read();
    // Only statements are corrected for the meter's own reads; prepares and round trips are plain
    // differences.
    return {after.statements - before.statements - ownStatements_, after.prepares - before.prepares,
            after.roundTrips - before.roundTrips};
}

Bench::Costs Bench::CostMeter::read()
{
    Costs c;
    QSqlQuery q(status_);
    q.exec("SHOW GLOBAL STATUS WHERE Variable_name IN ('Questions', 'Com_stmt_prepare')");
    while (q.next()) {
        // Any row that is not Questions is Com_stmt_prepare, the only other name the WHERE admits.
        if (q.value(0).toString() == "Questions") c.statements = q.value(1).toLongLong();
        else c.prepares = q.value(1).toLongLong();
    }
    control_.write("count\n");
    // Waits up to five seconds for each chunk until a whole line is in; a silent proxy aborts the
    // run.
    while (!control_.canReadLine())
        if (!control_.waitForReadyRead(5000)) qFatal("the proxy does not answer");
    // The first space-separated field of the reply is the round-trip count; a non-numeric field
    // reads as 0.
    c.roundTrips = control_.readLine().split(' ').value(0).toLongLong();
    return c;
}

Bench::Arguments Bench::arguments(int argc, char** argv)
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    Arguments a;
    // Two arguments are needed beyond the local file for a WAN run, so with exactly two arguments
    // the second is ignored.
    if (argc > 1) a.local = QString::fromLocal8Bit(argv[1]);
    if (argc > 3) {
        a.wan = QString::fromLocal8Bit(argv[2]);
        // Non-numeric text gives 0, and the cast keeps only the low 16 bits of larger numbers.
        a.controlPort = quint16(QString::fromLocal8Bit(argv[3]).toUInt());
    }
    if (!a.local.isEmpty()) Settings::useFile(a.local);
    return a;
}

void Bench::runAll(const std::vector<Action>& actions, const QString& local, const QString& wan, quint16 controlPort)
{
    if (!local.isEmpty()) {
        Settings::useFile(local);
        openLinks();
    }
    std::vector<std::pair<double, double>> localTimes;
    for (const Action& a : actions)
        localTimes.emplace_back(a.window ? bestOf(kRounds, a.window) : 0, bestOf(kRounds, a.bare));

    if (wan.isEmpty()) {
        std::printf("%-44s %10s %10s\n", "best of 5, local", "window ms", "bare ms");
        for (size_t i = 0; i < actions.size(); ++i)
            std::printf("%-44s %10.1f %10.1f\n", actions[i].name, localTimes[i].first, localTimes[i].second);
        return;
    }

    CostMeter meter(local, controlPort);
    Settings::useFile(wan);
    openLinks();
    std::printf("%-44s %9s %9s %11s %11s %7s %9s %11s\n", "", "local", "bare", "50 ms RTT", "50 ms RTT", "",
                "prepared", "round trips");
    std::printf("%-44s %9s %9s %11s %11s %7s %9s %11s\n", "action (best of 5 local, 3 WAN)", "ms", "ms", "ms",
                "bare ms", "stmts", "1st/again", "1st/again");
    for (size_t i = 0; i < actions.size(); ++i) {
        const Action& a = actions[i];
        // An action without a window is measured bare.
        const Work& work = a.window ? a.window : a.bare;
        const Costs first = meter.measure(work);
        // The WAN timing rounds fall between the two measures, so first is taken before any of
        // them and again after all.
        const double wanMs = a.window ? bestOf(kWanRounds, a.window) : 0;
        const double wanBareMs = bestOf(kWanRounds, a.bare);
        const Costs again = meter.measure(work);
        // Zero, the value for an action with no window, prints as a dash.
        const auto shown = [](double ms) { return ms > 0 ? QString::number(ms, 'f', 1) : QString("-"); };
        std::printf("%-44s %9s %9.1f %11s %11.1f %7lld %9s %11s\n", a.name, qPrintable(shown(localTimes[i].first)),
                    localTimes[i].second, qPrintable(shown(wanMs)), wanBareMs, again.statements,
                    qPrintable(QString("%1/%2").arg(first.prepares).arg(again.prepares)),
                    qPrintable(QString("%1/%2").arg(first.roundTrips).arg(again.roundTrips)));
    }
}

Bench::Work Bench::pagedList(Conn conn, const ListQuery& query)
{
    return [conn, query] {
        // Every closure this function returns shares this one static, so a call from any list
        // deletes whichever model was opened last; the first delete is on null.
        static SqlListModel* list = nullptr;
        delete list;
        list = new SqlListModel({});
        list->open(conn, query);
    };
}

void Bench::firstRowsLines(const std::vector<FirstRows>& lists, const QString& local, const QString& wan,
                           quint16 controlPort)
{
    const auto line = [](const char* title, const FirstRows& l, int rounds, const QString& tail) {
        const double first = bestOf(rounds, l.firstRows);
        // A list without totals shows a dash and runs nothing for them.
        const double totals = l.totals ? bestOf(rounds, l.totals) : 0;
        const double bare = bestOf(rounds, l.bare);
        // The ratio is first rows over the bare full read; a bare time of 0 prints 0 instead of
        // dividing.
        std::printf("%s: %s: %.1f ms, totals %s ms, bare full read %.1f ms, %.2f x%s\n", title, l.name, first,
                    l.totals ? qPrintable(QString::number(totals, 'f', 1)) : "-", bare, bare > 0 ? first / bare : 0,
                    qPrintable(tail));
    };
    // Links opened on other settings (an earlier WAN run) are closed: the local lines go to the local server.
    if (!local.isEmpty()) {
        Settings::useFile(local);
        openLinks();
    }
    for (const FirstRows& l : lists) line("first rows", l, kRounds, {});
    if (wan.isEmpty()) return;
    CostMeter meter(local, controlPort);
    Settings::useFile(wan);
    openLinks();
    for (const FirstRows& l : lists) {
        meter.measure(l.firstRows);  // the statements prepared once
        // Only this second measure's round trips are printed.
        const Costs again = meter.measure(l.firstRows);
        line("first rows over WAN", l, kWanRounds, QString(", round trips %1").arg(again.roundTrips));
    }
}
