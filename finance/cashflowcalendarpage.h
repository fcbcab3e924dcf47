#pragma once
// The page "Calendário" of the cash flow: the month's title, the weekday heads, 42 day panels (the day, its
// receipts in navy and its payables in red), the month buttons, "AGUARDE" and the progress bar while a month
// is read. The month is read once when the page is first shown ("ATIVAR"), then by the month buttons.
#include "finance/cashflowcalendar.h"
#include "platform/connections.h"

#include <QWidget>
#include <array>

class QLabel;
class QProgressBar;
class QPushButton;

class CashFlowCalendarPage : public QWidget {
    Q_OBJECT
public:
    explicit CashFlowCalendarPage(QWidget* parent = nullptr);

    void btnAtivarClick();
    void btnAnteriorClick();
    void btnProximoClick();

    QDate month() const { return month_; }
    // What a panel shows: its day, its receipts, its payables.
    struct PanelTexts {
        QString day;
        QString receipts;
        QString payables;
    };
    PanelTexts panel(int index) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct DayPanel {
        QWidget* frame;
        QLabel* day;
        QLabel* receipts;
        QLabel* payables;
    };
    // Lays out the month of the day and reads its totals, with "AGUARDE" and the button disabled meanwhile.
    void showMonth(const QDate& anyDay, QPushButton* busyButton);

    QDate month_;
    QLabel* title_;
    QLabel* wait_;
    QProgressBar* progress_;
    QPushButton* previous_;
    QPushButton* next_;
    QPushButton* activate_;
    std::array<DayPanel, CashFlowCalendar::kPanels> panels_{};
};
