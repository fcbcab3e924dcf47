#pragma once
// Where a window may lie on the workstation's screens: inside an available area (the screen less its task
// bars), never larger than one.
#include <QList>
#include <QRect>

namespace ScreenFit {
// The rectangle a window saved at `saved` comes back to: on the area that holds most of it, shrunk to that
// area and moved inside it; on the first area (the primary screen's) when none holds any of it, as after its
// monitor was taken away. An empty saved rectangle gets the whole first area.
QRect restore(const QRect& saved, const QList<QRect>& areas);
}  // namespace ScreenFit
