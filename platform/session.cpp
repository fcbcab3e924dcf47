/*
 * Keeps one Session per process, created on the first call to current().
 */
#include "platform/session.h"

Session& Session::current()
{
    static Session session;
    return session;
}
