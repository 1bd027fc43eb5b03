/*
 * Turns a document's lines, kept with U+2029 between them, back into a text or bytes by writing
 * each separator as the break recorded for that line, and finds those breaks in a text as it is
 * read. savedBytes first picks the encoding, where a Latin-1 document falls back to UTF-8 when a
 * character or a break needs it, then encodes piece by piece into one growing buffer. Named
 * encodings go through joinedLines and encodeText instead.
 */
#include "editor/logic/linebreaks.h"

#include <QStringEncoder>
#include <algorithm>

namespace editor {
namespace {

// Whether Latin-1 can write this break.
bool latin1Break(LineBreak lineBreak)
{
    // CR LF, LF and CR are ASCII; U+2029, U+FDD0 and U+FDD1 lie above U+00FF, so Latin-1 has no
    // byte for them.
    return lineBreak == LineBreak::CrLf || lineBreak == LineBreak::Lf || lineBreak == LineBreak::Cr;
}

// QStringConverter's enum lists no GB18030, so that encoder is asked for by name.
QStringEncoder encoderFor(TextEncoding encoding)
{
    switch (encoding.kind()) {
    case TextEncoding::Named:
    case TextEncoding::Utf8:
    case TextEncoding::Utf8WithBom:
        return QStringEncoder(QStringConverter::Utf8);
    case TextEncoding::Gb18030:
        return QStringEncoder("GB18030");
    case TextEncoding::Latin1:
        return QStringEncoder(QStringConverter::Latin1);
    }
    return QStringEncoder(QStringConverter::Utf8);
}

// The encoding that holds both the lines and the breaks between them.
TextEncoding finalEncoding(QStringView lines, TextEncoding wanted,
                           const std::function<LineBreak(qsizetype)>& breakAfterLine)
{
    // Only a Latin-1 document can fail to hold its text; every other kind is kept as asked.
    if (wanted.kind() != TextEncoding::Latin1)
        return wanted;
    qsizetype line = 0;
    for (const QChar c : lines) {
        // The separator test must come first: U+2029 is itself above U+00FF and would otherwise
        // force UTF-8 on every file with more than one line. Lines are counted so that
        // breakAfterLine(n) gives line n's break, and a ParagraphSeparator break sends the whole
        // file to UTF-8.
        if (c == QChar(lineSeparator)) {
            if (!latin1Break(breakAfterLine(line++)))
                return TextEncoding::Utf8;
        } else if (c.unicode() >= 0x100) {
            return TextEncoding::Utf8;
        }
    }
    return TextEncoding::Latin1;
}

} // namespace

QStringView lineBreakText(LineBreak lineBreak)
{
    switch (lineBreak) {
    case LineBreak::CrLf:
        return u"\r\n";
    case LineBreak::Lf:
        return u"\n";
    case LineBreak::Cr:
        return u"\r";
    case LineBreak::ParagraphSeparator:
        return u"\u2029";
    case LineBreak::FrameStart:
        return u"\uFDD0";
    case LineBreak::FrameEnd:
        return u"\uFDD1";
    }
    return u"\r\n";
}

std::vector<LineBreak> lineBreaks(QStringView text)
{
    std::vector<LineBreak> breaks;
    const qsizetype size = text.size();
    const char16_t* data = text.utf16();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i];
        // Skips every unit that cannot start a break. Only controls up to CR, U+2029, U+FDD0 and
        // U+FDD1 pass, and the switch ignores the controls other than CR and LF.
        if ((c > u'\r' && c < u'\u2029') || (c > u'\u2029' && c < u'\uFDD0') || c > u'\uFDD1')
            continue;
        switch (c) {
        case u'\r':
            // CR followed by LF is one CrLf break and the LF is stepped over, so "\r\n" gives one
            // break rather than Cr then Lf.
            if (i + 1 < size && data[i + 1] == u'\n') {
                breaks.push_back(LineBreak::CrLf);
                ++i;
            } else {
                breaks.push_back(LineBreak::Cr);
            }
            break;
        case u'\n':
            breaks.push_back(LineBreak::Lf);
            break;
        case u'\u2029':
            breaks.push_back(LineBreak::ParagraphSeparator);
            break;
        case u'\uFDD0':
            breaks.push_back(LineBreak::FrameStart);
            break;
        case u'\uFDD1':
            breaks.push_back(LineBreak::FrameEnd);
            break;
        default:
            break;
        }
    }
    return breaks;
}

