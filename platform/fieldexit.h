#pragma once
// A field's exit handler: runs when the focus leaves the field for another control of its window, not when
// another application or a pop-up takes the focus. It runs as an event of its own right after the focus has
// moved, so a failure in it reaches the standard error box without cutting the focus change short.
//
// A key, a shortcut or a click can start a command before that event came, or without the focus ever
// leaving the field: a command that acts on the record settles the field's exit first and stops when it
// asked, refused or opened a window.
//
//     if (!FieldExit::settle(this)) return;
#include <functional>

class QWidget;

namespace FieldExit {
void connect(QWidget* field, std::function<void()> handler);
// Runs at once the exit still owed in the window: one queued after its field lost the focus, or the one of
// the field that holds the focus (it does not run again when that field is left unchanged). False when it
// failed, or showed a box or a window.
bool settle(const QWidget* window);
}  // namespace FieldExit
