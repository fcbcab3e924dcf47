#include "platform/application.h"

#include "platform/command.h"

bool VarnelApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        showFailure(e);  // a missed guard: see the header
    }
    return false;
}
