/*
 * Watches the sockets of statements waiting on the server, using a single background thread that
 * starts on the first add. The thread holds its waits by id under one mutex and looks at each due
 * wait about every 250 ms. If the socket has been quiet for kQuietSeconds, it probes the server
 * with the lock released; otherwise it counts the link as busy. Two non-busy looks in a row shut
 * the socket and drop the wait. A LinkWait registers its connection for its own lifetime, and only
 * when the session is known and the socket is TCP.
 */
#include "platform/linkwatch.h"

#include "platform/linkprobe.h"

#include <QDebug>
#include <atomic>
#include <chrono>
#include <optional>
#include <condition_variable>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <thread>

namespace {
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
constexpr auto kQuiet = std::chrono::seconds(LinkWatch::kQuietSeconds);

struct Wait {
    LinkSession session;
    Clock::time_point nextLook;
    int idleLooks = 0;
};

// Milliseconds since data last came over the socket; nothing for a socket that is no TCP socket (a local
// server's: no network to lose).
std::optional<qint64> quietFor(int socket)
{
    // tcpi_last_data_recv is in milliseconds. getsockopt fails on a socket that is not TCP.
    tcp_info info{};
    socklen_t size = sizeof info;
    if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0) return std::nullopt;
    return info.tcpi_last_data_recv;
}

class Watcher {
public:
    ~Watcher()
    {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    quint64 add(LinkSession session)
    {
        const std::lock_guard lock(mutex_);
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
        // The first look comes only kQuiet after the add, so a statement that answers sooner is
        // never probed.
        waits_[++lastId_] = Wait{std::move(session), Clock::now() + kQuiet, 0};
        return lastId_;
    }

    void remove(quint64 id)
    {
        const std::lock_guard lock(mutex_);
        waits_.erase(id);
    }

    std::atomic<int> shut{0};

private:
    void run()
    {
        std::unique_lock lock(mutex_);
        while (!stopping_) {
            // The thread also wakes at once when the destructor sets stopping_ and notifies.
            changed_.wait_for(lock, 250ms);
            for (auto it = waits_.begin(); !stopping_ && it != waits_.end();) {
                const quint64 id = it->first;
                if (Clock::now() < it->second.nextLook) {
                    ++it;
                    continue;
                }
                // Data still coming (a large result on a slow link): the link lives.
                const bool quiet = quietFor(it->second.session.socket).value_or(0) >= qint64(LinkWatch::kQuietSeconds) * 1000;
                // The session is copied because the lock is released during the probe, and the
                // wait may be removed meanwhile.
                const LinkSession session = it->second.session;
                // A probe can take seconds, and releasing the lock lets add and remove go on
                // meanwhile.
                lock.unlock();
                const LinkProbe::Seen seen = quiet ? LinkProbe::look(session) : LinkProbe::Seen::Busy;
                lock.lock();
                // The iterator may be invalid after the unlock. If the wait was removed, the walk
                // goes on from the next larger id.
                it = waits_.find(id);
                if (it == waits_.end()) {
                    it = waits_.upper_bound(id);
                    continue;
                }
                Wait& w = it->second;
                // Idle and Unreachable both count as non-busy; Busy starts the count again.
                w.idleLooks = seen == LinkProbe::Seen::Busy ? 0 : w.idleLooks + 1;
                w.nextLook = Clock::now() + kQuiet;
                if (w.idleLooks >= 2) {
                    // Shut, not closed: the socket stays the library's, whose waiting read now ends.
                    qWarning().noquote() << "O servidor de banco de dados" << session.host + ':' + QString::number(session.port)
                                         << "não responde: a conexão foi abandonada.";
                    ::shutdown(w.session.socket, SHUT_RDWR);
                    // This counter is what linksShut reports.
                    ++shut;
                    it = waits_.erase(it);
                    continue;
                }
                ++it;
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<quint64, Wait> waits_;
    quint64 lastId_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

Watcher& watcher()
{
    // The watcher is made on first use. Its destructor at program exit stops the thread and joins
    // it.
    static Watcher w;
    return w;
}
}  // namespace

int LinkWatch::linksShut()
{
    return watcher().shut;
}

LinkWait::LinkWait(const QSqlDatabase& db)
{
    LinkSession session = LinkProbe::sessionOf(db);
    // id_ stays 0 for a session that is not watched, so the destructor then removes nothing.
    if (!session.known() || !quietFor(session.socket)) return;
    id_ = watcher().add(std::move(session));
}

LinkWait::~LinkWait()
{
    if (id_) watcher().remove(id_);
}
