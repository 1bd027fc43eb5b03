#pragma once
// The interface language: the captions as designed (the default), or every
// caption in English or in Simplified Chinese. The choice is kept between
// runs in a small file of its own in the user's configuration folder, apart
// from the settings store, which lives for one run.
#include "core/logic/savefile.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace options {

enum class UiLanguage : quint8 { AsDesigned, English, SimplifiedChinese };

// The name of a language on the command line and in the file: "as-designed",
// "en", "zh_CN".
QString uiLanguageName(UiLanguage language);
// The language of a name; nothing for any other text (surrounding blanks are
// allowed).
std::optional<UiLanguage> parseUiLanguage(const QString& name);
// The names, joined for a message ("as-designed, en, zh_CN").
QString uiLanguageNames();
// The catalogue suffix for a language: "" (no catalogue), "en", "zh_CN".
QString uiLanguageCatalogue(UiLanguage language);

// $XDG_CONFIG_HOME/torvane/language (~/.config when the variable is unset).
QString uiLanguageFile();
// The kept choice; "as designed" when there is none or it cannot be read.
UiLanguage loadUiLanguage();
// Keeps the choice, saved atomically.
core::SaveResult saveUiLanguage(UiLanguage language);

} // namespace options
