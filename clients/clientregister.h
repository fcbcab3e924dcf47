#pragma once
// The client register: the clients searched and picked on "Listagem", the record on "Detalhes" with its lower
// tab set, the credit limit and notes on "Análise de Crédito". Tax ids and the municipality code are checked
// when they are left and again when the client is saved; a tax id that another client holds is never stored.
#include "forms/registerwindow.h"

#include <memory>

class ClientCreditPage;
class TaxIdFields;
class QLineEdit;
class QBoxLayout;
class QMenu;
class QPushButton;
class QToolButton;
class SearchPanel;

class TfrmCadClientes : public RegisterWindow {
    Q_OBJECT
public:
    explicit TfrmCadClientes(QWidget* owner);
    ~TfrmCadClientes() override;

    SearchPanel* listPanel() const { return panel_; }
    // The picked client's receivables, under the credit limit.
    ClientCreditPage* creditPanel() const { return creditPanel_; }

    void btnNovoClick() override;
    void btnSalvarClick() override;
    void btnExcluirClick() override;
    void btnFornecedorClick();
    void SpeedButton10Click();
    void edtCNPJExit();
    void edtCpfExit();
    void edtCodMunicipioExit();
    void DBGrid1DblClick(const QSqlRecord& row);

protected:
    QVariantMap defaults() override;
    void beforeRowWritten() override;
    void stateShown() override;

private:
    void buildDetails();
    // The credit page; returns the places of its fields.
    QHash<QString, QWidget*> buildCreditPage();
    // The picked client as the credit page and its print name it.
    QString creditSubject() const;
    void buildList();
    void buildSiteButtons(QBoxLayout* row);
    // The file sheet, the order views and the business lines, opened from the register.
    void connectClientWindows(QWidget* complementaryTab);
    void buildOperatorMenu(QToolButton* button, const QString& column);
    void restrictToMaster();
    void askPersonOrCompany();
    void checkRequiredFields();
    qint64 ownCode() const;
    bool editing() const;

    std::unique_ptr<TaxIdFields> taxIds_;
    SearchPanel* panel_ = nullptr;
    QWidget* creditPage_ = nullptr;
    ClientCreditPage* creditPanel_ = nullptr;
    QLineEdit* edtCNPJ = nullptr;
    QLineEdit* edtCpf = nullptr;
    QLineEdit* edtIe = nullptr;
    QLineEdit* edtRG = nullptr;
    QLineEdit* edtCodMunicipio = nullptr;
    QPushButton* btnFornecedor = nullptr;
    QPushButton* sbFiaCliente1 = nullptr;
    QPushButton* bntVer = nullptr;
    QPushButton* SpeedButton10 = nullptr;
    QList<QToolButton*> operatorButtons_;
};
