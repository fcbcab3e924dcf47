/*
 * Maps a libcurl result or a database client code to a short Portuguese sentence and logs that
 * sentence beside the library's text as a warning, so the log keeps both; a code without words of
 * its own gets a generic sentence carrying the number.
 */
#include "platform/errorwords.h"

#include <QtDebug>
#include <curl/curl.h>

namespace {
// Writes "words | original" to the warning log and hands the words back, so each case ends in one
// return.
QString logged(const QString& words, const QString& original)
{
    qWarning().noquote() << words << "|" << original;
    return words;
}
}  // namespace

QString ErrorWords::network(int curlCode, const QString& original)
{
    QString words;
    switch (CURLcode(curlCode)) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: words = "o endereço do servidor não foi encontrado"; break;
        case CURLE_COULDNT_CONNECT: words = "o servidor recusou a conexão ou não está no ar"; break;
        case CURLE_OPERATION_TIMEDOUT: words = "o servidor não respondeu a tempo"; break;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_ISSUER_ERROR: words = "o certificado do servidor não é confiável (SSL)"; break;
        case CURLE_LOGIN_DENIED: words = "o servidor recusou o usuário ou a senha"; break;
        case CURLE_REMOTE_FILE_NOT_FOUND: words = "o arquivo não existe no servidor"; break;
        case CURLE_ABORTED_BY_CALLBACK: words = "cancelado"; break;
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE: words = "a conexão caiu no meio da transferência"; break;
        case CURLE_WRITE_ERROR: words = "não foi possível gravar o que veio do servidor"; break;
        // Success returns an empty string and logs nothing, so an empty result means there was no
        // failure.
        case CURLE_OK: return {};
        default: words = QString("falha de comunicação com o servidor (código %1)").arg(curlCode);
    }
    return logged(words, original);
}

QString ErrorWords::database(const QString& nativeCode, const QString& original)
{
    const int code = nativeCode.toInt();
    // Codes outside 2000 to 2999, including a nativeCode that is not a number (toInt gives 0),
    // return the server's text unchanged and unlogged.
    if (code < 2000 || code > 2999) return original;
    QString words;
    switch (code) {
        case 2002:
        case 2003:
        case 2005: words = "O servidor de banco de dados não foi encontrado ou não responde."; break;
        case 2006:
        case 2013:
        case 2055: words = "A conexão com o servidor de banco de dados caiu."; break;
        case 2026: words = "A conexão segura (TLS) com o servidor de banco de dados falhou."; break;
        // Example: code 2059 lands here and reads "Falha na conexão com o servidor de banco de
        // dados (código 2059)."
        default: words = QString("Falha na conexão com o servidor de banco de dados (código %1).").arg(code);
    }
    return logged(words, original);
}
