#pragma once
// The coordinate plane of the plotting area: the square -s .. +s on both
// axes stretched over an area of width × height pixels, positive y up; or,
// once the plane has been zoomed or moved, a square of the same kind about
// another centre.
#include <QPoint>
#include <algorithm>
#include <cmath>
#include <optional>

namespace grapher {

// What the plane shows: the square centreX ± s across and centreY ± s up.
// A negative s turns the plane over, as a refused zoom does.
struct Viewport {
    double centreX = 0;
    double centreY = 0;
    double s = 10;
    double left() const { return centreX - std::fabs(s); }
    double right() const { return centreX + std::fabs(s); }
    double bottom() const { return centreY - std::fabs(s); }
    double top() const { return centreY + std::fabs(s); }
    bool isSquareAboutOrigin() const { return centreX == 0 && centreY == 0; }
    friend bool operator==(const Viewport&, const Viewport&) = default;
};

class Plane {
public:
    Plane() = default;
    Plane(double s, int width, int height) : Plane(Viewport{0, 0, s}, width, height) {}
    Plane(const Viewport& view, int width, int height)
        : s_(view.s), centreX_(view.centreX), centreY_(view.centreY), inverse_(1.0 / view.s), width_(width),
          height_(height), usable_(view.s != 0.0 && std::isfinite(view.s) && std::isfinite(view.centreX) &&
                                   std::isfinite(view.centreY)),
          multiply_(std::isfinite(inverse_))
    {
    }

    double s() const { return s_; }
    Viewport view() const { return {centreX_, centreY_, s_}; }
    int width() const { return width_; }
    int height() const { return height_; }

    // The pixel that holds the graph point (x, y): the left edge is x = -s,
    // the right edge x = +s, the top edge y = +s and the bottom edge y = -s.
    // Nothing for a point outside the area (or when s is 0). Called for every
    // sample of a Print, so it stays inline.
    std::optional<QPoint> pixel(double x, double y) const
    {
        if (!usable_)
            return std::nullopt;
        const auto column = index(x - centreX_, width_);
        const auto row = index(-(y - centreY_), height_); // positive y is up
        if (!column || !row)
            return std::nullopt;
        return QPoint(*column, *row);
    }

    // The pixel column of the y-axis and the pixel row of the x-axis (the
    // middle of the area when the plane is centred on the origin; possibly
    // outside the area otherwise).
    QPoint origin() const
    {
        if (centreX_ == 0 && centreY_ == 0)
            return QPoint(width_ / 2, height_ / 2);
        return QPoint(line(-centreX_, width_), line(centreY_, height_));
    }

private:
    // The pixel index along one axis for a position u graph units from the
    // centre, where the edges lie at u = -s and u = +s; nothing outside
    // 0 .. size - 1. Working with u / s keeps the arithmetic finite for any zoom.
    std::optional<int> index(double u, int size) const
    {
        const double half = size * 0.5;
        // Multiplying by 1 / s is several times faster than dividing; within
        // a hair of an edge the rounding of 1 / s could move a point across
        // it, so there the quotient decides.
        double position = multiply_ ? (u * inverse_ + 1.0) * half : (u / s_ + 1.0) * half;
        if (std::fabs(position) < edgeTolerance || std::fabs(position - size) < edgeTolerance)
            position = (u / s_ + 1.0) * half;
        if (!(position >= 0.0 && position < size)) // also rejects infinities and not-a-number
            return std::nullopt;
        return int(position); // in range, so the conversion is an exact truncation
    }

    // The pixel index of a position u graph units from the centre, also
    // outside the area (clamped far outside it).
    int line(double u, int size) const
    {
        if (!usable_)
            return size / 2;
        const double position = (u / s_ + 1.0) * size * 0.5;
        return int(std::floor(std::clamp(position, -1e6, 1e6)));
    }

    static constexpr double edgeTolerance = 1e-6;

    double s_ = 1;
    double centreX_ = 0;
    double centreY_ = 0;
    double inverse_ = 1;
    int width_ = 0;
    int height_ = 0;
    bool usable_ = true;
    bool multiply_ = true;
};

} // namespace grapher
