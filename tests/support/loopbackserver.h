#pragma once
// A server of the tests' own on loopback: one of the python scripts in tests/support/, started with its
// arguments and ready once it prints "ready"; stopped when the object goes.
#include <QProcess>
#include <QStringList>

class LoopbackServer {
public:
    LoopbackServer(const QString& script, const QStringList& args);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

private:
    QProcess process_;
};
