#pragma once
// A column's value as the user sees it now: what was typed into its field and not posted yet, otherwise the
// record's.
#include <QString>
#include <QVariant>

class TableRecord;

QVariant pendingValue(TableRecord* record, const QString& column);
