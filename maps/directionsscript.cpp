#include "maps/directionsscript.h"

DirectionsScript::DirectionsScript(SimpleDirections& model, QString tiles, QString attribution, QObject* parent)
    : QObject(parent), model_(model), tiles_(std::move(tiles)), attribution_(std::move(attribution))
{
}

void DirectionsScript::NewDirections()
{
    model_.clear();
}

void DirectionsScript::AddWaypoint(const QString& latLng, const QString& address, const QString& distance,
                                   const QString& duration)
{
    model_.addWaypoint(latLng, address, distance, duration);
}

void DirectionsScript::AddStep(const QString& latLng, const QString& description, const QString& distance)
{
    model_.addStep(latLng, description, distance);
}

void DirectionsScript::CopyRight(const QString& text)
{
    if (listed) listed(text);
}

void DirectionsScript::PageReady()
{
    if (pageReady) pageReady();
}
