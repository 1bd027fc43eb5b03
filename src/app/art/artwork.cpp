/*
 * Draws the start-up and about pictures in code and supplies their texts and the built-in copies.
 * Both picture functions make an RGB32 image of size × ratio device pixels that carries the ratio,
 * so all coordinates below are logical pixels. Each fills the image white, lays a pale gradient,
 * adds the drawFigures group and writes lines from startupLines or aboutLines by index. artPicture
 * reads back from the resources the files these pictures were saved as.
 */
#include "app/art/artwork.h"

#include "core/logic/colornumber.h"
#include "core/ui/colors.h"
#include "core/ui/fonts.h"
#include "core/ui/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace app {
namespace {

const QColor accent = core::toColor(core::colours::highlight);
const QColor deepBlue(40, 52, 140);
const QColor paleBlue = core::toColor(core::colours::lightBlue);

// A small still life of figures: a triangle, a circle and a cube outline.
void drawFigures(QPainter& painter, const QRectF& area)
{
    // save and restore hand the caller back its own pen, brush and hints, so callers set their
    // text pen after this call.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Every measure scales with the area's height, so the group keeps its shape at any size.
    const double unit = area.height();
    QPen pen(accent, unit * 0.035);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);

    // The group is 1.95 units wide; centre it in the area.
    const QPointF origin(area.left() + (area.width() - 1.95 * unit) / 2, area.top());
    QPolygonF triangle;
    triangle << origin + QPointF(0.05 * unit, 0.95 * unit) << origin + QPointF(0.75 * unit, 0.95 * unit)
             << origin + QPointF(0.30 * unit, 0.15 * unit);
    painter.setBrush(QColor(128, 128, 255, 40));
    painter.drawPolygon(triangle);

    painter.setBrush(QColor(255, 200, 120, 60));
    painter.setPen(QPen(QColor(230, 140, 40), unit * 0.035));
    painter.drawEllipse(QRectF(origin + QPointF(0.62 * unit, 0.35 * unit), QSizeF(0.6 * unit, 0.6 * unit)));

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(60, 160, 110), unit * 0.035));
    const QRectF front(origin + QPointF(1.25 * unit, 0.40 * unit), QSizeF(0.5 * unit, 0.5 * unit));
    // The depth points up and right (negative y), so the back square sits 0.2 units higher; with
    // the front ending at 1.75 units this gives the 1.95-unit width the origin centres. The
    // polyline draws the left, top and right back edges, and the last line joins the remaining
    // corner.
    const QPointF depth(0.2 * unit, -0.2 * unit);
    painter.drawRect(front);
    painter.drawPolyline(QPolygonF{front.topLeft(), front.topLeft() + depth, front.topRight() + depth,
                                   front.bottomRight() + depth, front.bottomRight()});
    painter.drawLine(front.topRight(), front.topRight() + depth);
    painter.restore();
}

} // namespace

