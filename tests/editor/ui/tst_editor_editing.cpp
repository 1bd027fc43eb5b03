// The editing commands, the pop-up menu, quick find and the find and replace
// dialog, driven with real key and mouse events on a small frame with one or
// two documents.
#include "core/ui/contextmenu.h"
#include "editor/ui/editcommands.h"
#include "editor/ui/searchdialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QVBoxLayout>

using namespace editor;

namespace {

// A frame with a menu bar and two documents; `active` names the active one.
class Frame : public QWidget {
public:
    // Both text boxes share one EditCommands; its document getter reads `active` at call time, so
    // a test switches the target document by assigning `active`, or clears it with nullptr.
    Frame()
    {
        auto* layout = new QVBoxLayout(this);
        auto* bar = new QMenuBar(this);
        layout->setMenuBar(bar);
        // Iterating over references lets the loop assign the first and second members themselves.
        for (QPlainTextEdit*& box : {std::ref(first), std::ref(second)}) {
            box = new QPlainTextEdit(this);
            layout->addWidget(box);
        }
        active = first;
        commands = new EditCommands(
            this, [this] { return active.data(); }, this);
        bar->addMenu(commands->menu());
        bar->addMenu(commands->searchMenu());
        // Both boxes get the same two calls, so the commands, pop-up and key handling work
        // whichever one is active.
        for (QPlainTextEdit* box : {first, second}) {
            core::suppressContextMenu(box);
            commands->attach(box);
        }
        resize(500, 400);
    }

    QPlainTextEdit* first = nullptr;
    QPlainTextEdit* second = nullptr;
    QPointer<QPlainTextEdit> active;
    EditCommands* commands = nullptr;
};

// The separator QTextCursor::selectedText puts at block boundaries, which documentText also uses
// for every line end.
constexpr char16_t lineEnd = u'\u2029';

} // namespace

class EditingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void editMenuItemsInOrder();
    void popupAndSearchMenuItems();

    void keystrokeCommands_data();
    void keystrokeCommands();
    void delKeyDeletesForward();
    void readOnlyRefusesChangingKeystrokesButNotTextCommands();

    void textCommandsThroughShortcutsAndMenu();
    void textCommandIsOneUndoStep();
    void lineEndsOfTheTextBoxAreJoined();
    void timeAndDateAfterTheSelection();
    void popupOnRightButtonRelease();

    void quickFindSteps();
    void findTabsCaptionsAndControls();
    void findNextMessagesAndSelections();
    void cancelClearsAndStartsAgain();
    void replaceAndReplaceAllOnTheDocumentOfTheClick();
    void replaceAllIsOneUndoStepAndChangesReadOnly_data();
    void replaceAllIsOneUndoStepAndChangesReadOnly();
    void findsBeyond32767();
    void withoutDocumentSearchesFindNothing();

private:
    // Gives nullptr while no search dialog is open, so callers must have opened one first.
    template <class T> T* dialogControl(const char* name)
    {
        SearchDialog* dialog = frame_->commands->searchDialog();
        return dialog ? dialog->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }
    QAction* item(const char* name) { return frame_->findChild<QAction*>(QString::fromLatin1(name)); }
    QString message() { return dialogControl<QLabel>("labelv")->text(); }
    void click(const char* button) { QTest::mouseClick(dialogControl<QPushButton>(button), Qt::LeftButton); }
    void typeSearch(const QString& target, const QString& replacement = {});
    void select(QPlainTextEdit* txt, int start, int length);
    static QString selection(const QPlainTextEdit* txt);

    QPointer<Frame> frame_;
};

// The search state is reached through a static accessor, so it outlives each frame and must be
// reset to keep one test's positions from steering the next.
void EditingTest::init()
{
    EditCommands::searchState() = {};
    QApplication::clipboard()->clear();
    frame_ = new Frame;
    frame_->show();
    frame_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame_));
    frame_->first->setFocus();
    // Focus must be in the first box before key events are sent to it.
    QTRY_COMPARE(QApplication::focusWidget(), frame_->first);
}

void EditingTest::cleanup()
{
    delete frame_;
}

void EditingTest::typeSearch(const QString& target, const QString& replacement)
{
    // Clearing first replaces any earlier search text instead of appending to it.
    auto* starget = dialogControl<QLineEdit>("starget");
    starget->clear();
    QTest::keyClicks(starget, target);
    // The replacement is typed only when the replace field exists and is shown, that is on the
    // replace tab; on the find tab it is ignored.
    if (auto* ctarget = dialogControl<QLineEdit>("ctarget"); ctarget && ctarget->isVisible()) {
        ctarget->clear();
        QTest::keyClicks(ctarget, replacement);
    }
}

