#pragma once
// HTTP(S) client for the outside services: GET and POST with url-encoded form bodies, request headers,
// cookies kept for the client's session, bodies and headers in memory, the network limits of the settings
// (connect, total and low-speed time-outs), cancel, and certificates always verified. Addresses come from
// the settings ([services]); redirects are followed. The transfers themselves are libcurl's, in the network
// library that the first client loads (platform/network/).
//
//     Http::Client http;
//     const Http::Response page = http.get(Settings::serviceAddress("cnpj") + "/buscacnpj.aspx",
//                                          {{"cnpj", cnpj}});
//     page.requireOk();                                  // throws Http::Error for the standard error box
//     const QStringList lines = page.text().split("\r\n");
#include "platform/settings.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>

namespace Http {
// Name and value pairs, in order: query parameters, form fields, request headers.
using Fields = QList<QPair<QString, QString>>;

enum class Outcome {
    Ok,           // an answer came, whatever its status code
    Unreachable,  // no server answered at that address
    TimedOut,     // the server did not connect, answer or keep sending within the limits
    Cancelled,
    Failed,       // certificate refused, broken answer, body too large
};

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Response {
    Outcome outcome = Outcome::Failed;
    int status = 0;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;  // of the last answer when redirected
    QString error;                                 // why the call failed; empty with Outcome::Ok
    QString host;                                  // the server asked, for messages

    bool ok() const { return outcome == Outcome::Ok && status >= 200 && status < 300; }
    // The first value of a response header, matched without regard to case; empty when absent.
    QByteArray header(const QByteArray& name) const;
    QString text() const { return QString::fromUtf8(body); }
    // Throws Error with a message for the user unless ok().
    const Response& requireOk() const;
};

// What a client asks of the network library: one request at a time.
class Transport {
public:
    virtual ~Transport() = default;
    // A GET without a body, a POST with it; the headers of the client and of the request.
    virtual Response perform(const QByteArray& url, const QByteArray* postBody, const Fields& headers) = 0;
    virtual void onProgress(std::function<void(qint64 received)> progress) = 0;
    virtual void cancel() = 0;
};

class Client {
public:
    explicit Client(const NetworkSettings& network = Settings::network());
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // Headers sent with every request of this client, e.g. a User-Agent.
    void setHeaders(const Fields& headers) { headers_ = headers; }

    Response get(const QString& url, const Fields& query = {}, const Fields& headers = {});
    // POST with an application/x-www-form-urlencoded body (UTF-8).
    Response post(const QString& url, const Fields& form, const Fields& headers = {});

    // Called while a request runs with the bytes received so far (a progress box may pump events here).
    void onProgress(std::function<void(qint64 received)> progress);
    // Ends the request under way, also from another thread; it answers Outcome::Cancelled.
    void cancel();

    // Largest body kept in memory; a longer answer fails instead of filling the memory.
    static constexpr qint64 kMaxBody = 64 * 1024 * 1024;

private:
    std::unique_ptr<Transport> transport_;
    Fields headers_;
};

// The form encoding of fields: name=value pairs joined by "&", each percent-encoded from UTF-8.
QByteArray formEncoded(const Fields& fields);
}  // namespace Http
