// Times the dashboard's reloads, the client searches and the opening of a ticket on a large database, against
// the same statements run bare (rows fetched, nothing shown), so that what the windows add is seen apart from
// what the server takes. Given a second settings file that reaches the server through the delaying proxy
// (wanproxy.py), it also times every action across that WAN and counts what it costs there: statements (the
// server's own counters), statements prepared, and round trips (counted by the proxy), on its first run and
// when it runs again.
#include "app/clientsearch.h"
#include "app/dashboard.h"
#include "app/dashboardqueries.h"
#include "platform/application.h"
#include "platform/session.h"
#include "platform/settings.h"
#include "platform/sql.h"
#include "platform/windows.h"
#include "tickets/ticketqueries.h"
#include "tickets/ticketwindow.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpSocket>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
constexpr int kRounds = 5;
constexpr int kWanRounds = 3;

using Work = std::function<void()>;

struct Action {
    const char* name;
    Work window;
    Work bare;
};

double bestOf(int rounds, const Work& work)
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

void drain(const QString& statement, const QVariantList& values = {})
{
    QSqlQuery q = Sql::exec(Conn::UniConnection1, statement, values);
    while (q.next()) q.record();
}

void bareCounters(bool master, const QVariantList& user)
{
    drain(DashboardQueries::counters(master), user);
}

void bareReload(bool master, const QVariantList& mine)
{
    if (mine.isEmpty()) {
        drain(DashboardQueries::allSummary());
        drain(DashboardQueries::allList());
    } else {
        drain(DashboardQueries::mineSummary(), mine);
        drain(DashboardQueries::mineList(), mine);
    }
    bareCounters(master, master ? QVariantList{} : QVariantList{mine.value(0)});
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
void openLinks()
{
    Connections::closeAll();
    for (Conn c : {Conn::UniConnection1, Conn::MySqlDatabase1, Conn::DbRemoto}) Connections::open(c);
}
}  // namespace

int main(int argc, char** argv)
{
    VarnelApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const QString local = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QString wan = argc > 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (!local.isEmpty()) Settings::useFile(local);

    std::printf("tickets: %lld, open: %lld\n",
                Sql::scalar(Conn::UniConnection1, "select count(*) from CadChamados").toLongLong(),
                Sql::scalar(Conn::UniConnection1, "select count(*) from CadChamados where DtEncerrado is null").toLongLong());

    TicketDashboard dashboard;
    ClientQuickSearch clients;
    Session& session = Session::current();
    session.codUsuario = "1";
    dashboard.btnAtualizarClick();
    const QVariant ticket = dashboard.selectedTicket();
    Windows::setDriver([](QDialog* d) { return d->result(); });
    const auto ticketRow =
        Sql::firstRow(Conn::UniConnection1, "select codcli, CNPJ from CadChamados where CodChamado = ?", {ticket});
    const qlonglong ticketClient = ticketRow ? ticketRow->value(0).toLongLong() : 0;
    const QString ticketCnpj = ticketRow ? ticketRow->value(1).toString() : QString();

    const std::vector<Action> actions{
        {"all tickets, master user",
         [&] {
             session.codUsuario = "1";
             dashboard.btnAtualizarClick();
         },
         [] { bareReload(true, {}); }},
        {"my tickets, user 7",
         [&] {
             session.codUsuario = "7";
             dashboard.btnMeusChamadosClick();
         },
         [] { bareReload(false, {"7", "7"}); }},
        {"counters only, user 7",
         [&] {
             session.codUsuario = "7";
             dashboard.refreshCounters();
         },
         [] { bareCounters(false, {"7"}); }},
        {"client list at start-up, every client", [&] { clients.showAll(); },
         [] { drain(ClientQuickSearch::allStatement()); }},
        {"quick search for a part of a name", [&] { clients.search("00123"); },
         [] {
             const QString pattern = "%00123%";
             drain(ClientQuickSearch::searchStatement(), {pattern, pattern, pattern});
         }},
        {"ticket window on a dashboard ticket",
         [&] {
             session.codUsuario = "1";
             session.abrirChamadoSelecionado = "S";
             Windows::open<TfrmAberturaChamado>(nullptr, ticket);
         },
         [&] {
             const auto [lists, listValues] = LookupQuery::together(
                 {TicketQueries::kTypes, TicketQueries::kActiveUsers, TicketQueries::kProducts});
             drain(lists, listValues);
             drain("select * from CadChamados where CodChamado = ?", {ticket});
             if (ticketClient > 0)
                 drain(TicketQueries::kClientByCode, {ticketClient});
             else
                 drain(TicketQueries::kClientByCnpj, {ticketCnpj});
             drain(TicketQueries::kRequesters, {ticketClient});
             drain(TicketQueries::kFollowUps, {ticket});
         }},
    };

    std::vector<std::pair<double, double>> localTimes;
    for (const Action& a : actions) localTimes.emplace_back(bestOf(kRounds, a.window), bestOf(kRounds, a.bare));

    if (wan.isEmpty()) {
        std::printf("%-40s %10s %10s\n", "best of 5, local", "window ms", "bare ms");
        for (size_t i = 0; i < actions.size(); ++i)
            std::printf("%-40s %10.1f %10.1f\n", actions[i].name, localTimes[i].first, localTimes[i].second);
        return 0;
    }

    CostMeter meter(local, quint16(QString::fromLocal8Bit(argv[3]).toUInt()));
    Settings::useFile(wan);
    openLinks();
    std::printf("%-40s %9s %9s %11s %7s %9s %11s\n", "", "local", "bare", "50 ms RTT", "", "prepared",
                "round trips");
    std::printf("%-40s %9s %9s %11s %7s %9s %11s\n", "action (best of 5 local, 3 WAN)", "ms", "ms", "ms",
                "stmts", "1st/again", "1st/again");
    for (size_t i = 0; i < actions.size(); ++i) {
        const Action& a = actions[i];
        const Costs first = meter.measure(a.window);
        const double wanMs = bestOf(kWanRounds, a.window);
        const Costs again = meter.measure(a.window);
        std::printf("%-40s %9.1f %9.1f %11.1f %7lld %9s %11s\n", a.name, localTimes[i].first, localTimes[i].second,
                    wanMs, again.statements, qPrintable(QString("%1/%2").arg(first.prepares).arg(again.prepares)),
                    qPrintable(QString("%1/%2").arg(first.roundTrips).arg(again.roundTrips)));
    }
    return 0;
}
