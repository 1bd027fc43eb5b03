// The editor's text commands and find/replace over any text and selection,
// one command after another.
//   - every edit lies within the text, and the selection after it too;
//   - Join lines, Upper/Lower case and Remove blanks give what their plain
//     definitions give; Select all selects the whole text;
//   - a found span holds the search text and the remembered position points
//     at it; Replace replaces one occurrence of the search text; Replace all
//     gives the text with every occurrence replaced left to right.
#include "editor/logic/search.h"
#include "editor/logic/textcommands.h"
#include "fuzzinput.h"

namespace {

using namespace editor;

// Drops each paragraph separator and each CR LF pair whole, keeping a lone CR or LF: "a\r\nb"
// gives "ab".
QString joinedReference(QStringView text)
{
    QString joined;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QChar(paragraphSeparator))
            continue;
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            ++i;
            continue;
        }
        joined += text[i];
    }
    return joined;
}

// Strips only U+0020 spaces: All removes every one, Trailing only the end, Leading only the start,
// and any other value both ends.
QString blanksReference(BlankRemoval which, QString selected)
{
    if (which == BlankRemoval::All)
        return selected.remove(u' ');
    if (which != BlankRemoval::Trailing)
        while (selected.startsWith(u' '))
            selected.remove(0, 1);
    if (which != BlankRemoval::Leading)
        while (selected.endsWith(u' '))
            selected.chop(1);
    return selected;
}

// Counts the occurrences found left to right without overlapping.
qsizetype countReference(QStringView text, QStringView target)
{
    // After a match the search resumes past it, so "aaaa" with "aa" counts 2 (at 0 and 2), not 3;
    // the only caller passes a non-empty target.
    qsizetype count = 0;
    for (qsizetype at = text.indexOf(target); at >= 0; at = text.indexOf(target, at + target.size()))
        ++count;
    return count;
}

