#pragma once
// The registers that hold tax ids (clients and suppliers): where each keeps its CNPJ and CPF, the look for
// another row holding the same tax id, and the refusal that names the register. A blank tax id belongs to
// nobody and is never looked for.
//
//     const auto l = TaxIdOwners::duplicateLookup(TaxIdOwners::kSuppliers, TaxIdColumn::Cnpj, cnpj, ownCode);
//     if (l && Sql::firstRow(conn, l->statement, l->values)) throw Refusal(duplicateMessage(kSuppliers, Cnpj));
#include <QString>
#include <QVariantList>
#include <optional>

enum class TaxIdColumn { Cnpj, Cpf };

struct TaxIdRegister {
    QString table;
    QString key;
    QString cnpjColumn;
    QString cpfColumn;
    QString owner;  // "cliente", "fornecedor": as the refusal names the other row
};

namespace TaxIdOwners {
inline const TaxIdRegister kClients{"cadcliente", "codcli", "cnpj", "cpf", "cliente"};
inline const TaxIdRegister kSuppliers{"cadfornec", "codfornec", "cgc", "cpf", "fornecedor"};

struct Lookup {
    QString statement;
    QVariantList values;
};

QString column(const TaxIdRegister& r, TaxIdColumn column);
// The statement that finds another row holding the tax id (ownCode: the row being edited, 0 for a new one);
// nothing for a blank tax id. lockRows reads the rows it finds (and the place where one would go) for update,
// so that inside a transaction no other workstation stores the same tax id before this one commits.
std::optional<Lookup> duplicateLookup(const TaxIdRegister& r, TaxIdColumn column, const QString& stored,
                                      qint64 ownCode, bool lockRows = false);
// "Este CNPJ já está cadastrado em outro cliente, não posso permitir a gravação."
QString duplicateMessage(const TaxIdRegister& r, TaxIdColumn column);
}  // namespace TaxIdOwners
