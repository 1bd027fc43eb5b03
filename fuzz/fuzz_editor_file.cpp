// The editor's files: encoding detection and decoding of any bytes, and the
// bytes a document is saved as.
//   - the text read from a file, written back in the encoding it was read in,
//     gives the file's bytes;
//   - a file opened and saved unedited (its text split into lines at every
//     break, as the text box keeps them, and each break written back) comes
//     back byte for byte;
//   - a Latin-1 file's text holds only the first 256 characters.
#include "editor/logic/linebreaks.h"
#include "editor/logic/textfile.h"
#include "fuzzinput.h"

#include <QStringList>
#include <algorithm>
#include <vector>

namespace {

using namespace editor;

// The text as the text box keeps it: every break one U+2029.
QString boxLines(QStringView text)
{
    QString lines;
    lines.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            lines += QChar(lineSeparator);
            ++i;
        } else if (c == u'\r' || c == u'\n' || c == u'\u2029' || c == u'\uFDD0' || c == u'\uFDD1') {
            lines += QChar(lineSeparator);
        } else {
            lines += QChar(c);
        }
    }
    return lines;
}

QString hex(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes.toByteArray().toHex(' '));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    const DecodedText decoded = decodeText(bytes);
    const QString detail = encodingName(decoded.encoding) + QLatin1String(": ") + hex(bytes);

    FUZZ_CHECK(encodeText(decoded.text, decoded.encoding) == bytes, detail);
    if (decoded.encoding == TextEncoding::Latin1)
        FUZZ_CHECK(encodingFor(decoded.text, TextEncoding::Latin1) == TextEncoding::Latin1, detail);

    const std::vector<LineBreak> breaks = lineBreaks(decoded.text);
    const QString lines = boxLines(decoded.text);
    FUZZ_CHECK(qsizetype(breaks.size()) == lines.count(QChar(lineSeparator)), detail);
    const QByteArray saved = savedBytes(lines, decoded.encoding, [&breaks](qsizetype line) {
        FUZZ_CHECK(line >= 0 && line < qsizetype(breaks.size()), QString::number(line));
        return breaks[size_t(line)];
    });
    FUZZ_CHECK(saved == bytes.toByteArray(), detail + QLatin1String("\n  saved: ") + hex(saved));

    // A document with one break for every line saves the same way.
    if (const auto same = sameLineBreak(breaks)) {
        const QByteArray uniform =
            savedBytes(lines, decoded.encoding, [lineBreak = *same](qsizetype) { return lineBreak; });
        FUZZ_CHECK(uniform == saved, detail);
    }
    return 0;
}
