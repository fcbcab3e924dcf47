#include "platform/sqlstatements.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlResult>
#include <array>

namespace {
// More distinct texts than this on one link (tables described one by one, say) start the set over.
constexpr int kMaxTexts = 100;
// Copies of one text kept idle: a list that reloads holds its old result while the new one runs.
constexpr int kMaxCopies = 2;

struct IdleSet {
    quint64 link = 0;
    QHash<QString, QList<QSqlQuery>> byText;
};

std::array<int, 3> lentOut{};

std::array<IdleSet, 3>& idleSets()
{
    // Emptied while the application object goes, before the database driver does.
    static std::array<IdleSet, 3> sets = [] {
        qAddPostRoutine([] {
            for (Conn c : {Conn::UniConnection1, Conn::MySqlDatabase1, Conn::DbRemoto}) SqlStatements::forget(c);
        });
        return std::array<IdleSet, 3>{};
    }();
    return sets;
}

IdleSet& current(Conn conn)
{
    IdleSet& set = idleSets()[int(conn)];
    const quint64 link = Connections::link(conn);
    if (set.link != link) {
        set.byText.clear();
        set.link = link;
    }
    return set;
}

void giveBack(Conn conn, quint64 link, const QString& statement, QSqlQuery q)
{
    q.finish();
    IdleSet& set = current(conn);
    if (set.link != link || link == 0) return;
    if (!set.byText.contains(statement) && set.byText.size() >= kMaxTexts) set.byText.clear();
    QList<QSqlQuery>& copies = set.byText[statement];
    if (copies.size() < kMaxCopies) copies.append(std::move(q));
}

// The caller's view of a statement that stays the cache's: every read goes to the real result, and when the
// caller's last copy goes, the statement is finished and becomes idle again.
class LentResult : public QSqlResult {
public:
    LentResult(Conn conn, QString statement, QSqlQuery executed)
        : QSqlResult(executed.driver()),
          conn_(conn),
          link_(Connections::link(conn)),
          statement_(std::move(statement)),
          real_(std::move(executed))
    {
        ++lentOut[int(conn_)];
        setQuery(real_.lastQuery());
        setSelect(real_.isSelect());
        setForwardOnly(real_.isForwardOnly());
        setActive(real_.isActive());
        setAt(real_.at());
    }
    ~LentResult() override
    {
        --lentOut[int(conn_)];
        giveBack(conn_, link_, statement_, std::move(real_));
    }

    QVariant handle() const override { return real_.result()->handle(); }

protected:
    QVariant data(int i) override { return real_.value(i); }
    bool isNull(int i) override { return real_.isNull(i); }
    // A lent statement runs only what it was prepared with.
    bool reset(const QString&) override
    {
        setLastError(QSqlError("statement in use", {}, QSqlError::StatementError));
        return false;
    }
    bool fetch(int i) override { return !linkGone() && follow(real_.seek(i)); }
    bool fetchNext() override { return !linkGone() && follow(real_.next()); }
    bool fetchPrevious() override { return !linkGone() && follow(real_.previous()); }
    bool fetchFirst() override { return !linkGone() && follow(real_.first()); }
    bool fetchLast() override { return !linkGone() && follow(real_.last()); }
    int size() override { return real_.size(); }
    int numRowsAffected() override { return real_.numRowsAffected(); }
    QSqlRecord record() const override { return real_.record(); }
    QVariant lastInsertId() const override { return real_.lastInsertId(); }
    void detachFromResultSet() override { real_.finish(); }

private:
    bool follow(bool found)
    {
        setAt(real_.at());
        return found;
    }
    // A statement whose link was closed cannot be read any further (the client library would crash).
    bool linkGone()
    {
        if (Connections::link(conn_) == link_) return false;
        setLastError(QSqlError("the connection to the server was closed", {}, QSqlError::ConnectionError));
        setAt(QSql::AfterLastRow);
        return true;
    }

    Conn conn_;
    quint64 link_;
    QString statement_;
    QSqlQuery real_;
};
}  // namespace

std::optional<QSqlQuery> SqlStatements::take(Conn conn, const QString& statement)
{
    IdleSet& set = current(conn);
    const auto it = set.byText.find(statement);
    if (it == set.byText.end() || it->isEmpty()) return std::nullopt;
    return it->takeLast();
}

QSqlQuery SqlStatements::lend(Conn conn, const QString& statement, QSqlQuery executed)
{
    return QSqlQuery(new LentResult(conn, statement, std::move(executed)));
}

void SqlStatements::forget(Conn conn)
{
    idleSets()[int(conn)].byText.clear();
}

int SqlStatements::lent(Conn conn)
{
    return lentOut[int(conn)];
}
