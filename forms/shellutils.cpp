#include "forms/shellutils.h"

#include "platform/transfer.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QNetworkInterface>
#include <QProcess>
#include <QUrl>

bool ShellUtils::ExecutarArquivo(const QString& path, const QStringList& parameters)
{
    const QFileInfo info(path);
    if (!info.exists()) return false;
    if (info.isExecutable() && !info.isDir()) return QProcess::startDetached(info.absoluteFilePath(), parameters);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool ShellUtils::TemInternet()
{
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        const auto flags = i.flags();
        if (flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning) &&
            !flags.testFlag(QNetworkInterface::IsLoopBack))
            return true;
    }
    return false;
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
    QStringList parts = QProcess::splitCommand(commandLine);
    if (parts.isEmpty()) return false;
    const QString program = parts.takeFirst();
    return QProcess::startDetached(program, parts);
}
