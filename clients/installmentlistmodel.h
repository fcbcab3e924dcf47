/*
 * Declares a table model over credit installments whose columns the caller picks. Each Column
 * pairs the installment field it shows with its heading, so grids with different column sets share
 * one model class.
 */
#pragma once
// The installments of the credit page as a read-only list, with the columns each grid shows.
#include "clients/creditqueries.h"

#include <QAbstractTableModel>

class InstallmentListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Numped, Dias and Vlliq display right aligned, and the rest left aligned.
    enum class Field { Numped, Moeda, Dtfaturamento, Dtvencimento, Dias, Vlliq };
    struct Column {
        Field field;
        QString title;
    };

    explicit InstallmentListModel(QList<Column> columns, QObject* parent = nullptr);

    void setInstallments(QList<CreditInstallment> installments);
    const QList<CreditInstallment>& installments() const { return installments_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<Column> columns_;
    QList<CreditInstallment> installments_;
};
