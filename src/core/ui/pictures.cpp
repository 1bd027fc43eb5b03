#include "core/ui/pictures.h"

#include "core/logic/programfolder.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cstring>
#include <limits>

namespace core {
namespace {

// Reads a little-endian whole number of `size` bytes at `at`.
quint32 littleEndian(const uchar* data, qint64 at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | data[at + i];
    return value;
}

// True when the JPEG stream runs to its end-of-image marker. Walks the
// segments by their lengths and the entropy-coded data of each scan to the
// next marker; a file cut off anywhere never reaches the end marker. (Bytes
// between segments are skipped the way decoders skip them.)
bool jpegIsWhole(const uchar* data, qint64 size)
{
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8)
        return false;
    qint64 at = 2;
    while (at < size) {
        const void* next = std::memchr(data + at, 0xFF, std::size_t(size - at));
        if (!next)
            return false;
        at = static_cast<const uchar*>(next) - data;
        while (at < size && data[at] == 0xFF) // fill bytes before a marker
            ++at;
        if (at >= size)
            return false;
        const uchar marker = data[at++];
        if (marker == 0xD9) // end of image
            return true;
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // no length follows
        if (at + 2 > size)
            return false;
        const qint64 length = (qint64(data[at]) << 8) | data[at + 1];
        if (length < 2)
            return false;
        at += length;
        if (marker != 0xDA)
            continue;
        // Scan data: 0xFF 0x00 is a data byte, 0xFF 0xD0..0xD7 a restart;
        // any other 0xFF pair starts the next marker.
        while (at < size) {
            const void* ff = std::memchr(data + at, 0xFF, std::size_t(size - at));
            if (!ff)
                return false;
            at = static_cast<const uchar*>(ff) - data;
            if (at + 1 >= size)
                return false;
            const uchar following = data[at + 1];
            if (following == 0x00 || (following >= 0xD0 && following <= 0xD7))
                at += 2;
            else
                break;
        }
    }
    return false;
}

// True when the BMP file holds all the pixel data its header describes.
bool bmpIsWhole(const uchar* data, qint64 size)
{
    if (size < 26)
        return false;
    const qint64 offset = littleEndian(data, 10, 4);
    const quint32 headerSize = littleEndian(data, 14, 4);
    qint64 width = 0, height = 0, bitsPerPixel = 0, compression = 0, imageSize = 0;
    if (headerSize == 12) { // the old OS/2 header
        width = littleEndian(data, 18, 2);
        height = littleEndian(data, 20, 2);
        bitsPerPixel = littleEndian(data, 24, 2);
    } else {
        if (size < 38)
            return false;
        width = qint32(littleEndian(data, 18, 4));
        height = qint32(littleEndian(data, 22, 4));
        bitsPerPixel = littleEndian(data, 28, 2);
        compression = littleEndian(data, 30, 4);
        imageSize = littleEndian(data, 34, 4);
    }
    width = qAbs(width);
    height = qAbs(height);
    if (width > (1 << 20) || height > (1 << 20) || bitsPerPixel > 64)
        return false;
    constexpr qint64 runLength8 = 1, runLength4 = 2;
    if (compression == runLength8 || compression == runLength4)
        return imageSize > 0 && offset + imageSize <= size;
    const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    return offset + rowBytes * height <= size;
}

// Sets the decoders' allocation limit for one read and puts the old one back.
class AllocationLimit {
public:
    explicit AllocationLimit(int megabytes) : previous_(QImageReader::allocationLimit())
    {
        QImageReader::setAllocationLimit(megabytes);
    }
    ~AllocationLimit() { QImageReader::setAllocationLimit(previous_); }
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;

private:
    int previous_;
};

bool withinLimits(const QSize& size, const PictureLimits& limits)
{
    return size.isValid() && !size.isEmpty() && size.width() <= limits.maxSide &&
           size.height() <= limits.maxSide && qint64(size.width()) * size.height() <= limits.maxPixels;
}

} // namespace

bool isPictureFile(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = file.read(8);
    return start.startsWith("\xFF\xD8\xFF") || start.startsWith("\x89PNG\r\n\x1A\n") ||
           start.startsWith("BM");
}

std::optional<QImage> loadPicture(const QString& path, const PictureLimits& limits)
{
    if (path.isEmpty())
        return std::nullopt;
    // Only regular files: a folder, a pipe or a device could block or never end.
    QFile file(resolveCaseInsensitive(path));
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly) || file.size() <= 0)
        return std::nullopt;

    // The whole file is read at once (a mapped file cut short by another
    // program while it is decoded would end the program). No picture within
    // the limits takes more bytes than its pixels at four bytes each.
    const qint64 size = file.size();
    if (size > limits.maxPixels * 4 + (1 << 20))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (bytes.size() != size)
        return std::nullopt;
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);

    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if (format != "jpeg" && format != "png" && format != "bmp")
        return std::nullopt;
    QSize claimed = reader.size();
    // A BMP stored top row first reports a negative height.
    if (format == "bmp" && claimed.height() < 0 && claimed.height() > std::numeric_limits<int>::min())
        claimed.setHeight(-claimed.height());
    if (!withinLimits(claimed, limits))
        return std::nullopt;
    // The PNG decoder refuses a cut-off file itself; the JPEG and BMP
    // decoders would fill the missing part in, so those are checked first.
    if (format == "jpeg" && !jpegIsWhole(data, size))
        return std::nullopt;
    if (format == "bmp" && !bmpIsWhole(data, size))
        return std::nullopt;

    QImage picture;
    {
        const AllocationLimit allocation(limits.allocationMegabytes);
        picture = reader.read();
    }
    if (picture.isNull() || picture.size() != claimed)
        return std::nullopt;
    return picture;
}

std::optional<QImage> loadDataPicture(const QString& relativeName)
{
    return loadPicture(programPath(relativeName));
}

QString doubleSizeName(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const qsizetype separator =
        std::max(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/')));
    if (dot <= separator + 1)
        return name + QStringLiteral("@2x");
    return name.left(dot) + QStringLiteral("@2x") + name.mid(dot);
}

std::optional<QImage> loadDataPicture(const QString& relativeName, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1) {
        if (auto sharp = loadDataPicture(doubleSizeName(relativeName))) {
            // The companion stands in only when it is exactly twice the picture.
            const QSize plain = QImageReader(resolveCaseInsensitive(programPath(relativeName))).size();
            if (sharp->size() == plain * 2) {
                sharp->setDevicePixelRatio(2);
                return sharp;
            }
        }
    }
    return loadDataPicture(relativeName);
}

SaveResult savePicture(const QImage& picture, const QString& path)
{
    if (picture.isNull())
        return SaveResult::failed(QCoreApplication::translate("core::SaveResult", "there is no picture"));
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
        return SaveResult::failed(
            QCoreApplication::translate("core::SaveResult", "the picture could not be encoded"));
    return saveFile(path, bytes);
}

} // namespace core
