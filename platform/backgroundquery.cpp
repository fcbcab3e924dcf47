#include "platform/backgroundquery.h"

#include "platform/command.h"
#include "platform/dberror.h"

#include <QPointer>
#include <memory>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>

namespace {
constexpr int kCheckEvery = 256;  // rows read between two looks at whether they are still wanted

std::atomic<quint64> workersMade{0};
}  // namespace

BackgroundQuery::BackgroundQuery(Conn like, QObject* parent)
    : QObject(parent), like_(like), connectionName_(QString("background-%1").arg(++workersMade))
{
    worker_ = std::thread([this] { work(); });
}

BackgroundQuery::~BackgroundQuery()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        ++newest_;  // the statement running now is read no further
    }
    wake_.notify_one();
    worker_.join();
}

quint64 BackgroundQuery::submit(const QString& statement, const QVariantList& values)
{
    quint64 number = 0;
    {
        std::lock_guard lock(mutex_);
        number = ++newest_;
        pending_ = Request{number, statement, values, Connections::link(like_)};
    }
    wake_.notify_one();
    if (!busy_) {
        busy_ = true;
        emit busyChanged(true);
    }
    return number;
}

bool BackgroundQuery::wanted(quint64 request)
{
    std::lock_guard lock(mutex_);
    return request == newest_ && !stopping_;
}

void BackgroundQuery::work()
{
    for (;;) {
        Request request;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || pending_.has_value(); });
            if (stopping_) break;
            request = std::move(*pending_);
            pending_.reset();
        }
        Answer answer = run(request);
        if (!wanted(request.number)) continue;
        // Delivered on the owner's thread; a window gone meanwhile gets nothing.
        QPointer<BackgroundQuery> self(this);
        auto shared = std::make_shared<Answer>(std::move(answer));
        QMetaObject::invokeMethod(
            this, [self, shared] { if (self) self->deliver(std::move(*shared)); }, Qt::QueuedConnection);
    }
    prepared_.reset();
    if (!QSqlDatabase::contains(connectionName_)) return;
    QSqlDatabase::database(connectionName_, false).close();
    QSqlDatabase::removeDatabase(connectionName_);
}

BackgroundQuery::Answer BackgroundQuery::run(const Request& request)
{
    // Nothing thrown here may leave the thread: a failure becomes the answer's error.
    Answer answer;
    answer.request = request.number;
    try {
        if (request.link != ownLinkFor_ && QSqlDatabase::contains(connectionName_)) {
            prepared_.reset();
            QSqlDatabase::database(connectionName_, false).close();
        }
        ownLinkFor_ = request.link;
        QSqlDatabase db = Connections::openOwn(connectionName_, like_);
        bool done = true;
        if (!prepared_ || preparedText_ != request.statement) {
            prepared_.emplace(db);
            prepared_->setForwardOnly(true);
            preparedText_ = request.statement;
            done = prepared_->prepare(request.statement);
        }
        QSqlQuery& q = *prepared_;
        if (done) {
            for (int i = 0; i < request.values.size(); ++i) q.bindValue(i, request.values[i]);
            done = q.exec();
        }
        if (!done) {
            const QSqlError e = q.lastError();
            answer.error = e.databaseText().isEmpty() ? e.text() : e.databaseText();
            answer.nativeCode = e.nativeErrorCode();
            prepared_.reset();  // prepared again next time, on a link opened again when this one was lost
            if (Connections::isLinkError(answer.nativeCode)) db.close();
            return answer;
        }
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
        std::lock_guard lock(mutex_);
        if (answer.request != newest_) return;  // a newer request is on its way
    }
    busy_ = false;
    Command::run([&] {
        if (onAnswer) onAnswer(answer);
    });
    emit busyChanged(false);
}
