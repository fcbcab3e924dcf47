/*
 * Builds the list of every window class with a lambda that opens it through Windows::open (or
 * Windows::showModal), plus the helpers the catalog tests drive it with. windowCatalog keeps the
 * list in a function-local static built on first use; addCatalogRows turns its indexes into QTest
 * data rows. openCatalogWindow installs a driver in Windows that shows each dialog, waits for it
 * to be exposed, hands it to the caller's look callback and rejects it. It then runs the entry's
 * opener on a WindowSample built from database queries and clears the driver, so the driver exists
 * only while that one entry opens.
 */
#include "tests/support/windowcatalog.h"

#include "app/commandwindow.h"
#include "app/firststart.h"
#include "app/login.h"
#include "app/mainwindow.h"
#include "app/pleasewait.h"
#include "clients/birthday.h"
#include "clients/businesslines.h"
#include "clients/clientregister.h"
#include "clients/cnpjlookup.h"
#include "clients/filesheet.h"
#include "clients/orderview.h"
#include "clients/prospectregister.h"
#include "clients/quickprospect.h"
#include "finance/cashflowwindow.h"
#include "finance/changecalculator.h"
#include "finance/managementaccounts.h"
#include "finance/payableinstallments.h"
#include "finance/receivableinstallments.h"
#include "finance/settlementwindow.h"
#include "history/historywindow.h"
#include "lookups/lookups.h"
#include "maps/directionswindow.h"
#include "platform/record.h"
#include "platform/session.h"
#include "platform/settings.h"
#include "platform/windows.h"
#include "products/productwindow.h"
#include "registers/employees/employeeregister.h"
#include "registers/payment/paymentmeans.h"
#include "registers/suppliers/supplierregister.h"
#include "registers/users/userregister.h"
#include "tests/support/scriptedmessages.h"
#include "tests/support/testdb.h"
#include "tickets/clientupdate.h"
#include "tickets/closing.h"
#include "tickets/responsibles.h"
#include "tickets/ticketsearch.h"
#include "tickets/ticketwindow.h"

#include <QTest>

namespace {
// An entry for a lookup window: its LookupTarget callback ignores both strings, so a pick made in
// the window changes nothing outside it.
template <class W>
CatalogWindow lookup(const char* className)
{
    return {className, [](const WindowSample& s) {
                Windows::open<W>(&s.main, LookupTarget([](const QString&, const QString&) {}));
            }};
}
}  // namespace

