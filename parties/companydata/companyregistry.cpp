/*
 * Builds and drives the two CNPJ registries. fromSettings picks OpenRegistry or ReceitaRegistry
 * from a setting, and each address falls back to a built-in default when unset. ReceitaRegistry
 * needs fetchCaptcha before query: fetching the request page stores its hidden form fields in
 * hidden_, and query sends them back with the CNPJ and the typed captcha. OpenRegistry makes one
 * GET per query. Both turn a failure into Http::Error carrying the user's message.
 */
#include "parties/companydata/companyregistry.h"

#include "parties/companydata/receitapages.h"
#include "parties/taxid.h"

#include <QUrl>

namespace {
const QString kServiceError = QStringLiteral("Erro no site da receita federal. Tente mais tarde.");

// An empty setting counts as unset, so the built-in address is used.
QString setting(const QString& name, const QString& fallback)
{
    const QString v = Settings::serviceAddress(name);
    return v.isEmpty() ? fallback : v;
}

// The answer of a call that reached the service; a refused call throws its reason.
const Http::Response& reached(const Http::Response& r)
{
    // Only a call whose outcome is not Ok goes through requireOk; an answer with a failing HTTP
    // status is returned, so the caller can read its status and body.
    if (r.outcome != Http::Outcome::Ok) r.requireOk();
    return r;
}
}  // namespace

NetworkSettings CompanyRegistry::network()
{
    NetworkSettings n = Settings::network();
    bool ok = false;
    // A missing, non-numeric, zero or negative time-out falls back to 15 seconds.
    const int seconds = Settings::value("services/timeout", 15).toInt(&ok);
    n.totalSeconds = ok && seconds > 0 ? seconds : 15;
    // The connect and low-speed limits are capped at the total, so neither outlasts the whole
    // call; e.g. a total of 10 with a connect limit of 30 gives 10.
    n.connectSeconds = std::min(n.connectSeconds, n.totalSeconds);
    n.lowSpeedSeconds = std::min(n.lowSpeedSeconds, n.totalSeconds);
    return n;
}

std::unique_ptr<CompanyRegistry> CompanyRegistry::fromSettings()
{
    // Only "aberta", in any case, chooses the open registry; any other value, or none, gives the
    // revenue service.
    if (Settings::serviceAddress("cnpj_registry").compare("aberta", Qt::CaseInsensitive) == 0)
        return std::make_unique<OpenRegistry>(setting("cnpj_open", "https://brasilapi.com.br/api/cnpj/v1/{cnpj}"));
    return std::make_unique<ReceitaRegistry>(ReceitaRegistry::fromSettings());
}

ReceitaRegistry::Addresses ReceitaRegistry::fromSettings()
{
    const QString base = "https://solucoes.receita.fazenda.gov.br/Servicos/cnpjreva/";
    return {setting("receita_page", base + "Cnpjreva_Solicitacao_CS.asp"),
            setting("receita_captcha", base + "captcha/gerarCaptcha.asp"), setting("receita_query", base + "valida.asp")};
}

ReceitaRegistry::ReceitaRegistry(Addresses addresses, const NetworkSettings& network)
    : CompanyRegistry(network), addresses_(std::move(addresses))
{
}

QByteArray ReceitaRegistry::fetchCaptcha()
{
    const Http::Response page = http_.get(addresses_.page);
    page.requireOk();
    // The hidden fields are kept for the next query; a query made without a prior fetchCaptcha
    // sends none of them.
    hidden_ = ReceitaPages::hiddenFields(page.body);
    const QString named = ReceitaPages::captchaAddress(page.body);
    // A captcha address named by the page is resolved against the page's own address; otherwise
    // the configured captcha address is used.
    const QString address = named.isEmpty() ? addresses_.captcha : QUrl(addresses_.page).resolved(QUrl(named)).toString();
    const Http::Response picture = http_.get(address);
    picture.requireOk();
    if (picture.body.isEmpty()) throw Http::Error("O site da receita federal não enviou a imagem do captcha.");
    return picture.body;
}

Company ReceitaRegistry::query(const QString& cnpj, const QString& captcha)
{
    Http::Fields form = hidden_;
    form << qMakePair(ReceitaPages::kCnpjField, TaxId::bare(cnpj)) << qMakePair(ReceitaPages::kCaptchaField, captcha);
    const Http::Response r = reached(http_.post(addresses_.query, form));
    // A reached answer with a failing status gets the generic service error instead of having its
    // body parsed.
    if (!r.ok()) throw Http::Error(kServiceError.toStdString());
    const CompanyAnswer a = ReceitaPages::answer(r.body);
    if (!a.error.isEmpty()) throw Http::Error(a.error.toStdString());
    return a.company;
}

OpenRegistry::OpenRegistry(QString address, const NetworkSettings& network)
    : CompanyRegistry(network), address_(std::move(address))
{
}

Company OpenRegistry::query(const QString& cnpj, const QString&)
{
    const QString id = QString::fromLatin1(QUrl::toPercentEncoding(TaxId::bare(cnpj)));
    const QString url = address_.contains("{cnpj}") ? QString(address_).replace("{cnpj}", id) : address_ + id;
    const Http::Response r = reached(http_.get(url, {}, {{"Accept", "application/json"}}));
    const CompanyAnswer a = CompanyData::fromOpenData(r.body);
    // A registry answers "not found" with a status of its own and a message in the body.
    if (!a.error.isEmpty() || !r.ok()) {
        // A 404, or a success whose body names no company, throws the body's message or "CNPJ não
        // encontrado."; any other failing status throws through requireOk. E.g. a 404 with
        // {"message": "..."} throws that message, and a 500 throws the HTTP error.
        if (r.status == 404 || (r.ok() && !a.error.isEmpty()))
            throw Http::Error((a.error.isEmpty() ? QString("CNPJ não encontrado.") : a.error).toStdString());
        r.requireOk();
    }
    return a.company;
}
