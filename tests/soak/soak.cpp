// The soak test: a three-node cluster of its own with a fault proxy in front of each node, several workstations
// (processes of this program) saving and reading through the program's own code, and a fault schedule that
// silences links without a reset, cuts a link right after it carried a COMMIT or drops the COMMIT itself, kills
// a node and brings it back by a state transfer. Then the database is checked against what each workstation was
// told, and one line sums it up; the exit status is the number of invariant violations.
//
//     soak [SECONDS]           the workload's length (75 by default; CTest runs the default)
//     soak --workstation I SETTINGS JOURNAL DEADLINE_MS     (started by the soak itself)
#include "platform/linkwatch.h"
#include "tests/soak/workstation.h"
#include "tests/support/faultproxy.h"
#include "tests/support/galeracluster.h"
#include "tests/support/testdb.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <memory>

namespace {
const QString kDatabase = "t_soak";
constexpr int kWorkstations = 3;
// Killed and brought back: the last node weighs most in the quorum and stays.
constexpr int kMortalNode = 2;
// The longest any operation may take: a link given up within the watcher's bound, the node's eviction by the
// cluster (about as long), and the look on a new link.
constexpr qint64 kCommandBoundMs = 2LL * LinkWatch::kBoundSeconds * 1000;

struct Tally {
    int operations = 0;
    int faults = 0;
    int violations = 0;
    qint64 longestMs = 0;
    QString longestOp;
    QMap<QString, int> told;

    void violation(const QString& what)
    {
        ++violations;
        std::fprintf(stderr, "violation: %s\n", qPrintable(what));
    }
};

class Soak {
public:
    explicit Soak(int seconds) : seconds_(seconds) {}

    int run()
    {
        cluster_ = std::make_unique<GaleraCluster>(3);
        if (!cluster_->running()) {
            std::printf("soak: skipped, %s\n", qPrintable(cluster_->missing()));
            return 0;
        }
        load();
        for (int node = 1; node <= 3; ++node) proxies_.push_back(std::make_unique<FaultProxy>(cluster_->port(node)));
        writeSettings();
        const qint64 deadline = QDateTime::currentMSecsSinceEpoch() + qint64(seconds_) * 1000;
        std::vector<std::unique_ptr<QProcess>> stations;
        stations_ = &stations;
        for (int i = 1; i <= kWorkstations; ++i) {
            auto p = std::make_unique<QProcess>();
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(QCoreApplication::applicationFilePath(),
                     {"--workstation", QString::number(i), settings(), journal(i), QString::number(deadline)});
            stations.push_back(std::move(p));
        }
        faults(deadline);
        for (auto& p : stations)
            if (!p->waitForFinished(300000) || p->exitCode() != 0) tally_.violation("a workstation did not end well");
        for (auto& proxy : proxies_) proxy->release();
        if (!nodeRunning_) {
            stations.clear();
            cluster_->rejoin(kMortalNode);
        }
        check();
        QStringList told;
        for (auto it = tally_.told.cbegin(); it != tally_.told.cend(); ++it) told << it.key() + ' ' + QString::number(*it);
        std::printf("soak: %d operations (%s), %d faults injected, %d invariant violations, longest wait %.1f s (%s)\n",
                    tally_.operations, qPrintable(told.join(", ")), tally_.faults, tally_.violations,
                    tally_.longestMs / 1000.0, qPrintable(tally_.longestOp));
        if (tally_.violations > 0) keepJournals();
        std::fflush(stdout);
        return tally_.violations;
    }

private:
    QString settings() const { return dir_.filePath("varnel.ini"); }
    QString journal(int i) const { return dir_.filePath(QString("journal-%1.jsonl").arg(i)); }

    void load()
    {
        QProcess load;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VARNEL_DB_DIR", cluster_->nodeDir(1));
        load.setProcessEnvironment(env);
        load.start("bash", {TestDatabase::sourceDir() + "/scripts/load-database.sh", kDatabase, "4729", "--demo"});
        if (!load.waitForFinished(300000) || load.exitCode() != 0)
            throw std::runtime_error("the database did not load: " + load.readAllStandardError().toStdString());
    }

