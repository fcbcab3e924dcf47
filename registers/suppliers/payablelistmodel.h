#pragma once
// A supplier's open or paid payables as a read-only list: due date, entry or payment date, delay, value
// (cream, its title bold), account and history.
#include "registers/suppliers/payablequeries.h"

#include <QAbstractTableModel>

class PayableListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class Kind { Open, Paid };
    explicit PayableListModel(Kind kind, QObject* parent = nullptr);

    void setPayables(QList<Payable> payables);
    const Payable& payable(int row) const { return payables_.at(row); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    Kind kind_;
    QList<Payable> payables_;
};
