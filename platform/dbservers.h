#pragma once
// The database servers the settings name: one, or the nodes of a cluster that all take reads and writes
// ("db1,db2,db3"), with one port for all or one port each ("3306" or "3306,3307,3308").
#include <QList>
#include <QString>

struct DbServer {
    QString host;
    int port = 3306;
    bool operator==(const DbServer&) const = default;
    // "db1:3306", as the program names the server it uses.
    QString label() const;
};

namespace DbServers {
// The servers in the order given; empty, with the reason in *error, when the lists do not fit together.
QList<DbServer> parse(const QString& hosts, const QString& ports, QString* error);
}  // namespace DbServers
