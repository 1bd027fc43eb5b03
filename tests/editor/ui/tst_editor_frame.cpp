// mdifrmtextboard: documents, files, the read-only switch, arrangement, the
// format dialog and printing, driven through the frame's menus, tool bar and
// dialogs.
#include "core/logic/colornumber.h"
#include "core/logic/programfolder.h"
#include "core/ui/filedialog.h"
#include "editor/logic/textformat.h"
#include "editor/ui/textboardframe.h"
#include "editor/ui/textdocument.h"
#include "options/logic/settings.h"
#include "support_files.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

using editor::TextBoardFrame;
using editor::TextDocument;

using editortest::readBytes;
using editortest::writeBytes;

namespace {

// Typing that QTest's key table does not cover (Chinese text from an input method).
void typeText(QWidget* box, const QString& text)
{
    // Qt::Key_unknown with the text carried in the event lets the text box insert characters that
    // QTest::keyClicks cannot map to keys; sendEvent delivers it straight to the widget.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(box, &press);
}

QByteArray gb18030(const QString& text)
{
    // Encodes through Qt's GB18030 codec, so test files hold GB18030 bytes rather than UTF-8.
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}

} // namespace

// Each slot drives a freshly made TextBoardFrame through its actions, tool buttons, pop-ups and
// dialogs. The file dialog is replaced by a chooser installed with answer(), which also records
// each mode and filter asked for.
class FrameTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void menuItems_data();
    void menuItems();
    void frameStartsMaximisedAndEmptyWithItsToolBar();
    void untitledNumbersGoOnAcrossCloseAllAndANewFrame();
    void documentTextBoxScrollsBothWaysAndFillsItsWindow();
    void documentsTakeTheEditingCommands();
    void openShowsTheFileAndACancelEndsTheCommand();
    void fileRoundTripsThroughTheTextBox_data();
    void fileRoundTripsThroughTheTextBox();
    void editedLinesKeepTheirBreaks();
    void saveOnUntitledAsksThenCarriesTheName();
    void savingAnOpenedFileUneditedKeepsItsBytes();
    void saveAsWritesACopyAndKeepsTheCaption();
    void failedSaveLeavesTheOldFile_data();
    void failedSaveLeavesTheOldFile();
    void unreadableInputOpensEmptyAndIsNotOverwritten_data();
    void unreadableInputOpensEmptyAndIsNotOverwritten();
    void binaryFileOpensAndSavesBack();
    void readOnlySwitchLocksEveryDocument();
    void emptyAreaPopupAndDoubleClick();
    void arrangementCommands();
    void formatDialogFirstOpeningAndCancel();
    void formatDialogAfterTheOptionsDialog();
    void formatSavedAppliesToOpenAndNewDocuments();
    void formatCancelLeavesDocuments();
    void printsAcrossPagesToPdf();
    void aboutExitAndClose();

private:
    // Looks the action up by object name among all of the frame's children, so menu, pop-up and
    // tool bar items share one lookup; returns null for an unknown name.
    QAction* action(const char* name) const { return frame_->findChild<QAction*>(QString::fromLatin1(name)); }
    // A missing action fails the slot with its name instead of being dereferenced.
    void run(const char* name)
    {
        QAction* item = action(name);
        QVERIFY2(item, name);
        item->trigger();
    }
    void click(const char* key)
    {
        auto* button = frame_->findChild<QToolButton*>(QString::fromLatin1(key));
        QVERIFY2(button, key);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The file dialog answers with `path`, or cancels when it is empty.
    void answer(const QString& path)
    {
        // The chooser copies path and stays installed until the next answer() or cleanup, so one
        // answer serves every dialog the frame shows until then.
        core::FileDialog::setChooserForTesting(
            [this, path](core::FileDialog::Mode mode, const core::FileDialog& dialog) {
                asked_ << mode;
                filters_ << dialog.Filter;
                return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
            });
    }
    QString caption(TextDocument* document) const { return frame_->windowOf(document)->windowTitle(); }
    QStringList captions() const
    {
        QStringList result;
        for (TextDocument* document : frame_->documents())
            result << caption(document);
        return result;
    }
    // Returns the new document only when Open added exactly one; a cancelled dialog, or a path
    // whose document is already open, yields null.
    TextDocument* openFile(const QString& path)
    {
        answer(path);
        const auto before = frame_->documents().size();
        run("open");
        return frame_->documents().size() == before + 1 ? frame_->activeDocument() : nullptr;
    }
    // The status note is found by object name and used without a null check, so the frame must
    // always have it.
    QString note() const { return frame_->findChild<QLabel*>(QStringLiteral("statusnote"))->text(); }
    // Test files share the temporary folder that init makes the program folder, so cleanup's sweep
    // removes both.
    QString file(const QString& name) const { return folder_.filePath(name); }
    // The format dialog is looked up afresh on every call; once it is closed and gone, every
    // control lookup yields null.
    template <class T> T* dialogControl(const char* name) const
    {
        auto* dialog = frame_->findChild<QWidget*>(QStringLiteral("frmlanguage"));
        return dialog ? dialog->findChild<T*>(QString::fromUtf8(name)) : nullptr;
    }

    // Passed by reference to every frame made in a slot, including frames recreated mid-slot; init
    // resets it.
    editor::EditorSession session_;
    options::DialogOpenings openings_;
    // One temporary folder for the whole run, reused by every slot and emptied in cleanup rather
    // than replaced.
    QTemporaryDir folder_;
    QPointer<TextBoardFrame> frame_;
    // One entry per file dialog the frame asked for, in order; filters_ holds each dialog's filter
    // at the same position.
    QList<core::FileDialog::Mode> asked_;
    QStringList filters_;
};

