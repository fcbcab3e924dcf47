#pragma once
// File transfers over FTP and HTTP(S) with libcurl (in the network library, loaded on first use). Credentials are handed to curl, never put in a URL. Every
// transfer keeps the network limits of the settings, so a stalled server ends the call instead of freezing it.
#include <QDateTime>
#include <QString>
#include <optional>

namespace Transfer {
struct FtpAccount {
    QString host;
    int port = 21;
    QString user;
    QString password;
    QString tls = "try";  // "try": encrypted when the server offers it; "required"; "none"
};

enum class Outcome { Ok, Unreachable, Failed };

struct Result {
    Outcome outcome = Outcome::Failed;
    QString error;
    bool ok() const { return outcome == Outcome::Ok; }
};

// Modification time of a remote file (passive mode). Unreachable covers a server that cannot be reached,
// refuses the login, or stalls past the time-outs.
Result remoteFileTime(const FtpAccount& account, const QString& remotePath, QDateTime* modified);

// Downloads a remote file over FTP into localFile, overwriting it; nothing is left behind on failure.
Result downloadFtp(const FtpAccount& account, const QString& remotePath, const QString& localFile);

// Downloads a URL into localFile; nothing is left behind on failure.
Result download(const QString& url, const QString& localFile);
}  // namespace Transfer
