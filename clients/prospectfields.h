#pragma once
// The prospect record (cadcontatos) as the prospect register shows it on "Detalhes": one line a field. Fields
// without a page sit on the upper part; the stage, the products of interest and the notes on their boxes
// below it.
#include "forms/fieldtable.h"

#include <QStringList>

namespace ProspectFields {
inline const QString kStatus = QStringLiteral("Status");
inline const QString kProducts = QStringLiteral("Produtos de Interesse");
inline const QString kNotes = QStringLiteral("Observações");

const FieldTable& table();
// Every column the register reads or writes.
QStringList columns();
}  // namespace ProspectFields
