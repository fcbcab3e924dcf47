#pragma once
// The columns a field table's fields are bound to, each once, in the table's order.
#include "forms/fieldtable.h"

inline QStringList boundColumns(const FieldTable& table)
{
    QStringList out;
    for (const FieldSpec& f : table)
        if (!f.column.isEmpty() && !out.contains(f.column, Qt::CaseInsensitive)) out << f.column;
    return out;
}
