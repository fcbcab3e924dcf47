/*
 * Builds the calendar page's widgets once and refills them for each month. showMonth lays out the
 * month through CashFlowCalendar::layout and clears all 42 panels. It then reads
 * CashFlowQueries::dayTotals for that month on UniConnection1 and writes each day's receipts and
 * payables. All three buttons go through showMonth, each passing itself as the button to disable.
 * month_ keeps the first day of the month last laid out, and the month buttons step from it.
 */
#include "finance/cashflowcalendarpage.h"

#include "finance/cashflowqueries.h"
#include "platform/command.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace CashFlowCalendar;

namespace {
QLabel* text(QWidget* parent, const char* name, const QColor& colour, Qt::Alignment align, bool bold = false)
{
    // The label is created inside the given parent, and vertical centring is always added to the
    // requested horizontal alignment.
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(align | Qt::AlignVCenter);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}
}  // namespace

CashFlowCalendarPage::CashFlowCalendarPage(QWidget* parent) : QWidget(parent)
{
    title_ = new QLabel(this);
    title_->setObjectName("lbl_mes");
    title_->setAlignment(Qt::AlignCenter);
    QFont titleFont = title_->font();
    titleFont.setPointSize(titleFont.pointSize() + 4);
    titleFont.setBold(true);
    title_->setFont(titleFont);

    // Row 0 holds the weekday heads and rows 1 to 6 the panels, so panel i goes to row 1 + i / 7,
    // column i % 7. Equal stretches keep every day the same size.
    auto* grid = new QGridLayout;
    grid->setSpacing(3);
    for (int c = 0; c < kColumns; ++c) {
        auto* head = new QLabel(weekdayTitles()[c], this);
        head->setObjectName(QString("pnlSemana%1").arg(c + 1));
        head->setAlignment(Qt::AlignCenter);
        head->setFrameStyle(QFrame::Panel | QFrame::Raised);
        QFont f = head->font();
        f.setBold(true);
        head->setFont(f);
        grid->addWidget(head, 0, c);
    }
    for (int i = 0; i < kPanels; ++i) {
        auto* frame = new QFrame(this);
        // Names run from pnlDia01 to pnlDia42, zero-padded, in the same row-major order as
        // panels_.
        frame->setObjectName(QString("pnlDia%1").arg(i + 1, 2, 10, QChar('0')));
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        frame->setAutoFillBackground(true);
        QPalette p = frame->palette();
        p.setColor(QPalette::Window, Qt::white);
        frame->setPalette(p);
        auto* column = new QVBoxLayout(frame);
        column->setContentsMargins(4, 2, 4, 2);
        column->setSpacing(0);
        DayPanel& panel = panels_[size_t(i)];
        panel.frame = frame;
        panel.day = text(frame, "lblDia", Qt::black, Qt::AlignLeft, true);
        panel.receipts = text(frame, "lblReceber", QColor(0, 0, 128), Qt::AlignRight);
        panel.payables = text(frame, "lblPagar", Qt::red, Qt::AlignRight);
        column->addWidget(panel.day);
        column->addStretch();
        column->addWidget(panel.receipts);
        column->addWidget(panel.payables);
        grid->addWidget(frame, 1 + i / kColumns, i % kColumns);
        grid->setRowStretch(1 + i / kColumns, 1);
    }
    for (int c = 0; c < kColumns; ++c) grid->setColumnStretch(c, 1);

    previous_ = new QPushButton("Mês Anterior", this);
    previous_->setObjectName("btnAnterior");
    next_ = new QPushButton("Próximo Mês", this);
    next_->setObjectName("btnProximo");
    activate_ = new QPushButton("ATIVAR", this);
    activate_->setObjectName("btnAtivar");
    wait_ = new QLabel("AGUARDE", this);
    wait_->setObjectName("Label127");
    QPalette waitPalette = wait_->palette();
    waitPalette.setColor(QPalette::WindowText, Qt::red);
    wait_->setPalette(waitPalette);
    QFont waitFont = wait_->font();
    waitFont.setBold(true);
    wait_->setFont(waitFont);
    wait_->hide();
    progress_ = new QProgressBar(this);
    progress_->setObjectName("Gauge1");
    // The range is the panel count because showMonth advances the bar once for each panel it
    // clears.
    progress_->setRange(0, kPanels);
    progress_->setValue(0);

    auto* top = new QHBoxLayout;
    top->addWidget(previous_);
    top->addWidget(title_, 1);
    top->addWidget(wait_);
    top->addWidget(next_);
    top->addWidget(activate_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(grid, 1);
    layout->addWidget(progress_);

    connect(activate_, &QPushButton::clicked, this, Command::guarded([this] { btnAtivarClick(); }));
    connect(previous_, &QPushButton::clicked, this, Command::guarded([this] { btnAnteriorClick(); }));
    connect(next_, &QPushButton::clicked, this, Command::guarded([this] { btnProximoClick(); }));
}

void CashFlowCalendarPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Clicking only while ATIVAR is enabled makes the automatic read happen on the first show and
    // not on later ones.
    if (activate_->isEnabled()) activate_->click();
}

