#pragma once
// The register of employees and resellers (cadfunc): documents, address, phones, role and the sales values
// other windows read. The list searches by the start of the name (Enter, or a click on the filter) among the
// active, inactive or all employees, and prints as "Relação de Funcionários". An employee is chosen in the
// list before it is edited or deleted; saving without a name discards the row.
#include "forms/editonchange.h"
#include "forms/registerwindow.h"

class QPushButton;
class SearchPanel;

class TfrmCadastroDeFuncionarios : public RegisterWindow {
    Q_OBJECT
public:
    explicit TfrmCadastroDeFuncionarios(QWidget* owner);

    void btnSalvarFuncionarioClick();
    void btnImprimirClick();
    void DBGrid1Pick(const QVariant& codfunc);
    void chEspecialClick(bool ticked);

protected:
    QVariantMap defaults() override;
    void afterSave() override;
    void afterDelete() override;
    void stateShown() override;

private:
    // The list by the start of the name under the filter, with the print button.
    void buildList();
    // Back to browse without a shown employee, with the list searched again.
    void showListAgain();
    void rgTipoClick(int item);

    SearchPanel* list_;
    QPushButton* btnImprimir_;
    EditOnChange alwaysEnabled_;
    bool chosen_ = false;
};
