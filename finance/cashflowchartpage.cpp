/*
 * Shows receipts and expenses as two daily line series over a date axis and an amount axis. The
 * page runs no query: its buttons only emit seriesWanted, and data arrives through display and
 * clear. Both of those end in fitAxes, which sizes the date axis to the period and the amount axis
 * to the points now in the series. The series must therefore be filled before the axes are fitted.
 */
#include "finance/cashflowchartpage.h"

#include "platform/command.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QMap>
#include <QPushButton>
#include <QValueAxis>
#include <QVBoxLayout>
#include <cmath>

namespace {
const QColor kReceipts(0, 128, 0);
const QColor kExpenses(Qt::red);

QLabel* colourKey(const QString& text, const QColor& colour, const char* name, QWidget* parent)
{
    auto* key = new QLabel(text, parent);
    key->setObjectName(name);
    key->setAlignment(Qt::AlignCenter);
    key->setAutoFillBackground(true);
    key->setContentsMargins(12, 4, 12, 4);
    QPalette p = key->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::WindowText, Qt::white);
    key->setPalette(p);
    QFont f = key->font();
    f.setBold(true);
    key->setFont(f);
    return key;
}

QLineSeries* line(const QColor& colour, const char* name, QChart* chart)
{
    // The series is parented to the chart and added to it; the constructor attaches the axes
    // afterwards.
    auto* series = new QLineSeries(chart);
    series->setObjectName(name);
    QPen pen(colour);
    pen.setWidth(2);
    series->setPen(pen);
    series->setPointsVisible(true);
    chart->addSeries(series);
    return series;
}

// Midnight of the day, in the chart's milliseconds.
qreal at(const QDate& day)
{
    return qreal(day.startOfDay().toMSecsSinceEpoch());
}

// Every day from first to last with its amount in reais, zero on the days without movements.
QList<QPointF> everyDay(const QList<CashFlowPoint>& points, const QDate& first, const QDate& last)
{
    QMap<QDate, qint64> byDay;
    // Points on the same day are summed, so 1500 and 250 centavos give one point of 17.5. With
    // first after last, the list is empty.
    for (const CashFlowPoint& p : points) byDay[p.day] += p.centavos;
    QList<QPointF> xy;
    for (QDate d = first; d <= last; d = d.addDays(1)) xy << QPointF(at(d), qreal(byDay.value(d)) / 100);
    return xy;
}

// The step of a readable scale over a span: 1, 2, 2.5 or 5 times a power of ten, in about five steps.
qreal niceStep(qreal span)
{
    if (span <= 0) return 1;
    const qreal rough = span / 5;
    const qreal power = std::pow(10.0, std::floor(std::log10(rough)));
    // Example: span 1234 gives rough 246.8 and power 100; 1 and 2 times the power fall short, so
    // the step is 250. Span 4000 gives rough 800, where even 5 times 100 falls short, so 1000 is
    // returned.
    for (const qreal m : {1.0, 2.0, 2.5, 5.0})
        if (m * power >= rough) return m * power;
    return 10 * power;
}

// Intervals between grid lines that fall on days: the most that divides the days of the period, at most
// fifteen so that the dates under them stay readable.
int dayIntervals(qint64 days)
{
    if (days < 1) return 1;
    // Example: 30 days give 15 intervals and 28 give 14. A count above 15 with no divisor from 2
    // to 15, such as 31, gives 1.
    for (qint64 k = std::min<qint64>(days, 15); k > 1; --k)
        if (days % k == 0) return int(k);
    return 1;
}
}  // namespace

