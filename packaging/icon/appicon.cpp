/*
 * Builds the application icon from four layers (a rounded blue tile, a white right triangle, a
 * blue right-angle mark and an amber parabola) and gives it as a raster image or as SVG text. Both
 * outputs walk the same iconLayers list in order, so later layers paint over earlier ones. An
 * invalid colour means no fill or no stroke. Coordinates are canvas units: the raster output
 * scales them to the pixel size, and the SVG uses them directly through its viewBox.
 */
#include "appicon.h"

#include <QPainter>
#include <QPen>

namespace packaging {
namespace {

QPainterPath tile()
{
    QPainterPath path;
    path.addRoundedRect(QRectF(16, 16, 224, 224), 52, 52);
    return path;
}

QPainterPath triangle()
{
    QPainterPath path;
    // The right angle sits at (44, 212), with 128-unit legs running right to x 172 and up to y 84.
    path.moveTo(44, 212);
    path.lineTo(172, 212);
    path.lineTo(44, 84);
    path.closeSubpath();
    return path;
}

QPainterPath rightAngleMark()
{
    QPainterPath path;
    // Left open so it is only stroked; svgPathData adds no Z because its end (72, 212) is not its
    // start (44, 184).
    path.moveTo(44, 184);
    path.lineTo(72, 184);
    path.lineTo(72, 212);
    return path;
}

QPainterPath parabola()
{
    // A quadratic Bézier is an arc of a parabola: vertex halfway between the
    // ends' height and the control point's.
    QPainterPath path;
    path.moveTo(96, 60);
    // With both ends at y 60 and the control point at y 212, the vertex lands at (160, 136).
    path.quadTo(160, 212, 224, 60);
    return path;
}

QString number(double value)
{
    return QString::number(value, 'g', 10);
}

QString svgColour(const QColor& colour)
{
    // A default-constructed QColor is invalid and becomes "none", so the SVG draws no fill or
    // stroke for it.
    return colour.isValid() ? colour.name(QColor::HexRgb) : QStringLiteral("none");
}

// SVG path data for the path's elements; a figure that ends where it began
// is closed, so its last corner is joined like the others.
QString svgPathData(const QPainterPath& path)
{
    QString data;
    QPointF figureStart;
    const auto closeFigure = [&](int last) {
        // The closeSubpath in triangle() adds a line back to (44, 212), which equals figureStart,
        // so that figure gets a "Z".
        const bool figureEnds = last + 1 == path.elementCount() || path.elementAt(last + 1).isMoveTo();
        if (figureEnds && QPointF(path.elementAt(last)) == figureStart)
            data += QLatin1Char('Z');
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            figureStart = element;
            data += QStringLiteral("M%1 %2").arg(number(element.x), number(element.y));
            break;
        case QPainterPath::LineToElement:
            data += QStringLiteral("L%1 %2").arg(number(element.x), number(element.y));
            closeFigure(i);
            break;
        case QPainterPath::CurveToElement: {
            // Qt stores a curve as a CurveToElement holding the first control point, followed by
            // two data elements holding the second control point and the end.
            const QPainterPath::Element second = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            data += QStringLiteral("C%1 %2 %3 %4 %5 %6")
                        .arg(number(element.x), number(element.y), number(second.x), number(second.y),
                             number(end.x), number(end.y));
            // Skipping the two data elements keeps them from being read again as separate
            // elements.
            i += 2;
            closeFigure(i);
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    return data;
}

} // namespace

std::vector<IconLayer> iconLayers()
{
    const QColor blue(0x1f, 0x5f, 0xa8);
    const QColor white(Qt::white);
    const QColor amber(0xf5, 0xa6, 0x23);
    return {
        {tile(), blue, QColor(), 0},
        {triangle(), white, QColor(), 0},
        {rightAngleMark(), QColor(), blue, 8},
        {parabola(), QColor(), amber, 18},
    };
}

QImage iconPicture(int size)
{
    // Filled transparent so the corners outside the rounded tile stay see-through.
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(double(size) / iconCanvas, double(size) / iconCanvas);
    for (const IconLayer& layer : iconLayers()) {
        painter.setBrush(layer.fill.isValid() ? QBrush(layer.fill) : QBrush(Qt::NoBrush));
        if (layer.stroke.isValid())
            painter.setPen(QPen(layer.stroke, layer.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        else
            painter.setPen(Qt::NoPen);
        painter.drawPath(layer.path);
    }
    return picture;
}

QString iconSvg()
{
    // The width, height and viewBox are all iconCanvas, so the path data needs no scaling.
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                                 "viewBox=\"0 0 %1 %1\">\n")
                      .arg(iconCanvas);
    for (const IconLayer& layer : iconLayers()) {
        svg += QStringLiteral("  <path d=\"%1\" fill=\"%2\"")
                   .arg(svgPathData(layer.path), svgColour(layer.fill));
        if (layer.stroke.isValid())
            svg += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\" stroke-linecap=\"round\" "
                                  "stroke-linejoin=\"round\"")
                       .arg(svgColour(layer.stroke), number(layer.strokeWidth));
        svg += QStringLiteral("/>\n");
    }
    svg += QStringLiteral("</svg>\n");
    return svg;
}

} // namespace packaging
