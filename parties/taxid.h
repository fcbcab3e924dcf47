#pragma once
// Brazilian tax ids: the CPF of a person and the CNPJ of a company, checked by their modulo-11 check digits
// and kept in their punctuated forms "000.000.000-00" and "00.000.000/0000-00".
//
//   TaxId::cpfValid("529.982.247-25")                 // true; with or without the punctuation
//   TaxId::cnpjStored("12ABC34501DE35")               // "12.ABC.345/01DE-35"
//   edtCpf->setText(TaxId::cpfStored(typed).value_or(QString()));
//
// A CNPJ may be alphanumeric (issued from July 2026): twelve digits or capital letters, then two check digits;
// each character weighs its ASCII code minus 48. Letters typed in small case count as capitals.
#include <QString>
#include <optional>

namespace TaxId {
// The characters that count: blanks at both ends, ".", "/" and "-" removed, the letters a to z in capitals.
QString bare(const QString& typed);

// Eleven digits, not all the same, ending in their two check digits.
bool cpfValid(const QString& typed);
// Fourteen characters, not all zeros: twelve digits or capitals, then their two check digits.
bool cnpjValid(const QString& typed);

// The form the register stores, for a valid number only.
std::optional<QString> cpfStored(const QString& typed);
std::optional<QString> cnpjStored(const QString& typed);
}  // namespace TaxId
