#include "platform/lookupcombo.h"

#include "platform/sql.h"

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
}

void LookupCombo::setValues(const QVariantList& values)
{
    values_ = values;
}

void LookupCombo::reload()
{
    const QVariant chosen = currentData();
    QSqlQuery q = Sql::exec(conn_, statement_, values_);
    std::vector<QSqlRecord> rows;
    while (q.next()) rows.push_back(q.record());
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

void LookupCombo::showPopup()
{
    if (!statement_.isEmpty()) reload();
    QComboBox::showPopup();
}
