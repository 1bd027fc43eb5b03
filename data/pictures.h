#pragma once
// The pictures of the Data folder, each with its path relative to the Data folder.
#include <QImage>
#include <QString>

#include <vector>

namespace datagen {

struct Picture {
    QString path; // relative to the Data folder, "/" separated
    QImage image;
};

// "Image/Shape/…": one drawing per figure kind, 161 × 153 px.
std::vector<Picture> shapePictures();

// "Image/Formula for/…": one formula sheet per figure family, 955 px wide.
std::vector<Picture> formulaPictures();

// "Image/LoadPicture.jpg" and the button pictures under "Image/Button/".
std::vector<Picture> framePictures();

} // namespace datagen
