#pragma once
// A Galera cluster of the test program's own on loopback (scripts/galera.sh), in a temporary folder: started
// with passwords made up for this run, stopped when the object goes, also after a failed test. Where the
// cluster packages are missing, running() is false and missing() says why.
#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <QVariantList>

class GaleraCluster {
  public:
    explicit GaleraCluster(int nodes);
    ~GaleraCluster();
    GaleraCluster(const GaleraCluster&) = delete;
    GaleraCluster& operator=(const GaleraCluster&) = delete;

    bool running() const { return missing_.isEmpty(); }
    const QString& missing() const { return missing_; }
    int nodes() const { return nodes_; }
    int port(int node) const;
    const QString& password() const { return password_; }
    // The folder of a node, whose socket the private-server scripts reach (VARNEL_DB_DIR).
    QString nodeDir(int node) const;
    // Ends a node at once, as a machine that dies.
    void kill(int node);
    // Starts a node that was ended again; it joins by a state transfer from a running node.
    void rejoin(int node);
    // A connection of the test's own to a node, over TCP, whose reads wait for every write the cluster has
    // committed before them.
    QSqlDatabase node(int node, const QString& database);
    QVariant scalar(int node, const QString& database, const QString& statement,
                    const QVariantList& values = {});
    // Runs statements of the test's own with the command-line client on a node, from any thread; its output.
    QString sql(int node, const QString& statements) const;

  private:
    QString script(const QStringList& args, int waitMs = 120000) const;

    int nodes_;
    QString missing_;
    QString password_;
    QTemporaryDir dir_;
};
