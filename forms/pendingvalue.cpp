/*
 * Returns a column's unposted edit, matched ignoring case, otherwise the record's stored value.
 */
#include "forms/pendingvalue.h"

#include "platform/record.h"
#include "platform/recordbindings.h"

QVariant pendingValue(TableRecord* record, const QString& column)
{
    for (const auto& [edited, value] : record->bindings().edits())
        if (edited.compare(column, Qt::CaseInsensitive) == 0) return value;
    return record->value(column);
}
