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
#include <QPushButton>
#include <QValueAxis>
#include <QVBoxLayout>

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
}  // namespace

CashFlowChartPage::CashFlowChartPage(QWidget* parent) : QWidget(parent)
{
    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const char* caption, const char* name, CashFlowQueries::Series which) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        buttons->addWidget(b);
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
    days_->setFormat("dd/MM/yyyy");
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
    fitAxes();
}

void CashFlowChartPage::display(const CashFlowSeries& series)
{
    const auto fill = [](QLineSeries* line, const QList<CashFlowPoint>& points) {
        QList<QPointF> xy;
        xy.reserve(points.size());
        for (const CashFlowPoint& p : points) xy << QPointF(at(p.day), qreal(p.centavos) / 100);
        line->replace(xy);
    };
    fill(receipts_, series.receipts);
    fill(expenses_, series.expenses);
    fitAxes();
}

void CashFlowChartPage::fitAxes()
{
    qreal first = 0, last = 0, top = 0, bottom = 0;
    bool any = false;
    for (QLineSeries* s : {receipts_, expenses_})
        for (const QPointF& p : s->points()) {
            first = any ? std::min(first, p.x()) : p.x();
            last = any ? std::max(last, p.x()) : p.x();
            top = std::max(top, p.y());
            bottom = std::min(bottom, p.y());
            any = true;
        }
    if (!any) first = last = at(QDate::currentDate());
    constexpr qreal kDay = 86400000;
    days_->setRange(QDateTime::fromMSecsSinceEpoch(qint64(first - kDay)),
                    QDateTime::fromMSecsSinceEpoch(qint64(last + kDay)));
    amounts_->setRange(bottom * 1.1, top > 0 ? top * 1.1 : 100);
    amounts_->applyNiceNumbers();
}