    // The workstations reach the nodes through the proxies, in the order of the nodes.
    void writeSettings()
    {
        QStringList hosts, ports;
        for (const auto& proxy : proxies_) {
            hosts << "127.0.0.1";
            ports << QString::number(proxy->port());
        }
        QFile f(settings());
        if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("no settings file");
        f.write(QString("[database]\nhost=%1\nport=%2\nname=%3\nuser=varnel\npassword=%4\n\n[login]\npassword_key=4729\n")
                    .arg(hosts.join(','), ports.join(','), kDatabase, cluster_->password())
                    .toUtf8());
    }

    FaultProxy& anyProxy() { return *proxies_[QRandomGenerator::global()->bounded(int(proxies_.size()))]; }

    // The node comes back from a copy of a running node's data; the cluster then sends it what came after,
    // which the cluster packages here can do only while nothing is written (a copy made by the server's own
    // transfer scripts would not need this): the workstations are held while the node joins, as users who
    // pause, and that pause is not counted as a wait.
    void rejoin()
    {
        for (auto& p : *stations_) ::kill(pid_t(p->processId()), SIGSTOP);
        const qint64 from = QDateTime::currentMSecsSinceEpoch();
        QThread::msleep(1000);
        try {
            cluster_->rejoin(kMortalNode);
        } catch (...) {
            for (auto& p : *stations_) ::kill(pid_t(p->processId()), SIGCONT);
            throw;
        }
        for (auto& p : *stations_) ::kill(pid_t(p->processId()), SIGCONT);
        pauses_.append({from, QDateTime::currentMSecsSinceEpoch()});
        nodeRunning_ = true;
    }

    // How long an operation waited, its overlap with the pauses left out.
    qint64 waited(qint64 at, qint64 ms) const
    {
        qint64 wait = ms;
        for (const auto& [from, to] : pauses_) wait -= std::max<qint64>(0, std::min(at + ms, to) - std::max(at, from));
        return wait;
    }

    // One fault every few seconds, in turn, until the workload ends.
    void faults(qint64 deadline)
    {
        const int pause = 7000;
        for (int step = 0;; ++step) {
            const qint64 left = deadline - QDateTime::currentMSecsSinceEpoch();
            if (left < pause) break;
            QThread::msleep(pause);
            switch (step % 6) {
                case 0: {
                    FaultProxy& proxy = anyProxy();
                    if (proxy.silenceLinks() > 0) ++tally_.faults;
                    break;
                }
                case 1:
                case 4:
                    for (auto& proxy : proxies_) {
                        proxy->release();
                        if (step % 6 == 1)
                            proxy->silenceAfterCommit();
                        else
                            proxy->loseCommit();
                    }
                    break;
                case 2:
                    cluster_->kill(kMortalNode);
                    nodeRunning_ = false;
                    ++tally_.faults;
                    break;
                case 3:
                    rejoin();
                    ++tally_.faults;
                    break;
                default: {
                    FaultProxy& proxy = anyProxy();
                    if (proxy.silenceLinks() > 0) ++tally_.faults;
                }
            }
        }
        for (auto& proxy : proxies_) tally_.faults += proxy->commitsCut();
    }

    // Where a write told stored is missing: its rows on each node, and each node's place in the cluster.
    QString onEachNode(const QJsonObject& e)
    {
        QStringList nodes;
        for (int node = 1; node <= 3; ++node) {
            const QString rows =
                e["op"].toString() == "ticket"
                    ? cluster_->scalar(node, kDatabase, "select count(*) from CadChamados where Assunto = ?",
                                       {e["tag"].toString()}).toString()
                    : QString("-");
            const QString state = cluster_->scalar(node, kDatabase,
                                                   "select group_concat(variable_value) from "
                                                   "information_schema.global_status where variable_name in "
                                                   "('wsrep_cluster_status', 'wsrep_local_state_comment', "
                                                   "'wsrep_cluster_size')",
                                                   {}).toString();
            nodes << QString("node %1: %2 rows, %3").arg(node).arg(rows, state);
        }
        return nodes.join("; ");
    }

