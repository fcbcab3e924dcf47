/*
 * Tells whether connects pass through the program's own, and turns a TLS failure into a Portuguese
 * message by matching the client library's English text.
 */
#include "platform/dbtls.h"

#include "platform/dbclient.h"

bool DbTls::verifiedConnect()
{
    return DbClient::connectStoodIn();
}

QString DbTls::refusal(const QString& nativeCode, const QString& libraryText, const QString& host)
{
    // CR_SSL_CONNECTION_ERROR: the library's texts tell the three refusals apart.
    if (nativeCode != "2026") return {};
    QString reason;
    // The texts are tried in this order; any other text under that code is read as an untrusted
    // certificate, and the library's text is kept in parentheses.
    if (libraryText.contains("does not support"))
        reason = "O servidor de banco de dados %1 não oferece TLS, que a configuração exige.";
    else if (libraryText.contains("Validation of SSL server certificate failed"))
        reason = "O nome do servidor de banco de dados %1 não confere com o nome do seu certificado.";
    else
        reason = "O certificado do servidor de banco de dados %1 não é confiável.";
    return reason.arg(host) + " A conexão foi recusada (" + libraryText + ").";
}