void EditingTest::select(QPlainTextEdit* txt, int start, int length)
{
    QTextCursor cursor = txt->textCursor();
    // The anchor goes at start and the caret at start + length, so a length of 0 just places the
    // caret.
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    txt->setTextCursor(cursor);
}

// "start+length", 0-based.
QString EditingTest::selection(const QPlainTextEdit* txt)
{
    // Positions come from the editor's selectionOf, which counts in documentText positions, where
    // each line end is one character.
    const Selection s = selectionOf(txt);
    return QStringLiteral("%1+%2").arg(s.start).arg(s.length);
}

void EditingTest::editMenuItemsInOrder()
{
    QStringList items;
    // A std::function lets the lambda call itself for submenus; each separator becomes "-" and
    // each submenu level is indented by two more spaces.
    const std::function<void(QMenu*, const QString&)> walk = [&](QMenu* menu, const QString& indent) {
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) {
                items << indent + u'-';
                continue;
            }
            QString line = indent + action->objectName() + u' ' + action->text();
            if (!action->shortcut().isEmpty())
                line += u' ' + action->shortcut().toString();
            items << line;
            if (action->menu())
                walk(action->menu(), indent + QStringLiteral("  "));
        }
    };
    QMenu* menu = frame_->commands->menu();
    QCOMPARE(menu->title(), QStringLiteral("编辑(&E)"));
    walk(menu, {});
    const QStringList expected = {
        "undo 撤销(&U) Ctrl+Z",
        "redo 重做(&R) Ctrl+Y",
        "-",
        "cut 剪切(&T) Ctrl+X",
        "copy 复制(&C) Ctrl+C",
        "paste 粘贴(&P) Ctrl+V",
        "delete 删除(&D) Del",
        "selectall 全选(&A) Ctrl+A",
        "-",
        "timeanddate 时间/日期(&D) F5",
        "-",
        "clearnullline 删除空行",
        "indentt 缩进",
        "  indent 插入制表符(缩进)",
        "  backspace 删除制表符(退格)",
        "tols 转换大小写",
        "  tol(0) 转为大写 Ctrl+U",
        "  tol(1) 转为小写 Ctrl+L",
        "spaces 空白字符操作",
        "  clearspace(0) 移除行首空格",
        "  clearspace(1) 移除行尾空格",
        "  clearspace(2) 移除行首和行尾空格",
        "  clearspace(3) 移除全部空格",
    };
    // Names, captions, shortcuts, separators and nesting must all match in this exact order.
    QCOMPARE(items, expected);

    // The tool bar shares these very actions.
    QCOMPARE(frame_->commands->cut(), item("cut"));
    QCOMPARE(frame_->commands->copy(), item("copy"));
    QCOMPARE(frame_->commands->paste(), item("paste"));
    QCOMPARE(frame_->commands->remove(), item("delete"));
    QCOMPARE(frame_->commands->undo(), item("undo"));
}

void EditingTest::popupAndSearchMenuItems()
{
    const auto captions = [](QMenu* menu) {
        QStringList result;
        for (QAction* action : menu->actions())
            result << (action->isSeparator()
                           ? QStringLiteral("-")
                           : action->objectName() + u' ' + action->text() +
                                 (action->shortcut().isEmpty() ? QString()
                                                               : u' ' + action->shortcut().toString()));
        return result;
    };
    auto* popup = frame_->findChild<QMenu*>(QStringLiteral("popupmenu_edit"));
    QVERIFY(popup);
    QCOMPARE(captions(popup),
             (QStringList{"popumenu_edit_do(0) 剪切(&T)", "popumenu_edit_do(1) 复制(&C)",
                          "popumenu_edit_do(2) 粘贴(&P)", "popumenu_edit_do(3) 删除(&D)",
                          "popumenu_edit_do(4) 全选(&A)", "-", "popumenu_edit_do_2(0) 转成大写",
                          "popumenu_edit_do_2(1) 转成小写", "-", "redo 重做(&R) Ctrl+Y"}));
    QMenu* search = frame_->commands->searchMenu();
    QCOMPARE(search->title(), QStringLiteral("搜索(&S)"));
    QCOMPARE(captions(search),
             (QStringList{"search 查找(&F)... Ctrl+F", "quicksearch 快速查找", "change 替换... Ctrl+H"}));
}

