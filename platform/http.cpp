#include "platform/http.h"

#include "platform/curleasy.h"

#include <QUrl>
#include <curl/curl.h>

namespace {
struct Received {
    Http::Response* response;
    bool tooLarge = false;
};

size_t appendBody(char* data, size_t size, size_t count, void* target)
{
    auto* received = static_cast<Received*>(target);
    const qint64 bytes = qint64(size * count);
    if (received->response->body.size() + bytes > Http::Client::kMaxBody) {
        received->tooLarge = true;
        return 0;
    }
    received->response->body.append(data, bytes);
    return size * count;
}

// Each answer of a redirect chain starts with its status line; only the last answer's headers are kept.
size_t appendHeader(char* data, size_t size, size_t count, void* target)
{
    auto* response = static_cast<Received*>(target)->response;
    const QByteArray line = QByteArray(data, qsizetype(size * count)).trimmed();
    if (line.startsWith("HTTP/")) {
        response->headers.clear();
    } else if (const qsizetype colon = line.indexOf(':'); colon > 0) {
        response->headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    return size * count;
}

Http::Outcome outcomeOf(int code)
{
    switch (code) {
        case CURLE_OK: return Http::Outcome::Ok;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT: return Http::Outcome::Unreachable;
        case CURLE_OPERATION_TIMEDOUT: return Http::Outcome::TimedOut;
        case CURLE_ABORTED_BY_CALLBACK: return Http::Outcome::Cancelled;
        default: return Http::Outcome::Failed;
    }
}

struct HeaderList {
    curl_slist* list = nullptr;
    ~HeaderList() { curl_slist_free_all(list); }
    void add(const Http::Fields& fields)
    {
        for (const auto& [name, value] : fields) list = curl_slist_append(list, (name + ": " + value).toUtf8().constData());
    }
};
}  // namespace

QByteArray Http::formEncoded(const Fields& fields)
{
    QByteArrayList pairs;
    for (const auto& [name, value] : fields)
        pairs << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    return pairs.join('&');
}

QByteArray Http::Response::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    return {};
}

const Http::Response& Http::Response::requireOk() const
{
    switch (outcome) {
        case Outcome::Ok:
            if (ok()) return *this;
            throw Error(QString("O servidor %1 respondeu com o código %2.").arg(host).arg(status).toStdString());
        case Outcome::Unreachable: throw Error(QString("Não foi possível conectar ao servidor %1.").arg(host).toStdString());
        case Outcome::TimedOut: throw Error(QString("O servidor %1 não respondeu a tempo.").arg(host).toStdString());
        case Outcome::Cancelled: throw Error("Consulta cancelada.");
        case Outcome::Failed: break;
    }
    throw Error(QString("Falha na comunicação com o servidor %1: %2").arg(host, error).toStdString());
}

Http::Client::Client(const NetworkSettings& network) : easy_(std::make_unique<CurlEasy>(network))
{
    CURL* curl = easy_->get();
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_COOKIEFILE, "");  // cookies in memory, for this client's session
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, appendHeader);
}

Http::Client::~Client() = default;

void Http::Client::onProgress(std::function<void(qint64)> progress)
{
    easy_->onProgress(std::move(progress));
}

void Http::Client::cancel()
{
    easy_->cancel();
}

Http::Response Http::Client::get(const QString& url, const Fields& query, const Fields& headers)
{
    QByteArray address = url.toUtf8();
    if (!query.isEmpty()) address += (address.contains('?') ? '&' : '?') + formEncoded(query);
    curl_easy_setopt(easy_->get(), CURLOPT_HTTPGET, 1L);
    return perform(address, headers);
}

Http::Response Http::Client::post(const QString& url, const Fields& form, const Fields& headers)
{
    const QByteArray body = formEncoded(form);
    curl_easy_setopt(easy_->get(), CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    curl_easy_setopt(easy_->get(), CURLOPT_COPYPOSTFIELDS, body.constData());
    return perform(url.toUtf8(), headers);
}

Http::Response Http::Client::perform(const QByteArray& url, const Fields& headers)
{
    Response response;
    response.host = QUrl::fromEncoded(url).host();
    Received received{&response};
    HeaderList list;
    list.add(headers_);
    list.add(headers);
    CURL* curl = easy_->get();
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list.list);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &received);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &received);
    easy_->setUrl(url);

    const int code = easy_->perform(&response.error);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    response.outcome = outcomeOf(code);
    if (received.tooLarge) response.error = "resposta maior que o limite";
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response.status = int(status);
    return response;
}
