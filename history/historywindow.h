#pragma once
// "Histórico de Alterações": the changes of one row, newest first, one line per column changed (when, what,
// which user of the program or, for another program, which database account, which workstation, the value
// before and after). Read only: the history is written by the database alone. It prints and exports like
// every list.
#include "forms/baseform.h"

#include <QVariant>

class DataGrid;
class QLabel;
class SqlListModel;

class TfrmHistorico : public TfrmModelo {
    Q_OBJECT
public:
    TfrmHistorico(QWidget* owner, const QString& table, const QVariant& key);

    // Opens the history of the row, or refuses (the users' history is the master user's alone).
    static void open(QWidget* owner, const QString& table, const QVariant& key);

    SqlListModel* rows() const { return rows_; }
    DataGrid* grid() const { return grid_; }
    void print();
    // Returns the file written.
    QString exportList();

private:
    QString table_;
    QVariant key_;
    QString subject_;
    QLabel* heading_;
    DataGrid* grid_;
    SqlListModel* rows_;
};
