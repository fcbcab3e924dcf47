#pragma once
// Setting the workstation's clock, behind an interface so that tests record the request instead.
#include <QDateTime>

class ClockSetter {
public:
    virtual ~ClockSetter() = default;
    // Returns false when the system refuses (for example, missing privilege).
    virtual bool setLocalDateTime(const QDateTime& when) = 0;
};

namespace Clock {
// nullptr restores the system clock setter.
void install(ClockSetter* setter);
ClockSetter& setter();
}  // namespace Clock
