#include "platform/listexport.h"

#include "platform/listmodel.h"
#include "platform/sql.h"

#include <stdexcept>

namespace {
// The rows to write, one at a time: the statement's as they come, or a list's in its order.
class Source {
public:
    explicit Source(const ExportList& list)
    {
        QSqlRecord shape;
        if (list.rows && list.rows->isPaged()) {
            // A list read by pages is streamed whole, in the order it shows.
            query_ = Sql::exec(list.rows->connection(), list.rows->fullStatement(), list.rows->fullValues());
            total_ = std::max(query_.size(), 0);
            shape = query_.record();
        } else if (list.rows) {
            list.rows->fetchAll();
            total_ = list.rows->rowCount();
            if (total_ > 0) shape = list.rows->row(0);
        } else {
            // The statement runs before the file is made, so a refused one leaves nothing behind.
            query_ = Sql::exec(list.conn, list.statement, list.values);
            total_ = std::max(query_.size(), 0);
            shape = query_.record();
        }
        for (const ExportColumn& c : list.columns) {
            const int at = shape.indexOf(c.field);
            if (at < 0 && (query_.isActive() || total_ > 0))
                throw std::invalid_argument("A consulta da exportação não traz o campo " + c.field.toStdString());
            fields_ << at;
        }
        if (!query_.isActive()) rows_ = list.rows;
    }
    int total() const { return total_; }
    bool next()
    {
        if (!rows_) return query_.next();
        if (at_ + 1 >= total_) return false;
        row_ = rows_->row(++at_);
        return true;
    }
    // The export's column c at the current row.
    QVariant value(int c) const { return rows_ ? row_.value(fields_[c]) : query_.value(fields_[c]); }
    int columns() const { return int(fields_.size()); }

private:
    SqlListModel* rows_ = nullptr;
    QSqlQuery query_;
    QSqlRecord row_;
    int at_ = -1;
    int total_ = 0;
    QList<int> fields_;
};
}  // namespace

int ListExport::write(const ExportList& list, const QString& file, const Progress& progress)
{
    Source rows(list);
    const int total = rows.total();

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
        for (int c = 0; c < rows.columns(); ++c) out.write(row, c + 1, rows.value(c), valueStyles[c]);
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
