#include "tests/support/windowcatalog.h"

#include "app/commandwindow.h"
#include "app/firststart.h"
#include "app/login.h"
#include "app/mainwindow.h"
#include "app/pleasewait.h"
#include "clients/birthday.h"
#include "clients/businesslines.h"
#include "clients/clientregister.h"
#include "clients/filesheet.h"
#include "clients/orderview.h"
#include "clients/prospectregister.h"
#include "clients/quickprospect.h"
#include "finance/changecalculator.h"
#include "finance/managementaccounts.h"
#include "finance/payableinstallments.h"
#include "finance/receivableinstallments.h"
#include "platform/windows.h"
#include "registers/lookups/lookups.h"
#include "registers/employees/employeeregister.h"
#include "registers/payment/paymentmeans.h"
#include "registers/users/userregister.h"
#include "tickets/clientupdate.h"
#include "tickets/closing.h"
#include "tickets/responsibles.h"
#include "tickets/ticketwindow.h"

namespace {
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
    static const std::vector<CatalogWindow> all{
        {"TLogin", [](const WindowSample& s) { Windows::open<TLogin>(&s.main, s.main); }},
        {"DatabaseSetupDialog", [](const WindowSample&) { Windows::open<DatabaseSetupDialog>(nullptr); }},
        {"TF_Captcha", [](const WindowSample&) { Windows::showModal(TF_Captcha::instance()); }},
        {"TfrmAberturaChamado", [](const WindowSample& s) { Windows::open<TfrmAberturaChamado>(&s.main); }},
        {"TfrmAberturaChamado (dashboard ticket)",
         [](const WindowSample& s) { Windows::open<TfrmAberturaChamado>(&s.main, s.ticket); }},
        {"TfrmEncerramento", [](const WindowSample& s) { Windows::open<TfrmEncerramento>(&s.main, s.ticket); }},
        {"TfrmResponsaveis", [](const WindowSample& s) { Windows::open<TfrmResponsaveis>(&s.main, s.ticket); }},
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
        {"TfrmParcelamentoCPagar", [](const WindowSample& s) { Windows::open<TfrmParcelamentoCPagar>(&s.main); }},
        {"TfrmLancParcelas", [](const WindowSample& s) { Windows::open<TfrmLancParcelas>(&s.main); }},
        {"TfrmCadastroContaGerencial",
         [](const WindowSample& s) { Windows::open<TfrmCadastroContaGerencial>(&s.main); }},
        {"TfrmAniversario",
         [](const WindowSample& s) { Windows::open<TfrmAniversario>(&s.main, QString("MARIA APARECIDA DOS SANTOS")); }},
        {"TfrmCadastroUsuario", [](const WindowSample& s) { Windows::open<TfrmCadastroUsuario>(&s.main); }},
        {"TfrmCadastroDeFuncionarios",
         [](const WindowSample& s) { Windows::open<TfrmCadastroDeFuncionarios>(&s.main); }},
        {"TfrmCadastroMoeda", [](const WindowSample& s) { Windows::open<TfrmCadastroMoeda>(&s.main); }},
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
