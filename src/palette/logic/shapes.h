#pragma once
// The drawing board's tools as plain geometry, in board pixels: the squared
// paper and its grid points, snapping, the Shift constraints, the measures
// shown while a shape is dragged, the arrow's head and the keyboard's
// cross-hair.
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QString>
#include <optional>

namespace palette {

enum class Tool { Pen, Line, Arrow, Rect, Circle, Text };

// The tools that are dragged from one point to another.
constexpr bool isShape(Tool tool)
{
    return tool == Tool::Line || tool == Tool::Arrow || tool == Tool::Rect || tool == Tool::Circle;
}

// The squared paper: squares of `size` pixels with a grid point at `origin`.
struct Paper {
    bool shown = false;
    int size = 20;
    bool inSave = false; // the saved picture shows the grid too
    bool snap = false;
    QPointF origin;

    static constexpr int sizes[] = {10, 20, 40};
    friend bool operator==(const Paper&, const Paper&) = default;
};

// The grid point nearest to `point`.
QPointF snapToGrid(QPointF point, const Paper& paper);

// The pixel columns (or rows) in [0, extent) on which grid lines of `paper` lie.
QList<int> gridLines(double origin, int size, int extent);

// The end of a shape dragged from `start` to `end` with Shift held:
// segments and arrows turn to the nearest multiple of 15 degrees with their
// length kept; rectangles become squares of the larger side; circles stay.
QPointF constrained(Tool tool, QPointF start, QPointF end);

// Where the drag's end lands: on the grid when snapping with the paper shown
// (centres of circles and both ends of the other shapes), then Shift's constraint.
QPointF shapeEnd(Tool tool, QPointF start, QPointF end, const Paper& paper, bool shift);
QPointF shapeStart(Tool tool, QPointF start, const Paper& paper);

// The two strokes of an arrow head at `line`'s end, for a pen `width` wide.
std::pair<QLineF, QLineF> arrowHead(QLineF line, int width);

// The status line's measure of a shape from `start` to `end`: length and
// angle to the x axis (counter-clockwise, y upwards) for segments and
// arrows, width × height for rectangles, the radius for circles; in squares
// with the paper shown, in pixels otherwise.
QString measureText(Tool tool, QPointF start, QPointF end, const Paper& paper);

// A length in squares (paper shown) or pixels, as the measures give it:
// at most two decimals, no trailing zeros.
QString lengthText(double pixels, const Paper& paper);

// The keyboard's cross-hair moved by (dx, dy) steps, one square with the
// paper shown (landing on grid points) and one pixel otherwise, kept on a
// board of `bounds`.
QPoint moveCrossHair(QPoint at, int dx, int dy, const Paper& paper, QSize bounds);
// What a screen reader says about the cross-hair at `at`: in squares from the
// grid's origin with the paper shown (y upwards when `yUp`, as after
// Coordinate), in pixels from the top left otherwise; `drawing` while a
// shape or stroke is under way.
QString crossHairText(QPoint at, const Paper& paper, bool yUp, bool drawing);

// The numbered ticks on the axes every 5 squares: offsets in squares from
// the origin (both signs) whose pixel lies within [0, extent).
QList<int> tickSquares(double origin, int size, int extent);

} // namespace palette
