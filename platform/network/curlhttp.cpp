/*
 * Implements the HTTP transport on one CurlEasy handle that lives as long as the transport. Each
 * perform() sets the method, header list, body and header targets and URL, runs the transfer, and
 * fills a Response with the body, the last answer's headers, the status and an Outcome mapped from
 * the curl code. Options stay on the handle from one call to the next, so each call sets its
 * method and clears the header list it set.
 */
#include "platform/network/curleasy.h"
#include "platform/network/library.h"

#include <QUrl>
#include <curl/curl.h>

namespace {
struct Received {
    Http::Response* response;
    bool tooLarge = false;
};

// Returning 0 makes libcurl stop the transfer with a write error; tooLarge lets perform() replace
// the error text with the size message.
size_t appendBody(char* data, size_t size, size_t count, void* target)
{
    auto* received = static_cast<Received*>(target);
    const qint64 bytes = qint64(size * count);
    // The check comes before appending, so the body never grows past kMaxBody.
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
    // A status line begins a new answer, so headers of an earlier answer are dropped; the blank
    // closing line and lines with nothing before the colon are skipped.
    if (line.startsWith("HTTP/")) {
        response->headers.clear();
    } else if (const qsizetype colon = line.indexOf(':'); colon > 0) {
        response->headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    return size * count;
}

// Only these codes have an outcome of their own; any other, the write error of an oversized body
// included, is Failed.
Http::Outcome httpOutcomeOf(int code)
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
        // curl_slist_append copies the string, so the temporary built for each field need not
        // outlive the call.
        for (const auto& [name, value] : fields) list = curl_slist_append(list, (name + ": " + value).toUtf8().constData());
    }
};
}  // namespace

namespace {
class CurlTransport : public Http::Transport {
public:
    explicit CurlTransport(const NetworkSettings& network) : easy_(network)
    {
        CURL* curl = easy_.get();
        // Both the first request and every redirect are held to http and https.
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
        // The empty string asks for every encoding libcurl supports, and the body arrives decoded.
        curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(curl, CURLOPT_COOKIEFILE, "");  // cookies in memory, for this client's session
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, appendHeader);
    }

    void onProgress(std::function<void(qint64)> progress) override { easy_.onProgress(std::move(progress)); }
    void cancel() override { easy_.cancel(); }

    Http::Response perform(const QByteArray& url, const QByteArray* postBody, const Http::Fields& headers) override
    {
        CURL* curl = easy_.get();
        // The size is set before the copy so a body with zero bytes in it is copied whole; HTTPGET
        // turns a handle left in POST by an earlier call back to GET.
        if (postBody) {
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(postBody->size()));
            curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, postBody->constData());
        } else {
            curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
        }
        Http::Response response;
        // The host is taken from the requested URL, not from where redirects ended.
        response.host = QUrl::fromEncoded(url).host();
        // received and list live only for this call, and the handle points at them only until
        // perform() returns.
        Received received{&response};
        HeaderList list;
        list.add(headers);
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list.list);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &received);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, &received);
        easy_.setUrl(url);

        const int code = easy_.perform(&response.error);
        // The list is freed when list leaves the scope, so the handle must not keep its pointer
        // for the next transfer.
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
        response.outcome = httpOutcomeOf(code);
        if (received.tooLarge) response.error = "resposta maior que o limite";
        // The status stays 0 when no answer arrived.
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        response.status = int(status);
        return response;
    }

private:
    CurlEasy easy_;
};
}  // namespace

// The caller owns the transport returned and deletes it.
extern "C" Http::Transport* varnelCreateHttpTransport(const NetworkSettings& network)
{
    return new CurlTransport(network);
}
