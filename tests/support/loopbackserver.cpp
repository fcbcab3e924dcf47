/*
 * Runs a tests/support python script as a child process and blocks until its first line, which
 * must start with "ready". The destructor kills it and waits for it to end.
 */
#include "tests/support/loopbackserver.h"

#include "tests/support/testdb.h"

#include <stdexcept>

LoopbackServer::LoopbackServer(const QString& script, const QStringList& args)
{
    process_.start("/usr/bin/python3", QStringList{TestDatabase::sourceDir() + "/tests/support/" + script} + args);
    // Each wait ends after 20 seconds of silence, and the first line is then checked even if it
    // never came.
    while (!process_.canReadLine() && process_.waitForReadyRead(20000)) {
    }
    if (!process_.readLine().startsWith("ready"))
        throw std::runtime_error((script + " did not start: " + process_.readAllStandardError()).toStdString());
}

LoopbackServer::~LoopbackServer()
{
    process_.kill();
    process_.waitForFinished();
}
