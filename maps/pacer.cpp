/*
 * Grants each call a start at least an interval after the previous one's.
 */
#include "maps/pacer.h"

#include <algorithm>

qint64 Pacer::wait(qint64 nowMs)
{
    const qint64 waitMs = any_ ? std::max<qint64>(0, last_ + interval_ - nowMs) : 0;
    last_ = nowMs + waitMs;
    any_ = true;
    return waitMs;
}
