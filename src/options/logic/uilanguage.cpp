/*
 * Names, parses, stores and loads the interface-language choice. The choice is kept in a file
 * holding one name and a newline, under the generic configuration folder. Loading falls back to
 * the as-designed captions whenever the file cannot be opened or holds anything but a known name.
 */
#include "options/logic/uilanguage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace options {

QString uiLanguageName(UiLanguage language)
{
    switch (language) {
    case UiLanguage::English:
        return QStringLiteral("en");
    case UiLanguage::SimplifiedChinese:
        return QStringLiteral("zh_CN");
    case UiLanguage::AsDesigned:
        // Breaking out here, rather than returning, also gives "as-designed" for any number
        // outside the enum.
        break;
    }
    return QStringLiteral("as-designed");
}

std::optional<UiLanguage> parseUiLanguage(const QString& name)
{
    // The comparison is case-sensitive after trimming: " en\n" gives English, while "EN" gives
    // nothing.
    const QString trimmed = name.trimmed();
    for (UiLanguage language : {UiLanguage::AsDesigned, UiLanguage::English, UiLanguage::SimplifiedChinese})
        if (trimmed == uiLanguageName(language))
            return language;
    return std::nullopt;
}

QString uiLanguageNames()
{
    return QStringLiteral("as-designed, en, zh_CN");
}

QString uiLanguageCatalogue(UiLanguage language)
{
    // The empty suffix means no catalogue is loaded.
    return language == UiLanguage::AsDesigned ? QString() : uiLanguageName(language);
}

QString uiLanguageFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/torvane/language");
}

UiLanguage loadUiLanguage()
{
    QFile file(uiLanguageFile());
    if (!file.open(QIODevice::ReadOnly))
        return UiLanguage::AsDesigned;
    // A few bytes at most: anything longer is not a choice.
    return parseUiLanguage(QString::fromUtf8(file.read(64))).value_or(UiLanguage::AsDesigned);
}

core::SaveResult saveUiLanguage(UiLanguage language)
{
    const QString path = uiLanguageFile();
    // The folder is made first, since the configuration folder may not hold one yet.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return core::SaveResult::failed(QStringLiteral("the folder cannot be made"));
    return core::saveFile(path, uiLanguageName(language).toUtf8() + '\n');
}

} // namespace options
