/*
 * Serializes tax-id saves per register through one counter row, keyed by the register's table
 * name, and answers whether another row holds an id by running the lookup TaxIdOwners builds.
 */
#include "parties/taxidguard.h"

#include "platform/dberror.h"
#include "platform/refusal.h"
#include "platform/sql.h"

void TaxIdGuard::take(Conn conn, const TaxIdRegister& r)
{
    try {
        Sql::exec(conn, "insert into guardas (nome, vezes) values (?, 1) on duplicate key update vezes = vezes + 1",
                  {r.table + ".taxid"});
    } catch (const DbError& e) {
        // A lock wait past the server's limit, or a deadlock: another save holds the guard.
        if (e.nativeCode() == "1205" || e.nativeCode() == "1213")
            throw Refusal(QString("Outro usuário está gravando um %1. Tente novamente.").arg(r.owner));
        // Any other database failure propagates as it came.
        throw;
    }
}

bool TaxIdGuard::heldByAnother(Conn conn, const TaxIdRegister& r, TaxIdColumn column, const QString& stored,
                               qint64 ownCode)
{
    const auto lookup = TaxIdOwners::duplicateLookup(r, column, stored, ownCode);
    return lookup && Sql::firstRow(conn, lookup->statement, lookup->values).has_value();
}
