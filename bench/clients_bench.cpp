// Times the client register's list searches (one prefix search per filter, and with the city and seller
// filters) and the credit page of a client with 2,000 installments on 300,000 clients. The searches run bare,
// in the shapes the register's list uses (a bound prefix, the listed columns, its order); the credit page
// through ClientCreditPage::load beside its two statements bare and beside the seven statements it once ran
// one by one. With the WAN settings and the proxy's control port it also counts statements and round trips.
#include "bench/benchsupport.h"
#include "clients/creditpage.h"
#include "clients/creditqueries.h"
#include "platform/application.h"
#include "platform/settings.h"
#include "platform/sql.h"

#include <QLocale>
#include <cstdio>

namespace {
using Bench::drain;

const QString kListed =
    "select codcli, cliente, fantasia, cpf, cnpj, endereco, bairro, cidade, uf, tel1, tel2, tel3 from cadcliente where ";

Bench::Work search(const QString& column, const QString& order, const QString& prefix, const QString& extra = {},
                   const QVariantList& extraValues = {})
{
    return [=] { drain(kListed + column + " like ?" + extra + " order by " + order, QVariantList{prefix + "%"} + extraValues); };
}

Bench::Work phoneSearch(const QString& prefix)
{
    return [=] {
        drain(kListed + "(tel1 like ? or tel2 like ?) order by tel1", {prefix + "%", prefix + "%"});
    };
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
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const QString local = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QString wan = argc > 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (!local.isEmpty()) Settings::useFile(local);

    const qint64 credit = Sql::scalar(Conn::UniConnection1,
                                      "select codcli from contasreceber group by codcli order by count(*) desc limit 1")
                              .toLongLong();
    std::printf("clients: %lld, receivables: %lld, client %lld has %lld\n",
                Sql::scalar(Conn::UniConnection1, "select count(*) from cadcliente").toLongLong(),
                Sql::scalar(Conn::UniConnection1, "select count(*) from contasreceber").toLongLong(), credit,
                Sql::scalar(Conn::UniConnection1, "select count(*) from contasreceber where codcli = ?", {credit})
                    .toLongLong());

    ClientCreditPage page;
    page.setLimitSource([] { return qint64(5000000); });
    const QString city = " and cidade = ?";
    const QString seller = " and CodFunc = ?";

    const std::vector<Bench::Action> actions{
        {"search Cliente", {}, search("cliente", "cliente", "CLIENTE 01234")},
        {"search CPF", {}, search("cpf", "cliente", "012.345.")},
        {"search RG", {}, search("rg", "cliente", "512345")},
        {"search CNPJ", {}, search("cnpj", "cliente", "34.234.")},
        {"search IE", {}, search("ie", "cliente", "00012345")},
        {"search Fantasia", {}, search("fantasia", "fantasia", "LOJA 12345")},
        {"search Telefone", {}, phoneSearch("(67)91234")},
        {"search Endereco", {}, search("endereco", "endereco", "RUA BAHIA 1234")},
        {"search Cliente, city", {}, search("cliente", "cliente", "CLIENTE 01", city, {"DOURADOS"})},
        {"search Cliente, seller", {}, search("cliente", "cliente", "CLIENTE 01", seller, {7})},
        {"search Cliente, city and seller", {},
         search("cliente", "cliente", "CLIENTE 0", city + seller, {"DOURADOS", 9})},
        {"search empty text, city (every client there)", {}, search("cliente", "cliente", "", city, {"CORUMBA"})},
        {"credit page, 2,000 installments", [&] { page.load(credit); },
         [&] {
             drain(CreditQueries::totals(CreditView::Picked), {credit});
             drain(CreditQueries::installments(CreditView::Picked), {credit, credit});
         }},
        {"credit page as seven statements (bare)", {}, [&] { sevenStatements(credit); }},
    };
    Bench::runAll(actions, local, wan, wan.isEmpty() ? 0 : quint16(QString::fromLocal8Bit(argv[3]).toUInt()));
    return 0;
}
