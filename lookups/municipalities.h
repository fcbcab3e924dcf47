#pragma once
// The official municipality list (u_nfe_municipios) as the registers read it: a municipality by its code or
// by its name and state, and the five values a register's record takes from it.
#include "platform/connections.h"

#include <QSqlRecord>
#include <optional>

class TableRecord;

namespace Municipalities {
// id, iduf, nome, codpais, uf, pais, CEPMU.
std::optional<QSqlRecord> byCode(Conn conn, qint64 code);
// The name compared in capitals, as the registry services write it.
std::optional<QSqlRecord> byName(Conn conn, const QString& name, const QString& uf);
// cidade (accents removed, in capitals), codpais, uf, pais and codmunicipio.
void fill(TableRecord* record, const QSqlRecord& municipality);
}  // namespace Municipalities
