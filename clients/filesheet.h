#pragma once
// The client file sheet ("Ficha de Cliente"): the client's head data, the items he bought visit by visit,
// optionally within a date range, the date of his next visit, and the printed sheet of every order with the
// items listed. Nothing is written.
#include "clients/filesheetreport.h"
#include "forms/baseform.h"

#include <optional>
#include <utility>

class DataGrid;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SqlListModel;

class TfrmFichaDeCliente : public TfrmModelo {
    Q_OBJECT
public:
    TfrmFichaDeCliente(QWidget* owner, qint64 codcli);

    SqlListModel* items() const { return qryItens_; }
    QDate nextVisit() const { return client_.nextVisit; }

    void CheckBox1Click();
    void btnPesquisarClick();
    void SpeedButton1Click();

private:
    void loadClient();
    void loadItems(const std::optional<std::pair<QDate, QDate>>& range);

    qint64 codcli_;
    FileSheetReport::Client client_;
    SqlListModel* qryItens_;
    DataGrid* DBGrid1_;
    QCheckBox* CheckBox1_;
    QLineEdit* MaskEdit1_;
    QLineEdit* MaskEdit2_;
    QPushButton* btnPesquisar_;
    QLabel* lblCliente_;
    QLabel* lblEndereco_;
    QLabel* lblCidade_;
    QLabel* lblUf_;
    QLabel* lblCep_;
    QLabel* lblFone_;
    QLabel* DtProxVisita_;
};
