#include "platform/backgroundquery.h"

#include "platform/command.h"
#include "platform/dberror.h"
#include "platform/dbclient.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace {
constexpr int kCheckEvery = 256;  // rows read between two looks at whether they are still wanted
// "Query execution was interrupted": a stop sent to the server reached the statement.
const QString kInterrupted = QStringLiteral("1317");

std::atomic<quint64> threadsMade{0};

// Workers and stops outlive their owner; the program's end waits for them a while, so that none is left
// talking to the server while the program unloads.
std::mutex runningMutex;
std::condition_variable runningEnded;
int running = 0;

void started()
{
    std::lock_guard lock(runningMutex);
    ++running;
}

void ended()
{
    std::lock_guard lock(runningMutex);
    --running;
    runningEnded.notify_all();
}

void waitForTheRunning()
{
    std::unique_lock lock(runningMutex);
    runningEnded.wait_for(lock, std::chrono::seconds(10), [] { return running == 0; });
}

// Stops the session's statement, on a link of its own to the worker's server (a copy of its settings).
// What cannot be stopped runs to its end, unwanted: nothing to tell.
void stopOnTheServer(const QString& workerConnection, unsigned long session)
{
    const QString name = QString("background-stop-%1").arg(++threadsMade);
    {
        QSqlDatabase db = QSqlDatabase::cloneDatabase(workerConnection, name);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.prepare("kill query ?")) {
                q.addBindValue(qulonglong(session));
                q.exec();
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}
}  // namespace

struct BackgroundQuery::Shared {
    struct Request {
        quint64 number;
        QString statement;
        QVariantList values;
        quint64 link;  // the link of the connection it is like, when it was made
    };

    Conn like;
    QString connectionName;
    std::mutex mutex;
    std::condition_variable wake;
    std::optional<Request> pending;
    quint64 newest = 0;
    bool stopping = false;
    BackgroundQuery* owner = nullptr;  // none once it is gone: nothing more is delivered
    unsigned long session = 0;         // the worker's session on the server while a statement runs
    quint64 runningRequest = 0;

    // The worker's own: its connection's link, and the statement prepared last, run again with new values while
    // its text stays the same (a search typed key by key), so each key costs no round trip for preparing.
    quint64 ownLinkFor = 0;
    std::optional<QSqlQuery> prepared;
    QString preparedText;

    bool wanted(quint64 request)
    {
        std::lock_guard lock(mutex);
        return request == newest && !stopping;
    }

    // With the mutex held: a statement running for an older request is stopped on the server.
    void stopTheUnwanted()
    {
        if (session == 0 || (runningRequest == newest && !stopping)) return;
        started();
        std::thread([worker = connectionName, id = session] {
            stopOnTheServer(worker, id);
            ended();
        }).detach();
        session = 0;  // stopped once
    }

    void work();
    Answer run(const Request& request);
    bool execute(QSqlQuery& q, const Request& request, QSqlDatabase& db);
};

BackgroundQuery::BackgroundQuery(Conn like, QObject* parent) : QObject(parent), shared_(std::make_shared<Shared>())
{
    static const bool waitsAtTheEnd = (qAddPostRoutine(waitForTheRunning), true);
    Q_UNUSED(waitsAtTheEnd);
    shared_->like = like;
    shared_->connectionName = QString("background-%1").arg(++threadsMade);
    shared_->owner = this;
    started();
    std::thread([shared = shared_] {
        shared->work();
        ended();
    }).detach();
}

BackgroundQuery::~BackgroundQuery()
{
    {
        std::lock_guard lock(shared_->mutex);
        shared_->stopping = true;
        shared_->owner = nullptr;
        ++shared_->newest;
        shared_->stopTheUnwanted();
    }
    shared_->wake.notify_one();
}

void BackgroundQuery::cancel()
{
    {
        std::lock_guard lock(shared_->mutex);
        ++shared_->newest;
        shared_->pending.reset();
        shared_->stopTheUnwanted();
    }
    if (busy_) {
        busy_ = false;
        emit busyChanged(false);
    }
}

Conn BackgroundQuery::like() const
{
    return shared_->like;
}

