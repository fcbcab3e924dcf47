#pragma once
// The main window's client quick search, with the quick correction of a client's phones and e-mail.
#include <QWidget>
#include <functional>

class DataGrid;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class SqlListModel;
class TableRecord;

class ClientQuickSearch : public QWidget {
    Q_OBJECT
public:
    explicit ClientQuickSearch(QWidget* parent = nullptr);

    static QString searchStatement();
    static QString allStatement();

    void search(const QString& text);
    void showAll();
    void DBGrid1DblClick();
    void btnSalvarClick();
    void btnCancelarClick();
    void setCountVisible(bool visible);

    SqlListModel* qryClientes() const { return qryClientes_; }
    DataGrid* grid() const { return DBGrid1; }
    // The selected client's code, or an invalid value.
    QVariant selectedClient() const;
    // The selected client's CNPJ, or an empty text.
    QString selectedCnpj() const;

    // "Abertura de Chamado" on the grid's menu; set once the ticket window exists.
    std::function<void()> Action2;

private:
    void buildCorrectionPanel();
    void updateCount();

    QLineEdit* Edit1;
    DataGrid* DBGrid1;
    QLabel* Label1;
    SqlListModel* qryClientes_;
    TableRecord* tblCliente;
    QFrame* Panel9;
};
