#pragma once
// Picture files made to attack a picture loader: headers that claim enormous
// sizes (with valid checksums), real pictures cut short, and the encoders to
// make real pictures. Shared by the loader's tests and the window tests.
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QString>
#include <QTemporaryDir>
#include <QtEndian>

namespace hostile {

// A picture with detail everywhere, so a cut anywhere changes what decodes.
inline QImage sample(int width = 64, int height = 48)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::blue, 2));
    for (int x = 0; x < width; x += 6)
        painter.drawLine(x, 0, width - x, height);
    painter.fillRect(0, 0, width / 4, height / 4, Qt::red);
    return image;
}

inline QByteArray encode(const QImage& image, const char* format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

inline quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

inline QByteArray littleEndian(quint32 value, int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((value >> (8 * i)) & 0xFF);
    return bytes;
}

inline QByteArray pngChunk(const QByteArray& type, const QByteArray& data)
{
    return bigEndian32(quint32(data.size())) + type + data + bigEndian32(crc32(type + data));
}

// A well-formed PNG header (valid checksums) claiming width × height, with a
// little pixel data and an end chunk.
inline QByteArray pngClaiming(quint32 width, quint32 height)
{
    const QByteArray header =
        bigEndian32(width) + bigEndian32(height) + QByteArray("\x08\x02\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) +
           pngChunk("IDAT", qCompress(QByteArray(64, '\0')).mid(4)) + pngChunk("IEND", {});
}

// A 24-bit BMP header claiming width × height, followed by a few pixels.
inline QByteArray bmpClaiming(quint32 width, quint32 height)
{
    QByteArray bytes("BM");
    bytes += littleEndian(54 + 64, 4) + littleEndian(0, 4) + littleEndian(54, 4);
    bytes += littleEndian(40, 4) + littleEndian(width, 4) + littleEndian(height, 4);
    bytes += littleEndian(1, 2) + littleEndian(24, 2) + littleEndian(0, 4) + littleEndian(0, 4);
    bytes += littleEndian(2835, 4) + littleEndian(2835, 4) + littleEndian(0, 4) + littleEndian(0, 4);
    return bytes + QByteArray(64, '\x7f');
}

// A real JPEG whose frame header is changed to claim width × height.
inline QByteArray jpegClaiming(quint16 width, quint16 height)
{
    QByteArray bytes = encode(sample(), "jpg");
    const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    Q_ASSERT(frame > 0);
    qToBigEndian(height, bytes.data() + frame + 5);
    qToBigEndian(width, bytes.data() + frame + 7);
    return bytes;
}

inline QByteArray cut(const QByteArray& bytes, double keep)
{
    return bytes.left(qsizetype(double(bytes.size()) * keep));
}

inline QString write(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}
} // namespace hostile