// Runs before every slot: resets the session, the dialog openings and the recorded questions,
// points the program folder at folder_, and shows a new frame, waiting until it is exposed so
// clicks and geometry checks see a laid-out window.
void FrameTest::init()
{
    session_ = {};
    openings_ = {};
    asked_.clear();
    filters_.clear();
    QVERIFY(folder_.isValid());
    core::setProgramFolderForTesting(folder_.path());
    frame_ = new TextBoardFrame(session_, openings_);
    frame_->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame_));
}

void FrameTest::cleanup()
{
    // frame_ is a QPointer, so after a slot has already destroyed the frame, as quit does, it
    // reads null and the delete does nothing.
    delete frame_;
    core::FileDialog::setChooserForTesting({});
    core::setProgramFolderForTesting({});
    // Owner permissions are restored first because failedSaveLeavesTheOldFile leaves a read-only
    // file or an unwritable folder; removal would otherwise fail and leave entries in the shared
    // folder for later slots.
    QDir dir(folder_.path());
    for (const QString& name : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        QFile::setPermissions(dir.filePath(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFileInfo(dir.filePath(name)).isDir() ? QDir(dir.filePath(name)).removeRecursively()
                                              : QFile::remove(dir.filePath(name));
    }
}

void FrameTest::menuItems_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    // Rows are named after the action's object name; rows without a shortcut compare against an
    // empty QKeySequence, so they also check that the item has none.
    const auto row = [](const char* menu, const char* name, const char* caption, QKeySequence shortcut = {}) {
        QTest::newRow(name) << QString::fromUtf8(menu) << QString::fromLatin1(name)
                            << QString::fromUtf8(caption) << shortcut;
    };
    row("文件(&F)", "new", "新建(&N)", QKeySequence(Qt::CTRL | Qt::Key_N));
    row("文件(&F)", "open", "打开(&O)...", QKeySequence(Qt::CTRL | Qt::Key_O));
    row("文件(&F)", "close", "关闭", QKeySequence(Qt::CTRL | Qt::Key_W));
    row("文件(&F)", "closeall", "关闭全部(&L)");
    row("文件(&F)", "save", "保存(&S)", QKeySequence(Qt::CTRL | Qt::Key_S));
    row("文件(&F)", "saveas", "另存为(&E)...");
    row("文件(&F)", "print", "快速打印(&P)", QKeySequence(Qt::CTRL | Qt::Key_P));
    row("文件(&F)", "quit", "退出(&E)", QKeySequence(Qt::CTRL | Qt::Key_Q));
    row("编辑(&E)", "readonly", "设为只读");
    row("设置(&T)", "font", "文字格式设置...");
    row("窗口(&W)", "horizontal", "水平平铺(&H)");
    row("窗口(&W)", "vertical", "垂直平铺(&V)");
    row("窗口(&W)", "cascade", "层叠(&C)");
    row("窗口(&W)", "arrangeicons", "排列图标(&A)");
    row("帮助(&H)", "about", "关于 Torvane 文本编辑器(&A)...");
}

void FrameTest::menuItems()
{
    QFETCH(QString, menu);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QMenu* found = nullptr;
    // The last top-level item whose text matches wins; with no match, found stays null and the
    // slot fails naming the menu.
    for (QAction* top : frame_->menuBar()->actions())
        if (top->text() == menu)
            found = top->menu();
    QVERIFY2(found, qPrintable(menu));
    QAction* item = nullptr;
    // Only the named menu is searched, so an action placed under another menu fails here even
    // though action() would find it.
    for (QAction* candidate : found->actions())
        if (candidate->objectName() == name)
            item = candidate;
    QVERIFY(item);
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->shortcut(), shortcut);
}

void FrameTest::frameStartsMaximisedAndEmptyWithItsToolBar()
{
    QCOMPARE(frame_->objectName(), QStringLiteral("mdifrmtextboard"));
    QCOMPARE(frame_->windowTitle(), QStringLiteral("Torvane 文本编辑器"));
    QVERIFY(frame_->windowState() & Qt::WindowMaximized);
    QVERIFY(frame_->documents().isEmpty());
    QCOMPARE(frame_->area()->background().color(), QColor(224, 224, 224));

    QStringList menus;
    for (QAction* top : frame_->menuBar()->actions())
        menus << top->text();
    // The menus of the frame in their order, and the view menu after the search menu.
    QCOMPARE(menus, (QStringList{"文件(&F)", "编辑(&E)", "搜索(&S)", "查看(&V)", "设置(&T)", "窗口(&W)",
                                 "帮助(&H)"}));
    // The read-only switch ends the edit menu and starts cleared.
    QMenu* edit = frame_->menuBar()->actions().at(1)->menu();
    // The edit menu is taken by position, index one in the order just checked.
    QCOMPARE(edit->actions().constLast(), action("readonly"));
    QVERIFY(action("readonly")->isCheckable());
    QVERIFY(!action("readonly")->isChecked());

    auto* toolbar = frame_->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    QVERIFY(toolbar);
    QStringList keys;
    QStringList labels;
    for (QAction* item : toolbar->actions()) {
        // widgetForAction yields the button the tool bar made for each action; the compared names
        // are those buttons' object names, which click() looks up.
        auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(item));
        QVERIFY(button);
        keys << button->objectName();
        labels << button->text();
    }
    QCOMPARE(keys, (QStringList{"new", "open", "save", "close", "closeall", "print", "cut", "copy", "paste",
                                "delete", "search", "change", "undo", "redo"}));
    QCOMPARE(labels, (QStringList{"新建", "打开", "保存", "关闭", "关闭全部", "快速打印", "剪切", "复制",
                                  "粘贴", "删除", "查找", "替换", "撤销", "重做"}));
}