std::optional<LineBreak> sameLineBreak(const std::vector<LineBreak>& breaks)
{
    // An empty list counts as the usual break (CrLf) rather than as differing.
    if (breaks.empty())
        return usualLineBreak;
    const LineBreak first = breaks.front();
    if (std::all_of(breaks.begin(), breaks.end(), [first](LineBreak b) { return b == first; }))
        return first;
    return std::nullopt;
}

QByteArray savedBytes(QStringView lines, TextEncoding encoding,
                      const std::function<LineBreak(qsizetype line)>& breakAfterLine)
{
    // Named encodings are written by encodeText on the joined text, not by the piecewise encoder
    // below.
    if (encoding.kind() == TextEncoding::Named)
        return encodeText(joinedLines(lines, breakAfterLine), encoding);
    const TextEncoding chosen = finalEncoding(lines, encoding, breakAfterLine);
    QStringEncoder encoder = encoderFor(chosen);

    QByteArray out;
    qsizetype used = 0;
    const auto put = [&](QStringView piece) {
        // requiredSpace is an upper bound for the piece. Growth is at least half again plus 64
        // bytes, so many small pieces do not resize each time. used is taken from where
        // appendToBuffer stopped, since its output may be shorter than the bound.
        const qsizetype needed = used + encoder.requiredSpace(piece.size());
        if (needed > out.size())
            out.resize(std::max(needed, out.size() + out.size() / 2 + 64));
        used = encoder.appendToBuffer(out.data() + used, piece) - out.data();
    };
    // A first guess of 1.25 times the character count plus 64 bytes. For example, 1000 characters
    // start with 1314 bytes. The 64 also leaves room for the three mark bytes on an empty text.
    out.resize(lines.size() + lines.size() / 4 + 64);
    if (chosen == TextEncoding::Utf8WithBom) {
        // encoderFor builds a UTF-8 encoder with default flags, so the byte-order mark is written
        // here by hand before any text.
        out[0] = '\xEF';
        out[1] = '\xBB';
        out[2] = '\xBF';
        used = 3;
    }

    qsizetype start = 0;
    qsizetype line = 0;
    for (;;) {
        // Each line's text is written, then the break for that line. The part after the last
        // separator gets no break, so nothing is added at the end.
        const qsizetype end = lines.indexOf(QChar(lineSeparator), start);
        if (end < 0) {
            put(lines.sliced(start));
            break;
        }
        put(lines.sliced(start, end - start));
        put(lineBreakText(breakAfterLine(line++)));
        start = end + 1;
    }
    // Drops the unused slack, leaving exactly the encoded bytes.
    out.truncate(used);
    return out;
}

QString joinedLines(QStringView lines, const std::function<LineBreak(qsizetype line)>& breakAfterLine)
{
    QString text;
    // The extra sixteenth is room for two-character CR LF breaks replacing one-character
    // separators.
    text.reserve(lines.size() + lines.size() / 16);
    qsizetype start = 0;
    qsizetype line = 0;
    for (;;) {
        const qsizetype end = lines.indexOf(QChar(lineSeparator), start);
        if (end < 0) {
            text += lines.sliced(start);
            return text;
        }
        text += lines.sliced(start, end - start);
        text += lineBreakText(breakAfterLine(line++));
        start = end + 1;
    }
}

} // namespace editor
