#include "platform/listexport.h"

#include "platform/sql.h"

#include <stdexcept>

int ListExport::write(const ExportList& list, const QString& file, const Progress& progress)
{
    // The statement runs before the file is made, so a refused one leaves nothing behind.
    QSqlQuery rows = Sql::exec(list.conn, list.statement, list.values);
    QList<int> fields;
    const QSqlRecord shape = rows.record();
    for (const ExportColumn& c : list.columns) {
        const int at = shape.indexOf(c.field);
        if (at < 0)
            throw std::invalid_argument("A consulta da exportação não traz o campo " + c.field.toStdString());
        fields << at;
    }
    const int total = std::max(rows.size(), 0);

    SheetWriter out(file, list.title);
    const int headingRow = list.titleLine.isEmpty() ? 1 : 2;
    // Rows are written in order: the title line's cells first, then the headings.
    for (int row = 1; row <= headingRow; ++row)
        for (int c = 0; c < list.columns.size(); ++c) {
            const ExportColumn& column = list.columns[c];
            const CellStyle heading = list.headingStyle.mergedWith(column.style);
            if (row == 1) out.setColumnWidth(c + 1, column.width);
            if (row < headingRow) out.write(row, c + 1, c == 0 ? QVariant(list.titleLine) : QVariant(), heading);
            else out.write(row, c + 1, column.title, heading);
        }
    QList<CellStyle> valueStyles;
    for (const ExportColumn& c : list.columns) valueStyles << c.style.mergedWith(c.valueStyle);
    if (progress) progress(0, total);
    int done = 0;
    while (rows.next()) {
        const int row = done + headingRow + 1;
        for (int c = 0; c < fields.size(); ++c) out.write(row, c + 1, rows.value(fields[c]), valueStyles[c]);
        ++done;
        if (progress) progress(done, total);
    }
    out.finish();
    return done;
}

QString ListExport::open(const ExportList& list, const Progress& progress)
{
    const QString file = Spreadsheet::newExportFile(list.title);
    write(list, file, progress);
    Spreadsheet::openExport(file);
    return file;
}
