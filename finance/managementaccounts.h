#pragma once
// TfrmCadastroContaGerencial: the management accounts (cadcontagerencial) that every payable and receivable
// carries: list with a filter and title-click sort, the record with its group and ledger account, and the
// printed chart. An account that payables or receivables still use is not deleted: the cash flow would lose
// them.
#include "forms/registerwindow.h"

class QLabel;
class QLineEdit;
class LookupCombo;
class SearchPanel;

class TfrmCadastroContaGerencial : public RegisterWindow {
    Q_OBJECT
public:
    explicit TfrmCadastroContaGerencial(QWidget* owner);

    SearchPanel* list() const { return panel_; }

    void btnSalvarContaClick();
    void btnCancelarContaClick();
    void btnExcluirContaClick();
    void DBGrid1DblClick(const QSqlRecord& row);
    void edtCodContaExit();
    void edtCodContaContabilExit();
    void lkGrupoContaChoose();
    void DBEdit5Change();
    void SpeedButton2Click();

protected:
    QVariantMap defaults() override { return {{"despesa", "S"}, {"Fixa", "N"}}; }

private:
    void showGroupName();
    void showLedgerName(const QString& code);

    SearchPanel* panel_;
    QLineEdit* edtCodConta_;
    QLineEdit* edtCodContaContabil_;
    QLineEdit* DBEdit5_;
    QLabel* DBText2_;
    QLabel* DBText3_;
    LookupCombo* lkGrupoConta_;
};
