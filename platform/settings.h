#pragma once
// Workstation settings: one INI file holds what the program must not carry in its code (database account,
// update source, password key, outside addresses, tool paths). The file is kept readable by its owner only,
// because it holds passwords.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>

struct DatabaseSettings {
    // One server, or the nodes of a cluster in the order they are tried ("db1,db2,db3"): ports then holds one
    // port for all or one each ("3306,3307,3308"), and port is the first (see dbservers.h).
    QString host;
    int port = 3306;
    QString ports;
    QString socket;
    QString name;
    QString user;
    QString password;
    // TLS: "required" (or any TLS file given) makes every connection use TLS, verify the server's certificate
    // against sslCa (the system's authorities when empty) and its host name, and refuse a server without TLS.
    QString tls;
    QString sslCa, sslCert, sslKey;
    bool tlsRequired() const
    {
        return !(tls.isEmpty() || tls == "none") || !sslCa.isEmpty() || !sslCert.isEmpty() || !sslKey.isEmpty();
    }
};

struct UpdateSourceSettings {
    QString host;
    int port = 21;
    QString user;
    QString password;
    QString folder;
    QString file;  // empty: the running executable's own file name
    QString tls;   // "try" (default), "required" or "none"
};

// Limits of every HTTP and FTP call: a server that does not connect, stalls or trickles ends the call.
struct NetworkSettings {
    int connectSeconds = 15;    // to reach the server and finish its greeting
    int totalSeconds = 600;     // a whole call, downloads included
    int lowSpeedSeconds = 20;   // a call that moves fewer than lowSpeedBytes a second for this long has stalled
    int lowSpeedBytes = 512;
    QString caFile;             // certificates trusted for HTTPS and FTPS besides the system's; empty: the system's
};

struct RemoteSupportSettings {
    QString file;    // where the tool is kept
    QString url;     // where it is downloaded from
    QString sha256;  // expected checksum of a download; a download that does not match is never started
};

class Settings {
public:
    // VARNEL_CONFIG names the file; otherwise the user's configuration folder holds varnel.ini.
    static QString defaultPath();
    static void useFile(const QString& path);
    static QString path();

    // Writes a new settings file with these values, readable by its owner from its first byte. Throws
    // std::runtime_error when the file cannot be written.
    static void createFile(const QList<std::pair<QString, QVariant>>& values);

    static QVariant value(const QString& key, const QVariant& fallback = {});
    static void setValue(const QString& key, const QVariant& value);

    static DatabaseSettings database();
    static UpdateSourceSettings updateSource();
    static RemoteSupportSettings remoteSupport();
    static NetworkSettings network();
    // The address of an outside service, by its name in the [services] group; empty when not configured.
    static QString serviceAddress(const QString& name);
    static QString passwordKey();
    static QString calculatorCommand();
    // tools/spreadsheet: the command that opens an exported sheet (the file is its last argument); empty: the
    // desktop's default application for .xlsx files.
    static QString spreadsheetCommand();
    static QStringList tempFoldersToClean();
    static QString sysTxtFallback();
    static QString webAddress();
    static QString supportPhone();
};
