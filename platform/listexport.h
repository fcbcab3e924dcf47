#pragma once
// A list streamed into a spreadsheet: row 1 (or row 2, under a title line) holds the columns' titles in the exports' heading style, each
// column gets its width, and every row of the statement follows from row 2, one at a time, so that the whole
// client register exports without ever being held (the statement's rows are read as they come and written in
// constant memory). Values keep their types: a text stays text (leading zeros and punctuation kept), a number
// a number, a date a date. Progress is told after every row.
//
//     ExportList list{"Clientes", {{"cnpj", "CNPJ", 12}, {"cpf", "CPF", 12}, {"cliente", "CLIENTE", 42}},
//                     Conn::MySqlDatabase1, "select cnpj, cpf, cliente from cadcliente where cliente like ?", {"A%"}};
//     ListExport::open(list, [&](int done, int total) { gauge->setValue(done); });
#include "platform/connections.h"
#include "platform/spreadsheet.h"

class SqlListModel;

#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>

struct ExportColumn {
    QString field;  // as the statement names it
    QString title;
    double width = 12;  // in characters
    CellStyle style = {};       // every cell of the column, the heading's too (borders)
    CellStyle valueStyle = {};  // the rows' cells besides (alignment)
};

struct ExportList {
    QString title;  // names the sheet and the file
    QList<ExportColumn> columns;
    Conn conn = Conn::MySqlDatabase1;
    QString statement;
    QVariantList values = {};
    CellStyle headingStyle = CellStyle::header();
    // A line over the headings, in A1 and in the headings' style across their columns; the headings then go
    // to row 2 and the rows follow from row 3.
    QString titleLine = {};
    // A list's own rows written in its order (every row read first) instead of the statement's: what the
    // grid shows is what the sheet holds.
    SqlListModel* rows = nullptr;
};

namespace ListExport {
// Rows written so far of the statement's total (0 of the total before the first row).
using Progress = std::function<void(int done, int total)>;

// Writes the list into the file and returns the number of rows written. A refused statement or a failed
// write throws, and no file is left behind.
int write(const ExportList& list, const QString& file, const Progress& progress = {});
// Writes the list into a new file of the export folder and opens it with the spreadsheet program; returns
// the file.
QString open(const ExportList& list, const Progress& progress = {});
}  // namespace ListExport
