#pragma once
// The application icon: a few flat layers on a 256-unit square, painted into
// pictures of any size and written as SVG text from the same paths, so the
// scalable icon and the pixel icons always show the same mark.
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QString>
#include <vector>

namespace packaging {

struct IconLayer {
    QPainterPath path;
    QColor fill;   // invalid: not filled
    QColor stroke; // invalid: not stroked
    double strokeWidth = 0;
};

// The side of the square the layers are drawn on.
inline constexpr int iconCanvas = 256;

// The layers from back to front: a blue tile, a white right triangle with its
// right-angle mark, and an amber parabola above it.
std::vector<IconLayer> iconLayers();

// The icon painted at size x size pixels on a transparent ground.
QImage iconPicture(int size);

// The icon as an SVG document.
QString iconSvg();

} // namespace packaging
