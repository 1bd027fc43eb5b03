/*
 * Writes and reads the recovery copy of a text document. textCopyDetails puts the encoding, path,
 * caption and flags into a JSON object, and textCopyPayload stores the text as little-endian
 * UTF-16 bytes. readTextCopy checks both parts and rebuilds the document. The four built-in
 * encodings are stored under the fixed lower-case names of encodingNames; any other is stored by
 * its catalogue name and must be found again by findEncoding when the copy is read.
 */
#include "editor/logic/textrecovery.h"

#include "editor/logic/encodings.h"

#include <QtEndian>
#include <array>
#include <utility>

namespace editor {
namespace {

// readTextCopy matches stored names against these exact strings, so a copy written under a changed
// name no longer reads.
const std::array<std::pair<TextEncoding, QString>, 4> encodingNames = {{
    {TextEncoding::Utf8, QStringLiteral("utf-8")},
    {TextEncoding::Utf8WithBom, QStringLiteral("utf-8-bom")},
    {TextEncoding::Gb18030, QStringLiteral("gb18030")},
    {TextEncoding::Latin1, QStringLiteral("latin-1")},
}};

} // namespace

QJsonObject textCopyDetails(const TextRecovery& document)
{
    // A named encoding is kept by its name.
    QString encoding = document.encoding.name();
    for (const auto& [value, name] : encodingNames)
        if (value == document.encoding)
            encoding = name;
    return QJsonObject{
        {QStringLiteral("encoding"), encoding},
        {QStringLiteral("path"), document.path},
        {QStringLiteral("holdsFile"), document.holdsFile},
        {QStringLiteral("caption"), document.caption},
        {QStringLiteral("readOnly"), document.readOnly},
    };
}

QByteArray textCopyPayload(QStringView text)
{
    // Two bytes per code unit. qToLittleEndian writes every one of them, so the uninitialised
    // buffer ends up fully filled.
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    qToLittleEndian<quint16>(text.utf16(), text.size(), bytes.data());
    return bytes;
}

std::optional<TextRecovery> readTextCopy(const core::RecoveryCopy& copy)
{
    // A payload of odd size cannot hold whole code units.
    if (copy.kind != textCopyKind || copy.payload.size() % 2 != 0)
        return std::nullopt;
    const QJsonObject& details = copy.details;
    const QJsonValue encoding = details.value(QStringLiteral("encoding"));
    const QJsonValue path = details.value(QStringLiteral("path"));
    const QJsonValue holdsFile = details.value(QStringLiteral("holdsFile"));
    const QJsonValue caption = details.value(QStringLiteral("caption"));
    const QJsonValue readOnly = details.value(QStringLiteral("readOnly"));
    // An empty caption is rejected just as a missing one is.
    if (!path.isString() || !holdsFile.isBool() || !caption.isString() || caption.toString().isEmpty() ||
        !readOnly.isBool())
        return std::nullopt;
    TextRecovery document;
    bool known = false;
    for (const auto& [value, name] : encodingNames)
        if (encoding.toString() == name) {
            document.encoding = value;
            known = true;
        }
    // A missing or non-string encoding gives an empty string here, which matches none of the
    // built-in names.
    if (!known && findEncoding(encoding.toString())) {
        // The document keeps the name as findEncoding reports it.
        document.encoding = TextEncoding::named(findEncoding(encoding.toString())->name);
        known = true;
    }
    if (!known)
        return std::nullopt;
    // Half the payload size in code units: a payload of 10 bytes gives 5 code units.
    document.text.resize(copy.payload.size() / 2);
    qFromLittleEndian<quint16>(copy.payload.constData(), document.text.size(), document.text.data());
    document.path = path.toString();
    document.holdsFile = holdsFile.toBool();
    document.caption = caption.toString();
    document.readOnly = readOnly.toBool();
    return document;
}

} // namespace editor
