#pragma once
// The pictures the grapher window carries with it: the command buttons and
// the window's background.
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace grapher {

// A command button: its word on a light blue face with rounded corners, at
// `size` logical pixels for a screen of the given pixel ratio.
QPixmap buttonPicture(const QString& word, QSize size, qreal pixelRatio);

// A pale blue surface that shades darker towards the bottom.
QImage backgroundPicture(QSize size);

} // namespace grapher
