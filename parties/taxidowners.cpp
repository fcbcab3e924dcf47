/*
 * Turns a TaxIdRegister and a TaxIdColumn into a column name, a duplicate lookup and the
 * register's refusal text.
 */
#include "parties/taxidowners.h"

namespace TaxIdOwners {
QString column(const TaxIdRegister& r, TaxIdColumn column)
{
    return column == TaxIdColumn::Cnpj ? r.cnpjColumn : r.cpfColumn;
}

std::optional<Lookup> duplicateLookup(const TaxIdRegister& r, TaxIdColumn c, const QString& stored, qint64 ownCode,
                                      bool lockRows)
{
    if (stored.trimmed().isEmpty()) return std::nullopt;
    // %1 is the key both as selected and as excluded. For kSuppliers with Cnpj this gives "select
    // codfornec from cadfornec where cgc = ? and codfornec <> ? limit 1", bound to the id and
    // ownCode.
    return Lookup{QString("select %1 from %2 where %3 = ? and %1 <> ? limit 1%4")
                      .arg(r.key, r.table, column(r, c), lockRows ? " for update" : ""),
                  {stored, ownCode}};
}

QString duplicateMessage(const TaxIdRegister& r, TaxIdColumn c)
{
    return QString("Este %1 já está cadastrado em outro %2, não posso permitir a gravação.")
        .arg(c == TaxIdColumn::Cnpj ? "CNPJ" : "CPF", r.owner);
}
}  // namespace TaxIdOwners
