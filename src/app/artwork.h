#pragma once
// The pictures that belong to the program itself: the start-up picture and the
// three about pictures. Drawn in code, so they exist without the Data folder.
#include <QImage>

namespace app {

enum class AboutKind { Geometry, Grapher, Notepad };

// The start-up picture; its pure white parts are meant to be see-through.
QImage startupPicture(const QSize& size);
QImage aboutPicture(AboutKind kind, const QSize& size);

} // namespace app
