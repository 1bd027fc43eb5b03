/*
 * Fits a figure drawing (outlines, arcs, right-angle marks and labels) into a rectangle and paints
 * it there, or, when the drawing is not drawn, paints the sample picture with the missing text
 * under it. boundsOf measures the drawing in its own units, and figureTransform turns those bounds
 * into one scale factor with y flipped, centred in the area less the label room. paintFigure maps
 * every element through that transform. ScaleFigure keeps the drawing and sample last given to
 * setFigure, builds its accessible description from them and repaints through the same
 * paintFigure.
 */
#include "geometry/ui/scalefigure.h"

#include "core/ui/colors.h"
#include "core/ui/translation.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace geometry {

namespace {

// Used whole as the left and right margin; the top and bottom margins are 0.6 of it (33.6 pixels).
constexpr double labelRoom = 56; // pixels kept free around the figure for its labels
constexpr double labelGap = 14;  // a label's distance from what it names
constexpr double markSize = 12;  // the side of a right-angle mark
const QColor lineColour(0, 64, 160);
const QColor hiddenColour(90, 110, 150);
const QColor markColour(200, 40, 40);

// The bounding box, in drawing units, of every outline point and of sampled arc points; y grows
// upwards, so `bottom` is the smaller y. A drawing with no points gives an empty QRectF.
QRectF boundsOf(const FigureDrawing& drawing)
{
    // The sides start inverted so the first point taken sets all four; if nothing is taken, left
    // stays above right, which the check below catches.
    double left = 1e300, right = -1e300, bottom = 1e300, top = -1e300;
    const auto take = [&](double x0, double y0, double x1, double y1) {
        left = std::min(left, x0);
        right = std::max(right, x1);
        bottom = std::min(bottom, y0);
        top = std::max(top, y1);
    };
    for (const auto& outline : drawing.outlines)
        for (const QPointF& point : outline.points)
            take(point.x(), point.y(), point.x(), point.y());
    for (const auto& arc : drawing.arcs) {
        // Points along the arc, every degree, bound the part that is drawn.
        for (int step = 0; step <= 360; ++step) {
            // Each step covers 1/360 of the span, capped at one full turn, and both ends are
            // included: start 30 and span 90 sample 30°, 30.25°, … 120°. The bounds are those of
            // the sampled points.
            const double angle =
                (arc.start + std::min(arc.span, 360.0) * step / 360) * std::numbers::pi / 180;
            const double x = arc.centre.x() + arc.rx * std::cos(angle);
            const double y = arc.centre.y() + arc.ry * std::sin(angle);
            take(x, y, x, y);
        }
    }
    if (left > right)
        return {};
    return QRectF(QPointF(left, bottom), QPointF(right, top));
}

// The screen direction of the drawing-unit vector `unit`, with translation removed and length 1.
// Because the transform flips y, (0, 1) comes out as (0, -1); a zero-length result gives (0, 0),
// so the mark or label gets no offset.
QPointF direction(const QTransform& transform, QPointF unit)
{
    const QPointF mapped = transform.map(unit) - transform.map(QPointF(0, 0));
    const double length = std::hypot(mapped.x(), mapped.y());
    return length > 0 ? mapped / length : QPointF(0, 0);
}

} // namespace

// The result is an identity transform when the drawing has no extent in either direction or when
// the label room leaves nothing of `area`.
QTransform figureTransform(const FigureDrawing& drawing, const QRectF& area)
{
    const QRectF bounds = boundsOf(drawing);
    const QRectF room = area.adjusted(labelRoom, labelRoom * 0.6, -labelRoom, -labelRoom * 0.6);
    if ((bounds.width() <= 0 && bounds.height() <= 0) || room.width() <= 0 || room.height() <= 0)
        return {};
    // An axis with zero extent is left out through 1e300, so a flat segment scales by width alone.
    // For a 360×320 area the room is 248×252.8; bounds of 10×5 give min(24.8, 50.56) = 24.8.
    const double scale = std::min(bounds.width() > 0 ? room.width() / bounds.width() : 1e300,
                                  bounds.height() > 0 ? room.height() / bounds.height() : 1e300);
    // The last call acts on points first: the bounds' centre moves to the origin, then y flips and
    // both axes scale, then the origin moves to the room's centre.
    QTransform transform;
    transform.translate(room.center().x(), room.center().y());
    transform.scale(scale, -scale);
    transform.translate(-bounds.center().x(), -bounds.center().y());
    return transform;
}

