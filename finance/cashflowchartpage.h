#pragma once
// The page "Gráfico" of the cash flow: receipts (green) and expenses (red) of every day of the period as lines
// with their points (a day without movements at zero), the days along the bottom with a grid line on days,
// reais up the side scaled to the data, and the buttons that show one series or both.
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

    // Shows the series read over the days from first to last; a series not asked for shows no line.
    void display(const CashFlowSeries& series, const QDate& first, const QDate& last,
                 CashFlowQueries::Series shown = CashFlowQueries::Series::Both);
    // No line over the period's days, while its series are on their way.
    void clear(const QDate& first, const QDate& last);
    QDateTimeAxis* days() const { return days_; }
    QValueAxis* amounts() const { return amounts_; }
    QLineSeries* receipts() const { return receipts_; }
    QLineSeries* expenses() const { return expenses_; }

signals:
    // A button asks for these series again (the others are emptied).
    void seriesWanted(CashFlowQueries::Series which);

private:
    void fitAxes(const QDate& first, const QDate& last);

    QChart* chart_;
    QChartView* view_;
    QLineSeries* receipts_;
    QLineSeries* expenses_;
    QDateTimeAxis* days_;
    QValueAxis* amounts_;
};
