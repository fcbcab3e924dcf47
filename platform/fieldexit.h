#pragma once
// A field's exit handler: runs when the focus leaves the field for another control of its window, not when
// another application or a pop-up takes the focus. It runs as an event of its own right after the focus has
// moved, so a failure in it reaches the standard error box without cutting the focus change short.
#include <functional>

class QWidget;

namespace FieldExit {
void connect(QWidget* field, std::function<void()> handler);
}
