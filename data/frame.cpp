// The main window's background and the button pictures of the main window and the result card.
#include "draw.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace datagen {
namespace {

// The result card's top strip, colour number 16764864.
const QColor stripColour(192, 204, 255);

// Unlike canvas, which is opaque, this image starts fully transparent in premultiplied ARGB, so
// the rounded corners and the drop shadow of a button blend with whatever lies behind them. The
// pixel size is the logical size times the ratio, rounded, and the device pixel ratio lets a
// painter keep working in logical pixels: 134 × 26 at ratio 2 gives 268 × 52 device pixels.
QImage transparentCanvas(int width, int height, qreal ratio)
{
    QImage image(qRound(width * ratio), qRound(height * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

// A calm, light surface: a soft diagonal gradient, a faint grid and a few very pale
// geometric outlines, so that dark and blue captions stay legible anywhere on it.
QImage background(qreal ratio)
{
    // pixels(9720) = (9720 + 7) / 15 = 648 and pixels(5895) = 393, so the background is 648 × 393
    // logical pixels.
    const int w = pixels(9720), h = pixels(5895);
    QImage image = canvas(w, h, Qt::white, ratio);
    QPainter p(&image);
    smooth(p);
    QLinearGradient wash(0, 0, w, h);
    wash.setColorAt(0, QColor(250, 252, 255));
    wash.setColorAt(0.55, QColor(240, 245, 253));
    wash.setColorAt(1, QColor(231, 238, 250));
    p.fillRect(area(image), wash);

    // Grid lines have alpha 22 of 255 and sit every 24 px from 12. The half-pixel offset puts each
    // 1 px stroke on a single pixel row or column at ratio 1, so it is not smeared across two.
    p.setPen(QPen(QColor(120, 150, 210, 22), 1));
    for (int x = 12; x < w; x += 24)
        p.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, h));
    for (int y = 12; y < h; y += 24)
        p.drawLine(QPointF(0, y + 0.5), QPointF(w, y + 0.5));

    // Outlines only. The shapes reach past the edges (the triangle starts at x = −30, the
    // rectangle at y = −40, the circles centred 70 px from the right edge with radius 120), so
    // only fragments of them show.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 120, 200, 26), 2));
    p.drawEllipse(QPointF(w - 70, h - 60), 120, 120);
    p.drawEllipse(QPointF(w - 70, h - 60), 80, 80);
    const QPointF tri[] = {{-30, h - 10.0}, {150, h - 10.0}, {40, h - 190.0}};
    p.drawPolygon(tri, 3);
    p.drawRect(QRectF(w * 0.52, -40, 150, 110));

    // A soft light patch behind the centre keeps the input panel especially clean.
    QRadialGradient glow(QPointF(w * 0.45, h * 0.45), w * 0.45);
    // The glow is painted last, so it lightens the wash, grid and outlines alike. It fades from
    // alpha 110 white at the centre to nothing at radius w × 0.45, about 292 px.
    glow.setColorAt(0, QColor(255, 255, 255, 110));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(area(image), glow);
    p.end();
    return image;
}

// A rounded button with a glossy two-tone face and a caption.
QImage button(int w, int h, const QColor& top, const QColor& bottom, const QString& caption,
              const QColor& captionColour, qreal ratio, void (*icon)(QPainter&, const QRectF&) = nullptr)
{
    QImage image = transparentCanvas(w, h, ratio);
    QPainter p(&image);
    smooth(p);
    // The body is inset 1 px at the top and sides and 1.5 px at the bottom, leaving room for the
    // shadow, which is shifted 1.2 px down.
    const QRectF body = area(image).adjusted(1, 1, -1, -1.5);
    const qreal radius = 7;

    // Drop shadow.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 40, 45));
    p.drawRoundedRect(body.translated(0, 1.2), radius, radius);

    // The stops at 0.5 and 0.51 make an almost hard break across the middle. The top half runs
    // from a lighter top colour to the top colour, the bottom half from a lighter bottom colour to
    // the bottom colour, which gives the glossy look.
    QLinearGradient face(body.topLeft(), body.bottomLeft());
    face.setColorAt(0, top.lighter(118));
    face.setColorAt(0.5, top);
    face.setColorAt(0.51, bottom.lighter(108));
    face.setColorAt(1, bottom);
    p.setBrush(face);
    p.setPen(QPen(bottom.darker(140), 1));
    p.drawRoundedRect(body, radius, radius);
    // Inner highlight along the top edge.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    // Inset by 1 px with the radius reduced by 1 so the highlight follows the outer curve.
    p.drawRoundedRect(body.adjusted(1, 1, -1, -1), radius - 1, radius - 1);

    QRectF text = body;
    // With an icon, a 14 px square 8 px from the left edge takes the icon, and the caption is
    // centred in what remains to its right, starting 24 px from the body's left edge.
    if (icon) {
        const QRectF iconBox(body.left() + 8, body.center().y() - 7, 14, 14);
        icon(p, iconBox);
        text.setLeft(iconBox.right() + 2);
    }
    const QFont font = pixelFont(liberationFamily, 14, true);
    // Halo 0, because the caption sits on a plain face rather than over lines.
    label(p, text.center(), caption, captionColour, font, 0);
    p.end();
    return image;
}

void equalsIcon(QPainter& p, const QRectF& box)
{
    // Two white bars 4.5 px in from the top and bottom of the 14 px box, so they lie 5 px apart.
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(box.left() + 2, box.top() + 4.5), QPointF(box.right() - 2, box.top() + 4.5));
    p.drawLine(QPointF(box.left() + 2, box.bottom() - 4.5), QPointF(box.right() - 2, box.bottom() - 4.5));
}

void eraserIcon(QPainter& p, const QRectF& box)
{
    // save and restore keep the translation and rotation from reaching the caption drawn after the
    // icon.
    p.save();
    p.translate(box.center());
    p.rotate(-35);
    p.setPen(QPen(QColor(120, 40, 20), 1));
    p.setBrush(QColor(255, 235, 225));
    // A 14 × 8 eraser centred on the origin, tilted by the rotation; its right half is painted
    // over in red.
    p.drawRoundedRect(QRectF(-7, -4, 14, 8), 2, 2);
    p.setBrush(QColor(235, 120, 90));
    p.drawRoundedRect(QRectF(0, -4, 7, 8), 2, 2);
    p.restore();
}

QImage calculateButton(qreal ratio)
{
    // 134 × 26 px: pixels(2005) = 134 and pixels(390) = 26.
    return button(pixels(2005), pixels(390), QColor(78, 128, 226), QColor(40, 86, 182),
                  QStringLiteral("Calculate"), Qt::white, ratio, equalsIcon);
}

QImage clearButton(qreal ratio)
{
    // 98 × 26 px, a pale grey face with a dark red caption.
    return button(pixels(1470), pixels(390), QColor(250, 250, 252), QColor(220, 224, 234),
                  QStringLiteral("Clear"), QColor(150, 40, 30), ratio, eraserIcon);
}

// A small camera on a rounded key, sitting on the card's strip.
QImage catchButton(qreal ratio)
{
    const int w = pixels(510), h = pixels(405);
    // 34 × 27 px on an opaque canvas in the strip colour rather than a transparent one, so the
    // corners outside the key match the strip the button sits on.
    QImage image = canvas(w, h, stripColour, ratio);
    QPainter p(&image);
    smooth(p);
    const QRectF key = area(image).adjusted(2, 2, -2, -3);
    QLinearGradient face(key.topLeft(), key.bottomLeft());
    face.setColorAt(0, QColor(255, 255, 255));
    face.setColorAt(1, QColor(222, 228, 252));
    p.setPen(QPen(QColor(70, 90, 170), 1));
    p.setBrush(face);
    p.drawRoundedRect(key, 5, 5);

    const QPointF c = key.center() + QPointF(0, 0.5);
    const QRectF body(c.x() - 10, c.y() - 6, 20, 13);
    p.setPen(QPen(QColor(30, 45, 110), 1.2));
    p.setBrush(QColor(60, 80, 150));
    QPainterPath camera;
    camera.addRoundedRect(body, 2.5, 2.5);
    camera.addRect(QRectF(c.x() - 4.5, body.top() - 3, 9, 3.5));
    // The 9 × 3.5 viewfinder overlaps the body top by 0.5 px. simplified() merges the two
    // rectangles into one outline, so no seam is stroked between them.
    p.drawPath(camera.simplified());
    p.setBrush(QColor(225, 232, 255));
    p.drawEllipse(QPointF(c.x(), c.y() + 0.5), 4.6, 4.6);
    p.setBrush(QColor(40, 60, 130));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(c.x(), c.y() + 0.5), 2.2, 2.2);
    p.setBrush(QColor(255, 210, 90));
    p.drawEllipse(QPointF(body.right() - 3.2, body.top() + 2.8), 1.3, 1.3);
    p.end();
    return image;
}

