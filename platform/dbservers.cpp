/*
 * Turns the settings' comma-separated host and port lists into servers in the order given: each
 * item is trimmed, a blank host list means localhost and a blank port list 3306, and a single port
 * is shared by every host.
 */
#include "platform/dbservers.h"

#include <QStringList>

namespace {
QStringList items(const QString& list) {
    QStringList out;
    for (const QString& item : list.split(',')) out << item.trimmed();
    return out;
}
}  // namespace

QString DbServer::label() const {
    return host + ':' + QString::number(port);
}

QList<DbServer> DbServers::parse(const QString& hosts, const QString& ports, QString* error) {
    const QStringList names = items(hosts.trimmed().isEmpty() ? QString("localhost") : hosts);
    const QStringList numbers = items(ports.trimmed().isEmpty() ? QString("3306") : ports);
    // An empty item, as in "db1,,db2" or a trailing comma, fails the whole list rather than being
    // skipped; error must point to a string.
    if (names.contains(QString())) {
        *error = "A lista de servidores de banco de dados tem um nome em branco: " + hosts.trimmed();
        return {};
    }
    // Example: hosts "db1,db2,db3" with ports "3306,3307" gives 2 against 3 and fails, while
    // "3306" alone or three ports pass.
    if (numbers.size() != 1 && numbers.size() != names.size()) {
        *error =
            QString(
                "A lista de portas do banco de dados (%1) não confere com a de servidores (%2): informe uma "
                "porta para todos ou uma para cada servidor.")
                .arg(ports.trimmed(), hosts.trimmed());
        return {};
    }
    QList<DbServer> servers;
    for (int i = 0; i < names.size(); ++i) {
        const QString& text = numbers.size() == 1 ? numbers.first() : numbers.at(i);
        bool ok = false;
        const int port = text.toInt(&ok);
        // Example: "0", "70000" or "33o6" each end the parse with this error and an empty list.
        if (!ok || port < 1 || port > 65535) {
            *error = QString("A porta do banco de dados \"%1\" não é um número de porta válido.").arg(text);
            return {};
        }
        servers.append({names.at(i), port});
    }
    return servers;
}
