#pragma once
// "Fluxo de Caixa": the statement of a period with its totals, the chart of receipts and expenses by due date
// and the month calendar, read from the installments (finance/cashflowqueries.h); the statement prints.
// It only reads. F5 searches, F3 prints, Esc leaves.
#include "finance/cashflowqueries.h"
#include "forms/baseform.h"

class CashFlowCalendarPage;
class CashFlowChartPage;
class CashFlowSums;
class DataGrid;
class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTabWidget;
class SqlListModel;

class TfrmFluxoCaixaReal : public TfrmModelo {
    Q_OBJECT
public:
    explicit TfrmFluxoCaixaReal(QWidget* owner);

    void btnPesquisarClick();
    void btnImprimirClick();
    // The chart's buttons: the series asked for read again, the other emptied.
    void showSeries(CashFlowQueries::Series which);

    SqlListModel* statement() const { return qryFluxo_; }
    // The totals and the chart of the last search, read away from the window.
    CashFlowSums* sums() const { return sums_; }
    CashFlowChartPage* chart() const { return chart_; }
    CashFlowCalendarPage* calendar() const { return calendar_; }

protected:
    bool FormKeyDown(QKeyEvent* event) override;

private:
    CashFlowPeriod period() const;
    void showSums(const CashFlowSummary& sums);
    QLabel* total(const char* caption, const char* name, QLayout* strip);

    QDateEdit* d1_;
    QDateEdit* d2_;
    QCheckBox* openOnly_;
    QPushButton* btnPesquisar_;
    QPushButton* btnImprimir_;
    QPushButton* btnSair_;
    QTabWidget* pages_;
    DataGrid* grid_;
    SqlListModel* qryFluxo_;
    QLabel* resultado_;
    QLabel* despesas_;
    QLabel* receitas_;
    CashFlowChartPage* chart_;
    CashFlowCalendarPage* calendar_;
    CashFlowSums* sums_;
    CashFlowPeriod asked_;     // the period of the sums on their way
    CashFlowPeriod searched_;  // the period the statement and totals in view belong to
    CashFlowQueries::Series shownSeries_ = CashFlowQueries::Series::Both;  // the chart buttons' last choice
};
