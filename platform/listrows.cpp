/*
 * Stores rows column by column. The first row pushed fixes the shape (field names and types) and
 * each column's kind, and every later row is split into that column's vector, string or list.
 * Reading a row rebuilds a record from the cleared shape and turns each stored value back into its
 * column's type, so rows must arrive with the first row's fields in the same order.
 */
#include "platform/listrows.h"

#include <QDate>
#include <QSqlField>
#include <cstring>

namespace {
// Copies the double's bits unchanged into an integer, so reals can share the numbers vector
// without loss; realOf undoes it.
int64_t bitsOf(double d)
{
    int64_t bits = 0;
    std::memcpy(&bits, &d, sizeof d);
    return bits;
}

double realOf(int64_t bits)
{
    double d = 0;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}
}  // namespace

void ListRows::clear()
{
    shape_ = QSqlRecord();
    columns_.clear();
    count_ = 0;
}

void ListRows::shapeFrom(const QSqlRecord& row)
{
    shape_ = row;
    // Keeps the field names and types but drops the first row's values, so the shape can be copied
    // for every rebuilt row.
    shape_.clearValues();
    columns_.assign(size_t(row.count()), Column{});
    for (int i = 0; i < row.count(); ++i) {
        Column& c = columns_[size_t(i)];
        c.type = row.field(i).metaType();
        switch (c.type.id()) {
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong: c.kind = Kind::Integer; break;
            case QMetaType::Double: c.kind = Kind::Real; break;
            case QMetaType::QDate: c.kind = Kind::Date; break;
            case QMetaType::QString: c.kind = Kind::Text; break;
            default: c.kind = Kind::Other;
        }
    }
}

void ListRows::push_back(const QSqlRecord& row)
{
    if (count_ == 0) shapeFrom(row);
    for (int i = 0; i < int(columns_.size()); ++i) {
        Column& c = columns_[size_t(i)];
        const QVariant v = row.value(i);
        // A value is stored even for a null, so every vector keeps one entry per row and row
        // indices stay aligned across all of them.
        c.nulls.push_back(v.isNull());
        switch (c.kind) {
            case Kind::Integer: c.numbers.push_back(v.toLongLong()); break;
            case Kind::Real: c.numbers.push_back(bitsOf(v.toDouble())); break;
            case Kind::Date: c.numbers.push_back(v.toDate().toJulianDay()); break;
            case Kind::Text:
                c.text += v.toString().toStdString();
                // Each end is cumulative: texts "ab", "" and "xyz" give text "abxyz" and ends 2,
                // 2, 5, so row 2 begins at ends[1] = 2 and is 3 bytes long.
                c.ends.push_back(uint32_t(c.text.size()));
                break;
            case Kind::Other: c.others.push_back(v); break;
        }
    }
    ++count_;
}

QVariant ListRows::at(const Column& c, int row) const
{
    if (c.nulls[size_t(row)]) return QVariant(c.type);
    switch (c.kind) {
        case Kind::Integer: {
            QVariant v = QVariant::fromValue(c.numbers[size_t(row)]);
            v.convert(c.type);
            return v;
        }
        case Kind::Real: return realOf(c.numbers[size_t(row)]);
        case Kind::Date: return QDate::fromJulianDay(c.numbers[size_t(row)]);
        case Kind::Text: {
            const uint32_t begin = row == 0 ? 0 : c.ends[size_t(row) - 1];
            return QString::fromUtf8(c.text.data() + begin, qsizetype(c.ends[size_t(row)] - begin));
        }
        case Kind::Other: return c.others[size_t(row)];
    }
    return {};
}

QSqlRecord ListRows::operator[](int row) const
{
    QSqlRecord r = shape_;
    for (int i = 0; i < int(columns_.size()); ++i) r.setValue(i, at(columns_[size_t(i)], row));
    return r;
}

QVariant ListRows::value(int row, const QString& field) const
{
    const int i = shape_.indexOf(field);
    return i < 0 ? QVariant() : at(columns_[size_t(i)], row);
}
