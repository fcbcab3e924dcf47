/*
 * Builds form-encoded requests and user-facing errors around a transport from the network library.
 * Each client owns one transport and hands it every request, with the client's headers followed by
 * the request's own.
 */
#include "platform/http.h"

#include "platform/extension.h"
#include "platform/network/library.h"

#include <QUrl>

QByteArray Http::formEncoded(const Fields& fields)
{
    QByteArrayList pairs;
    for (const auto& [name, value] : fields)
        pairs << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    return pairs.join('&');
}

QByteArray Http::Response::header(const QByteArray& name) const
{
    // Returns the first match, so a header repeated in the answer gives only its first value.
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    return {};
}

const Http::Response& Http::Response::requireOk() const
{
    switch (outcome) {
        case Outcome::Ok:
            // An answer outside the 2xx range still throws, with the host and the status code in
            // the message.
            if (ok()) return *this;
            throw Error(QString("O servidor %1 respondeu com o código %2.").arg(host).arg(status).toStdString());
        case Outcome::Unreachable: throw Error(QString("Não foi possível conectar ao servidor %1.").arg(host).toStdString());
        case Outcome::TimedOut: throw Error(QString("O servidor %1 não respondeu a tempo.").arg(host).toStdString());
        case Outcome::Cancelled: throw Error("Consulta cancelada.");
        // Failed leaves the switch and throws with the transport's error text.
        case Outcome::Failed: break;
    }
    throw Error(QString("Falha na comunicação com o servidor %1: %2").arg(host, error).toStdString());
}

// The transport comes from a creation function that Extension::function finds in the network
// library by its exported name; that function is called with the network settings.
Http::Client::Client(const NetworkSettings& network)
    : transport_(Extension::function<NetworkLibrary::CreateTransport>(NetworkLibrary::kName,
                                                                     NetworkLibrary::kCreateTransport)(network))
{
}

Http::Client::~Client() = default;

void Http::Client::onProgress(std::function<void(qint64)> progress)
{
    transport_->onProgress(std::move(progress));
}

void Http::Client::cancel()
{
    transport_->cancel();
}

Http::Response Http::Client::get(const QString& url, const Fields& query, const Fields& headers)
{
    QByteArray address = url.toUtf8();
    // If the address already has a '?', the query fields join it with '&'; otherwise they start
    // the query with '?'.
    if (!query.isEmpty()) address += (address.contains('?') ? '&' : '?') + formEncoded(query);
    return transport_->perform(address, nullptr, headers_ + headers);
}

Http::Response Http::Client::post(const QString& url, const Fields& form, const Fields& headers)
{
    const QByteArray body = formEncoded(form);
    return transport_->perform(url.toUtf8(), &body, headers_ + headers);
}
