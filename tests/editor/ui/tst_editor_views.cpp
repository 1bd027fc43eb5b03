// The editor beyond its first design: redo, line numbers and word wrap, the
// status bar's line, column and counts, the find dialog's options, count and
// marks, the pop-up's items enabled only where they act, Save as beside the
// document's file, and new documents wholly inside the frame's area.
#include "core/logic/programfolder.h"
#include "core/ui/filedialog.h"
#include "editor/logic/textcounts.h"
#include "editor/ui/documenttextbox.h"
#include "editor/ui/searchdialog.h"
#include "editor/ui/textboardframe.h"
#include "editor/ui/textdocument.h"
#include "options/logic/settings.h"
#include "support_files.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using editor::TextBoardFrame;
using editor::TextDocument;
using editortest::writeBytes;

class ViewsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void countsOfTexts_data();
    void countsOfTexts();
    void redoFollowsTheActiveDocument();
    void lineNumbersAndWordWrapForEveryDocument();
    void statusBarShowsLineColumnAndCounts();
    void findOptionsCountAndMarks();
    void popupItemsOnlyWhereTheyAct();
    void saveAsStartsBesideTheDocumentsFile();
    void newDocumentsStayInsideTheArea();

private:
    // Returns null for an unknown name. Callers use the result directly, so a renamed action
    // crashes the test rather than failing it.
    QAction* action(const char* name) const { return frame_->findChild<QAction*>(QString::fromLatin1(name)); }
    QString status(const char* name) const
    {
        return frame_->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    // Finds the search dialog anew on each call and returns null when it is not open. Tests fetch
    // controls again after reopening the dialog instead of keeping old pointers.
    template <class T> T* dialogControl(const char* name) const
    {
        auto* dialog = frame_->findChild<editor::SearchDialog*>(QStringLiteral("frmsearch"));
        return dialog ? dialog->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }

    editor::EditorSession session_;
    options::DialogOpenings openings_;
    QTemporaryDir folder_;
    QPointer<TextBoardFrame> frame_;
};

void ViewsTest::init()
{
    session_ = {};
    openings_ = {};
    QVERIFY(folder_.isValid());
    core::setProgramFolderForTesting(folder_.path());
    frame_ = new TextBoardFrame(session_, openings_);
    frame_->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame_));
}

void ViewsTest::cleanup()
{
    delete frame_;
    core::FileDialog::setChooserForTesting({});
    core::setProgramFolderForTesting({});
    // The clipboard is shared beyond this process; clearing it keeps the popup test's paste state
    // from carrying over.
    QApplication::clipboard()->clear();
}

void ViewsTest::countsOfTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("words");
    QTest::addColumn<qsizetype>("characters");
    QTest::newRow("empty") << QString() << qsizetype(0) << qsizetype(0);
    // Spaces and punctuation count as characters: "The area of a triangle." is 5 words and 23
    // characters.
    QTest::newRow("Latin words") << QStringLiteral("The area of a triangle.") << qsizetype(5)
                                 << qsizetype(23);
    // The apostrophe, hyphen, decimal point and thousands comma join their parts into four words;
    // 5+1+10+1+4+1+5 gives 27 characters.
    QTest::newRow("joined words and numbers")
        << QStringLiteral("don't well-known 3.14 1,000") << qsizetype(4) << qsizetype(27);
    // Neither "\r\n" nor U+2029, the block separator QTextDocument uses, is counted: 3+3+5 = 11
    // characters.
    QTest::newRow("line breaks are no characters")
        << QStringLiteral("one\r\ntwo\u2029three") << qsizetype(3) << qsizetype(11);
    // Every Han character is a word, while the ideographic full stop is only a character: 6 words,
    // 7 characters.
    QTest::newRow("Chinese: each character a word")
        << QStringLiteral("三角形的面积。") << qsizetype(6) << qsizetype(7);
    QTest::newRow("Japanese kana and kanji")
        << QStringLiteral("面積を計算する") << qsizetype(7) << qsizetype(7);
    // Hangul words are split by spaces, and the space counts as a character: 4+1+2 = 7.
    QTest::newRow("Korean words by spaces")
        << QStringLiteral("삼각형의 넓이") << qsizetype(2) << qsizetype(7);
    // The words are 面, 积, area, 6, 平, 方 and 米, seven in all. "=" is a character but not a word.
    QTest::newRow("mixed") << QStringLiteral("面积 area = 6 平方米") << qsizetype(7) << qsizetype(15);
    // The character beyond 16 bits takes two UTF-16 code units but counts once: 1+1+1+2 = 5
    // characters.
    QTest::newRow("a character beyond 16 bits")
        << QStringLiteral("\U00020000字 ab") << qsizetype(3) << qsizetype(5);
}

