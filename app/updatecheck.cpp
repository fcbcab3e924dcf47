/*
 * Compares the executable's modification time with the remote file's, asks the user, then swaps
 * the file in place: the old one is renamed to a dated backup, the new one downloads under the
 * original name, and the backup goes back if the download fails. Settings supply the server,
 * folder and an optional file name; an empty host turns the check off.
 */
#include "app/updatecheck.h"

#include "app/shelltexts.h"
#include "platform/messages.h"
#include "platform/settings.h"
#include "platform/transfer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
Transfer::FtpAccount accountOf(const UpdateSourceSettings& s)
{
    return {s.host, s.port, s.user, s.password, s.tls};
}

QString remotePathOf(const UpdateSourceSettings& s, const QString& fileName)
{
    QString folder = s.folder;
    // Keeps exactly one slash between folder and name; an empty folder gives "/name".
    if (!folder.endsWith('/')) folder += '/';
    return folder + fileName;
}
}  // namespace

void UpdateCheck::run(const QString& executablePath)
{
    const UpdateSourceSettings source = Settings::updateSource();
    if (source.host.isEmpty()) return;
    const QFileInfo executable(executablePath);
    const QString fileName = source.file.isEmpty() ? executable.fileName() : source.file;
    const Transfer::FtpAccount account = accountOf(source);

    QDateTime remoteDate;
    const Transfer::Result looked = Transfer::remoteFileTime(account, remotePathOf(source, fileName), &remoteDate);
    // An unreachable server ends the check silently, so a start without network shows no box; any
    // other failure is reported.
    if (looked.outcome == Transfer::Outcome::Unreachable) return;
    if (!looked.ok()) {
        Messages::error(looked.error, "Erro");
        return;
    }
    // Equal times count as up to date; only a strictly newer remote file is offered.
    if (!(executable.lastModified() < remoteDate)) return;
    if (!Messages::ask("Existe uma versão mais nova do sistema. Deseja atualizar agora?")) return;

    const QDir folder = executable.absoluteDir();
    const QString target = folder.filePath(fileName);
    const QString backup = folder.filePath(ShellTexts::backupName(fileName, QDateTime::currentDateTime()));
    // With no file at the target there is nothing to rename now or restore later.
    const bool renamed = QFile::exists(target);
    if (renamed && !QFile::rename(target, backup)) {
        Messages::warn("Não é possível renomear o arquivo. Verifique se há alguém utilizando o sistema");
        return;
    }
    if (!Transfer::downloadFtp(account, remotePathOf(source, fileName), target).ok()) {
        // The old program goes back in place, so that the next start still finds one.
        if (renamed) QFile::rename(backup, target);
        Messages::warn("Não foi possível atualizar, por favor, tente mais tarde");
        return;
    }
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::ExeOwner | QFileDevice::ExeUser |
                                      QFileDevice::ExeGroup | QFileDevice::ExeOther);
}
