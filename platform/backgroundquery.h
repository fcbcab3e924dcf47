#pragma once
// A statement run away from the window, on a thread with a connection of its own (made like the program's
// connections: same account, TLS and options), so that a search typed key by key never makes the typing wait
// for the server. Only the newest request counts: a request made while another waits replaces it, one made
// while another runs makes that one's rows unwanted (its reading stops and nothing is delivered). The answer
// comes back on the window's thread, through the callback, for the newest request only. When the program
// opens its connection again (a lost link, other settings), the worker's follows at the next request.
//
//     BackgroundQuery search(Conn::MySqlDatabase1, this);
//     search.onAnswer = [this](const BackgroundQuery::Answer& a) { grid->load(a.rows); };
//     search.submit("select ... where descricao like ? escape '!'", {"%PARA%"});
#include "platform/connections.h"

#include <QObject>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantList>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

class BackgroundQuery : public QObject {
    Q_OBJECT
public:
    struct Answer {
        quint64 request = 0;
        std::vector<QSqlRecord> rows;
        QString error;  // the server's message when the statement was refused; then no rows
        QString nativeCode;
    };

    BackgroundQuery(Conn like, QObject* parent = nullptr);
    ~BackgroundQuery() override;

    // Runs the statement with its values bound; returns the request's number.
    quint64 submit(const QString& statement, const QVariantList& values);
    // True from a submit() until its answer (or a newer one's) has been delivered.
    bool isBusy() const { return busy_; }

    // Called on the owner's thread with the newest request's answer. Runs as a command: what it throws is
    // shown in the standard error box.
    std::function<void(const Answer&)> onAnswer;

signals:
    void busyChanged(bool busy);

private:
    struct Request {
        quint64 number;
        QString statement;
        QVariantList values;
        quint64 link;  // the link of the connection it is like, when it was made
    };
    void work();
    Answer run(const Request& request);
    bool wanted(quint64 request);
    void deliver(Answer answer);

    Conn like_;
    QString connectionName_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Request> pending_;
    quint64 newest_ = 0;
    bool stopping_ = false;
    bool busy_ = false;
    quint64 ownLinkFor_ = 0;  // the worker's: the link its connection was opened beside
    // The worker's: the statement prepared last, run again with new values while its text stays the same
    // (a search typed key by key), so each key costs no round trip for preparing.
    std::optional<QSqlQuery> prepared_;
    QString preparedText_;
    std::thread worker_;
};
