#pragma once
// A bank's statement file read whole, or refused with the line or the reason (finance/ofx/ofxreader.h). The
// reader and LibOFX are loaded when the first statement is imported.
#include "finance/bankstatement.h"

namespace StatementFile {
// Throws Refusal naming what is wrong with the file; std::runtime_error when the reader cannot be loaded.
QList<BankTransaction> read(const QString& path);
}