void EditingTest::keystrokeCommands_data()
{
    // The document holds "abc|def" with "cd" selected (start 2, length 2),
    // after typing "x" at the end; the clipboard holds "CLIP".
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipboard");

    // Only the typed "x" is undone, because setPlainText cleared the undo history before it.
    QTest::newRow("undo: the typing undone") << "undo"
                                             << "abcdef"
                                             << "CLIP";
    QTest::newRow("cut") << "cut"
                         << "abefx"
                         << "cd";
    QTest::newRow("copy") << "copy"
                          << "abcdefx"
                          << "cd";
    QTest::newRow("paste") << "paste"
                           << "abCLIPefx"
                           << "CLIP";
    QTest::newRow("delete: the selection") << "delete"
                                           << "abefx"
                                           << "CLIP";
    // indent replaces the selected "cd" with a single tab.
    QTest::newRow("tab over the selection") << "indent"
                                            << "ab\tefx"
                                            << "CLIP";
    // Backspace over a selection deletes the selection, not the character before it.
    QTest::newRow("backspace") << "backspace"
                               << "abefx"
                               << "CLIP";
    QTest::newRow("popup cut") << "popumenu_edit_do(0)"
                               << "abefx"
                               << "cd";
    QTest::newRow("popup delete") << "popumenu_edit_do(3)"
                                  << "abefx"
                                  << "CLIP";
}

void EditingTest::keystrokeCommands()
{
    QFETCH(QString, command);
    QFETCH(QString, text);
    QFETCH(QString, clipboard);

    QPlainTextEdit* txt = frame_->first;
    // setPlainText clears the undo history, so typing "x" afterwards is the only step undo can
    // take back.
    txt->setPlainText(QStringLiteral("abcdef"));
    txt->moveCursor(QTextCursor::End);
    QTest::keyClicks(txt, QStringLiteral("x"));
    select(txt, 2, 2);
    // The clipboard is set after selecting, so any row whose clipboard is not "CLIP" shows that
    // its command wrote to it.
    QApplication::clipboard()->setText(QStringLiteral("CLIP"));

    QAction* action = frame_->findChild<QAction*>(command);
    QVERIFY(action);
    action->trigger();
    QCOMPARE(txt->toPlainText(), text);
    QCOMPARE(QApplication::clipboard()->text(), clipboard);
}

void EditingTest::delKeyDeletesForward()
{
    QPlainTextEdit* txt = frame_->first;
    txt->setPlainText(QStringLiteral("abc"));
    // Caret after "a": Delete removes "b" to the right and the caret stays at 1.
    select(txt, 1, 0);
    QTest::keyClick(txt, Qt::Key_Delete);
    QCOMPARE(txt->toPlainText(), QStringLiteral("ac"));
    QCOMPARE(selection(txt), QStringLiteral("1+0"));
    // The menu item too; Backspace still deletes the character before.
    item("delete")->trigger();
    QCOMPARE(txt->toPlainText(), QStringLiteral("a"));
    QTest::keyClick(txt, Qt::Key_Backspace);
    QCOMPARE(txt->toPlainText(), QString());
    txt->setPlainText(QStringLiteral("abcd"));
    select(txt, 1, 2);
    // Delete over a selection removes it: "abcd" with "bc" selected becomes "ad".
    QTest::keyClick(txt, Qt::Key_Delete);
    QCOMPARE(txt->toPlainText(), QStringLiteral("ad"));
    // Other keys still reach the text box itself.
    QTest::keyClick(txt, Qt::Key_Z, Qt::ControlModifier);
    // Since setPlainText cleared the history, one Ctrl+Z returns to "abcd".
    QCOMPARE(txt->toPlainText(), QStringLiteral("abcd"));
}

