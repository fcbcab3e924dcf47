#pragma once
// The route as the map page hands it over: waypoints in order, each with its steps, steps numbered across the
// whole route from 1. The list beside the map is made from it: one line per waypoint (A, B, ...) and per step,
// each carrying the step it zooms to (0: the last waypoint, a negative value: nothing).
#include <QList>
#include <QString>

struct RouteStep {
    QString latLng;       // "latitude,longitude"
    QString distance;
    QString description;  // may hold markup
    int id = 0;
};

struct RouteWaypoint {
    QString latLng;
    QString address;   // plain text
    QString distance;  // may hold markup
    QString duration;
    QList<RouteStep> steps;
};

struct RouteLine {
    QString text;
    int value = 0;
    bool operator==(const RouteLine&) const = default;
};

class SimpleDirections {
public:
    static constexpr int kAttribution = -2;

    void clear();
    void addWaypoint(const QString& latLng, const QString& address, const QString& distance, const QString& duration);
    // Steps before any waypoint have no place and are dropped.
    void addStep(const QString& latLng, const QString& description, const QString& distance);

    const QList<RouteWaypoint>& waypoints() const { return waypoints_; }
    // The list's lines, the attribution last.
    QList<RouteLine> lines(const QString& attribution) const;
    // Where a line's value zooms to; empty for none.
    QString zoomTarget(int value) const;

private:
    QList<RouteWaypoint> waypoints_;
    int stepCount_ = 0;
};

// Markup removed: tags dropped, "&nbsp;" (any case) a blank, any other "&" dropped.
QString withoutMarkup(const QString& html);
