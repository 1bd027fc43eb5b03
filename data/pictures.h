#pragma once
// The pictures of the Data folder, each with its path relative to the Data folder.
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>

#include <vector>

namespace datagen {

struct Picture {
    QString path; // relative to the Data folder, "/" separated
    QImage image;
    bool laidOut = true; // false when some text did not fit; the generator then fails
};

// "Image/Shape/…": one drawing per figure kind, 161 × 153 px.
std::vector<Picture> shapePictures();

// Draws the figure whose picture file is `file` ("Sphere.jpg") into the box
// (0, 0, shapeSize()) of the painter; false for an unknown name.
bool drawShape(QPainter& p, const QString& file);
QSize shapeSize();

// "Image/Formula for/…": one formula sheet per figure family, 955 px wide.
std::vector<Picture> formulaPictures();

// "Image/LoadPicture.jpg" and the button pictures under "Image/Button/".
std::vector<Picture> framePictures();

} // namespace datagen
