#pragma once
// The page "Análise de Crédito" of the client register: the picked client's receivable figures, the open and
// settled installments, and the credit-analysis print. The register places it on its tab with the client's
// credit limit (read through the limit source) and observations below it.
#include "clients/creditqueries.h"

#include <QWidget>
#include <functional>
#include <optional>

class DataGrid;
class InstallmentListModel;
class QCheckBox;
class QGridLayout;
class QLabel;
class ValueLabel;
class QPushButton;
class QTabWidget;

class ClientCreditPage : public QWidget {
    Q_OBJECT
public:
    explicit ClientCreditPage(QWidget* parent = nullptr);

    // The client's credit limit in centavos as the register's field holds it (the balance and the print read it).
    void setLimitSource(std::function<qint64()> limit);
    // The pick: figures, installments and balance.
    // The client's figures; the subject names the client on the page and in the print.
    void load(qint64 codcli, const QString& subject = {});
    void clear();

    const CreditFigures& figures() const { return figures_; }
    qint64 codcli() const { return codcli_; }

    void btnImprimirClick();
    // The history of changes of the installment chosen in the list shown.
    void btnHistoricoClick();
    void DBGrid2DblClick(int row);
    void DBGrid3DblClick(int row);

signals:
    // A settled installment born of an order was opened.
    void orderRequested(qint64 numped);
    // An open installment born of an order was opened.
    void openOrderRequested(qint64 numped);

private:
    // The order of an installment of the list; nothing, after telling why, for no row or a stand-alone entry.
    static std::optional<qint64> orderOf(const InstallmentListModel* model, int row);
    QLabel* figure(QGridLayout* grid, int row, int column, const QString& caption, const char* name);
    void showFigures(const CreditFigures& f);

    std::function<qint64()> limit_;
    qint64 codcli_ = 0;
    qint64 balance_ = 0;
    CreditFigures figures_;

    ValueLabel* lblCliente_;
    QString subject_;
    QLabel* lblTotalCompras_;
    QLabel* lblTotalAberto_;
    QLabel* lblLimiteUtilizado_;
    QLabel* lblTotalAtraso_;
    QLabel* lblQtAtrasados_;
    QLabel* lblTotalQuitado_;
    QLabel* lblMaximoAtraso_;
    QLabel* lblSaldo_;
    QTabWidget* tabs_;
    InstallmentListModel* openModel_;
    InstallmentListModel* settledModel_;
    DataGrid* DBGrid3_;
    DataGrid* DBGrid2_;
    QCheckBox* CheckBox1_;
    QPushButton* btnImprimir_;
    QPushButton* btnHistorico_;
};
