#pragma once
// What the ticket windows ask of the main window, set by it when it is created.
#include <functional>

struct TicketLinks {
    // Shows every open ticket on the dashboard again.
    static inline std::function<void()> refreshDashboard;
};
