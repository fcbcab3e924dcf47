#pragma once
// The supplier record as the register shows it on "Dados": one line a field, with its caption, column,
// mask, case, length and place.
#include "forms/fieldtable.h"

#include <QStringList>

namespace SupplierFields {
const FieldTable& table();
// Every column the register reads or writes: the table's, and those a new supplier gets by default.
QStringList columns();
}  // namespace SupplierFields
