/*
 * Reads an OFX file into a BankStatement: OfxScan checks and counts it first, LibOFX then parses
 * it through a callback that appends each transaction, and the two readings are compared one by
 * one before any transaction is kept. An XML file declared in a set other than UTF-8 is rewritten
 * as UTF-8 into a temporary file for LibOFX. Each failure returns a statement with only its error
 * set.
 */
#include "finance/ofx/ofxreader.h"

#include "finance/ofxscan.h"

#include <QFile>
#include <QTemporaryFile>
#include <cmath>
#include <libofx/libofx.h>

namespace {
// LibOFX's transaction types become their OFX names; a type not listed becomes OTHER.
QString typeName(TransactionType type)
{
    switch (type) {
    case OFX_CREDIT: return "CREDIT";
    case OFX_DEBIT: return "DEBIT";
    case OFX_INT: return "INT";
    case OFX_DIV: return "DIV";
    case OFX_FEE: return "FEE";
    case OFX_SRVCHG: return "SRVCHG";
    case OFX_DEP: return "DEP";
    case OFX_ATM: return "ATM";
    case OFX_POS: return "POS";
    case OFX_XFER: return "XFER";
    case OFX_CHECK: return "CHECK";
    case OFX_PAYMENT: return "PAYMENT";
    case OFX_CASH: return "CASH";
    case OFX_DIRECTDEP: return "DIRECTDEP";
    case OFX_DIRECTDEBIT: return "DIRECTDEBIT";
    case OFX_REPEATPMT: return "REPEATPMT";
    default: return "OTHER";
    }
}

// Called by LibOFX once per transaction with out pointing at the list read() set up; a field
// LibOFX did not mark valid keeps BankTransaction's default.
int collect(const OfxTransactionData data, void* out)
{
    BankTransaction t;
    if (data.account_id_valid) t.account = QString::fromUtf8(data.account_id).simplified();
    if (data.fi_id_valid) t.fitid = QString::fromUtf8(data.fi_id).trimmed();
    // Rounded, not truncated: 12.34 * 100 can come out a little under 1234 in floating point, and
    // llround still gives 1234.
    if (data.amount_valid) t.cents = std::llround(data.amount * 100.0);
    if (data.transactiontype_valid) t.type = typeName(data.transactiontype);
    if (data.memo_valid) t.memo = QString::fromUtf8(data.memo).simplified();
    if (data.name_valid) t.name = QString::fromUtf8(data.name).simplified();
    if (data.check_number_valid) t.checkNumber = QString::fromUtf8(data.check_number).trimmed();
    if (data.reference_number_valid) t.reference = QString::fromUtf8(data.reference_number).trimmed();
    static_cast<QList<BankTransaction>*>(out)->append(t);
    return 0;
}

// LibOFX tells its parser's complaints on the console; the check before it names what the user must know.
void quiet()
{
    ofx_PARSER_msg = ofx_DEBUG_msg = ofx_DEBUG1_msg = ofx_DEBUG2_msg = ofx_DEBUG3_msg = ofx_DEBUG4_msg =
        ofx_DEBUG5_msg = ofx_STATUS_msg = ofx_INFO_msg = ofx_WARNING_msg = ofx_ERROR_msg = 0;
}
}  // namespace

BankStatement OfxReader::read(const QString& path)
{
    BankStatement statement;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        statement.error = QString("Não foi possível abrir o arquivo %1: %2").arg(path, file.errorString());
        return statement;
    }
    const QByteArray bytes = file.readAll();
    const OfxScan::Result scanned = OfxScan::scan(bytes);
    if (!scanned.error.isEmpty()) {
        statement.error = scanned.error;
        return statement;
    }
    QString readPath = path;
    // Declared at function scope so the converted file still exists while LibOFX reads it below;
    // QTemporaryFile removes it when read() returns.
    QTemporaryFile utf8;
    if (scanned.xmlNotUtf8) {
        if (!utf8.open() || utf8.write(OfxScan::asUtf8(bytes)) < 0 || !utf8.flush()) {
            statement.error = "Não foi possível converter o arquivo para UTF-8: " + utf8.errorString();
            return statement;
        }
        readPath = utf8.fileName();
    }
    quiet();
    QList<BankTransaction> read;
    LibofxContextPtr context = libofx_get_new_context();
    ofx_set_transaction_cb(context, collect, &read);
    // Its answer is not looked at: it reports as a failure what banks commonly leave out (the sign-on, an
    // element the document type wants) while it reads every transaction; what it read is compared instead.
    libofx_proc_file(context, QFile::encodeName(readPath).constData(), OFX);
    libofx_free_context(context);
    const QString whole = "O arquivo não pôde ser lido por inteiro";
    // The counts must match first: 12 transactions scanned and 11 read give an error naming both
    // numbers.
    if (read.size() != scanned.lines.size()) {
        statement.error = QString("%1: %2 transações no arquivo, %3 lidas.")
                              .arg(whole)
                              .arg(scanned.lines.size())
                              .arg(read.size());
        return statement;
    }
    for (int i = 0; i < read.size(); ++i) {
        BankTransaction t = read.at(i);
        const BankTransaction& written = scanned.lines.at(i);
        // The i-th read transaction is matched to the i-th scanned one, so both readings must keep
        // file order; an empty account means LibOFX gave none for it.
        if (t.fitid != written.fitid || t.cents != written.cents || t.account.isEmpty()) {
            statement.error = QString("%1 (linha %2).").arg(whole).arg(written.line);
            return statement;
        }
        // The day as the bank wrote it: LibOFX turns it into a moment of its own time zone.
        t.date = written.date;
        t.line = written.line;
        statement.transactions << t;
    }
    return statement;
}

// Fills the caller's statement instead of returning one, giving the loader a C-linkage entry.
void varnelReadOfx(const QString& path, BankStatement* out)
{
    *out = OfxReader::read(path);
}
