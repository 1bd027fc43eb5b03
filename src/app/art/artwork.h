#pragma once
// The pictures that belong to the program itself: the start-up picture and the
// three about pictures. They are drawn at build time and built into the
// program as resources (":/art/..."), so they exist without the Data folder
// and the start-up window shows without drawing anything.
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace app {

enum class AboutKind { Geometry, Grapher, Notepad };

// Sizes in pixels: 6510 x 5130 and 5655 x 4455 twips.
inline constexpr QSize startupPictureSize{434, 342};
inline constexpr QSize aboutPictureSize{377, 297};

// File names of the pictures, in the generated folder and under ":/art/".
// Each has a companion drawn at twice the size for high-density screens,
// named by core::doubleSizeName ("startup@2x.png").
inline QString startupPictureFile()
{
    return QStringLiteral("startup.png");
}
inline QString aboutPictureFile(AboutKind kind)
{
    static const char* const names[] = {"about-geometry.png", "about-grapher.png", "about-notepad.png"};
    return QString::fromLatin1(names[int(kind)]);
}

// The texts the pictures show, line by line (for screen readers).
QStringList startupLines();
QStringList aboutLines(AboutKind kind);

// The pictures at `size` logical pixels, drawn with `ratio` device pixels per
// logical pixel (the image is size × ratio and carries that ratio).
// The start-up picture; its pure white parts are meant to be see-through.
QImage startupPicture(const QSize& size, qreal ratio = 1);
QImage aboutPicture(AboutKind kind, const QSize& size, qreal ratio = 1);

// The built-in picture ":/art/<file>" for a screen of the given pixel ratio:
// above 1 the companion drawn at twice the size, which covers the same
// logical size; a null picture when it is missing.
QPixmap artPicture(const QString& file, qreal devicePixelRatio);

} // namespace app
