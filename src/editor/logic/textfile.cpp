/*
 * Turns file bytes into text and back. decodeText tries strict UTF-8 first, recording a leading
 * byte-order mark as Utf8WithBom. Next it tries GB18030, accepted only when the decoded text
 * encodes back to the very same bytes, and it falls back to Latin-1, which maps each byte to one
 * character. encodingFor moves a Latin-1 text that no longer fits into UTF-8, and encodeText
 * writes the bytes for the chosen kind, handing Named encodings to encodeIn. encodingName gives
 * the label shown for each kind.
 */
#include "editor/logic/textfile.h"

#include "editor/logic/encodings.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

namespace editor {
namespace {

constexpr QByteArrayView utf8Bom("\xEF\xBB\xBF", 3);
constexpr const char* gb18030 = "GB18030";
// A truncated sequence at the end counts as an error, and a byte-order mark
// at the start stays in the text so it is written back.
constexpr auto strictFlags = QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

// True when encoding `text` gives exactly `bytes`; compared piece by piece so
// no second copy of a large file is made.
bool encodesBackTo(QStringView text, QByteArrayView bytes, const char* encoding)
{
    // Pieces of 1 << 20 (1048576) code units bound how much encoded output is held at one time.
    constexpr qsizetype piece = 1 << 20;
    QStringEncoder encoder(encoding);
    if (!encoder.isValid())
        return false;
    qsizetype at = 0;
    qsizetype byteAt = 0;
    while (at < text.size()) {
        qsizetype count = std::min(piece, text.size() - at);
        // Keep a surrogate pair in one piece.
        if (at + count < text.size() && text[at + count - 1].isHighSurrogate())
            ++count;
        const QByteArray encoded = encoder.encode(text.sliced(at, count));
        // The size test runs first so that sliced() is never asked for more bytes than remain; the
        // first mismatching piece ends the comparison.
        if (encoded.size() > bytes.size() - byteAt || bytes.sliced(byteAt, encoded.size()) != encoded)
            return false;
        at += count;
        byteAt += encoded.size();
    }
    // Encoding errors and bytes left over both reject the text: a text whose encoding is only a
    // prefix of the file does not count as a match.
    return !encoder.hasError() && byteAt == bytes.size();
}

} // namespace

DecodedText decodeText(QByteArrayView bytes)
{
    const bool withBom = bytes.startsWith(utf8Bom);
    {
        QStringDecoder utf8(QStringConverter::Utf8, strictFlags);
        // The mark is left out of the decoded text and kept instead in the encoding kind, so that
        // encodeText can put it back.
        QString text = utf8.decode(withBom ? bytes.sliced(utf8Bom.size()) : bytes);
        if (!utf8.hasError())
            return {std::move(text), withBom ? TextEncoding::Utf8WithBom : TextEncoding::Utf8};
    }
    {
        QStringDecoder chinese(gb18030, strictFlags);
        if (chinese.isValid()) {
            QString text = chinese.decode(bytes);
            // A clean decode is not enough; the text must also encode back to the same bytes, so
            // that saving an unchanged document writes the file unchanged.
            if (!chinese.hasError() && encodesBackTo(text, bytes, gb18030))
                return {std::move(text), TextEncoding::Gb18030};
        }
    }
    // Any byte sequence decodes as Latin-1, so this last reading never fails.
    return {QString::fromLatin1(bytes), TextEncoding::Latin1};
}

TextEncoding encodingFor(QStringView text, TextEncoding wanted)
{
    if (wanted.kind() != TextEncoding::Latin1)
        return wanted;
    // Code units are tested, and a surrogate is always above 0xFF, so a text holding characters
    // outside the BMP goes to UTF-8 as well.
    const bool fits = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x100; });
    return fits ? TextEncoding::Latin1 : TextEncoding::Utf8;
}

QByteArray encodeText(QStringView text, TextEncoding encoding)
{
    switch (encoding.kind()) {
    case TextEncoding::Named:
        return encodeIn(text, encoding.name());
    case TextEncoding::Utf8:
        return text.toUtf8();
    case TextEncoding::Utf8WithBom:
        // The mark goes ahead of the text because decodeText removed it from the text on reading.
        return utf8Bom.toByteArray() + text.toUtf8();
    case TextEncoding::Gb18030: {
        QStringEncoder encoder(gb18030);
        return encoder.encode(text);
    }
    case TextEncoding::Latin1:
        return text.toLatin1();
    }
    return {};
}

QString encodingName(TextEncoding encoding)
{
    switch (encoding.kind()) {
    case TextEncoding::Named:
        return encoding.name();
    case TextEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case TextEncoding::Utf8WithBom:
        return QStringLiteral("UTF-8 BOM");
    case TextEncoding::Gb18030:
        return QStringLiteral("GB18030");
    case TextEncoding::Latin1:
        return QStringLiteral("Latin-1");
    }
    return {};
}

} // namespace editor
