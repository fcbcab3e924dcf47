#pragma once
// Keeps calls to a service at least an interval apart (the public geocoder allows one a second).
#include <QtGlobal>

class Pacer {
public:
    explicit Pacer(qint64 intervalMs) : interval_(intervalMs) {}
    // How long to wait from now (a steady clock in milliseconds) before the next call; that call is then
    // counted as made at now + the wait.
    qint64 wait(qint64 nowMs);

private:
    qint64 interval_;
    qint64 last_ = 0;
    bool any_ = false;
};
