/*
 * Provides the library's FTP and download functions: a remote file's modification time, an FTP
 * download and a download by URL. Each call builds a fresh Handle on the program's network
 * settings, sets the credentials and URL, runs one transfer and turns the curl code into a
 * Transfer outcome. Downloads write through a QSaveFile, so the local file is replaced only when
 * the transfer and the commit both succeed, and a failure leaves the earlier file in place.
 */
#include "platform/network/curleasy.h"
#include "platform/network/library.h"
#include "platform/settings.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QUrl>
#include <curl/curl.h>

namespace {
// An absolute remote path starts at the server's root, not at the account's home folder.
QByteArray ftpUrl(const Transfer::FtpAccount& account, const QString& remotePath)
{
    QStringList segments;
    for (const QString& s : remotePath.split('/', Qt::SkipEmptyParts)) segments << QUrl::toPercentEncoding(s);
    const QString root = remotePath.startsWith('/') ? "%2F" : "";
    return QString("ftp://%1:%2/%3%4").arg(account.host).arg(account.port).arg(root, segments.join('/')).toUtf8();
}

size_t discard(char*, size_t size, size_t count, void*)
{
    return size * count;
}

size_t writeToFile(char* data, size_t size, size_t count, void* target)
{
    auto* file = static_cast<QSaveFile*>(target);
    // A short write makes libcurl end the transfer with a write error, which counts as Failed.
    return size_t(file->write(data, qint64(size * count)));
}

// A server that cannot be reached, refuses the login, stalls or trickles counts as unreachable.
Transfer::Outcome transferOutcomeOf(int code)
{
    switch (code) {
        case CURLE_OK: return Transfer::Outcome::Ok;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
        case CURLE_OPERATION_TIMEDOUT:
        case CURLE_LOGIN_DENIED:
        case CURLE_FTP_WEIRD_SERVER_REPLY:
        case CURLE_FTP_ACCEPT_FAILED:
        case CURLE_FTP_ACCEPT_TIMEOUT:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        // Anything else, a write error or a cancel among them, counts as Failed.
        case CURLE_GOT_NOTHING: return Transfer::Outcome::Unreachable;
        default: return Transfer::Outcome::Failed;
    }
}

class Handle {
public:
    // Extended passive mode is asked for first; libcurl falls back to PASV when the server refuses
    // it.
    Handle() : easy_(Settings::network()) { curl_easy_setopt(easy_.get(), CURLOPT_FTP_USE_EPSV, 1L); }

    void login(const Transfer::FtpAccount& account)
    {
        user_ = account.user.toUtf8();
        password_ = account.password.toUtf8();
        curl_easy_setopt(easy_.get(), CURLOPT_USERNAME, user_.constData());
        curl_easy_setopt(easy_.get(), CURLOPT_PASSWORD, password_.constData());
        // Any other value, an empty one included, tries TLS and goes on without it when the server
        // does not offer it.
        const long tls = account.tls == "none"       ? CURLUSESSL_NONE
                         : account.tls == "required" ? CURLUSESSL_ALL
                                                     : CURLUSESSL_TRY;
        curl_easy_setopt(easy_.get(), CURLOPT_USE_SSL, tls);
    }

    void url(const QByteArray& address) { easy_.setUrl(address); }

    CURL* get() { return easy_.get(); }

    Transfer::Result perform()
    {
        Transfer::Result r;
        r.outcome = transferOutcomeOf(easy_.perform(&r.error));
        return r;
    }

    Transfer::Result fetchInto(const QString& localFile)
    {
        // The folder is made first; when that fails, the open below fails and reports it.
        QDir().mkpath(QFileInfo(localFile).absolutePath());
        QSaveFile file(localFile);
        if (!file.open(QIODevice::WriteOnly)) return {Transfer::Outcome::Failed, file.errorString()};
        curl_easy_setopt(get(), CURLOPT_WRITEFUNCTION, writeToFile);
        curl_easy_setopt(get(), CURLOPT_WRITEDATA, &file);
        Transfer::Result r = perform();
        // cancelWriting drops the partial temporary file, leaving any earlier local file as it
        // was.
        if (!r.ok()) {
            file.cancelWriting();
            return r;
        }
        // The target is replaced only here; a failed commit reports Failed with the file's error
        // text.
        if (!file.commit()) return {Transfer::Outcome::Failed, file.errorString()};
        return r;
    }

private:
    CurlEasy easy_;
    QByteArray user_, password_;
};
}  // namespace

extern "C" Transfer::Result varnelRemoteFileTime(const Transfer::FtpAccount& account, const QString& remotePath,
                                                QDateTime* modified)
{
    Handle h;
    h.login(account);
    h.url(ftpUrl(account, remotePath));
    // NOBODY with FILETIME asks the server only for the file's time, with no transfer of its
    // contents.
    curl_easy_setopt(h.get(), CURLOPT_NOBODY, 1L);
    curl_easy_setopt(h.get(), CURLOPT_WRITEFUNCTION, discard);
    curl_easy_setopt(h.get(), CURLOPT_FILETIME, 1L);
    Transfer::Result r = h.perform();
    if (!r.ok()) return r;
    curl_off_t seconds = -1;
    curl_easy_getinfo(h.get(), CURLINFO_FILETIME_T, &seconds);
    // libcurl leaves -1 when the server gave no time.
    if (seconds < 0) return {Transfer::Outcome::Failed, "Data de modificação indisponível"};
    *modified = QDateTime::fromSecsSinceEpoch(qint64(seconds));
    return r;
}

extern "C" Transfer::Result varnelDownloadFtp(const Transfer::FtpAccount& account, const QString& remotePath,
                                             const QString& localFile)
{
    Handle h;
    h.login(account);
    h.url(ftpUrl(account, remotePath));
    return h.fetchInto(localFile);
}

extern "C" Transfer::Result varnelDownload(const QString& url, const QString& localFile)
{
    Handle h;
    h.url(url.toUtf8());
    // FAILONERROR turns an HTTP status of 400 or more into a failure, so an error page is never
    // saved as the file.
    curl_easy_setopt(h.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h.get(), CURLOPT_FAILONERROR, 1L);
    return h.fetchInto(localFile);
}
