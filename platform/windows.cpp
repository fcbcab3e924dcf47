/*
 * showModal notes each modal window with ModalCount::note, gives a dialog its screen-keeping
 * filter once, then hands it to the installed driver or runs exec(). The filter calls keepOnScreen
 * on every show, resize and move, which shrinks the window to its screen's area and moves it
 * inside with keptInside.
 */
#include "platform/windows.h"

#include "platform/modalcount.h"

#include <QEvent>
#include <QScreen>

namespace {
Windows::Driver driver;

// A window grows after the desktop placed it (a list filled late, a page that asks for more room): it is
// brought back within the screen whenever that happens.
class ScreenKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show || type == QEvent::Resize || type == QEvent::Move)
            Windows::keepOnScreen(static_cast<QWidget*>(watched));
        return false;
    }
};
}  // namespace

QPoint Windows::keptInside(const QRect& window, const QRect& area)
{
    QPoint p = window.topLeft();
    // A 500-wide window at x 1700 in an area from 0 to 1920 moves to 1420. A 2000-wide one first
    // goes to -80, then the left check sets it to 0.
    if (p.x() + window.width() > area.left() + area.width()) p.setX(area.left() + area.width() - window.width());
    if (p.y() + window.height() > area.top() + area.height()) p.setY(area.top() + area.height() - window.height());
    if (p.x() < area.left()) p.setX(area.left());
    if (p.y() < area.top()) p.setY(area.top());
    return p;
}

void Windows::keepOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!window->isVisible() || !screen || window->isMaximized() || window->isFullScreen()) return;
    const QRect area = screen->availableGeometry();
    const QRect outer = window->frameGeometry();
    if (outer.width() > area.width() || outer.height() > area.height())
        window->resize(window->size().boundedTo(area.size() - (outer.size() - window->size())));
    const QPoint kept = keptInside(window->frameGeometry(), area);
    if (kept != window->frameGeometry().topLeft()) window->move(kept);
}

void Windows::setDriver(Driver d)
{
    driver = std::move(d);
}

int Windows::showModal(QDialog* window)
{
    ModalCount::note();
    // The property stops a dialog shown again from getting a second filter; the filter is the
    // dialog's child and is freed with it.
    if (!window->property("keptOnScreen").toBool()) {
        window->installEventFilter(new ScreenKeeper(window));
        window->setProperty("keptOnScreen", true);
    }
    if (driver) return driver(window);
    return window->exec();
}
