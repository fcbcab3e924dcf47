#include "registers/employees/employeelistreport.h"

#include "platform/format.h"
#include "reports/bandedreport.h"
#include "reports/textfit.h"

#include <algorithm>

namespace {
constexpr double kLineMm = 5;
constexpr double kBlockMm = 3 * kLineMm + 3;

struct Cell {
    const char* label;
    double labelMm;   // where the label starts
    double valueMm;   // where the value starts
    double widthMm;   // the value's room
    int line;
};

// Label and value places on the three lines of a block; the phones are the last cell.
const Cell kCells[] = {
    {"Nome:", 0, 28, 240, 0},
    {"Endereço:", 0, 28, 110, 1},
    {"Bairro:", 142, 160, 50, 1},
    {"Cidade:", 213, 230, 47, 1},
    {"CPF:", 0, 28, 38, 2},
    {"RG:", 68, 78, 40, 2},
    {"Dt. Nascimento:", 120, 150, 25, 2},
    {"Fones:", 178, 192, 85, 2},
};
const char* const kFields[] = {"nome", "endereco", "bairro", "cidade", "cpf", "identidade", "dtnascimento"};

QString phones(const QSqlRecord& row)
{
    QStringList numbers;
    for (const char* field : {"tel1", "tel2", "tel3"})
        if (const QString n = row.value(field).toString().trimmed(); !n.isEmpty()) numbers << n;
    return numbers.join("  ");
}
}  // namespace

PageDocument EmployeeListReport::compose(const QList<QSqlRecord>& employees)
{
    BandedReport report({.title = "Relação de Funcionários", .orientation = QPageLayout::Landscape});
    const PageFont bold{.bold = true};
    for (const QSqlRecord& row : employees) {
        QList<PageItem> items;
        for (size_t i = 0; i < std::size(kCells); ++i) {
            const Cell& c = kCells[i];
            const double top = c.line * kLineMm;
            const QString value = i < std::size(kFields) ? Format::display(row.value(kFields[i])) : phones(row);
            // A caption wider than its room pushes its value to the right, inside the value's room; a millimetre
            // to spare keeps the caption whole whatever the rounding of its measure.
            const double valueMm = std::max(c.valueMm, c.labelMm + bold.widthMm(c.label) + 2);
            const double widthMm = c.valueMm + c.widthMm - valueMm;
            items << PageText{.rectMm = {c.labelMm, top, valueMm - c.labelMm - 1, kLineMm}, .text = c.label, .font = bold}
                  << PageText{.rectMm = {valueMm, top, widthMm, kLineMm}, .text = TextFit::cut(PageFont{}, value, widthMm)};
        }
        items << PageLine{.fromMm = {0, kBlockMm - 1.5}, .toMm = {report.bodyWidthMm(), kBlockMm - 1.5}};
        report.block(kBlockMm, items);
    }
    return report.finish();
}
