#include "platform/fieldexit.h"

#include "platform/command.h"
#include "platform/modalcount.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace {
class ExitWatcher;

QHash<const QWidget*, ExitWatcher*>& watchers()
{
    static QHash<const QWidget*, ExitWatcher*> all;
    return all;
}

class ExitWatcher : public QObject {
public:
    ExitWatcher(QWidget* field, std::function<void()> handler)
        : QObject(field), field_(field), handler_(std::move(handler))
    {
        field->installEventFilter(this);
        watchers().insert(field, this);
    }
    ~ExitWatcher() override { watchers().remove(field_); }

    const QWidget* field() const { return field_; }
    bool pending() const { return pending_; }

    // Runs the handler now; true when it went through without a failure, a box or a window.
    bool runNow()
    {
        pending_ = false;
        const quint64 before = ModalCount::shown();
        const bool ran = Command::run(handler_);
        return ran && ModalCount::shown() == before;
    }

    // Run for a command while the field kept the focus: leaving it, or another command, with the value
    // unchanged runs nothing again (what was asked stays answered).
    bool settleFocused()
    {
        if (settled_) return true;
        settled_ = true;
        return runNow();
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::InputMethod:
            case QEvent::Drop: settled_ = false; return false;
            case QEvent::FocusIn:
                if (!withinWindow(event)) return false;
                settled_ = false;  // entered again: leaving it is an exit of its own
                return false;
            case QEvent::FocusOut: break;
            default: return false;
        }
        if (!withinWindow(event) || settled_) return false;
        pending_ = true;
        // Queued on the watcher, a child of the field: dropped when the field goes away first.
        QMetaObject::invokeMethod(
            this, [this] {
                if (pending_) runNow();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    // A focus change inside the window, not one to a box, a pop-up or another application and back.
    static bool withinWindow(QEvent* event)
    {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
    }

    const QWidget* field_;
    std::function<void()> handler_;
    bool pending_ = false;
    bool settled_ = false;
};
}  // namespace

void FieldExit::connect(QWidget* field, std::function<void()> handler)
{
    new ExitWatcher(field, std::move(handler));
}

bool FieldExit::settle(const QWidget* window)
{
    for (ExitWatcher* w : watchers())
        if (w->pending() && w->field()->window() == window) return w->runNow();
    const QWidget* focused = QApplication::focusWidget();
    if (!focused || focused->window() != window) return true;
    for (; focused && focused != window; focused = focused->parentWidget())
        if (ExitWatcher* w = watchers().value(focused)) return w->settleFocused();
    return true;
}
