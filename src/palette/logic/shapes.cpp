/*
 * Plain geometry for the drawing board, in board pixels: snapping to the squared paper, the
 * positions of grid lines and numbered ticks, the Shift constraints, arrow heads, and the texts
 * for the status line and screen readers. shapeStart snaps a drag's start. shapeEnd snaps its end,
 * except for circles, and then applies constrained to the snapped end. Measures go through
 * inUnits, which turns pixels into squares, and numberText, which keeps at most two decimals in
 * the C locale. moveCrossHair steps by one square or one pixel and then pulls the result back
 * inside the board.
 */
#include "palette/logic/shapes.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSize>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace palette {

namespace {

double degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

QString numberText(double value)
{
    // Rounds to two decimals before formatting; a tiny negative value rounds to -0, which compares
    // equal to 0, so 0.0 is formatted instead and "-0" never appears.
    const double rounded = std::round(value * 100) / 100;
    // The C locale always uses '.' as the decimal point, which the chops below rely on. The 'f'
    // format with two decimals always has a point, so stripping zeros stops there: "100.00"
    // becomes "100." and then "100", and "1.50" becomes "1.5".
    QString text = QLocale::c().toString(rounded == 0 ? 0.0 : rounded, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

QString unitName(const Paper& paper)
{
    return paper.shown ? QCoreApplication::translate("palette::Shapes", "squares") : QStringLiteral("px");
}

double inUnits(double pixels, const Paper& paper)
{
    // The size check keeps a zero or negative square size from dividing; such paper reports plain
    // pixels.
    return paper.shown && paper.size > 0 ? pixels / paper.size : pixels;
}

} // namespace

QPointF snapToGrid(QPointF point, const Paper& paper)
{
    // A non-positive square size leaves the point unsnapped.
    if (paper.size <= 0)
        return point;
    const auto snap = [&](double value, double origin) {
        // Snaps relative to the origin: with origin 5 and size 20, the value 38 gives (38 - 5) /
        // 20 = 1.65, which rounds to 2, so the result is 45.
        return origin + std::round((value - origin) / paper.size) * paper.size;
    };
    return {snap(point.x(), paper.origin.x()), snap(point.y(), paper.origin.y())};
}

QList<int> gridLines(double origin, int size, int extent)
{
    QList<int> lines;
    if (size <= 0 || extent <= 0)
        return lines;
    // C++ % keeps the dividend's sign, so a negative origin gives a negative remainder, which the
    // loop start lifts by one size: origin -7, size 20 gives -7, so the lines fall at 13, 33, 53
    // and so on.
    const int first = int(std::lround(origin)) % size;
    for (int at = first < 0 ? first + size : first; at < extent; at += size)
        lines.append(at);
    return lines;
}

QPointF constrained(Tool tool, QPointF start, QPointF end)
{
    const QPointF d = end - start;
    if (tool == Tool::Line || tool == Tool::Arrow) {
        const double length = std::hypot(d.x(), d.y());
        if (length == 0)
            return end;
        // 15-degree steps. For example, d = (10, 3) has an angle of about 16.7 degrees, which
        // rounds to 15 degrees; the end is then placed at the original length along 15 degrees.
        const double step = std::numbers::pi / 12;
        const double angle = std::round(std::atan2(d.y(), d.x()) / step) * step;
        QPointF turned(std::cos(angle) * length, std::sin(angle) * length);
        // Keep exact zeros on the axes and diagonals (no 1e-14 drift).
        const auto clean = [](double v) { return std::abs(v) < 1e-9 ? 0.0 : v; };
        return start + QPointF(clean(turned.x()), clean(turned.y()));
    }
    if (tool == Tool::Rect) {
        // The square keeps the drag's direction on each axis: d = (-30, 10) gives a side of 30 and
        // an end at start + (-30, 30).
        const double side = std::max(std::abs(d.x()), std::abs(d.y()));
        return start + QPointF(d.x() < 0 ? -side : side, d.y() < 0 ? -side : side);
    }
    // Circles, the pen and text keep the pointer's end.
    return end;
}

QPointF shapeStart(Tool tool, QPointF start, const Paper& paper)
{
    // Only shape tools snap, and only when the paper is both shown and set to snap.
    return paper.shown && paper.snap && isShape(tool) ? snapToGrid(start, paper) : start;
}

QPointF shapeEnd(Tool tool, QPointF start, QPointF end, const Paper& paper, bool shift)
{
    // A circle's centre snaps; its radius follows the pointer.
    if (paper.shown && paper.snap && tool != Tool::Circle && isShape(tool))
        end = snapToGrid(end, paper);
    // Shift acts after snapping, so a turned segment's end can leave the grid again.
    return shift ? constrained(tool, start, end) : end;
}

std::pair<QLineF, QLineF> arrowHead(QLineF line, int width)
{
    // The head strokes are at least 10 px long and grow as three times the pen width beyond that:
    // width 5 gives 15.
    const double length = std::max(10, 3 * width);
    // Reversed so that p1 is the tip. setLength and setAngle keep p1 fixed, so both strokes start
    // at the tip and are turned 25 degrees to either side of the shaft.
    QLineF back(line.p2(), line.p1());
    back.setLength(length);
    QLineF left = back;
    QLineF right = back;
    left.setAngle(back.angle() + 25);
    right.setAngle(back.angle() - 25);
    return {left, right};
}

QString lengthText(double pixels, const Paper& paper)
{
    return numberText(inUnits(pixels, paper));
}

QString measureText(Tool tool, QPointF start, QPointF end, const Paper& paper)
{
    const QPointF d = end - start;
    const QString unit = unitName(paper);
    switch (tool) {
    case Tool::Line:
    case Tool::Arrow: {
        const double length = std::hypot(d.x(), d.y());
        // y is negated because pixel rows grow downward. This makes the angle counter-clockwise
        // with y pointing up: a drag straight up, d = (0, -10), gives atan2(10, 0) = 90 degrees.
        // Negative results are shifted into [0, 360).
        double angle = degrees(std::atan2(-d.y(), d.x()));
        if (angle < 0)
            angle += 360;
        return QCoreApplication::translate("palette::Shapes", "Length %1 %2, angle %3°")
            .arg(lengthText(length, paper), unit, numberText(length == 0 ? 0 : angle));
    }
    case Tool::Rect:
        return QCoreApplication::translate("palette::Shapes", "Width %1 × height %2 %3")
            .arg(lengthText(std::abs(d.x()), paper), lengthText(std::abs(d.y()), paper), unit);
    case Tool::Circle:
        return QCoreApplication::translate("palette::Shapes", "Radius %1 %2")
            .arg(lengthText(std::hypot(d.x(), d.y()), paper), unit);
    // The pen and text have no measure, so the result is an empty string.
    case Tool::Pen:
    case Tool::Text:
        break;
    }
    return {};
}

QPoint moveCrossHair(QPoint at, int dx, int dy, const Paper& paper, QSize bounds)
{
    // dx and dy count steps: one square of paper.size pixels with the paper shown, one pixel
    // otherwise.
    QPointF next = QPointF(at) + QPointF(dx, dy) * (paper.shown ? paper.size : 1);
    if (paper.shown)
        next = snapToGrid(next, paper);
    QPoint moved = next.toPoint();
    // Past an edge the cross-hair stays on the last grid point (or pixel) inside.
    const int step = paper.shown ? paper.size : 1;
    // Moves by whole steps until the value is inside, so it stays on the grid. For example, with
    // size 20 and a width of 100, x = 110 comes back to 90. The final clamp covers boards narrower
    // than one step, and an empty extent gives 0.
    const auto hold = [&](int value, int extent) {
        while (value < 0)
            value += step;
        while (value >= extent && value - step >= 0)
            value -= step;
        return std::clamp(value, 0, std::max(0, extent - 1));
    };
    moved.setX(hold(moved.x(), bounds.width()));
    moved.setY(hold(moved.y(), bounds.height()));
    return moved;
}

QString crossHairText(QPoint at, const Paper& paper, bool yUp, bool drawing)
{
    QString where;
    if (paper.shown && paper.size > 0) {
        // The offsets are in squares from the grid's origin; with yUp the y offset is negated so
        // that rows above the origin count as positive.
        const double x = (at.x() - paper.origin.x()) / paper.size;
        const double y = (yUp ? paper.origin.y() - at.y() : at.y() - paper.origin.y()) / paper.size;
        where = QCoreApplication::translate("palette::Shapes", "Cross-hair at %1, %2 squares")
                    .arg(numberText(x), numberText(y));
    } else {
        where =
            QCoreApplication::translate("palette::Shapes", "Cross-hair at %1, %2 px").arg(at.x()).arg(at.y());
    }
    return drawing ? QCoreApplication::translate("palette::Shapes", "%1, drawing").arg(where) : where;
}

QList<int> tickSquares(double origin, int size, int extent)
{
    QList<int> ticks;
    if (size <= 0)
        return ticks;
    // Counts the multiples of 5 squares that fit before pixel 0 and up to pixel extent - 1. For
    // example, origin 300, size 20 and extent 800 give below = 3 and above = floor(499 / 100) = 4,
    // so the ticks are -15, -10, -5, 5, 10, 15, 20; 0 is left out because that is the origin
    // itself.
    const int below = int(std::floor(origin / size / 5));
    const int above = int(std::floor((extent - 1 - origin) / size / 5));
    for (int k = -below; k <= above; ++k)
        if (k != 0)
            ticks.append(5 * k);
    return ticks;
}

} // namespace palette
