/*
 * Reads the service addresses from the settings, with public defaults, and strips one trailing
 * slash from the route and geocoder bases. It then makes the HTTP calls for geocoding and routing.
 * Each geocoder call first waits on one pacer shared by the whole process, so requests start at
 * least a second apart. Failed or refused answers become Http::Error with a Portuguese message.
 * Geocoded places are kept per client in the geocodigos table.
 */
#include "maps/mapservices.h"

#include "maps/pacer.h"
#include "platform/connections.h"
#include "platform/settings.h"
#include "platform/sql.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QSqlQuery>
#include <QThread>

namespace {
QString setting(const char* name, const QString& fallback)
{
    const QString value = Settings::serviceAddress(name);
    return value.isEmpty() ? fallback : value;
}

QString base(const QString& address)
{
    return address.endsWith('/') ? address.chopped(1) : address;
}

// Longitude comes first, the order the route service's path takes, with six decimals for each.
QString coordinates(const RouteText::Place& p)
{
    return QString::number(p.longitude, 'f', 6) + "," + QString::number(p.latitude, 'f', 6);
}

// One pace for the whole program, whatever window asks.
void waitForGeocoderTurn()
{
    // The mutex serializes callers from any thread. The sleep happens while it is held, so a
    // second caller waits out the first one's turn and then gets its own slot an interval later.
    static QMutex lock;
    static Pacer pacer(1000);
    static QElapsedTimer clock;
    QMutexLocker hold(&lock);
    // The clock starts on the first call, and the pacer never asks its first call to wait.
    if (!clock.isValid()) clock.start();
    if (const qint64 ms = pacer.wait(clock.elapsed()); ms > 0) QThread::msleep(ulong(ms));
}

// A transport failure and a non-success status give different messages. The response is returned
// unchanged, so callers can read its body in the same expression.
const Http::Response& answered(const Http::Response& r, const QString& service)
{
    if (r.outcome != Http::Outcome::Ok)
        throw Http::Error(QString("O serviço de %1 não respondeu (%2): %3").arg(service, r.host, r.error).toStdString());
    if (!r.ok())
        throw Http::Error(QString("O serviço de %1 (%2) recusou o pedido: código %3.")
                              .arg(service, r.host).arg(r.status).toStdString());
    return r;
}
}  // namespace

MapServices MapServices::fromSettings()
{
    return {setting("map_tiles", "https://tile.openstreetmap.org/{z}/{x}/{y}.png"),
            base(setting("route", "https://router.project-osrm.org")),
            base(setting("geocoder", "https://nominatim.openstreetmap.org")),
            setting("map_attribution", "&#169; colaboradores do OpenStreetMap | Rotas: OSRM")};
}

QUrl MapServices::tileOrigin() const
{
    // The template's braces are not valid in a host, so only the part before the path is read.
    const QUrl url(tiles.left(tiles.indexOf('/', tiles.indexOf("//") + 2)));
    QUrl origin;
    origin.setScheme(url.scheme());
    origin.setHost(url.host());
    origin.setPort(url.port());
    return origin;
}

RouteService::RouteService(MapServices services) : services_(std::move(services))
{
    // The public geocoder asks every program to name itself.
    http_.setHeaders({{"User-Agent", "Varnel/1.0"}});
}

RouteText::Place RouteService::geocode(const QString& address)
{
    // The wait comes before the request, so the spacing counts from when each request starts.
    waitForGeocoderTurn();
    // Only one match is asked for, limited to Brazil, and geocoded reads the first element of the
    // answer.
    const Http::Response r = http_.get(services_.geocoder + "/search",
                                       {{"q", address}, {"format", "json"}, {"limit", "1"}, {"countrycodes", "br"}},
                                       {{"Accept-Language", "pt-BR"}});
    return RouteText::geocoded(answered(r, "endereços").body, address);
}

QByteArray RouteService::route(const RouteText::Place& from, const RouteText::Place& to)
{
    const Http::Response r = http_.get(services_.route + "/route/v1/driving/" + coordinates(from) + ";" + coordinates(to),
                                       {{"overview", "full"}, {"geometries", "geojson"}, {"steps", "true"}});
    // The 400 body is handed back unread, so pageRoute can read its code and throw its own
    // no-route message.
    if (r.outcome == Http::Outcome::Ok && r.status == 400) return r.body;  // "no route" comes with its code
    return answered(r, "rotas").body;
}

std::optional<RouteText::Place> GeocodeCache::find(int client, const QString& address)
{
    // The key is the client and the exact address text, so any change in the text misses and is
    // looked up again.
    QSqlQuery q = Sql::exec(Conn::UniConnection1,
                            "select latitude, longitude from geocodigos where codcli = ? and endereco = ?",
                            {client, address});
    if (!q.next()) return std::nullopt;
    return RouteText::Place{q.value(0).toDouble(), q.value(1).toDouble()};
}

void GeocodeCache::store(int client, const QString& address, const RouteText::Place& place)
{
    // Deleting every row of the client first means find misses for any earlier address text of
    // that client.
    Sql::exec(Conn::UniConnection1, "delete from geocodigos where codcli = ?", {client});
    Sql::exec(Conn::UniConnection1,
              "insert into geocodigos (codcli, endereco, latitude, longitude) values (?, ?, ?, ?) "
              "on duplicate key update latitude = values(latitude), longitude = values(longitude)",
              {client, address, place.latitude, place.longitude});
}
