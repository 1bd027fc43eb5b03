/*
 * Maps board pixels to user coordinates on each axis as edge plus pixel times units per pixel, and
 * back by the inverse; centring keeps the unit size.
 */
#include "palette/logic/boardscale.h"

#include <cmath>

namespace palette {

float BoardScale::halfWidth(QSizeF pixels) const
{
    return float(pixels.width() * std::abs(unitsX_) / 2);
}
float BoardScale::halfHeight(QSizeF pixels) const
{
    return float(pixels.height() * std::abs(unitsY_) / 2);
}

BoardScale BoardScale::centred(QSizeF pixels) const
{
    const double w = halfWidth(pixels);
    const double h = halfHeight(pixels);
    if (pixels.width() <= 0 || pixels.height() <= 0 || w <= 0 || h <= 0)
        return *this; // a board with no area keeps its system
    // E.g. 200×100 pixels at 15 units: w 1500, h 750, giving left -1500, top 750, units 15 and
    // -15.
    return BoardScale(-w, h, 2 * w / pixels.width(), -2 * h / pixels.height());
}

QPointF BoardScale::toUser(QPointF pixel) const
{
    return {left_ + pixel.x() * unitsX_, top_ + pixel.y() * unitsY_};
}

QPointF BoardScale::toPixel(QPointF user) const
{
    return {(user.x() - left_) / unitsX_, (user.y() - top_) / unitsY_};
}

} // namespace palette
