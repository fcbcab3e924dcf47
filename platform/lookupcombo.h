#pragma once
// A drop-down list over a query: shows one field, holds another as each item's code, and reads its source
// again every time it is opened, keeping the chosen code.
#include "platform/connections.h"

#include <QComboBox>
#include <QSqlRecord>
#include <QVariantList>
#include <vector>

class LookupCombo : public QComboBox {
    Q_OBJECT
public:
    explicit LookupCombo(QWidget* parent = nullptr);

    void setSource(Conn conn, QString statement, QString keyField, QString textField, QVariantList values = {});
    void setValues(const QVariantList& values);
    // Reads the source again; the code chosen before stays chosen when it is still listed.
    void reload();
    // The row of the chosen item, or an empty record.
    QSqlRecord currentRow() const;

    void showPopup() override;

private:
    Conn conn_ = Conn::UniConnection1;
    QString statement_;
    QString keyField_;
    QString textField_;
    QVariantList values_;
    std::vector<QSqlRecord> rows_;
};
