#pragma once
// The workstation's own file sys.txt, whose first line names the database server, and the cleaning of the
// temporary folders of a workstation that is its own server.
#include <QString>
#include <QStringList>

namespace Workstation {
// First line of sys.txt: the program's folder first, then the configured fallback; empty when neither exists.
QString serverName();
// Deletes the files directly inside each folder (sub-folders are left alone); files that cannot be deleted
// are skipped. Returns how many were deleted.
int cleanFolders(const QStringList& folders);
// When sys.txt names "localhost", cleans the folders listed in the settings (none by default).
void cleanTempFoldersIfServer();
}  // namespace Workstation
