#pragma once
// A cash-flow search's totals and chart read away from the window, the receivables' sums and the payables' each
// on a connection of its own at the same time: a year's wait is the longer of the two, not both, and the
// window's list stays in use meanwhile. Only the newest search counts (an older one still running is stopped on
// the server). The answer comes on the owner's thread, as a command; a side the server refused is its error,
// given once, and the other side's sums of that search are dropped.
//
//     sums.onSums = [this](const CashFlowSummary& s) { show(s); };
//     sums.onFailure = [this] { clearTotals(); };  // then the error box shows
//     sums.ask(period);
#include "finance/cashflowqueries.h"

#include <QObject>
#include <functional>
#include <optional>

class BackgroundQuery;

class CashFlowSums : public QObject {
    Q_OBJECT
public:
    explicit CashFlowSums(Conn like, QObject* parent = nullptr);

    void ask(const CashFlowPeriod& period);
    // From ask() until the sums or the failure have been given.
    bool isBusy() const { return busy_; }

    std::function<void(const CashFlowSummary&)> onSums;
    std::function<void()> onFailure;

signals:
    void busyChanged(bool busy);

private:
    struct Side {
        BackgroundQuery* worker;
        std::optional<std::vector<QSqlRecord>> rows;
    };
    void answered();
    void setBusy(bool busy);

    Side receipts_;
    Side expenses_;
    bool busy_ = false;
};
