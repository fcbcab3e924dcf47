#pragma once
// One sales order as the client register's installment grids open it: its head (number, dates, client, value)
// and its items. Nothing is written. TfrmPedidoConsulta is opened from the settled installments,
// TfrmPedidoConsulta2 from the open ones.
#include "forms/baseform.h"

class DataGrid;
class QLabel;
class SqlListModel;

class TfrmPedidoConsulta : public TfrmModelo {
    Q_OBJECT
public:
    TfrmPedidoConsulta(QWidget* owner, qint64 numped);

    SqlListModel* items() const { return qryItens_; }
    QString shown(const char* label) const;

private:
    SqlListModel* qryItens_;
    DataGrid* DBGrid1_;
};

class TfrmPedidoConsulta2 : public TfrmPedidoConsulta {
    Q_OBJECT
public:
    TfrmPedidoConsulta2(QWidget* owner, qint64 numped);
};