void EditingTest::readOnlyRefusesChangingKeystrokesButNotTextCommands()
{
    QPlainTextEdit* txt = frame_->first;
    txt->setPlainText(QStringLiteral("abc def"));
    txt->setReadOnly(true);
    QApplication::clipboard()->setText(QStringLiteral("CLIP"));

    // Each refused command gets the same "def" selection again, so a command that changed it would
    // show in the text.
    for (const char* refused : {"cut", "paste", "delete", "backspace"}) {
        select(txt, 4, 3);
        item(refused)->trigger();
        QVERIFY2(txt->toPlainText() == QStringLiteral("abc def"), refused);
    }
    QTest::keyClick(txt, Qt::Key_Delete);
    QCOMPARE(txt->toPlainText(), QStringLiteral("abc def"));
    item("copy")->trigger();
    // Copy is not a change, so it still works in a read-only box.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("def"));

    item("tol(0)")->trigger();
    // The case and space commands change a read-only box, unlike the keystroke commands above.
    QCOMPARE(txt->toPlainText(), QStringLiteral("abc DEF"));
    item("clearspace(3)")->trigger();
    QCOMPARE(txt->toPlainText(), QStringLiteral("abc DEF")); // nothing selected any more
    item("selectall")->trigger();
    item("clearspace(3)")->trigger();
    QCOMPARE(txt->toPlainText(), QStringLiteral("abcDEF"));
}

void EditingTest::textCommandsThroughShortcutsAndMenu()
{
    QPlainTextEdit* txt = frame_->first;
    txt->setPlainText(QStringLiteral("  Ab中c  "));

    QTest::keyClick(txt, Qt::Key_A, Qt::ControlModifier);
    // The text is 8 characters: two spaces, "Ab", one Chinese character, "c" and two spaces.
    QCOMPARE(selection(txt), QStringLiteral("0+8"));
    QTest::keyClick(txt, Qt::Key_U, Qt::ControlModifier);
    // Only the Latin letters change case; the Chinese character and the spaces stay.
    QCOMPARE(txt->toPlainText(), QStringLiteral("  AB中C  "));
    // After the command the selection collapses to a caret at its end, position 8.
    QCOMPARE(selection(txt), QStringLiteral("8+0"));

    select(txt, 0, 8);
    QTest::keyClick(txt, Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(txt->toPlainText(), QStringLiteral("  ab中c  "));

    const struct {
        const char* item;
        const char* result;
    } removals[] = {{"clearspace(0)", "ab中c  "}, {"clearspace(1)", "  ab中c"}, {"clearspace(2)", "ab中c"}};
    for (const auto& removal : removals) {
        txt->setPlainText(QStringLiteral("  ab中c  "));
        select(txt, 0, 8);
        item(removal.item)->trigger();
        QCOMPARE(txt->toPlainText(), QString::fromUtf8(removal.result));
    }
}

void EditingTest::textCommandIsOneUndoStep()
{
    QPlainTextEdit* txt = frame_->first;
    txt->setPlainText(QStringLiteral("one two"));
    txt->moveCursor(QTextCursor::End);
    QTest::keyClicks(txt, QStringLiteral(" three"));
    item("selectall")->trigger();
    item("tol(0)")->trigger();
    QCOMPARE(txt->toPlainText(), QStringLiteral("ONE TWO THREE"));
    QTest::keyClick(txt, Qt::Key_Z, Qt::ControlModifier);
    // One Ctrl+Z takes back the whole case change, however many characters it touched.
    QCOMPARE(txt->toPlainText(), QStringLiteral("one two three"));
    // The typing before it is still its own step.
    item("undo")->trigger();
    // The next undo takes back the typed " three" and returns to the text setPlainText gave.
    QCOMPARE(txt->toPlainText(), QStringLiteral("one two"));
}

void EditingTest::lineEndsOfTheTextBoxAreJoined()
{
    // Every line end of a file shows in the text box as one separator, so
    // document positions equal positions in documentText().
    QPlainTextEdit* txt = frame_->first;
    txt->setPlainText(QStringLiteral("a\r\n\r\nb\nc\rd"));
    // CR LF, LF and a lone CR each become one separator: a at 0, separators at 1 and 2, b at 3, a
    // separator at 4, c at 5, a separator at 6 and d at 7.
    QCOMPARE(documentText(txt), QStringLiteral("a¶¶b¶c¶d").replace(u'¶', lineEnd));
    select(txt, 5, 2);
    QCOMPARE(txt->textCursor().selectedText(), QStringLiteral("c") + lineEnd);

    // Typing "c" replaces the selected "c" and its separator; Return then puts a separator back
    // before "d".
    QTest::keyClicks(txt, QStringLiteral("c"));
    QTest::keyClick(txt, Qt::Key_Return);
    item("clearnullline")->trigger();
    // The result is one line of "abcd" with the caret at the start.
    QCOMPARE(txt->toPlainText(), QStringLiteral("abcd"));
    QCOMPARE(txt->blockCount(), 1);
    QCOMPARE(selection(txt), QStringLiteral("0+0"));
    QTest::keyClick(txt, Qt::Key_Z, Qt::ControlModifier);
    // A single undo restores every line that clearnullline removed; toPlainText shows each line
    // end as "\n", so the original CR LF and CR are gone.
    QCOMPARE(txt->toPlainText(), QStringLiteral("a\n\nb\nc\nd"));
}

void EditingTest::timeAndDateAfterTheSelection()
{
    // A fixed clock makes the inserted time and date predictable.
    frame_->commands->setClock([] { return QDateTime(QDate(2024, 3, 9), QTime(9, 5, 7)); });
    QPlainTextEdit* txt = frame_->first;
    txt->setPlainText(QStringLiteral("xaby"));
    select(txt, 1, 2);
    QTest::keyClick(txt, Qt::Key_F5);
    const QString stamp =
        QStringLiteral("09:05:07 ") + QLocale::system().toString(QDate(2024, 3, 9), QLocale::ShortFormat);
    // The stamp is inserted after the selected "ab" and does not replace it: the time as hh:mm:ss,
    // a space, then the system locale's short date.
    QCOMPARE(txt->toPlainText(), QStringLiteral("xab") + stamp + QStringLiteral("y"));
    // The caret ends right after the stamp: 3 plus the stamp's length.
    QCOMPARE(selection(txt), QStringLiteral("%1+0").arg(3 + stamp.size()));
}

void EditingTest::popupOnRightButtonRelease()
{
    QPlainTextEdit* txt = frame_->first;
    txt->setPlainText(QStringLiteral("make me loud"));
    select(txt, 8, 4);
    auto* popup = frame_->findChild<QMenu*>(QStringLiteral("popupmenu_edit"));

    const QPoint inside(20, 10);
    QTest::mousePress(txt->viewport(), Qt::RightButton, {}, inside);
    // Pressing the right button alone does not open the pop-up.
    QVERIFY(!popup->isVisible());
    QTest::mouseRelease(txt->viewport(), Qt::RightButton, {}, inside);
    QTRY_VERIFY(popup->isVisible());
    // The pop-up opens where the button was released, in screen coordinates.
    QCOMPARE(popup->pos(), txt->viewport()->mapToGlobal(inside));

    QAction* upper = frame_->findChild<QAction*>(QStringLiteral("popumenu_edit_do_2(0)"));
    QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(upper).center());
    QTRY_VERIFY(!popup->isVisible());
    // The uppercase item works on the selection "loud" at 8 to 12.
    QCOMPARE(txt->toPlainText(), QStringLiteral("make me LOUD"));
}

