#pragma once
// Where the frame puts its document windows when the user arranges them.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

namespace editor {

// Windows stacked from top to bottom, each as wide as the area; more than
// three share the area in columns of stacked windows.
std::vector<QRect> tileHorizontally(int count, const QRect& area);
// Windows side by side from left to right, each as tall as the area; more
// than three share it in rows.
std::vector<QRect> tileVertically(int count, const QRect& area);
// Minimised windows in rows along the bottom edge, from the left, the next
// row above when one is full.
std::vector<QPoint> iconPlaces(int count, const QRect& area, const QSize& icon);
// `window` moved (and, where it is larger, shrunk) the least so that it lies
// wholly inside `area`.
QRect fitInside(const QRect& window, const QRect& area);

} // namespace editor
