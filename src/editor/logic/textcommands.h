#pragma once
// The editor's text commands as functions from a text and its selection to
// the change they make. A change is a TextEdit: one span of the text replaced
// by new text, and the selection that follows. Callers holding the text in a
// text widget apply the span as one edit (one undo step); applied() gives the
// resulting text and selection for callers holding a plain string.
//
// Text form: positions and lengths count UTF-16 code units. A line end is
// either a paragraph separator U+2029 (the form a text document keeps its
// line ends in, one code unit per line end, so document positions equal
// positions in the text) or a CR LF pair (the form of a text file). A lone CR
// or LF is not a line end.
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringView>

namespace editor {

// 0-based start and length of the selected span; a length of 0 is a caret.
struct Selection {
    qsizetype start = 0;
    qsizetype length = 0;

    qsizetype end() const { return start + length; }
    friend bool operator==(const Selection&, const Selection&) = default;
};

// Replace `removed` code units from `from` by `inserted`, then select `selection`.
struct TextEdit {
    qsizetype from = 0;
    qsizetype removed = 0;
    QString inserted;
    Selection selection;

    bool changesText() const { return removed > 0 || !inserted.isEmpty(); }
};

// A text with its selection.
struct TextState {
    QString text;
    Selection selection;
    friend bool operator==(const TextState&, const TextState&) = default;
};

// The text and selection after an edit.
TextState applied(TextState state, const TextEdit& edit);

inline constexpr char16_t paragraphSeparator = u'\u2029';

// Commands that read only the selected part of the text take that part as
// `selected` (the text of `selection`), so a caller never has to copy a
// whole document for them. Each replaces the selection by its result and
// leaves the caret after it, as typing over the selection would.

// The whole text of the given length selected.
TextEdit selectAll(qsizetype textLength);

// "hh:mm:ss" on a 24-hour clock, one blank, then the locale's short date.
QString timeAndDateText(const QDateTime& now, const QLocale& locale);
// The selected text followed by the time and date.
TextEdit timeAndDate(QStringView selected, Selection selection, const QDateTime& now,
                     const QLocale& locale = QLocale::system());

// Every line end of the whole text removed; the caret goes to the start. The
// edit spans only the part from the first line end to the last.
TextEdit joinLines(QStringView text);

// The selection in upper or lower case; characters without case stay.
TextEdit upperCase(QStringView selected, Selection selection);
TextEdit lowerCase(QStringView selected, Selection selection);

// Which blanks (U+0020 only) go from the selection, taken as one string.
enum class BlankRemoval { Leading, Trailing, BothEnds, All };
// With nothing selected the text and the caret stay as they are.
TextEdit removeBlanks(BlankRemoval which, QStringView selected, Selection selection);

} // namespace editor
