#pragma once
// The pictures that belong to the program itself: the start-up picture and the
// three about pictures. They are drawn at build time and built into the
// program as resources (":/art/..."), so they exist without the Data folder
// and the start-up window shows without drawing anything.
#include <QImage>
#include <QString>

namespace app {

enum class AboutKind { Geometry, Grapher, Notepad };

// Sizes in pixels: 6510 x 5130 and 5655 x 4455 twips.
inline constexpr QSize startupPictureSize{434, 342};
inline constexpr QSize aboutPictureSize{377, 297};

// File names of the pictures, in the generated folder and under ":/art/".
inline QString startupPictureFile()
{
    return QStringLiteral("startup.png");
}
inline QString aboutPictureFile(AboutKind kind)
{
    static const char* const names[] = {"about-geometry.png", "about-grapher.png", "about-notepad.png"};
    return QString::fromLatin1(names[int(kind)]);
}

// The start-up picture; its pure white parts are meant to be see-through.
QImage startupPicture(const QSize& size);
QImage aboutPicture(AboutKind kind, const QSize& size);

} // namespace app
