/*
 * Reads the database server's name from the first line of sys.txt and, on a workstation whose
 * sys.txt names "localhost", deletes the files in the configured temporary folders.
 * cleanTempFoldersIfServer chains the two: serverName reads the name, and cleanFolders does the
 * deleting.
 */
#include "forms/workstation.h"

#include "platform/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {
QString firstLine(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QTextStream(&f).readLine();
}
}  // namespace

QString Workstation::serverName()
{
    // A sys.txt that exists in the program folder wins even when it cannot be opened; the result
    // is then empty, and the fallback is not read.
    for (const QString& path : {QCoreApplication::applicationDirPath() + "/sys.txt", Settings::sysTxtFallback()})
        if (QFile::exists(path)) return firstLine(path);
    return {};
}

int Workstation::cleanFolders(const QStringList& folders)
{
    int deleted = 0;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        // An empty entry is skipped, because a QDir built from an empty path would mean the
        // current folder.
        if (folder.isEmpty() || !dir.exists()) continue;
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (QFile::remove(dir.filePath(name))) ++deleted;
    }
    return deleted;
}

void Workstation::cleanTempFoldersIfServer()
{
    if (serverName() == "localhost") cleanFolders(Settings::tempFoldersToClean());
}
