/*
 * Gathers the text a window shows to a reader and checks it for the interface-language tests.
 * captionsOf walks the window and every child widget, records titles, tooltips, accessible texts
 * and the visible text of labels, buttons, group boxes, tabs and list entries, and uses addActions
 * to add every action and submenu, each entry prefixed with an object name. It then drops entries
 * whose prefix is listed in userText. foreignParts scans a string with a regular expression for
 * pieces that do not belong to the given language. accessKeyClashes uses accessKey to pull the
 * &-marked letter from each caption and reports repeats within each menu bar, each menu and the
 * window's own visible controls.
 */
#include "support_language.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <map>

namespace apptest {
namespace {

// Returns the text a label actually renders: explicit rich text, or auto text that
// Qt::mightBeRichText takes for HTML, is parsed and flattened so tags and entities never reach a
// caption, e.g. "<b>Area</b>" gives "Area"; anything else is returned unchanged.
QString plain(const QString& text, Qt::TextFormat format)
{
    if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text)))
        return QTextDocumentFragment::fromHtml(text).toPlainText();
    return text;
}

// The access key of a caption ("&File", "文件(&F)"), lower case; empty when none.
QString accessKey(const QString& caption)
{
    // Stops one short of the end because a key needs a character after the '&'; a trailing '&'
    // gives no key.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        // "&&" is an escaped literal ampersand, so both characters are skipped: "A&&B&c" passes
        // the pair and returns "c".
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        // Only the first unescaped '&' counts, and it is lower-cased so "&F" and "&f" count as the
        // same key.
        return caption.mid(i + 1, 1).toLower();
    }
    return {};
}

// Adds one entry for each non-empty text, tooltip and status tip of every non-separator action,
// named prefix plus the action's object name. QAction's tooltip falls back to its text, so an
// action without its own tooltip still gets a tooltip entry. A submenu adds its title and recurses
// with "<name>/" as the new prefix, so an item "b" under menu action "a" is listed as "a/b".
void addActions(QStringList& captions, QWidget* owner, const QString& prefix)
{
    for (QAction* action : owner->actions()) {
        if (action->isSeparator())
            continue;
        const QString name = prefix + action->objectName();
        if (!action->text().isEmpty())
            captions << name + QStringLiteral(": ") + action->text();
        if (!action->toolTip().isEmpty())
            captions << name + QStringLiteral(" tooltip: ") + action->toolTip();
        if (!action->statusTip().isEmpty())
            captions << name + QStringLiteral(" status: ") + action->statusTip();
        if (QMenu* menu = action->menu()) {
            captions << name + QStringLiteral(" menu: ") + menu->title();
            addActions(captions, menu, name + QLatin1Char('/'));
        }
    }
}

} // namespace

QStringList captionsOf(QWidget* window, const QStringList& userText)
{
    QStringList captions;
    // The window's title is recorded here once; the loop below skips the title of the window
    // itself so it is not listed twice.
    captions << window->objectName() + QStringLiteral(" title: ") + window->windowTitle();
    // findChildren is recursive, so dialogs and tool windows parented to this window are walked
    // too; prepending the window lets its own tooltip and accessible texts be checked.
    QList<QWidget*> controls = window->findChildren<QWidget*>();
    controls.prepend(window);
    for (QWidget* control : controls) {
        const QString name = control->objectName();
        if (userText.contains(name))
            continue;
        // Editable boxes hold what the user types, so none of their text is treated as a caption.
        if (qobject_cast<QLineEdit*>(control) || qobject_cast<QTextEdit*>(control) ||
            qobject_cast<QPlainTextEdit*>(control))
            continue;
        // Blank or whitespace-only text adds nothing, so empty tooltips and spacer labels stay
        // out; non-blank text is kept untrimmed.
        const auto add = [&](const QString& what, const QString& text) {
            if (!text.trimmed().isEmpty())
                captions << name + what + QStringLiteral(": ") + text;
        };
        if (control != window && control->isWindow())
            add(QStringLiteral(" title"), control->windowTitle());
        add(QStringLiteral(" tooltip"), control->toolTip());
        add(QStringLiteral(" accessible name"), control->accessibleName());
        add(QStringLiteral(" accessible description"), control->accessibleDescription());
        // Only one kind of visible text is read per control; a checkable QGroupBox is not a
        // QAbstractButton, so it reaches its own branch.
        if (auto* label = qobject_cast<QLabel*>(control))
            add(QString(), plain(label->text(), label->textFormat()));
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            add(QString(), button->text());
        else if (auto* frame = qobject_cast<QGroupBox*>(control))
            add(QString(), frame->title());
        else if (auto* strip = qobject_cast<QTabBar*>(control))
            for (int i = 0; i < strip->count(); ++i)
                add(QStringLiteral(" tab"), strip->tabText(i));
        // Combo boxes and list widgets sit outside the else-chain, so their entries are added
        // alongside any tooltip; editable combos are skipped because their items can be user text.
        if (auto* list = qobject_cast<QComboBox*>(control); list && !list->isEditable())
            for (int i = 0; i < list->count(); ++i)
                add(QStringLiteral(" entry"), list->itemText(i));
        if (auto* list = qobject_cast<QListWidget*>(control))
            for (int i = 0; i < list->count(); ++i)
                add(QStringLiteral(" entry"), list->item(i)->text());
        if (auto* bar = qobject_cast<QMenuBar*>(control))
            addActions(captions, bar, QString());
    }
    // Actions attached straight to the window, outside any menu bar, are listed with no prefix
    // after all child controls.
    addActions(captions, window, QString());
    // Captions left out by what they are ("frmFF accessible description").
    captions.removeIf([&userText](const QString& caption) {
        // Only the part before the first ": " is compared, so "frmFF accessible description: ..."
        // is dropped when userText contains "frmFF accessible description", whatever the text
        // itself holds.
        return userText.contains(caption.section(QStringLiteral(": "), 0, 0));
    });
    return captions;
}