QImage startupPicture(const QSize& size, qreal ratio)
{
    // With ratio 2 and the 434 × 342 start-up size the image is 868 × 684 pixels, while the
    // painter still draws in 434 × 342 units.
    QImage picture(size * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // At 434 × 342 the card is 398 × 306; the figures take a band 40 in from its sides, 36 down
    // and 0.36 of its height (about 110) tall.
    const QRectF card = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(18, 18, -18, -18);
    QPainterPath outline;
    outline.addRoundedRect(card, 28, 28);
    QLinearGradient fill(card.topLeft(), card.bottomRight());
    fill.setColorAt(0, QColor(236, 240, 255));
    fill.setColorAt(1, paleBlue);
    painter.fillPath(outline, fill);
    painter.setPen(QPen(accent, 4));
    painter.drawPath(outline);

    drawFigures(painter, QRectF(card.left() + 40, card.top() + 36, card.width() - 80, card.height() * 0.36));

    painter.setPen(deepBlue);
    painter.setFont(core::font(core::segoeSemibold, 30, true));
    const QRectF titleArea(card.left(), card.top() + card.height() * 0.50, card.width(),
                           card.height() * 0.18);
    // lines needs at least three entries; the second line sits directly under the title box, which
    // starts at the card's middle.
    const QStringList lines = startupLines();
    painter.drawText(titleArea, Qt::AlignCenter, lines[0]);
    painter.setFont(core::font(QStringLiteral("宋体"), 16, false));
    painter.drawText(titleArea.translated(0, titleArea.height()), Qt::AlignCenter, lines[1]);
    painter.setPen(QColor(90, 96, 130));
    painter.setFont(core::font(core::segoeSemibold, 9, false));
    painter.drawText(card.adjusted(0, 0, 0, -16), Qt::AlignHCenter | Qt::AlignBottom, lines[2]);
    return picture;
}

namespace {

struct AboutText {
    const char* product;
    const char* tool;
    const char* line;
};

// The kind's number picks the row, so rows follow the order of AboutKind.
const AboutText& aboutText(AboutKind kind)
{
    static const AboutText texts[] = {
        {"Torvane", "几何计算器", "Geometry calculator for plane and solid figures"},
        {"Torvane", "函数计算器", "Function grapher with analysis report"},
        {"Torvane", "文本编辑器", "Text editor with find, replace and night theme"},
    };
    return texts[int(kind)];
}

} // namespace

QStringList aboutLines(AboutKind kind)
{
    const AboutText& text = aboutText(kind);
    return {QString::fromUtf8(text.product) + QLatin1Char(' ') + QString::fromUtf8(text.tool),
            QString::fromUtf8(text.line), QStringLiteral("Version 1.0"),
            QStringLiteral("Click or press a key to close")};
}

QStringList startupLines()
{
    return {QStringLiteral("Torvane"), QStringLiteral("几何计算器"), QStringLiteral("Loading ...")};
}

QImage aboutPicture(AboutKind kind, const QSize& size, qreal ratio)
{
    const QStringList lines = aboutLines(kind);

    QImage picture(size * ratio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // At 297 pixels high the band is about 125 tall; the 44-high title starts 14 below it, then
    // two 24-high lines follow.
    const QRectF band(0, 0, size.width(), size.height() * 0.42);
    QLinearGradient fill(band.topLeft(), band.bottomRight());
    fill.setColorAt(0, QColor(236, 240, 255));
    fill.setColorAt(1, paleBlue);
    painter.fillRect(band, fill);
    drawFigures(painter, QRectF(band.left() + 40, band.top() + 28, band.width() - 80, band.height() - 56));

    painter.setPen(deepBlue);
    painter.setFont(core::font(core::segoeSemibold, 24, true));
    QRectF line(0, band.bottom() + 14, size.width(), 44);
    painter.drawText(line, Qt::AlignCenter, lines[0]);
    painter.setPen(QColor(70, 76, 110));
    painter.setFont(core::font(core::segoeSemibold, 10, false));
    line.translate(0, 48);
    line.setHeight(24);
    painter.drawText(line, Qt::AlignCenter, lines[1]);
    line.translate(0, 24);
    painter.drawText(line, Qt::AlignCenter, lines[2]);
    painter.setPen(QColor(140, 140, 160));
    painter.setFont(core::font(core::segoeSemibold, 8.5, false));
    painter.drawText(QRectF(0, 0, size.width(), size.height() - 14), Qt::AlignHCenter | Qt::AlignBottom,
                     lines[3]);
    return picture;
}

QPixmap artPicture(const QString& file, qreal devicePixelRatio)
{
    const QString prefix = QStringLiteral(":/art/");
    // Any ratio above 1, 1.5 included, takes the double-size file, whose ratio of 2 makes it cover
    // the same logical size. Without it the plain file is used; a missing plain file gives a null
    // pixmap.
    if (devicePixelRatio > 1) {
        QImage sharp(prefix + core::doubleSizeName(file));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2);
            return QPixmap::fromImage(sharp);
        }
    }
    return QPixmap::fromImage(QImage(prefix + file));
}

} // namespace app
