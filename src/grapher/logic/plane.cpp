#include "grapher/logic/plane.h"

#include <cmath>

namespace grapher {

namespace {

// The pixel index along one axis for a position u graph units from the centre,
// where the edges lie at u = -s and u = +s; nothing outside 0 .. size - 1.
// Working with u / s keeps the arithmetic finite for any zoom.
std::optional<int> index(double u, double s, int size)
{
    const double position = (u / s + 1.0) * (size / 2.0);
    if (!(position >= 0.0 && position < size)) // also rejects infinities and not-a-number
        return std::nullopt;
    return int(position); // in range, so the conversion is exact truncation
}

} // namespace

std::optional<QPoint> Plane::pixel(double x, double y) const
{
    if (s_ == 0.0 || !std::isfinite(s_))
        return std::nullopt;
    const auto column = index(x, s_, width_);
    const auto row = index(-y, s_, height_); // positive y is up
    if (!column || !row)
        return std::nullopt;
    return QPoint(*column, *row);
}

QPoint Plane::origin() const
{
    return QPoint(width_ / 2, height_ / 2);
}

} // namespace grapher