QStringList foreignParts(const QString& text, const QString& language)
{
    QStringList parts;
    // In English every run of CJK or full-width characters is one part: "Torvane 几何计算器 Elvar"
    // yields the single part "几何计算器". Any other language falls through to the English-word rule
    // below.
    if (language == QLatin1String("en")) {
        static const QRegularExpression cjk(QStringLiteral(
            "[\\x{2E80}-\\x{9FFF}\\x{F900}-\\x{FAFF}\\x{FE30}-\\x{FE4F}\\x{FF00}-\\x{FFEF}]+"));
        for (const QRegularExpressionMatch& match : cjk.globalMatch(text))
            parts << match.captured();
        return parts;
    }
    // Names, units and notation that stay as they are in Chinese captions.
    static const QStringList kept = {
        QStringLiteral("Torvane"), QStringLiteral("Elvar"),   QStringLiteral("cm"),
        QStringLiteral("mm"),      QStringLiteral("dm"),      QStringLiteral("km"),
        QStringLiteral("sin"),     QStringLiteral("cos"),     QStringLiteral("tan"),
        QStringLiteral("cot"),     QStringLiteral("log"),     QStringLiteral("ln"),
        QStringLiteral("lg"),      QStringLiteral("exp"),     QStringLiteral("abs"),
        QStringLiteral("sqrt"),    QStringLiteral("Sqr"),     QStringLiteral("pi"),
        QStringLiteral("Ans"),     QStringLiteral("Ctrl"),    QStringLiteral("Shift"),
        QStringLiteral("Alt"),     QStringLiteral("Esc"),     QStringLiteral("Del"),
        QStringLiteral("Enter"),   QStringLiteral("Tab"),     QStringLiteral("Backspace"),
        QStringLiteral("JPEG"),    QStringLiteral("PNG"),     QStringLiteral("BMP"),
        QStringLiteral("SVG"),     QStringLiteral("PDF"),     QStringLiteral("txt"),
        QStringLiteral("jpg"),     QStringLiteral("jpeg"),    QStringLiteral("png"),
        QStringLiteral("bmp"),     QStringLiteral("svg"),     QStringLiteral("pdf"),
        QStringLiteral("RGB"),     QStringLiteral("MC"),      QStringLiteral("MR"),
        QStringLiteral("MS"),      QStringLiteral("CE"),      QStringLiteral("Inv"),
        QStringLiteral("Hyp"),     QStringLiteral("Mod"),     QStringLiteral("UTF"),
        QStringLiteral("GBK"),     QStringLiteral("Unicode"),
    };
    // Single letters such as the "S" in "S=6" are never reported; each run of two or more letters
    // is compared whole and case-sensitively, so in "Notepad(&N)... Ctrl+N" only "Notepad" is
    // reported.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    for (const QRegularExpressionMatch& match : word.globalMatch(text))
        if (!kept.contains(match.captured()))
            parts << match.captured();
    return parts;
}

QStringList accessKeyClashes(QWidget* window)
{
    QStringList clashes;
    const auto check = [&clashes](const QString& where, const QStringList& captions) {
        // seen is fresh for each group, so one key in two different menus is fine; emplace keeps
        // the first caption, and each later one is reported against it, so three uses of a key
        // give two entries.
        std::map<QString, QString> seen;
        for (const QString& caption : captions) {
            const QString key = accessKey(caption);
            if (key.isEmpty())
                continue;
            const auto [found, added] = seen.emplace(key, caption);
            if (!added)
                clashes << QStringLiteral("%1: %2 in %3 and %4").arg(where, key, found->second, caption);
        }
    };
    // Hidden menu-bar entries cannot be reached by their key, so only visible titles count; all
    // titles of one bar form a single group.
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        QStringList titles;
        for (QAction* action : bar->actions())
            if (action->isVisible())
                titles << action->text();
        check(window->objectName() + QStringLiteral(" menu bar"), titles);
    }
    // Each menu, submenus included, is its own group, named by its title or by its object name
    // when the title is empty.
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        QStringList items;
        for (QAction* action : menu->actions())
            if (action->isVisible() && !action->isSeparator())
                items << action->text();
        check(menu->title().isEmpty() ? menu->objectName() : menu->title(), items);
    }
    QStringList controls;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // isVisibleTo counts controls that will show once the window does, even while the window
        // is hidden; controls inside child windows have their own key scope and are left out.
        if (!control->isVisibleTo(window) || control->window() != window)
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            controls << button->text();
        else if (auto* frame = qobject_cast<QGroupBox*>(control))
            controls << frame->title();
        else if (auto* label = qobject_cast<QLabel*>(control); label && label->buddy())
            controls << label->text();
    }
    check(window->objectName(), controls);
    return clashes;
}

} // namespace apptest