void EditingTest::quickFindSteps()
{
    QPlainTextEdit* txt = frame_->first;
    txt->setPlainText(QStringLiteral("ab ab ab"));
    select(txt, 0, 2);
    QStringList steps;
    for (int press = 0; press < 4; ++press) {
        item("quicksearch")->trigger();
        steps << selection(txt);
    }
    // Each press finds the selected text at or after quickfound and sets quickfound to the match's
    // start + 1: from 0 it finds 0, from 1 it finds 3, from 4 it finds 6, and from 7 nothing, so
    // the selection stays.
    QCOMPARE(steps, (QStringList{"0+2", "3+2", "6+2", "6+2"}));

    // quickfound belongs to the frame: another document finds nothing before it.
    frame_->active = frame_->second;
    frame_->second->setPlainText(QStringLiteral("ab ab"));
    select(frame_->second, 0, 2);
    item("quicksearch")->trigger();
    QCOMPARE(selection(frame_->second), QStringLiteral("0+2"));
    // From 7, "ab ab" has no match, so the selection and quickfound are unchanged.
    QCOMPARE(EditCommands::searchState().quickfound, 7);

    // With nothing selected the caret steps right.
    EditCommands::searchState().quickfound = 0;
    select(frame_->second, 4, 0);
    item("quicksearch")->trigger();
    item("quicksearch")->trigger();
    // With quickfound back at 0, two presses leave the caret at 1, whatever its earlier place at
    // 4.
    QCOMPARE(selection(frame_->second), QStringLiteral("1+0"));
}

