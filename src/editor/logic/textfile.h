#pragma once
// Text files as bytes: which encoding a file is in, its text, and the bytes a
// text is saved as. A file that is valid UTF-8 is UTF-8 (a leading byte-order
// mark is remembered and written back); otherwise one that is valid GB18030
// and comes back byte for byte is GB18030; anything else is Latin-1, which
// takes every byte as one character. Each reads back to the same bytes.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace editor {

enum class TextEncoding { Utf8, Utf8WithBom, Gb18030, Latin1 };

struct DecodedText {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

// The text of a file's bytes and the encoding they were read in.
DecodedText decodeText(QByteArrayView bytes);

// The encoding a text is saved in when it was read in `wanted`: Latin-1 holds
// only the first 256 characters, so a text with any other one goes to UTF-8
// rather than losing characters.
TextEncoding encodingFor(QStringView text, TextEncoding wanted);

// The bytes of `text` in `encoding` (a byte-order mark first for
// Utf8WithBom). The caller picks an encoding that holds the text
// (encodingFor).
QByteArray encodeText(QStringView text, TextEncoding encoding);

// A name to show for an encoding ("UTF-8", "GB18030" ...).
QString encodingName(TextEncoding encoding);

} // namespace editor
