#include "platform/connections.h"

#include "platform/dberror.h"
#include "platform/dbtls.h"
#include "platform/settings.h"

#include <QSqlError>
#include <QStringList>

namespace {
const QString kSystemAuthorities = "/etc/ssl/certs";
const QString kProbe = "varnel-probe";

QString connectOptions(Conn conn, const DatabaseSettings& s)
{
    QStringList options{"MYSQL_OPT_CONNECT_TIMEOUT=30"};
    if (conn != Conn::UniConnection1) options << "CLIENT_COMPRESS=1";
    if (!s.socket.isEmpty()) options << "UNIX_SOCKET=" + s.socket;
    if (s.tlsRequired()) options << (s.sslCa.isEmpty() ? "SSL_CAPATH=" + kSystemAuthorities : "SSL_CA=" + s.sslCa);
    if (!s.sslCert.isEmpty()) options << "SSL_CERT=" + s.sslCert;
    if (!s.sslKey.isEmpty()) options << "SSL_KEY=" + s.sslKey;
    return options.join(';');
}

void configure(QSqlDatabase& db, Conn conn, const DatabaseSettings& s)
{
    if (s.tlsRequired() && !DbTls::verifiedConnect())
        throw DbError("Esta compilação do programa não consegue verificar o certificado do servidor de banco de "
                      "dados; a conexão TLS não foi aberta.");
    db.setHostName(s.host);
    db.setPort(s.port);
    db.setDatabaseName(s.name);
    db.setUserName(s.user);
    db.setPassword(s.password);
    db.setConnectOptions(connectOptions(conn, s));
}

// The user's words for a connection the server or the network refused, naming what to check; the library's
// own text stays in brackets for whoever looks further.
QString refusal(const QSqlError& e, const DatabaseSettings& s)
{
    const QString text = e.databaseText().isEmpty() ? e.text() : e.databaseText();
    const QString code = e.nativeErrorCode();
    if (const QString tls = DbTls::refusal(code, text, s.host); !tls.isEmpty()) return tls;
    const QString& server = s.host;
    QString reason;
    if (code == "2002" || code == "2003" || code == "2005")
        reason = QString("O servidor de banco de dados %1 não foi encontrado ou não responde.").arg(server);
    else if (code == "1045")
        reason = QString("O servidor de banco de dados %1 recusou o usuário %2 ou a sua senha.").arg(server, s.user);
    else if (code == "1044" || code == "1049")
        reason = QString("O banco de dados %1 não existe no servidor %2 ou o usuário %3 não tem acesso a ele.")
                     .arg(s.name, server, s.user);
    else
        return text;
    return reason + " A conexão foi recusada (" + text + ").";
}

void openOrThrow(QSqlDatabase& db, const DatabaseSettings& s)
{
    if (db.open()) return;
    const QSqlError e = db.lastError();
    throw DbError(refusal(e, s), e.nativeErrorCode());
}

quint64 links[3] = {};
quint64 linksOpened = 0;
}  // namespace

QString Connections::name(Conn conn)
{
    switch (conn) {
        case Conn::UniConnection1: return "UniConnection1";
        case Conn::MySqlDatabase1: return "mySQLDatabase1";
        case Conn::DbRemoto: return "DbRemoto";
    }
    return {};
}

QSqlDatabase Connections::open(Conn conn)
{
    const QString connName = name(conn);
    QSqlDatabase db = QSqlDatabase::contains(connName) ? QSqlDatabase::database(connName, false)
                                                       : QSqlDatabase::addDatabase("QMYSQL", connName);
    if (db.isOpen()) return db;
    const DatabaseSettings s = Settings::database();
    configure(db, conn, s);
    openOrThrow(db, s);
    links[int(conn)] = ++linksOpened;
    return db;
}

void Connections::probe(const DatabaseSettings& settings)
{
    // Declared before the connection, so that the connection is gone when its name is removed.
    struct Removal {
        ~Removal() { QSqlDatabase::removeDatabase(kProbe); }
    } removal;
    QSqlDatabase db = QSqlDatabase::addDatabase("QMYSQL", kProbe);
    configure(db, Conn::UniConnection1, settings);
    openOrThrow(db, settings);
    db.close();
}

void Connections::discard(Conn conn)
{
    const QString connName = name(conn);
    if (QSqlDatabase::contains(connName)) QSqlDatabase::database(connName, false).close();
    links[int(conn)] = 0;
}

void Connections::closeAll()
{
    for (Conn c : {Conn::UniConnection1, Conn::MySqlDatabase1, Conn::DbRemoto}) discard(c);
}

bool Connections::isOpen(Conn conn)
{
    const QString connName = name(conn);
    return QSqlDatabase::contains(connName) && QSqlDatabase::database(connName, false).isOpen();
}

bool Connections::isLinkError(const QString& nativeCode)
{
    // CR_CONNECTION_ERROR, CR_CONN_HOST_ERROR, CR_SERVER_GONE_ERROR, CR_SERVER_LOST, CR_SERVER_LOST_EXTENDED,
    // and the server's own "connection was killed" / idle disconnect.
    static const QStringList codes{"2002", "2003", "2006", "2013", "2055", "1927", "4031"};
    return codes.contains(nativeCode);
}

quint64 Connections::link(Conn conn)
{
    return links[int(conn)];
}
