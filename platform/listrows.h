#pragma once
// The rows a list holds, kept by column in their own types (numbers and dates as 8 bytes, texts as their UTF-8
// bytes in one buffer a column), so that a list scrolled to the end of a long statement costs about the rows'
// own size, not a record with its field names and types for every row. Rows come in and go out as records of
// the statement's shape.
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <string>
#include <vector>

class ListRows {
public:
    int size() const { return count_; }
    bool empty() const { return count_ == 0; }
    void clear();
    void push_back(const QSqlRecord& row);
    QSqlRecord operator[](int row) const;
    QSqlRecord back() const { return (*this)[count_ - 1]; }
    QVariant value(int row, const QString& field) const;

private:
    enum class Kind { Integer, Real, Date, Text, Other };
    struct Column {
        Kind kind = Kind::Other;
        QMetaType type;
        std::vector<int64_t> numbers;  // integers, dates (julian day) and reals (their bits)
        std::string text;
        std::vector<uint32_t> ends;  // where each row's text ends in text
        std::vector<QVariant> others;
        std::vector<bool> nulls;
    };
    void shapeFrom(const QSqlRecord& row);
    QVariant at(const Column& c, int row) const;

    QSqlRecord shape_;
    std::vector<Column> columns_;
    int count_ = 0;
};
