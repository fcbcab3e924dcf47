#pragma once
// The checks of a tax id against the other rows of its register, on the register's connection, and the guard
// row every save of a register's tax id takes inside its transaction, so that the look for a duplicate and the
// write that follows it are never run by two workstations at once (on a cluster too: a row's lock is
// certified on every node, where a server's named lock holds on one).
//
//     void beforeRowWritten() override   // inside the save's transaction
//     {
//         TaxIdGuard::take(conn, TaxIdOwners::kSuppliers);
//         taxIds_->refuseDuplicates();
//     }
#include "parties/taxidowners.h"
#include "platform/connections.h"

namespace TaxIdGuard {
// Takes the register's guard row until the open transaction ends; another workstation holding it longer than
// the server waits is told as a refusal to try again.
void take(Conn conn, const TaxIdRegister& r);

// Whether another row than ownCode (0: a new row) holds the tax id; a blank one is nobody's.
bool heldByAnother(Conn conn, const TaxIdRegister& r, TaxIdColumn column, const QString& stored, qint64 ownCode);
}  // namespace TaxIdGuard
