/*
 * Calls the plain-text CNPJ look-up through its own Http::Client and hands the body to
 * CompanyData::fromPlainText. The base address is read once, at construction. consult throws
 * Http::Error for an unset address, a failing call or an unreadable body; otherwise it returns the
 * answer, whose status may be the service's not-found message.
 */
#include "parties/companydata/empresaconsultar.h"

#include "parties/companydata/companyregistry.h"

TEmpresaConsultar::TEmpresaConsultar(const NetworkSettings& network)
    : base_(Settings::serviceAddress("cnpj")), http_(network)
{
}

TEmpresaConsultar::TEmpresaConsultar() : TEmpresaConsultar(CompanyRegistry::network()) {}

CompanyAnswer TEmpresaConsultar::consult(const QString& cnpj)
{
    QString base = base_;
    if (base.isEmpty()) throw Http::Error("O endereço do serviço de consulta de CNPJ não está configurado.");
    // A base without a trailing slash gets one, so "host/svc" and "host/svc/" reach the same page.
    if (!base.endsWith('/')) base += '/';
    const Http::Response r = http_.get(base + "buscacnpj.aspx", {{"cnpj", cnpj}});
    r.requireOk();
    const CompanyAnswer a = CompanyData::fromPlainText(r.body);
    if (!a.error.isEmpty()) throw Http::Error(a.error.toStdString());
    return a;
}
