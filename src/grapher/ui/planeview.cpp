#include "grapher/ui/planeview.h"

#include "core/logic/colornumber.h"
#include "core/ui/colors.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace grapher {

namespace {
// How near the pointer must come to a mark to hover it, in logical pixels.
constexpr double markReach = 5;
} // namespace

PlaneView::PlaneView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    fitPicture();
}

QColor PlaneView::backColour()
{
    return core::toColor(core::colours::white);
}
QColor PlaneView::axisColour()
{
    return core::toColor(core::colours::buttonText);
}
QColor PlaneView::graphColour()
{
    return core::toColor(core::colours::skyBlue);
}
// A pale blue-grey, drawn only on the plane's empty pixels.
QColor PlaneView::gridColour()
{
    return QColor(226, 228, 250);
}
QColor PlaneView::markColour()
{
    return QColor(200, 40, 40);
}

void PlaneView::fitPicture()
{
    const qreal ratio = devicePixelRatioF();
    const QSize size(qMax(1, int(std::lround(width() * ratio))), qMax(1, int(std::lround(height() * ratio))));
    if (picture_.size() == size)
        return;
    QImage fitted(size, QImage::Format_RGB32);
    fitted.fill(backColour());
    if (!picture_.isNull()) {
        QPainter painter(&fitted);
        painter.drawImage(fitted.rect(), picture_);
    }
    picture_ = std::move(fitted);
    plane_ = Plane(plane_.s(), size.width(), size.height());
    ++version_;
}

void PlaneView::setZoom(double s)
{
    fitPicture();
    plane_ = Plane(s, picture_.width(), picture_.height());
    update(); // the scale follows the zoom
}

void PlaneView::clearArea()
{
    fitPicture();
    picture_.fill(backColour());
    ++version_;
    axesDrawn_ = false;
    curves_.clear();
    update();
}

void PlaneView::drawAxes()
{
    fitPicture();
    const QPoint origin = plane_.origin();
    QPainter painter(&picture_);
    painter.fillRect(QRect(0, origin.y(), picture_.width(), 1), axisColour());
    painter.fillRect(QRect(origin.x(), 0, 1, picture_.height()), axisColour());
    axesDrawn_ = true;
    ++version_;
    update();
}

void PlaneView::drawPoints(const std::vector<GraphPoint>& points)
{
    fitPicture();
    pixels_.clear();
    pixels_.reserve(points.size());
    for (const GraphPoint& point : points) {
        const auto pixel = plane_.pixel(point.x, point.y);
        // Neighbouring samples often land on the same pixel; it is set once.
        if (pixel && (pixels_.empty() || pixels_.back() != *pixel))
            pixels_.push_back(*pixel);
    }
    if (pixels_.empty())
        return;
    QPainter painter(&picture_);
    painter.setPen(QPen(graphColour(), 1));
    painter.drawPoints(pixels_.data(), int(pixels_.size()));
    ++version_;
    update();
}

void PlaneView::recordCurve(const PrintedFunction& function)
{
    curves_.push_back(function);
}

void PlaneView::setScaleShown(bool shown)
{
    scaleShown_ = shown;
    update();
}

void PlaneView::setGridShown(bool shown)
{
    gridShown_ = shown;
    update();
}

void PlaneView::setMarks(const std::vector<ReportPoint>& marks)
{
    marks_ = marks;
    update();
}

std::optional<ReportPoint> PlaneView::markAt(QPointF at) const
{
    for (const ReportPoint& mark : marks_) {
        const QPointF offset = position({mark.x, mark.y}) - at;
        if (std::hypot(offset.x(), offset.y()) <= markReach)
            return mark;
    }
    return std::nullopt;
}

QRectF PlaneView::pointerRect(std::optional<GraphPoint> point) const
{
    if (!point)
        return {};
    const QPointF centre = position(*point);
    if (!std::isfinite(centre.x()) || !std::isfinite(centre.y()))
        return {};
    return QRectF(centre - QPointF(7, 7), QSizeF(14, 14));
}

void PlaneView::setPointerMarker(std::optional<GraphPoint> point)
{
    if (point == pointer_)
        return;
    // Only where the marker was and where it goes are painted again.
    const QRectF old = pointerRect(pointer_);
    pointer_ = point;
    const QRectF area = rect();
    if (old.intersects(area))
        update(old.toAlignedRect());
    const QRectF now = pointerRect(pointer_);
    if (now.intersects(area))
        update(now.toAlignedRect());
}

GraphPoint PlaneView::planePoint(QPointF at) const
{
    const double s = plane_.s();
    return {(at.x() / width() * 2 - 1) * s, (1 - at.y() / height() * 2) * s};
}

QPointF PlaneView::position(GraphPoint point) const
{
    const double s = plane_.s();
    return {(point.x / s + 1) * width() * 0.5, (1 - point.y / s) * height() * 0.5};
}

double PlaneView::unitsPerPixel() const
{
    return 2 * std::fabs(plane_.s()) / qMax(1, width());
}

void PlaneView::paintEvent(QPaintEvent* event)
{
    fitPicture();
    QPainter painter(this);
    painter.setClipRect(event->rect());
    paintPlane(painter, QRectF(rect()), Curves::picture, true);
}

void PlaneView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitPicture();
}

void PlaneView::mouseMoveEvent(QMouseEvent* event)
{
    Q_EMIT pointerMoved(event->position());
    QWidget::mouseMoveEvent(event);
}

void PlaneView::leaveEvent(QEvent* event)
{
    Q_EMIT pointerLeft();
    QWidget::leaveEvent(event);
}

} // namespace grapher