const std::vector<CatalogWindow>& windowCatalog()
{
    // Built once and shared by every test in the program. A row's index is its position here, so
    // inserting an entry shifts the indexes of all later ones while their row names stay the same.
    static const std::vector<CatalogWindow> all{
        {"TLogin", [](const WindowSample& s) { Windows::open<TLogin>(&s.main, s.main); }},
        {"DatabaseSetupDialog", [](const WindowSample&) { Windows::open<DatabaseSetupDialog>(nullptr); }},
        {"TF_Captcha", [](const WindowSample&) { Windows::showModal(TF_Captcha::instance()); }},
        {"TfrmAberturaChamado", [](const WindowSample& s) { Windows::open<TfrmAberturaChamado>(&s.main); }},
        {"TfrmAberturaChamado (dashboard ticket)",
         [](const WindowSample& s) { Windows::open<TfrmAberturaChamado>(&s.main, s.ticket); }},
        {"TfrmEncerramento", [](const WindowSample& s) { Windows::open<TfrmEncerramento>(&s.main, s.ticket); }},
        {"TfrmResponsaveis", [](const WindowSample& s) { Windows::open<TfrmResponsaveis>(&s.main, s.ticket); }},
        {"TfrmPesquisaChamados", [](const WindowSample& s) { Windows::open<TfrmPesquisaChamados>(&s.main); }},
        {"TfrmAtualizaCadCli", [](const WindowSample& s) { Windows::open<TfrmAtualizaCadCli>(&s.main, s.client); }},
        {"TfrmCadClientes", [](const WindowSample& s) { Windows::open<TfrmCadClientes>(&s.main); }},
        {"TfrmFichaDeCliente",
         [](const WindowSample& s) { Windows::open<TfrmFichaDeCliente>(&s.main, s.client.toLongLong()); }},
        {"TfrmPedidoConsulta", [](const WindowSample& s) { Windows::open<TfrmPedidoConsulta>(&s.main, qint64(1001)); }},
        {"TfrmPedidoConsulta2", [](const WindowSample& s) { Windows::open<TfrmPedidoConsulta2>(&s.main, qint64(1001)); }},
        {"TfrmCadContatos", [](const WindowSample& s) { Windows::open<TfrmCadContatos>(&s.main); }},
        {"TfrmContatosRapido", [](const WindowSample& s) { Windows::open<TfrmContatosRapido>(&s.main); }},
        {"TfrmCadRamosAtiv", [](const WindowSample& s) { Windows::open<TfrmCadRamosAtiv>(&s.main); }},
        {"TfrmExceutor", [](const WindowSample& s) { Windows::open<TfrmExceutor>(&s.main); }},
        {"TfrmCalculaTroco", [](const WindowSample& s) { Windows::open<TfrmCalculaTroco>(&s.main); }},
        {"TfrmFluxoCaixaReal", [](const WindowSample& s) { Windows::open<TfrmFluxoCaixaReal>(&s.main); }},
        {"TfrmConsultaProdutos", [](const WindowSample& s) { Windows::open<TfrmConsultaProdutos>(&s.main); }},
        {"TfrmParcelamentoCPagar", [](const WindowSample& s) { Windows::open<TfrmParcelamentoCPagar>(&s.main); }},
        {"TfrmLancParcelas", [](const WindowSample& s) { Windows::open<TfrmLancParcelas>(&s.main); }},
        {"TfrmBaixaTitulos", [](const WindowSample& s) { Windows::open<TfrmBaixaTitulos>(&s.main); }},
        {"TfrmCadastroContaGerencial",
         [](const WindowSample& s) { Windows::open<TfrmCadastroContaGerencial>(&s.main); }},
        {"TfrmAniversario",
         [](const WindowSample& s) { Windows::open<TfrmAniversario>(&s.main, QString("MARIA APARECIDA DOS SANTOS")); }},
        {"TfrmCadastroUsuario", [](const WindowSample& s) { Windows::open<TfrmCadastroUsuario>(&s.main); }},
        {"TfrmHistorico",
         [](const WindowSample& s) { Windows::open<TfrmHistorico>(&s.main, QString("cadcliente"), s.client); }},
        {"TfrmCadastroDeFuncionarios",
         [](const WindowSample& s) { Windows::open<TfrmCadastroDeFuncionarios>(&s.main); }},
        {"TfrmCadastroMoeda", [](const WindowSample& s) { Windows::open<TfrmCadastroMoeda>(&s.main); }},
        {"TfrmCadastroFornecedores", [](const WindowSample& s) { Windows::open<TfrmCadastroFornecedores>(&s.main); }},
        {"TfrmConsultaCNPJ",
         [](const WindowSample& s) {
             // The registry points nowhere: a catalog window never reaches a real service.
             Settings::setValue("services/receita_page", "http://127.0.0.1:1/");
             // The record on cadcliente (key codcli, field cliente) is passed by address and goes
             // out of scope when this lambda returns.
             TableRecord client(Conn::MySqlDatabase1, "cadcliente", "codcli", {"cliente"});
             Windows::open<TfrmConsultaCNPJ>(&s.main, QString("11.222.333/0001-81"), &client);
         }},
        {"TfrmDirections",
         [](const WindowSample& s) {
             // The services point nowhere: a catalog window never reaches a real one.
             Settings::setValue("services/map_tiles", "http://127.0.0.1:1/{z}/{x}/{y}.png");
             // Each service setting is written before the window opens, so the window reads these
             // local addresses when it starts.
             Settings::setValue("services/route", "http://127.0.0.1:1");
             Settings::setValue("services/geocoder", "http://127.0.0.1:1");
             // These session fields are set here and never reset, so they keep these values for
             // whatever runs later in the same program.
             Session::current().routeSingleClient = true;
             Session::current().routeClientCode = s.client.toString();
             Windows::open<TfrmDirections>(&s.main);
         }},
        lookup<TfrmProcCli9>("TfrmProcCli9"),
        lookup<TfrmProcConta>("TfrmProcConta"),
        lookup<TfrmProcContaG>("TfrmProcContaG"),
        lookup<TfrmPesquisaContaContabil>("TfrmPesquisaContaContabil"),
        lookup<TfrmProcBanco4>("TfrmProcBanco4"),
        lookup<TfrmProcFornecedor>("TfrmProcFornecedor"),
        lookup<TfrmProcFornecedor2>("TfrmProcFornecedor2"),
        lookup<TfrmProcMunicipios>("TfrmProcMunicipios"),
        lookup<TfrmProcMunicipiosFornec>("TfrmProcMunicipiosFornec"),
    };
    return all;
}

// Each row carries only the index into windowCatalog(); the test fetches "entry" and passes it to
// openCatalogWindow. Rows are named by className, so names must differ for the rows to be told
// apart.
void addCatalogRows()
{
    QTest::addColumn<int>("entry");
    for (int i = 0; i < int(windowCatalog().size()); ++i) QTest::newRow(qPrintable(windowCatalog()[i].className)) << i;
}

// exibirLogin is set to "N" both before construction and after it, so it reads "N" while the main
// window is built and afterwards when it is shown.
std::unique_ptr<TfrmPincipal> showMainWindow()
{
    Session::current().exibirLogin = "N";
    auto main = std::make_unique<TfrmPincipal>();
    Session::current().exibirLogin = "N";
    main->show();
    // A window that is never exposed only produces a warning; the caller still receives it.
    if (!QTest::qWaitForWindowExposed(main.get())) qWarning("main window not exposed");
    return main;
}

bool openCatalogWindow(int entry, TfrmPincipal& main, const TestDatabase& db,
                       const std::function<void(QDialog* window)>& look)
{
    bool shown = false;
    // The driver captures shown and look by reference; that stays valid because the driver is
    // cleared before this function returns.
    Windows::setDriver([&](QDialog* d) {
        d->show();
        // look runs only for an exposed dialog; one that never gets exposed is still rejected but
        // leaves shown false.
        if (QTest::qWaitForWindowExposed(d)) {
            look(d);
            shown = true;
        }
        // reject() sets the result to Rejected, and the driver returns it as the dialog's result,
        // so the opening code proceeds as if the user had cancelled.
        d->reject();
        return d->result();
    });
    // Alive for the whole opening, as in the test main, so message boxes raised while a window
    // opens are scripted rather than shown.
    ScriptedMessages messages;
    // min() over no open tickets yields NULL, so the sample's ticket is then a null QVariant.
    const QVariant ticket = db.scalar("select min(CodChamado) from CadChamados where DtEncerrado is null");
    // The sample is built in place: the main window by reference, the first open ticket, and the
    // lowest client code.
    windowCatalog()[entry].open({main, ticket, db.scalar("select min(codcli) from cadcliente")});
    // An empty driver returns Windows to its normal opening for any later code.
    Windows::setDriver({});
    return shown;
}
