#pragma once
// Route answers of an OSRM-compatible service and a Nominatim-compatible geocoder read into what the map
// page and the list show: Portuguese step descriptions, distances and durations in Brazilian units.
#include <QJsonObject>
#include <QString>
#include <stdexcept>

namespace RouteText {
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "850 m", "1,2 km", "1.234 km".
QString distance(double meters);
// "1 min", "25 min", "1 h 05 min".
QString duration(double seconds);
// "latitude,longitude" with six decimals.
QString latLng(double latitude, double longitude);
// One OSRM step (its maneuver, name and ref) told in Portuguese.
QString instruction(const QJsonObject& step);
// An address from its parts, blanks simplified and empty parts skipped.
QString address(const QStringList& parts);

struct Place {
    double latitude = 0;
    double longitude = 0;
};
// The first place of a geocoder's answer; throws Error when it names none or cannot be read.
Place geocoded(const QByteArray& answer, const QString& address);
// The route for the page from a route service's answer between two addresses: its legs with their steps,
// the end, the path and the attribution. Throws Error when the service found no route, or one without steps.
QJsonObject pageRoute(const QByteArray& answer, const QString& from, const QString& to, const QString& attribution);
}  // namespace RouteText
