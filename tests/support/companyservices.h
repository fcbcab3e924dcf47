#pragma once
// The company registries played on loopback (companyservices.py), with the settings pointing the program at
// them and the services' time-out at two seconds. Each CNPJ below plays one answer.
#include "platform/settings.h"
#include "tests/support/freeport.h"
#include "tests/support/loopbackserver.h"

class CompanyServices {
public:
    static inline const QString kFound = QStringLiteral("11.222.333/0001-81");
    static inline const QString kNotFound = QStringLiteral("20.654.321/0001-17");
    static inline const QString kServiceError = QStringLiteral("30.111.222/0001-42");
    static inline const QString kSlow = QStringLiteral("40.555.666/0001-20");
    static inline const QString kFewerLines = QStringLiteral("50.777.888/0001-41");
    static inline const QString kPage = QStringLiteral("60.999.000/0001-79");
    static inline const QString kEmpty = QStringLiteral("70.333.444/0001-24");
    static inline const QString kHuge = QStringLiteral("80.888.777/0001-73");
    static inline const QString kLong = QStringLiteral("90.444.555/0001-15");  // every text over its column
    static inline const QString kCaptcha = QStringLiteral("ABC12");

    // registry: "receita" or "aberta".
    explicit CompanyServices(const QString& registry = QStringLiteral("receita"))
        : port_(freeLocalPort()), server_("companyservices.py", {QString::number(port_)})
    {
        const QString base = QString("http://127.0.0.1:%1").arg(port_);
        Settings::setValue("services/cnpj", base + "/busca");
        Settings::setValue("services/receita_page", base + "/receita/page");
        Settings::setValue("services/receita_captcha", base + "/receita/captcha.png");
        Settings::setValue("services/receita_query", base + "/receita/valida");
        Settings::setValue("services/cnpj_open", base + "/api/cnpj/v1/{cnpj}");
        Settings::setValue("services/cnpj_registry", registry);
        Settings::setValue("services/timeout", 2);
    }
    QString base() const { return QString("http://127.0.0.1:%1").arg(port_); }

private:
    int port_;
    LoopbackServer server_;
};
