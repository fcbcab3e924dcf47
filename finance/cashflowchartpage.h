#pragma once
// The page "Gráfico" of the cash flow: receipts (green) and expenses (red) by due date as lines with their
// points, dates along the bottom and reais up the side, and the buttons that show one series or both.
#include <QWidget>

#include "finance/cashflowqueries.h"

class QChart;
class QChartView;
class QDateTimeAxis;
class QLineSeries;
class QValueAxis;

class CashFlowChartPage : public QWidget {
    Q_OBJECT
public:
    explicit CashFlowChartPage(QWidget* parent = nullptr);

    // Shows the series read; an empty one shows no line.
    void display(const CashFlowSeries& series);
    QLineSeries* receipts() const { return receipts_; }
    QLineSeries* expenses() const { return expenses_; }

signals:
    // A button asks for these series again (the others are emptied).
    void seriesWanted(CashFlowQueries::Series which);

private:
    void fitAxes();

    QChart* chart_;
    QChartView* view_;
    QLineSeries* receipts_;
    QLineSeries* expenses_;
    QDateTimeAxis* days_;
    QValueAxis* amounts_;
};
