#pragma once
// The route view's map page: our own markup and script (built into the program) over the Leaflet library
// installed with the system (Debian's libjs-leaflet), which the page loads from its folder.
#include <QString>
#include <QUrl>

namespace MapPage {
// [maps] leaflet_folder, or the system's Leaflet folder.
QString libraryFolder();
QUrl baseUrl();
QString html();
}  // namespace MapPage
