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
#include "platform/settings.h"
#include "platform/sql.h"
#include "registers/suppliers/payablequeries.h"
#include "registers/suppliers/payablespage.h"
#include "registers/suppliers/supplierregister.h"

#include <QSqlField>
#include <QSqlQuery>
#include <cstdio>

namespace {
using Bench::drain;

Bench::Action listSearch(const char* name, SearchPanel* panel, int filter, const QString& text)
{
    const SearchStatement statement = TfrmCadastroFornecedores::listStatement(text, filter);
    return {name, [=] { panel->run(statement); },
            [=] { drain(panel->selectOf({statement.orderedFrom()}), statement.values); }};
}
// The register's own save (edit, one field, save), with the history's triggers and without them: dropped, timed,
// then written again from their own text.
void registerSave(TfrmCadastroFornecedores& window, qint64 supplier, const QString& local)
{
    Settings::useFile(local);
    Bench::openLinks();
    const auto save = [&window, supplier] {
        TableRecord* record = window.record();
        if (!record->isActive() || record->key().toLongLong() != supplier) record->open("codfornec = ?", {supplier});
        window.btnAlterarClick();
        record->setValue("cidade", record->value("cidade").toString() == "DOURADOS" ? "CAMPO GRANDE" : "DOURADOS");
        window.btnSalvarClick();
    };
    const double with = Bench::bestOf(Bench::kRounds, save);
    QStringList triggers;
    QSqlQuery names = Sql::exec(Conn::UniConnection1,
                                "select trigger_name from information_schema.triggers where trigger_schema = database()"
                                " and event_object_table = 'cadfornec' and trigger_name like 'historico\\_%'");
    while (names.next()) {
        const QString name = names.value(0).toString();
        QSqlQuery shown = Sql::execTyped(Conn::UniConnection1, "show create trigger `" + name + "`");
        shown.next();
        triggers << shown.value(2).toString();
        Sql::execTyped(Conn::UniConnection1, "drop trigger `" + name + "`");
    }
    const double without = Bench::bestOf(Bench::kRounds, save);
    for (const QString& create : triggers) Sql::execTyped(Conn::UniConnection1, create);
    std::printf("register save of one field: with its history %.1f ms, without %.1f ms (%lld triggers), %.2f x\n",
                with, without, qlonglong(triggers.size()), without > 0 ? with / without : 0);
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
    // Each save changes the row (a save of the value it holds writes nothing, and would time a read alone).
    const auto save = [&](TableRecord& record) {
        if (!record.isActive()) record.open("codfornec = ?", {supplier});
        record.edit();
        record.setValue("cidade", record.value("cidade").toString() == "DOURADOS" ? "CAMPO GRANDE" : "DOURADOS");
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
    registerSave(window, supplier, args.local);
    const SearchStatement opening = TfrmCadastroFornecedores::listStatement("", 0);
    Bench::firstRowsLines({{"suppliers opening", [&] { list->run(opening); }, {},
                            [&] { drain(list->selectOf({opening.orderedFrom()}), opening.values); }}},
                          args.local, args.wan, args.controlPort);
    return 0;
}
