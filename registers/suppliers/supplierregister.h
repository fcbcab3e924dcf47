#pragma once
// The supplier register: the suppliers searched and picked on "Listagem", the record on "Dados", the picked
// supplier's payables on "Lançamentos". Tax ids and the municipality code are checked when they are left and
// again when the supplier is saved; a tax id another supplier holds is never stored. Leaving a new or changed
// CNPJ fills the company's name and address from the plain-text look-up service.
#include "forms/registerwindow.h"
#include "forms/searchpanel.h"

#include <memory>

class QLineEdit;
class QPushButton;
class SupplierPayablesPage;
class TaxIdFields;

class TfrmCadastroFornecedores : public RegisterWindow {
    Q_OBJECT
public:
    explicit TfrmCadastroFornecedores(QWidget* owner);
    ~TfrmCadastroFornecedores() override;

    SearchPanel* listPanel() const { return panel_; }
    // The list's search for the text under the filter (0 Fantasia, 1 Razão Social, 2 CNPJ, 3 CPF).
    static SearchStatement listStatement(const QString& text, int filter);
    SupplierPayablesPage* payablesPage() const { return payables_; }

    void btnNovoClick() override;
    void btnSalvarClick() override;
    void btnExcluirClick() override;
    void btnTransfClienteClick();
    void SpeedButton10Click();
    void edtCnpjExit();
    void edtCpfExit();
    void edtFornecedorExit();
    void edtCodMunicipioExit();
    void DBGrid1DblClick(const QSqlRecord& row);

protected:
    QVariantMap defaults() override;
    void stateShown() override;
    void beforeRowWritten() override;

private:
    void buildDetails();
    void buildList();
    void lookUpCompany(const QString& cnpj);
    qint64 ownCode() const;
    bool editing() const;

    std::unique_ptr<TaxIdFields> taxIds_;
    QString lookedUp_;  // the CNPJ last looked up
    SearchPanel* panel_ = nullptr;
    SupplierPayablesPage* payables_ = nullptr;
    QLineEdit* edtCnpj = nullptr;
    QLineEdit* edtCpf = nullptr;
    QLineEdit* edtFornecedor = nullptr;
    QLineEdit* edtCodMunicipio = nullptr;
    QLineEdit* edtDias = nullptr;
    QPushButton* btnTransfCliente = nullptr;
    QPushButton* SpeedButton10 = nullptr;
};