void CashFlowCalendarPage::btnAtivarClick()
{
    // showMonth's guard re-enables ATIVAR on leaving, so the disabling must come after it. If
    // showMonth throws, the disabling is skipped and the next show tries again.
    showMonth(QDate::currentDate(), activate_);
    // Computed once on its own; afterwards only the month buttons read a month.
    activate_->setEnabled(false);
}

void CashFlowCalendarPage::btnAnteriorClick()
{
    // Before any month has been read, the step is taken from today's month.
    showMonth(previousMonth(month_.isValid() ? month_ : QDate::currentDate()), previous_);
}

void CashFlowCalendarPage::btnProximoClick()
{
    showMonth(nextMonth(month_.isValid() ? month_ : QDate::currentDate()), next_);
}

void CashFlowCalendarPage::showMonth(const QDate& anyDay, QPushButton* busyButton)
{
    wait_->show();
    busyButton->setEnabled(false);
    // Restores the button and hides AGUARDE on every exit, including one caused by a thrown query.
    const auto done = qScopeGuard([this, busyButton] {
        busyButton->setEnabled(true);
        wait_->hide();
    });
    const Month m = CashFlowCalendar::layout(anyDay);
    // month_ is set before the totals are read, so the month buttons step from this month even if
    // the query then fails.
    month_ = QDate(m.year, m.month, 1);
    title_->setText(m.title);
    progress_->setValue(0);
    for (int i = 0; i < kPanels; ++i) {
        DayPanel& panel = panels_[size_t(i)];
        panel.day->setText(dayText(m.days[size_t(i)]));
        panel.receipts->clear();
        panel.payables->clear();
        progress_->setValue(i + 1);
    }
    // repaint draws at once, so the new title, days and empty totals are visible while the query
    // below blocks the event loop.
    repaint();
    const CashFlowDayTotals totals = CashFlowQueries::dayTotals(Conn::UniConnection1, m.year, m.month);
    for (int i = 0; i < kPanels; ++i) {
        // Totals are indexed by day of the month. Empty panels (day 0) keep their cleared totals.
        const size_t day = size_t(m.days[size_t(i)]);
        if (day == 0) continue;
        panels_[size_t(i)].receipts->setText(dayTotalText(totals.receipts[day]));
        panels_[size_t(i)].payables->setText(dayTotalText(totals.payables[day]));
    }
}

CashFlowCalendarPage::PanelTexts CashFlowCalendarPage::panel(int index) const
{
    // index is a panel position from 0 to 41, in the same row-major order as Month::days.
    const DayPanel& p = panels_[size_t(index)];
    return {p.day->text(), p.receipts->text(), p.payables->text()};
}
