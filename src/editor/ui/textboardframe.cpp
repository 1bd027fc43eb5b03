/*
 * Hosts text documents as windows inside an MDI area and wires the file, edit, view, settings,
 * window and help commands to whichever document is active when a command runs. attachDocument
 * connects each new document to the frame: view settings, drops, a close guard, and recovery
 * copies kept by a per-document timer whenever the text changes. The released_ set holds the
 * modified documents the user chose not to save; settle adds to it or clears it, and
 * holdsUnsettledWork, allowClose and closeEvent all consult it. Closing a document or the frame
 * always goes through settle, and a closing that succeeds removes the stored recovery copies.
 */
#include "editor/ui/textboardframe.h"

#include "core/logic/colornumber.h"
#include "core/logic/recovery.h"
#include "core/ui/accessibility.h"
#include "core/ui/askbox.h"
#include "core/ui/captions.h"
#include "core/ui/colors.h"
#include "core/ui/controlname.h"
#include "core/ui/filedialog.h"
#include "core/ui/filedrop.h"
#include "core/ui/screenfit.h"
#include "core/ui/window.h"
#include "editor/logic/arrangement.h"
#include "editor/ui/documenttextbox.h"
#include "editor/ui/editcommands.h"
#include "editor/ui/formatdialog.h"
#include "editor/ui/textdocument.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QStatusBar>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

