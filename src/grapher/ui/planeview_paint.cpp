// The plane painted into any device: the lasting picture (or the curves it
// holds, as lines), the grid beneath it, the ticks and their numbers, the
// report's points and the pointer's marker.
#include "grapher/logic/function.h"
#include "grapher/logic/scale.h"
#include "grapher/ui/planeview.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace grapher {

namespace {
constexpr double tickLength = 3;   // each side of the axis, logical pixels
constexpr double labelSpacing = 3; // between an axis and its numbers
constexpr double labelGap = 4;     // least room between two numbers
constexpr double edgeMargin = 2;   // numbers keep this far from the plane's edges
constexpr double markRadius = 3.5;
constexpr double pointerRadius = 4;
constexpr double typedPenWidth = 2;
// How far (logical pixels) a drawn line may pass from a sample it leaves out.
constexpr double simplifyTolerance = 0.2;

QColor labelColour()
{
    return QColor(70, 70, 70);
}

// The middle of the pixel column or row a position falls in.
double snap(double position)
{
    return std::floor(position) + 0.5;
}

QFont labelFont(const QFont& base)
{
    QFont font = base;
    font.setPixelSize(10);
    return font;
}
} // namespace

const PlaneView::ScaleLayout& PlaneView::scaleLayout() const
{
    const QSize size = this->size();
    fitPicture();
    if (layout_.view == view_ && layout_.size == size)
        return layout_;
    layout_ = ScaleLayout{view_, size, {}, {}, {}};
    const double w = size.width();
    const double h = size.height();
    // The axes where the lasting picture has them: through its middle pixel;
    // the numbers of an axis off the plane keep to the nearest edge.
    const QPointF axes = axesPosition();
    const double axisX = std::clamp(axes.x(), 0.0, w - 1);
    const double axisY = std::clamp(axes.y(), 0.0, h - 1);

    const QFont font = labelFont(this->font());
    const QFontMetricsF metrics(font);
    const auto box = [&](const QString& text) {
        return QSizeF(metrics.horizontalAdvance(text), metrics.height());
    };

    const QSizeF zeroSize = box(QStringLiteral("0"));
    const QRectF zero(QPointF(axisX - labelSpacing - zeroSize.width(), axisY + labelSpacing), zeroSize);
    const QRectF area(edgeMargin, edgeMargin, w - 2 * edgeMargin, h - 2 * edgeMargin);

    std::vector<LabelBox> across;
    std::vector<LabelBox> down;
    std::vector<QString> acrossTexts;
    std::vector<QString> downTexts;
    const auto place = [&](const QString& text, const QRectF& rect) {
        QStaticText staticText(text);
        staticText.setTextFormat(Qt::PlainText);
        staticText.prepare(QTransform(), font);
        layout_.labels.push_back({staticText, rect.topLeft()});
    };
    for (const Tick& tick : ticks(view_.centreX, view_.s)) {
        const QSizeF textSize = box(tick.text);
        const double x = snap(position({tick.value, 0}).x());
        if (x > 0 && x < w) {
            layout_.xTicks.push_back(x);
            across.push_back(
                {tick.multiple, QRectF(QPointF(x - textSize.width() / 2, axisY + labelSpacing), textSize)});
            acrossTexts.push_back(tick.text);
        }
    }
    for (const Tick& tick : ticks(view_.centreY, view_.s)) {
        const QSizeF textSize = box(tick.text);
        const double y = snap(position({0, tick.value}).y());
        if (y > 0 && y < h) {
            layout_.yTicks.push_back(y);
            down.push_back({tick.multiple, QRectF(QPointF(axisX - labelSpacing - textSize.width(),
                                                          y - textSize.height() / 2),
                                                  textSize)});
            downTexts.push_back(tick.text);
        }
    }

    // Numbers across stay clear of the y-axis, numbers down of the x-axis;
    // both of the origin's 0, and those down of those across.
    std::vector<QRectF> obstacles = {zero, QRectF(axisX - 0.5, 0, 1, h)};
    const std::vector<bool> acrossShown = visibleLabels(across, area, obstacles, labelGap);
    obstacles = {zero, QRectF(0, axisY - 0.5, w, 1)};
    for (size_t i = 0; i < across.size(); ++i)
        if (acrossShown[i]) {
            place(acrossTexts[i], across[i].rect);
            obstacles.push_back(across[i].rect);
        }
    const std::vector<bool> downShown = visibleLabels(down, area, obstacles, labelGap / 2);
    for (size_t i = 0; i < down.size(); ++i)
        if (downShown[i])
            place(downTexts[i], down[i].rect);
    if (area.contains(zero) && !layout_.xTicks.empty())
        place(QStringLiteral("0"), zero);
    return layout_;
}

