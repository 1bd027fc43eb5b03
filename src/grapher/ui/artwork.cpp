/*
 * Paints the window's artwork with QPainter: a command button face as a pixmap sized for the
 * screen's pixel ratio, and a background image that shades from top to bottom. buttonPicture
 * allocates the image in device pixels but sets its device pixel ratio, so every coordinate after
 * that is in logical pixels. It then layers a shadow, a gradient face, an inner highlight and the
 * centred bold word.
 */
#include "grapher/ui/artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <cmath>

namespace grapher {

QPixmap buttonPicture(const QString& word, QSize size, qreal pixelRatio)
{
    // Rounded to whole device pixels: a 156×28 logical button at ratio 1.5 becomes a 234×42 image.
    const QSize pixels(int(std::lround(size.width() * pixelRatio)),
                       int(std::lround(size.height() * pixelRatio)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    // The corners outside the rounded face must start transparent, or they would show through as
    // garbage.
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF face = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -1.5);
    const qreal radius = 6;

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 60, 40)); // shadow
    painter.drawRoundedRect(face.translated(0, 1.2), radius, radius);

    QLinearGradient fill(face.topLeft(), face.bottomLeft());
    fill.setColorAt(0, QColor(236, 244, 255));
    fill.setColorAt(0.5, QColor(205, 224, 255));
    // Stops at 0.5 and 0.51 give an almost sharp change of tone halfway down the face.
    fill.setColorAt(0.51, QColor(184, 208, 252));
    fill.setColorAt(1, QColor(162, 192, 248));
    painter.setBrush(fill);
    painter.setPen(QPen(QColor(92, 124, 196), 1));
    painter.drawRoundedRect(face, radius, radius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 120), 1));
    painter.drawRoundedRect(face.adjusted(1, 1, -1, -1), radius - 1, radius - 1);

    QFont font = painter.font();
    // Half the button's height, but never under 10 pixels: a 28-pixel button gets 14-pixel text.
    font.setPixelSize(qMax(10, int(size.height() * 0.5)));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(28, 52, 130));
    painter.drawText(face, Qt::AlignCenter, word);
    painter.end();
    return QPixmap::fromImage(image);
}

QImage backgroundPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient shade(0, 0, 0, size.height());
    shade.setColorAt(0, QColor(244, 248, 255));
    shade.setColorAt(0.6, QColor(222, 232, 250));
    shade.setColorAt(1, QColor(190, 208, 240));
    painter.fillRect(image.rect(), shade);
    return image;
}

} // namespace grapher
