#include "tests/support/freeport.h"

#include <QTcpServer>

int freeLocalPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}
