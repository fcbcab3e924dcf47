/*
 * Names a breakdown line, builds the real's twelve denominations and keeps a list sorted largest
 * first by inserting each value at its place. breakDown walks that list greedily, taking as many
 * of each denomination as fit into what remains.
 */
#include "finance/changebreakdown.h"

#include <algorithm>
#include <limits>

QString BreakdownLine::kind() const
{
    // Only values above 100 centavos are notes, so the one-real coin stays "Moeda".
    const QString word = denomination.centavos > 100 ? QStringLiteral("Cédula") : QStringLiteral("Moeda");
    return count > 1 ? word + 's' : word;
}

QString BreakdownLine::text() const
{
    return QString::number(count) + ' ' + kind() + " de " + denomination.name;
}

Denominations Denominations::brazilianReal()
{
    Denominations real;
    real.add(10000, "Cem Reais");
    real.add(5000, "Cinquenta Reais");
    real.add(2000, "Vinte Reais");
    real.add(1000, "Dez Reais");
    real.add(500, "Cinco Reais");
    real.add(200, "Dois Reais");
    real.add(100, "Um Real");
    real.add(50, "Cinquenta Centavos");
    real.add(25, "Vinte e Cinco Centavos");
    real.add(10, "Dez Centavos");
    real.add(5, "Cinco Centavos");
    real.add(1, "Um Centavo");
    return real;
}

void Denominations::add(qint64 centavos, const QString& name)
{
    if (name.isEmpty() || centavos <= 0) throw DenominationError("Descrição vazia ou Valor inferior a Zero.");
    const auto largerFirst = [](const Denomination& d, qint64 value) { return d.centavos > value; };
    // With a greater-than comparison, lower_bound finds the first entry not larger than the new
    // value; an equal one there is a duplicate.
    const auto at = std::lower_bound(list_.begin(), list_.end(), centavos, largerFirst);
    if (at != list_.end() && at->centavos == centavos) throw DenominationError("Valor já adicionado");
    list_.insert(at, {centavos, name});
}

ChangeBreakdown Denominations::breakDown(qint64 change) const
{
    ChangeBreakdown result;
    qint64 remainder = change;
    for (const Denomination& d : list_) {
        if (remainder <= 0) break;
        // For 1260: Dez Reais once leaves 260, Dois Reais once leaves 60, Cinquenta Centavos once
        // leaves 10, Dez Centavos once leaves 0.
        const qint64 count = remainder / d.centavos;
        if (count == 0) continue;
        // A count too large for int ends the walk with complete false, keeping the lines already
        // made.
        if (count > std::numeric_limits<int>::max()) {
            result.complete = false;
            break;
        }
        result.lines.append({d, int(count)});
        remainder -= count * d.centavos;
    }
    return result;
}
