/*
 * Builds the text and bound values of the statements that read a list by pages. orderBy writes the
 * sort keys, after turns the last row's values into a condition, and derived wraps one part as a
 * numbered derived table. page puts these together: each part gets the condition, the order and a
 * limit, and with several parts the union is ordered and limited once more. Values are appended in
 * the same order as their placeholders appear in the text.
 */
#include "platform/keysetpage.h"

#include "platform/listmodel.h"

namespace {
QString orderBy(const QList<SortKey>& order)
{
    QStringList terms;
    // An ascending key is written bare and left to the server's default direction: {a, k
    // descending} gives " order by a, k desc".
    for (const SortKey& k : order) terms << (k.descending ? k.field + " desc" : k.field);
    return " order by " + terms.join(", ");
}

// The rows after `after` in the order, as a condition on the derived table's fields with its values.
PageStatement after(const QList<SortKey>& order, const QSqlRecord& last)
{
    QStringList alternatives;
    QVariantList values;
    QStringList equalSoFar;
    QVariantList equalValues;
    // Each key adds one alternative: the keys before it equal to the last row's values, and this
    // key beyond its value. For (a, k) ascending and a last row of a=5, k=7, this gives "((a > ?)
    // or (a = ? and k > ?))" with values 5, 5, 7.
    for (const SortKey& k : order) {
        const QVariant v = last.value(k.field);
        QString beyond;
        QVariantList beyondValues;
        if (v.isNull()) {
            // NULL sorts first: after it come the values ascending, nothing more descending.
            if (!k.descending) beyond = k.field + " is not null";
        } else if (k.descending) {
            // Descending, NULL sorts last, so the NULL rows also come after a non-null value.
            beyond = "(" + k.field + " < ? or " + k.field + " is null)";
            beyondValues << v;
        } else {
            beyond = k.field + " > ?";
            beyondValues << v;
        }
        if (!beyond.isEmpty()) {
            alternatives << "(" + QStringList(equalSoFar + QStringList{beyond}).join(" and ") + ")";
            // The values of the equal prefix go before the beyond value, as their placeholders do
            // in the text.
            values << equalValues << beyondValues;
        }
        if (v.isNull()) {
            equalSoFar << k.field + " is null";
        } else {
            equalSoFar << k.field + " = ?";
            equalValues << v;
        }
    }
    // With no alternative no row can follow, for example after a NULL on a single descending key.
    // "0 = 1" then matches nothing.
    if (alternatives.isEmpty()) return {"0 = 1", {}};
    return {"(" + alternatives.join(" or ") + ")", values};
}

QString derived(const ListPart& part, int n)
{
    // The index keeps each part's alias apart from the others in a union.
    return "select * from (" + part.select + ") as lista" + QString::number(n);
}
}  // namespace

QList<SortKey> KeysetPage::withKey(const QList<SortKey>& order, const QStringList& key)
{
    QList<SortKey> full = order;
    // Added key fields take the direction of the order's last field, or ascending when the order
    // is empty.
    const bool descending = !order.isEmpty() && order.last().descending;
    for (const QString& field : key) {
        const bool present =
            std::any_of(full.begin(), full.end(), [&](const SortKey& k) { return k.field == field; });
        // A key field that is already in the order keeps its place and direction.
        if (!present) full << SortKey{field, descending};
    }
    return full;
}

PageStatement KeysetPage::page(const QList<ListPart>& parts, const QList<SortKey>& order, const QSqlRecord& last,
                               int rows)
{
    // An empty record means the first page, which has no where clause.
    const PageStatement condition = last.isEmpty() ? PageStatement{} : after(order, last);
    const QString tail = orderBy(order) + " limit ?";
    QStringList selects;
    QVariantList values;
    for (int i = 0; i < parts.size(); ++i) {
        QString select = derived(parts[i], i);
        // Values follow the placeholders in order: the part's own values, then the condition's,
        // then the limit.
        values << parts[i].values;
        if (!condition.text.isEmpty()) {
            select += " where " + condition.text;
            values << condition.values;
        }
        select += tail;
        values << rows;
        // A part of several is a derived table of its own page, so that the server plans its order and limit
        // apart (a union's parenthesized parts are not planned for their limit).
        if (parts.size() > 1) select = "select * from (" + select + ") as pagina" + QString::number(i);
        selects << select;
    }
    if (selects.size() == 1) return {selects.first(), values};
    // The union is ordered and cut again, with one more limit value. With two parts and rows 50,
    // each part gives up to 50 rows, and the union's up to 100 are sorted and cut to 50.
    return {selects.join(" union all ") + tail, values << rows};
}

PageStatement KeysetPage::first(const ListQuery& query, int rows)
{
    return page(query.parts, withKey(query.order, query.key), {}, rows);
}

PageStatement KeysetPage::whole(const QList<ListPart>& parts, const QList<SortKey>& order)
{
    QStringList selects;
    QVariantList values;
    for (int i = 0; i < parts.size(); ++i) {
        selects << derived(parts[i], i);
        values << parts[i].values;
    }
    // Here there is no condition and no limit: every row of every part, ordered once over the
    // union.
    return {selects.join(" union all ") + orderBy(order), values};
}

PageStatement KeysetPage::count(const ListQuery& query)
{
    // The query's own count statement takes the place of the counted parts.
    if (query.count) return *query.count;
    const QList<ListPart>& parts = query.parts;
    QStringList counts;
    QVariantList values;
    for (int i = 0; i < parts.size(); ++i) {
        counts << "(select count(*) from (" + parts[i].select + ") as lista" + QString::number(i) + ")";
        values << parts[i].values;
    }
    // Each part is counted in a scalar subquery, and the subqueries are added together into a
    // single value.
    return {"select " + counts.join(" + "), values};
}
