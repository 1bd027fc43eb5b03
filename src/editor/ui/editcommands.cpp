/*
 * Builds the Edit and Search menus and the document pop-up, and runs their commands on whichever
 * text box activeText_ returns at that moment. Commands that change text compute a TextEdit from
 * the selection or the whole text, and applyEdit applies it as one undo step. Undo, cut, copy,
 * paste, delete, indent and backspace are instead sent to the focused widget as key presses.
 * documentText keeps a cached copy of the text of the document searched last, and replaceEveryIn
 * chooses between many small edits and one large one. follow ties the redo item's enabled state to
 * the current text box.
 */
#include "editor/ui/editcommands.h"

#include "core/ui/captions.h"
#include "core/ui/controlname.h"
#include "core/ui/pasteguard.h"
#include "core/ui/window.h"
#include "editor/ui/searchdialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace editor {

namespace {

// A copy of a document's text kept while the document stays unchanged, so
// that repeated searches in a long document do not copy it again each time.
// Only the document searched last keeps one.
class TextSnapshot : public QObject {
public:
    // Parented to the document, so it is deleted with it; any change to the content drops the
    // cached copy.
    explicit TextSnapshot(QTextDocument* document) : QObject(document)
    {
        setObjectName(name());
        connect(document, &QTextDocument::contentsChange, this, &TextSnapshot::forget);
    }

    static QString name() { return QStringLiteral("textSnapshot"); }

    QString text()
    {
        // Shared by all snapshots. The QPointer becomes null by itself if the snapshot it points
        // to is deleted along with its document.
        static QPointer<TextSnapshot> latest;
        if (latest && latest != this)
            latest->forget();
        latest = this;
        const auto* document = static_cast<QTextDocument*>(parent());
        // The length test also catches a stale copy. characterCount() counts the document's final
        // paragraph separator, so a text of 10 code units has a count of 11.
        if (!valid_ || text_.size() != document->characterCount() - 1) {
            // toRawText keeps line ends as U+2029, one code unit each, so positions in the copy
            // equal document positions.
            text_ = document->toRawText();
            valid_ = true;
        }
        return text_;
    }

private:
    void forget()
    {
        text_ = QString();
        valid_ = false;
    }

    QString text_;
    bool valid_ = false;
};

} // namespace

QString documentText(const QPlainTextEdit* txt)
{
    QTextDocument* document = txt->document();
    // Found by object name among the document's direct children; the first search in a document
    // creates it.
    auto* snapshot = dynamic_cast<TextSnapshot*>(
        document->findChild<QObject*>(TextSnapshot::name(), Qt::FindDirectChildrenOnly));
    if (!snapshot)
        snapshot = new TextSnapshot(document);
    return snapshot->text();
}