void FrameTest::untitledNumbersGoOnAcrossCloseAllAndANewFrame()
{
    // Three documents by three routes, the menu action, the tool button and Ctrl+N, numbered 1 to
    // 3 in creation order.
    run("new");
    click("new");
    // Ctrl+N is a shortcut, which reaches the frame only while it is the active window.
    QVERIFY(QTest::qWaitForWindowActive(frame_));
    QTest::keyClick(frame_, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(captions(), (QStringList{"新建 文本文档(1)", "新建 文本文档(2)", "新建 文本文档(3)"}));
    QCOMPARE(caption(frame_->activeDocument()), QStringLiteral("新建 文本文档(3)"));
    // A selectionEnd of 0 means the new document's cursor sits at the start with nothing selected.
    QCOMPARE(frame_->activeText()->textCursor().selectionEnd(), 0);

    run("closeall");
    // QTRY_VERIFY polls, so documents removed after the command returns still pass; the frame must
    // stay visible with no documents left.
    QTRY_VERIFY(frame_->documents().isEmpty());
    QVERIFY(frame_->isVisible());
    run("new");
    // Closing everything did not reset the count: the next untitled document is number 4.
    QCOMPARE(captions(), QStringList{"新建 文本文档(4)"});
    run("close");
    QTRY_VERIFY(frame_->documents().isEmpty());

    // A frame opened again in the same run counts on.
    delete frame_;
    // The new frame takes the same session_ and openings_ and goes on at 5, so the count outlives
    // the deleted frame within the slot.
    frame_ = new TextBoardFrame(session_, openings_);
    frame_->show();
    run("new");
    QCOMPARE(captions(), QStringList{"新建 文本文档(5)"});
}

void FrameTest::documentTextBoxScrollsBothWaysAndFillsItsWindow()
{
    TextDocument* document = frame_->newtextdocument();
    QPlainTextEdit* txt = document->findChild<QPlainTextEdit*>(QStringLiteral("txt"));
    QCOMPARE(document->objectName(), QStringLiteral("frmchildtxt"));
    QVERIFY(txt);
    QCOMPARE(txt->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(txt->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(txt->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(txt->contextMenuPolicy(), Qt::PreventContextMenu);
    QMdiSubWindow* window = frame_->windowOf(document);
    window->resize(500, 320);
    // The text box must cover the document's whole rectangle after each resize, larger and then
    // smaller; QTRY_COMPARE waits for the layout to follow.
    QTRY_COMPARE(txt->geometry(), document->rect());
    window->resize(300, 200);
    QTRY_COMPARE(txt->geometry(), document->rect());
}

void FrameTest::documentsTakeTheEditingCommands()
{
    // The text box can take focus only once the frame is active, and the second new document must
    // receive it.
    QVERIFY(QTest::qWaitForWindowActive(frame_));
    frame_->newtextdocument();
    TextDocument* document = frame_->newtextdocument();
    QPlainTextEdit* txt = document->text();
    QTRY_COMPARE(QApplication::focusWidget(), txt);
    QTest::keyClicks(txt, QStringLiteral("abc"));

    // The tool bar's keys act on the active document.
    click("undo");
    // One undo removes all of "abc": the typed characters form a single undo step.
    QCOMPARE(txt->toPlainText(), QString());
    QTest::keyClicks(txt, QStringLiteral("xyz"));
    txt->selectAll();
    click("cut");
    QCOMPARE(txt->toPlainText(), QString());
    click("paste");
    QCOMPARE(txt->toPlainText(), QStringLiteral("xyz"));

    // The right button inside the text shows the editing pop-up.
    QTest::mouseRelease(txt->viewport(), Qt::RightButton, {}, QPoint(10, 10));
    // A right-button release in the viewport brings up the frame's own pop-up, since the text
    // box's built-in menu is suppressed.
    auto* popup = frame_->findChild<QMenu*>(QStringLiteral("popupmenu_edit"));
    QVERIFY(popup);
    QTRY_VERIFY(popup->isVisible());
    popup->close();
}

void FrameTest::openShowsTheFileAndACancelEndsTheCommand()
{
    const QString path = file("chinese.txt");
    // GB18030 bytes with CRLF breaks; the text box shows LF only, and the document records the
    // encoding it detected.
    QVERIFY(writeBytes(path, gb18030(QStringLiteral("第一行\r\n第二行"))));
    TextDocument* document = openFile(path);
    QVERIFY(document);
    QCOMPARE(caption(document), path);
    QCOMPARE(document->text()->toPlainText(), QStringLiteral("第一行\n第二行"));
    QCOMPARE(document->encoding(), editor::TextEncoding::Gb18030);
    QCOMPARE(filters_, QStringList{"文本文档(*.txt)|*.txt"});
    QCOMPARE(asked_, QList{core::FileDialog::Mode::Open});

    // The same file again: its document comes to the front, so no two
    // documents hold diverging edits of one file.
    frame_->newtextdocument();
    answer(path);
    run("open");
    QCOMPARE(frame_->activeDocument(), document);
    QCOMPARE(frame_->documents().size(), 2);

    answer(QString());
    run("open");
    QCOMPARE(frame_->documents().size(), 2);

    // An empty file opens as an empty document titled with its path.
    QVERIFY(writeBytes(file("empty.txt"), {}));
    TextDocument* empty = openFile(file("empty.txt"));
    QVERIFY(empty);
    QCOMPARE(empty->text()->toPlainText(), QString());
    QCOMPARE(caption(empty), file("empty.txt"));
}

void FrameTest::fileRoundTripsThroughTheTextBox_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Every break form: CRLF, lone LF, lone CR, CR CR LF, LF LF and a trailing LF CR; an unedited
    // save must give these bytes back exactly.
    QTest::newRow("mixed breaks and blank lines") << QByteArray("a\r\nb\nc\rd\r\r\n\n\ne\n\r");
    // A byte-order mark, paragraph and line separators, two noncharacters, a no-break space and a
    // trailing tab, all to come back as the same bytes.
    QTest::newRow("UTF-8 with byte-order mark and separators")
        << QByteArray("\xEF\xBB\xBF") +
               QStringLiteral("甲\u2029乙\uFDD0丙\uFDD1丁\u2028戊\u00A0己\t").toUtf8();
    // U+20000 lies outside the Basic Multilingual Plane and takes a four-byte sequence in GB18030.
    QTest::newRow("GB18030 lines") << gb18030(QStringLiteral("第一行\r\n第二行 €\r\n\U00020000"));
    QTest::newRow("Latin-1 text") << QByteArray("caf\xE9\nna\xEFve\n");
    // The length is given because the literal starts with NUL; without it the array would stop at
    // the first NUL and hold nothing.
    QTest::newRow("NUL bytes") << QByteArray("\0a\0\r\n\0", 6);
}

void FrameTest::fileRoundTripsThroughTheTextBox()
{
    QFETCH(QByteArray, bytes);
    const QString path = file("round.txt");
    QVERIFY(writeBytes(path, bytes));
    QVERIFY(openFile(path));
    run("save");
    QCOMPARE(readBytes(path), bytes);
    QVERIFY(asked_.size() == 1); // only the open asked
}

void FrameTest::editedLinesKeepTheirBreaks()
{
    const QString path = file("mixed.txt");
    QVERIFY(writeBytes(path, "one\ntwo\r\nthree"));
    TextDocument* document = openFile(path);
    QVERIFY(document);
    QPlainTextEdit* txt = document->text();
    txt->moveCursor(QTextCursor::End);
    QTest::keyClick(txt, Qt::Key_Return);
    QTest::keyClicks(txt, QStringLiteral("four"));
    run("save");
    // Existing breaks keep their forms, LF after one and CRLF after two, and the typed Return is
    // written as CRLF in this mixed file.
    QCOMPARE(readBytes(path), QByteArray("one\ntwo\r\nthree\r\nfour"));

    // A file with LF lines writes LF for new lines too.
    const QString lf = file("lf.txt");
    QVERIFY(writeBytes(lf, "one\ntwo"));
    document = openFile(lf);
    QVERIFY(document);
    txt = document->text();
    txt->moveCursor(QTextCursor::End);
    QTest::keyClick(txt, Qt::Key_Return);
    QTest::keyClicks(txt, QStringLiteral("3"));
    run("save");
    // In an LF-only file the same Return becomes LF.
    QCOMPARE(readBytes(lf), QByteArray("one\ntwo\n3"));
}

void FrameTest::saveOnUntitledAsksThenCarriesTheName()
{
    TextDocument* document = frame_->newtextdocument();
    QTest::keyClicks(document->text(), QStringLiteral("hello"));

    // Cancelled: nothing written, the caption stays.
    answer(QString());
    click("save");
    QCOMPARE(asked_, QList{core::FileDialog::Mode::Save});
    // The Save dialog lists image types after text documents, unlike Open's filter.
    QCOMPARE(filters_, QStringList{"文本文档(*.txt)|*.txt|JPEG|*.jpg|BMP|*.bmp|PNG|*.png"});
    QCOMPARE(caption(document), QStringLiteral("新建 文本文档(1)"));
    // The folder holds no files at all, so the cancelled save wrote nothing under any name.
    QVERIFY(QDir(folder_.path()).entryList(QDir::Files).isEmpty());

    // Chosen: written as it is, and the document takes the name
    // exactly as typed (no extension added).
    const QString path = file("hello");
    answer(path);
    run("save");
    QCOMPARE(readBytes(path), QByteArray("hello"));
    QCOMPARE(caption(document), path);

    // Later saves go to that file without asking.
    typeText(document->text(), QStringLiteral(" 世界"));
    run("save");
    // Only the cancelled and the chosen save asked; the third used the carried name.
    QCOMPARE(asked_.size(), 2);
    QCOMPARE(readBytes(path), QStringLiteral("hello 世界").toUtf8());
}

void FrameTest::savingAnOpenedFileUneditedKeepsItsBytes()
{
    const QString path = file("grow.txt");
    QVERIFY(writeBytes(path, "abc"));
    // Owner read-write plus group read, set explicitly so the check after saving compares against
    // a known mode.
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(path, permissions));
    QVERIFY(openFile(path));
    run("save");
    // The permission check below masks out Qt's ReadUser, WriteUser and ExeUser flags, which
    // depend on the running user, and the group and other execute bits.
    QCOMPARE(readBytes(path), QByteArray("abc"));
    // The file is replaced whole but keeps its permissions.
    QCOMPARE(QFileInfo(path).permissions() &
                 (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                  QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
             permissions);
    // Opened again, the file's document comes to the front and saves the same.
    QCOMPARE(frame_->openFile(path), frame_->activeDocument());
    run("save");
    QCOMPARE(readBytes(path), QByteArray("abc"));
}

void FrameTest::saveAsWritesACopyAndKeepsTheCaption()
{
    const QString path = file("original.txt");
    QVERIFY(writeBytes(path, "original"));
    TextDocument* document = openFile(path);
    QVERIFY(document);
    QTest::keyClicks(document->text(), QStringLiteral("new "));

    const QString copy = file("copy.txt");
    answer(copy);
    // Save As writes the edited text to the copy only: the original keeps its bytes and the
    // caption keeps the original path, where a later plain Save writes.
    run("saveas");
    QCOMPARE(readBytes(copy), QByteArray("new original"));
    QCOMPARE(readBytes(path), QByteArray("original"));
    QCOMPARE(caption(document), path);

    run("save");
    QCOMPARE(readBytes(path), QByteArray("new original"));

    // With no document, Save as, Save, Close and Print do nothing.
    run("closeall");
    QTRY_VERIFY(frame_->documents().isEmpty());
    // None of these four commands may ask for a file when the frame has no documents.
    const auto asked = asked_.size();
    run("saveas");
    run("save");
    run("close");
    run("print");
    QCOMPARE(asked_.size(), asked);
}

void FrameTest::failedSaveLeavesTheOldFile_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("read-only file") << "file";
    QTest::newRow("read-only folder") << "folder";
    QTest::newRow("folder in the way") << "in the way";
}

void FrameTest::failedSaveLeavesTheOldFile()
{
    QFETCH(QString, obstacle);
    const QString inner = file("inner");
    QVERIFY(QDir().mkpath(inner));
    const QString path = inner + QStringLiteral("/old.txt");
    const QByteArray old = "old text\n";
    QVERIFY(writeBytes(path, old));
    TextDocument* document = openFile(path);
    QVERIFY(document);
    QTest::keyClicks(document->text(), QStringLiteral("changed "));

    if (obstacle == "file") {
        // Only read bits remain, so the file cannot be opened for writing.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        run("save");
    } else if (obstacle == "folder") {
        // Owner read and execute only, so no entry can be created in the folder; old.txt itself
        // stays writable, yet this row still expects the save to fail.
        QVERIFY(QFile::setPermissions(inner, QFile::ReadOwner | QFile::ExeOwner));
        // Where permissions do not bind this user (the administrator), the
        // folder takes files all the same and there is nothing to test.
        if (writeBytes(inner + QStringLiteral("/probe"), "x")) {
            QFile::remove(inner + QStringLiteral("/probe"));
            QSKIP("this user can write into a read-only folder");
        }
        run("save");
    } else {
        const QString folder = file("folder.txt");
        QVERIFY(QDir().mkpath(folder));
        answer(folder);
        run("saveas");
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(QDir(folder).isEmpty());
    }
    // For every obstacle: old bytes kept, a status note shown, the document still open with its
    // edits, and no other file, hidden ones included, left beside old.txt.
    QCOMPARE(readBytes(path), old);
    QVERIFY(!note().isEmpty());
    QVERIFY(frame_->documents().contains(document));
    QCOMPARE(document->text()->toPlainText(), QStringLiteral("changed old text\n"));
    QCOMPARE(QDir(inner).entryList(QDir::Files | QDir::Hidden), QStringList{"old.txt"});
}

void FrameTest::unreadableInputOpensEmptyAndIsNotOverwritten_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("vanished path") << "vanished";
    QTest::newRow("folder chosen as a file") << "folder";
    QTest::newRow("file too large to read") << "large";
}

void FrameTest::unreadableInputOpensEmptyAndIsNotOverwritten()
{
    QFETCH(QString, kind);
    // size stays -1 unless the large file is made; the vanished path is simply never created.
    QString path = file("input.txt");
    qint64 size = -1;
    if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == "large") {
        // A sparse file: large on paper, nothing on disk.
        QFile large(path);
        QVERIFY(large.open(QIODevice::WriteOnly));
        // (3 << 29) + 1 is 1,610,612,737 bytes, one byte over 1.5 GiB; the size is kept to check
        // that the save leaves it alone.
        QVERIFY(large.resize((qint64(3) << 29) + 1));
        size = large.size();
    }
    TextDocument* document = openFile(path);
    QVERIFY(document);
    QCOMPARE(caption(document), path);
    QCOMPARE(document->text()->toPlainText(), QString());
    QVERIFY(note().contains(path));

    // Save asks for a name rather than write the empty text over it.
    answer(QString());
    // The cancelled dialog leaves the path as it was: still absent, still a folder, or a file of
    // the same size.
    run("save");
    QCOMPARE(asked_.constLast(), core::FileDialog::Mode::Save);
    QCOMPARE(QFileInfo::exists(path), kind != "vanished");
    if (kind == "large")
        QCOMPARE(QFileInfo(path).size(), size);
    if (kind == "folder")
        QVERIFY(QFileInfo(path).isDir());
}

