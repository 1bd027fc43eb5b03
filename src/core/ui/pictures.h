#pragma once
// Picture files: load (JPEG, BMP, PNG ...) and save (format by the name's
// extension: .jpg/.jpeg, .bmp, .png; any other name is written as BMP).
#include <QImage>
#include <QString>
#include <optional>

namespace core {

// The picture in the file, or nothing when it cannot be read.
std::optional<QImage> loadPicture(const QString& path);
// Loads programPath(relativeName).
std::optional<QImage> loadDataPicture(const QString& relativeName);

// Writes the picture atomically; a failure leaves any existing file untouched.
bool savePicture(const QImage& picture, const QString& path);

} // namespace core
