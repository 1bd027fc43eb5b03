/*
 * Drawing helpers for building pictures with QPainter. canvas() makes an image sized in logical
 * units times a device pixel ratio, and area() gives back the logical rectangle to draw in.
 * label() centres the ink of a text on a point, with an optional white halo, and segmentLabel()
 * and angleMark() place their text through it. writeImage() creates the target folder and saves
 * the picture as PNG or JPEG.
 */
#include "draw.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainterPath>
#include <QTextStream>

#include <cmath>

namespace datagen {

// The size is set in pixels, not points, so text comes out the same size whatever the screen's
// resolution.
QFont pixelFont(const QString& family, int pixels, bool bold, bool italic)
{
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void smooth(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QImage canvas(int width, int height, const QColor& background, qreal ratio)
{
    // The buffer is in device pixels: 300 x 200 at ratio 2 gives 600 x 400. The ratio set on the
    // image then lets a painter keep drawing in the logical 300 x 200 units.
    QImage image(qRound(width * ratio), qRound(height * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    return image;
}

QRectF area(const QImage& image)
{
    // For that 600 x 400 image at ratio 2, this returns the rectangle 0,0 to 300,200.
    return QRectF(QPointF(0, 0), image.deviceIndependentSize());
}

void label(QPainter& p, const QPointF& centre, const QString& text, const QColor& colour, const QFont& font,
           qreal halo)
{
    QFontMetricsF metrics(font);
    // The tight box is measured from the baseline origin, so its centre is an offset from the
    // point that addText() is given.
    const QRectF box = metrics.tightBoundingRect(text);
    // Centre the ink of the text, not its advance box, on the point.
    const QPointF origin(centre.x() - box.center().x(), centre.y() - box.center().y());
    QPainterPath path;
    path.addText(origin, font, text);
    p.save();
    // The white stroke is twice the halo wide, so it reaches one halo beyond the outline. The fill
    // drawn after it covers the inner half.
    if (halo > 0) {
        p.setPen(QPen(Qt::white, 2 * halo, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
    p.restore();
}

void segmentLabel(QPainter& p, const QPointF& a, const QPointF& b, const QPointF& away, const QString& text,
                  const QColor& colour, const QFont& font, qreal distance)
{
    const QPointF mid = (a + b) / 2;
    QLineF normal = QLineF(a, b).normalVector();
    QPointF n = normal.p2() - normal.p1();
    const qreal len = std::hypot(n.x(), n.y());
    n /= len;
    const QPointF toAway = away - mid;
    // A positive dot product means the normal points toward away, so it is flipped and the text
    // lands on the other side of the segment.
    if (n.x() * toAway.x() + n.y() * toAway.y() > 0)
        n = -n;
    label(p, mid + n * distance, text, colour, font);
}

void angleMark(QPainter& p, const QPointF& v, const QPointF& p1, const QPointF& p2, qreal radius,
               const QString& text, const QFont& font, qreal textDistance)
{
    // Qt angles grow counter-clockwise with y pointing down, hence the minus signs.
    const qreal a1 = std::atan2(-(p1.y() - v.y()), p1.x() - v.x()) * 180 / M_PI;
    const qreal a2 = std::atan2(-(p2.y() - v.y()), p2.x() - v.x()) * 180 / M_PI;
    qreal span = a2 - a1;
    // The span is brought into (-180, 180] so the arc takes the shorter way. For example, a1 = 170
    // and a2 = -170 give -340, which becomes 20.
    while (span > 180)
        span -= 360;
    while (span < -180)
        span += 360;
    p.save();
    p.setPen(solidPen(ink::angle, 1.3));
    p.setBrush(Qt::NoBrush);
    const QRectF box(v.x() - radius, v.y() - radius, 2 * radius, 2 * radius);
    // drawArc takes sixteenths of a degree.
    p.drawArc(box, qRound(a1 * 16), qRound(span * 16));
    p.restore();
    if (text.isEmpty())
        return;
    const qreal mid = (a1 + span / 2) * M_PI / 180;
    const qreal d = textDistance > 0 ? textDistance : radius + 8;
    // The sine is subtracted because the angles were measured with y pointing up.
    label(p, QPointF(v.x() + d * std::cos(mid), v.y() - d * std::sin(mid)), text, ink::angle, font);
}

void rightAngleMark(QPainter& p, const QPointF& v, const QPointF& p1, const QPointF& p2, qreal size)
{
    auto unit = [](QPointF d) {
        const qreal len = std::hypot(d.x(), d.y());
        return d / len;
    };
    const QPointF u1 = unit(p1 - v) * size;
    const QPointF u2 = unit(p2 - v) * size;
    p.save();
    p.setPen(solidPen(ink::angle, 1.2));
    p.setBrush(Qt::NoBrush);
    // The three points trace two sides of a square of the given size along the two arms, with its
    // far corner at v + u1 + u2.
    const QPointF corner[] = {v + u1, v + u1 + u2, v + u2};
    p.drawPolyline(corner, 3);
    p.restore();
}

QPen solidPen(const QColor& colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPen dashedPen(const QColor& colour, qreal width)
{
    QPen pen(colour, width, Qt::CustomDashLine, Qt::FlatCap, Qt::RoundJoin);
    pen.setDashPattern({3.5, 2.5});
    return pen;
}

void dot(QPainter& p, const QPointF& at, const QColor& colour, qreal radius)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(at, radius, radius);
    p.restore();
}

bool writeImage(const QImage& image, const QString& path)
{
    QTextStream err(stderr);
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        err << "cannot create folder " << info.absolutePath() << Qt::endl;
        return false;
    }
    QImageWriter writer(path);
    const QString suffix = info.suffix().toLower();
    // Any suffix other than png is written as JPEG at quality 92, so "out.webp" also becomes a
    // JPEG.
    writer.setFormat(suffix == QLatin1String("png") ? "png" : "jpg");
    if (suffix != QLatin1String("png"))
        writer.setQuality(92);
    if (!writer.write(image)) {
        err << "cannot write " << path << ": " << writer.errorString() << Qt::endl;
        return false;
    }
    return true;
}

} // namespace datagen