void FrameTest::binaryFileOpensAndSavesBack()
{
    // A fixed seed gives the same 256 KiB on every run.
    QRandomGenerator random(11);
    QByteArray bytes(256 * 1024, '\0');
    for (char& byte : bytes)
        byte = char(random.bounded(256));
    const QString path = file("binary.bin");
    QVERIFY(writeBytes(path, bytes));
    TextDocument* document = openFile(path);
    QVERIFY(document);
    // Latin-1 maps each of the 256 byte values to one character, so every byte can be written
    // back; opening alone must leave the file untouched.
    QCOMPARE(document->encoding(), editor::TextEncoding::Latin1);
    QCOMPARE(readBytes(path), bytes);
    run("save");
    QVERIFY(readBytes(path) == bytes);
}

void FrameTest::readOnlySwitchLocksEveryDocument()
{
    TextDocument* first = frame_->newtextdocument();
    TextDocument* second = frame_->newtextdocument();
    // The switch is frame-wide: it locks the documents already open and any made while it is on,
    // and typed keys then change nothing.
    run("readonly");
    QVERIFY(action("readonly")->isChecked());
    QVERIFY(first->text()->isReadOnly());
    QVERIFY(second->text()->isReadOnly());
    TextDocument* third = frame_->newtextdocument();
    QVERIFY(third->text()->isReadOnly());
    QTest::keyClicks(third->text(), QStringLiteral("typed"));
    QCOMPARE(third->text()->toPlainText(), QString());

    run("readonly");
    for (TextDocument* document : frame_->documents())
        QVERIFY(!document->text()->isReadOnly());
    QTest::keyClicks(third->text(), QStringLiteral("typed"));
    QCOMPARE(third->text()->toPlainText(), QStringLiteral("typed"));

    // A frame made anew starts with the switch cleared.
    run("readonly");
    delete frame_;
    frame_ = new TextBoardFrame(session_, openings_);
    QVERIFY(!action("readonly")->isChecked());
    QVERIFY(!frame_->newtextdocument()->text()->isReadOnly());
}

