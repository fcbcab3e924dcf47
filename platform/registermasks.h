#pragma once
// The masks the registers share (Varnel's notation, platform/inputmask.h): a CNPJ of twelve digits or capitals
// and two check digits, a CPF, a CEP and a phone with its area code.
#include <QString>

namespace InputMask {
inline const QString kCnpj = QStringLiteral("!>aa.aaa.aaa/aaaa-99;1;_");
inline const QString kCpf = QStringLiteral("!999.999.999-99;1;_");
inline const QString kCep = QStringLiteral("!99.999-999;1;_");
inline const QString kPhone = QStringLiteral("!\\(99\\)00000-0000;1;_");
}  // namespace InputMask
