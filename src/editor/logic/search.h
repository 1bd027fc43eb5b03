#pragma once
// Find and replace over a text: exact, case-sensitive comparison of UTF-16
// code units, forward only, never wrapping to the start. Positions the user
// sees (`lastfound`, `quickfound`) are 1-based, 0 meaning none; they are as
// wide as the text, so a match anywhere in a long text is found and recorded.
#include "editor/logic/textcommands.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

namespace editor {

// The message line of the find dialog.
enum class SearchMessage { None, EmptySearch, EmptyReplacement, NotFound };
QString messageText(SearchMessage message);

// Where the keyboard focus goes after a search command.
enum class SearchFocus { Unchanged, Document, Dialog };

// What a search command does: the message to show, the change or selection
// to make in the document (none when the document is left alone), and the
// focus. Replace all leaves the replacing itself to the caller, who holds the
// document: `replacesEvery` then says to replace every occurrence of the
// search text by the replacement (replaceEvery, or one change per occurrence
// of forEachReplaced) before making `edit`.
struct SearchOutcome {
    SearchMessage message = SearchMessage::None;
    std::optional<TextEdit> edit;
    SearchFocus focus = SearchFocus::Unchanged;
    bool replacesEvery = false;
};

// How the find dialog compares: the usual search matches case and finds the
// text anywhere; "Whole words" takes only a match with no letter, digit or
// underscore right before or after it.
struct SearchOptions {
    bool matchCase = true;
    bool wholeWords = false;
};

// The 1-based position of the first occurrence of `target` at or after the
// 1-based `start`, or 0. A start beyond the end of the text finds nothing; an
// empty target is found at the start itself.
qsizetype firstOccurrence(QStringView text, QStringView target, qsizetype start,
                          const SearchOptions& options = {});

// The 0-based starts of every occurrence of `target` (overlapping ones too,
// as Find next steps through them), at most `limit` of them; `total` gets
// how many there are in all.
QList<qsizetype> everyOccurrence(QStringView text, QStringView target, const SearchOptions& options,
                                 qsizetype limit, qsizetype* total = nullptr);

// "3 of 12": the match at 0-based `start` among all of them; empty when it is none of them.
QString matchCountText(QStringView text, QStringView target, const SearchOptions& options, qsizetype start);

// The occurrences Replace all replaces: found left to right, each search
// going on after the previous occurrence, so they do not overlap and
// replaced text is not searched again. Calls `visit` with each 0-based start
// and returns how many there are. `target` must not be empty.
qsizetype forEachReplaced(QStringView text, QStringView target,
                          const std::function<void(qsizetype start)>& visit,
                          const SearchOptions& options = {});

// The text with every such occurrence replaced, as one edit spanning the
// first to the last occurrence; the caret goes to the start.
TextEdit replaceEvery(QStringView text, QStringView target, QStringView replacement,
                      const SearchOptions& options = {});

// The positions the searches remember between commands. `lastfound` belongs
// to the find dialog (Find next and Replace), `quickfound` to quick find.
class SearchState {
public:
    qsizetype lastfound = 0;
    qsizetype quickfound = 0;
    // The find dialog's options; the usual ones unless the user changes them.
    SearchOptions options;

    // Find next: the first occurrence after the last match, so overlapping
    // matches are found one after the other.
    SearchOutcome findNext(QStringView text, QStringView target);
    // Looks for `target` from `start` and selects it, remembering its place.
    SearchOutcome findfrom(QStringView text, QStringView target, qsizetype start);

    // Replace: the first occurrence in the whole text replaced.
    SearchOutcome replace(QStringView text, QStringView target, QStringView replacement);
    // Looks for `target` from `start` and replaces it, remembering its place.
    SearchOutcome replacefrom(QStringView text, QStringView target, QStringView replacement, qsizetype start);

    // Replace all: every occurrence replaced (`replacesEvery`), the caret to
    // the start; `lastfound` stays.
    SearchOutcome replaceAll(QStringView text, QStringView target, QStringView replacement) const;

    // Quick find: the selected text looked for after the last quick match.
    std::optional<Selection> quickFind(QStringView text, QStringView selected);
    std::optional<Selection> quickfindfrom(QStringView text, QStringView selected, qsizetype start);

    // Cancel of the dialog: the next search starts at the beginning again.
    void cancel() { lastfound = 0; }
};

} // namespace editor
