#pragma once
// The page "Lançamentos" of the supplier register: the picked supplier's payable totals and delays, the open
// and the paid payables, and the credit-analysis print.
#include "registers/suppliers/payablequeries.h"

#include <QWidget>

class DataGrid;
class PayableListModel;
class QLabel;
class QPushButton;
class QTabWidget;

class SupplierPayablesPage : public QWidget {
    Q_OBJECT
public:
    explicit SupplierPayablesPage(QWidget* parent = nullptr);

    // The payables of the supplier, named as the print names it.
    void load(qint64 codfornec, const QString& name);
    void clear();
    // Shows the "Em Aberto" list.
    void showOpen();

    const PayableFigures& figures() const { return figures_; }
    qint64 codfornec() const { return codfornec_; }

    void btnImprimirClick();
    // The history of changes of the installment chosen in the list shown.
    void btnHistoricoClick();

private:
    void show(const PayableFigures& f);

    qint64 codfornec_ = 0;
    QString name_;
    PayableFigures figures_;
    QList<QLabel*> figureLabels_;
    QTabWidget* tabs_;
    PayableListModel* openModel_;
    PayableListModel* paidModel_;
    QPushButton* btnImprimir_;
    QPushButton* btnHistorico_;
};
