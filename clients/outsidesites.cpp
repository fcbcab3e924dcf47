/*
 * Opens outside query sites for the client register. Each site has a setting name. Its address is
 * the setting sites/<name> when that is filled, and otherwise a built-in default, and it goes to
 * the desktop browser. One site first tries a desktop program named by the setting tools/sinco and
 * falls back to its address. Failures are thrown as std::runtime_error with a message for the
 * user.
 */
#include "clients/outsidesites.h"

#include "platform/messages.h"
#include "platform/settings.h"

#include <QDesktopServices>
#include <QProcess>
#include <stdexcept>

namespace {
// An unknown name gives an empty string. That becomes an invalid QUrl, which browse refuses.
QString defaultAddress(const QString& name)
{
    static const QHash<QString, QString> defaults{
        {"sintegra", "http://www.sintegra.gov.br/"},
        {"cnpj", "https://solucoes.receita.fazenda.gov.br/Servicos/cnpjreva/cnpjreva_solicitacao.asp"},
        {"cpf", "https://servicos.receita.fazenda.gov.br/Servicos/CPF/ConsultaSituacao/ConsultaPublica.asp"},
        {"cep", "https://buscacepinter.correios.com.br/app/endereco/index.php"},
        {"checkcheck", "https://www.checkcheck.com.br/"},
        {"boavista", "https://www.boavistaservicos.com.br/"},
        {"serasa", "https://www.serasaexperian.com.br/"},
        {"spc", "https://www.spcbrasil.org.br/"},
        {"sinco", "https://www.sinconet.com.br/"},
    };
    return defaults.value(name);
}

// Only Windows has a built-in path. Elsewhere the setting alone names the program, and an empty
// value skips the program.
QString sincoProgram()
{
#ifdef Q_OS_WIN
    const QString fallback = R"(C:\Program Files (x86)\SincoNet\SincoNet.exe)";
#else
    const QString fallback;
#endif
    return Settings::value("tools/sinco", fallback).toString().trimmed();
}

void browse(const QString& settingName)
{
    const QUrl url = OutsideSites::address(settingName);
    // StrictMode parsing, together with the relative check, reports a configured address without a
    // scheme instead of trying to open it.
    if (!url.isValid() || url.isRelative())
        throw std::runtime_error(("O endereço sites/" + settingName + " das configurações não é válido.").toStdString());
    if (!QDesktopServices::openUrl(url))
        throw std::runtime_error(("Não foi possível abrir o navegador em " + url.toString() + ".").toStdString());
}
}  // namespace

QString OutsideSites::settingName(OutsideSite site)
{
    switch (site) {
    case OutsideSite::Sintegra: return "sintegra";
    case OutsideSite::CpfQuery: return "cpf";
    case OutsideSite::PostOffice: return "cep";
    case OutsideSite::CheckCheck: return "checkcheck";
    case OutsideSite::BoaVista: return "boavista";
    case OutsideSite::Serasa: return "serasa";
    case OutsideSite::Spc: return "spc";
    case OutsideSite::CheckSinco: return "sinco";
    }
    // Reached only for a value outside the enumeration.
    return {};
}

QUrl OutsideSites::address(const QString& settingName)
{
    // A blank or whitespace-only setting counts as unset, so the built-in address is used.
    QString configured = Settings::value("sites/" + settingName).toString().trimmed();
    if (configured.isEmpty()) configured = defaultAddress(settingName);
    return QUrl(configured, QUrl::StrictMode);
}

void OutsideSites::open(OutsideSite site, QWidget*)
{
    switch (site) {
    case OutsideSite::Sintegra:
        // The answer chooses between two settings: yes opens "sintegra", no opens "cnpj". "cnpj"
        // has no OutsideSite value of its own.
        browse(Messages::ask("Deseja pesquisar pelo site do SINTEGRA?") ? "sintegra" : "cnpj");
        return;
    case OutsideSite::CheckSinco: {
        // The desktop program when it starts; its site when it is not installed or does not start.
        const QString program = sincoProgram();
        // startDetached returns false when the program cannot start, and then the site is opened
        // in the browser.
        if (!program.isEmpty() && QProcess::startDetached(program, {})) return;
        browse("sinco");
        return;
    }
    default: browse(settingName(site));
    }
}
