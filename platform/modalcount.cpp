/*
 * A process-wide count of modal boxes shown, raised by note().
 */
#include "platform/modalcount.h"

namespace {
quint64 count = 0;
}

quint64 ModalCount::shown()
{
    return count;
}

void ModalCount::note()
{
    ++count;
}
