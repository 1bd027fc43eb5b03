/*
 * Implements the find dialog and quick find, converting between the 1-based positions SearchState
 * remembers and the 0-based ones of string views. nextMatch is the one matcher: it takes each
 * indexOf hit in turn and, with whole words on, passes over hits touching a word character. Find
 * next and counting step one unit past each hit, so overlapping matches count, while Replace all
 * steps past the whole match. The commands return a SearchOutcome describing the edit and focus
 * and leave the document to the caller.
 */
#include "editor/logic/search.h"

#include <QCoreApplication>

namespace editor {

QString messageText(SearchMessage message)
{
    // Texts are translated under the context editor::Search; None gives an empty string.
    switch (message) {
    case SearchMessage::None:
        return {};
    case SearchMessage::EmptySearch:
        return QCoreApplication::translate("editor::Search", "查找目标不能为空");
    case SearchMessage::EmptyReplacement:
        return QCoreApplication::translate("editor::Search", "替换目标不能为空");
    case SearchMessage::NotFound:
        return QCoreApplication::translate("editor::Search", "未找到目标");
    }
    return {};
}

namespace {

bool isWordCharacter(QChar c)
{
    // Marks count as word characters, so a combining accent right after a match keeps it from
    // standing alone.
    return c.isLetterOrNumber() || c.isMark() || c == u'_';
}

// Whether the match of `length` at 0-based `at` stands as a whole word.
bool standsAlone(QStringView text, qsizetype at, qsizetype length)
{
    // Looks only at the single code unit on each side; the text's edges count as non-word.
    const bool before = at > 0 && isWordCharacter(text[at - 1]);
    const bool after = at + length < text.size() && isWordCharacter(text[at + length]);
    return !before && !after;
}

// The 0-based start of the first match at or after 0-based `from`, or -1.
qsizetype nextMatch(QStringView text, QStringView target, qsizetype from, const SearchOptions& options)
{
    const Qt::CaseSensitivity sensitivity = options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (qsizetype index = text.indexOf(target, from, sensitivity); index >= 0;
         index = text.indexOf(target, index + 1, sensitivity)) {
        // A hit rejected as not whole may be followed one unit later by an overlapping hit that
        // is. An empty target is taken at its first hit, since word edges mean nothing for it.
        if (!options.wholeWords || target.isEmpty() || standsAlone(text, index, target.size()))
            return index;
    }
    return -1;
}

} // namespace

qsizetype firstOccurrence(QStringView text, QStringView target, qsizetype start, const SearchOptions& options)
{
    // Starts below 1 count as 1. A start past the last character finds nothing: start 6 on a
    // 5-character text returns 0 without searching.
    if (start < 1)
        start = 1;
    if (start > text.size())
        return 0;
    const qsizetype index = nextMatch(text, target, start - 1, options);
    // Back to 1-based: index 4 is reported as 5, and -1 becomes 0.
    return index < 0 ? 0 : index + 1;
}

QList<qsizetype> everyOccurrence(QStringView text, QStringView target, const SearchOptions& options,
                                 qsizetype limit, qsizetype* total)
{
    QList<qsizetype> starts;
    qsizetype count = 0;
    if (!target.isEmpty()) {
        for (qsizetype at = nextMatch(text, target, 0, options); at >= 0;
             at = nextMatch(text, target, at + 1, options)) {
            // Counting goes on past `limit`, so `total` is exact even when only the first `limit`
            // starts are kept.
            if (count++ < limit)
                starts << at;
        }
    }
    if (total)
        *total = count;
    return starts;
}

QString matchCountText(QStringView text, QStringView target, const SearchOptions& options, qsizetype start)
{
    // A negative start means no current match.
    if (target.isEmpty() || start < 0)
        return {};
    qsizetype position = 0;
    qsizetype count = 0;
    for (qsizetype at = nextMatch(text, target, 0, options); at >= 0;
         at = nextMatch(text, target, at + 1, options)) {
        ++count;
        // With matches at 2, 7 and 9 and start 7, this gives "2 of 3"; a start that is no match
        // leaves position 0 and an empty text.
        if (at == start)
            position = count;
    }
    if (position == 0)
        return {};
    return QCoreApplication::translate("editor::Search", "%1 of %2").arg(position).arg(count);
}

namespace {

// Each occurrence Replace all replaces, left to right, without overlaps.
template <class Visit>
qsizetype eachReplaced(QStringView text, QStringView target, Visit&& visit, const SearchOptions& options)
{
    Q_ASSERT(!target.isEmpty());
    // An empty target would be found again at the same place without advancing, so the guard
    // returns 0 when assertions are off.
    if (target.isEmpty())
        return 0;
    qsizetype count = 0;
    for (qsizetype match = nextMatch(text, target, 0, options); match >= 0;
         match = nextMatch(text, target, match + target.size(), options)) {
        visit(match);
        ++count;
    }
    return count;
}

} // namespace

qsizetype forEachReplaced(QStringView text, QStringView target,
                          const std::function<void(qsizetype start)>& visit, const SearchOptions& options)
{
    return eachReplaced(text, target, visit, options);
}

TextEdit replaceEvery(QStringView text, QStringView target, QStringView replacement,
                      const SearchOptions& options)
{
    TextEdit edit; // the caret goes to the start in any case
    QString& result = edit.inserted;
    qsizetype copied = -1; // everything before this is in the result
    eachReplaced(
        text, target,
        [&](qsizetype match) {
            // The edit begins at the first match, so the text before it is not copied into
            // `inserted`.
            if (copied < 0) {
                edit.from = match;
                copied = match;
                result.reserve(text.size() - match); // grows further only when replacements are longer
            }
            // Copies the unchanged text since the previous match, then the replacement.
            result.append(text.sliced(copied, match - copied));
            result.append(replacement);
            copied = match + target.size();
        },
        options);
    // `removed` runs from the first match to the end of the last. For "xaby ab" with "ab" replaced
    // by "Z", this gives from 1, removed 6 and inserted "Zy Z".
    if (copied >= 0)
        edit.removed = copied - edit.from;
    return edit;
}

SearchOutcome SearchState::findNext(QStringView text, QStringView target)
{
    if (target.isEmpty())
        return {SearchMessage::EmptySearch, std::nullopt, SearchFocus::Dialog};
    // Starting one past the last match's start steps through overlaps. In "aaaa" with "aa", the
    // matches come at 1, 2, then 3.
    return findfrom(text, target, lastfound + 1);
}

SearchOutcome SearchState::findfrom(QStringView text, QStringView target, qsizetype start)
{
    const qsizetype found = firstOccurrence(text, target, start, options);
    // On not found, lastfound keeps its value, so another Find next searches from the same place.
    if (found == 0)
        return {SearchMessage::NotFound, std::nullopt, SearchFocus::Dialog};
    lastfound = found;
    // The 0-based selection covers the match, and nothing is removed or inserted.
    return {SearchMessage::None, TextEdit{found - 1, 0, {}, {found - 1, target.size()}},
            SearchFocus::Document};
}

SearchOutcome SearchState::replace(QStringView text, QStringView target, QStringView replacement)
{
    // Cleared before the checks, so even a rejected Replace makes Find next start over from the
    // beginning.
    lastfound = 0;
    if (target.isEmpty())
        return {SearchMessage::EmptySearch, std::nullopt, SearchFocus::Unchanged};
    if (replacement.isEmpty())
        return {SearchMessage::EmptyReplacement, std::nullopt, SearchFocus::Unchanged};
    return replacefrom(text, target, replacement, 1);
}

SearchOutcome SearchState::replacefrom(QStringView text, QStringView target, QStringView replacement,
                                       qsizetype start)
{
    const qsizetype found = firstOccurrence(text, target, start, options);
    if (found == 0)
        return {SearchMessage::NotFound, std::nullopt, SearchFocus::Dialog};
    lastfound = found;
    // The caret lands just after the replacement: "horse" replacing a match at 5 puts it at 4 + 5
    // = 9.
    const qsizetype caret = found - 1 + replacement.size();
    return {SearchMessage::None, TextEdit{found - 1, target.size(), replacement.toString(), {caret, 0}},
            SearchFocus::Unchanged};
}

SearchOutcome SearchState::replaceAll(QStringView text, QStringView target, QStringView replacement) const
{
    if (target.isEmpty())
        return {SearchMessage::EmptySearch, std::nullopt, SearchFocus::Unchanged};
    if (replacement.isEmpty())
        return {SearchMessage::EmptyReplacement, std::nullopt, SearchFocus::Unchanged};
    // Only checks that one occurrence exists; the caller does the replacing when told by the last
    // field.
    const bool found = firstOccurrence(text, target, 1, options) > 0;
    return {found ? SearchMessage::None : SearchMessage::NotFound, TextEdit{}, SearchFocus::Unchanged, found};
}

std::optional<Selection> SearchState::quickFind(QStringView text, QStringView selected)
{
    // quickfound is kept apart from lastfound, so quick find and the dialog step through matches
    // independently.
    return quickfindfrom(text, selected, quickfound + 1);
}

std::optional<Selection> SearchState::quickfindfrom(QStringView text, QStringView selected, qsizetype start)
{
    // Uses the default options, matching case and anywhere, whatever the dialog's options are.
    const qsizetype found = firstOccurrence(text, selected, start);
    if (found == 0)
        return std::nullopt;
    quickfound = found;
    return Selection{found - 1, selected.size()};
}

} // namespace editor