void checkEdit(const TextState& state, const TextEdit& edit, const char* command)
{
    const QString detail =
        QString::fromLatin1(command) + QStringLiteral(" on %1 units").arg(state.text.size());
    // The removed span must lie inside the old text.
    FUZZ_CHECK(edit.from >= 0 && edit.removed >= 0 && edit.from + edit.removed <= state.text.size(), detail);
    // The selection is measured in the text after the edit: 10 units, 3 removed and 5 inserted
    // leave 12, so the selection may end at 12 at most.
    const qsizetype after = state.text.size() - edit.removed + edit.inserted.size();
    FUZZ_CHECK(edit.selection.start >= 0 && edit.selection.length >= 0 && edit.selection.end() <= after,
               detail);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    // One to eight commands are read before the document, so the document is whatever bytes
    // remain.
    const int commands = 1 + input.below(8);
    struct Command {
        int kind;
        std::uint8_t start, length;
        QString target, replacement;
    };
    std::vector<Command> list;
    for (int i = 0; i < commands; ++i) {
        // Kinds 4–5 and 6–7 share a case, so Remove blanks and Find next are drawn twice as often;
        // kind 11 falls to the default.
        Command command{input.below(12), input.byte(), input.byte(), {}, {}};
        if (command.kind >= 6) {
            command.target = input.text();
            command.replacement = input.text();
        }
        list.push_back(command);
    }
    // The rest is the document, as UTF-16 (lone surrogates included).
    const QByteArrayView rest = input.rest();
    TextState state;
    // Two bytes per unit; an odd last byte is dropped.
    state.text = QString(reinterpret_cast<const QChar*>(rest.data()), rest.size() / 2);

    SearchState search;
    for (const Command& command : list) {
        const qsizetype length = state.text.size();
        Selection selection;
        // The two bytes are folded into the current text: with 5 units, start 13 gives 13 % 6 = 1,
        // and length 9 gives 9 % 5 = 4, selecting units 1 to 4; an empty text gives the empty
        // selection at 0.
        selection.start = command.start % (length + 1);
        selection.length = command.length % (length - selection.start + 1);
        state.selection = selection;
        const QString selected = state.text.sliced(selection.start, selection.length);

        TextEdit edit;
        const char* name = "";
        switch (command.kind) {
        case 0:
            name = "select all";
            edit = selectAll(length);
            FUZZ_CHECK(applied(state, edit).selection == (Selection{0, length}), QString::fromLatin1(name));
            break;
        case 1:
            name = "join lines";
            edit = joinLines(state.text);
            checkEdit(state, edit, name);
            FUZZ_CHECK(applied(state, edit).text == joinedReference(state.text), QString::fromLatin1(name));
            // Join lines leaves an empty selection.
            FUZZ_CHECK(edit.selection == Selection{}, QString::fromLatin1(name));
            break;
        case 2:
            name = "upper case";
            edit = upperCase(selected, selection);
            FUZZ_CHECK(edit.inserted == selected.toUpper(), QString::fromLatin1(name));
            break;
        case 3:
            name = "lower case";
            edit = lowerCase(selected, selection);
            FUZZ_CHECK(edit.inserted == selected.toLower(), QString::fromLatin1(name));
            break;
        case 4:
        case 5: {
            name = "remove blanks";
            // The start byte chooses the mode as well as the selection.
            const auto which = BlankRemoval(command.start % 4);
            edit = removeBlanks(which, selected, selection);
            // With nothing selected the command must change no text and keep the selection.
            if (selection.length > 0)
                FUZZ_CHECK(edit.from == selection.start && edit.removed == selection.length &&
                               edit.inserted == blanksReference(which, selected),
                           QString::fromLatin1(name));
            else
                FUZZ_CHECK(!edit.changesText() && edit.selection == selection, QString::fromLatin1(name));
            break;
        }
        case 6:
        case 7: {
            name = "find next";
            const SearchOutcome outcome = search.findNext(state.text, command.target);
            if (outcome.edit) {
                edit = *outcome.edit;
                FUZZ_CHECK(!edit.changesText(), QString::fromLatin1(name));
                FUZZ_CHECK(edit.selection.end() <= length, QString::fromLatin1(name));
                FUZZ_CHECK(state.text.sliced(edit.selection.start, edit.selection.length) == command.target,
                           command.target);
                // The remembered position is one-based: a match at 3 leaves 4.
                FUZZ_CHECK(search.lastfound == edit.selection.start + 1, command.target);
            }
            break;
        }
        case 8: {
            name = "replace";
            const SearchOutcome outcome = search.replace(state.text, command.target, command.replacement);
            // An outcome that changes no text is still applied for its selection.
            if (outcome.edit && outcome.edit->changesText()) {
                edit = *outcome.edit;
                checkEdit(state, edit, name);
                FUZZ_CHECK(state.text.sliced(edit.from, edit.removed) == command.target, command.target);
                FUZZ_CHECK(edit.inserted == command.replacement, command.replacement);
            } else if (outcome.edit) {
                edit = *outcome.edit;
            }
            break;
        }
        case 9: {
            name = "replace all";
            const SearchOutcome outcome = search.replaceAll(state.text, command.target, command.replacement);
            // The count of replacements and the edit from replaceEvery are compared with the
            // non-overlapping count and with QString::replace, which also works left to right.
            if (!command.target.isEmpty()) {
                FUZZ_CHECK(forEachReplaced(state.text, command.target, [](qsizetype) {}) ==
                               countReference(state.text, command.target),
                           command.target);
                edit = replaceEvery(state.text, command.target, command.replacement);
                checkEdit(state, edit, name);
                QString expected = state.text;
                expected.replace(command.target, command.replacement);
                FUZZ_CHECK(applied(state, edit).text == expected, command.target);
                // The applied edit keeps the checked text but takes the selection Replace all
                // reports.
                if (outcome.replacesEvery && outcome.edit)
                    edit.selection = outcome.edit->selection;
            } else {
                // With an empty target Replace all must not claim to replace every occurrence.
                FUZZ_CHECK(!outcome.replacesEvery, QString::fromLatin1(name));
            }
            break;
        }
        case 10: {
            name = "quick find";
            // Searches for the selected text itself, so a hit can be the selection or another
            // copy.
            if (const auto found = search.quickFind(state.text, selected)) {
                FUZZ_CHECK(found->start >= 0 && found->end() <= length, selected);
                FUZZ_CHECK(state.text.sliced(found->start, found->length) == selected, selected);
                edit.selection = *found;
            } else {
                edit.selection = selection;
            }
            break;
        }
        default: {
            name = "first occurrence";
            // The start is one-based, from 1 to length + 1; the expected value turns the
            // zero-based indexOf back into one-based, so "not found" is 0. For "abcab", target
            // "ab" and start byte 3, start is 4 and the match at 3 gives 4.
            const qsizetype start = 1 + command.start % (length + 1);
            const qsizetype found = firstOccurrence(state.text, command.target, start);
            // Checked only for a non-empty target and a start inside the text.
            if (!command.target.isEmpty() && start <= length) {
                const qsizetype expected = state.text.indexOf(command.target, start - 1) + 1;
                FUZZ_CHECK(found == expected, command.target);
            }
            edit.selection = selection;
            break;
        }
        }
        // Every command's edit is checked, even one that only moves the selection.
        checkEdit(state, edit, name);
        // The edited state carries into the next command, so commands build on each other's
        // results.
        state = applied(state, edit);
        // Stops once the text passes 65536 units, since Replace all can grow it with each command.
        if (state.text.size() > 1 << 16) // keep each input quick
            break;
    }
    return 0;
}
