#pragma once
// The drawing board's recovery copy: the picture the board shows, as PNG.
#include "core/logic/recovery.h"

#include <QImage>
#include <functional>
#include <optional>

namespace palette {

inline const QString drawingCopyKind = QStringLiteral("drawing");
inline const QString drawingCopyKey = QStringLiteral("drawing");

// The payload of a copy of `picture`, encoded where the function runs.
std::function<QByteArray()> drawingCopyPayload(const QImage& picture);
// The picture of a drawing copy; nothing for anything else or a picture that
// does not decode.
std::optional<QImage> readDrawingCopy(const core::RecoveryCopy& copy);

} // namespace palette
