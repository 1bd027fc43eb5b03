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

// Every function below draws its pictures at `ratio` device pixels per logical
// pixel: 1 for the pictures the program reads, 2 for their sharper companions.

// "Image/Shape/…": one drawing per figure kind, 161 × 153 px.
std::vector<Picture> shapePictures(qreal ratio);

// Draws the figure whose picture file is `file` ("Sphere.jpg") into the box
// (0, 0, shapeSize()) of the painter; false for an unknown name.
bool drawShape(QPainter& p, const QString& file);
QSize shapeSize();

// "Image/Formula for/…": one formula sheet per figure family, 955 px wide.
std::vector<Picture> formulaPictures(qreal ratio);

// "Image/LoadPicture.jpg" and the button pictures under "Image/Button/".
std::vector<Picture> framePictures(qreal ratio);

} // namespace datagen
