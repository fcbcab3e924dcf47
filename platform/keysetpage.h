#pragma once
// The statements of a list read by pages: the rows after a given row in the list's order, at most a page of
// them, and the whole list's count. Each part is read as a derived table that the server merges into the
// outer statement, so that the condition on the last row's values reaches the part's indexes: a part ordered
// by an indexed column reads only its page. Several parts each give their own page first (a derived table
// each), then the union is ordered and cut once more (a small sort of a few pages, never the parts' rows).
//
// The order ends with the unique key, so "after" is exact: (a, k) after (x, y) is a > x or (a = x and k > y);
// descending keys turn the comparisons round, and NULL (first ascending, as the server sorts it) is handled
// apart, since no comparison with NULL holds.
#include "platform/boundstatement.h"

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantList>

struct ListPart;
struct ListQuery;
struct SortKey;

using PageStatement = BoundStatement;

namespace KeysetPage {
// The order with the key's fields added where missing, in the direction of the order's last field.
QList<SortKey> withKey(const QList<SortKey>& order, const QStringList& key);
// At most `rows` rows after `after` (from the first row when it is empty) in the order (withKey's).
PageStatement page(const QList<ListPart>& parts, const QList<SortKey>& order, const QSqlRecord& after, int rows);
// The first page of the query in its own order.
PageStatement first(const ListQuery& query, int rows);
// Every row in the order.
PageStatement whole(const QList<ListPart>& parts, const QList<SortKey>& order);
// The count of every row: the query's own count statement, or the parts' rows counted.
PageStatement count(const ListQuery& query);
}  // namespace KeysetPage
