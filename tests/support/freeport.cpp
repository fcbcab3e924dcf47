#include "tests/support/freeport.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTcpServer>

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace {

// The kernel's range for the local ends of outgoing connections.
std::pair<int, int> outgoingRange()
{
    QFile file("/proc/sys/net/ipv4/ip_local_port_range");
    if (!file.open(QIODevice::ReadOnly))
        return {32768, 60999};
    const QList<QByteArray> bounds = file.readAll().simplified().split(' ');
    return bounds.size() == 2 ? std::pair(bounds[0].toInt(), bounds[1].toInt()) : std::pair(32768, 60999);
}

}

// Taken below that range, as scripts/free-port does: a server stopped and started again on the port finds it
// free, where a port of the range may meanwhile be the local end of any connection.
int freeLocalPort()
{
    const auto [low, high] = outgoingRange();
    // Room above the port for the servers that also listen on the next few ports.
    const int first = low > 12000 ? 10000 : high + 1;
    const int last = low > 12000 ? low - 64 : 65536 - 64;
    std::vector<int> candidates(last - first);
    std::iota(candidates.begin(), candidates.end(), first);
    std::shuffle(candidates.begin(), candidates.end(), *QRandomGenerator::global());
    for (const int port : candidates) {
        QTcpServer probe;
        if (probe.listen(QHostAddress::LocalHost, port))
            return port;
    }
    throw std::runtime_error("no free port on loopback");
}
