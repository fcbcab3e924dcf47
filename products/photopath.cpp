/*
 * A stored name becomes a file only when it passes two checks. As text, it may not be absolute or
 * hold a colon or a ".." part. The file's canonical path, with links followed, must lie under the
 * folder's canonical path.
 */
#include "products/photopath.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace PhotoPath {
namespace {
bool staysInside(const QString& name)
{
    // Either separator counts, so a name written on Windows can not climb out on any system.
    if (QDir::isAbsolutePath(name) || name.startsWith('\\') || name.contains(':')) return false;
    static const QRegularExpression separators(R"([/\\])");
    for (const QString& part : name.split(separators))
        if (part == "..") return false;
    return true;
}
}  // namespace

Result resolve(const QString& folder, const QString& storedName)
{
    const QString name = storedName.trimmed();
    if (name.isEmpty()) return {Status::Blank, {}};
    if (folder.trimmed().isEmpty() || !staysInside(name)) return {Status::NotFound, {}};
    const QDir dir(folder.trimmed());
    const QFileInfo file(dir.filePath(name));
    if (!file.isFile()) return {Status::NotFound, {}};
    const QString root = QFileInfo(dir.absolutePath()).canonicalFilePath();
    const QString real = file.canonicalFilePath();
    // The added '/' keeps a sibling folder out: under /fotos, the path /fotos2/a.jpg does not
    // start with "/fotos/".
    if (root.isEmpty() || !real.startsWith(root + '/')) return {Status::NotFound, {}};
    return {Status::Found, real};
}
}  // namespace PhotoPath
