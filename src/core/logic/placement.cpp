/*
 * Computes a window's top-left corner so that its frame stays inside an area, clamping each axis
 * on its own.
 */
#include "core/logic/placement.h"

#include <algorithm>

namespace core {

namespace {

int keptInside(int start, int length, int areaStart, int areaLength)
{
    // Longer than the area: keep the start edge on the area's start.
    if (length >= areaLength)
        return areaStart;
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

} // namespace

QPoint keptInside(const QRect& wanted, const QRect& area)
{
    return {keptInside(wanted.left(), wanted.width(), area.left(), area.width()),
            keptInside(wanted.top(), wanted.height(), area.top(), area.height())};
}

} // namespace core
