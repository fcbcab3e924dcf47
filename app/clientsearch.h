#pragma once
// The main window's client quick search, with the quick correction of a client's phones and e-mail.
#include <QWidget>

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