void EditingTest::findTabsCaptionsAndControls()
{
    QTest::keyClick(frame_->first, Qt::Key_F, Qt::ControlModifier);
    SearchDialog* dialog = frame_->commands->searchDialog();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->objectName(), QStringLiteral("frmsearch"));
    // The dialog has a fixed size and no close, minimise or maximise buttons, and it does not
    // block the frame.
    QCOMPARE(dialog->size(), QSize(312, 178));
    QVERIFY(!(dialog->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
    QVERIFY(!dialog->isModal());

    // Reports the visible controls in this fixed order, so the expected strings also fix which
    // controls each tab shows.
    const auto visibleControls = [&] {
        QStringList names;
        for (const char* name : {"Text1", "starget", "Text2", "ctarget", "cmdsearchnext", "cmdsearchchange",
                                 "cmdsearchchangeall", "cmdexit", "labelv"})
            if (dialog->findChild<QWidget*>(QString::fromLatin1(name))->isVisible())
                names << QString::fromLatin1(name);
        return names.join(u' ');
    };
    QCOMPARE(dialog->windowTitle(), QStringLiteral("查找"));
    QCOMPARE(visibleControls(), QStringLiteral("Text1 starget cmdsearchnext cmdexit labelv"));
    QCOMPARE(dialogControl<QLabel>("Text1")->text(), QStringLiteral("查找目标："));
    QCOMPARE(dialogControl<QPushButton>("cmdsearchnext")->text(), QStringLiteral("查找下一个(&N)"));
    QCOMPARE(dialogControl<QPushButton>("cmdexit")->text(), QStringLiteral("取消"));

    // A click on the other tab switches caption and controls and clears the message.
    click("cmdsearchnext");
    // Find next with an empty search text only sets the message label.
    QCOMPARE(message(), QStringLiteral("查找目标不能为空"));
    auto* ts = dialogControl<QTabBar>("ts");
    QCOMPARE(ts->tabText(1), QStringLiteral("替换"));
    // A real click on the tab, so the switch goes through the tab bar's own signal.
    QTest::mouseClick(ts, Qt::LeftButton, {}, ts->tabRect(1).center());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("替换"));
    QCOMPARE(visibleControls(),
             QStringLiteral("Text1 starget Text2 ctarget cmdsearchchange cmdsearchchangeall cmdexit labelv"));
    QCOMPARE(message(), QString());
    QCOMPARE(dialogControl<QLabel>("Text2")->text(), QStringLiteral("替换为："));
    QCOMPARE(dialogControl<QPushButton>("cmdsearchchange")->text(), QStringLiteral("替换(&R)"));
    QCOMPARE(dialogControl<QPushButton>("cmdsearchchangeall")->text(), QStringLiteral("全部替换(&R)"));

    // Ctrl+F in the frame opens the same dialog on the find tab.
    frame_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame_));
    frame_->commands->find()->trigger();
    QCOMPARE(frame_->commands->searchDialog(), dialog);
    // find() reuses the open dialog and brings it back to tab 0.
    QCOMPARE(ts->currentIndex(), 0);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("查找"));
}

void EditingTest::findNextMessagesAndSelections()
{
    QPlainTextEdit* txt = frame_->first;
    txt->setPlainText(QStringLiteral("Abca aa"));
    frame_->commands->find()->trigger();
    SearchDialog* dialog = frame_->commands->searchDialog();
    QTRY_VERIFY(QApplication::activeWindow() == dialog);

    typeSearch(QStringLiteral("a"));
    click("cmdsearchnext");
    // Matching is case-sensitive: "A" at 0 is skipped, and the first "a" is at 3.
    QCOMPARE(selection(txt), QStringLiteral("3+1"));
    QCOMPARE(message(), QString());
    // After a match, focus returns to the text box.
    QTRY_COMPARE(QApplication::focusWidget(), txt);

    // The new search text is looked for after the last match; overlapping matches one by one.
    typeSearch(QStringLiteral("aa"));
    QStringList found;
    for (int press = 0; press < 2; ++press) {
        click("cmdsearchnext");
        found << selection(txt) + u' ' + message();
    }
    // The last match was "a" at 3, so the search starts at 4 and finds "aa" at 5; from 6 there is
    // only one "a" left, so the second press finds nothing and the selection stays.
    QCOMPARE(found, (QStringList{"5+2 ", "5+2 未找到目标"}));
    // When nothing is found, the dialog keeps or regains activation.
    QTRY_COMPARE(QApplication::activeWindow(), dialog);

    // Typing clears the message; an empty search text is refused.
    QTest::keyClick(dialogControl<QLineEdit>("starget"), Qt::Key_Backspace);
    QCOMPARE(message(), QString());
    dialogControl<QLineEdit>("starget")->clear();
    click("cmdsearchnext");
    QCOMPARE(message(), QStringLiteral("查找目标不能为空"));

    // Each search reads the document as it is now.
    typeSearch(QStringLiteral("a"));
    // lastfound set to 0 starts the search at the beginning of the document again.
    EditCommands::searchState().lastfound = 0;
    txt->clear();
    click("cmdsearchnext");
    QCOMPARE(message(), QStringLiteral("未找到目标"));
    txt->setPlainText(QStringLiteral("bba"));
    click("cmdsearchnext");
    // The same search now finds "a" at 2, so each click reads the current text.
    QCOMPARE(selection(txt), QStringLiteral("2+1"));
}

