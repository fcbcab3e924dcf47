/*
 * Serializes a register's tax-id saves with a named server lock held for the object's lifetime,
 * and answers duplicate lookups with the statement TaxIdOwners builds.
 */
#include "clients/taxidlock.h"

#include "platform/refusal.h"
#include "platform/sql.h"

TaxIdLock::TaxIdLock(Conn conn, const TaxIdRegister& r) : conn_(conn), name_("varnel." + r.table + ".taxid")
{
    // get_lock gives 1 only when the lock is obtained; a timeout's 0 and an error's null, read as
    // 0, both refuse. The name carries the table, so different registers never wait on each other.
    if (Sql::scalar(conn_, "select get_lock(?, 10)", {name_}).toInt() != 1)
        throw Refusal(QString("Outro usuário está gravando um %1. Tente novamente.").arg(r.owner));
}

TaxIdLock::~TaxIdLock()
{
    try {
        Sql::exec(conn_, "select release_lock(?)", {name_});
    } catch (const std::exception&) {
        // A lost link releases the lock on the server's side.
    }
}

bool TaxIdLock::heldByAnother(Conn conn, const TaxIdRegister& r, TaxIdColumn column, const QString& stored,
                              qint64 ownCode)
{
    const auto lookup = TaxIdOwners::duplicateLookup(r, column, stored, ownCode);
    return lookup && Sql::firstRow(conn, lookup->statement, lookup->values).has_value();
}
