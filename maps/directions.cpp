/*
 * Builds the route model from the page's calls and turns it into list lines. Waypoints collect
 * steps in arrival order, and steps take ids from one counter across the whole route. Lines and
 * zoomTarget both read those ids, so clear resets the waypoints and the counter together.
 */
#include "maps/directions.h"

void SimpleDirections::clear()
{
    waypoints_.clear();
    stepCount_ = 0;
}

void SimpleDirections::addWaypoint(const QString& latLng, const QString& address, const QString& distance,
                                   const QString& duration)
{
    waypoints_.append({latLng, address, distance, duration, {}});
}

void SimpleDirections::addStep(const QString& latLng, const QString& description, const QString& distance)
{
    if (waypoints_.isEmpty()) return;
    // Pre-increment makes the first step's id 1, leaving 0 for the last waypoint.
    waypoints_.last().steps.append({latLng, distance, description, ++stepCount_});
}

QList<RouteLine> SimpleDirections::lines(const QString& attribution) const
{
    QList<RouteLine> out;
    for (qsizetype w = 0; w < waypoints_.size(); ++w) {
        const RouteWaypoint& point = waypoints_[w];
        // Past "Z" the letters go on as AA, AB... rather than into punctuation.
        QString letter;
        // Bijective base 26: n=1 gives A and 26 gives Z; 27 gives (26%26=0) A, then n=26/26=1
        // gives another A, making AA; 28 gives AB.
        for (qsizetype n = w + 1; n > 0; n = (n - 1) / 26) letter.prepend(QChar(char16_t(u'A' + (n - 1) % 26)));
        // The address is plain text: only the service's distance may carry markup.
        QString text = letter + ": " + point.address;
        if (!point.distance.isEmpty()) text += " [" + withoutMarkup(point.distance) + "]";
        // A waypoint line zooms to its first step; a waypoint without steps carries 0, which zooms
        // to the last waypoint.
        out.append({text, point.steps.isEmpty() ? 0 : point.steps.first().id});
        for (qsizetype s = 0; s < point.steps.size(); ++s)
            out.append({"  " + QString::number(s + 1) + ": " + withoutMarkup(point.steps[s].description),
                        point.steps[s].id});
    }
    QString credit = attribution;
    // The entity becomes its character first, since withoutMarkup would drop the '&' but keep
    // "#169;".
    credit.replace("&#169;", QString(QChar(0xA9)));
    out.append({" ** " + withoutMarkup(credit) + " ** ", kAttribution});
    return out;
}

QString SimpleDirections::zoomTarget(int value) const
{
    if (value < 0) return {};
    // Value 0 is the last waypoint's own point, not a step.
    if (value == 0) return waypoints_.isEmpty() ? QString() : waypoints_.last().latLng;
    for (const RouteWaypoint& point : waypoints_)
        for (const RouteStep& step : point.steps)
            if (step.id == value) return step.latLng;
    return {};
}

QString withoutMarkup(const QString& html)
{
    QString out;
    out.reserve(html.size());
    for (qsizetype i = 0; i < html.size(); ++i) {
        const QChar c = html[i];
        if (c == '<') {
            const qsizetype end = html.indexOf('>', i);
            // An unclosed '<' drops the rest of the text.
            if (end < 0) break;
            i = end;
        } else if (c == '&') {
            if (html.mid(i, 6).compare("&nbsp;", Qt::CaseInsensitive) == 0) {
                out += ' ';
                i += 5;
            }
        } else {
            out += c;
        }
    }
    return out;
}
