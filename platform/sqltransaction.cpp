#include "platform/sqltransaction.h"

#include "platform/dberror.h"
#include "platform/sqlfailure.h"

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

SqlTransaction::SqlTransaction(Conn conn) : conn_(conn)
{
    // A link found dead at the start has written nothing: the transaction begins on a new one.
    for (int attempt = 0;; ++attempt) {
        QSqlDatabase db = Connections::open(conn_);
        if (db.transaction()) break;
        const QSqlError e = db.lastError();
        if (attempt > 0 || !Connections::isLinkError(e.nativeErrorCode())) throw SqlFailure::of(e);
        Connections::discard(conn_);
    }
    link_ = Connections::link(conn_);
    open_ = true;
    openOn().insert(conn_);
}

SqlTransaction::~SqlTransaction()
{
    if (!open_) return;
    // On a link that is gone the server has already dropped the transaction.
    if (Connections::isOpen(conn_) && Connections::link(conn_) == link_) Connections::open(conn_).rollback();
    end();
}

void SqlTransaction::commit()
{
    if (Connections::link(conn_) != link_) {
        end();
        throw DbError("A conexão com o servidor caiu durante a gravação; nada foi gravado.");
    }
    QSqlDatabase db = Connections::open(conn_);
    const bool committed = db.commit();
    const QSqlError e = db.lastError();
    end();
    if (!committed) {
        if (Connections::isLinkError(e.nativeErrorCode())) Connections::discard(conn_);
        throw SqlFailure::of(e);
    }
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
