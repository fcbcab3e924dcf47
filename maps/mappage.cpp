/*
 * Builds the map page from the program's resources, with the script text spliced into the markup
 * at its marker, and gives the library folder as the page's base URL.
 */
#include "maps/mappage.h"

#include "platform/settings.h"

#include <QDir>
#include <QFile>

namespace {
QString pageFile(const QString& path)
{
    QFile f(path);
    // An unreadable resource gives empty text: no markup gives an empty page, and no script
    // removes the marker.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}
}  // namespace

QString MapPage::libraryFolder()
{
    const QString configured = Settings::value("maps/leaflet_folder").toString().trimmed();
    return QDir::cleanPath(configured.isEmpty() ? QStringLiteral("/usr/share/javascript/leaflet") : configured);
}

QUrl MapPage::baseUrl()
{
    return QUrl::fromLocalFile(libraryFolder() + '/');
}

QString MapPage::html()
{
    return pageFile(":/maps/page/map.html").replace("/*MAPSCRIPT*/", pageFile(":/maps/page/map.js"));
}