void FrameTest::emptyAreaPopupAndDoubleClick()
{
    QWidget* viewport = frame_->area()->viewport();
    // Five pixels inside the viewport's bottom-right corner, where no sub-window lies since no
    // document is open yet.
    const QPoint empty(viewport->width() - 5, viewport->height() - 5);
    QTest::mouseRelease(viewport, Qt::RightButton, {}, empty);
    auto* popup = frame_->findChild<QMenu*>(QStringLiteral("popupmenu_file"));
    QVERIFY(popup);
    QTRY_VERIFY(popup->isVisible());
    QStringList items;
    for (QAction* item : popup->actions())
        items << item->objectName() + QLatin1Char(' ') + item->text();
    // Each item's object name ends in its index, 0 to 3, and is followed by its caption.
    QCOMPARE(items, (QStringList{"popupmenu_file_do(0) 新建(&N)", "popupmenu_file_do(1) 打开(&O)...",
                                 "popupmenu_file_do(2) 关闭", "popupmenu_file_do(3) 关闭全部(&L)"}));
    popup->actions().at(0)->trigger();
    popup->close();
    QCOMPARE(captions(), QStringList{"新建 文本文档(1)"});

    const QString path = file("double.txt");
    QVERIFY(writeBytes(path, "double click"));
    answer(path);
    // A left double-click on the empty area runs Open with the answered path, adding the file's
    // document after the untitled one.
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, empty);
    QCOMPARE(captions(), (QStringList{"新建 文本文档(1)", path}));
}

