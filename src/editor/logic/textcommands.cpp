#include "editor/logic/textcommands.h"

namespace editor {

namespace {

// The selection replaced by `replacement`, the caret after it.
TextEdit replaceSelection(Selection selection, QString replacement)
{
    const qsizetype caret = selection.start + replacement.size();
    return {selection.start, selection.length, std::move(replacement), {caret, 0}};
}

// The length of the line end at `index`, 0 when none starts there.
qsizetype lineEndAt(QStringView text, qsizetype index)
{
    const char16_t unit = text[index].unicode();
    if (unit == paragraphSeparator)
        return 1;
    if (unit == u'\r' && index + 1 < text.size() && text[index + 1] == u'\n')
        return 2;
    return 0;
}

} // namespace

TextState applied(TextState state, const TextEdit& edit)
{
    if (edit.changesText())
        state.text.replace(edit.from, edit.removed, edit.inserted);
    state.selection = edit.selection;
    return state;
}

TextEdit selectAll(qsizetype textLength)
{
    return {0, 0, {}, {0, textLength}};
}

QString timeAndDateText(const QDateTime& now, const QLocale& locale)
{
    return now.time().toString(QStringLiteral("hh:mm:ss")) + u' ' +
           locale.toString(now.date(), QLocale::ShortFormat);
}

TextEdit timeAndDate(QStringView selected, Selection selection, const QDateTime& now, const QLocale& locale)
{
    return replaceSelection(selection, selected.toString() + timeAndDateText(now, locale));
}

TextEdit joinLines(QStringView text)
{
    TextEdit edit;
    qsizetype first = -1;
    qsizetype lastEnd = -1;
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (const qsizetype length = lineEndAt(text, index)) {
            if (first < 0)
                first = index;
            index += length - 1;
            lastEnd = index + 1;
        }
    }
    if (first < 0)
        return edit; // no line end: the text stays, the caret goes to the start

    edit.from = first;
    edit.removed = lastEnd - first;
    edit.inserted.reserve(edit.removed);
    qsizetype pieceStart = first;
    for (qsizetype index = first; index < lastEnd; ++index) {
        if (const qsizetype length = lineEndAt(text, index)) {
            edit.inserted.append(text.sliced(pieceStart, index - pieceStart));
            index += length - 1;
            pieceStart = index + 1;
        }
    }
    return edit;
}

// The copy is converted as a const string: Qt's in-place conversion of a
// temporary turns a lone high surrogate at the end into U+FFFD when the text
// grows ("ß" -> "SS"), and a character without case must stay.
TextEdit upperCase(QStringView selected, Selection selection)
{
    const QString text = selected.toString();
    return replaceSelection(selection, text.toUpper());
}

TextEdit lowerCase(QStringView selected, Selection selection)
{
    const QString text = selected.toString();
    return replaceSelection(selection, text.toLower());
}

TextEdit removeBlanks(BlankRemoval which, QStringView selected, Selection selection)
{
    if (selection.length == 0)
        return {selection.start, 0, {}, selection};

    if (which == BlankRemoval::All) {
        QString kept;
        kept.reserve(selected.size());
        for (const QChar unit : selected)
            if (unit != u' ')
                kept.append(unit);
        return replaceSelection(selection, std::move(kept));
    }
    qsizetype begin = 0;
    qsizetype end = selected.size();
    if (which != BlankRemoval::Trailing)
        while (begin < end && selected[begin] == u' ')
            ++begin;
    if (which != BlankRemoval::Leading)
        while (end > begin && selected[end - 1] == u' ')
            --end;
    return replaceSelection(selection, selected.sliced(begin, end - begin).toString());
}

} // namespace editor
