/*
 * Wraps the board's picture as a PNG recovery payload and reads it back, giving nothing for a copy
 * of another kind or for bytes that do not decode.
 */
#include "palette/ui/drawingrecovery.h"

#include <QBuffer>

namespace palette {

std::function<QByteArray()> drawingCopyPayload(const QImage& picture)
{
    // The picture is captured by value, so the encoding happens only when the store calls the
    // function.
    return [picture] {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        return bytes;
    };
}

std::optional<QImage> readDrawingCopy(const core::RecoveryCopy& copy)
{
    if (copy.kind != drawingCopyKind)
        return std::nullopt;
    QImage picture;
    if (!picture.loadFromData(copy.payload, "PNG") || picture.isNull())
        return std::nullopt;
    return picture;
}

} // namespace palette
