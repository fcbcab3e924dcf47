#pragma once
// The checks of a tax id against the other rows of its register, on the register's connection, and the one
// lock every save of a register's tax id takes, so that the look for a duplicate and the write that follows
// it are never run by two workstations at once.
//
//     const TaxIdLock lock(conn, TaxIdOwners::kSuppliers);
//     if (TaxIdLock::heldByAnother(conn, TaxIdOwners::kSuppliers, TaxIdColumn::Cnpj, cnpj, code)) throw Refusal(...);
//     record->post();
#include "clients/taxidowners.h"
#include "platform/connections.h"

class TaxIdLock {
public:
    // Waits up to ten seconds for the lock; throws Refusal when another workstation keeps it.
    TaxIdLock(Conn conn, const TaxIdRegister& r);
    ~TaxIdLock();
    TaxIdLock(const TaxIdLock&) = delete;
    TaxIdLock& operator=(const TaxIdLock&) = delete;

    // Whether another row than ownCode (0: a new row) holds the tax id; a blank one is nobody's.
    static bool heldByAnother(Conn conn, const TaxIdRegister& r, TaxIdColumn column, const QString& stored,
                              qint64 ownCode);

private:
    Conn conn_;
    QString name_;
};
