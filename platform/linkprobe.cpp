#include "platform/linkprobe.h"

#include "platform/connections.h"
#include "platform/dbclient.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

namespace {
// The link's options with short waits in place of the usual ones.
QString probeOptions(const QString& options)
{
    static const QRegularExpression timeouts("MYSQL_OPT_(CONNECT|READ|WRITE)_TIMEOUT=\\d+;?");
    QString kept = options;
    kept.remove(timeouts);
    const QString seconds = QString::number(LinkProbe::kTimeoutSeconds);
    QStringList all{"MYSQL_OPT_CONNECT_TIMEOUT=" + seconds, "MYSQL_OPT_READ_TIMEOUT=" + seconds,
                    "MYSQL_OPT_WRITE_TIMEOUT=" + seconds};
    if (!kept.isEmpty()) all << kept;
    return all.join(';');
}

// A connection to the session's server, of this thread's own; removed when the object goes.
class Probe {
public:
    explicit Probe(const LinkSession& s)
        : name_(QString("varnel-linkprobe-%1").arg(quintptr(QThread::currentThreadId())))
    {
        QSqlDatabase db = DbClient::addConnection(name_);
        db.setHostName(s.host);
        db.setPort(s.port);
        db.setUserName(s.user);
        db.setPassword(s.password);
        db.setDatabaseName(s.database);
        db.setConnectOptions(probeOptions(s.options));
        open_ = db.open();
        if (!open_) refused_ = !Connections::isLinkError(db.lastError().nativeErrorCode());
    }
    ~Probe() { QSqlDatabase::removeDatabase(name_); }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    // Connected, or refused by a server that answers (the account, too many connections): it lives.
    bool answered() const { return open_ || refused_; }
    // The session's command as the server lists it; empty when it lists none. False when the server did not
    // answer.
    bool command(qulonglong thread, QString* out) const
    {
        QSqlQuery q(QSqlDatabase::database(name_, false));
        q.prepare("select command from information_schema.processlist where id = ?");
        q.addBindValue(thread);
        if (!q.exec()) return !Connections::isLostLink(q.lastError().nativeErrorCode());
        *out = q.next() ? q.value(0).toString() : QString();
        return true;
    }
    bool kill(qulonglong thread) const
    {
        QSqlQuery q(QSqlDatabase::database(name_, false));
        q.prepare("kill connection ?");
        q.addBindValue(thread);
        // An unknown thread (1094) is a session already gone.
        return q.exec() || !Connections::isLostLink(q.lastError().nativeErrorCode());
    }
    bool open() const { return open_; }

private:
    QString name_;
    bool open_ = false;
    bool refused_ = false;
};
}  // namespace

LinkSession LinkProbe::sessionOf(const QSqlDatabase& db)
{
    LinkSession s{db.hostName(), db.port(), db.userName(), db.password(), db.databaseName(), db.connectOptions()};
    s.thread = DbClient::sessionId(db);
    s.socket = DbClient::socket(db);
    return s;
}

LinkProbe::Seen LinkProbe::look(const LinkSession& session)
{
    const Probe probe(session);
    if (!probe.open()) return probe.answered() ? Seen::Busy : Seen::Unreachable;
    QString command;
    if (!probe.command(session.thread, &command)) return Seen::Unreachable;
    return command.isEmpty() || command == "Sleep" || command == "Killed" ? Seen::Idle : Seen::Busy;
}

bool LinkProbe::end(const LinkSession& session)
{
    if (!session.known()) return false;
    const Probe probe(session);
    if (!probe.open() || !probe.kill(session.thread)) return false;
    // The server ends a killed session at its next check: a commit under way there ends first.
    QString command;
    for (int i = 0; i < 100; ++i) {
        if (!probe.command(session.thread, &command)) return false;
        if (command.isEmpty()) return true;
        QThread::msleep(100);
    }
    return false;
}
