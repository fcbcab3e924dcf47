/*
 * Fetches and starts the remote-support program. run() makes sure the configured file's folder
 * exists and asks before downloading a missing program. It checks connectivity first, and fetch()
 * keeps a download only when its SHA-256 matches the configured one. Whatever file is on disk
 * afterwards is started, so a program already present is started with no download or check.
 */
#include "forms/remotesupport.h"

#include "forms/shellutils.h"
#include "platform/messages.h"
#include "platform/settings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
QString sha256Of(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&f);
    return QString::fromLatin1(hash.result().toHex());
}

// A downloaded program is kept only when it is the one the house published.
bool fetch(const RemoteSupportSettings& tool)
{
    // Downloading under a side name leaves the current program untouched until the checked file
    // replaces it. A leftover from an earlier attempt is removed first.
    const QString partial = tool.file + ".download";
    QFile::remove(partial);
    if (!ShellUtils::BaixarArquivo(tool.url, partial)) return false;
    // With no configured checksum, or when the hashes differ, the side file is removed and nothing
    // is kept.
    if (tool.sha256.isEmpty() || sha256Of(partial) != tool.sha256) {
        QFile::remove(partial);
        return false;
    }
    QFile::remove(tool.file);
    if (!QFile::rename(partial, tool.file)) return false;
    QFile::setPermissions(tool.file, QFile::permissions(tool.file) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    return true;
}
}  // namespace

void RemoteSupport::run()
{
    const RemoteSupportSettings tool = Settings::remoteSupport();
    const QString folder = QFileInfo(tool.file).absolutePath();
    QDir().mkpath(folder);
    if (!QFileInfo::exists(tool.file)) {
        if (!Messages::ask("Deseja baixar o programa Ammy Admin?")) return;
        if (!ShellUtils::TemInternet()) {
            Messages::inform("Não há conectividade com a internet");
        } else if (fetch(tool)) {
            Messages::inform("Versão baixada com sucesso.\n\nNa pasta:\n" + QDir::toNativeSeparators(folder + "/"));
        }
    }
    if (QFileInfo::exists(tool.file)) ShellUtils::ExecutarArquivo(tool.file);
}
