/*
 * Attaches an event filter, owned by the field, that queues the handler whenever the field loses
 * focus within its window, so the handler runs from the event loop after the focus event has been
 * handled.
 */
#include "platform/exithandler.h"

#include <QFocusEvent>

namespace {
class ExitFilter : public QObject {
public:
    ExitFilter(QWidget* field, std::function<void()> handler) : QObject(field), handler_(std::move(handler))
    {
        field->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                QMetaObject::invokeMethod(this, [this] { handler_(); }, Qt::QueuedConnection);
        }
        // The event always goes on to the field: the filter only watches.
        return false;
    }

private:
    std::function<void()> handler_;
};
}  // namespace

void onExit(QWidget* field, std::function<void()> handler)
{
    new ExitFilter(field, std::move(handler));
}