void ViewsTest::countsOfTexts()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, words);
    QFETCH(qsizetype, characters);
    QCOMPARE(editor::countText(text), (editor::TextCounts{words, characters}));
}

void ViewsTest::redoFollowsTheActiveDocument()
{
    TextDocument* first = frame_->newtextdocument();
    auto* button = frame_->findChild<QToolButton*>(QStringLiteral("redo"));
    QVERIFY(button && action("redo"));
    // The label carries mnemonic R, and the two shortcuts are listed with Ctrl+Y first.
    QCOMPARE(action("redo")->text(), QStringLiteral("重做(&R)"));
    QCOMPARE(action("redo")->shortcuts(),
             (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
    QVERIFY(!action("redo")->isEnabled() && !button->isEnabled());

    // Both typed keys undo as one step, so a single undo empties the text.
    QTest::keyClicks(first->text(), QStringLiteral("ab"));
    action("undo")->trigger();
    QCOMPARE(first->text()->toPlainText(), QString());
    QVERIFY(action("redo")->isEnabled() && button->isEnabled());
    // The shortcut is sent to the text box, not to the action, so it must reach redo from there.
    QTest::keyClick(first->text(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(first->text()->toPlainText(), QStringLiteral("ab"));
    QVERIFY(!action("redo")->isEnabled());
    action("undo")->trigger();
    QTest::keyClick(first->text(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(first->text()->toPlainText(), QStringLiteral("ab"));
    // This undo leaves a step to redo in the first document for when the test comes back to it.
    action("undo")->trigger();

    // Another document has nothing to redo; back in the first, the redo is there again.
    TextDocument* second = frame_->newtextdocument();
    // Activating a new document makes redo follow that document's empty history.
    QVERIFY(!action("redo")->isEnabled());
    frame_->area()->setActiveSubWindow(frame_->windowOf(first));
    QVERIFY(action("redo")->isEnabled());
    // The toolbar button acts only on the active document; the second one stays empty.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(first->text()->toPlainText(), QStringLiteral("ab"));
    QCOMPARE(second->text()->toPlainText(), QString());
}

void ViewsTest::lineNumbersAndWordWrapForEveryDocument()
{
    TextDocument* first = frame_->newtextdocument();
    // Both settings are checkable and start off in a fresh frame.
    QVERIFY(action("linenumbers")->isCheckable() && action("wordwrap")->isCheckable());
    QVERIFY(!action("linenumbers")->isChecked() && !action("wordwrap")->isChecked());
    QVERIFY(!first->textBox()->lineNumbersShown());
    QCOMPARE(first->text()->lineWrapMode(), QPlainTextEdit::NoWrap);

    action("linenumbers")->trigger();
    action("wordwrap")->trigger();
    // The second document is created after the toggles and picks them up too, so the setting
    // belongs to the frame, not to one document.
    TextDocument* second = frame_->newtextdocument();
    for (TextDocument* document : {first, second}) {
        QVERIFY(document->textBox()->lineNumbersShown());
        QVERIFY(document->textBox()->numberMargin()->isVisible());
        // The viewport starts right of the number margin, so no text is drawn under the numbers.
        QVERIFY(document->text()->viewport()->geometry().left() >= document->textBox()->numberMarginWidth());
        QCOMPARE(document->text()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    }
    // The margin widens with the number of lines.
    const int narrow = second->textBox()->numberMarginWidth();
    // 1000 newlines make 1001 lines, whose four-digit numbers need a wider margin than a single
    // empty line.
    second->text()->setPlainText(QString(1000, u'\n'));
    QVERIFY(second->textBox()->numberMarginWidth() > narrow);

    action("linenumbers")->trigger();
    action("wordwrap")->trigger();
    for (TextDocument* document : {first, second}) {
        QVERIFY(!document->textBox()->numberMargin()->isVisible());
        QCOMPARE(document->text()->lineWrapMode(), QPlainTextEdit::NoWrap);
    }
}

void ViewsTest::statusBarShowsLineColumnAndCounts()
{
    TextDocument* document = frame_->newtextdocument();
    QTest::keyClicks(document->text(), QStringLiteral("one two"));
    QTest::keyClick(document->text(), Qt::Key_Return);
    document->text()->insertPlainText(QStringLiteral("三角"));
    QCOMPARE(status("linecolumn"), QStringLiteral("行 2，列 3"));
    // "one", "two", 三 and 角 make 4 words, and 7 + 2 = 9 characters, with the line break not
    // counted. QTRY allows the count to arrive later.
    QTRY_COMPARE(status("wordcount"), QStringLiteral("4 字，9 字符"));

    // A selection is counted on its own.
    QTextCursor cursor = document->text()->textCursor();
    cursor.setPosition(0);
    // Selects "one": 1 word and 3 characters, with the selection prefix. The cursor is at position
    // 3, which is column 4.
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    document->text()->setTextCursor(cursor);
    QTRY_COMPARE(status("wordcount"), QStringLiteral("选定 1 字，3 字符"));
    QCOMPARE(status("linecolumn"), QStringLiteral("行 1，列 4"));

    // Another document shows its own; none shows nothing.
    frame_->newtextdocument();
    // A new empty document shows its own counts, zero, not those of the previous document.
    QTRY_COMPARE(status("wordcount"), QStringLiteral("0 字，0 字符"));
    // Clears the modified flag so that closing all meets no unsaved document.
    document->text()->document()->setModified(false);
    action("closeall")->trigger();
    // With no document left, both labels are empty.
    QTRY_COMPARE(status("wordcount"), QString());
    QCOMPARE(status("linecolumn"), QString());
}

void ViewsTest::findOptionsCountAndMarks()
{
    TextDocument* document = frame_->newtextdocument();
    // "abc" stands alone at 4 and lies inside "abcd" at 8 and "xabc" at 19. "Abc" at 0 and "ABC"
    // at 13 differ from it only in case.
    document->text()->setPlainText(QStringLiteral("Abc abc abcd ABC xabc"));
    action("search")->trigger();
    auto* matchcase = dialogControl<QCheckBox>("matchcase");
    auto* wholewords = dialogControl<QCheckBox>("wholewords");
    auto* count = dialogControl<QLabel>("matchcount");
    QVERIFY(matchcase && wholewords && count);
    QCOMPARE(matchcase->text(), QStringLiteral("Match case"));
    QCOMPARE(wholewords->text(), QStringLiteral("Whole words"));
    // The usual search: case matters, inside words too.
    QVERIFY(matchcase->isChecked() && !wholewords->isChecked());
    dialogControl<QLineEdit>("starget")->setText(QStringLiteral("abc"));
    QTest::mouseClick(dialogControl<QPushButton>("cmdsearchnext"), Qt::LeftButton);
    // With case matched and matches inside words allowed, the three lower-case hits count. The
    // first one after the cursor starts at 4, and extraSelections marks all three.
    QCOMPARE(document->text()->textCursor().selectionStart(), 4);
    QCOMPARE(count->text(), QStringLiteral("1 of 3"));
    QCOMPARE(document->text()->extraSelections().size(), 3);
    QTest::mouseClick(dialogControl<QPushButton>("cmdsearchnext"), Qt::LeftButton);
    QCOMPARE(count->text(), QStringLiteral("2 of 3"));

    // Whole words: only "abc" standing alone.
    wholewords->click();
    // Whole words leaves only the standalone "abc" at 4.
    QCOMPARE(document->text()->extraSelections().size(), 1);
    dialogControl<QPushButton>("cmdexit")->click();
    // Closing the dialog removes the marks.
    QVERIFY(document->text()->extraSelections().isEmpty());

    // The options stay chosen for the run; ignoring case finds every spelling.
    action("search")->trigger();
    // The reopened dialog still has whole words checked, so the options outlive a single dialog.
    QVERIFY(dialogControl<QCheckBox>("wholewords")->isChecked());
    dialogControl<QCheckBox>("wholewords")->click();
    matchcase = dialogControl<QCheckBox>("matchcase");
    matchcase->click();
    dialogControl<QLineEdit>("starget")->setText(QStringLiteral("abc"));
    QTest::mouseClick(dialogControl<QPushButton>("cmdsearchnext"), Qt::LeftButton);
    // Ignoring both case and word bounds, every spelling matches: 5 hits, the first at 0.
    QCOMPARE(document->text()->textCursor().selectionStart(), 0);
    QCOMPARE(dialogControl<QLabel>("matchcount")->text(), QStringLiteral("1 of 5"));
    QCOMPARE(document->text()->extraSelections().size(), 5);
    // Replace all takes the options too.
    action("change")->trigger();
    wholewords = dialogControl<QCheckBox>("wholewords");
    // The change dialog shares the options: case is still ignored and whole words is on again. So
    // "Abc", "abc" and "ABC" become x, while "abcd" and "xabc" stay.
    wholewords->click();
    dialogControl<QLineEdit>("ctarget")->setText(QStringLiteral("x"));
    QTest::mouseClick(dialogControl<QPushButton>("cmdsearchchangeall"), Qt::LeftButton);
    QCOMPARE(document->text()->toPlainText(), QStringLiteral("x x abcd x xabc"));
    dialogControl<QPushButton>("cmdexit")->click();
}

void ViewsTest::popupItemsOnlyWhereTheyAct()
{
    TextDocument* document = frame_->newtextdocument();
    document->text()->setPlainText(QStringLiteral("some text"));
    auto* popup = frame_->findChild<QMenu*>(QStringLiteral("popupmenu_edit"));
    QVERIFY(popup);
    // Builds a four-character string with '1' for each enabled action 0 to 3, so one comparison
    // checks all four.
    const auto enabled = [&] {
        QString states;
        for (int i = 0; i < 4; ++i)
            states += frame_->findChild<QAction*>(QStringLiteral("popumenu_edit_do(%1)").arg(i))->isEnabled()
                          ? u'1'
                          : u'0';
        return states;
    };
    // Opens the menu with a right-button release and reads the states afterwards, so they reflect
    // any update made on opening.
    const auto show = [&] {
        QTest::mouseRelease(document->text()->viewport(), Qt::RightButton, {}, QPoint(10, 10));
        QTRY_VERIFY(popup->isVisible());
        popup->close();
    };
    // cut, copy, paste, delete
    QApplication::clipboard()->clear();
    show();
    // With an empty clipboard and no selection, nothing can be cut, copied, pasted or deleted.
    QCOMPARE(enabled(), QStringLiteral("0000"));
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    document->text()->selectAll();
    show();
    // With a selection and text on the clipboard, all four items act.
    QCOMPARE(enabled(), QStringLiteral("1111"));
    action("readonly")->trigger();
    show();
    // Read-only leaves only copy enabled.
    QCOMPARE(enabled(), QStringLiteral("0100"));
}

void ViewsTest::saveAsStartsBesideTheDocumentsFile()
{
    QDir(folder_.path()).mkpath(QStringLiteral("class"));
    const QString path = folder_.filePath(QStringLiteral("class/notes.txt"));
    QVERIFY(writeBytes(path, "notes"));
    QVERIFY(frame_->openFile(path));
    QString start;
    QString filter;
    // The chooser hook records the start path and the filter and returns no choice, as cancelling
    // would, so nothing is saved.
    core::FileDialog::setChooserForTesting([&](core::FileDialog::Mode mode, const core::FileDialog& dialog) {
        start = dialog.startPath(mode);
        filter = dialog.qtFilter();
        return std::optional<QString>();
    });
    action("saveas")->trigger();
    // The dialog starts at the document's own file, not just its folder.
    QCOMPARE(start, path);
    QCOMPARE(filter, QStringLiteral("文本文档(*.txt);;JPEG (*.jpg);;BMP (*.bmp);;PNG (*.png)"));
    // An untitled document starts where text files were last chosen, by its caption.
    frame_->newtextdocument();
    action("saveas")->trigger();
    // Only the file name is checked. It is the untitled caption, numbered 1 because the frame is
    // fresh for this test.
    QCOMPARE(QFileInfo(start).fileName(), QStringLiteral("新建 文本文档(1)"));
}

void ViewsTest::newDocumentsStayInsideTheArea()
{
    // The viewport rectangle of the MDI area, in the coordinates that sub-window geometry uses.
    const QRect area = frame_->area()->viewport()->rect();
    // Each of six documents must lie wholly inside the area; on failure the message gives the
    // window's geometry and the area's size.
    for (int i = 0; i < 6; ++i) {
        TextDocument* document = frame_->newtextdocument();
        const QRect window = frame_->windowOf(document)->geometry();
        QVERIFY2(area.contains(window), qPrintable(QStringLiteral("document %1 at %2,%3 %4x%5 in %6x%7")
                                                       .arg(i)
                                                       .arg(window.x())
                                                       .arg(window.y())
                                                       .arg(window.width())
                                                       .arg(window.height())
                                                       .arg(area.width())
                                                       .arg(area.height())));
    }
}

QTEST_MAIN(ViewsTest)
#include "tst_editor_views.moc"