CashFlowChartPage::CashFlowChartPage(QWidget* parent) : QWidget(parent)
{
    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const char* caption, const char* name, CashFlowQueries::Series which) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        buttons->addWidget(b);
        // The chosen series is only announced; the chart's lines change only when display is
        // called.
        connect(b, &QPushButton::clicked, this, Command::guarded([this, which] { emit seriesWanted(which); }));
    };
    button("DESPESAS", "Button1", CashFlowQueries::Series::Expenses);
    button("RECEITAS", "Button2", CashFlowQueries::Series::Receipts);
    button("DESPESAS X RECEITAS", "Button3", CashFlowQueries::Series::Both);
    buttons->addStretch();
    buttons->addWidget(colourKey("DEPESAS", kExpenses, "pnlDespesas", this));
    buttons->addWidget(colourKey("RECEITAS", kReceipts, "pnlReceitas", this));

    chart_ = new QChart;
    chart_->legend()->hide();
    chart_->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    chart_->setLocalizeNumbers(true);
    chart_->setMargins(QMargins(4, 4, 4, 4));
    receipts_ = line(kReceipts, "qryReceitas", chart_);
    expenses_ = line(kExpenses, "qryDespesas", chart_);
    days_ = new QDateTimeAxis(chart_);
    days_->setLabelsAngle(-45);
    amounts_ = new QValueAxis(chart_);
    amounts_->setLabelFormat("R$ %.2f");
    chart_->addAxis(days_, Qt::AlignBottom);
    chart_->addAxis(amounts_, Qt::AlignLeft);
    for (QLineSeries* s : {receipts_, expenses_}) {
        s->attachAxis(days_);
        s->attachAxis(amounts_);
    }
    view_ = new QChartView(chart_, this);
    view_->setObjectName("DBChart1");
    view_->setRenderHint(QPainter::Antialiasing);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(view_, 1);
    const QDate today = QDate::currentDate();
    fitAxes(today, today);
}

void CashFlowChartPage::display(const CashFlowSeries& series, const QDate& first, const QDate& last,
                                CashFlowQueries::Series shown)
{
    // Series values are tested as bit flags, so a value carrying both bits fills both lines. An
    // unwanted line is replaced by an empty list, which drops its old points and leaves them out
    // of the amount range.
    const auto wanted = [shown](CashFlowQueries::Series one) { return (int(shown) & int(one)) != 0; };
    receipts_->replace(wanted(CashFlowQueries::Series::Receipts) ? everyDay(series.receipts, first, last)
                                                                 : QList<QPointF>());
    expenses_->replace(wanted(CashFlowQueries::Series::Expenses) ? everyDay(series.expenses, first, last)
                                                                 : QList<QPointF>());
    fitAxes(first, last);
}

void CashFlowChartPage::clear(const QDate& first, const QDate& last)
{
    receipts_->clear();
    expenses_->clear();
    // With no points, the amount axis falls back to 0 to 1 in one step.
    fitAxes(first, last);
}

void CashFlowChartPage::fitAxes(const QDate& first, const QDate& last)
{
    // The days of the period edge to edge, a grid line on days.
    const qint64 days = std::max<qint64>(first.daysTo(last), 0);
    // A zero-day period would give an axis of zero width, so it is shown as one full day, up to
    // the next midnight. A period with last before first is treated the same way.
    days_->setRange(first.startOfDay(), days > 0 ? last.startOfDay() : first.addDays(1).startOfDay());
    // Ticks are the intervals plus one, so grid lines land on midnights: 30 days give 16 ticks.
    days_->setTickCount(dayIntervals(days) + 1);
    days_->setFormat(first.year() == last.year() ? "dd/MM" : "dd/MM/yy");
    // The amounts from zero (or the lowest) to the highest, one readable step above it at most.
    qreal top = 0, bottom = 0;
    for (QLineSeries* s : {receipts_, expenses_})
        for (const QPointF& p : s->points()) {
            top = std::max(top, p.y());
            bottom = std::min(bottom, p.y());
        }
    const qreal step = niceStep(top - bottom);
    const qreal low = std::floor(bottom / step) * step;
    // Example: points from 0 to 1234 give step 250, a range of 0 to 1250 and six ticks. A low of
    // -300 with the same top gives step 500, a range of -500 to 1500 and five ticks.
    const qreal high = std::max(std::ceil(top / step) * step, low + step);
    amounts_->setRange(low, high);
    amounts_->setTickCount(int(std::lround((high - low) / step)) + 1);
}
