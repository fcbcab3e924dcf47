#pragma once
// A database server of a test's own, for tests that stop and start it while the program runs; the shared
// test server stays up for the other tests. The program's connections point at it while it lives.
#include <QString>
#include <QTemporaryDir>

class PrivateServer {
public:
    // Starts the server on a free port and loads the database (with the demo rows when asked) into it.
    explicit PrivateServer(const QString& settingsFile, const QString& database = {}, bool demo = false);
    ~PrivateServer();  // stops it and points the connections back at the shared server

    void stop();
    void start();

private:
    void script(const QString& name, const QStringList& args);

    QString settingsFile_;
    int port_;
    QTemporaryDir dir_;
    QString previousSocket_;
    QString previousDatabase_;
};
