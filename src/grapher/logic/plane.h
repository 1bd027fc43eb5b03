#pragma once
// The coordinate plane of the plotting area: the square -s .. +s on both
// axes stretched over an area of width × height pixels, positive y up.
#include <QPoint>
#include <optional>

namespace grapher {

class Plane {
public:
    Plane() = default;
    Plane(double s, int width, int height) : s_(s), width_(width), height_(height) {}

    double s() const { return s_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // The pixel that holds the graph point (x, y): the left edge is x = -s,
    // the right edge x = +s, the top edge y = +s and the bottom edge y = -s.
    // Nothing for a point outside the area (or when s is 0).
    std::optional<QPoint> pixel(double x, double y) const;

    // The pixel column of the y-axis and the pixel row of the x-axis.
    QPoint origin() const;

private:
    double s_ = 1;
    int width_ = 0;
    int height_ = 0;
};

} // namespace grapher
