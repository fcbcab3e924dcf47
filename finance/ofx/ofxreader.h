#pragma once
// Reads a bank's OFX file (1.x SGML or 2.x XML, one account or several) with LibOFX into a statement, after
// the file passed its check (finance/ofxscan.h); what LibOFX read is compared with what the check counted, so
// nothing is kept from a file that was not read whole. This library is loaded when first used
// (finance/statementfile.h): the program starts without LibOFX.
//
// LibOFX finds the document type definitions it parses with where Debian installs them
// (/usr/share/libofx7/libofx/dtd); OFX_DTD_PATH in the environment names another folder.
#include "finance/bankstatement.h"

namespace OfxReader {
BankStatement read(const QString& path);
}

// The loader's entry: the statement of the file at path.
extern "C" Q_DECL_EXPORT void varnelReadOfx(const QString& path, BankStatement* out);
