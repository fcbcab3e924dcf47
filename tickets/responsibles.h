#pragma once
// Gives a ticket without a responsible user to one: a pick is the only way out.
#include "forms/baseform.h"

class DataGrid;
class SqlListModel;

class TfrmResponsaveis : public TfrmModelo {
    Q_OBJECT
public:
    TfrmResponsaveis(QWidget* owner, const QVariant& ticket);

    void pick(int row);

private:
    QVariant ticket_;
    SqlListModel* qryUsuarios;
    DataGrid* DBGrid1;
};
