// Times the client register's list searches (one prefix search per filter, and with the city and seller
// filters) through the register's own search panel, and the credit page of a client with 2,000 installments
// through ClientCreditPage::load, on 300,000 clients, each beside the same statements run bare; the credit
// page also beside the seven statements it once ran one by one. With the WAN settings and the proxy's control port it also counts statements and round trips.
#include "bench/benchsupport.h"
#include "clients/clientlistquery.h"
#include "clients/clientregister.h"
#include "clients/creditpage.h"
#include "clients/creditqueries.h"
#include "forms/searchpanel.h"
#include "platform/application.h"
#include "platform/session.h"
#include "platform/sql.h"

#include <cstdio>

namespace {
using Bench::drain;

// A search of the register's list: the statement its filters build, run through its search panel (rows into
// the grid's model) beside the same statement drained bare.
Bench::Action listSearch(const char* name, SearchPanel* panel, const ClientListQuery::Search& search)
{
    const ClientListQuery::Statement built = ClientListQuery::build(search);
    const SearchStatement statement{built.from, built.values, {{built.order}}, {"codcli"}};
    const SearchStatement whole{statement.orderedFrom(), statement.values};
    return {name, [=] { panel->run(statement); }, [=] { drain(panel->selectOf(whole), whole.values); }};
}

// The credit page's figures as seven statements, one round trip each.
void sevenStatements(qint64 c)
{
    const QString join = " from contasreceber,cadmoeda,cadcliente where ";
    const QString byCurrency = "cadcliente.codcli=contasreceber.codcli and contasreceber.moeda= cadmoeda.codmoeda";
    const QString listColumns =
        "select contasreceber.avulso,contasreceber.codcli,contasreceber.codrec,contasreceber.dtvencimento,"
        "contasreceber.numped,contasreceber.vlliq,cadmoeda.moeda,";
    drain(listColumns + "contasreceber.dtfaturamento,datediff(current_date,contasreceber.dtvencimento) dias" + join +
              "dtquitacao is null and " + byCurrency + " and contasreceber.vlliq>0 and cadcliente.codcli=? order by dias desc",
          {c});
    drain(listColumns + "dtquitacao dtfaturamento,datediff(dtquitacao,contasreceber.dtvencimento) dias" + join +
              "dtquitacao is not null and " + byCurrency +
              " and contasreceber.vlliq>0 and cadcliente.codcli=? order by dias desc",
          {c});
    drain("select ifnull(max(datediff(ifnull(dtquitacao,current_date),contasreceber.dtvencimento)),0) dias" + join +
              byCurrency + " and contasreceber.codcli=?",
          {c});
    for (const char* condition : {"dtquitacao is not null and ", "dtquitacao is null and dtvencimento<current_date and ",
                                     "", "dtquitacao is null and "})
        drain("select count(*),ifnull(sum(vlliq),0) total" + join + QString(condition) + byCurrency + " and contasreceber.codcli=?",
              {c});
}
}  // namespace

int main(int argc, char** argv)
{
    VarnelApplication app(argc, argv);
    const Bench::Arguments args = Bench::arguments(argc, argv);

    const qint64 credit = Sql::scalar(Conn::UniConnection1,
                                      "select codcli from contasreceber where codcli is not null"
                                      " group by codcli order by count(*) desc limit 1")
                              .toLongLong();
    std::printf("clients: %lld, receivables: %lld, client %lld has %lld\n",
                Sql::scalar(Conn::UniConnection1, "select count(*) from cadcliente").toLongLong(),
                Sql::scalar(Conn::UniConnection1, "select count(*) from contasreceber").toLongLong(), credit,
                Sql::scalar(Conn::UniConnection1, "select count(*) from contasreceber where codcli = ?", {credit})
                    .toLongLong());

    Session::current().codUsuario = "1";
    TfrmCadClientes window(nullptr);
    SearchPanel* list = window.listPanel();
    ClientCreditPage page;
    page.setLimitSource([] { return qint64(5000000); });
    using F = ClientListQuery::Filter;

    const std::vector<Bench::Action> actions{
        listSearch("search Cliente", list, {F::Cliente, "CLIENTE 01234"}),
        listSearch("search CPF", list, {F::Cpf, "012.345."}),
        listSearch("search RG", list, {F::Rg, "512345"}),
        listSearch("search CNPJ", list, {F::Cnpj, "34.234."}),
        listSearch("search IE", list, {F::Ie, "00012345"}),
        listSearch("search Fantasia", list, {F::Fantasia, "LOJA 12345"}),
        listSearch("search Telefone", list, {F::Telefone, "(67)91234"}),
        listSearch("search Endereco", list, {F::Endereco, "RUA BAHIA 1234"}),
        listSearch("search Cliente, city", list, {F::Cliente, "CLIENTE 01", "DOURADOS"}),
        listSearch("search Cliente, seller", list, {F::Cliente, "CLIENTE 01", std::nullopt, 7}),
        listSearch("search Cliente, city and seller", list, {F::Cliente, "CLIENTE 0", "DOURADOS", 9}),
        listSearch("search empty text, city (every client there)", list, {F::Cliente, "", "CORUMBA"}),
        {"credit page, 2,000 installments", [&] { page.load(credit); },
         [&] {
             drain(CreditQueries::totals(CreditView::Picked), {credit});
             drain(CreditQueries::installments(CreditView::Picked), {credit, credit});
         }},
        {"credit page as seven statements (bare)", {}, [&] { sevenStatements(credit); }},
    };
    Bench::runAll(actions, args.local, args.wan, args.controlPort);
    return 0;
}
