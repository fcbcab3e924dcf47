#pragma once
// A row of one register copied into another (a client made a supplier, a supplier a client): each pair names
// the target's column and the value taken from the source; a text longer than the target's column refuses
// the copy instead of being cut. Every other column of the new row keeps its default.
#include "parties/taxidowners.h"
#include "platform/connections.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace RegisterCopy {
using Values = QList<QPair<QString, QVariant>>;  // target column, value
void insert(Conn conn, const QString& table, const Values& values);
// Whether the register already holds the party: by its CNPJ, or by its CPF when it has no CNPJ.
bool holds(Conn conn, const TaxIdRegister& target, const QString& cnpj, const QString& cpf);
}  // namespace RegisterCopy
