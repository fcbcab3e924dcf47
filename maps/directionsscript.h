#pragma once
// The route view's window.external: the four calls through which the map page hands the route back, the
// page's "ready" call, the tile address and attribution the page shows, and the two things the window asks
// of the page (draw a route given as JSON text, zoom to a point). Nothing else of the program is reachable.
#include "maps/directions.h"

#include <QObject>
#include <QString>
#include <functional>

class DirectionsScript : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString tiles MEMBER tiles_ CONSTANT)
    Q_PROPERTY(QString attribution MEMBER attribution_ CONSTANT)
public:
    DirectionsScript(SimpleDirections& model, QString tiles, QString attribution, QObject* parent);

    std::function<void()> pageReady;              // the page can draw
    std::function<void(const QString&)> listed;  // CopyRight: the model is complete

public slots:
    void NewDirections();
    void AddWaypoint(const QString& latLng, const QString& address, const QString& distance, const QString& duration);
    void AddStep(const QString& latLng, const QString& description, const QString& distance);
    void CopyRight(const QString& text);
    void PageReady();

signals:
    void routeReady(const QString& json);
    void zoomTo(const QString& latLng);

private:
    SimpleDirections& model_;
    QString tiles_;
    QString attribution_;
};
