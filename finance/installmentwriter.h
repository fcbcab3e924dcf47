#pragma once
// Writes the rows of an installment series all together or not at all: one transaction, the rows sent a block
// at a time through a few prepared statements that the connection keeps (256 rows to a block, the rest in
// blocks of 128, 64, ... 1), so a series of 360 costs four executions, which counts across a slow link.
//
//     const SeriesTable payables{"contaspagar", {{"codfornec"}, {"valor"}, {"dtlancamento", "current_date"}}};
//     InstallmentSeries series;
//     writeInstallmentSeries(Conn::UniConnection1, payables, rows, series);  // one value a row for each "?" column
//
// Each row carries the series' identifier and its place in the series (IdSerie, LinhaSerie, unique together):
// when the answer to COMMIT is lost, the series is counted on a new link; and the window keeps the series until
// it is known to be stored, so that a second press finds it there rather than writing it again.
#include "platform/connections.h"

#include <QList>
#include <QString>
#include <QUuid>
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

struct InstallmentSeries {
    QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool tried = false;
};

// Returns when the whole series is stored (also when an earlier try of the same series had stored it). Throws
// DbError when it could not be written; then no row of it is in the database and the message says so, or,
// when no server could tell after a lost link, the message says that and a second try stores it only if it is
// not there.
void writeInstallmentSeries(Conn conn, const SeriesTable& table, const QList<QVariantList>& rows,
                            InstallmentSeries& series);
