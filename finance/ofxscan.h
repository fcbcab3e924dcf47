#pragma once
// Checks an OFX file before it is read, so that a file that could not be read whole is refused with the line
// or the reason, where a lenient reader would take "12X50" for 12 or stop at a cut without a word: the header
// (OFX 1.x SGML or 2.x XML), the characters against the charset the file declares, the end of the file, and in
// every transaction its identifier, date and amount.
#include "finance/bankstatement.h"

#include <QByteArray>
#include <optional>
#include <QString>

namespace OfxScan {
struct Result {
    QString error;     // empty when the file may be read
    int transactions = 0;
    // The transactions as the file writes them: identifier, date, amount (the reader's values are compared
    // with these), and the line each starts on.
    QList<BankTransaction> lines;
    // An OFX 2.x file in Windows-1252: LibOFX converts the charsets of 1.x files only, so it is given the
    // file in UTF-8 (asUtf8()).
    bool xmlNotUtf8 = false;
};
Result scan(const QByteArray& file);
// The 2.x file of a scan that said xmlNotUtf8, in UTF-8 and declared so.
QByteArray asUtf8(const QByteArray& file);
// "-1250.50", "300,00", "+12" in centavos; nothing when it is no amount or has a fraction of a centavo.
std::optional<qint64> amount(const QString& text);
}  // namespace OfxScan
