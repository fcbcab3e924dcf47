/*
 * Reads and writes the workstation's INI settings file. Each call opens a fresh QSettings on
 * path(), so nothing is cached and a value stored by setValue is seen by the next read. useFile
 * fixes the path for the process; otherwise VARNEL_CONFIG or the user's configuration folder
 * decides. The grouped readers fill their structs from keys with fallbacks, and both writers leave
 * the file readable by its owner only.
 */
#include "platform/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <memory>
#include <stdexcept>

namespace {
// Empty until useFile is called; path() then uses defaultPath().
QString configuredPath;

std::unique_ptr<QSettings> open()
{
    // A new QSettings for every call; it writes pending changes to disk when destroyed.
    return std::make_unique<QSettings>(Settings::path(), QSettings::IniFormat);
}

void restrictToOwner(const QString& file)
{
    // Skipped while the file does not exist yet.
    if (QFileInfo::exists(file))
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// An INI value with commas in it ("db1,db2,db3") comes back as a list: it is read as the text it was written.
QString str(const std::unique_ptr<QSettings>& s, const char* key, const QString& fallback = {})
{
    const QVariant v = s->value(QLatin1String(key), fallback);
    // For example "db1,db2" comes back as the list {"db1","db2"} and is joined back into
    // "db1,db2"; a value without commas stays a plain string.
    return v.typeId() == QMetaType::QStringList ? v.toStringList().join(',') : v.toString();
}

// A limit of zero or less would mean no limit at all to the network library: the default stands instead.
int positive(const std::unique_ptr<QSettings>& s, const char* key, int fallback)
{
    // A stored 0, a negative number or text that is no number (toInt gives 0) all fall back to the
    // default.
    const int v = s->value(QLatin1String(key), fallback).toInt();
    return v > 0 ? v : fallback;
}
}  // namespace

QString Settings::defaultPath()
{
    const QByteArray fromEnv = qgetenv("VARNEL_CONFIG");
    // A non-empty environment value wins and is decoded in the local 8-bit encoding.
    if (!fromEnv.isEmpty()) return QString::fromLocal8Bit(fromEnv);
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Varnel/varnel.ini";
}

void Settings::useFile(const QString& file)
{
    configuredPath = file;
}

QString Settings::path()
{
    return configuredPath.isEmpty() ? defaultPath() : configuredPath;
}

void Settings::createFile(const QList<std::pair<QString, QVariant>>& values)
{
    const QString file = path();
    const QString folder = QFileInfo(file).absolutePath();
    // The folder is created first because both the draft and the final file live in it.
    QDir().mkpath(folder);
    const auto failure = [&](const QString& why) {
        return std::runtime_error(("O arquivo de configuração " + file + " não pôde ser gravado: " + why).toStdString());
    };
    // Composed in a draft beside it (a temporary file: its owner's alone), then written whole in one step,
    // also readable by its owner alone: a failure anywhere leaves no file, never an empty or a half one.
    QTemporaryFile draft(folder + "/.varnel-XXXXXX.ini");
    // The draft is opened only to reserve a unique name, then closed so QSettings can write to it
    // by name; the QTemporaryFile removes it when it goes out of scope.
    if (!draft.open()) throw failure(draft.errorString());
    draft.close();
    {
        QSettings s(draft.fileName(), QSettings::IniFormat);
        for (const auto& [key, v] : values) s.setValue(key, v);
        // sync forces the write, so status() reports a disk error before anything is copied.
        s.sync();
        if (s.status() != QSettings::NoError) throw failure("o disco recusou a gravação");
    }
    QFile composed(draft.fileName());
    if (!composed.open(QIODevice::ReadOnly)) throw failure(composed.errorString());
    const QByteArray text = composed.readAll();
    // QSaveFile writes beside the target and replaces it only on commit; permissions are set
    // before any byte is written.
    QSaveFile out(file);
    // If any step fails, the uncommitted QSaveFile discards what it wrote, and the target is left
    // as it was.
    if (!out.open(QIODevice::WriteOnly) || !out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        out.write(text) != text.size() || !out.commit())
        throw failure(out.errorString());
}

QVariant Settings::value(const QString& key, const QVariant& fallback)
{
    return open()->value(key, fallback);
}

void Settings::setValue(const QString& key, const QVariant& v)
{
    // The folder is created so the first setValue can create the file.
    QDir().mkpath(QFileInfo(path()).absolutePath());
    {
        // The inner scope destroys the QSettings, which flushes the value to disk before the
        // permissions are narrowed.
        open()->setValue(key, v);
    }
    restrictToOwner(path());
}

DatabaseSettings Settings::database()
{
    const auto s = open();
    DatabaseSettings d;
    d.host = str(s, "database/host", "localhost");
    d.ports = str(s, "database/port", "3306");
    // The first entry of ports: "3307,3308" gives 3307, and text that is no number gives 0.
    d.port = d.ports.section(',', 0, 0).trimmed().toInt();
    d.socket = str(s, "database/socket");
    d.name = str(s, "database/name", "varnel");
    d.user = str(s, "database/user", "varnel");
    d.password = str(s, "database/password");
    // Trimmed and lowercased so "Required " matches "required".
    d.tls = str(s, "database/tls").trimmed().toLower();
    d.sslCa = str(s, "database/ssl_ca");
    d.sslCert = str(s, "database/ssl_cert");
    d.sslKey = str(s, "database/ssl_key");
    return d;
}

UpdateSourceSettings Settings::updateSource()
{
    const auto s = open();
    UpdateSourceSettings u;
    u.host = str(s, "update/host");
    u.port = s->value("update/port", 21).toInt();
    u.user = str(s, "update/user");
    u.password = str(s, "update/password");
    u.folder = str(s, "update/folder", "/public_html/sistema");
    u.file = str(s, "update/file");
    u.tls = str(s, "update/tls", "try");
    return u;
}

RemoteSupportSettings Settings::remoteSupport()
{
    const auto s = open();
#ifdef Q_OS_WIN
    const QString defaultFile = "c:/bkp/ATUALIZACAO/AA_v3.exe";
#else
    const QString defaultFile =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Varnel/ATUALIZACAO/AA_v3";
#endif
    RemoteSupportSettings r;
    r.file = str(s, "remote_support/file", defaultFile);
    r.url = str(s, "remote_support/url");
    // Held in lower case whatever case the file uses.
    r.sha256 = str(s, "remote_support/sha256").toLower();
    return r;
}

NetworkSettings Settings::network()
{
    const auto s = open();
    // A default-constructed struct supplies every fallback, so the defaults are kept only in its
    // member initializers.
    const NetworkSettings defaults;
    NetworkSettings n;
    n.connectSeconds = positive(s, "network/connect_timeout", defaults.connectSeconds);
    n.totalSeconds = positive(s, "network/total_timeout", defaults.totalSeconds);
    n.lowSpeedSeconds = positive(s, "network/low_speed_time", defaults.lowSpeedSeconds);
    n.lowSpeedBytes = positive(s, "network/low_speed_limit", defaults.lowSpeedBytes);
    n.caFile = str(s, "network/ca_file");
    return n;
}

QString Settings::serviceAddress(const QString& name)
{
    return value("services/" + name).toString().trimmed();
}

QString Settings::passwordKey()
{
    return value("login/password_key").toString();
}

QString Settings::calculatorCommand()
{
#ifdef Q_OS_WIN
    const QString fallback = "calc.exe";
#else
    const QString fallback = "gnome-calculator";
#endif
    return value("tools/calculator", fallback).toString();
}

QString Settings::spreadsheetCommand()
{
    return value("tools/spreadsheet").toString().trimmed();
}

QStringList Settings::tempFoldersToClean()
{
    // None by default: a workstation never loses files it did not expect to lose.
    return value("cleanup/temp_folders").toStringList();
}

QString Settings::sysTxtFallback()
{
#ifdef Q_OS_WIN
    const QString fallback = QDir::rootPath() + "bkp/sys.txt";
#else
    const QString fallback = "/bkp/sys.txt";
#endif
    return value("paths/sys_txt_fallback", fallback).toString();
}

QString Settings::webAddress()
{
    return value("company/web_address", "https://www.varnel.com.br").toString();
}

QString Settings::supportPhone()
{
    return value("company/support_phone", "(67) 3321-4455").toString();
}
