#pragma once
// A document as its recovery copy keeps it: the text with each line's own
// break, the encoding it is saved in, its file, caption and read-only lock.
// The text travels as UTF-16, so every character comes back as it was.
#include "core/logic/recovery.h"
#include "editor/logic/textfile.h"

#include <QString>
#include <optional>

namespace editor {

struct TextRecovery {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
    QString path; // empty for an untitled document
    bool holdsFile = true;
    QString caption;
    bool readOnly = false;
};

inline const QString textCopyKind = QStringLiteral("text");

// The details and payload of a copy of `document` (whose text is ignored).
QJsonObject textCopyDetails(const TextRecovery& document);
QByteArray textCopyPayload(QStringView text);

// The document a copy describes; nothing for a copy of something else or
// one whose details do not make sense.
std::optional<TextRecovery> readTextCopy(const core::RecoveryCopy& copy);

} // namespace editor
