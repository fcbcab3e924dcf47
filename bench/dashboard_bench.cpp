// Times the dashboard's reloads and the opening of a ticket on a large database, against the same
// statements run bare (rows fetched, nothing shown), so that what the windows add is seen apart from what
// the server takes.
#include "app/clientsearch.h"
#include "app/dashboard.h"
#include "app/dashboardqueries.h"
#include "platform/application.h"
#include "platform/session.h"
#include "platform/settings.h"
#include "platform/sql.h"
#include "platform/windows.h"
#include "tickets/ticketwindow.h"

#include <QElapsedTimer>
#include <QLocale>
#include <cstdio>
#include <functional>

namespace {
constexpr int kRounds = 5;

double bestOf(const std::function<void()>& work)
{
    double best = 1e9;
    for (int i = 0; i < kRounds; ++i) {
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

void bareReload(bool master, const QVariantList& mine)
{
    using DashboardQueries::Due;
    if (mine.isEmpty()) {
        drain(DashboardQueries::allSummary());
        drain(DashboardQueries::allList());
    } else {
        drain(DashboardQueries::mineSummary(), mine);
        drain(DashboardQueries::mineList(), mine);
    }
    const QVariantList user = master ? QVariantList{} : QVariantList{mine.value(0)};
    for (Due due : {Due::Any, Due::Today, Due::Overdue}) drain(DashboardQueries::counter(due, master), user);
}

void report(const char* what, double window, double bare)
{
    std::printf("%-46s %9.1f ms %9.1f ms\n", what, window, bare);
}
}  // namespace

int main(int argc, char** argv)
{
    VarnelApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    if (argc > 1) Settings::useFile(QString::fromLocal8Bit(argv[1]));

    std::printf("tickets: %lld, open: %lld\n",
                Sql::scalar(Conn::UniConnection1, "select count(*) from CadChamados").toLongLong(),
                Sql::scalar(Conn::UniConnection1, "select count(*) from CadChamados where DtEncerrado is null").toLongLong());
    std::printf("%-46s %12s %12s\n", "best of 5", "window", "bare");

    TicketDashboard dashboard;
    Session& session = Session::current();
    session.codUsuario = "1";
    report("all tickets, master user", bestOf([&] { dashboard.btnAtualizarClick(); }), bestOf([] { bareReload(true, {}); }));
    session.codUsuario = "7";
    report("my tickets, user 7", bestOf([&] { dashboard.btnMeusChamadosClick(); }),
           bestOf([] { bareReload(false, {"7", "7"}); }));
    report("counters only, user 7", bestOf([&] { dashboard.refreshCounters(); }), bestOf([] {
               using DashboardQueries::Due;
               for (Due due : {Due::Any, Due::Today, Due::Overdue}) drain(DashboardQueries::counter(due, false), {"7"});
           }));

    ClientQuickSearch clients;
    report("client list at start-up, every client", bestOf([&] { clients.showAll(); }),
           bestOf([] { drain(ClientQuickSearch::allStatement()); }));
    report("quick search for a part of a name", bestOf([&] { clients.search("00123"); }), bestOf([] {
               const QString pattern = "%00123%";
               drain(ClientQuickSearch::searchStatement(), {pattern, pattern, pattern});
           }));

    session.codUsuario = "1";
    dashboard.btnAtualizarClick();
    const QVariant ticket = dashboard.selectedTicket();
    session.abrirChamadoSelecionado = "S";
    Windows::setDriver([](QDialog* d) { return d->result(); });
    report("ticket window on a dashboard ticket", bestOf([&] { Windows::open<TfrmAberturaChamado>(nullptr, ticket); }),
           bestOf([&] {
               drain("select * from CadChamados where CodChamado = ?", {ticket});
               drain("select * from cadcliente where cnpj = ?", {""});
               drain("select * from ChamadosItens where codchamado = ?", {ticket});
           }));
    return 0;
}