void EditingTest::cancelClearsAndStartsAgain()
{
    QPlainTextEdit* txt = frame_->first;
    txt->setPlainText(QStringLiteral("Abca"));
    frame_->commands->find()->trigger();
    typeSearch(QStringLiteral("a"));
    click("cmdsearchnext");
    click("cmdsearchnext");
    QCOMPARE(message(), QStringLiteral("未找到目标"));
    // In "Abca" the only lowercase "a" is at 3; the second click finds nothing and keeps that
    // selection.
    QCOMPARE(selection(txt), QStringLiteral("3+1"));

    QPointer<SearchDialog> dialog = frame_->commands->searchDialog();
    click("cmdexit");
    // Cancel deletes the dialog, which the QPointer shows by becoming null.
    QTRY_VERIFY(!dialog);
    QCOMPARE(selection(txt), QStringLiteral("3+0"));
    // Cancel also collapses the selection to its end and sets lastfound back to 0.
    QCOMPARE(EditCommands::searchState().lastfound, 0);

    frame_->commands->replace()->trigger();
    // The reopened dialog starts with empty fields.
    QCOMPARE(dialogControl<QLineEdit>("starget")->text(), QString());
    QCOMPARE(dialogControl<QLineEdit>("ctarget")->text(), QString());
    dialogControl<QTabBar>("ts")->setCurrentIndex(0);
    typeSearch(QStringLiteral("a"));
    click("cmdsearchnext");
    // Because lastfound was reset, the search starts again from the beginning of the text.
    QCOMPARE(selection(txt), QStringLiteral("3+1"));

    // Esc cancels too.
    QTest::keyClick(dialogControl<QLineEdit>("starget"), Qt::Key_Escape);
    QTRY_VERIFY(!frame_->commands->searchDialog());
}

void EditingTest::replaceAndReplaceAllOnTheDocumentOfTheClick()
{
    frame_->first->setPlainText(QStringLiteral("xx"));
    frame_->second->setPlainText(QStringLiteral("aaaaa"));
    frame_->commands->replace()->trigger();

    typeSearch(QStringLiteral("x"), QStringLiteral("y"));
    QStringList steps;
    for (int press = 0; press < 3; ++press) {
        click("cmdsearchchange");
        steps << frame_->first->toPlainText() + u' ' + message();
    }
    // Each click replaces the next "x" straight away; the third click finds none and leaves "yy".
    QCOMPARE(steps, (QStringList{"yx ", "yy ", "yy 未找到目标"}));

    dialogControl<QLineEdit>("ctarget")->clear();
    click("cmdsearchchange");
    // Replace and replace all both refuse an empty replacement and change nothing.
    QCOMPARE(message(), QStringLiteral("替换目标不能为空"));
    click("cmdsearchchangeall");
    QCOMPARE(message(), QStringLiteral("替换目标不能为空"));

    // The user switches documents while the dialog stays open.
    frame_->active = frame_->second;
    typeSearch(QStringLiteral("aa"), QStringLiteral("b"));
    select(frame_->second, 3, 2);
    click("cmdsearchchangeall");
    // The whole second document is searched, not the selection at 3: "aa" at 0 and at 2 become
    // "b", and the fifth "a" stays, giving "bba".
    QCOMPARE(frame_->second->toPlainText(), QStringLiteral("bba"));
    QCOMPARE(selection(frame_->second), QStringLiteral("0+0"));
    QCOMPARE(message(), QString());
    // Only the active document changes.
    QCOMPARE(frame_->first->toPlainText(), QStringLiteral("yy"));

    click("cmdsearchchangeall");
    // A replace all with no match reports not found.
    QCOMPARE(message(), QStringLiteral("未找到目标"));
    QCOMPARE(frame_->second->toPlainText(), QStringLiteral("bba"));
}

