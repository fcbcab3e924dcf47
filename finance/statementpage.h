#pragma once
// The page of a bank's statement in "Baixa de Títulos": "Importar Extrato (OFX)" reads the file whole (or
// refuses it), each line beside the open installment it most likely pays and the others it may pay; a sure
// match is ticked, the user confirms. Lines imported before are shown as such and cannot be ticked. A line
// without an installment becomes a new one ("Novo Título": party and management account), settled with it.
#include "finance/choicedelegate.h"
#include "finance/settlements.h"

#include <QWidget>

class DataGrid;
class LookupCombo;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;

class StatementPage : public QWidget {
    Q_OBJECT
public:
    explicit StatementPage(QWidget* parent);

    enum Column { Tick, Account, Date, Amount, Memo, Document, Installment, Situation, Columns };

    // Reads the file and matches its lines; throws Refusal when the file cannot be read whole.
    void load(const QString& path);
    void btnImportarClick();
    void btnNovoTituloClick();
    void btnConfirmarClick();

    QStandardItemModel* lines() const { return model_; }
    DataGrid* grid() const { return grid_; }

signals:
    void settled();

private:
    void rematch();
    QList<Choice> choicesOf(int row) const;
    QString describe(const OpenInstallment& o) const;

    QPushButton* btnImportar_;
    QPushButton* btnConfirmar_;
    QLabel* file_;
    DataGrid* grid_;
    QStandardItemModel* model_;
    QComboBox* partyKind_;
    QLineEdit* party_;
    QLineEdit* account_;
    QPushButton* btnNovoTitulo_;
    LookupCombo* means_;
    QString path_;
    QList<BankTransaction> read_;
    QList<OpenInstallment> open_;
    QList<StatementMatch> matches_;
    QHash<int, NewInstallment> created_;  // line -> the installment it becomes
};
