/*
 * Each call looks up the library function for the same job through Extension::function, by the
 * library's name and the function's name. The arguments pass straight through, and its Result
 * comes back unchanged.
 */
#include "platform/transfer.h"

#include "platform/extension.h"
#include "platform/network/library.h"

using namespace NetworkLibrary;

Transfer::Result Transfer::remoteFileTime(const FtpAccount& account, const QString& remotePath, QDateTime* modified)
{
    return Extension::function<RemoteFileTime>(kName, kRemoteFileTime)(account, remotePath, modified);
}

Transfer::Result Transfer::downloadFtp(const FtpAccount& account, const QString& remotePath, const QString& localFile)
{
    return Extension::function<DownloadFtp>(kName, kDownloadFtp)(account, remotePath, localFile);
}

Transfer::Result Transfer::download(const QString& url, const QString& localFile)
{
    return Extension::function<Download>(kName, kDownload)(url, localFile);
}
