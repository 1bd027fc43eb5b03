#pragma once
// What the interface-language tests read from a window: its captions (title,
// menus and their items, buttons, labels, group boxes, tabs, accessible names
// and descriptions), whether one holds a Chinese character or an English
// word, and the access keys that clash within a menu.
#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTabBar>
#include <QWidget>
#include <functional>

namespace languagetest {

inline void addCaption(QStringList& captions, const QString& caption)
{
    if (!caption.trimmed().isEmpty())
        captions << caption;
}

// The captions of `window` and of every widget and action it holds;
// `skip` widgets (text boxes, a document's text) are the user's own.
inline QStringList captions(QWidget* window)
{
    QStringList result;
    addCaption(result, window->windowTitle());
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        // What a screen reader was last told is news, not a caption.
        if (widget->objectName() == QLatin1String("announcer"))
            continue;
        addCaption(result, widget->accessibleName());
        addCaption(result, widget->accessibleDescription());
        addCaption(result, widget->toolTip());
        if (auto* label = qobject_cast<QLabel*>(widget))
            addCaption(result, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            addCaption(result, button->text());
        if (auto* box = qobject_cast<QGroupBox*>(widget))
            addCaption(result, box->title());
        if (auto* menu = qobject_cast<QMenu*>(widget))
            addCaption(result, menu->title());
        if (auto* tabs = qobject_cast<QTabBar*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                addCaption(result, tabs->tabText(i));
    }
    for (QAction* action : window->findChildren<QAction*>()) {
        addCaption(result, action->text());
        addCaption(result, action->toolTip());
    }
    return result;
}

inline bool hasChinese(const QString& text)
{
    static const QRegularExpression chinese(
        QStringLiteral("[\\x{3000}-\\x{303F}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    return text.contains(chinese);
}

// The English words of a caption: runs of two or more Latin letters that are
// not in `kept` (names, units and notation that stay in every language).
inline QStringList englishWords(const QString& text, const QSet<QString>& kept)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QStringList words;
    for (const QRegularExpressionMatch& match : word.globalMatch(text))
        if (!kept.contains(match.captured()))
            words << match.captured();
    return words;
}

inline QChar accessKey(const QString& caption)
{
    for (qsizetype i = caption.indexOf(u'&'); i >= 0 && i + 1 < caption.size();
         i = caption.indexOf(u'&', i + 2))
        if (caption[i + 1] != u'&')
            return caption[i + 1].toUpper();
    return {};
}

// "menu: key" for every access key used twice in one menu or menu bar.
inline QStringList clashingAccessKeys(QWidget* window)
{
    QStringList clashes;
    QList<QWidget*> holders;
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
        holders << bar;
    for (QMenu* menu : window->findChildren<QMenu*>())
        holders << menu;
    for (QWidget* holder : holders) {
        QSet<QChar> seen;
        for (QAction* action : holder->actions()) {
            const QChar key = accessKey(action->text());
            if (key.isNull())
                continue;
            if (seen.contains(key))
                clashes << holder->objectName() + QStringLiteral(": ") + key;
            seen.insert(key);
        }
    }
    return clashes;
}

// What is wrong with the captions of `window` in `language`: in English a
// Chinese character, in Chinese an English word outside `kept`, in either an
// access key used twice in one menu. `own` picks out captions that are the
// user's own (documents' names) or names that stay in every language.
inline QStringList languageFaults(QWidget* window, const QString& language, const QSet<QString>& kept,
                                  const std::function<bool(const QString&)>& own = {})
{
    QStringList faults;
    for (const QString& caption : captions(window)) {
        if (own && own(caption))
            continue;
        if (language == QLatin1String("en") ? hasChinese(caption) : !englishWords(caption, kept).isEmpty())
            faults << caption;
    }
    for (const QString& clash : clashingAccessKeys(window))
        faults << QStringLiteral("access key twice in ") + clash;
    return faults;
}

} // namespace languagetest
