#include "editor/logic/search.h"

namespace editor {

QString messageText(SearchMessage message)
{
    switch (message) {
    case SearchMessage::None:
        return {};
    case SearchMessage::EmptySearch:
        return QStringLiteral("查找目标不能为空");
    case SearchMessage::EmptyReplacement:
        return QStringLiteral("替换目标不能为空");
    case SearchMessage::NotFound:
        return QStringLiteral("未找到目标");
    }
    return {};
}

qsizetype firstOccurrence(QStringView text, QStringView target, qsizetype start)
{
    if (start < 1)
        start = 1;
    if (start > text.size())
        return 0;
    const qsizetype index = text.indexOf(target, start - 1, Qt::CaseSensitive);
    return index < 0 ? 0 : index + 1;
}

namespace {

// Each occurrence Replace all replaces, left to right, without overlaps.
template <class Visit> qsizetype eachReplaced(QStringView text, QStringView target, Visit&& visit)
{
    Q_ASSERT(!target.isEmpty());
    if (target.isEmpty())
        return 0;
    qsizetype count = 0;
    for (qsizetype match = text.indexOf(target, 0, Qt::CaseSensitive); match >= 0;
         match = text.indexOf(target, match + target.size(), Qt::CaseSensitive)) {
        visit(match);
        ++count;
    }
    return count;
}

} // namespace

qsizetype forEachReplaced(QStringView text, QStringView target,
                          const std::function<void(qsizetype start)>& visit)
{
    return eachReplaced(text, target, visit);
}

TextEdit replaceEvery(QStringView text, QStringView target, QStringView replacement)
{
    TextEdit edit; // the caret goes to the start in any case
    QString& result = edit.inserted;
    qsizetype copied = -1; // everything before this is in the result
    eachReplaced(text, target, [&](qsizetype match) {
        if (copied < 0) {
            edit.from = match;
            copied = match;
            result.reserve(text.size() - match); // grows further only when replacements are longer
        }
        result.append(text.sliced(copied, match - copied));
        result.append(replacement);
        copied = match + target.size();
    });
    if (copied >= 0)
        edit.removed = copied - edit.from;
    return edit;
}

SearchOutcome SearchState::findNext(QStringView text, QStringView target)
{
    if (target.isEmpty())
        return {SearchMessage::EmptySearch, std::nullopt, SearchFocus::Dialog};
    return findfrom(text, target, lastfound + 1);
}

SearchOutcome SearchState::findfrom(QStringView text, QStringView target, qsizetype start)
{
    const qsizetype found = firstOccurrence(text, target, start);
    if (found == 0)
        return {SearchMessage::NotFound, std::nullopt, SearchFocus::Dialog};
    lastfound = found;
    return {SearchMessage::None, TextEdit{found - 1, 0, {}, {found - 1, target.size()}},
            SearchFocus::Document};
}

SearchOutcome SearchState::replace(QStringView text, QStringView target, QStringView replacement)
{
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
    const qsizetype found = firstOccurrence(text, target, start);
    if (found == 0)
        return {SearchMessage::NotFound, std::nullopt, SearchFocus::Dialog};
    lastfound = found;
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
    const bool found = firstOccurrence(text, target, 1) > 0;
    return {found ? SearchMessage::None : SearchMessage::NotFound, TextEdit{}, SearchFocus::Unchanged, found};
}

std::optional<Selection> SearchState::quickFind(QStringView text, QStringView selected)
{
    return quickfindfrom(text, selected, quickfound + 1);
}

std::optional<Selection> SearchState::quickfindfrom(QStringView text, QStringView selected, qsizetype start)
{
    const qsizetype found = firstOccurrence(text, selected, start);
    if (found == 0)
        return std::nullopt;
    quickfound = found;
    return Selection{found - 1, selected.size()};
}

} // namespace editor
