/*
 * Maps between the stored text format, the format dialog's controls and the look given to a
 * document's text box. lookOf reads either the store or a dialog choice, leaving the family or
 * size unset when the name is empty or the size is unusable; saveChoice writes a choice back into
 * the store. fillAtOpening and cancelChoice give the first dialog opening of a run the design font
 * and size in place of the store's values. The theme and size lists are built once, as function
 * statics.
 */
#include "editor/logic/textformat.h"

#include <QCoreApplication>

#include "core/logic/colornumber.h"

namespace editor {
namespace {

bool validEntry(int index, const QStringList& list)
{
    // Every lookup by a dialog entry goes through this test; -1, meaning nothing selected, fails
    // it.
    return index >= 0 && index < list.size();
}

} // namespace

const QStringList& themeNames()
{
    // Shown translated in the "editor::TextFormat" context.
    static const QStringList names = {QString::fromUtf8(QT_TRANSLATE_NOOP("editor::TextFormat", "默认主题")),
                                      QString::fromUtf8(QT_TRANSLATE_NOOP("editor::TextFormat", "夜间"))};
    return names;
}

std::optional<ThemeColours> themeColours(int theme)
{
    // Indexed by theme entry, in the same order as themeNames().
    static constexpr std::array<ThemeColours, 2> themes = {{
        {core::colours::black, core::colours::white},
        {core::colours::white, core::colours::lightGrey},
    }};
    if (theme < 0 || theme >= int(themes.size()))
        return std::nullopt;
    return themes[std::size_t(theme)];
}

const QStringList& fontSizes()
{
    static const QStringList sizes = {"5",  "6",  "7",  "8",  "9",  "10", "11", "12",
                                      "14", "16", "18", "20", "22", "24", "26", "28"};
    return sizes;
}

TextLook lookOf(const TextFormat& store)
{
    TextLook look;
    if (!store.fontname.isEmpty())
        look.family = store.fontname;
    // A size of 0 means no size was ever saved, so the box keeps its own.
    if (store.fontsize > 0)
        look.pointSize = store.fontsize;
    // The store keeps each style as 0 or 1; any nonzero value reads as set.
    look.bold = store.fontbold != 0;
    look.italic = store.fontitalic != 0;
    look.underline = store.fontunderline != 0;
    look.colours = themeColours(store.fonttheme);
    return look;
}

TextLook lookOf(const FormatChoice& choice)
{
    TextLook look;
    if (!choice.fontname.isEmpty())
        look.family = choice.fontname;
    if (validEntry(choice.sizeIndex, fontSizes()))
        look.pointSize = fontSizes()[choice.sizeIndex].toInt();
    look.bold = choice.styles[0];
    look.italic = choice.styles[1];
    look.underline = choice.styles[2];
    look.colours = themeColours(choice.theme);
    return look;
}

void saveChoice(TextFormat& store, const FormatChoice& choice)
{
    store.fontname = choice.fontname;
    // An out-of-range size index leaves both the stored size and the stored index as they were.
    if (validEntry(choice.sizeIndex, fontSizes())) {
        store.fontsize = quint8(fontSizes()[choice.sizeIndex].toInt());
        store.fontsizeindex = choice.sizeIndex;
    }
    store.fontbold = choice.styles[0] ? 1 : 0;
    store.fontitalic = choice.styles[1] ? 1 : 0;
    store.fontunderline = choice.styles[2] ? 1 : 0;
    // An out-of-range theme keeps the theme already stored.
    if (validEntry(choice.theme, themeNames()))
        store.fonttheme = quint8(choice.theme);
}

FormatFill fillAtOpening(const TextFormat& store, bool firstOpening)
{
    // No styles here means the check boxes keep whatever state they already show.
    if (firstOpening)
        return {designFontName, designSizeIndex, std::nullopt};
    return {store.fontname, store.fontsizeindex,
            std::array<bool, 3>{store.fontbold != 0, store.fontitalic != 0, store.fontunderline != 0}};
}

void cancelChoice(TextFormat& store, int dialogOpenings)
{
    // Only the first opening is reset; a cancel at any later opening leaves the store untouched.
    if (dialogOpenings != 1)
        return;
    store.fontname = designFontName;
    store.fontsizeindex = designSizeIndex;
}

} // namespace editor
