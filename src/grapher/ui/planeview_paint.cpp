// The plane painted into any device: the lasting picture (or the curves it
// holds, as lines), the grid beneath it, the ticks and their numbers, the
// report's points and the pointer's marker.
#include "grapher/logic/function.h"
#include "grapher/logic/scale.h"
#include "grapher/ui/planeview.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <cmath>

namespace grapher {

namespace {
constexpr double tickLength = 3;   // each side of the axis, logical pixels
constexpr double labelSpacing = 3; // between an axis and its numbers
constexpr double labelGap = 4;     // least room between two numbers
constexpr double edgeMargin = 2;   // numbers keep this far from the plane's edges
constexpr double markRadius = 3.5;
constexpr double pointerRadius = 4;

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
    if (layout_.s == plane_.s() && layout_.size == size)
        return layout_;
    layout_ = ScaleLayout{plane_.s(), size, {}, {}, {}};
    const double w = size.width();
    const double h = size.height();
    // The axes where the lasting picture has them: through its middle pixel.
    const double axisX = (plane_.origin().x() + 0.5) * w / picture_.width();
    const double axisY = (plane_.origin().y() + 0.5) * h / picture_.height();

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
    for (const Tick& tick : ticks(plane_.s())) {
        const QPointF at = position({tick.value, tick.value});
        const QSizeF textSize = box(tick.text);
        const double x = snap(at.x());
        if (x > 0 && x < w) {
            layout_.xTicks.push_back(x);
            across.push_back(
                {tick.multiple, QRectF(QPointF(x - textSize.width() / 2, axisY + labelSpacing), textSize)});
            acrossTexts.push_back(tick.text);
        }
        const double y = snap(at.y());
        if (y > 0 && y < h) {
            layout_.yTicks.push_back(y);
            down.push_back({tick.multiple, QRectF(QPointF(axisX - labelSpacing - textSize.width(),
                                                          y - textSize.height() / 2),
                                                  textSize)});
            downTexts.push_back(tick.text);
        }
    }

    const auto place = [&](const QString& text, const QRectF& rect) {
        QStaticText staticText(text);
        staticText.setTextFormat(Qt::PlainText);
        staticText.prepare(QTransform(), font);
        layout_.labels.push_back({staticText, rect.topLeft()});
    };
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
    if (gridRuns_.s == plane_.s() && gridRuns_.size == picture_.size() && gridRuns_.version == version_)
        return gridRuns_.runs;
    gridRuns_ = GridRuns{plane_.s(), picture_.size(), version_, {}};
    const int w = picture_.width();
    const int h = picture_.height();
    const QRgb empty = backColour().rgb();
    const double s = plane_.s();
    for (const Tick& tick : ticks(s)) {
        const double column = std::floor((tick.value / s + 1) * w * 0.5);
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
        const double row = std::floor((1 - tick.value / s) * h * 0.5);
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
    const double axisX = (plane_.origin().x() + 0.5) * width() / picture_.width();
    const double axisY = (plane_.origin().y() + 0.5) * height() / picture_.height();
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

// The graphs drawn since the plane was cleared, as lines through their
// samples at the zoom each was drawn at. A line breaks where f has no value,
// where it leaves the plane far behind, or where it jumps (an asymptote).
void PlaneView::paintCurves(QPainter& painter) const
{
    const double w = width();
    const double h = height();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (axesDrawn_) {
        const double axisX = (plane_.origin().x() + 0.5) * w / picture_.width();
        const double axisY = (plane_.origin().y() + 0.5) * h / picture_.height();
        painter.setPen(QPen(axisColour(), 1));
        painter.drawLine(QPointF(0, axisY), QPointF(w, axisY));
        painter.drawLine(QPointF(axisX, 0), QPointF(axisX, h));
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
    for (const PrintedFunction& curve : curves_) {
        const double s = curve.zoom;
        const double step = s / samplesPerSide;
        double lastX = 0;
        for (const GraphPoint& point : sample(curve.family, curve.mode, curve.coef, s)) {
            const QPointF at((point.x / s + 1) * w * 0.5, (1 - point.y / s) * h * 0.5);
            const bool gap = !line.isEmpty() && point.x - lastX > 1.5 * step;
            const bool far = std::fabs(point.y) > 2 * std::fabs(s);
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
}

void PlaneView::paintMarks(QPainter& painter) const
{
    if (marks_.empty())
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
    for (const ReportPoint& mark : marks_) {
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
