#include "platform/connections.h"

#include "platform/dbclient.h"
#include "platform/dberror.h"
#include "platform/dbservers.h"
#include "platform/dbtls.h"
#include "platform/errorwords.h"
#include "platform/session.h"
#include "platform/settings.h"
#include "platform/sqlstatements.h"
#include "platform/sqltransaction.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QSysInfo>
#include <QVariant>
#include <atomic>
#include <optional>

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
// own text goes to the log for whoever looks further.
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
        return ErrorWords::database(code, text);
    qWarning().noquote() << reason << "|" << text;
    return reason;
}

QList<DbServer> serversOf(const DatabaseSettings& s)
{
    QString error;
    const QString ports = s.ports.isEmpty() ? QString::number(s.port) : s.ports;
    const QList<DbServer> servers = DbServers::parse(s.host, ports, &error);
    if (servers.isEmpty()) throw DbError(error);
    return servers;
}

// Opens db on the first server that answers, beginning with the one at index first and going round the list;
// the index of the server it opened on. A server that answers and refuses (the account, the database, TLS)
// would refuse on every node alike: that refusal stops the round. When none answers, the first one's words.
int openOnAny(QSqlDatabase& db, Conn conn, const DatabaseSettings& s, int first)
{
    const QList<DbServer> servers = serversOf(s);
    std::optional<DbError> unanswered;
    for (int i = 0; i < servers.size(); ++i) {
        const int at = (first + i) % servers.size();
        DatabaseSettings one = s;
        one.host = servers[at].host;
        one.port = servers[at].port;
        configure(db, conn, one);
        if (db.open()) return at;
        const QSqlError e = db.lastError();
        DbError failure(refusal(e, one), e.nativeErrorCode());
        if (!Connections::isLinkError(e.nativeErrorCode())) throw failure;
        if (!unanswered) unanswered = failure;
    }
    throw *unanswered;
}

// The server every connection opens on first: the one that answered last. A link lost there moves it on to
// the next one, so that a cluster node that died is left for the next that answers. Background workers open
// their own connections from other threads.
std::atomic<int> preferred{0};
int serverOf[3] = {-1, -1, -1};
QString announced;

quint64 links[3] = {};
quint64 linksOpened = 0;

void close(Conn conn);

// Names the program's user and this workstation in the session, where the triggers of the history of changes
// read them; before the login the user is empty (NULL), as for another program. On a cluster node, a read also
// waits until the node has applied every write the cluster committed before it (clusterWait): what another
// connection of the program (or another workstation) reported stored is seen; servers without a cluster keep
// their setting, and a server built without the cluster's variables (MariaDB's Windows builds) is signed
// without them. A link lost meanwhile fails on its next statement like any other; any other refusal is thrown.
void sign(QSqlDatabase& db, bool clusterWait)
{
    const QString login = Session::current().loginUsuario;
    QSqlQuery q(db);
    q.prepare(QString("set ") +
              (clusterWait ? "session wsrep_sync_wait = if(@@wsrep_on, 1, @@session.wsrep_sync_wait), " : "") +
              "@varnel_usuario = ?, @varnel_estacao = ?");
    q.addBindValue(login.isEmpty() ? QVariant() : QVariant(login));
    q.addBindValue(QSysInfo::machineHostName());
    if (q.exec()) return;
    const QString code = q.lastError().nativeErrorCode();
    if (clusterWait && code == "1193") return sign(db, false);  // unknown system variable
    if (!Connections::isLostLink(code))
        throw DbError(ErrorWords::database(code, q.lastError().databaseText()), code);
}

