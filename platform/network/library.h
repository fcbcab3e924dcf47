#pragma once
// The network library's functions, loaded by name on first use (platform/extension.h): the program starts
// without libcurl and what it brings.
#include "platform/http.h"
#include "platform/transfer.h"

namespace NetworkLibrary {
inline constexpr char kName[] = "varnel_network";

using CreateTransport = Http::Transport* (*)(const NetworkSettings& network);
inline constexpr char kCreateTransport[] = "varnelCreateHttpTransport";

using RemoteFileTime = Transfer::Result (*)(const Transfer::FtpAccount& account, const QString& remotePath,
                                            QDateTime* modified);
inline constexpr char kRemoteFileTime[] = "varnelRemoteFileTime";

using DownloadFtp = Transfer::Result (*)(const Transfer::FtpAccount& account, const QString& remotePath,
                                         const QString& localFile);
inline constexpr char kDownloadFtp[] = "varnelDownloadFtp";

using Download = Transfer::Result (*)(const QString& url, const QString& localFile);
inline constexpr char kDownload[] = "varnelDownload";
}  // namespace NetworkLibrary