Selection selectionOf(const QPlainTextEdit* txt)
{
    const QTextCursor cursor = txt->textCursor();
    // Start and length come out the same whichever end of the selection holds the anchor.
    return {cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
}

void applyEdit(QPlainTextEdit* txt, const TextEdit& edit)
{
    QTextDocument* document = txt->document();
    const auto within = [document](qsizetype position) {
        // Clamps a position to 0..characterCount()-1, so an edit or selection reaching past the
        // end stops at the last position.
        return int(qBound(qsizetype(0), position, qsizetype(document->characterCount() - 1)));
    };
    QTextCursor cursor(document);
    if (edit.changesText()) {
        // The edit block makes the removal and the insertion a single undo step.
        cursor.beginEditBlock();
        cursor.setPosition(within(edit.from));
        cursor.setPosition(within(edit.from + edit.removed), QTextCursor::KeepAnchor);
        if (edit.inserted.isEmpty())
            cursor.removeSelectedText();
        else
            cursor.insertText(edit.inserted);
        cursor.endEditBlock();
    }
    // The selection is set even when no text changes, so an edit can simply move the caret or
    // select.
    cursor.setPosition(within(edit.selection.start));
    cursor.setPosition(within(edit.selection.end()), QTextCursor::KeepAnchor);
    txt->setTextCursor(cursor);
    txt->ensureCursorVisible();
}

void replaceEveryIn(QPlainTextEdit* txt, const QString& text, QStringView target, QStringView replacement,
                    const SearchOptions& options)
{
    qsizetype first = -1;
    qsizetype last = -1;
    // The first pass only counts the matches and records where the first and the last start; the
    // document is not touched.
    const qsizetype count = forEachReplaced(
        text, target,
        [&](qsizetype start) {
            if (first < 0)
                first = start;
            last = start;
        },
        options);
    if (count == 0)
        return;
    QTextDocument* document = txt->document();
    const qsizetype linesSpanned =
        document->findBlock(int(last)).blockNumber() - document->findBlock(int(first)).blockNumber();

    QTextCursor cursor(document);
    cursor.beginEditBlock();
    if (count <= linesSpanned) {
        const QString replacementText = replacement.toString();
        qsizetype shift = 0; // how far the replacements so far moved the text after them
        forEachReplaced(
            text, target,
            [&](qsizetype start) {
                // Match positions come from the unchanged text, so each one is moved by the change
                // in length of the earlier replacements: replacing "ab" by "xyz" moves each later
                // match 1 further along.
                cursor.setPosition(int(start + shift));
                cursor.setPosition(int(start + shift + target.size()), QTextCursor::KeepAnchor);
                cursor.insertText(replacementText);
                shift += replacement.size() - target.size();
            },
            options);
    } else {
        const TextEdit edit = replaceEvery(text, target, replacement, options);
        cursor.setPosition(int(edit.from));
        cursor.setPosition(int(edit.from + edit.removed), QTextCursor::KeepAnchor);
        cursor.insertText(edit.inserted);
    }
    cursor.endEditBlock();
}

EditCommands::EditCommands(QWidget* frame, std::function<QPlainTextEdit*()> activeText, QObject* parent)
    : QObject(parent), frame_(frame), activeText_(std::move(activeText)),
      clock_([] { return QDateTime::currentDateTime(); })
{
    // The actions must exist before createMenus adds them to the menus.
    createActions();
    createMenus();
}

EditCommands::~EditCommands() = default;

SearchDialog* EditCommands::searchDialog() const
{
    return dialog_;
}

SearchState& EditCommands::searchState()
{
    // A function-local static, so one search state is shared by every EditCommands and by the
    // dialog for the whole run.
    static SearchState state;
    return state;
}

QAction* EditCommands::action(const QString& name, const char* caption, const QKeySequence& shortcut)
{
    QAction* result = core::makeAction(this, name, QString(), shortcut);
    TORVANE_CAPTION(result, "text", caption);
    if (!shortcut.isEmpty()) {
        // The frame's window carries the shortcut even before the menu is in its menu bar.
        if (frame_)
            frame_->addAction(result);
    }
    return result;
}

QAction* EditCommands::keystroke(const QString& name, const char* caption, const QKeySequence& shortcut,
                                 int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // The trigger replays the key on the focused widget, so the widget's own handling of that key
    // does the work.
    QAction* result = action(name, caption, shortcut);
    connect(result, &QAction::triggered, this,
            [this, key, modifiers, text] { sendKeystroke(key, modifiers, text); });
    return result;
}

void EditCommands::createActions()
{
    undo_ = keystroke(QStringLiteral("undo"), QT_TR_NOOP("撤销(&U)"), QKeySequence(Qt::CTRL | Qt::Key_Z),
                      Qt::Key_Z, Qt::ControlModifier);
    redo_ = action(QStringLiteral("redo"), QT_TR_NOOP("重做(&R)"), QKeySequence(Qt::CTRL | Qt::Key_Y));
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // Stays disabled until follow() links it to a text box that has something to redo.
    redo_->setEnabled(false);
    connect(redo_, &QAction::triggered, this, [this] {
        if (QPlainTextEdit* txt = activeText_())
            txt->redo();
    });
    cut_ = keystroke(QStringLiteral("cut"), QT_TR_NOOP("剪切(&T)"), QKeySequence(Qt::CTRL | Qt::Key_X),
                     Qt::Key_X, Qt::ControlModifier);
    copy_ = keystroke(QStringLiteral("copy"), QT_TR_NOOP("复制(&C)"), QKeySequence(Qt::CTRL | Qt::Key_C),
                      Qt::Key_C, Qt::ControlModifier);
    paste_ = keystroke(QStringLiteral("paste"), QT_TR_NOOP("粘贴(&P)"), QKeySequence(Qt::CTRL | Qt::Key_V),
                       Qt::Key_V, Qt::ControlModifier);
    // Del deletes the selection or, with none, the character after the caret.
    delete_ = keystroke(QStringLiteral("delete"), QT_TR_NOOP("删除(&D)"), QKeySequence(Qt::Key_Delete),
                        Qt::Key_Delete, Qt::NoModifier);
    selectall_ =
        action(QStringLiteral("selectall"), QT_TR_NOOP("全选(&A)"), QKeySequence(Qt::CTRL | Qt::Key_A));
    connect(selectall_, &QAction::triggered, this, &EditCommands::selectall);
    timeanddate_ =
        action(QStringLiteral("timeanddate"), QT_TR_NOOP("时间/日期(&D)"), QKeySequence(Qt::Key_F5));
    connect(timeanddate_, &QAction::triggered, this, &EditCommands::timeanddate);
    clearnullline_ = action(QStringLiteral("clearnullline"), QT_TR_NOOP("删除空行"));
    connect(clearnullline_, &QAction::triggered, this, &EditCommands::clearnullline);
    // No shortcut. The item sends Tab with a tab character as the key's text, so the box inserts
    // it as typing would.
    indent_ = keystroke(QStringLiteral("indent"), QT_TR_NOOP("插入制表符(缩进)"), {}, Qt::Key_Tab,
                        Qt::NoModifier, QStringLiteral("\t"));
    backspace_ = keystroke(QStringLiteral("backspace"), QT_TR_NOOP("删除制表符(退格)"), {}, Qt::Key_Backspace,
                           Qt::NoModifier);
    upper_ = action(QStringLiteral("tol(0)"), QT_TR_NOOP("转为大写"), QKeySequence(Qt::CTRL | Qt::Key_U));
    connect(upper_, &QAction::triggered, this, &EditCommands::toUpperCase);
    lower_ = action(QStringLiteral("tol(1)"), QT_TR_NOOP("转为小写"), QKeySequence(Qt::CTRL | Qt::Key_L));
    connect(lower_, &QAction::triggered, this, &EditCommands::toLowerCase);

    const std::pair<const char*, BlankRemoval> removals[] = {
        {QT_TR_NOOP("移除行首空格"), BlankRemoval::Leading},
        {QT_TR_NOOP("移除行尾空格"), BlankRemoval::Trailing},
        {QT_TR_NOOP("移除行首和行尾空格"), BlankRemoval::BothEnds},
        {QT_TR_NOOP("移除全部空格"), BlankRemoval::All},
    };
    for (const auto& [caption, which] : removals) {
        // The four items are named by index 0 to 3, in the order of removals.
        QAction* item =
            action(core::indexedName(QStringLiteral("clearspace"), int(clearspace_.size())), caption);
        connect(item, &QAction::triggered, this, [this, which] { clearspace(which); });
        clearspace_ << item;
    }

    find_ = action(QStringLiteral("search"), QT_TR_NOOP("查找(&F)..."), QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(find_, &QAction::triggered, this, &EditCommands::showFind);
    quickFind_ = action(QStringLiteral("quicksearch"), QT_TR_NOOP("快速查找"));
    connect(quickFind_, &QAction::triggered, this, &EditCommands::quickfind);
    replace_ = action(QStringLiteral("change"), QT_TR_NOOP("替换..."), QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(replace_, &QAction::triggered, this, &EditCommands::showReplace);
}

void EditCommands::createMenus()
{
    menu_ = new QMenu(frame_);
    TORVANE_CAPTION(menu_, "title", QT_TR_NOOP("编辑(&E)"));
    menu_->setObjectName(QStringLiteral("edit"));
    menu_->addActions({undo_, redo_});
    menu_->addSeparator();
    menu_->addActions({cut_, copy_, paste_, delete_, selectall_});
    menu_->addSeparator();
    menu_->addAction(timeanddate_);
    menu_->addSeparator();
    menu_->addAction(clearnullline_);

    const auto subMenu = [this](const QString& name, const char* caption, const QList<QAction*>& items) {
        QMenu* sub = menu_->addMenu(QString());
        TORVANE_CAPTION(sub, "title", caption);
        sub->setObjectName(name);
        sub->menuAction()->setObjectName(name);
        sub->addActions(items);
        return sub;
    };
    indentt_ = subMenu(QStringLiteral("indentt"), QT_TR_NOOP("缩进"), {indent_, backspace_});
    tols_ = subMenu(QStringLiteral("tols"), QT_TR_NOOP("转换大小写"), {upper_, lower_});
    spaces_ = subMenu(QStringLiteral("spaces"), QT_TR_NOOP("空白字符操作"), clearspace_);

    // The document pop-up: its own items, running the same commands.
    popupmenu_edit_ = new QMenu(frame_);
    popupmenu_edit_->setObjectName(QStringLiteral("popupmenu_edit"));
    const auto popupItem = [this](const QString& name, const char* caption, QAction* command) {
        QAction* item = popupmenu_edit_->addAction(QString());
        TORVANE_CAPTION(item, "text", caption);
        item->setObjectName(name);
        // A pop-up item only triggers its menu action, so enabling or disabling the pop-up item
        // leaves the menu item as it is.
        connect(item, &QAction::triggered, command, &QAction::trigger);
        return item;
    };
    // popupItems_ holds cut, copy, paste and delete in that order; enablePopupItems reaches them
    // by index 0 to 3.
    popupItems_ << popupItem(QStringLiteral("popumenu_edit_do(0)"), QT_TR_NOOP("剪切(&T)"), cut_);
    popupItems_ << popupItem(QStringLiteral("popumenu_edit_do(1)"), QT_TR_NOOP("复制(&C)"), copy_);
    popupItems_ << popupItem(QStringLiteral("popumenu_edit_do(2)"), QT_TR_NOOP("粘贴(&P)"), paste_);
    popupItems_ << popupItem(QStringLiteral("popumenu_edit_do(3)"), QT_TR_NOOP("删除(&D)"), delete_);
    popupItem(QStringLiteral("popumenu_edit_do(4)"), QT_TR_NOOP("全选(&A)"), selectall_);
    popupmenu_edit_->addSeparator();
    popupItem(QStringLiteral("popumenu_edit_do_2(0)"), QT_TR_NOOP("转成大写"), upper_);
    popupItem(QStringLiteral("popumenu_edit_do_2(1)"), QT_TR_NOOP("转成小写"), lower_);
    popupmenu_edit_->addSeparator();
    // The redo action itself is added, so its enabled state follows the current text box here too.
    popupmenu_edit_->addAction(redo_);
    connect(popupmenu_edit_, &QMenu::aboutToShow, this, &EditCommands::enablePopupItems);

    searchMenu_ = new QMenu(frame_);
    TORVANE_CAPTION(searchMenu_, "title", QT_TR_NOOP("搜索(&S)"));
    searchMenu_->setObjectName(QStringLiteral("searchmenu"));
    searchMenu_->addActions({find_, quickFind_, replace_});
}

void EditCommands::follow(QPlainTextEdit* txt)
{
    if (followed_ == txt)
        return;
    // Cuts the old box's connections to redo_, so its redoAvailable signal stops changing the
    // item.
    if (followed_)
        followed_->disconnect(redo_);
    followed_ = txt;
    redo_->setEnabled(txt && txt->document()->isRedoAvailable());
    if (txt)
        connect(txt, &QPlainTextEdit::redoAvailable, redo_, &QAction::setEnabled);
}

void EditCommands::enablePopupItems()
{
    QPlainTextEdit* txt = activeText_();
    const bool selected = txt && txt->textCursor().hasSelection();
    const bool editable = txt && !txt->isReadOnly();
    // Paste is offered only for an editable box and only when pastableText finds text on the
    // clipboard.
    const bool pastable =
        editable && !core::pastableText(QApplication::clipboard()->mimeData(QClipboard::Clipboard)).isEmpty();
    popupItems_[0]->setEnabled(selected && editable); // cut
    popupItems_[1]->setEnabled(selected);             // copy
    popupItems_[2]->setEnabled(pastable);             // paste
    popupItems_[3]->setEnabled(selected && editable); // delete
}

void EditCommands::attach(QPlainTextEdit* txt)
{
    if (!txt)
        return;
    // Both the box and its viewport are filtered: key events arrive at the box and mouse releases
    // at the viewport.
    txt->installEventFilter(this);
    txt->viewport()->installEventFilter(this);
}

bool EditCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && qobject_cast<QPlainTextEdit*>(watched)) {
        // The text box would keep Del for itself; the menu's Del runs "删除(&D)".
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only Del with no modifiers is let through to the shortcut; every other key keeps the
        // box's own handling.
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            event->ignore();
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A right-button release opens the pop-up at the pointer and is consumed, so the box shows
        // no menu of its own.
        if (mouse->button() == Qt::RightButton) {
            popupmenu_edit_->popup(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

namespace {

// Claims every key for the widget it watches, so that a key sent to it goes
// to the widget itself and not to a shortcut (which could be the very command
// that sent it).
class ShortcutOverrideClaim : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        event->accept();
        return true;
    }
};

} // namespace

void EditCommands::sendKeystroke(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    // A QPointer, because the widget could be deleted by the key it receives; each later step
    // checks it first.
    QPointer<QWidget> target = QApplication::focusWidget();
    if (!target)
        target = activeText_();
    if (!target)
        return;
    // The claim lives only on this stack frame and is removed from the target before it goes out
    // of scope.
    ShortcutOverrideClaim claim;
    target->installEventFilter(&claim);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    if (target) {
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QCoreApplication::sendEvent(target, &release);
    }
    if (target)
        target->removeEventFilter(&claim);
}

void EditCommands::onSelection(const std::function<TextEdit(QStringView, Selection)>& command)
{
    QPlainTextEdit* txt = activeText_();
    if (!txt)
        return;
    // selectedText() gives line ends as U+2029, the same form the text commands and documentText
    // use.
    const QString selected = txt->textCursor().selectedText();
    applyEdit(txt, command(selected, selectionOf(txt)));
}

void EditCommands::selectall()
{
    // Leaves out the document's final paragraph separator, so a text of 10 code units gives a
    // length of 10.
    if (QPlainTextEdit* txt = activeText_())
        applyEdit(txt, editor::selectAll(txt->document()->characterCount() - 1));
}

void EditCommands::timeanddate()
{
    // The time is read once, before the command runs.
    const QDateTime now = clock_();
    onSelection(
        [&](QStringView selected, Selection selection) { return timeAndDate(selected, selection, now); });
}

void EditCommands::clearnullline()
{
    // joinLines works on the whole text rather than the selection, so the document copy is used.
    if (QPlainTextEdit* txt = activeText_())
        applyEdit(txt, joinLines(documentText(txt)));
}

void EditCommands::toUpperCase()
{
    onSelection(upperCase);
}

void EditCommands::toLowerCase()
{
    onSelection(lowerCase);
}

void EditCommands::clearspace(BlankRemoval which)
{
    onSelection([which](QStringView selected, Selection selection) {
        return removeBlanks(which, selected, selection);
    });
}

void EditCommands::quickfind()
{
    QPlainTextEdit* txt = activeText_();
    if (!txt)
        return;
    const QString selected = txt->textCursor().selectedText();
    // A search that finds nothing leaves the selection as it is; a hit only moves the selection
    // and changes no text.
    if (const auto found = searchState().quickFind(documentText(txt), selected))
        applyEdit(txt, TextEdit{0, 0, {}, *found});
}

void EditCommands::showFind()
{
    openDialog(SearchTab::Find);
}

void EditCommands::showReplace()
{
    openDialog(SearchTab::Replace);
}

void EditCommands::openDialog(SearchTab tab)
{
    // Created once and reused; every later opening only switches the tab, then shows and raises
    // the dialog.
    if (!dialog_)
        dialog_ = new SearchDialog(frame_, activeText_, searchState());
    dialog_->ts_Click(tab);
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
}

} // namespace editor
