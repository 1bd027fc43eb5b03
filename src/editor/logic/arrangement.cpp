#include "editor/logic/arrangement.h"

#include <algorithm>
#include <cmath>

namespace editor {
namespace {

// The n-th of `parts` equal spans of `length` starting at `start`; the
// remainder goes to the last spans so the spans fill the length exactly.
std::pair<int, int> span(int start, int length, int parts, int n)
{
    const int from = start + int(qint64(length) * n / parts);
    const int to = start + int(qint64(length) * (n + 1) / parts);
    return {from, to - from};
}

// Windows in `groups` groups along one direction, each group split along the
// other; the later groups take one window more when they do not come out even.
std::vector<QRect> tile(int count, const QRect& area, bool groupsAreColumns)
{
    std::vector<QRect> places;
    if (count <= 0)
        return places;
    const int groups = count <= 3 ? 1 : int(std::sqrt(double(count)));
    int placed = 0;
    for (int group = 0; group < groups; ++group) {
        const int inGroup = count / groups + (group >= groups - count % groups ? 1 : 0);
        for (int n = 0; n < inGroup; ++n, ++placed) {
            if (groupsAreColumns) {
                const auto [x, width] = span(area.left(), area.width(), groups, group);
                const auto [y, height] = span(area.top(), area.height(), inGroup, n);
                places.emplace_back(x, y, width, height);
            } else {
                const auto [y, height] = span(area.top(), area.height(), groups, group);
                const auto [x, width] = span(area.left(), area.width(), inGroup, n);
                places.emplace_back(x, y, width, height);
            }
        }
    }
    return places;
}

} // namespace

std::vector<QRect> tileHorizontally(int count, const QRect& area)
{
    return tile(count, area, true);
}

std::vector<QRect> tileVertically(int count, const QRect& area)
{
    return tile(count, area, false);
}

std::vector<QPoint> iconPlaces(int count, const QRect& area, const QSize& icon)
{
    std::vector<QPoint> places;
    const int perRow = std::max(1, icon.width() > 0 ? area.width() / icon.width() : 1);
    for (int n = 0; n < count; ++n) {
        const int row = n / perRow;
        const int column = n % perRow;
        places.emplace_back(area.left() + column * icon.width(),
                            area.top() + area.height() - (row + 1) * icon.height());
    }
    return places;
}

QRect fitInside(const QRect& window, const QRect& area)
{
    if (area.isEmpty())
        return window;
    QRect fitted(window.topLeft(), window.size().boundedTo(area.size()));
    if (fitted.right() > area.right())
        fitted.moveRight(area.right());
    if (fitted.bottom() > area.bottom())
        fitted.moveBottom(area.bottom());
    if (fitted.left() < area.left())
        fitted.moveLeft(area.left());
    if (fitted.top() < area.top())
        fitted.moveTop(area.top());
    return fitted;
}

} // namespace editor
