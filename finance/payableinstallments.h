#pragma once
// TfrmParcelamentoCPagar: a purchase or other obligation towards a supplier written as a series of payable
// installments (contaspagar), each of the full amount typed, due a number of days or a calendar month apart.
// It only creates rows; Novo and Cancelar only switch the state, so a second series starts from the first's
// values.
#include "finance/installmentwindow.h"

class TfrmParcelamentoCPagar : public InstallmentWindow {
    Q_OBJECT
public:
    explicit TfrmParcelamentoCPagar(QWidget* owner);

    // The table and columns the series is written to (the bench writes the same rows).
    static SeriesTable payables();

protected:
    void checkOwnFields() const override;
    SeriesTable seriesTable() const override { return payables(); }
    QVariantList row(const Installment& installment) const override;
};
