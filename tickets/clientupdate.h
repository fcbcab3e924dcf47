#pragma once
// Lets the technician correct the ticket client's name, address and phones; leaving always saves.
#include "forms/baseform.h"

class TableRecord;

class TfrmAtualizaCadCli : public TfrmModelo {
    Q_OBJECT
public:
    TfrmAtualizaCadCli(QWidget* owner, const QVariant& codcli);

    void btnSairClick();

private:
    TableRecord* tblCliente;
};
