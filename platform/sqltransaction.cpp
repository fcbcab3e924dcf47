#include "platform/sqltransaction.h"

#include "platform/linkwatch.h"
#include "platform/sqlfailure.h"

#include <QDebug>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>

namespace {
QSet<Conn>& openOn()
{
    static QSet<Conn> conns;
    return conns;
}
}  // namespace

CommitUnknown::CommitUnknown()
    : DbError("A conexão com o servidor caiu durante a gravação e nenhum servidor pôde confirmar se ela foi "
              "concluída. Confira os dados antes de gravar de novo.")
{
}

SqlTransaction::SqlTransaction(Conn conn) : conn_(conn)
{
    // A link found dead at the start has written nothing: the transaction begins on a new one.
    for (int attempt = 0;; ++attempt) {
        QSqlDatabase db = Connections::open(conn_);
        bool begun = false;
        {
            const LinkWait wait(db);
            begun = db.transaction();
        }
        if (begun) {
            session_ = LinkProbe::sessionOf(db);
            break;
        }
        const QSqlError e = db.lastError();
        if (attempt > 0 || !Connections::isLostLink(e.nativeErrorCode())) throw SqlFailure::of(e);
        Connections::discard(conn_);
    }
    link_ = Connections::link(conn_);
    open_ = true;
    openOn().insert(conn_);
}

SqlTransaction::~SqlTransaction()
{
    if (!open_) return;
    if (Connections::isOpen(conn_) && Connections::link(conn_) == link_) {
        QSqlDatabase db = Connections::open(conn_);
        const LinkWait wait(db);
        db.rollback();
    } else {
        // A link that went silent leaves its session, and the rows it locked, on a server that has not noticed.
        LinkProbe::end(session_);
    }
    end();
}

void SqlTransaction::commit(const Kept& kept)
{
    if (Connections::link(conn_) != link_) {
        end();
        throw DbError(kNothingStored);
    }
    QSqlDatabase db = Connections::open(conn_);
    bool committed = false;
    {
        const LinkWait wait(db);
        committed = db.commit();
    }
    const QSqlError e = db.lastError();
    end();
    if (committed) return;
    if (!Connections::isLostLink(e.nativeErrorCode())) throw SqlFailure::of(e);
    Connections::discard(conn_);
    settle(kept);
}

void SqlTransaction::settle(const Kept& kept)
{
    // A session its server still runs could yet receive the COMMIT: it is ended first. A server that cannot be
    // reached has left the cluster (or is down) and commits nothing more.
    LinkProbe::end(session_);
    if (!kept) throw CommitUnknown();
    bool stored = false;
    try {
        stored = kept();
    } catch (const DbError&) {
        throw CommitUnknown();
    }
    qInfo().noquote() << "A conexão caiu durante a gravação; a gravação"
                      << (stored ? "foi concluída." : "não foi concluída.");
    if (!stored) throw DbError(kNothingStored);
}

bool SqlTransaction::isOpen(Conn conn)
{
    return openOn().contains(conn);
}

void SqlTransaction::end()
{
    open_ = false;
    openOn().remove(conn_);
}
