#pragma once
// What the desktop tests share: the clipboard's state, opening every window
// of the suite, finding its text boxes, answering modal windows.
#include <QList>
#include <QString>

class QWidget;

namespace app {
class MainWindow;
}

namespace desktoptest {

// True on a real X server (the tests' runner starts one).
bool onRealDisplay();
// Points HOME and the XDG folders at `folder`.
void pointUserFoldersAt(const QString& folder);

enum class Clipboard {
    NoOwner, // nobody owns the clipboard or the primary selection
    Text,    // text on both
    Picture, // only a picture on both
};
// Puts the clipboard and the primary selection in `state`, `text` on the
// clipboard and `selection` on the primary selection.
void setClipboard(Clipboard state, const QString& text, const QString& selection);

// Shows `main` and opens every tool from it, the options dialog, and the
// editor with a document, its find dialog and its format dialog.
void openEveryTool(app::MainWindow& main);
// The visible line edits, plain text and rich text boxes of `window` (not
// of the windows it owns), and of every visible window.
QList<QWidget*> textBoxesOf(QWidget* window);
QList<QWidget*> visibleTextBoxes();
// The visible top-level window named `name`, or null.
QWidget* topLevel(const QString& name);
// Makes `box`'s window active and gives `box` the keyboard focus.
bool focusBox(QWidget* box);
// Closes (rejects) every modal window; true when none is left.
bool answerModalWindows();
// Closes every top-level window, discarding unsaved work when asked; true
// once none is visible.
bool closeAll();

} // namespace desktoptest
