/*
 * Runs scripts/db.sh and load-database.sh with VARNEL_DB_DIR, VARNEL_DB_PORT and
 * VARNEL_DB_MORE_CONFIG in their environment, so each server keeps its own files in its temporary
 * folder. The constructor starts the server, loads the database, then points the settings file's
 * socket and name at it, remembering the old values. The destructor stops the server and writes
 * those values back. Connections are closed both times so the next ones read the file anew.
 */
#include "tests/support/privateserver.h"

#include "platform/connections.h"
#include "tests/support/freeport.h"
#include "tests/support/testdb.h"

#include <QProcess>
#include <QSettings>
#include <stdexcept>

PrivateServer::PrivateServer(const QString& settingsFile, const QString& database, bool demo,
                             const QStringList& serverConfig)
    : settingsFile_(settingsFile), serverConfig_(serverConfig), port_(freeLocalPort())
{
    start();
    if (!database.isEmpty()) {
        QStringList args{database, "4729"};
        if (demo) args << "--demo";
        script("load-database.sh", args);
    }
    // Read before writing, so the destructor can restore the shared server's entries.
    QSettings s(settingsFile_, QSettings::IniFormat);
    previousSocket_ = s.value("database/socket").toString();
    previousDatabase_ = s.value("database/name").toString();
    s.setValue("database/socket", dir_.filePath("mysqld.sock"));
    // Without a database, connections go to the server's "mysql" database.
    s.setValue("database/name", database.isEmpty() ? QString("mysql") : database);
    Connections::closeAll();
}

PrivateServer::~PrivateServer()
{
    // A failed stop is swallowed so the settings are still restored.
    try {
        stop();
    } catch (...) {
    }
    QSettings s(settingsFile_, QSettings::IniFormat);
    s.setValue("database/socket", previousSocket_);
    s.setValue("database/name", previousDatabase_);
    Connections::closeAll();
}

void PrivateServer::stop()
{
    script("db.sh", {"stop"});
}

void PrivateServer::start()
{
    script("db.sh", {"start"});
}

void PrivateServer::admin(const QString& statements)
{
    script("db.sh", {"client"}, statements.toUtf8());
}

void PrivateServer::script(const QString& name, const QStringList& args, const QByteArray& input)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VARNEL_DB_DIR", dir_.path());
    env.insert("VARNEL_DB_PORT", QString::number(port_));
    // The extra settings are joined one per line.
    env.insert("VARNEL_DB_MORE_CONFIG", serverConfig_.join('\n'));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(TestDatabase::sourceDir() + "/scripts/" + name, args);
    // Input is written and the channel closed, so a client reading its statements from standard
    // input sees the end; other scripts get empty input.
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(180000) || p.exitCode() != 0)
        throw std::runtime_error((name + ": " + p.readAllStandardError()).toStdString());
}
