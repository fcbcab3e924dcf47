#pragma once
// What the ticket windows ask of the main window, set by it when it is created.
#include <exception>
#include <functional>

struct TicketLinks {
    // Shows every open ticket on the dashboard again.
    static inline std::function<void()> refreshDashboard;

    // After a ticket changed: a failed refresh is no reason to stop, the dashboard's timer reloads it.
    static void refreshDashboardQuietly()
    {
        try {
            if (refreshDashboard) refreshDashboard();
        } catch (const std::exception&) {
        }
    }
};
