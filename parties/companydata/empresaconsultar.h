#pragma once
// The plain-text company look-up: GET <[services] cnpj>/buscacnpj.aspx?cnpj=<the CNPJ as typed, encoded>,
// answered with one value a line (companydata.h). The call keeps the services' time-out and may be
// cancelled from another thread. An unreachable, refusing or unreadable service throws Http::Error; a
// company the service does not know is its status, for the caller to show.
#include "parties/companydata/companydata.h"
#include "platform/http.h"

class TEmpresaConsultar {
public:
    // The service's address is read from the settings here, so that consult() may run on another thread.
    explicit TEmpresaConsultar(const NetworkSettings& network);
    TEmpresaConsultar();

    CompanyAnswer consult(const QString& cnpj);
    void cancel() { http_.cancel(); }

private:
    QString base_;
    Http::Client http_;
};
