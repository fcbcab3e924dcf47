#include "platform/network/curleasy.h"

#include "platform/errorwords.h"

#include <QFile>
#include <curl/curl.h>

namespace {
struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};
}  // namespace

struct CurlProgress {
    static int of(void* easy, curl_off_t, curl_off_t received, curl_off_t, curl_off_t)
    {
        return static_cast<CurlEasy*>(easy)->progressed(qint64(received)) ? 0 : 1;
    }
};

CurlEasy::CurlEasy(const NetworkSettings& network)
{
    static CurlGlobal global;
    static_assert(sizeof(error_) >= CURL_ERROR_SIZE);
    curl_ = curl_easy_init();
    curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl_, CURLOPT_ERRORBUFFER, error_);
    curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT, long(network.connectSeconds));
    curl_easy_setopt(curl_, CURLOPT_TIMEOUT, long(network.totalSeconds));
    curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_TIME, long(network.lowSpeedSeconds));
    curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_LIMIT, long(network.lowSpeedBytes));
    // FTP waits for each command's answer apart from the transfer speed: a server that stops answering has
    // stalled as surely as one that stops sending.
    curl_easy_setopt(curl_, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(network.lowSpeedSeconds));
    // Certificates are always verified, peer and host name; a CA file only adds to what is trusted.
    curl_easy_setopt(curl_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl_, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!network.caFile.isEmpty()) {
        caFile_ = QFile::encodeName(network.caFile);
        curl_easy_setopt(curl_, CURLOPT_CAINFO, caFile_.constData());
    }
    curl_easy_setopt(curl_, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl_, CURLOPT_XFERINFOFUNCTION, &CurlProgress::of);
    curl_easy_setopt(curl_, CURLOPT_XFERINFODATA, this);
}

CurlEasy::~CurlEasy()
{
    curl_easy_cleanup(curl_);
}

void CurlEasy::setUrl(const QByteArray& url)
{
    url_ = url;
    curl_easy_setopt(curl_, CURLOPT_URL, url_.constData());
}

bool CurlEasy::progressed(qint64 received)
{
    if (progress_) progress_(received);
    return !cancelled_;
}

int CurlEasy::perform(QString* error)
{
    error_[0] = 0;
    const CURLcode code = curl_easy_perform(curl_);
    // A cancel counts for the transfer under way, or for the one about to start when it came first.
    cancelled_ = false;
    error->clear();
    if (code != CURLE_OK) *error = ErrorWords::network(code, QString::fromUtf8(error_[0] ? error_ : curl_easy_strerror(code)));
    return code;
}