// Every exit restores the painter, so the caller's pen and hints are unchanged. The area is always
// filled white first.
void paintFigure(QPainter& painter, const QRectF& area, const FigureDrawing& drawing, const QImage& sample)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);
    if (!drawing.drawn) {
        // The sample picture, with what is missing under it.
        const QFontMetricsF metrics(painter.font());
        // A band three lines tall at the bottom of the area, 6 pixels in from its sides, holds the
        // missing text; the sample is scaled to fit above it with its aspect kept.
        const QRectF note(area.left() + 6, area.bottom() - 3 * metrics.lineSpacing() - 6, area.width() - 12,
                          3 * metrics.lineSpacing());
        if (!sample.isNull()) {
            QSizeF size = sample.size();
            size.scale(QSizeF(area.width() - 12, note.top() - area.top() - 12), Qt::KeepAspectRatio);
            const QRectF target(area.left() + (area.width() - size.width()) / 2, area.top() + 6, size.width(),
                                size.height());
            painter.drawImage(target, sample);
        }
        painter.setPen(Qt::black);
        painter.drawText(note, Qt::AlignCenter | Qt::TextWordWrap, drawing.missing);
        painter.restore();
        return;
    }
    // For a degenerate drawing this is the identity, and the figure is painted in its raw units.
    const QTransform transform = figureTransform(drawing, area);

    for (const auto& outline : drawing.outlines) {
        QPen pen(outline.dashed ? hiddenColour : lineColour, outline.dashed ? 1.2 : 2);
        if (outline.dashed)
            pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        QPolygonF polygon;
        for (const QPointF& point : outline.points)
            polygon << transform.map(point);
        if (outline.closed)
            painter.drawPolygon(polygon);
        else
            painter.drawPolyline(polygon);
    }
    for (const auto& arc : drawing.arcs) {
        QPen pen(arc.dashed ? hiddenColour : lineColour, arc.dashed ? 1.2 : 2);
        if (arc.dashed)
            pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        // With one scale factor and a y flip, the mapped box stays axis-aligned. drawArc takes
        // sixteenths of a degree, so a start of 30.5 becomes 488.
        const QRectF rect = transform.mapRect(
            QRectF(arc.centre.x() - arc.rx, arc.centre.y() - arc.ry, 2 * arc.rx, 2 * arc.ry));
        // A span of 360 or more is drawn as a whole ellipse.
        if (arc.span >= 360)
            painter.drawEllipse(rect);
        else
            painter.drawArc(rect, int(std::lround(arc.start * 16)), int(std::lround(arc.span * 16)));
    }
    painter.setPen(QPen(markColour, 1.5));
    // Each mark is drawn in screen pixels, 12 along each leg, so its size does not depend on the
    // figure's scale; the polyline runs from one leg through the far corner to the other leg.
    for (const auto& mark : drawing.rightAngles) {
        const QPointF corner = transform.map(mark.corner);
        const QPointF one = direction(transform, mark.first) * markSize;
        const QPointF other = direction(transform, mark.second) * markSize;
        painter.drawPolyline(QPolygonF{corner + one, corner + one + other, corner + other});
    }
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(painter.font());
    for (const auto& label : drawing.labels) {
        const QPointF away = direction(transform, label.away);
        const QPointF at = transform.map(label.at) + away * labelGap;
        const QSizeF size(metrics.horizontalAdvance(label.text), metrics.height());
        // The label's box is pushed out along `away` so that its near edge, not its centre, keeps the gap.
        const QPointF centre = at + QPointF(away.x() * size.width() / 2, away.y() * size.height() / 2);
        QRectF box(centre - QPointF(size.width() / 2, size.height() / 2), size);
        // A label stays whole inside the view.
        box.moveLeft(std::clamp(box.left(), area.left() + 2,
                                std::max(area.left() + 2, area.right() - 2 - box.width())));
        box.moveTop(std::clamp(box.top(), area.top() + 2,
                               std::max(area.top() + 2, area.bottom() - 2 - box.height())));
        painter.drawText(box, Qt::AlignCenter, label.text);
    }
    painter.restore();
}

ScaleFigure::ScaleFigure(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("scalefigure"));
    setAccessibleName(tr("Figure to scale"));
    setMinimumSize(360, 320);
    core::setBackground(this, core::colours::white);
}

// The accessible description lists "Drawn to scale", every label's text and the right-angle note
// when marks exist; an undrawn figure is described by the translated missing text alone. update()
// schedules the repaint.
void ScaleFigure::setFigure(const FigureDrawing& drawing, const QImage& sample)
{
    drawing_ = drawing;
    sample_ = sample;
    QStringList said;
    if (drawing.drawn) {
        said << tr("Drawn to scale");
        for (const auto& label : drawing.labels)
            said << label.text;
        if (!drawing.rightAngles.empty())
            said << tr("right angle marked");
    } else {
        said << core::translated("geometry", drawing.missing);
    }
    setAccessibleDescription(said.join(QStringLiteral(", ")));
    update();
}

void ScaleFigure::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The whole widget is the area, so the figure fits whatever size the widget is given.
    paintFigure(painter, rect(), drawing_, sample_);
}

} // namespace geometry
