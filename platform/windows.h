#pragma once
// The one way a modal window is opened: created with its owner, held in its class's process-wide reference
// while it is open (other windows reach it there), shown modally, then freed and the reference cleared, also
// when an exception escapes. Tests install a driver that works the window instead of a nested event loop.
#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

namespace Windows {
using Driver = std::function<int(QDialog*)>;
void setDriver(Driver driver);

// Shows an already created window modally (through the driver when one is installed). Once it has its size,
// and whenever it grows or moves, the window lies within its screen's available area.
int showModal(QDialog* window);

// Where a window rectangle (its frame) moves to lie on an area: right and bottom first, then left and top, so
// that a window larger than the area keeps its title bar and its buttons on it.
QPoint keptInside(const QRect& window, const QRect& area);
// Keeps a shown window within its screen's available area: shrunk to it when larger, then moved inside.
void keepOnScreen(QWidget* window);

// The open window of class W, or nullptr.
template <class W>
W*& current()
{
    static W* open = nullptr;
    return open;
}

template <class W, class... Args>
int open(QWidget* owner, Args&&... args)
{
    QPointer<W> window = new W(owner, std::forward<Args>(args)...);
    struct Release {
        QPointer<W>& w;
        ~Release()
        {
            current<W>() = nullptr;
            delete w.data();
        }
    } release{window};
    current<W>() = window.data();
    return showModal(window.data());
}
}  // namespace Windows
