#pragma once
// Text files as bytes: which encoding a file is in, its text, and the bytes a
// text is saved as. A file that is valid UTF-8 is UTF-8 (a leading byte-order
// mark is remembered and written back); otherwise one that is valid GB18030
// and comes back byte for byte is GB18030; anything else is Latin-1, which
// takes every byte as one character. Each reads back to the same bytes.
// Beside those, a document can be read in any encoding the user names
// (encodings.h); it is then saved in that encoding.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace editor {

// The encoding a document is read and saved in: one of the usual reading's
// four, or one the user named (Named, with its name as the encodings
// catalogue lists it: "Big5", "windows-1251").
class TextEncoding {
public:
    enum Kind { Utf8, Utf8WithBom, Gb18030, Latin1, Named };

    TextEncoding(Kind kind = Utf8) : kind_(kind) {} // NOLINT: a kind is an encoding
    static TextEncoding named(const QString& name)
    {
        TextEncoding encoding(Named);
        encoding.name_ = name;
        return encoding;
    }

    Kind kind() const { return kind_; }
    // The catalogue name of a Named encoding; empty for the others.
    QString name() const { return name_; }

    friend bool operator==(const TextEncoding& a, const TextEncoding& b)
    {
        return a.kind_ == b.kind_ && a.name_ == b.name_;
    }
    friend bool operator!=(const TextEncoding& a, const TextEncoding& b) { return !(a == b); }

private:
    Kind kind_;
    QString name_;
};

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

// A name to show for an encoding ("UTF-8", "GB18030", "Big5" ...).
QString encodingName(TextEncoding encoding);

} // namespace editor
