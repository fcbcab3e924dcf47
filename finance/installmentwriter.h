#pragma once
// Writes the rows of an installment series all together or not at all: one transaction, the rows sent a block
// at a time through a few prepared statements that the connection keeps (256 rows to a block, the rest in
// blocks of 128, 64, ... 1), so a series of 360 costs four executions, which counts across a slow link.
//
//     const SeriesTable payables{"contaspagar", {{"codfornec"}, {"valor"}, {"dtlancamento", "current_date"}}};
//     writeInstallmentSeries(Conn::UniConnection1, payables, rows);  // one value a row for each "?" column
#include "platform/connections.h"

#include <QList>
#include <QString>
#include <QVariantList>

struct SeriesColumn {
    QString name;
    QString value = QStringLiteral("?");  // "?" takes the row's next value; anything else is SQL the server fills
};

struct SeriesTable {
    QString table;
    QList<SeriesColumn> columns;
};

namespace InstallmentWriter {
constexpr int kRowsPerStatement = 256;
// The insert of a block of this many rows.
QString insertStatement(const SeriesTable& table, int rows);
// The block sizes a series of this many rows is written in.
QList<int> blocks(int rows);
}  // namespace InstallmentWriter

// Throws DbError when the series could not be written; then no row of it is in the database, and the message
// says so.
void writeInstallmentSeries(Conn conn, const SeriesTable& table, const QList<QVariantList>& rows);
