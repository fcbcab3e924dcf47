/*
 * Reads a bank statement file through a reader function loaded at run time, and turns the error it
 * reports or a file without transactions into a Refusal shown to the user.
 */
#include "finance/statementfile.h"

#include "platform/extension.h"
#include "platform/refusal.h"

QList<BankTransaction> StatementFile::read(const QString& path)
{
    using Read = void (*)(const QString& path, BankStatement* out);
    BankStatement statement;
    Extension::function<Read>("varnel_ofx", "varnelReadOfx")(path, &statement);
    if (!statement.error.isEmpty())
        throw Refusal("O extrato não foi importado; nada foi baixado.\n\n" + statement.error);
    if (statement.transactions.isEmpty()) throw Refusal("O extrato não tem lançamentos.");
    return statement.transactions;
}
