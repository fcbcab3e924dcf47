#pragma once
// "Baixa de Títulos": the financial office settles what was paid. Page "Títulos": open payables and receivables
// filtered by due period, kind, party, amount and management account; the ticked ones are settled on one date,
// each with its amount paid and means of payment. Its settled view reopens one (master user, with a reason).
// Page "Extrato (OFX)": a bank's statement file, each line beside the installments it may pay
// (finance/statementpage.h). F5 searches, F2 settles, Esc leaves.
#include "finance/choicedelegate.h"
#include "finance/settlements.h"
#include "forms/baseform.h"


class DataGrid;
class LookupCombo;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class StatementPage;

class TfrmBaixaTitulos : public TfrmModelo {
    Q_OBJECT
public:
    explicit TfrmBaixaTitulos(QWidget* owner);

    enum Column { Tick, Kind, Code, Due, Party, Account, Amount, Paid, Means, SettledOn, Columns };

    void btnPesquisarClick();
    void btnBaixarClick();
    void btnReabrirClick();

    QStandardItemModel* installments() const { return model_; }
    StatementPage* statementPage() const { return statement_; }

protected:
    bool FormKeyDown(QKeyEvent* event) override;

private:
    SettlementFilter filter() const;
    void fill(const QList<InstallmentRow>& rows);
    void ticked(int row);
    void updateCommands();
    QList<Choice> means() const;

    QDateEdit* from_;
    QDateEdit* to_;
    QComboBox* kind_;
    QComboBox* partyKind_;
    QLineEdit* party_;
    QLineEdit* amount_;
    QLineEdit* account_;
    QComboBox* situation_;
    QTabWidget* pages_;
    DataGrid* grid_;
    QStandardItemModel* model_;
    QDateEdit* date_;
    LookupCombo* means_;
    QLineEdit* reason_;
    QPushButton* btnPesquisar_;
    QPushButton* btnBaixar_;
    QPushButton* btnReabrir_;
    QPushButton* btnSair_;
    StatementPage* statement_;
    QList<InstallmentRow> rows_;
    bool filling_ = false;
    bool settledShown_ = false;  // the list shows settled installments (to reopen), not open ones
};
