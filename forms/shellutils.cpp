/*
 * Wrappers over the desktop and the system that report their outcome as a bool. Files and command
 * lines are started or opened through QProcess and QDesktopServices, and the network state is read
 * with getifaddrs. Downloads go through Transfer.
 */
#include "forms/shellutils.h"

#include "platform/transfer.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <ifaddrs.h>
#include <net/if.h>

bool ShellUtils::ExecutarArquivo(const QString& path, const QStringList& parameters)
{
    const QFileInfo info(path);
    if (!info.exists()) return false;
    // Directories are excluded because they can carry the executable bit. They, and files that are
    // not executable, go to the default application.
    if (info.isExecutable() && !info.isDir()) return QProcess::startDetached(info.absoluteFilePath(), parameters);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

// The system's own list, not Qt Network's: that module (with Kerberos and the proxy library under it) would
// load at every start for this one question.
bool ShellUtils::TemInternet()
{
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool up = false;
    // The walk stops at the first interface that is up, running and not loopback. An interface
    // that is up but has no link (not running) does not count.
    for (const ifaddrs* i = interfaces; i && !up; i = i->ifa_next) {
        const unsigned flags = i->ifa_flags;
        up = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return up;
}

bool ShellUtils::BaixarArquivo(const QString& url, const QString& path)
{
    try {
        return Transfer::download(url, path).ok();
    } catch (...) {
        return false;
    }
}

bool ShellUtils::StartCommand(const QString& commandLine)
{
    // splitCommand honours quotes, so a quoted program path containing spaces stays one part.
    QStringList parts = QProcess::splitCommand(commandLine);
    if (parts.isEmpty()) return false;
    const QString program = parts.takeFirst();
    return QProcess::startDetached(program, parts);
}
