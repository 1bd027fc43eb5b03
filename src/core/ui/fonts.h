#pragma once
// Fonts: the faces the windows name ("Segoe UI Semibold", "Verdana", "宋体")
// are registered from "\Data\Font\" when those files exist; otherwise they fall
// back to installed free fonts through substitutions.
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

class QLabel;
class QWidget;

namespace core {

// Registers font files named relative to the program folder (for example
// "\Data\Font\verdana.ttf"); missing or unreadable files are ignored.
// Returns how many files were registered.
int registerFonts(const QStringList& relativeNames);

// Installs the substitutes for the named faces once per run.
void installFontSubstitutes();

// A font of the given face, point size and weight.
QFont font(const QString& family, double pointSize, bool bold = false);

inline const QString segoeSemibold = QStringLiteral("Segoe UI Semibold");
// Font files of the Data folder (names are matched without regard to case).
inline const QString verdanaFile = QStringLiteral("\\Data\\Font\\Verdana.ttf");
inline const QString segoeSemiboldFile = QStringLiteral("\\Data\\Font\\Segoe UI Semibold.ttf");
inline const QString segoeBoldFile = QStringLiteral("\\Data\\Font\\segoeuib.ttf");
inline const QString verdana = QStringLiteral("Verdana");

// Whole captions. A caption that does not fit its box at its point size is
// drawn in a narrower face of the same family, never in a smaller size. The
// widths tried, widest first, as QFont stretch factors: at SemiCondensed a
// family with a condensed face (DejaVu Sans Condensed) shows that face as it
// is drawn; a family without one has its letters drawn narrower.
inline constexpr std::array<int, 4> narrowings = {QFont::Unstretched, QFont::SemiCondensed, QFont::Condensed,
                                                  QFont::ExtraCondensed};

// `font` at the stretch `stretch` (Unstretched gives the face as it is).
QFont narrowed(QFont font, int stretch);

// What `control` shows that would be cut were it drawn in `font`: a label's
// caption (laid out as the label lays it out: box, margin, indent, alignment,
// word wrap, a click label's lines), a button's, check box's or option's
// caption, a frame's title, the entries of a closed drop-down list, the
// entries of a list box that cannot scroll sideways. Empty when everything shows whole.
QStringList cutTexts(const QWidget* control, const QFont& font);
QStringList cutTexts(const QWidget* control);

// A text a label may show, in the font it shows it in.
struct LabelText {
    const QLabel* label;
    QString text;
    QFont font;
};

// The widest of `narrowings` at which every text shows whole (the narrowest
// when none does). A group (a column of captions, the entries of a list, a
// label's every caption) takes one stretch, so it looks alike.
int groupStretch(const QList<LabelText>& texts);
int groupStretch(const QList<QWidget*>& controls);

// Gives the controls the group stretch of what they show now; each keeps its
// point size and weight. Returns the stretch.
int narrowToFit(const QList<QWidget*>& controls);

} // namespace core
