/*
 * Unmangled entry point that the loader finds by name; it opens the directions window over the
 * owner.
 */
#include "maps/routeview.h"

#include "maps/directionswindow.h"
#include "platform/windows.h"

extern "C" void varnelOpenRouteView(QWidget* owner)
{
    Windows::open<TfrmDirections>(owner);
}
