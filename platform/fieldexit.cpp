#include "platform/fieldexit.h"

#include "platform/command.h"

#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

namespace {
class ExitWatcher : public QObject {
public:
    ExitWatcher(QWidget* field, std::function<void()> handler) : QObject(field), handler_(std::move(handler))
    {
        field->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::FocusOut) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
        // Queued on the watcher, a child of the field: dropped when the field goes away first.
        QMetaObject::invokeMethod(this, [this] { Command::run(handler_); }, Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void()> handler_;
};
}  // namespace

void FieldExit::connect(QWidget* field, std::function<void()> handler)
{
    new ExitWatcher(field, std::move(handler));
}