    int count(const QString& statement, const QVariantList& values)
    {
        return cluster_->scalar(3, kDatabase, statement, values).toInt();
    }

    // The journals of a run with violations are kept in the working folder (the run's own folder goes with the
    // run), for whoever looks into it; the settings with the cluster's made-up password are not.
    void keepJournals() const
    {
        const QString kept = QDir::current().filePath(
            "soak-journals-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss"));
        QDir().mkpath(kept);
        for (int i = 1; i <= kWorkstations; ++i)
            QFile::copy(journal(i), kept + '/' + QFileInfo(journal(i)).fileName());
        std::printf("soak: the workstations' journals are kept in %s\n", qPrintable(kept));
    }

    // What each workstation was told, against what the database holds.
    void check()
    {
        for (int i = 1; i <= kWorkstations; ++i) {
            QFile f(journal(i));
            if (!f.open(QIODevice::ReadOnly)) {
                tally_.violation("no journal of workstation " + QString::number(i));
                continue;
            }
            while (!f.atEnd()) entry(QJsonDocument::fromJson(f.readLine()).object());
        }
        if (count("select count(*) from (select Assunto from CadChamados where Assunto like 'SOAK %' "
                  "group by Assunto having count(*) > 1) doubled",
                  {}) > 0)
            tally_.violation("a ticket is stored twice");
        if (count("select count(*) from (select cliente from cadcliente where cliente like 'SOAK %' "
                  "group by cliente having count(*) > 1) doubled",
                  {}) > 0)
            tally_.violation("a client is stored twice");
    }

    void entry(const QJsonObject& e)
    {
        ++tally_.operations;
        const QString op = e["op"].toString();
        const QString told = e["told"].toString();
        const QString tag = e["tag"].toString();
        ++tally_.told[told];
        const qint64 ms = waited(e["at"].toInteger(), e["ms"].toInteger());
        if (ms > tally_.longestMs) {
            tally_.longestMs = ms;
            tally_.longestOp = op + ' ' + told;
        }
        if (ms > kCommandBoundMs) tally_.violation(QString("%1 %2 waited %3 ms").arg(op, tag).arg(ms));
        if (e.contains("readSaw") && !e["readSaw"].toBool())
            tally_.violation(op + ' ' + tag + ": a read right after the reported write did not see it");
        int stored = -1, whole = 1;
        if (op == "series") {
            stored = count("select count(*) from contasreceber where IdSerie = ?", {e["id"].toString()});
            whole = e["rows"].toInt();
            if (stored != 0 && stored != whole) tally_.violation("series " + tag + " stored in part");
        } else if (op == "ticket") {
            stored = count("select count(*) from CadChamados where Assunto = ?", {tag});
        } else if (op == "client") {
            stored = count("select count(*) from cadcliente where cliente = ?", {tag});
        }
        if (stored < 0) return;
        if (told == "stored" && stored != whole)
            tally_.violation(QString("%1 %2 reported stored, %3 rows there (%4)")
                                 .arg(op, tag)
                                 .arg(stored)
                                 .arg(onEachNode(e)));
        if (told == "notstored" && stored != 0)
            tally_.violation(QString("%1 %2 reported not stored, %3 rows there").arg(op, tag).arg(stored));
    }

    int seconds_;
    QTemporaryDir dir_;
    std::unique_ptr<GaleraCluster> cluster_;
    std::vector<std::unique_ptr<FaultProxy>> proxies_;
    bool nodeRunning_ = true;
    std::vector<std::unique_ptr<QProcess>>* stations_ = nullptr;
    QList<std::pair<qint64, qint64>> pauses_;
    Tally tally_;
};
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 6 && args[1] == "--workstation")
        return Workstation::run(args[2].toInt(), args[3], args[4], args[5].toLongLong());
    try {
        return Soak(args.size() > 1 ? args[1].toInt() : 75).run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soak: %s\n", e.what());
        return 100;
    }
}
