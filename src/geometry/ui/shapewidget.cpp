/*
 * Paints a rule filling the whole widget (Line) or a border of width_ pixels lying inside the
 * widget's rectangle (Rectangle), in the colour converted from the colour number by core::toColor.
 */
#include "geometry/ui/shapewidget.h"

#include "core/ui/colors.h"

#include <QPainter>

namespace geometry {

ShapeWidget::ShapeWidget(Kind kind, qint32 colour, int width, QWidget* parent)
    : QWidget(parent), kind_(kind), colour_(colour), width_(width)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ShapeWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor colour = core::toColor(colour_);
    if (kind_ == Kind::Line) {
        painter.fillRect(rect(), colour);
        return;
    }
    // The border lies inside the shape's bounds.
    const int w = width_;
    // Four bands along the edges: with w 2 on a 100×50 widget, the top band is 100×2 at y 0 and
    // the bottom one is at y 48.
    painter.fillRect(0, 0, width(), w, colour);
    painter.fillRect(0, height() - w, width(), w, colour);
    painter.fillRect(0, 0, w, height(), colour);
    painter.fillRect(width() - w, 0, w, height(), colour);
}

} // namespace geometry
