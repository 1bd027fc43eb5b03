#pragma once
// Picture files: load (JPEG, PNG, BMP) and save (format by the name's
// extension: .jpg/.jpeg, .bmp, .png; any other name is written as BMP).
#include "core/logic/savefile.h"

#include <QImage>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace core {

// How large a picture the loader accepts. A file whose header claims more is
// refused before anything is decoded, and so is a file of more bytes than
// maxPixels pixels at four bytes each could need.
struct PictureLimits {
    int maxSide = 20000;           // pixels along either side
    qint64 maxPixels = 50'000'000; // width × height (a 48-megapixel photo fits)
    int allocationMegabytes = 256; // what a decoder may allocate for one picture
};

// The picture in the file, or nothing when it cannot be read. Only whole
// JPEG, PNG and BMP files within the limits are read: a file that claims more
// pixels than the limits allow, a cut-off file, a file of another format or
// something that is not a regular file is refused, so a caller never shows a
// half-decoded picture.
std::optional<QImage> loadPicture(const QString& path, const PictureLimits& limits = {});

// Whether `path` is a regular file that starts as a JPEG, PNG or BMP file
// does (a cheap check before anything is decoded).
bool isPictureFile(const QString& path);

// Loads programPath(relativeName).
std::optional<QImage> loadDataPicture(const QString& relativeName);

// The name of a picture's companion drawn at twice the size:
// "\Data\Image\Shape\Sphere.jpg" -> "\Data\Image\Shape\Sphere@2x.jpg".
QString doubleSizeName(const QString& name);

// A Data folder picture for a screen of the given device pixel ratio: above 1,
// the companion drawn at twice the size when it can be read, with its device
// pixel ratio set to 2 so that it covers the same logical size as the
// picture itself; otherwise (or when the companion is missing) the picture.
std::optional<QImage> loadDataPicture(const QString& relativeName, qreal devicePixelRatio);

// Writes the picture through saveFile (atomically, never over a read-only
// file); a failure leaves any existing file untouched and says why.
SaveResult savePicture(const QImage& picture, const QString& path);

} // namespace core
