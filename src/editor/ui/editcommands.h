#pragma once
// The editor's editing commands: the "编辑(&E)" menu, the document pop-up menu
// `popupmenu_edit`, the "搜索(&S)" menu, and the find and replace dialog they
// open. Commands act on the frame's active document, named by `activeText`
// (nullptr when no document is open).
//
// Keystroke commands (undo, cut, copy, paste, delete, tab, backspace) send
// their key to the control with the keyboard focus, so the text box's own
// undo, clipboard and deletion apply, and a read-only box refuses them as it
// refuses typed keys. Text commands read the text box, and write their result
// back as one edit (one undo step), also in a read-only box.
#include "editor/logic/search.h"
#include "editor/logic/textcommands.h"

#include <QDateTime>
#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <functional>

class QAction;
class QMenu;
#include <QPlainTextEdit>
class QWidget;

namespace editor {

class SearchDialog;
enum class SearchTab;

// The text of a text box's document with its line ends as U+2029, so that
// positions in it are the document's cursor positions.
QString documentText(const QPlainTextEdit* txt);
// The selection of a text box as a Selection.
Selection selectionOf(const QPlainTextEdit* txt);
// Makes an edit in a text box as one undoable step (also when it is
// read-only), then selects the edit's selection and scrolls to it.
void applyEdit(QPlainTextEdit* txt, const TextEdit& edit);
// Replaces every occurrence of `target` in a text box whose text is `text`
// (documentText) as one undoable step. Where the occurrences are fewer than
// the lines they span, each is replaced in place, so the lines between them
// are not written again; otherwise the whole span is written at once.
void replaceEveryIn(QPlainTextEdit* txt, const QString& text, QStringView target, QStringView replacement,
                    const SearchOptions& options = {});

class EditCommands : public QObject {
    Q_OBJECT
public:
    EditCommands(QWidget* frame, std::function<QPlainTextEdit*()> activeText, QObject* parent = nullptr);
    ~EditCommands() override;

    // "编辑(&E)" with every item, sub-menu, caption and shortcut in order; the
    // frame adds its own items after them.
    QMenu* menu() const { return menu_; }
    // The commands the frame's tool bar shares.
    QAction* cut() const { return cut_; }
    QAction* copy() const { return copy_; }
    QAction* paste() const { return paste_; }
    QAction* remove() const { return delete_; }
    QAction* undo() const { return undo_; }
    // "重做(&R)" (Ctrl+Y, Ctrl+Shift+Z): redoes the active document's last
    // undone edit; enabled while there is one.
    QAction* redo() const { return redo_; }
    // The document whose redo state the command follows (the active one).
    void follow(QPlainTextEdit* txt);

    // "搜索(&S)": "查找(&F)..." (Ctrl+F), "快速查找", "替换..." (Ctrl+H). The
    // tool bar's "search" and "change" buttons share find() and replace().
    QMenu* searchMenu() const { return searchMenu_; }
    QAction* find() const { return find_; }
    QAction* quickFind() const { return quickFind_; }
    QAction* replace() const { return replace_; }

    // For every new document: the pop-up menu where the right button is
    // released inside its text, and Del running "删除(&D)".
    void attach(QPlainTextEdit* txt);

    // The text commands.
    void selectall();
    void timeanddate();
    void clearnullline();
    void toUpperCase();
    void toLowerCase();
    void clearspace(BlankRemoval which);
    // Quick find: the active document's selected text looked for after `quickfound`.
    void quickfind();

    // Opens the find and replace dialog on its find or its replace tab.
    void showFind();
    void showReplace();
    // The dialog while it is open, else nullptr.
    SearchDialog* searchDialog() const;

    // The clock time and date reads; the system's by default.
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

    // The positions the searches remember for the whole run of the program:
    // `quickfound` (shared by all documents) and the dialog's `lastfound`.
    static SearchState& searchState();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createActions();
    void createMenus();
    QAction* action(const QString& name, const char* caption, const QKeySequence& shortcut = {});
    QAction* keystroke(const QString& name, const char* caption, const QKeySequence& shortcut, int key,
                       Qt::KeyboardModifiers modifiers, const QString& text = {});
    void sendKeystroke(int key, Qt::KeyboardModifiers modifiers, const QString& text);
    // Runs a command that reads only the selection of the active document.
    void onSelection(const std::function<TextEdit(QStringView selected, Selection selection)>& command);
    void openDialog(SearchTab tab);
    // The pop-up's editing items are enabled only where they can act.
    void enablePopupItems();

    QWidget* frame_;
    std::function<QPlainTextEdit*()> activeText_;
    std::function<QDateTime()> clock_;

    QMenu* menu_ = nullptr;
    QMenu* indentt_ = nullptr;
    QMenu* tols_ = nullptr;
    QMenu* spaces_ = nullptr;
    QMenu* popupmenu_edit_ = nullptr;
    QMenu* searchMenu_ = nullptr;

    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QPointer<QPlainTextEdit> followed_;
    QList<QAction*> popupItems_;
    QAction* cut_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* paste_ = nullptr;
    QAction* delete_ = nullptr;
    QAction* selectall_ = nullptr;
    QAction* timeanddate_ = nullptr;
    QAction* clearnullline_ = nullptr;
    QAction* indent_ = nullptr;
    QAction* backspace_ = nullptr;
    QAction* upper_ = nullptr;
    QAction* lower_ = nullptr;
    QList<QAction*> clearspace_;
    QAction* find_ = nullptr;
    QAction* quickFind_ = nullptr;
    QAction* replace_ = nullptr;

    QPointer<SearchDialog> dialog_;
};

} // namespace editor
