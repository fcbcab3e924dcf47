#pragma once
// A database server of a test's own, for tests that stop and start it while the program runs; the shared
// test server stays up for the other tests. The program's connections point at it while it lives.
#include <QString>
#include <QTemporaryDir>

class PrivateServer {
public:
    // Starts the server on a free port and loads the database (with the demo rows when asked) into it;
    // serverConfig holds further [mysqld] settings (TLS certificates, a general log...).
    explicit PrivateServer(const QString& settingsFile, const QString& database = {}, bool demo = false,
                           const QStringList& serverConfig = {});
    ~PrivateServer();  // stops it and points the connections back at the shared server

    void stop();
    void start();

    int port() const { return port_; }
    // The server's data folder (where a relative general_log_file lands).
    QString dataFolder() const { return dir_.filePath("data"); }
    // Runs statements as the server's administrator, through its socket.
    void admin(const QString& statements);

private:
    void script(const QString& name, const QStringList& args, const QByteArray& input = {});

    QString settingsFile_;
    QStringList serverConfig_;
    int port_;
    QTemporaryDir dir_;
    QString previousSocket_;
    QString previousDatabase_;
};
