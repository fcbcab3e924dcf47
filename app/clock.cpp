/*
 * Sets the workstation's clock through a replaceable ClockSetter. By default a static SystemClock
 * changes the operating system's time; install swaps in another setter, and a null pointer brings
 * back the system one.
 */
#include "app/clock.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <ctime>
#endif

namespace {
class SystemClock : public ClockSetter {
public:
    bool setLocalDateTime(const QDateTime& when) override
    {
#ifdef Q_OS_WIN
        SYSTEMTIME t{};
        t.wYear = WORD(when.date().year());
        t.wMonth = WORD(when.date().month());
        t.wDay = WORD(when.date().day());
        t.wHour = WORD(when.time().hour());
        t.wMinute = WORD(when.time().minute());
        t.wSecond = WORD(when.time().second());
        // The fields are taken as local time, and milliseconds are left at zero.
        return SetLocalTime(&t) != 0;
#else
        timespec ts{};
        // Only whole seconds since the epoch are passed, so the fraction of a second is dropped.
        ts.tv_sec = time_t(when.toSecsSinceEpoch());
        return clock_settime(CLOCK_REALTIME, &ts) == 0;
#endif
    }
};

SystemClock systemClock;
ClockSetter* current = &systemClock;
}  // namespace

void Clock::install(ClockSetter* setter)
{
    // A null pointer falls back to the system setter, so setter() always has an object to
    // dereference.
    current = setter ? setter : &systemClock;
}

ClockSetter& Clock::setter()
{
    return *current;
}
