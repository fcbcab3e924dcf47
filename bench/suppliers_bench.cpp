// Times the supplier register on 50,000 suppliers and 200,000 payables: its list searches (the opening's
// search of every supplier too) through its own search panel, the pick of a supplier with 2,000 payables
// (record and "Lançamentos" page) and the page alone, each beside the same statements run bare. With the WAN
// settings and the proxy's control port it also counts statements and round trips.
#include "bench/benchsupport.h"
#include "forms/searchpanel.h"
#include "platform/application.h"
#include "platform/session.h"
#include "platform/sql.h"
#include "registers/suppliers/payablequeries.h"
#include "registers/suppliers/payablespage.h"
#include "registers/suppliers/supplierregister.h"

#include <QSqlField>
#include <cstdio>

namespace {
using Bench::drain;

Bench::Action listSearch(const char* name, SearchPanel* panel, int filter, const QString& text)
{
    const SearchStatement statement = TfrmCadastroFornecedores::listStatement(text, filter);
    return {name, [=] { panel->run(statement); },
            [=] { drain(panel->selectOf({statement.orderedFrom()}), statement.values); }};
}
}  // namespace

int main(int argc, char** argv)
{
    VarnelApplication app(argc, argv);
    const Bench::Arguments args = Bench::arguments(argc, argv);
    const qint64 supplier = 25000;
    std::printf("suppliers: %lld, payables: %lld, supplier %lld has %lld\n",
                Sql::scalar(Conn::UniConnection1, "select count(*) from cadfornec").toLongLong(),
                Sql::scalar(Conn::UniConnection1, "select count(*) from contaspagar").toLongLong(), supplier,
                Sql::scalar(Conn::UniConnection1, "select count(*) from contaspagar where codfornec = ?", {supplier})
                    .toLongLong());

    Session::current().codUsuario = "1";
    TfrmCadastroFornecedores window(nullptr);
    SearchPanel* list = window.listPanel();
    QSqlRecord picked;
    picked.append(QSqlField("codfornec", QMetaType(QMetaType::LongLong)));
    picked.setValue("codfornec", supplier);

    const std::vector<Bench::Action> actions{
        listSearch("search Fantasia", list, 0, "FORN 2500"),
        listSearch("search Razao Social", list, 1, "FORNECEDOR 02500"),
        listSearch("search CNPJ", list, 2, "12.345."),
        listSearch("search CPF", list, 3, "000.025."),
        listSearch("opening: every supplier by trade name", list, 0, ""),
        {"pick, 2,000 payables", [&] { window.DBGrid1DblClick(picked); },
         [&] {
             drain("select * from cadfornec where codfornec = ?", {supplier});
             drain(PayableQueries::totals(), {supplier});
             drain(PayableQueries::payables(), {supplier, supplier});
         }},
        {"Lancamentos page, 2,000 payables", [&] { window.payablesPage()->load(supplier, "FORNECEDOR"); },
         [&] {
             drain(PayableQueries::totals(), {supplier});
             drain(PayableQueries::payables(), {supplier, supplier});
         }},
    };
    Bench::runAll(actions, args.local, args.wan, args.controlPort);
    const SearchStatement opening = TfrmCadastroFornecedores::listStatement("", 0);
    Bench::firstRowsLines({{"suppliers opening", [&] { list->run(opening); }, {},
                            [&] { drain(list->selectOf({opening.orderedFrom()}), opening.values); }}},
                          args.local, args.wan, args.controlPort);
    return 0;
}