// The named connection opened with the settings of conn; the index of the server it opened on, or -1 when it
// was open already.
int openNamed(QSqlDatabase& db, const QString& connName, Conn conn)
{
    db = QSqlDatabase::contains(connName) ? QSqlDatabase::database(connName, false)
                                          : DbClient::addConnection(connName);
    if (db.isOpen()) return -1;
    const DatabaseSettings s = Settings::database();
    const int at = openOnAny(db, conn, s, preferred.load());
    preferred = at;
    // Left closed when it cannot be signed, so that it is not used unsigned.
    try {
        sign(db, true);
    } catch (const DbError&) {
        db.close();
        throw;
    }
    return at;
}

// A connection on another server than the one the others moved to follows them when it can close without
// harm: no transaction open on it, no result of it in a caller's hands.
void follow(Conn conn)
{
    const int at = serverOf[int(conn)];
    if (at < 0 || at == preferred.load() || SqlTransaction::isOpen(conn) || SqlStatements::lent(conn) > 0) return;
    SqlStatements::forget(conn);
    close(conn);
}

// The log names the server the program works on, each time that changes.
void announce(const QSqlDatabase& db)
{
    const QString server = DbServer{db.hostName(), db.port()}.label();
    if (server == announced) return;
    announced = server;
    qInfo().noquote() << "Servidor de banco de dados em uso:" << server;
}

void close(Conn conn)
{
    const QString connName = Connections::name(conn);
    if (QSqlDatabase::contains(connName)) QSqlDatabase::database(connName, false).close();
    links[int(conn)] = 0;
    serverOf[int(conn)] = -1;
}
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
    follow(conn);
    QSqlDatabase db;
    if (const int at = openNamed(db, name(conn), conn); at >= 0) {
        links[int(conn)] = ++linksOpened;
        serverOf[int(conn)] = at;
        announce(db);
    }
    return db;
}

QSqlDatabase Connections::openOwn(const QString& connectionName, Conn like)
{
    QSqlDatabase db;
    openNamed(db, connectionName, like);
    return db;
}

void Connections::probe(const DatabaseSettings& settings)
{
    // Declared before the connection, so that the connection is gone when its name is removed.
    struct Removal {
        ~Removal() { QSqlDatabase::removeDatabase(kProbe); }
    } removal;
    QSqlDatabase db = DbClient::addConnection(kProbe);
    openOnAny(db, Conn::UniConnection1, settings, 0);
    db.close();
}

void Connections::signAll()
{
    for (const Conn conn : {Conn::UniConnection1, Conn::MySqlDatabase1, Conn::DbRemoto})
        if (QSqlDatabase::contains(name(conn)))
            if (QSqlDatabase db = QSqlDatabase::database(name(conn), false); db.isOpen()) sign(db, false);
}

void Connections::discard(Conn conn)
{
    // Unless another connection has moved on already, the next opening begins with the next server.
    if (int at = serverOf[int(conn)]; at >= 0) preferred.compare_exchange_strong(at, at + 1);
    close(conn);
}

void Connections::closeAll()
{
    for (Conn c : {Conn::UniConnection1, Conn::MySqlDatabase1, Conn::DbRemoto}) close(c);
    // Opened again, they begin with the first server.
    preferred = 0;
}

bool Connections::isOpen(Conn conn)
{
    const QString connName = name(conn);
    return QSqlDatabase::contains(connName) && QSqlDatabase::database(connName, false).isOpen();
}

bool Connections::isLinkError(const QString& nativeCode)
{
    // CR_CONNECTION_ERROR, CR_CONN_HOST_ERROR, CR_SERVER_GONE_ERROR, CR_SERVER_LOST, CR_SERVER_LOST_EXTENDED,
    // the server's own "connection was killed" / idle disconnect, and a cluster node cut off from the working
    // cluster (it refuses every statement: the next node takes over).
    static const QStringList codes{"2002", "2003", "2006", "2013", "2055", "1927", "4031", "1047"};
    return codes.contains(nativeCode);
}

bool Connections::isLostLink(const QString& nativeCode)
{
    return isLinkError(nativeCode) || nativeCode == "2026";
}

quint64 Connections::link(Conn conn)
{
    return links[int(conn)];
}
