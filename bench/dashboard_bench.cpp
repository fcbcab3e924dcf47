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
#include "platform/listmodel.h"
#include "platform/session.h"
#include "platform/sql.h"
#include "platform/windows.h"
#include "tickets/ticketqueries.h"
#include "tickets/ticketwindow.h"

#include <cstdio>
#include <vector>

namespace {
using Bench::drain;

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
    const Bench::Arguments args = Bench::arguments(argc, argv);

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

    const std::vector<Bench::Action> actions{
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

    Bench::runAll(actions, args.local, args.wan, args.controlPort);
    // The dashboard's list and the client list by pages: the first page beside the whole list read bare.
    Bench::firstRowsLines(
        {{"dashboard, all tickets",
          Bench::pagedList(Conn::UniConnection1, ListQuery{{{DashboardQueries::allRows()}}, {{"DtPrevisao"}}, {"codchamado"}}),
          [] { drain(DashboardQueries::counters(true)); }, [] { drain(DashboardQueries::allList()); }},
         {"client list at start-up", [&] { clients.showAll(); }, {},
          [] { drain(ClientQuickSearch::allStatement()); }}},
        args.local, args.wan, args.controlPort);
    return 0;
}
