#include "grapher/ui/planeview.h"

#include "core/logic/colornumber.h"
#include "core/ui/colors.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace grapher {

PlaneView::PlaneView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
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
}

void PlaneView::setZoom(double s)
{
    fitPicture();
    plane_ = Plane(s, picture_.width(), picture_.height());
}

void PlaneView::clearArea()
{
    fitPicture();
    picture_.fill(backColour());
    update();
}

void PlaneView::drawAxes()
{
    fitPicture();
    const QPoint origin = plane_.origin();
    QPainter painter(&picture_);
    painter.fillRect(QRect(0, origin.y(), picture_.width(), 1), axisColour());
    painter.fillRect(QRect(origin.x(), 0, 1, picture_.height()), axisColour());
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
    update();
}

void PlaneView::paintEvent(QPaintEvent* event)
{
    fitPicture();
    QPainter painter(this);
    painter.drawImage(QRectF(rect()), picture_);
}

void PlaneView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitPicture();
}

} // namespace grapher
