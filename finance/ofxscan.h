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
};
Result scan(const QByteArray& file);
// "-1250.50", "300,00", "+12" in centavos; nothing when it is no amount or has a fraction of a centavo.
std::optional<qint64> amount(const QString& text);
}  // namespace OfxScan
