#pragma once
// Money is whole centavos from the field to the report and the export, so that sums are exact. Amounts are
// typed with a decimal comma; the database keeps them in DOUBLE columns, read and written through here.
#include <QString>
#include <optional>

namespace Money {
// "1234,567" or "-12,5" (no thousands dots: the caller removes them first) in centavos, rounded to the
// nearest centavo with a half going to the even one; nothing when the text is not such a number or has more
// than 15 whole digits.
std::optional<qint64> fromTyped(const QString& typed);
// As "##,##0.00" shows it: "1.234,56", "0,50", "-12,60".
QString shown(qint64 centavos);
// A stored amount in centavos (the nearest one) and back.
qint64 fromStored(double amount);
double toStored(qint64 centavos);
}  // namespace Money
