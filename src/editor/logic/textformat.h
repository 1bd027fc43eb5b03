#pragma once
// The text format of the editor's documents: the store `thisfont` that the
// format dialog writes and every new document reads, the two colour themes,
// and what the dialog shows at each opening.
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <optional>

namespace editor {

// The store `thisfont`; it starts empty in every run.
struct TextFormat {
    QString fontname;
    quint8 fontsize = 0;
    quint8 fontbold = 0;
    quint8 fontitalic = 0;
    quint8 fontunderline = 0;
    qint32 fontsizeindex = 0; // entry of fontSizes()
    quint8 fonttheme = 0;     // entry of themeNames()
};

// Text colour on background colour, as colour numbers.
struct ThemeColours {
    qint32 text = 0;
    qint32 background = 0;
    friend bool operator==(const ThemeColours&, const ThemeColours&) = default;
};

// "默认主题" (black on white) and "夜间" (white on light grey).
const QStringList& themeNames();
// The colours of a theme entry; nothing for any other value.
std::optional<ThemeColours> themeColours(int theme);

// The entries of the size list, "5" to "28".
const QStringList& fontSizes();

// What a document shows before the format was ever saved, and what the
// first opening of a settings dialog offers.
inline const QString designFontName = QStringLiteral("宋体");
inline constexpr int designFontSize = 12;
inline constexpr int designSizeIndex = 7; // "12"

// The look given to a document's text box; a missing part leaves the box's
// own value.
struct TextLook {
    std::optional<QString> family;
    std::optional<int> pointSize;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<ThemeColours> colours;
};

// What the format dialog's controls hold.
struct FormatChoice {
    int theme = 0;                   // selected entry of the theme list, -1 for none
    QString fontname;                // text of the font name box
    int sizeIndex = designSizeIndex; // selected entry of the size list, -1 for none
    std::array<bool, 3> styles{};    // bold, italic, underline
};

// The look of a new document, from the store: an empty name and the size 0
// are not applied.
TextLook lookOf(const TextFormat& store);
// The look "保存并退出" gives every open document.
TextLook lookOf(const FormatChoice& choice);

// "保存并退出": the store takes the dialog's choice.
void saveChoice(TextFormat& store, const FormatChoice& choice);

// What an opening of the dialog puts into its controls. The first opening of
// a settings dialog in the run offers "宋体" and "12" and leaves the check
// boxes as they are; every later one shows the store.
struct FormatFill {
    QString fontname;
    int sizeIndex = designSizeIndex;
    std::optional<std::array<bool, 3>> styles;
};
FormatFill fillAtOpening(const TextFormat& store, bool firstOpening);

// "取消": at the first opening of a settings dialog the store takes the name
// and size entry that opening showed, so the next opening shows them again.
void cancelChoice(TextFormat& store, int dialogOpenings);

} // namespace editor
