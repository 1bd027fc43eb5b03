#pragma once
// What a person reads in a window, gathered for the interface-language
// checks: every caption, title, menu item, tooltip, list entry and
// accessible name, and the access keys of each menu and window.
#include <QString>
#include <QStringList>

class QWidget;

namespace apptest {

// Every caption `window` shows or names for a screen reader, each as
// "<object name>: <text>". Controls named in `userText` hold the user's text
// or the machine's (font names): they are left out, as are captions named
// by what they are ("frmFF accessible description"). Editable boxes are
// always left out.
QStringList captionsOf(QWidget* window, const QStringList& userText = {});

// The parts of `text` foreign to `language`: in "en" every CJK character or
// full-width sign; in "zh_CN" every English word (two letters or more) that
// is not a name, unit or piece of notation that stays in Chinese captions.
QStringList foreignParts(const QString& text, const QString& language);

// Access keys used twice within one menu (the menu bar counts as one) or
// among the buttons, labels and group boxes of one window, each as
// "<menu or window>: <key> in <caption> and <caption>".
QStringList accessKeyClashes(QWidget* window);

} // namespace apptest
