#pragma once
// The client record as the register shows it: one line a field, with its caption, column, mask, case, length,
// hint and place. Fields without a page sit on the upper part of "Detalhes"; the others on a tab of its
// lower tab set, or on "Análise de Crédito".
#include "forms/fieldtable.h"

#include <QStringList>

namespace ClientFields {
inline const QString kComplementary1 = QStringLiteral("Dados Complementares 01");
inline const QString kComplementary2 = QStringLiteral("Dados Complementares 02");
inline const QString kFather = QStringLiteral("Filiação (Pai)");
inline const QString kMother = QStringLiteral("Filiação (Mãe)");
inline const QString kCredit = QStringLiteral("Análise de Crédito");
inline const QString kNotes = QStringLiteral("Observações:");

const FieldTable& table();
// Every column the register reads or writes: the table's, and those it sets by itself.
QStringList columns();
}  // namespace ClientFields
