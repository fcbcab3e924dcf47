/*
 * Turns route and geocoder answers into Brazilian Portuguese text and the page's route object.
 * instruction picks a phrase from the step's maneuver type and modifier, then adds the road's name
 * and ref. distance and duration format numbers in the Brazilian locale. pageRoute walks the
 * route's legs and steps, turning each [longitude, latitude] pair from the service into
 * latitude-first values for the page. Answers that cannot be used throw Error with a message for
 * the user.
 */
#include "maps/routetext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QStringList>
#include <cmath>

namespace {
const QLocale& brazil()
{
    static const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    return locale;
}

QString way(const QJsonObject& step)
{
    // Example: name "Avenida Paulista" and ref "SP-070" give "Avenida Paulista (SP-070)"; a ref
    // alone gives the ref, and neither gives empty text, which onWay leaves off.
    const QString name = step["name"].toString().trimmed();
    const QString ref = step["ref"].toString().trimmed();
    if (!name.isEmpty() && !ref.isEmpty()) return name + " (" + ref + ")";
    return name.isEmpty() ? ref : name;
}

QString side(const QString& modifier)
{
    static const QHash<QString, QString> sides{
        {"left", "à esquerda"},           {"right", "à direita"},
        {"slight left", "levemente à esquerda"}, {"slight right", "levemente à direita"},
        {"sharp left", "acentuadamente à esquerda"}, {"sharp right", "acentuadamente à direita"},
        {"straight", "em frente"},        {"uturn", "para o retorno"}};
    // An unknown or missing modifier maps to empty text, which callers treat as no direction.
    return sides.value(modifier);
}

QString compass(double bearing)
{
    static const char* const points[] = {"norte", "nordeste", "leste", "sudeste", "sul", "sudoeste", "oeste", "noroeste"};
    // Adding 360 and taking fmod folds small negative bearings in; dividing by 45 and rounding
    // picks the nearest of eight points, and % 8 turns 8 back into north. Example: 350 gives 7.78,
    // which rounds to 8 and becomes "norte"; 100 gives 2.22, which becomes 2, "leste".
    return points[int(std::lround(std::fmod(bearing + 360.0, 360.0) / 45.0)) % 8];
}

QString onWay(const QString& text, const QString& road, const char* preposition = " na ")
{
    // An empty road leaves the text as it is; the default joins with " na ".
    return road.isEmpty() ? text : text + preposition + road;
}
}  // namespace

QString RouteText::distance(double meters)
{
    if (meters < 1000) {
        // Example: 57.4 m shows as "57 m", and 853 rounds to "850 m". 996 rounds to 1000 and shows
        // as "1 km", not "1.000 m".
        const double rounded = meters < 100 ? std::round(meters) : std::round(meters / 10) * 10;
        return rounded >= 1000 ? "1 km" : brazil().toString(qint64(rounded)) + " m";
    }
    // Below 100 km the value keeps one decimal with a comma, so 12345 m gives "12,3 km".
    if (meters < 100000) return brazil().toString(meters / 1000, 'f', 1) + " km";
    // From 100 km on, whole kilometres with dot grouping: 1234400 m gives "1.234 km".
    return brazil().toString(qint64(std::round(meters / 1000))) + " km";
}

QString RouteText::duration(double seconds)
{
    // Rounds to whole minutes with a floor of one. Example: 20 s gives "1 min", and 3900 s is 65
    // minutes, shown as "1 h 05 min" with the minutes padded to two digits.
    const qint64 minutes = std::max<qint64>(1, std::llround(seconds / 60));
    if (minutes < 60) return QString::number(minutes) + " min";
    return QString("%1 h %2 min").arg(minutes / 60).arg(minutes % 60, 2, 10, QChar('0'));
}

QString RouteText::latLng(double latitude, double longitude)
{
    // Latitude comes first here, the reverse of the coordinates sent to the route service.
    return QString::number(latitude, 'f', 6) + "," + QString::number(longitude, 'f', 6);
}

// The order of the checks decides which phrase wins, and any step left over falls to "Vire" with
// its side. Example: type "turn", modifier "left", road "Rua A" gives "Vire à esquerda na Rua A".
QString RouteText::instruction(const QJsonObject& step)
{
    const QJsonObject maneuver = step["maneuver"].toObject();
    const QString type = maneuver["type"].toString();
    const QString modifier = maneuver["modifier"].toString();
    const QString road = way(step);
    const QString to = side(modifier);
    if (type == "depart") return onWay("Siga para o " + compass(maneuver["bearing_after"].toDouble()), road);
    // Arriving straight ahead, or with no side, adds nothing; modifier "left" gives "Você chegou
    // ao destino, à esquerda".
    if (type == "arrive") return to.isEmpty() || modifier == "straight" ? "Você chegou ao destino"
                                                                         : "Você chegou ao destino, " + to;
    if (type == "roundabout" || type == "rotary") {
        // A missing or zero exit gives the generic phrase. Example: exit 2 with road "Av. B" gives
        // "Entre na rotatória e pegue a 2ª saída para Av. B".
        const int exit = maneuver["exit"].toInt();
        const QString take = exit > 0 ? "Entre na rotatória e pegue a " + QString::number(exit) + "ª saída"
                                      : "Entre na rotatória";
        return onWay(take, road, exit > 0 ? " para " : " e siga para ");
    }
    if (type == "exit roundabout" || type == "exit rotary") return onWay("Saia da rotatória", road, " para ");
    if (modifier == "uturn") return onWay("Faça o retorno", road, " para ");
    if (type == "new name") return onWay("Continue", road);
    if (type == "merge") return onWay("Entre " + (to.isEmpty() ? QString("na via") : to), road, " para ");
    // simplified removes the double space left when the side is empty, and the trailing space when
    // the road is empty.
    if (type == "on ramp") return onWay("Pegue o acesso " + (to.isEmpty() ? QString() : to), road, " para ").simplified();
    if (type == "off ramp") return onWay("Pegue a saída " + (to.isEmpty() ? QString() : to), road, " para ").simplified();
    if (type == "fork") return onWay("Na bifurcação, mantenha-se " + (to.isEmpty() ? QString("em frente") : to), road, " para ");
    if (type == "end of road") return onWay("No fim da via, vire " + (to.isEmpty() ? QString("em frente") : to), road, " para ");
    // A "continue" step with a turning modifier reads "Continue à direita". Any type with a
    // straight or empty modifier that reaches here reads "Continue em frente".
    if (type == "continue" || modifier == "straight" || modifier.isEmpty())
        return onWay(modifier.isEmpty() || modifier == "straight" ? "Continue em frente" : "Continue " + to, road);
    return onWay("Vire " + to, road);
}

