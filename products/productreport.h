#pragma once
// The printed product list: a text report of three-line blocks (the product, a ruling line, a blank line)
// under the column titles of page 1, with the filters in the heading when the brand filter is on, and the
// total of the prices and the number of products at the end.
#include <QDateTime>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <optional>

class TextReport;

namespace ProductReport {
struct Filters {
    QString department;
    QString section;
    QString brand;
};

// Prints the rows (fields codprod, codfabricante, descricao, qtestoque, punit, secao, marca) and closes the
// report, which shows its preview. The filters go into every page's heading when given.
void print(const QList<QSqlRecord>& rows, const std::optional<Filters>& filters, const QDateTime& printedAt);
}  // namespace ProductReport