namespace editor {

TextBoardFrame::TextBoardFrame(EditorSession& session, options::DialogOpenings& openings, QWidget* parent)
    : QMainWindow(parent), session_(session), openings_(openings),
      cdl(std::make_unique<core::FileDialog>(this))
{
    setObjectName(QStringLiteral("mdifrmtextboard"));
    // The frame's closed signal is raised through a CloseWatch child rather than from closeEvent.
    connect(new core::CloseWatch(this), &core::CloseWatch::closed, this, &TextBoardFrame::closed);
    // The frame is deleted once a close is accepted; closeEvent can still refuse it while unsaved
    // work is unsettled.
    setAttribute(Qt::WA_DeleteOnClose);
    TORVANE_CAPTION(this, "windowTitle", QT_TR_NOOP("Torvane 文本编辑器"));

    area_ = new QMdiArea(this);
    area_->setObjectName(QStringLiteral("area"));
    area_->setBackground(core::toColor(core::colours::lightGrey));
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The viewport's filter (eventFilter) turns clicks on the empty area into the file popup or an
    // open command.
    area_->viewport()->installEventFilter(this);
    setCentralWidget(area_);
    // Files dropped on the frame or on a document's text open as documents.
    fileDrop_ = new core::FileDrop(this, core::FileDrop::Takes::Files, [this](const QStringList& files) {
        // Each dropped file is opened in turn, so three files give three documents.
        for (const QString& file : files)
            openFile(file);
    });

    noteLabel_ = new QLabel(this);
    noteLabel_->setObjectName(QStringLiteral("statusnote"));
    // Stretch 1 lets the note take the free width, leaving the permanent modified mark at the
    // right edge.
    statusBar()->addWidget(noteLabel_, 1);
    // Whether the active document has changes not yet saved.
    modifiedMark_ = new QLabel(this);
    modifiedMark_->setObjectName(QStringLiteral("modifiedmark"));
    statusBar()->addPermanentWidget(modifiedMark_);
    // The mark follows activation, so switching documents shows the new one's state at once.
    connect(area_, &QMdiArea::subWindowActivated, this, &TextBoardFrame::showModifiedMark);

    // Order matters: createActions makes the actions the menus use, createMenus adds
    // linenumbersAction and wordwrapAction and creates editCommands_, and createToolBar needs
    // editCommands_ through editAction.
    createStatusFields();
    createActions();
    createViewMenu();
    createMenus();
    createToolBar();
    createFilePopup();
    // Opened without a document, the frame gives the focus to its first key.
    core::focusFirstControl(this);

    // A normal size is set first, so leaving the maximized state has a size to return to.
    resize(800, 600);
    setWindowState(Qt::WindowMaximized);
    core::fitOnScreen(this);
}

TextBoardFrame::~TextBoardFrame()
{
    // The documents and the area go after the frame's own members: they no
    // longer report to it (also documents whose closed windows still wait for
    // deletion, and the area's last activation change as it goes).
    area_->disconnect(this);
    // findChildren also reaches documents whose windows have left the area's list but not yet been
    // deleted.
    for (TextDocument* document : findChildren<TextDocument*>()) {
        document->disconnect(this);
        // The connections that attachDocument makes on the QTextDocument use the frame as context
        // and are cut here as well.
        document->text()->document()->disconnect(this);
    }
}

// Each action gets an object name, a first caption and, for some, a shortcut; the caption is set
// again through the caption macro when the language changes.
void TextBoardFrame::createActions()
{
    newAction = core::makeAction(this, QStringLiteral("new"), QStringLiteral("新建(&N)"),
                                 QKeySequence(Qt::CTRL | Qt::Key_N), [this] { newtextdocument(); });
    TORVANE_CAPTION(newAction, "text", QT_TR_NOOP("新建(&N)"));
    openAction = core::makeAction(this, QStringLiteral("open"), QStringLiteral("打开(&O)..."),
                                  QKeySequence(Qt::CTRL | Qt::Key_O), [this] { openDocument(); });
    TORVANE_CAPTION(openAction, "text", QT_TR_NOOP("打开(&O)..."));
    closeAction = core::makeAction(this, QStringLiteral("close"), QStringLiteral("关闭"),
                                   QKeySequence(Qt::CTRL | Qt::Key_W), [this] { closeDocument(); });
    TORVANE_CAPTION(closeAction, "text", QT_TR_NOOP("关闭"));
    closeallAction = core::makeAction(this, QStringLiteral("closeall"), QStringLiteral("关闭全部(&L)"), {},
                                      [this] { closeAllDocuments(); });
    TORVANE_CAPTION(closeallAction, "text", QT_TR_NOOP("关闭全部(&L)"));
    saveAction = core::makeAction(this, QStringLiteral("save"), QStringLiteral("保存(&S)"),
                                  QKeySequence(Qt::CTRL | Qt::Key_S), [this] { saveDocument(); });
    TORVANE_CAPTION(saveAction, "text", QT_TR_NOOP("保存(&S)"));
    saveasAction = core::makeAction(this, QStringLiteral("saveas"), QStringLiteral("另存为(&E)..."), {},
                                    [this] { saveDocumentAs(); });
    TORVANE_CAPTION(saveasAction, "text", QT_TR_NOOP("另存为(&E)..."));
    printAction = core::makeAction(this, QStringLiteral("print"), QStringLiteral("快速打印(&P)"),
                                   QKeySequence(Qt::CTRL | Qt::Key_P), [this] { quickPrint(); });
    TORVANE_CAPTION(printAction, "text", QT_TR_NOOP("快速打印(&P)"));
    printdialogAction =
        core::makeAction(this, QStringLiteral("printdialog"), QStringLiteral("打印(&R)..."),
                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), [this] { printWithDialog(); });
    TORVANE_CAPTION(printdialogAction, "text", QT_TR_NOOP("打印(&R)..."));
    printpreviewAction = core::makeAction(this, QStringLiteral("printpreview"),
                                          QStringLiteral("打印预览(&V)..."), {}, [this] { printPreview(); });
    TORVANE_CAPTION(printpreviewAction, "text", QT_TR_NOOP("打印预览(&V)..."));
    // Quitting closes the frame, which goes through closeEvent and so asks about every unsaved
    // document.
    quitAction = core::makeAction(this, QStringLiteral("quit"), QStringLiteral("退出(&E)"),
                                  QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
    TORVANE_CAPTION(quitAction, "text", QT_TR_NOOP("退出(&E)"));

    // The read-only action has no command of its own; its toggled signal drives setReadOnly.
    readonlyAction = core::makeAction(this, QStringLiteral("readonly"), QString());
    TORVANE_CAPTION(readonlyAction, "text", QT_TR_NOOP("设为只读"));
    readonlyAction->setCheckable(true);
    connect(readonlyAction, &QAction::toggled, this, &TextBoardFrame::setReadOnly);

    fontAction = core::makeAction(this, QStringLiteral("font"), QStringLiteral("文字格式设置..."), {},
                                  [this] { showFormatDialog(); });
    TORVANE_CAPTION(fontAction, "text", QT_TR_NOOP("文字格式设置..."));

    horizontalAction = core::makeAction(this, QStringLiteral("horizontal"), QStringLiteral("水平平铺(&H)"),
                                        {}, [this] { tileHorizontally(); });
    TORVANE_CAPTION(horizontalAction, "text", QT_TR_NOOP("水平平铺(&H)"));
    verticalAction = core::makeAction(this, QStringLiteral("vertical"), QStringLiteral("垂直平铺(&V)"), {},
                                      [this] { tileVertically(); });
    TORVANE_CAPTION(verticalAction, "text", QT_TR_NOOP("垂直平铺(&V)"));
    cascadeAction = core::makeAction(this, QStringLiteral("cascade"), QStringLiteral("层叠(&C)"), {},
                                     [this] { cascade(); });
    TORVANE_CAPTION(cascadeAction, "text", QT_TR_NOOP("层叠(&C)"));
    arrangeiconsAction = core::makeAction(this, QStringLiteral("arrangeicons"),
                                          QStringLiteral("排列图标(&A)"), {}, [this] { arrangeIcons(); });
    TORVANE_CAPTION(arrangeiconsAction, "text", QT_TR_NOOP("排列图标(&A)"));

    // The frame only emits aboutRequested; showing the about box is left to whatever listens.
    aboutAction =
        core::makeAction(this, QStringLiteral("about"), QStringLiteral("关于 Torvane 文本编辑器(&A)..."), {},
                         [this] { Q_EMIT aboutRequested(); });
    TORVANE_CAPTION(aboutAction, "text", QT_TR_NOOP("关于 Torvane 文本编辑器(&A)..."));
}

void TextBoardFrame::createMenus()
{
    // Separators get object names so that each one can be found by name.
    const auto separator = [](QMenu* menu, const char* name) {
        menu->addSeparator()->setObjectName(QString::fromLatin1(name));
    };

    QMenu* file = menuBar()->addMenu(QString());
    TORVANE_CAPTION(file, "title", QT_TR_NOOP("文件(&F)"));
    file->setObjectName(QStringLiteral("file"));
    file->addActions({newAction, openAction});
    // The reopen submenu sits between Open and Close.
    createReopenMenu(file);
    file->addActions({closeAction, closeallAction});
    separator(file, "line_File_1");
    file->addActions({saveAction, saveasAction});
    separator(file, "line_File_2");
    file->addActions({printAction, printdialogAction, printpreviewAction});
    separator(file, "line_File_3");
    file->addAction(quitAction);

    // The edit menu's editing commands and the search menu come from
    // EditCommands; the frame's read-only switch ends the edit menu.
    editCommands_ = new EditCommands(
        this, [this] { return activeText(); }, this);
    QMenu* edit = editCommands_->menu();
    menuBar()->addMenu(edit);
    separator(edit, "line_Edit_readonly");
    edit->addAction(readonlyAction);
    menuBar()->addMenu(editCommands_->searchMenu());

    QMenu* view = menuBar()->addMenu(QString());
    TORVANE_CAPTION(view, "title", QT_TR_NOOP("查看(&V)"));
    view->setObjectName(QStringLiteral("view"));
    view->addActions({linenumbersAction, wordwrapAction});

    QMenu* settings = menuBar()->addMenu(QString());
    TORVANE_CAPTION(settings, "title", QT_TR_NOOP("设置(&T)"));
    settings->setObjectName(QStringLiteral("settings"));
    settings->addAction(fontAction);

    QMenu* windows = menuBar()->addMenu(QString());
    TORVANE_CAPTION(windows, "title", QT_TR_NOOP("窗口(&W)"));
    windows->setObjectName(QStringLiteral("window"));
    windows->addActions({horizontalAction, verticalAction, cascadeAction, arrangeiconsAction});

    QMenu* help = menuBar()->addMenu(QString());
    TORVANE_CAPTION(help, "title", QT_TR_NOOP("帮助(&H)"));
    help->setObjectName(QStringLiteral("help"));
    help->addAction(aboutAction);
}

void TextBoardFrame::createToolBar()
{
    Toolbar1 = addToolBar(QString());
    TORVANE_CAPTION(Toolbar1, "windowTitle", QT_TR_NOOP("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);

    // The editing keys run the edit menu's commands.
    const auto editKey = [this](const char* key) -> std::function<void()> {
        return [this, key] {
            if (QAction* action = editAction(key))
                action->trigger();
        };
    };
    struct Key {
        const char* key;
        const char* label;
        std::function<void()> command;
    };
    // The first six keys call the frame's own commands; the rest trigger the edit menu's actions.
    const Key keys[] = {
        {"new", QT_TR_NOOP("新建"), [this] { newtextdocument(); }},
        {"open", QT_TR_NOOP("打开"), [this] { openDocument(); }},
        {"save", QT_TR_NOOP("保存"), [this] { saveDocument(); }},
        {"close", QT_TR_NOOP("关闭"), [this] { closeDocument(); }},
        {"closeall", QT_TR_NOOP("关闭全部"), [this] { closeAllDocuments(); }},
        {"print", QT_TR_NOOP("快速打印"), [this] { quickPrint(); }},
        {"cut", QT_TR_NOOP("剪切"), editKey("cut")},
        {"copy", QT_TR_NOOP("复制"), editKey("copy")},
        {"paste", QT_TR_NOOP("粘贴"), editKey("paste")},
        {"delete", QT_TR_NOOP("删除"), editKey("delete")},
        {"search", QT_TR_NOOP("查找"), editKey("search")},
        {"change", QT_TR_NOOP("替换"), editKey("change")},
        {"undo", QT_TR_NOOP("撤销"), editKey("undo")},
        {"redo", QT_TR_NOOP("重做"), editKey("redo")},
    };
    for (const Key& key : keys) {
        auto* button = new QToolButton(Toolbar1);
        button->setObjectName(QString::fromLatin1(key.key));
        TORVANE_CAPTION(button, "text", key.label);
        TORVANE_CAPTION(button, "toolTip", key.label);
        TORVANE_CAPTION(button, "accessibleName", key.label);
        // Tab reaches the keys (a click leaves the caret in the text).
        button->setFocusPolicy(Qt::TabFocus);
        // Flat keys show no focus of their own: the frame shows where the keyboard is.
        core::markFocus(button);
        core::pressOnEnter(button);
        connect(button, &QToolButton::clicked, this, key.command);
        // A key whose command cannot act now is disabled with it.
        if (QAction* action = editAction(key.key)) {
            button->setEnabled(action->isEnabled());
            connect(action, &QAction::enabledChanged, button, &QWidget::setEnabled);
        }
        Toolbar1->addWidget(button);
    }
    core::makeArrowGroup(Toolbar1->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

// Maps a key name to an EditCommands getter through member-function pointers: editAction("copy")
// returns editCommands_->copy(), "search" gives find() and "change" gives replace(), while
// editAction("new") returns null. editCommands_ must exist, so this works only after createMenus.
QAction* TextBoardFrame::editAction(const char* key) const
{
    const std::pair<const char*, QAction* (EditCommands::*)() const> commands[] = {
        {"cut", &EditCommands::cut},        {"copy", &EditCommands::copy}, {"paste", &EditCommands::paste},
        {"delete", &EditCommands::remove},  {"undo", &EditCommands::undo}, {"search", &EditCommands::find},
        {"change", &EditCommands::replace}, {"redo", &EditCommands::redo},
    };
    for (const auto& [name, command] : commands)
        if (qstrcmp(name, key) == 0)
            return (editCommands_->*command)();
    return nullptr;
}

// Called for each new document: it gets the current view settings, drops, a close guard, a
// recovery key and recovery timing.
void TextBoardFrame::attachDocument(TextDocument* document)
{
    editCommands_->attach(document->text());
    // A new document takes the current line-number and word-wrap settings; turning wrap off is
    // left to the document's default.
    document->textBox()->setLineNumbersShown(linenumbersAction->isChecked());
    if (wordwrapAction->isChecked())
        document->text()->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    connect(document, &TextDocument::reopenRequested, this,
            [this, document](const QString& name) { reopenDocument(document, name); });
    // Files dropped on the text open as documents; dropped text goes into it.
    fileDrop_->watch(document->text()->viewport());
    // The document asks allowClose before closing, so a single close also offers to save.
    document->setCloseGuard([this](TextDocument* closing) { return allowClose(closing); });
    connect(document, &QObject::destroyed, this,
            [this, document] { released_.remove(static_cast<TextDocument*>(document)); });
    // Keys are given only while a store is set; copyForRecovery skips a document whose key is
    // empty.
    if (recovery_)
        document->setRecoveryKey(recovery_->newKey(QStringLiteral("text")));
    // The timer is a child of the document, which is how copyAllForRecovery finds it again with
    // findChild.
    auto* timer = new core::RecoveryTimer([this, document] { copyForRecovery(document); }, document);
    QTextDocument* text = document->text()->document();
    connect(text, &QTextDocument::modificationChanged, this, [this, document, timer](bool modified) {
        // Becoming unmodified (saved, or undone back to the saved text) cancels a pending copy and
        // removes the stored one.
        if (!modified) {
            timer->cancel();
            forgetCopy(document);
        }
        showModifiedMark();
    });
    connect(text, &QTextDocument::contentsChanged, this, [this, document, timer] {
        // A change after "Don't save" makes the document worth asking about again.
        released_.remove(document);
        if (!recovery_ || !document->isModified())
            return;
        // Taking the text of a very large document holds the keys for a
        // moment (0.1 s for 50 MB): while typing goes on, it is copied seldom.
        constexpr int largeDocument = 1 << 23;
        const bool large = document->text()->document()->characterCount() > largeDocument;
        timer->setTiming(large ? core::RecoveryTiming{2000, 30000} : core::RecoveryTiming{});
        timer->changed();
    });
}

void TextBoardFrame::showModifiedMark()
{
    TextDocument* document = activeDocument();
    // The mark is empty when there is no active document or the active one has no unsaved changes.
    modifiedMark_->setText(document && document->isModified() ? tr("已修改") : QString());
}

// A null store turns recovery off. Otherwise a note appears now if the store is unavailable, and
// again each time it reports that it is unavailable.
void TextBoardFrame::setRecovery(core::RecoveryStore* store)
{
    recovery_ = store;
    if (!store)
        return;
    const auto noRecovery = [this](const QString& reason) {
        showNote(tr("不能保留恢复副本（%1）").arg(reason));
    };
    if (!store->available())
        noRecovery(tr("状态文件夹不能写入"));
    connect(store, &core::RecoveryStore::unavailable, this, noRecovery);
}

void TextBoardFrame::copyForRecovery(TextDocument* document)
{
    // Only a modified document that has a key is copied; the kind, its details and the payload are
    // stored under that key.
    if (!recovery_ || document->recoveryKey().isEmpty() || !document->isModified())
        return;
    recovery_->put(document->recoveryKey(), textCopyKind, textCopyDetails(document->recoveryState()),
                   document->recoveryPayload());
}

void TextBoardFrame::forgetCopy(TextDocument* document)
{
    if (recovery_ && !document->recoveryKey().isEmpty())
        recovery_->remove(document->recoveryKey());
}

void TextBoardFrame::copyAllForRecovery()
{
    // Pending timers are cancelled and every modified document is copied at once, so no copy is
    // left waiting.
    for (TextDocument* document : documents()) {
        if (auto* timer = document->findChild<core::RecoveryTimer*>())
            timer->cancel();
        copyForRecovery(document);
    }
}

// Walks the documents in order and asks about each modified one not yet released. The document's
// window is restored and activated first, so the question refers to the document on view. Discard
// releases the document, and a save that succeeds moves on. Cancel or a failed save un-releases
// every listed document, including any released earlier, and returns false. Example: with A, B and
// C modified, discarding A and cancelling at B leaves A unreleased, never asks about C, and
// returns false.
bool TextBoardFrame::settle(const QList<TextDocument*>& documents)
{
    for (TextDocument* document : documents) {
        if (!document->isModified() || released_.contains(document))
            continue;
        if (QMdiSubWindow* window = windowOf(document)) {
            if (window->isMinimized())
                window->showNormal();
            area_->setActiveSubWindow(window);
        }
        const core::SaveAnswer answer =
            core::askSave(this, core::documentSaveQuestion(document->windowTitle()));
        if (answer == core::SaveAnswer::Discard) {
            released_.insert(document);
            continue;
        }
        if (answer == core::SaveAnswer::Save && save(document))
            continue;
        // Cancel, or a save that did not happen: nothing closes.
        for (TextDocument* other : documents)
            released_.remove(other);
        return false;
    }
    return true;
}

bool TextBoardFrame::settleAll()
{
    return settle(documents());
}

// True when at least one modified document has not been released by a Discard.
bool TextBoardFrame::holdsUnsettledWork() const
{
    const QList<TextDocument*> all = documents();
    return std::any_of(all.cbegin(), all.cend(), [this](TextDocument* document) {
        return document->isModified() && !released_.contains(document);
    });
}

// The close guard for one document. On success the document leaves released_ and its recovery copy
// is removed, both after a save and after a discard.
bool TextBoardFrame::allowClose(TextDocument* document)
{
    if (!settle({document}))
        return false;
    released_.remove(document);
    forgetCopy(document);
    return true;
}

// Read-only is frame-wide, so a recovered read-only document locks every open document. The copy
// is stored again at once, under the document's current key.
TextDocument* TextBoardFrame::restoreDocument(const TextRecovery& recovered)
{
    if (recovered.readOnly && !readOnly())
        setReadOnly(true);
    TextDocument* document = addDocument(recovered.caption);
    document->restore(recovered);
    showDocument(document);
    copyForRecovery(document);
    showModifiedMark();
    return document;
}

void TextBoardFrame::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void TextBoardFrame::retranslate()
{
    core::retranslateCaptions(this);
    // Qt names the items of a document window's own menu once, when it is
    // made; they are named again in the new language.
    static const char* const windowMenu[] = {"&Restore",  "&Move",        "&Size", "Mi&nimize",
                                             "Ma&ximize", "Stay on &Top", "&Close"};
    for (QMdiSubWindow* window : area_->subWindowList()) {
        QList<QAction*> items;
        for (QAction* item : window->systemMenu() ? window->systemMenu()->actions() : QList<QAction*>())
            if (!item->isSeparator())
                items << item;
        // Items are renamed only when there are exactly seven non-separator items; a menu with any
        // other count is left as it is.
        if (items.size() == int(std::size(windowMenu)))
            for (int i = 0; i < items.size(); ++i)
                items[i]->setText(QCoreApplication::translate("QMdiSubWindow", windowMenu[i]));
    }
    // The status fields are rebuilt because their text was translated when it was set.
    showModifiedMark();
    showPosition();
    showCounts();
    showEncoding();
}

void TextBoardFrame::createFilePopup()
{
    // This popup belongs to the empty area of the MDI viewport, and eventFilter opens it.
    popupmenu_file = new QMenu(this);
    popupmenu_file->setObjectName(QStringLiteral("popupmenu_file"));
    const std::pair<const char*, std::function<void()>> items[] = {
        {QT_TR_NOOP("新建(&N)"), [this] { newtextdocument(); }},
        {QT_TR_NOOP("打开(&O)..."), [this] { openDocument(); }},
        {QT_TR_NOOP("关闭"), [this] { closeDocument(); }},
        {QT_TR_NOOP("关闭全部(&L)"), [this] { closeAllDocuments(); }},
    };
    int index = 0;
    for (const auto& [caption, command] : items) {
        QAction* action = popupmenu_file->addAction(QString());
        TORVANE_CAPTION(action, "text", caption);
        // Object names are numbered from 0 in item order.
        action->setObjectName(core::indexedName(QStringLiteral("popupmenu_file_do"), index++));
        connect(action, &QAction::triggered, this, command);
    }
}

bool TextBoardFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == area_->viewport()) {
        const auto* mouse = dynamic_cast<QMouseEvent*>(event);
        // dynamic_cast gives null for events that are not mouse events, so those never count as
        // being on the empty area; clicks that land on a document window do not count either.
        const bool onEmptyArea = mouse && !area_->viewport()->childAt(mouse->position().toPoint());
        // The popup opens when the right button is released, and the event is consumed.
        if (onEmptyArea && event->type() == QEvent::MouseButtonRelease &&
            mouse->button() == Qt::RightButton) {
            popupmenu_file->popup(mouse->globalPosition().toPoint());
            return true;
        }
        // A left double-click on the empty area opens a file, as the Open command does.
        if (onEmptyArea && event->type() == QEvent::MouseButtonDblClick &&
            mouse->button() == Qt::LeftButton) {
            openDocument();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TextBoardFrame::closeEvent(QCloseEvent* event)
{
    // A refused settle keeps the frame and every document open.
    if (!settleAll()) {
        event->ignore();
        return;
    }
    // After all documents are settled, the recovery copies are removed, including those of
    // discarded documents, so none of them is offered for restoring later.
    for (TextDocument* document : documents())
        forgetCopy(document);
    QMainWindow::closeEvent(event);
}

TextDocument* TextBoardFrame::activeDocument() const
{
    QMdiSubWindow* window = area_->currentSubWindow();
    // Null when no window is current or when its widget is not a TextDocument.
    return window ? qobject_cast<TextDocument*>(window->widget()) : nullptr;
}

QPlainTextEdit* TextBoardFrame::activeText() const
{
    TextDocument* document = activeDocument();
    return document ? document->text() : nullptr;
}

QList<TextDocument*> TextBoardFrame::documents() const
{
    QList<TextDocument*> result;
    // The area lists windows in creation order by default, and that order is the order in which
    // settle asks about documents.
    for (QMdiSubWindow* window : area_->subWindowList())
        if (auto* document = qobject_cast<TextDocument*>(window->widget()))
            result << document;
    return result;
}

QMdiSubWindow* TextBoardFrame::windowOf(TextDocument* document) const
{
    for (QMdiSubWindow* window : area_->subWindowList())
        if (window->widget() == document)
            return window;
    return nullptr;
}

// Keeps the check mark and the documents in step. A direct call with a differing value checks the
// action, and its toggled signal calls this again with matching values. Example: setReadOnly(true)
// while unchecked calls setChecked(true), which calls setReadOnly(true) again, which now locks
// every document.
void TextBoardFrame::setReadOnly(bool locked)
{
    if (readonlyAction->isChecked() != locked) {
        readonlyAction->setChecked(locked); // comes back here through toggled
        return;
    }
    for (TextDocument* document : documents())
        document->text()->setReadOnly(locked);
}

bool TextBoardFrame::readOnly() const
{
    return readonlyAction->isChecked();
}

// Hidden and minimized windows are left out, so tiling covers only the windows that are open on
// screen.
QList<QMdiSubWindow*> TextBoardFrame::shownWindows() const
{
    QList<QMdiSubWindow*> result;
    for (QMdiSubWindow* window : area_->subWindowList())
        if (window->isVisible() && !window->isMinimized())
            result << window;
    return result;
}

void TextBoardFrame::tileHorizontally()
{
    const QList<QMdiSubWindow*> windows = shownWindows();
    // The namespace qualifier selects the free layout function rather than this member of the same
    // name; it returns one rectangle per window.
    const std::vector<QRect> places =
        editor::tileHorizontally(int(windows.size()), area_->viewport()->rect());
    for (qsizetype i = 0; i < windows.size(); ++i) {
        // showNormal comes first, so a maximized window can take the new geometry.
        windows[i]->showNormal();
        windows[i]->setGeometry(places[std::size_t(i)]);
    }
}

void TextBoardFrame::tileVertically()
{
    const QList<QMdiSubWindow*> windows = shownWindows();
    const std::vector<QRect> places = editor::tileVertically(int(windows.size()), area_->viewport()->rect());
    for (qsizetype i = 0; i < windows.size(); ++i) {
        windows[i]->showNormal();
        windows[i]->setGeometry(places[std::size_t(i)]);
    }
}

void TextBoardFrame::cascade()
{
    area_->cascadeSubWindows();
}

// Lines up only the minimized windows, sizing every slot from the first icon; with none minimized,
// nothing moves.
void TextBoardFrame::arrangeIcons()
{
    QList<QMdiSubWindow*> icons;
    for (QMdiSubWindow* window : area_->subWindowList())
        if (window->isMinimized())
            icons << window;
    if (icons.isEmpty())
        return;
    const std::vector<QPoint> places =
        iconPlaces(int(icons.size()), area_->viewport()->rect(), icons.front()->size());
    for (qsizetype i = 0; i < icons.size(); ++i)
        icons[i]->move(places[std::size_t(i)]);
}

void TextBoardFrame::showFormatDialog()
{
    // The dialog is created on first use and reused afterwards; the saved signal is connected only
    // once.
    if (!frmlanguage) {
        frmlanguage = new FormatDialog(session_.thisfont, openings_, this);
        connect(frmlanguage, &FormatDialog::saved, this, [this](const TextLook& look) {
            // A saved look applies to every open document, not only the active one.
            for (TextDocument* document : documents())
                document->applyLook(look);
        });
    }
    frmlanguage->openDialog();
}

// The note fills the status bar's stretching left field, where setRecovery also reports a missing
// store.
void TextBoardFrame::showNote(const QString& text)
{
    noteLabel_->setText(text);
}

QString TextBoardFrame::note() const
{
    return noteLabel_->text();
}

} // namespace editor
