/*
 * Puts a saved window rectangle back on the screens' available areas. overlap() measures how much
 * of it each area holds, and restore() picks the area holding most, shrinks the rectangle to that
 * area and pushes it inside.
 */
#include "forms/screenfit.h"

namespace {
qint64 overlap(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}
}  // namespace

QRect ScreenFit::restore(const QRect& saved, const QList<QRect>& areas)
{
    if (areas.isEmpty()) return saved;
    if (!saved.isValid() || saved.isEmpty()) return areas.first();
    QRect area = areas.first();
    qint64 best = 0;
    for (const QRect& a : areas)
        if (const qint64 shared = overlap(saved, a); shared > best) {
            best = shared;
            area = a;
        }
    // Shrinking comes first, so the later moves only shift the rectangle: a 1200×900 window on a
    // 1000×800 area becomes 1000×800, and each edge is then pushed back inside.
    QRect placed(saved.topLeft(), saved.size().boundedTo(area.size()));
    if (best == 0) placed.moveTopLeft(area.topLeft());
    if (placed.right() > area.right()) placed.moveRight(area.right());
    if (placed.bottom() > area.bottom()) placed.moveBottom(area.bottom());
    if (placed.left() < area.left()) placed.moveLeft(area.left());
    if (placed.top() < area.top()) placed.moveTop(area.top());
    return placed;
}
