// Times the dashboard's reloads, the client searches and the opening of a ticket on a large database, against
// the same statements run bare (rows fetched, nothing shown), so that what the windows add is seen apart from
// what the server takes. Given a second settings file that reaches the server through the delaying proxy
// (wanproxy.py), it also times every action across that WAN and counts what it costs there: statements (the
// server's own counters), statements prepared, and round trips (counted by the proxy), on its first run and
// when it runs again.
#include "app/clientsearch.h"
#include "app/dashboard.h"
#include "app/dashboardqueries.h"
#include "bench/benchsupport.h"
#include "platform/application.h"
#include "platform/session.h"
#include "platform/settings.h"
#include "platform/sql.h"
#include "platform/windows.h"
#include "tickets/ticketwindow.h"

#include <QLocale>
#include <QSqlQuery>
#include <cstdio>
#include <vector>

using namespace Bench;

namespace {
constexpr int kRounds = 5;
constexpr int kWanRounds = 3;

struct Action {
    const char* name;
    Work window;
    Work bare;
};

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
             drain("select * from CadChamados where CodChamado = ?", {ticket});
             drain("select * from cadcliente where cnpj = ?", {""});
             drain("select * from ChamadosItens where codchamado = ?", {ticket});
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
