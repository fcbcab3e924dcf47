/*
 * Reads municipalities from u_nfe_municipios, by code or by name and state, returning the first
 * matching row or nothing. fill then copies one of them into a register's record.
 */
#include "lookups/municipalities.h"

#include "forms/textutils.h"
#include "platform/record.h"
#include "platform/sql.h"

namespace {
const QString kColumns = "select id, iduf, nome, codpais, uf, pais, CEPMU from u_nfe_municipios ";
}

namespace Municipalities {
std::optional<QSqlRecord> byCode(Conn conn, qint64 code)
{
    return Sql::firstRow(conn, kColumns + "where id = ?", {code});
}

std::optional<QSqlRecord> byName(Conn conn, const QString& name, const QString& uf)
{
    // Both values are trimmed and capitalised and the stored name goes through ucase, so " são
    // paulo " with "sp" matches a stored "São Paulo" in SP.
    return Sql::firstRow(conn, kColumns + "where ucase(nome) = ? and uf = ? limit 1",
                         {name.trimmed().toUpper(), uf.trimmed().toUpper()});
}

void fill(TableRecord* record, const QSqlRecord& m)
{
    record->setValue("codmunicipio", m.value("id"));
    // cidade takes the name with accents folded and in capitals; codpais, uf and pais are copied
    // as stored.
    record->setValue("cidade", TextUtils::RemoverAcentos(m.value("nome").toString()).toUpper());
    for (const char* column : {"codpais", "uf", "pais"}) record->setValue(column, m.value(column));
}
}  // namespace Municipalities