const std::vector<QRect>& PlaneView::gridRuns() const
{
    fitPicture();
    if (gridRuns_.view == view_ && gridRuns_.size == picture_.size() && gridRuns_.version == version_)
        return gridRuns_.runs;
    gridRuns_ = GridRuns{view_, picture_.size(), version_, {}};
    const int w = picture_.width();
    const int h = picture_.height();
    const QRgb empty = backColour().rgb();
    const double s = view_.s;
    for (const Tick& tick : ticks(view_.centreX, s)) {
        const double column = std::floor(((tick.value - view_.centreX) / s + 1) * w * 0.5);
        if (column > 0 && column < w) {
            const int x = int(column);
            for (int y = 0; y < h;) {
                while (y < h && reinterpret_cast<const QRgb*>(picture_.constScanLine(y))[x] != empty)
                    ++y;
                const int start = y;
                while (y < h && reinterpret_cast<const QRgb*>(picture_.constScanLine(y))[x] == empty)
                    ++y;
                if (y > start)
                    gridRuns_.runs.emplace_back(x, start, 1, y - start);
            }
        }
    }
    for (const Tick& tick : ticks(view_.centreY, s)) {
        const double row = std::floor((1 - (tick.value - view_.centreY) / s) * h * 0.5);
        if (row > 0 && row < h) {
            const auto* line = reinterpret_cast<const QRgb*>(picture_.constScanLine(int(row)));
            for (int x = 0; x < w;) {
                while (x < w && line[x] != empty)
                    ++x;
                const int start = x;
                while (x < w && line[x] == empty)
                    ++x;
                if (x > start)
                    gridRuns_.runs.emplace_back(start, int(row), x - start, 1);
            }
        }
    }
    return gridRuns_.runs;
}

void PlaneView::paintGrid(QPainter& painter, bool beneath) const
{
    if (beneath) {
        // Under the curves drawn as lines: the grid's whole lines first.
        const ScaleLayout& layout = scaleLayout();
        painter.save();
        painter.setPen(QPen(gridColour(), 1));
        for (const double x : layout.xTicks)
            painter.drawLine(QPointF(x, 0), QPointF(x, height()));
        for (const double y : layout.yTicks)
            painter.drawLine(QPointF(0, y), QPointF(width(), y));
        painter.restore();
        return;
    }
    // Over the lasting picture: only on its empty pixels, as if beneath it.
    const double ratio = double(picture_.width()) / qMax(1, width());
    const QColor colour = gridColour();
    for (const QRect& run : gridRuns())
        painter.fillRect(QRectF(run.x() / ratio, run.y() / ratio, run.width() / ratio, run.height() / ratio),
                         colour);
}

void PlaneView::paintScale(QPainter& painter) const
{
    const ScaleLayout& layout = scaleLayout();
    const QPointF axes = axesPosition();
    const double axisX = std::clamp(axes.x(), 0.0, width() - 1.0);
    const double axisY = std::clamp(axes.y(), 0.0, height() - 1.0);
    painter.save();
    painter.setPen(QPen(axisColour(), 1));
    for (const double x : layout.xTicks)
        painter.drawLine(QPointF(x, axisY - tickLength), QPointF(x, axisY + tickLength));
    for (const double y : layout.yTicks)
        painter.drawLine(QPointF(axisX - tickLength, y), QPointF(axisX + tickLength, y));
    painter.setPen(labelColour());
    painter.setFont(labelFont(font()));
    for (const Label& label : layout.labels)
        painter.drawStaticText(label.at, label.text);
    painter.restore();
}

// Where the axes cross, in logical pixels: through the middle of the
// picture's axis pixels (possibly off the area).
QPointF PlaneView::axesPosition() const
{
    fitPicture();
    return {(plane_.origin().x() + 0.5) * width() / qMax(1, picture_.width()),
            (plane_.origin().y() + 0.5) * height() / qMax(1, picture_.height())};
}

