#pragma once
// The outside services of the route view, their addresses from the settings ([services] map_tiles, route,
// geocoder, map_attribution) with the public OpenStreetMap-based services as defaults, called through the
// HTTP client. Geocoded addresses are kept per client and address text, so an unchanged address is never
// looked up again; the geocoder is asked at most once a second.
#include "maps/routetext.h"
#include "platform/http.h"

#include <QByteArray>
#include <QUrl>
#include <optional>

struct MapServices {
    QString tiles;        // a tile address with {z}, {x} and {y}
    QString route;        // an OSRM-compatible service's base address
    QString geocoder;     // a Nominatim-compatible service's base address
    QString attribution;  // the credit the tiles and routes require, with markup

    static MapServices fromSettings();
    // The scheme, host and port of the tile address, for the page's allowed requests.
    QUrl tileOrigin() const;
};

// Runs on the waiting box's thread: no database here.
class RouteService {
public:
    explicit RouteService(MapServices services);
    RouteText::Place geocode(const QString& address);
    QByteArray route(const RouteText::Place& from, const RouteText::Place& to);
    void cancel() { http_.cancel(); }

private:
    MapServices services_;
    Http::Client http_;
};

namespace GeocodeCache {
// Key 0 stands for the software house's own address.
std::optional<RouteText::Place> find(int client, const QString& address);
// Keeps the place of the client's current address, forgetting the ones before.
void store(int client, const QString& address, const RouteText::Place& place);
}  // namespace GeocodeCache
