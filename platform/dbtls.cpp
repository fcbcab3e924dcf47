#include "platform/dbtls.h"

#include <dlfcn.h>
#include <mysql.h>

namespace {
// The driver hands the library its TLS files only when the settings ask for TLS.
bool tlsAsked(MYSQL* mysql)
{
    for (const mysql_option option : {MYSQL_OPT_SSL_CA, MYSQL_OPT_SSL_CAPATH, MYSQL_OPT_SSL_CERT, MYSQL_OPT_SSL_KEY}) {
        const char* file = nullptr;
        if (mysql_get_optionv(mysql, option, &file) == 0 && file && *file) return true;
    }
    return false;
}
}  // namespace

extern "C" MYSQL* STDCALL mysql_real_connect(MYSQL* mysql, const char* host, const char* user, const char* passwd,
                                             const char* db, unsigned int port, const char* unixSocket,
                                             unsigned long clientFlag)
{
    using Connect = MYSQL* (*)(MYSQL*, const char*, const char*, const char*, const char*, unsigned int,
                               const char*, unsigned long);
    static const auto libraryConnect = reinterpret_cast<Connect>(dlsym(RTLD_NEXT, "mysql_real_connect"));
    if (!libraryConnect) return nullptr;
    // The option also makes TLS compulsory, so it is given only where TLS was asked for: the local server's
    // socket stays in clear.
    const my_bool verify = 1;
    if (tlsAsked(mysql) && mysql_optionsv(mysql, MYSQL_OPT_SSL_VERIFY_SERVER_CERT, &verify) != 0) return nullptr;
    return libraryConnect(mysql, host, user, passwd, db, port, unixSocket, clientFlag);
}

bool DbTls::verifiedConnect()
{
    return dlsym(RTLD_DEFAULT, "mysql_real_connect") == reinterpret_cast<void*>(&mysql_real_connect) &&
           dlsym(RTLD_NEXT, "mysql_real_connect") != nullptr;
}

QString DbTls::refusal(const QString& nativeCode, const QString& libraryText, const QString& host)
{
    // CR_SSL_CONNECTION_ERROR: the library's texts tell the three refusals apart.
    if (nativeCode != "2026") return {};
    QString reason;
    if (libraryText.contains("does not support"))
        reason = "O servidor de banco de dados %1 não oferece TLS, que a configuração exige.";
    else if (libraryText.contains("Validation of SSL server certificate failed"))
        reason = "O nome do servidor de banco de dados %1 não confere com o nome do seu certificado.";
    else
        reason = "O certificado do servidor de banco de dados %1 não é confiável.";
    return reason.arg(host) + " A conexão foi recusada (" + libraryText + ").";
}
