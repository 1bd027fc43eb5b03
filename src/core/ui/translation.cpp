/*
 * Keeps one process-wide record of the interface language and the translators installed for it.
 * setInterfaceLanguage() removes every translator of the previous call, then loads each catalogue
 * that translationFiles() finds in the folder beside the program, plus Qt's qtbase catalogue. It
 * then delivers a LanguageChange synchronously, so windows retranslate before it returns.
 * interfaceLanguage() reads that record back, and translated() looks a marked caption up through
 * whichever translators are installed.
 */
#include "core/ui/translation.h"

#include "core/logic/programfolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QLibraryInfo>
#include <QTabBar>
#include <QTranslator>
#include <memory>
#include <vector>

namespace core {
namespace {

// The vector owns the installed translators, so they stay alive while installed and can be removed
// on the next call.
struct Installed {
    QString language;
    std::vector<std::unique_ptr<QTranslator>> translators;
};

Installed& installed()
{
    static Installed state;
    return state;
}

} // namespace

QString translationFolder()
{
    return programFolder() + QStringLiteral("/translations");
}

QStringList translationFiles(const QString& language)
{
    if (language.isEmpty())
        return {};
    const QDir folder(translationFolder());
    QStringList files;
    // The pattern accepts any module prefix and only this exact language: "zh" lists files ending
    // in _zh.qm but not _zh_CN.qm. Files come back sorted by name.
    for (const QString& name :
         folder.entryList({QStringLiteral("*_") + language + QStringLiteral(".qm")}, QDir::Files, QDir::Name))
        files << folder.filePath(name);
    return files;
}

int setInterfaceLanguage(const QString& language)
{
    Installed& state = installed();
    for (const std::unique_ptr<QTranslator>& translator : state.translators)
        QCoreApplication::removeTranslator(translator.get());
    state.translators.clear();
    state.language = language;

    int suiteCatalogues = 0;
    for (const QString& file : translationFiles(language)) {
        auto translator = std::make_unique<QTranslator>();
        // A file that fails to load is skipped and not counted.
        if (!translator->load(file))
            continue;
        QCoreApplication::installTranslator(translator.get());
        state.translators.push_back(std::move(translator));
        ++suiteCatalogues;
    }
    // Qt's catalogue is never counted in the return value, and a missing one is simply left out.
    if (!language.isEmpty()) {
        auto qtTranslator = std::make_unique<QTranslator>();
        if (qtTranslator->load(QStringLiteral("qtbase_") + language,
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qtTranslator.get());
            state.translators.push_back(std::move(qtTranslator));
        }
    }
    // Installing and removing post the change; it reaches every window now
    // rather than at some later turn of the event loop.
    if (QCoreApplication::instance()) {
        // Dropping the events already queued by installing and removing keeps windows from
        // retranslating a second time later.
        QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::LanguageChange);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
        // Delivers at once any LanguageChange events still queued for other objects.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // Qt names a tab strip's scroll buttons once, when it makes them.
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* strip = qobject_cast<QTabBar*>(widget)) {
                if (auto* left = strip->findChild<QAbstractButton*>(QStringLiteral("ScrollLeftButton")))
                    left->setAccessibleName(QTabBar::tr("Scroll Left"));
                if (auto* right = strip->findChild<QAbstractButton*>(QStringLiteral("ScrollRightButton")))
                    right->setAccessibleName(QTabBar::tr("Scroll Right"));
            }
    }
    return suiteCatalogues;
}

QString interfaceLanguage()
{
    return installed().language;
}

} // namespace core

namespace core {

QString translated(const char* context, const QString& source)
{
    // An empty source is returned as is, with no lookup. Any other source is passed as UTF-8
    // bytes, the form translate() takes.
    if (source.isEmpty())
        return source;
    return QCoreApplication::translate(context, source.toUtf8().constData());
}

} // namespace core
