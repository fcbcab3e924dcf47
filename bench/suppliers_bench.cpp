// Times the supplier register on 50,000 suppliers and 200,000 payables: its list searches (the opening's
// search of every supplier too) through its own search panel, the pick of a supplier with 2,000 payables
// (record and "Lançamentos" page) and the page alone, each beside the same statements run bare. With the WAN
// settings and the proxy's control port it also counts statements and round trips. A save of one field, which
// writes its history in the database's triggers, stands beside the same save on a copy of the table without them.
#include "bench/benchsupport.h"
#include "forms/searchpanel.h"
#include "platform/application.h"
#include "platform/record.h"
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

    // Today's save: the same row in a copy of the table, which has no history triggers.
    Sql::exec(Conn::UniConnection1, "create table if not exists bench_sem_historico like cadfornec");
    Sql::exec(Conn::UniConnection1, "replace into bench_sem_historico select * from cadfornec where codfornec = ?",
              {supplier});
    TableRecord audited(Conn::MySqlDatabase1, "cadfornec", "codfornec", {"cidade"});
    TableRecord plain(Conn::MySqlDatabase1, "bench_sem_historico", "codfornec", {"cidade"});
    int saves = 0;
    const auto save = [&](TableRecord& record) {
        if (!record.isActive()) record.open("codfornec = ?", {supplier});
        record.edit();
        record.setValue("cidade", ++saves % 2 ? "DOURADOS" : "CAMPO GRANDE");
        record.post();
    };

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
        {"save of one field, with its history (bare: without)", [&] { save(audited); }, [&] { save(plain); }},
    };
    Bench::runAll(actions, args.local, args.wan, args.controlPort);
    const SearchStatement opening = TfrmCadastroFornecedores::listStatement("", 0);
    Bench::firstRowsLines({{"suppliers opening", [&] { list->run(opening); }, {},
                            [&] { drain(list->selectOf({opening.orderedFrom()}), opening.values); }}},
                          args.local, args.wan, args.controlPort);
    return 0;
}
