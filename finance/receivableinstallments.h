#pragma once
// TfrmLancParcelas: an amount a client owes written as a series of stand-alone receivables (contasreceber)
// numbered 1 to N, each of the full amount typed, due a number of days or a calendar month apart. The rows
// count in the cash flow at once: their till-closing date is set when they are written.
#include "finance/installmentwindow.h"

class TfrmLancParcelas : public InstallmentWindow {
    Q_OBJECT
public:
    explicit TfrmLancParcelas(QWidget* owner);

    static SeriesTable receivables();
    // The digits of a card field; "00000000000" when it has none.
    static QString cardDigits(const QString& typed);

protected:
    bool FormKeyDown(QKeyEvent* event) override;
    QList<RequiredCode> ownRequiredCodes() const override;
    void resetForNew() override;
    SeriesTable seriesTable() const override { return receivables(); }
    QVariantList row(const Installment& installment) const override;
};
