/*
 * Drives scripts/galera.sh through bash for every cluster action: start in the constructor, stop
 * in the destructor, and kill, rejoin and client for single nodes, each through script(). script()
 * throws with the script's standard error on a non-zero exit or a time-out. Only the start treats
 * exit code 3 as packages missing rather than a failure; then running() is false and the
 * destructor skips the stop. Test connections are named galera-node<N>, reused while open, and
 * removed before the stop.
 */
#include "tests/support/galeracluster.h"

#include "tests/support/testdb.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <stdexcept>

namespace {
constexpr int kNotInstalled = 3;

// Clusters live in the folder the test command gives (stopped there after a crash), or in the system's.
QString clusterTemplate() {
    // The parent folder is VARNEL_GALERA_DIR, or the system's temporary folder when that variable
    // is unset. It is created first so that QTemporaryDir can make the cluster folder inside it,
    // replacing the XXXXXX.
    const QString parent = qEnvironmentVariable("VARNEL_GALERA_DIR", QDir::tempPath());
    QDir().mkpath(parent);
    return parent + "/cluster-XXXXXX";
}

// 24 lowercase letters from the system generator. The constructor draws two: one that only reaches
// the start script's environment, and password_, which node() also uses.
QString madeUpPassword() {
    QString password;
    for (int i = 0; i < 24; ++i) password += QChar('a' + QRandomGenerator::system()->bounded(26));
    return password;
}
}  // namespace

GaleraCluster::GaleraCluster(int nodes)
    : nodes_(nodes), password_(madeUpPassword()), dir_(clusterTemplate()) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VARNEL_GALERA_SST_PASSWORD", madeUpPassword());
    env.insert("VARNEL_GALERA_PASSWORD", password_);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start("bash",
            {TestDatabase::sourceDir() + "/scripts/galera.sh", "start", dir_.path(), QString::number(nodes)});
    // The start may take up to ten minutes; any other exit code, or no exit in time, throws.
    const bool finished = p.waitForFinished(600000);
    if (finished && p.exitCode() == kNotInstalled)
        missing_ =
            "the cluster packages (galera-4, mariadb-backup) are not installed: "
            "scripts/setup.sh installs them";
    else if (!finished || p.exitCode() != 0)
        throw std::runtime_error("the cluster did not start: " + p.readAllStandardError().toStdString());
}

GaleraCluster::~GaleraCluster() {
    // Runs for every number from 1 to nodes_, whether or not node() made that connection, and runs
    // even when the cluster never started.
    for (int i = 1; i <= nodes_; ++i) QSqlDatabase::removeDatabase(QString("galera-node%1").arg(i));
    // Nothing may escape a destructor; the nodes are asked to stop and then ended (galera.sh stop).
    if (!running()) return;
    try {
        // script() throws on failure; the error only becomes a warning here, so the destructor
        // still returns normally.
        script({"stop", dir_.path()});
    } catch (const std::exception& e) {
        qWarning("%s", e.what());
    }
}

QString GaleraCluster::nodeDir(int node) const {
    // Node 2 gives <cluster folder>/node2.
    return dir_.filePath(QString("node%1").arg(node));
}

int GaleraCluster::port(int node) const {
    QFile f(nodeDir(node) + "/port");
    // Reads the port file in the node's folder; text that is not a number reads as 0.
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("no port for a cluster node");
    return f.readAll().trimmed().toInt();
}

void GaleraCluster::kill(int node) {
    script({"kill", dir_.path(), QString::number(node)});
}

void GaleraCluster::rejoin(int node) {
    script({"rejoin", dir_.path(), QString::number(node)}, 300000);
}

QSqlDatabase GaleraCluster::node(int node, const QString& database) {
    const QString name = QString("galera-node%1").arg(node);
    // database(name, false) returns an existing closed connection without opening it. Such a
    // connection is configured afresh below, just like a new one.
    QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                                   : QSqlDatabase::addDatabase("QMYSQL", name);
    if (db.isOpen()) return db;
    db.setHostName("127.0.0.1");
    db.setPort(port(node));
    db.setUserName("varnel");
    db.setPassword(password_);
    db.setDatabaseName(database);
    if (!db.open()) throw std::runtime_error(db.lastError().text().toStdString());
    // Set only after a fresh open; a connection returned early above keeps what its first open
    // set.
    QSqlQuery(db).exec("set session wsrep_sync_wait = 1");
    return db;
}

QVariant GaleraCluster::scalar(int node, const QString& database, const QString& statement,
                               const QVariantList& values) {
    QSqlQuery q(this->node(node, database));
    q.prepare(statement);
    // Values are bound by position in list order. The result is the first column of the first row,
    // or an invalid QVariant when no row comes back.
    for (int i = 0; i < values.size(); ++i) q.bindValue(i, values[i]);
    if (!q.exec()) throw std::runtime_error(q.lastError().text().toStdString());
    return q.next() ? q.value(0) : QVariant();
}

QString GaleraCluster::sql(int node, const QString& statements) const {
    // -N leaves column names out of the output, so a single value comes back as one line of text.
    return script({"client", dir_.path(), QString::number(node), "-N", "-e", statements});
}

QString GaleraCluster::script(const QStringList& args, int waitMs) const {
    QProcess p;
    p.start("bash", QStringList{TestDatabase::sourceDir() + "/scripts/galera.sh"} + args);
    // The wait defaults to two minutes; rejoin allows five for the state transfer. The error text
    // repeats the arguments, so for client it includes the statements.
    if (!p.waitForFinished(waitMs) || p.exitCode() != 0)
        throw std::runtime_error("galera.sh " + args.join(' ').toStdString() + ": " +
                                 p.readAllStandardError().toStdString());
    return QString::fromUtf8(p.readAllStandardOutput());
}
