#pragma once
// A statement run away from the window, on a thread with a connection of its own (made like the program's
// connections: same account, TLS and options), so that a search typed key by key never makes the typing wait
// for the server. Only the newest request counts: a request made while another waits replaces it, one made
// while another runs makes that one's rows unwanted (the server is told to stop it and nothing is delivered).
// The answer comes back on the window's thread, through the callback, for the newest request only. When the
// program opens its connection again (a lost link, other settings), the worker's follows at the next request;
// its own link found dead (a server restarted) is opened again once and the statement run there, since a
// worker's statements only read.
//
// Neither a new request nor the end of the owner ever waits for a statement: the running one is stopped on
// the server (KILL QUERY, sent on a link of its own to the worker's server) and the worker ends by itself.
//
//     BackgroundQuery search(Conn::MySqlDatabase1, this);
//     search.onAnswer = [this](const BackgroundQuery::Answer& a) { grid->load(a.rows); };
//     search.submit("select ... where descricao like ? escape '!'", {"%PARA%"});
#include "platform/connections.h"

#include <QObject>
#include <QSqlRecord>
#include <QVariantList>
#include <functional>
#include <memory>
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
    // No answer is wanted any more: a statement running is stopped on the server.
    void cancel();
    Conn like() const;
    // True from a submit() until its answer (or a newer one's) has been delivered.
    bool isBusy() const { return busy_; }

    // Called on the owner's thread with the newest request's answer. Runs as a command: what it throws is
    // shown in the standard error box.
    std::function<void(const Answer&)> onAnswer;

    struct Shared;

signals:
    void busyChanged(bool busy);

private:
    void deliver(Answer answer);

    std::shared_ptr<Shared> shared_;
    bool busy_ = false;
};