// The card's banner: the name beside a small emblem. The picture box sits 8 px above the
// strip, so the visible part is the lower 25 px and everything is centred there.
QImage banner(qreal ratio)
{
    // 185 × 33 px. With hiddenTop = 120 / 15 = 8, midY = 8 + (33 − 8) / 2 = 20.5.
    const int w = pixels(2775), h = pixels(495);
    QImage image = canvas(w, h, stripColour, ratio);
    QPainter p(&image);
    smooth(p);
    const qreal hiddenTop = 120.0 / 15;
    const qreal midY = hiddenTop + (h - hiddenTop) / 2;

    // Emblem: a triangle inside a circle.
    const QPointF centre(16, midY);
    p.setPen(QPen(QColor(40, 70, 170), 1.6));
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(centre, 9, 9);
    // The vertices lie 8 px from the centre at 90°, −30° and 210° (6.9 ≈ 8 cos 30°, 4 = 8 sin
    // 30°), so the triangle sits just inside the 9 px circle.
    const QPointF tri[] = {centre + QPointF(0, -8), centre + QPointF(6.9, 4), centre + QPointF(-6.9, 4)};
    p.setBrush(QColor(255, 180, 60));
    p.setPen(QPen(QColor(170, 60, 20), 1.2));
    p.drawPolygon(tri, 3);

    const QFont font = pixelFont(liberationFamily, 19, true, true);
    QFontMetricsF metrics(font);
    const QString name = QStringLiteral("Torvane");
    const qreal textWidth = metrics.horizontalAdvance(name);
    // label centres its text, so centring at 32 + width / 2 puts the left edge at 32, just right
    // of the emblem, which ends at x = 25.
    label(p, QPointF(32 + textWidth / 2, midY), name, QColor(25, 45, 130), font, 0);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
    p.drawLine(QPointF(32, midY + 10), QPointF(32 + textWidth, midY + 10));
    p.end();
    return image;
}

} // namespace

// The paths are the names the program reads. The caller writes the ratio 2 drawings under the
// double-size name.
std::vector<Picture> framePictures(qreal ratio)
{
    return {
        {QStringLiteral("Image/LoadPicture.jpg"), background(ratio)},
        {QStringLiteral("Image/Button/calc.png"), calculateButton(ratio)},
        {QStringLiteral("Image/Button/cleara.png"), clearButton(ratio)},
        {QStringLiteral("Image/Button/catch.png"), catchButton(ratio)},
        {QStringLiteral("Image/Button/banner.png"), banner(ratio)},
    };
}

} // namespace datagen
