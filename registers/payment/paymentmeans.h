#pragma once
// The register of means of payment (cadmoeda): cash, cheques, cards, slips... each with its fees, term, kind,
// the supplier that operates it and the bank or cash account it settles into. A supplier code that is not
// found offers the supplier search; a bank code that is not found opens the bank search at once. There is no
// delete here. The fixed fee, minimum value, point-of-sale key and tablet choice are never disabled.
#include "forms/editonchange.h"
#include "forms/registerwindow.h"

class DataGrid;
class QLabel;
class QLineEdit;
class SqlListModel;

class TfrmCadastroMoeda : public RegisterWindow {
    Q_OBJECT
public:
    explicit TfrmCadastroMoeda(QWidget* owner);

    void DBGrid1Pick(int row);
    void edtCodFornecExit();
    void edtCodBancoExit();

protected:
    QVariantMap defaults() override;
    void afterSave() override;
    void stateShown() override;

private:
    bool editing() const;
    // The supplier's and the bank's names beside their codes, in one statement.
    void showNames();
    void showSupplier(const QVariant& fantasia, const QVariant& fornecedor);
    void openSupplierRegister();

    QLineEdit* edtCodFornec_;
    QLineEdit* edtCodBanco_;
    QLabel* lblFantasia_;
    QLabel* lblFornecedor_;
    QLabel* lblBanco_;
    SqlListModel* tblMoeda_;
    DataGrid* DBGrid1_;
    EditOnChange alwaysEnabled_;
    bool chosen_ = false;
};
