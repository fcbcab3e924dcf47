// Times the prospect list's search for every filter (the master user's and another user's own list), through
// the prospect register's own search panel, on 100,000 prospects; and the client file sheet of a client with
// 500 orders (opening, and the print composed without its preview) among 300,000 orders with 1,000,000 items;
// each beside the same statements run bare. With the WAN settings and the proxy's control port it also counts
// statements and round trips.
#include "bench/benchsupport.h"
#include "clients/filesheet.h"
#include "clients/filesheetqueries.h"
#include "clients/prospectregister.h"
#include "clients/prospectsearch.h"
#include "forms/searchpanel.h"
#include "platform/application.h"
#include "platform/session.h"
#include "platform/sql.h"
#include "reports/textreport.h"

#include <QPushButton>
#include <cstdio>
#include <memory>

namespace {
using Bench::drain;
// The client whose file sheet is opened and printed; its order and item counts are printed before
// any timing.
const qint64 kClient = 200000;

// The statement is built once, when the action is made, and captured by value, so every round of
// both halves runs identical SQL: the window half through the panel, the bare half through the
// panel's own select of the same ordered from, with the same values.
Bench::Action search(const char* name, SearchPanel* panel, const QString& text, const QString& filter,
                     const QString& user)
{
    const auto built = ProspectSearch::build(text, filter, user);
    const SearchStatement statement{built.from, built.values, {{ProspectSearch::kOrderField}},
                                    {ProspectSearch::kKeyField}};
    return {name, [=] { panel->run(statement); },
            [=] { drain(panel->selectOf({statement.orderedFrom()}), statement.values); }};
}
}  // namespace

int main(int argc, char** argv)
{
    VarnelApplication app(argc, argv);
    const Bench::Arguments args = Bench::arguments(argc, argv);
    // The table sizes are printed first, so the times can be read against the data they were taken
    // on.
    std::printf("prospects: %lld, orders: %lld, items: %lld, client %lld has %lld orders and %lld items\n",
                Sql::scalar(Conn::UniConnection1, "select count(*) from cadcontatos").toLongLong(),
                Sql::scalar(Conn::UniConnection1, "select count(*) from pedido").toLongLong(),
                Sql::scalar(Conn::UniConnection1, "select count(*) from pedidoitens").toLongLong(), kClient,
                Sql::scalar(Conn::UniConnection1, "select count(*) from pedido where codcli = ?", {kClient}).toLongLong(),
                Sql::scalar(Conn::UniConnection1, "select count(*) from pedidoitens where codcli = ?", {kClient})
                    .toLongLong());

    Session::current().codUsuario = "1";
    Session::current().loginUsuario = "ADMIN";
    TfrmCadContatos prospects(nullptr);
    SearchPanel* list = prospects.list();
    // A presenter that does nothing, so clicking print composes the report without showing a
    // preview and the timing covers composing alone.
    TextReport::setPresenter([](const ComposedReport&) {});
    // Shared by the two file sheet actions: opening replaces it each round, and print makes one
    // only if opening has not run.
    std::unique_ptr<TfrmFichaDeCliente> sheet;

    std::vector<Bench::Action> actions;
    // search takes only a char pointer for the name; these byte arrays hold the text those
    // pointers point at for the rest of main.
    static QList<QByteArray> names;
    // One master search (user 1) for each filter ProspectSearch offers, all with the same text.
    for (const QString& filter : ProspectSearch::filters()) {
        names.append(("search " + filter + ", master").toUtf8());
        actions.push_back(search(names.last().constData(), list, "EMPRESA 01", filter, "1"));
    }
    // The same searches as user 7, whose list holds only his own prospects.
    actions.push_back(search("search TODOS, user 7's own", list, "EMPRESA 01", "TODOS", "7"));
    actions.push_back(search("search SEM LIGACAO, user 7's own", list, "", "SEM LIGACAO", "7"));
    actions.push_back(search("search part of a name anywhere, master", list, "234", "TODOS", "1"));
    actions.push_back({"file sheet, 500 orders: opening",
                       [&] { sheet = std::make_unique<TfrmFichaDeCliente>(nullptr, kClient); },
                       [] {
                           // The bare half of opening drains the sheet's client and item
                           // statements for the same client.
                           drain(FileSheetQueries::kClient, {kClient});
                           drain(FileSheetQueries::kItems, {kClient});
                       }});
    actions.push_back({"file sheet, 500 orders: print composed",
                       [&] {
                           // Makes the sheet if needed, so the print action can also run without
                           // opening before it.
                           if (!sheet) sheet = std::make_unique<TfrmFichaDeCliente>(nullptr, kClient);
                           sheet->findChild<QPushButton*>("SpeedButton1")->click();
                       },
                       [] { drain(FileSheetQueries::kOrders, {kClient}); }});
    Bench::runAll(actions, args.local, args.wan, args.controlPort);
    const Bench::Action every = search("prospects TODOS", list, "", "TODOS", "1");
    Bench::firstRowsLines({{every.name, every.window, {}, every.bare}}, args.local, args.wan, args.controlPort);
    return 0;
}
