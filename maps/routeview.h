#pragma once
// The route view for the windows that open it. Its library (with the web engine under it) is loaded on the
// first call, not at the program's start: a window that opens the route view does not link it.
#include "platform/extension.h"

class QWidget;

namespace RouteView {
using Open = void (*)(QWidget* owner);
inline constexpr char kLibrary[] = "varnel_maps";
inline constexpr char kOpen[] = "varnelOpenRouteView";

// Opens the route view modally over the owner, on the session's route hand-over values.
inline void open(QWidget* owner)
{
    Extension::function<Open>(kLibrary, kOpen)(owner);
}
}  // namespace RouteView
