#pragma once
// The encodings a document can be reopened in, grouped by the script they
// serve; reading and writing text in them by name; and the rule that decides
// when a detector's guess is worth offering over the usual reading.
#include "editor/logic/textfile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

namespace editor {

struct EncodingEntry {
    QString name;   // as shown and as the menu item is named ("Big5", "windows-1251")
    QString script; // the group it is listed under
};

// Every encoding offered, in menu order, grouped by script.
const QList<EncodingEntry>& encodingCatalogue();
// The scripts in menu order.
QStringList encodingScripts();
// The catalogue entry of a name as a detector or a file may spell it
// ("SHIFT_JIS", "MAC-CYRILLIC", "big5"); nothing when it is not listed.
std::optional<EncodingEntry> findEncoding(const QString& name);
// The menu item's object name: "reopen_" and the name in lower case.
QString reopenActionName(const QString& name);

// The encoding a document takes when it is reopened in catalogue entry
// `name`: UTF-8 and GB18030 are the usual reading's own (UTF-8 with or
// without its byte-order mark as the bytes have it), every other one Named.
TextEncoding encodingOfName(const QString& name, QByteArrayView bytes = {});

// The text of `bytes` in `encoding` when they decode without a fault and
// encode back to exactly the same bytes; nothing otherwise.
std::optional<QString> decodeExactly(QByteArrayView bytes, const TextEncoding& encoding);
// `text` in the catalogue encoding `name` (a character it cannot hold comes
// out as a substitute: check with firstUnwritable first).
QByteArray encodeIn(QStringView text, const QString& name);
// The position of the first character of `text` that `encoding` cannot
// write, or nothing when it holds them all.
std::optional<qsizetype> firstUnwritable(QStringView text, const TextEncoding& encoding);

// How many characters of a reading look like a wrong guess: control
// characters other than tab, line ends and form feed, the C1 controls, the
// replacement character, private-use characters, and a Latin-1 sign wedged
// between two letters ("Mo¿liwo¶æ"), and the letters only Icelandic and
// Faroese write (ð, þ, ý), which stand where Latin-1 misreads other Latin
// alphabets.
qsizetype implausibleCharacters(QStringView text);

// The encoding to offer for a file whose usual reading is `usual`, when a
// detector named `detected`: one listed in the catalogue, other than the
// reading's own, in which the bytes decode exactly into a different text that
// looks at least as right. A text the usual reading took as valid UTF-8 is
// trusted unless it shows control characters; one it took as Latin-1 is
// offered another Latin script only when the Latin-1 reading shows signs of
// being wrong. Nothing otherwise.
std::optional<QString> offeredEncoding(QByteArrayView bytes, const DecodedText& usual,
                                       const QString& detected);

} // namespace editor
