#pragma once
// A loopback proxy in front of a database server that fails as a network does (tests/support/faultproxy.py):
// links that go silent without a reset, at once or right after they carried a COMMIT. Stopped when the
// object goes.
#include <QProcess>

class FaultProxy {
public:
    explicit FaultProxy(int targetPort);
    ~FaultProxy();
    FaultProxy(const FaultProxy&) = delete;
    FaultProxy& operator=(const FaultProxy&) = delete;

    int port() const { return port_; }
    // Every link open now goes silent; how many there were.
    int silenceLinks();
    // The next COMMIT that passes is delivered, and its link goes silent.
    void silenceAfterCommit();
    // The next COMMIT that passes is dropped, and its link goes silent.
    void loseCommit();
    // Links silenced at a COMMIT so far.
    int commitsCut();
    // Closes the silent links, as the server's side would after its own time-outs.
    void release();

private:
    QString command(const QByteArray& line);

    QProcess process_;
    int port_ = 0;
};
