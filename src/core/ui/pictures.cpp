#include "core/ui/pictures.h"

#include "core/logic/programfolder.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

namespace core {

std::optional<QImage> loadPicture(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    QImageReader reader(resolveCaseInsensitive(path));
    reader.setDecideFormatFromContent(true);
    QImage picture = reader.read();
    if (picture.isNull())
        return std::nullopt;
    return picture;
}

std::optional<QImage> loadDataPicture(const QString& relativeName)
{
    return loadPicture(programPath(relativeName));
}

bool savePicture(const QImage& picture, const QString& path)
{
    if (path.isEmpty() || picture.isNull())
        return false;
    const QString suffix = QFileInfo(path).suffix().toLower();
    const char* format = "BMP";
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        format = "JPG";
    else if (suffix == QLatin1String("png"))
        format = "PNG";

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
    if (!opaque.save(&buffer, format, format[0] == 'J' ? 95 : -1))
        return false;

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The bytes are pushed out before the commit: a write that fails only
    // then (a full disk) would otherwise be renamed over the old file,
    // because commit() does not see an error of its own final flush.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace core