QString RouteText::address(const QStringList& parts)
{
    QStringList kept;
    for (const QString& part : parts)
        if (!part.simplified().isEmpty()) kept << part.simplified();
    return kept.join(' ');
}

RouteText::Place RouteText::geocoded(const QByteArray& answer, const QString& address)
{
    const QJsonDocument doc = QJsonDocument::fromJson(answer);
    // Unparsable text and any JSON that is not an array count as unreadable; an empty array means
    // the address was not found.
    if (!doc.isArray()) throw Error("O serviço de endereços enviou uma resposta que não pôde ser lida.");
    if (doc.array().isEmpty())
        throw Error(QString("O endereço não foi encontrado no mapa: %1").arg(address).toStdString());
    const QJsonObject first = doc.array().first().toObject();
    bool latOk = false;
    bool lonOk = false;
    // Reading through text accepts lat and lon whether the answer sends them as JSON strings or as
    // numbers.
    const Place place{first["lat"].toVariant().toString().toDouble(&latOk),
                      first["lon"].toVariant().toString().toDouble(&lonOk)};
    if (!latOk || !lonOk) throw Error("O serviço de endereços enviou uma resposta que não pôde ser lida.");
    return place;
}

QJsonObject RouteText::pageRoute(const QByteArray& answer, const QString& from, const QString& to,
                                 const QString& attribution)
{
    // A body that is not a JSON object gives an empty object, whose missing code throws the
    // no-route Error below. This also covers the 400 bodies that RouteService passes through.
    const QJsonObject doc = QJsonDocument::fromJson(answer).object();
    const QJsonArray routes = doc["routes"].toArray();
    if (doc["code"].toString() != "Ok" || routes.isEmpty())
        throw Error("O serviço de rotas não encontrou um caminho entre os endereços.");
    const QJsonObject route = routes.first().toObject();
    // Service coordinates are [longitude, latitude], so the lambda swaps them into latitude-first
    // text.
    const auto point = [](const QJsonValue& lonLat) {
        return latLng(lonLat.toArray().at(1).toDouble(), lonLat.toArray().at(0).toDouble());
    };

    QJsonArray legs;
    QString end;
    // Each leg's latLng is its first step's location, while end keeps being overwritten until it
    // holds the last step of the last leg.
    for (const QJsonValue& legValue : route["legs"].toArray()) {
        const QJsonObject leg = legValue.toObject();
        QJsonArray steps;
        QString start;
        for (const QJsonValue& stepValue : leg["steps"].toArray()) {
            const QJsonObject step = stepValue.toObject();
            const QString at = point(step["maneuver"].toObject()["location"]);
            if (start.isEmpty()) start = at;
            end = at;
            steps.append(QJsonObject{{"latLng", at},
                                     {"description", instruction(step)},
                                     {"distance", step["distance"].toDouble() > 0 ? distance(step["distance"].toDouble())
                                                                                  : QString()}});
        }
        // Each leg is labelled with the from address.
        legs.append(QJsonObject{{"latLng", start},
                                {"address", from},
                                {"distance", distance(leg["distance"].toDouble())},
                                {"duration", duration(leg["duration"].toDouble())},
                                {"steps", steps}});
    }
    // A route with no step to follow is no way there.
    if (end.isEmpty()) throw Error("O serviço de rotas respondeu um caminho sem trechos entre os endereços.");
    const QJsonArray waypoints = doc["waypoints"].toArray();
    // When the answer has waypoints, the last one's location replaces the last step's as the end.
    if (!waypoints.isEmpty()) end = point(waypoints.last().toObject()["location"]);

    QJsonArray path;
    // Each point is swapped into a [latitude, longitude] array, kept as JSON numbers rather than
    // text.
    for (const QJsonValue& lonLat : route["geometry"].toObject()["coordinates"].toArray())
        path.append(QJsonArray{lonLat.toArray().at(1), lonLat.toArray().at(0)});
    return {{"legs", legs},
            {"end", QJsonObject{{"latLng", end}, {"address", to}}},
            {"path", path},
            {"distance", distance(route["distance"].toDouble())},
            {"duration", duration(route["duration"].toDouble())},
            {"attribution", attribution}};
}
