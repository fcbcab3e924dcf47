#pragma once
// The company registries that fill a register from a CNPJ, behind one interface; the settings choose which
// ([services] cnpj_registry): "receita", the federal revenue service's public query with its captcha, or
// "aberta", an open JSON company registry mirroring the revenue service's open data (one GET per CNPJ, no
// captcha; [services] cnpj_open, e.g. https://brasilapi.com.br/api/cnpj/v1/{cnpj}). Every call keeps the
// services' time-out ([services] timeout, 15 s) and may be cancelled from another thread; a failure throws
// Http::Error with a message for the user.
//
//     auto registry = CompanyRegistry::fromSettings();
//     if (registry->needsCaptcha()) show(registry->fetchCaptcha());
//     const Company c = registry->query(cnpj, typedCaptcha);
#include "parties/companydata/companydata.h"
#include "platform/http.h"

#include <memory>

class CompanyRegistry {
public:
    virtual ~CompanyRegistry() = default;

    virtual bool needsCaptcha() const = 0;
    // The captcha picture as the service sends it (a PNG).
    virtual QByteArray fetchCaptcha() = 0;
    virtual Company query(const QString& cnpj, const QString& captcha) = 0;
    // Ends the call under way, from any thread.
    void cancel() { http_.cancel(); }

    static std::unique_ptr<CompanyRegistry> fromSettings();
    // The limits of every call to the company services: the network's, the whole call within the services'
    // time-out.
    static NetworkSettings network();

protected:
    explicit CompanyRegistry(const NetworkSettings& network) : http_(network) {}
    Http::Client http_;
};

// The revenue service's query: the request page (its session and captcha), the captcha picture, the query.
class ReceitaRegistry : public CompanyRegistry {
public:
    struct Addresses {
        QString page, captcha, query;
    };
    explicit ReceitaRegistry(Addresses addresses, const NetworkSettings& network = CompanyRegistry::network());
    static Addresses fromSettings();

    bool needsCaptcha() const override { return true; }
    QByteArray fetchCaptcha() override;
    Company query(const QString& cnpj, const QString& captcha) override;

private:
    Addresses addresses_;
    Http::Fields hidden_;
};

// The open JSON registry: "{cnpj}" in the address stands for the CNPJ's characters (appended when absent).
class OpenRegistry : public CompanyRegistry {
public:
    explicit OpenRegistry(QString address, const NetworkSettings& network = CompanyRegistry::network());

    bool needsCaptcha() const override { return false; }
    QByteArray fetchCaptcha() override { return {}; }
    Company query(const QString& cnpj, const QString& captcha) override;

private:
    QString address_;
};