// The graphs drawn since the plane was cleared, as lines through their
// samples for the current view. A line breaks where f has no value, where
// it leaves the plane far behind, or where it jumps (an asymptote).
void PlaneView::paintCurves(QPainter& painter) const
{
    const double w = width();
    const double h = height();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (axesDrawn_) {
        const QPointF axes = axesPosition();
        painter.setPen(QPen(axisColour(), 1));
        painter.drawLine(QPointF(0, axes.y()), QPointF(w, axes.y()));
        painter.drawLine(QPointF(axes.x(), 0), QPointF(axes.x(), h));
    }
    painter.setPen(QPen(graphColour(), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPolygonF line;
    const auto flush = [&] {
        if (line.size() > 1)
            painter.drawPolyline(line);
        else if (line.size() == 1)
            painter.drawPoint(line.first());
        line.clear();
    };
    const double s = std::fabs(view_.s);
    const double step = 2 * s / (2 * samplesPerSide);
    for (const PrintedFunction& curve : curves_) {
        double lastX = 0;
        for (const GraphPoint& point : familySamples(curve)) {
            const QPointF at = position(point);
            const bool gap = !line.isEmpty() && point.x - lastX > 1.5 * step;
            const bool far = std::fabs(point.y - view_.centreY) > 2 * s;
            const bool jump = !line.isEmpty() && std::fabs(at.y() - line.last().y()) > h / 4;
            lastX = point.x;
            if (gap || far || jump)
                flush();
            if (far)
                continue;
            // Samples within a fraction of a pixel of the last kept point
            // only move the line's end.
            if (line.size() > 1 && std::fabs(at.x() - line[line.size() - 2].x()) < 0.25 &&
                std::fabs(at.y() - line[line.size() - 2].y()) < 0.25)
                line.last() = at;
            else
                line.append(at);
        }
        flush();
    }
    painter.restore();
    paintTypedCurves(painter);
}

// The polyline through `points` with fewer corners: a point is left out while
// every point since the last one kept lies within `tolerance` pixels of the
// straight line to it (a cone of directions narrowed by each point).
static void simplify(QPolygonF& points, double tolerance)
{
    if (points.size() < 3)
        return;
    QPolygonF kept;
    kept.reserve(points.size());
    QPointF anchor = points.first();
    kept.append(anchor);
    bool open = false;
    double low = 0;
    double high = 0;
    QPointF last = anchor;
    for (qsizetype i = 1; i < points.size(); ++i) {
        const QPointF p = points[i];
        const QPointF d = p - anchor;
        const double distance = std::hypot(d.x(), d.y());
        if (distance <= tolerance) {
            last = p;
            continue;
        }
        const double angle = std::atan2(d.y(), d.x());
        const double half = std::asin(std::min(1.0, tolerance / distance));
        if (open) {
            // The angle relative to the cone's middle, within -π .. π.
            const double middle = (low + high) / 2;
            const double relative = std::remainder(angle - middle, 2 * M_PI);
            const double at = middle + relative;
            if (at < low || at > high) {
                anchor = last;
                kept.append(anchor);
                const QPointF e = p - anchor;
                const double reach = std::hypot(e.x(), e.y());
                open = reach > tolerance;
                if (open) {
                    const double a = std::atan2(e.y(), e.x());
                    const double h = std::asin(std::min(1.0, tolerance / reach));
                    low = a - h;
                    high = a + h;
                }
                last = p;
                continue;
            }
            low = std::max(low, at - half);
            high = std::min(high, at + half);
        } else {
            low = angle - half;
            high = angle + half;
            open = true;
        }
        last = p;
    }
    if (kept.last() != points.last())
        kept.append(points.last());
    points = std::move(kept);
}

// The typed functions as smooth lines, each in its colour (dashed past the
// palette's colours), broken where the function is not continuous.
void PlaneView::paintTypedCurves(QPainter& painter) const
{
    if (typed_.empty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPolygonF line;
    for (const TypedLayer& layer : typed_) {
        // Bevelled joins: round ones cost an arc at every sample.
        QPen pen(layer.colour, typedPenWidth, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin);
        if (layer.dashed)
            pen.setDashPattern({4, 2.5});
        painter.setPen(pen);
        for (const CurvePiece& piece : curvePieces(layer.f, view_, width(), height(), layer.batch)) {
            line.clear();
            line.reserve(qsizetype(piece.size()));
            for (const GraphPoint& point : piece)
                line.append(position(point));
            simplify(line, simplifyTolerance);
            if (line.size() > 1)
                painter.drawPolyline(line);
            else if (line.size() == 1)
                painter.drawPoint(line.first());
        }
    }
    painter.restore();
}

void PlaneView::paintMarks(QPainter& painter) const
{
    if (marks_.empty() && typedMarks_.empty())
        return;
    const auto drawCircle = [](QPainter& on, QPointF at) {
        on.setRenderHint(QPainter::Antialiasing);
        on.setPen(QPen(markColour(), 1.5));
        on.setBrush(Qt::NoBrush);
        on.drawEllipse(at, markRadius, markRadius);
    };
    // On pictures (the screen, PNG) one circle drawn once and copied to each
    // mark; in vector drawings a circle each.
    const bool raster = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
    const qreal ratio = painter.device()->devicePixelRatioF() * painter.worldTransform().m11();
    const double half = markRadius + 1.5;
    if (raster && (markSprite_.isNull() || markSprite_.devicePixelRatioF() != ratio)) {
        markSprite_ = QPixmap((QSizeF(2 * half, 2 * half) * ratio).toSize());
        markSprite_.setDevicePixelRatio(ratio);
        markSprite_.fill(Qt::transparent);
        QPainter sprite(&markSprite_);
        drawCircle(sprite, QPointF(half, half));
    }
    painter.save();
    const QRectF area = rect();
    for (const auto* list : {&marks_, &typedMarks_})
        for (const ReportPoint& mark : *list) {
            const QPointF at = position({mark.x, mark.y});
            if (!area.contains(at))
                continue;
            if (raster)
                painter.drawPixmap(at - QPointF(half, half), markSprite_);
            else
                drawCircle(painter, at);
        }
    painter.restore();
}

void PlaneView::paintLegend(QPainter& painter, const QRectF& target, const std::vector<LegendEntry>& entries)
{
    if (entries.empty())
        return;
    painter.save();
    QFont font = painter.font();
    font.setPixelSize(std::max(8, int(target.width() / 45)));
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const double line = metrics.height() * 1.15;
    const double sample = metrics.height() * 1.8;
    const double margin = metrics.height() * 0.4;
    double textWidth = 0;
    for (const LegendEntry& entry : entries)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(entry.text));
    textWidth = std::min(textWidth, target.width() * 0.6);
    const QRectF box(target.topLeft() + QPointF(margin, margin),
                     QSizeF(sample + 3 * margin + textWidth, entries.size() * line + 2 * margin));
    painter.setPen(QPen(QColor(160, 160, 160), 0));
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRect(box);
    painter.setRenderHint(QPainter::Antialiasing);
    double y = box.top() + margin;
    for (const LegendEntry& entry : entries) {
        QPen pen(entry.colour, std::max(1.5, metrics.height() / 7), Qt::SolidLine, Qt::FlatCap);
        if (entry.dashed)
            pen.setDashPattern({4, 2.5});
        painter.setPen(pen);
        const double middle = y + line / 2;
        painter.drawLine(QPointF(box.left() + margin, middle), QPointF(box.left() + margin + sample, middle));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(box.left() + 2 * margin + sample, y, textWidth, line),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(entry.text, Qt::ElideRight, textWidth));
        y += line;
    }
    painter.restore();
}

void PlaneView::paintPlane(QPainter& painter, const QRectF& target, Curves curves, bool withPointer) const
{
    const QRectF area(0, 0, width(), height());
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / area.width(), target.height() / area.height());
    painter.setClipRect(area, Qt::IntersectClip);
    if (curves == Curves::picture) {
        painter.drawImage(area, picture_);
        if (gridShown_)
            paintGrid(painter, false);
    } else {
        painter.fillRect(area, backColour());
        if (gridShown_)
            paintGrid(painter, true);
        paintCurves(painter);
    }
    if (scaleShown_)
        paintScale(painter);
    paintMarks(painter);
    if (withPointer && pointer_) {
        const QPointF at = position(*pointer_);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(axisColour(), 1));
        painter.setBrush(QColor(255, 150, 0, 200));
        painter.drawEllipse(at, pointerRadius, pointerRadius);
    }
    painter.restore();
}

} // namespace grapher
