// Times the search across all tickets on 200,000 tickets and 400,000 notes: two common words, a word and the
// beginning of another, a phrase, a ticket number, each through the window (its background search, from the
// key to the rows in the grid, the excerpts made) beside the same statement run bare.
#include "bench/benchsupport.h"
#include "platform/application.h"
#include "platform/session.h"
#include "platform/sql.h"
#include "tickets/ticketsearch.h"
#include "tickets/ticketsearchquery.h"

#include <QLineEdit>
#include <cstdio>

namespace {
void waitFor(TfrmPesquisaChamados& w)
{
    while (w.isSearching()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

Bench::Action typed(const char* name, TfrmPesquisaChamados& w, const QString& text)
{
    const TicketSearch::Statement s =
        TicketSearch::build(TicketSearch::parse(text), {}, TfrmPesquisaChamados::kMostRows);
    return {name,
            [&w, text] {
                w.findChild<QLineEdit*>("edtPesquisa")->setText(text);
                w.edtPesquisaChange();
                waitFor(w);
            },
            [s] { Bench::drain(s.text, s.values); }};
}
}  // namespace

int main(int argc, char** argv)
{
    VarnelApplication app(argc, argv);
    const Bench::Arguments args = Bench::arguments(argc, argv);
    std::printf("tickets: %lld, notes: %lld, matching IMPRESSORA FISCAL: %lld\n",
                Sql::scalar(Conn::UniConnection1, "select count(*) from CadChamados").toLongLong(),
                Sql::scalar(Conn::UniConnection1, "select count(*) from ChamadosItens").toLongLong(),
                Sql::scalar(Conn::UniConnection1, "select count(*) from buscachamados where match(texto)"
                                                  " against('+IMPRESSORA* +FISCAL*' in boolean mode)")
                    .toLongLong());
    Session::current().codUsuario = "1";
    TfrmPesquisaChamados w(nullptr);
    w.show();
    const std::vector<Bench::Action> actions{
        typed("two common words \"impressora fiscal\"", w, "impressora fiscal"),
        typed("a word and a beginning \"cupom serv\"", w, "cupom serv"),
        typed("a phrase (cabo de rede)", w, "\"cabo de rede\""),
        typed("a ticket number \"123456\"", w, "123456"),
    };
    Bench::runAll(actions, args.local, args.wan, args.controlPort);
    return 0;
}
