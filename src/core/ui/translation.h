#pragma once
// The suite's interface language at run time: its own catalogues (one per
// module and language, <module>_<language>.qm in the translations folder
// beside the program) and Qt's own for its dialogs and buttons.
#include <QString>
#include <QStringList>

namespace core {

// Installs every catalogue of the suite for `language` ("en", "zh_CN") and
// Qt's own catalogue for it, replacing those of an earlier language; an empty
// language removes them all, so every caption reads as the code writes it.
// Every window receives one LanguageChange before this returns. Returns how
// many of the suite's catalogues were installed.
int setInterfaceLanguage(const QString& language);

// The language last set ("" while the captions are as designed).
QString interfaceLanguage();

// Where the suite's catalogues are looked for: the translations folder beside
// the program (the build's bin folder, the installed program folder).
QString translationFolder();

// The suite's catalogue files for a language, found in the folder.
QStringList translationFiles(const QString& language);

} // namespace core

namespace core {

// A caption of a table (marked with QT_TRANSLATE_NOOP in `context`) in the
// interface language.
QString translated(const char* context, const QString& source);

} // namespace core