void EditingTest::replaceAllIsOneUndoStepAndChangesReadOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("afterReplace");
    QTest::addColumn<QString>("afterReplaceAll");

    // More occurrences than lines between them: the span is written at once;
    // fewer: each occurrence is replaced in place.
    QTest::newRow("dense") << "one\ntwo one\none"
                           << "1"
                           << "1\ntwo one\none"
                           << "1\ntwo 1\n1";
    QTest::newRow("sparse") << "one\none\n.\n.\n.\none"
                            << "1"
                            << "1\none\n.\n.\n.\none"
                            << "1\n1\n.\n.\n.\n1";
    QTest::newRow("sparse, longer replacement") << "one\none\n.\n.\n.\none"
                                                << "three"
                                                << "three\none\n.\n.\n.\none"
                                                << "three\nthree\n.\n.\n.\nthree";
}

void EditingTest::replaceAllIsOneUndoStepAndChangesReadOnly()
{
    QFETCH(QString, text);
    QFETCH(QString, replacement);
    QFETCH(QString, afterReplace);
    QFETCH(QString, afterReplaceAll);

    QPlainTextEdit* txt = frame_->first;
    txt->setPlainText(text);
    txt->setReadOnly(true);
    frame_->commands->replace()->trigger();
    typeSearch(QStringLiteral("one"), replacement);
    click("cmdsearchchange");
    // Replace changes only the first "one", even though the box is read-only.
    QCOMPARE(txt->toPlainText(), afterReplace);
    click("cmdsearchchangeall");
    QCOMPARE(txt->toPlainText(), afterReplaceAll);
    // After replace all the caret is at the start, with nothing selected.
    QCOMPARE(selection(txt), QStringLiteral("0+0"));

    // One undo on the document takes back the whole replace all.
    txt->document()->undo();
    QCOMPARE(txt->toPlainText(), afterReplace);
    txt->setReadOnly(false);
    // The undo item acts on the focused box, so focus is moved back to it first.
    frame_->activateWindow();
    txt->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), txt);
    item("undo")->trigger();
    // The earlier single replace is its own undo step, and the text setPlainText gave is the
    // oldest state.
    QCOMPARE(txt->toPlainText(), text);
}

void EditingTest::findsBeyond32767()
{
    QPlainTextEdit* txt = frame_->first;
    // Each line is 100 characters, so 500 lines put the first "needle" at 50000, beyond the 16-bit
    // limit of 32767.
    const QString line = QString(99, u'.') + u'\n';
    txt->setPlainText(line.repeated(500) + QStringLiteral("needle") + line + QStringLiteral("needle"));
    frame_->commands->find()->trigger();
    typeSearch(QStringLiteral("needle"));
    click("cmdsearchnext");
    QCOMPARE(selection(txt), QStringLiteral("50000+6"));
    // lastfound holds the match's start + 1.
    QCOMPARE(EditCommands::searchState().lastfound, 50001);
    click("cmdsearchnext");
    // The second needle is at 50000 + 6 + 100 = 50106.
    QCOMPARE(selection(txt), QStringLiteral("50106+6"));
    // Finding the match also scrolls it into view.
    QVERIFY(txt->cursorRect().intersects(txt->viewport()->rect())); // scrolled to the match
}

void EditingTest::withoutDocumentSearchesFindNothing()
{
    // With no document, every command must cope with the getter returning nullptr.
    frame_->active = nullptr;
    frame_->commands->replace()->trigger();
    typeSearch(QStringLiteral("a"), QStringLiteral("b"));
    click("cmdsearchchange");
    QCOMPARE(message(), QStringLiteral("未找到目标"));
    click("cmdsearchchangeall");
    QCOMPARE(message(), QStringLiteral("未找到目标"));
    dialogControl<QTabBar>("ts")->setCurrentIndex(0);
    click("cmdsearchnext");
    QCOMPARE(message(), QStringLiteral("未找到目标"));
    item("quicksearch")->trigger();
    item("tol(0)")->trigger();
    item("clearnullline")->trigger();
    // Quick find and the text commands do nothing without a document, so quickfound stays 0.
    QCOMPARE(EditCommands::searchState().quickfound, 0);
}

// QTEST_MAIN creates the QApplication the widgets need.
QTEST_MAIN(EditingTest)
#include "tst_editor_editing.moc"
