/*
 * Drives faultproxy.py, which stands in front of one database port, over its standard input and
 * output: each request is one line written, each answer one line read. The constructor waits for
 * the script's "ready" line and keeps the port it names. Every other method sends one word, and
 * some read a count from the answer.
 */
#include "tests/support/faultproxy.h"

#include "tests/support/testdb.h"

#include <stdexcept>

FaultProxy::FaultProxy(int targetPort)
{
    process_.start("/usr/bin/python3",
                   {TestDatabase::sourceDir() + "/tests/support/faultproxy.py", QString::number(targetPort)});
    // An empty line writes nothing and only reads the first line the script prints.
    const QString ready = command({});
    if (!ready.startsWith("ready "))
        throw std::runtime_error(("faultproxy.py did not start: " + process_.readAllStandardError()).toStdString());
    // "ready " is six characters, so mid(6) is the port.
    port_ = ready.mid(6).toInt();
}

FaultProxy::~FaultProxy()
{
    process_.kill();
    process_.waitForFinished();
}

QString FaultProxy::command(const QByteArray& line)
{
    if (!line.isEmpty()) process_.write(line + '\n');
    // Waits in steps of 20 seconds until a whole line is there or no more data arrives; an empty
    // answer then throws.
    while (!process_.canReadLine() && process_.waitForReadyRead(20000)) {
    }
    const QString answer = QString::fromUtf8(process_.readLine()).trimmed();
    if (answer.isEmpty()) throw std::runtime_error("faultproxy.py did not answer " + line.toStdString());
    return answer;
}

int FaultProxy::silenceLinks()
{
    // The count follows the answer's first three characters.
    return command("hole").mid(3).toInt();
}

void FaultProxy::silenceAfterCommit()
{
    command("commit");
}

void FaultProxy::loseCommit()
{
    command("lose");
}

int FaultProxy::commitsCut()
{
    return command("fired").mid(3).toInt();
}

void FaultProxy::release()
{
    command("release");
}
