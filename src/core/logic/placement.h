#pragma once
// Where a window stands on a screen.
#include <QPoint>
#include <QRect>

namespace core {

// The top-left corner for a window wanted at `wanted` (its frame) that keeps
// it inside `area` (the screen's available area), moving it the least: a
// window that fits stands wholly inside; one wider or taller than the area
// keeps its left or top edge, and so its title bar, on the area's edge.
QPoint keptInside(const QRect& wanted, const QRect& area);

} // namespace core