void FrameTest::arrangementCommands()
{
    for (int i = 0; i < 3; ++i)
        frame_->newtextdocument();
    // subWindowList gives the windows in creation order, the order the tiling checks below walk.
    const QRect area = frame_->area()->viewport()->rect();
    QList<QMdiSubWindow*> windows = frame_->area()->subWindowList();

    // Full-width windows stacked without gaps; their heights sum to the viewport's, checked as
    // bottom() + 1 because QRect's bottom is top plus height minus one.
    run("horizontal");
    int top = area.top();
    for (QMdiSubWindow* window : windows) {
        QCOMPARE(window->geometry().left(), area.left());
        QCOMPARE(window->width(), area.width());
        QCOMPARE(window->geometry().top(), top);
        top += window->height();
    }
    QCOMPARE(top, area.bottom() + 1);

    run("vertical");
    int left = area.left();
    for (QMdiSubWindow* window : windows) {
        QCOMPARE(window->height(), area.height());
        QCOMPARE(window->geometry().left(), left);
        left += window->width();
    }
    QCOMPARE(left, area.right() + 1);

    // Cascading moves each window from the previous one by the same nonzero step.
    run("cascade");
    QVERIFY(windows[0]->pos() != windows[1]->pos());
    QCOMPARE(windows[1]->pos() - windows[0]->pos(), windows[2]->pos() - windows[1]->pos());

    // Two of three windows minimized, one moved away; arranging icons lines them along the bottom
    // edge from the left, in list order, side by side.
    windows[0]->showMinimized();
    windows[2]->showMinimized();
    windows[0]->move(200, 50);
    run("arrangeicons");
    QCOMPARE(windows[0]->geometry().bottom(), area.bottom());
    QCOMPARE(windows[2]->geometry().bottom(), area.bottom());
    QCOMPARE(windows[0]->x(), area.left());
    QCOMPARE(windows[2]->x(), area.left() + windows[0]->width());

    // Many windows share the area in columns.
    for (int i = 0; i < 5; ++i)
        frame_->newtextdocument();
    // With eight windows, tiling must keep every window that is not minimized inside the viewport.
    run("horizontal");
    for (QMdiSubWindow* window : frame_->area()->subWindowList())
        if (!window->isMinimized())
            QVERIFY(area.contains(window->geometry()));
}