quint64 BackgroundQuery::submit(const QString& statement, const QVariantList& values)
{
    quint64 number = 0;
    {
        std::lock_guard lock(shared_->mutex);
        number = ++shared_->newest;
        shared_->pending = Shared::Request{number, statement, values, Connections::link(shared_->like)};
        shared_->stopTheUnwanted();
    }
    shared_->wake.notify_one();
    if (!busy_) {
        busy_ = true;
        emit busyChanged(true);
    }
    return number;
}

void BackgroundQuery::Shared::work()
{
    for (;;) {
        Request request;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || pending.has_value(); });
            if (stopping) break;
            request = std::move(*pending);
            pending.reset();
        }
        auto answer = std::make_shared<Answer>(run(request));
        // Delivered on the owner's thread; an owner gone meanwhile gets nothing (its posted calls go with it).
        std::lock_guard lock(mutex);
        if (!owner || request.number != newest) continue;
        QMetaObject::invokeMethod(
            owner, [to = owner, answer] { to->deliver(std::move(*answer)); }, Qt::QueuedConnection);
    }
    prepared.reset();
    if (!QSqlDatabase::contains(connectionName)) return;
    QSqlDatabase::database(connectionName, false).close();
    QSqlDatabase::removeDatabase(connectionName);
}

bool BackgroundQuery::Shared::execute(QSqlQuery& q, const Request& request, QSqlDatabase& db)
{
    for (int i = 0; i < request.values.size(); ++i) q.bindValue(i, request.values[i]);
    {
        std::lock_guard lock(mutex);
        if (request.number != newest || stopping) return false;
        session = DbClient::sessionId(db);
        runningRequest = request.number;
    }
    const bool done = q.exec();
    std::lock_guard lock(mutex);
    session = 0;
    return done;
}

BackgroundQuery::Answer BackgroundQuery::Shared::run(const Request& request)
{
    // Nothing thrown here may leave the thread: a failure becomes the answer's error.
    Answer answer;
    answer.request = request.number;
    try {
        if (request.link != ownLinkFor && QSqlDatabase::contains(connectionName)) {
            prepared.reset();
            QSqlDatabase::database(connectionName, false).close();
        }
        ownLinkFor = request.link;
        QSqlDatabase db = Connections::openOwn(connectionName, like);
        bool done = false;
        bool reopened = false;
        QSqlError failure;
        for (;;) {
            done = true;
            if (!prepared || preparedText != request.statement) {
                prepared.emplace(db);
                prepared->setForwardOnly(true);
                preparedText = request.statement;
                done = prepared->prepare(request.statement);
            }
            if (done) done = execute(*prepared, request, db);
            if (done || !wanted(request.number)) break;
            failure = prepared->lastError();
            prepared.reset();  // prepared again, on a link opened again when this one was lost
            // A stop meant for an older statement may reach this one: it is prepared and run again.
            if (failure.nativeErrorCode() == kInterrupted) continue;
            // A link found dead (a server restarted, an idle time-out) is opened again once, and the statement
            // run there: it only reads.
            if (!Connections::isLostLink(failure.nativeErrorCode()) || reopened) break;
            reopened = true;
            db.close();
            db = Connections::openOwn(connectionName, like);
        }
        if (!wanted(request.number)) return answer;
        if (!done) {
            answer.error = failure.databaseText().isEmpty() ? failure.text() : failure.databaseText();
            answer.nativeCode = failure.nativeErrorCode();
            if (Connections::isLostLink(answer.nativeCode)) db.close();
            return answer;
        }
        QSqlQuery& q = *prepared;
        if (q.size() > 0) answer.rows.reserve(size_t(q.size()));
        while (q.next()) {
            answer.rows.push_back(q.record());
            if (answer.rows.size() % kCheckEvery == 0 && !wanted(request.number)) break;
        }
    } catch (const DbError& e) {
        answer.error = e.message();
        answer.nativeCode = e.nativeCode();
    } catch (const std::exception& e) {
        answer.error = QString::fromStdString(e.what());
    }
    return answer;
}

void BackgroundQuery::deliver(Answer answer)
{
    {
        std::lock_guard lock(shared_->mutex);
        if (answer.request != shared_->newest) return;  // a newer request is on its way
    }
    busy_ = false;
    Command::run([&] {
        if (onAnswer) onAnswer(answer);
    });
    emit busyChanged(false);
}
