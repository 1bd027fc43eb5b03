#pragma once
// The drawing board's coordinate system: by default the origin at the top
// left corner, x to the right and y downwards, in twips (15 to a pixel).
// The centred system puts the origin in the middle of the board with y
// upwards, at the same number of units to a pixel.
#include <QPointF>
#include <QSizeF>

namespace palette {

class BoardScale {
public:
    // The default system.
    BoardScale() = default;

    // The centred system for a board of `pixels`: (-w, h) at the top left
    // corner and (w, -h) at the bottom right, w and h being half the board's
    // width and height in the current units (single precision).
    BoardScale centred(QSizeF pixels) const;

    // Board pixel position to user coordinates and back.
    QPointF toUser(QPointF pixel) const;
    QPointF toPixel(QPointF user) const;

    // Half the board's width and height in user units.
    float halfWidth(QSizeF pixels) const;
    float halfHeight(QSizeF pixels) const;

    double left() const { return left_; }
    double top() const { return top_; }
    double unitsPerPixelY() const { return unitsY_; }

    friend bool operator==(const BoardScale&, const BoardScale&) = default;

private:
    BoardScale(double left, double top, double unitsX, double unitsY)
        : left_(left), top_(top), unitsX_(unitsX), unitsY_(unitsY)
    {
    }

    double left_ = 0;    // user x of the board's left edge
    double top_ = 0;     // user y of the board's top edge
    double unitsX_ = 15; // user units per pixel to the right (negative when x runs leftwards)
    double unitsY_ = 15; // user units per pixel downwards (negative when y runs upwards)
};

} // namespace palette
