/*
 * Fills drop-downs from a query, one item per row, showing the text field with the key field as
 * the item's data, and keeps each row's record for currentRow. Only a source given as a
 * LookupQuery can join reloadTogether, which unites several queries in one statement, runs it once
 * and hands each combo its own rows. Every fill keeps the code chosen before.
 */
#include "platform/lookupcombo.h"

#include "platform/sql.h"

#include <QSqlField>
#include <stdexcept>

QString LookupQuery::statement() const
{
    const QStringList fields = QStringList{keyField, textField} + extraFields;
    return "select " + fields.join(", ") + " from " + from + " order by " + order();
}

QString LookupQuery::order() const
{
    return orderBy.isEmpty() ? textField : orderBy;
}

std::pair<QString, QVariantList> LookupQuery::together(const std::vector<LookupQuery>& queries)
{
    // The widest query sets how many extra places there are; the others fill theirs with nulls.
    qsizetype extras = 0;
    for (const LookupQuery& q : queries) extras = std::max(extras, q.extraFields.size());
    QStringList parts;
    QVariantList values;
    for (size_t i = 0; i < queries.size(); ++i) {
        const LookupQuery& q = queries[i];
        // row_number over the query's own order gives lookup_pos, so after the union each part's
        // rows still come back in their own order.
        QString part =
            QString("select %1 as lookup_part, row_number() over (order by %2) as lookup_pos, %3 as lookup_key, "
                    "%4 as lookup_text")
                .arg(i)
                .arg(q.order(), q.keyField, q.textField);
        for (qsizetype e = 0; e < extras; ++e)
            part += QString(", %1 as lookup_extra%2").arg(e < q.extraFields.size() ? q.extraFields[e] : "null").arg(e);
        parts << part + " from " + q.from;
        values += q.values;
    }
    return {parts.join(" union all ") + " order by lookup_part, lookup_pos", values};
}

LookupCombo::LookupCombo(QWidget* parent) : QComboBox(parent)
{
}

void LookupCombo::setSource(Conn conn, QString statement, QString keyField, QString textField, QVariantList values)
{
    conn_ = conn;
    statement_ = std::move(statement);
    keyField_ = std::move(keyField);
    textField_ = std::move(textField);
    values_ = std::move(values);
    // A plain statement drops any LookupQuery, so reloadTogether will refuse this combo; the
    // LookupQuery overload sets query_ only after calling this.
    query_.reset();
}

void LookupCombo::setSource(Conn conn, const LookupQuery& query)
{
    setSource(conn, query.statement(), query.keyField, query.textField, query.values);
    query_ = query;
}

void LookupCombo::setValues(const QVariantList& values)
{
    values_ = values;
    // Keeps the query's own values in step, since reloadTogether binds those and not values_.
    if (query_) query_->values = values;
}

void LookupCombo::reload()
{
    QSqlQuery q = Sql::exec(conn_, statement_, values_);
    std::vector<QSqlRecord> rows;
    while (q.next()) rows.push_back(q.record());
    fill(std::move(rows));
}

void LookupCombo::reloadTogether(const std::vector<LookupCombo*>& combos)
{
    std::vector<LookupQuery> queries;
    for (const LookupCombo* c : combos) {
        // Every combo is checked before anything runs, so a refusal leaves all of them unchanged.
        if (!c->query_ || c->conn_ != combos.front()->conn_)
            throw std::logic_error("lists read together need their parts, on one connection");
        queries.push_back(*c->query_);
    }
    const auto [statement, values] = LookupQuery::together(queries);
    QSqlQuery q = Sql::exec(combos.front()->conn_, statement, values);
    std::vector<std::vector<QSqlRecord>> rows(combos.size());
    while (q.next()) {
        // Each row goes back to its list under the list's own field names.
        const QSqlRecord united = q.record();
        const auto part = united.value(0).toULongLong();
        const LookupQuery& query = queries[part];
        const QStringList names = QStringList{query.keyField, query.textField} + query.extraFields;
        QSqlRecord row;
        for (qsizetype f = 0; f < names.size(); ++f) {
            // Field 0 is lookup_part and field 1 is lookup_pos; fields from 2 on are key, text and
            // extras. Names stop at the query's own fields, so the null fillers added for a
            // narrower query are dropped.
            QSqlField field = united.field(int(f) + 2);
            field.setName(names[f]);
            row.append(field);
        }
        rows[part].push_back(row);
    }
    for (size_t i = 0; i < combos.size(); ++i) combos[i]->fill(std::move(rows[i]));
}

void LookupCombo::fill(std::vector<QSqlRecord> rows)
{
    const QVariant chosen = currentData();
    // Blocked signals keep the clearing and refilling from announcing index changes; the old code
    // is then looked up again, leaving -1 when it is gone or when none was chosen.
    const QSignalBlocker quiet(this);
    clear();
    rows_ = std::move(rows);
    for (const QSqlRecord& r : rows_) addItem(r.value(textField_).toString(), r.value(keyField_));
    setCurrentIndex(chosen.isValid() ? findData(chosen) : -1);
}

QSqlRecord LookupCombo::currentRow() const
{
    const int i = currentIndex();
    return i >= 0 && i < int(rows_.size()) ? rows_[i] : QSqlRecord();
}

std::optional<QString> LookupCombo::textOf(const QVariant& code) const
{
    const int i = findData(code);
    if (i < 0) return std::nullopt;
    return itemText(i);
}

void LookupCombo::showPopup()
{
    if (!statement_.isEmpty()) reload();
    QComboBox::showPopup();
}
