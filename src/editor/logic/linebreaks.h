#pragma once
// Line breaks of a text as the document's text box splits it into lines:
// CR LF, a lone LF, a lone CR, and the separators U+2029, U+FDD0 and U+FDD1
// each end a line. The text box keeps a line's text without its break, so
// the document remembers which break ended each line and writes the same one
// back when it is saved.
#include "editor/logic/textfile.h"

#include <QByteArray>
#include <QStringView>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <vector>

namespace editor {

enum class LineBreak : quint8 { CrLf, Lf, Cr, ParagraphSeparator, FrameStart, FrameEnd };

// What a document writes between two lines it did not read from a file.
inline constexpr LineBreak usualLineBreak = LineBreak::CrLf;

// The separator the text box keeps between two lines.
inline constexpr char16_t lineSeparator = u'\u2029';

QStringView lineBreakText(LineBreak lineBreak);

// Every break of `text` in order, as the text box finds them.
std::vector<LineBreak> lineBreaks(QStringView text);

// The one break every line of `breaks` ends with, or nothing when they differ.
// A text without breaks counts as using the usual one.
std::optional<LineBreak> sameLineBreak(const std::vector<LineBreak>& breaks);

// The bytes a document is saved as: its lines (separated by U+2029, as the
// text box keeps them), the n-th separator written as breakAfterLine(n), in
// the encoding that holds the text (encodingFor). Nothing is added after the
// last line, so a file read and saved unedited comes back byte for byte.
QByteArray savedBytes(QStringView lines, TextEncoding encoding,
                      const std::function<LineBreak(qsizetype line)>& breakAfterLine);

// The text of `lines` with each separator written as breakAfterLine(n).
QString joinedLines(QStringView lines, const std::function<LineBreak(qsizetype line)>& breakAfterLine);

} // namespace editor