void FrameTest::formatDialogFirstOpeningAndCancel()
{
    // The first opening shows a separate window without close, minimize or maximize buttons and
    // counts one opening.
    run("font");
    auto* dialog = frame_->findChild<QWidget*>(QStringLiteral("frmlanguage"));
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isWindow());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("文字格式设置"));
    QVERIFY(!(dialog->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
    QCOMPARE(openings_.count(), 1);
    QCOMPARE(dialogControl<QComboBox>("combostyle")->currentText(), QStringLiteral("默认主题"));
    QCOMPARE(dialogControl<QComboBox>("combofontname")->currentText(), QStringLiteral("宋体"));
    QCOMPARE(dialogControl<QComboBox>("combofontsize")->currentText(), QStringLiteral("12"));
    // Sixteen sizes, so Key_End later picks index 15.
    QCOMPARE(dialogControl<QComboBox>("combofontsize")->count(), 16);
    QVERIFY(dialogControl<QComboBox>("combofontname")->isEditable());
    QVERIFY(dialogControl<QComboBox>("combofontname")->count() > 0);
    for (const char* name : {"checkfontstyle(0)", "checkfontstyle(1)", "checkfontstyle(2)"})
        QVERIFY(!dialogControl<QCheckBox>(name)->isChecked());

    // Changed, then cancelled: the next opening shows the same defaults,
    // now from the store.
    QTest::mouseClick(dialogControl<QCheckBox>("checkfontstyle(0)"), Qt::LeftButton);
    QTest::keyClick(dialogControl<QComboBox>("combofontsize"), Qt::Key_End);
    // Cancelling after a change still leaves the store holding the default name, size index 7 and
    // a size of zero.
    QTest::mouseClick(dialogControl<QPushButton>("cancel"), Qt::LeftButton);
    // QTRY_VERIFY waits until the dialog is gone from the frame's children.
    QTRY_VERIFY(!frame_->findChild<QWidget*>(QStringLiteral("frmlanguage")));
    QCOMPARE(session_.thisfont.fontname, QStringLiteral("宋体"));
    QCOMPARE(session_.thisfont.fontsizeindex, 7);
    QCOMPARE(session_.thisfont.fontsize, quint8(0));

    run("font");
    QCOMPARE(openings_.count(), 2);
    QCOMPARE(dialogControl<QComboBox>("combofontname")->currentText(), QStringLiteral("宋体"));
    QCOMPARE(dialogControl<QComboBox>("combofontsize")->currentText(), QStringLiteral("12"));
    QVERIFY(!dialogControl<QCheckBox>("checkfontstyle(0)")->isChecked());
}

void FrameTest::formatDialogAfterTheOptionsDialog()
{
    // With the first opening already taken by another dialog, the format dialog shows an empty
    // name and size 5 instead of the defaults.
    QVERIFY(openings_.open()); // the options dialog was the first settings dialog of the run
    run("font");
    QCOMPARE(dialogControl<QComboBox>("combofontname")->currentText(), QString());
    QCOMPARE(dialogControl<QComboBox>("combofontsize")->currentText(), QStringLiteral("5"));
    QTest::mouseClick(dialogControl<QPushButton>("cancel"), Qt::LeftButton);
    QCOMPARE(session_.thisfont.fontname, QString());
}

void FrameTest::formatSavedAppliesToOpenAndNewDocuments()
{
    // Before any format is saved a document uses the default font at 12 points, black on white.
    TextDocument* before = frame_->newtextdocument();
    QCOMPARE(before->text()->font().family(), QStringLiteral("宋体"));
    QCOMPARE(before->text()->font().pointSize(), 12);
    QCOMPARE(before->text()->palette().color(QPalette::Text), QColor(Qt::black));
    QCOMPARE(before->text()->palette().color(QPalette::Base), QColor(Qt::white));

    run("font");
    QTest::keyClick(dialogControl<QComboBox>("combostyle"), Qt::Key_Down);   // "夜间"
    QTest::keyClick(dialogControl<QComboBox>("combofontsize"), Qt::Key_End); // "28"
    QTest::mouseClick(dialogControl<QCheckBox>("checkfontstyle(0)"), Qt::LeftButton);
    QTest::mouseClick(dialogControl<QCheckBox>("checkfontstyle(2)"), Qt::LeftButton);
    QLineEdit* name = dialogControl<QComboBox>("combofontname")->lineEdit();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("DejaVu Sans"));
    // saveandquit stores the choices and closes the dialog.
    QTest::mouseClick(dialogControl<QPushButton>("saveandquit"), Qt::LeftButton);
    QTRY_VERIFY(!frame_->findChild<QWidget*>(QStringLiteral("frmlanguage")));

    const editor::TextFormat& store = session_.thisfont;
    QCOMPARE(store.fontname, QStringLiteral("DejaVu Sans"));
    QCOMPARE(store.fontsize, quint8(28));
    QCOMPARE(store.fontsizeindex, 15);
    QCOMPARE(store.fontbold, quint8(1));
    QCOMPARE(store.fontitalic, quint8(0));
    QCOMPARE(store.fontunderline, quint8(1));
    QCOMPARE(store.fonttheme, quint8(1));

    // The format reaches the document open during the change and one made after it; theme 1 gives
    // white text on the MDI background's grey.
    TextDocument* after = frame_->newtextdocument();
    for (TextDocument* document : {before, after}) {
        const QFont font = document->text()->font();
        QCOMPARE(font.family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(font.pointSize(), 28);
        QVERIFY(font.bold());
        QVERIFY(!font.italic());
        QVERIFY(font.underline());
        QCOMPARE(document->text()->palette().color(QPalette::Text), QColor(Qt::white));
        QCOMPARE(document->text()->palette().color(QPalette::Base), QColor(224, 224, 224));
    }

    // The next opening shows the store; the default theme and an empty name
    // turn the documents black on white and keep their font name.
    run("font");
    QCOMPARE(dialogControl<QComboBox>("combofontsize")->currentText(), QStringLiteral("28"));
    QVERIFY(dialogControl<QCheckBox>("checkfontstyle(0)")->isChecked());
    QVERIFY(dialogControl<QCheckBox>("checkfontstyle(2)")->isChecked());
    QCOMPARE(dialogControl<QComboBox>("combofontname")->currentText(), QStringLiteral("DejaVu Sans"));
    // Back to the default theme with the name box cleared; saving stores an empty name and theme
    // 0.
    QTest::keyClick(dialogControl<QComboBox>("combostyle"), Qt::Key_Up); // "默认主题"
    dialogControl<QComboBox>("combofontname")->lineEdit()->clear();
    QTest::mouseClick(dialogControl<QPushButton>("saveandquit"), Qt::LeftButton);
    QCOMPARE(session_.thisfont.fontname, QString());
    QCOMPARE(session_.thisfont.fonttheme, quint8(0));
    // The documents return to black on white yet keep their family, so the empty stored name is
    // not applied to them.
    for (TextDocument* document : {before, after}) {
        QCOMPARE(document->text()->font().family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(document->text()->palette().color(QPalette::Text), QColor(Qt::black));
        QCOMPARE(document->text()->palette().color(QPalette::Base), QColor(Qt::white));
    }
}

void FrameTest::formatCancelLeavesDocuments()
{
    TextDocument* document = frame_->newtextdocument();
    run("font");
    // The first opening is saved, storing the defaults; the second opening's changes are then
    // cancelled.
    QTest::mouseClick(dialogControl<QPushButton>("saveandquit"), Qt::LeftButton);
    run("font");
    QTest::keyClick(dialogControl<QComboBox>("combostyle"), Qt::Key_Down);
    QTest::keyClick(dialogControl<QComboBox>("combofontsize"), Qt::Key_Home);
    QTest::mouseClick(dialogControl<QCheckBox>("checkfontstyle(1)"), Qt::LeftButton);
    QTest::mouseClick(dialogControl<QPushButton>("cancel"), Qt::LeftButton);
    QCOMPARE(document->text()->font().pointSize(), 12);
    QVERIFY(!document->text()->font().italic());
    QCOMPARE(document->text()->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(session_.thisfont.fontsizeindex, 7);
    run("font");
    // The next opening shows size 12 and italic clear, so the cancelled choices were kept nowhere.
    QCOMPARE(dialogControl<QComboBox>("combofontsize")->currentText(), QStringLiteral("12"));
    QVERIFY(!dialogControl<QCheckBox>("checkfontstyle(1)")->isChecked());
}

void FrameTest::printsAcrossPagesToPdf()
{
    // Each writer lives in its own block and is destroyed before the file is read or rewritten;
    // printanywhere returns the page count, 0 here.
    const QString pdf = file("print.pdf");
    {
        // No document: nothing is printed.
        QPdfWriter writer(pdf);
        QCOMPARE(frame_->printanywhere(writer), 0);
    }
    TextDocument* document = frame_->newtextdocument();
    QStringList lines;
    // 150 lines; the 21 whose number is a multiple of 7, 7 to 147, are repeated 12 times to run
    // wider than the page.
    for (int i = 1; i <= 150; ++i)
        lines << QStringLiteral("第 %1 行 line %1 ").arg(i).repeated(i % 7 == 0 ? 12 : 1);
    document->text()->setPlainText(lines.join(QLatin1Char('\n')));

    int pages = 0;
    {
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        pages = frame_->printanywhere(writer);
    }
    QVERIFY2(pages > 2, qPrintable(QString::number(pages)));
    const QByteArray printed = readBytes(pdf);
    QVERIFY(printed.startsWith("%PDF"));
    // "/Type /Page" followed by a newline, CR, space or slash skips the "/Type /Pages" node, so
    // only page objects are counted.
    QCOMPARE(int(printed.count("/Type /Page\n") + printed.count("/Type /Page\r") +
                 printed.count("/Type /Page ") + printed.count("/Type /Page/")),
             pages);

    // Long lines wrap instead of running off the page: a narrower page needs more pages.
    {
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A6));
        // A6 with the writer's default margins must need more pages than A4.
        QVERIFY(frame_->printanywhere(writer) > pages);
    }
}

void FrameTest::aboutExitAndClose()
{
    // Quit, with two untitled documents open, emits closed once and destroys the frame, which the
    // QPointer reports by turning null.
    QSignalSpy about(frame_.data(), &TextBoardFrame::aboutRequested);
    QSignalSpy closed(frame_.data(), &TextBoardFrame::closed);
    run("about");
    QCOMPARE(about.size(), 1);
    frame_->newtextdocument();
    frame_->newtextdocument();
    run("quit");
    QCOMPARE(closed.size(), 1);
    QTRY_VERIFY(!frame_);
}

QTEST_MAIN(FrameTest)
#include "tst_editor_frame.moc"
