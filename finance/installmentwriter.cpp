/*
 * Builds multi-row inserts and writes an installment series through them inside one transaction.
 * blocks splits the row count into sizes, insertStatement makes the insert for each size, and
 * writeInstallmentSeries fills each block with every row's values plus the series identifier and
 * its place. The InstallmentSeries passed in carries state across calls: once tried, a later call
 * first counts the stored rows and returns when all are there.
 */
#include "finance/installmentwriter.h"

#include "platform/dberror.h"
#include "platform/sql.h"
#include "platform/sqltransaction.h"

#include <QStringList>

QString InstallmentWriter::insertStatement(const SeriesTable& table, int rows)
{
    QStringList names;
    QStringList values;
    for (const SeriesColumn& c : table.columns) {
        names << c.name;
        values << c.value;
    }
    // With valor as "?" and dtlancamento as current_date plus the two identifiers, a row reads
    // (?,current_date,?,?), repeated once per row of the block.
    const QString row = '(' + values.join(',') + ')';
    QStringList allRows;
    for (int i = 0; i < rows; ++i) allRows << row;
    return "insert into " + table.table + " (" + names.join(',') + ") values " + allRows.join(',');
}

QList<int> InstallmentWriter::blocks(int rows)
{
    QList<int> sizes;
    // Halving down to 1 uses up any positive count: 360 gives 256, 64, 32, 8; zero rows give no
    // blocks.
    for (int size = kRowsPerStatement; rows > 0; size /= 2)
        while (rows >= size) {
            sizes << size;
            rows -= size;
        }
    return sizes;
}

void writeInstallmentSeries(Conn conn, const SeriesTable& table, const QList<QVariantList>& rows,
                            InstallmentSeries& series)
{
    const auto stored = [&] {
        return Sql::scalar(conn, "select count(*) from " + table.table + " where IdSerie = ?", {series.id}).toInt() ==
               rows.size();
    };
    // tried is set before writing, so a call after a failure counts first instead of writing the
    // series twice.
    if (series.tried && stored()) return;
    series.tried = true;
    SeriesTable identified = table;
    identified.columns << SeriesColumn{"IdSerie"} << SeriesColumn{"LinhaSerie"};
    try {
        SqlTransaction transaction(conn);
        int next = 0;
        for (int size : InstallmentWriter::blocks(int(rows.size()))) {
            QVariantList values;
            // The caller's values come first, then IdSerie and LinhaSerie, matching the columns
            // appended last; LinhaSerie counts from 1 across all blocks.
            for (int i = 0; i < size; ++i, ++next) values += rows.at(next) + QVariantList{series.id, next + 1};
            Sql::exec(conn, InstallmentWriter::insertStatement(identified, size), values);
        }
        transaction.commit(stored);
    } catch (const CommitUnknown& e) {
        throw DbError("Não foi possível saber se as parcelas foram gravadas.\n\n" + e.message() +
                          " Processar de novo grava a série somente se ela não estiver lá.",
                      e.nativeCode());
    } catch (const DbError& e) {
        throw DbError("Nenhuma parcela foi gravada: a série inteira foi desfeita.\n\n" + e.message(), e.nativeCode());
    }
}
