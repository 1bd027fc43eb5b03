#pragma once
// Fonts: the faces the windows name ("Segoe UI Semibold", "Verdana", "宋体")
// are registered from "\Data\Font\" when those files exist; otherwise they fall
// back to installed free fonts through substitutions.
#include <QFont>
#include <QString>
#include <QStringList>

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

} // namespace core
