#pragma once
// Values a list or a field never cuts: a CNPJ (also alphanumeric), CPF, CEP, date, time, phone number,
// amount or other number, as the program shows them. A name or other free text may be elided instead.
#include <QString>

namespace WholeValue {
bool isWhole(const QString& shown);
}  // namespace WholeValue
