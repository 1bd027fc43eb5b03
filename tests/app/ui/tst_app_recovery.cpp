// Unsaved work across the end of the program: the question before the last
// window closes over an unsaved drawing, and recovery after a crash. The
// crash is real: this test starts itself as a second program running the
// whole suite, makes documents and a drawing unsaved there, kills it with
// SIGKILL, and starts the suite again here.
#include "../../support/answerbox.h"
#include "app/mainwindow.h"
#include "app/suite.h"
#include "app/workguard.h"
#include "core/logic/recovery.h"
#include "core/ui/filedialog.h"
#include "editor/ui/textboardframe.h"
#include "editor/ui/textdocument.h"
#include "palette/ui/board.h"
#include "palette/ui/palettewindow.h"
#include "support_windows.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <map>

using apptest::topLevel;

namespace {

// main checks for this flag as the first of exactly two arguments; crashAProgramWithUnsavedWork
// passes it with the folder, so the same test binary also runs as the program that gets killed.
const char* const childFlag = "--make-unsaved-work";

// The files the crashed run had open, with their bytes: encodings and line
// breaks of every kind the editor keeps.
std::map<QString, QByteArray> startFiles()
{
    // Each file gets different bytes: GB18030 with CRLF breaks, UTF-16LE with LF breaks, and UTF-8
    // mixing CRLF, LF and a lone CR.
    QStringEncoder gb("GB18030");
    // The encoder is built without the write-BOM flag, so the FF FE byte-order mark is prepended
    // by hand below.
    QStringEncoder utf16(QStringConverter::Utf16LE);
    return {
        {QStringLiteral("gb18030.txt"), gb.encode(QStringLiteral("第一行\r\n第二行 €\r\n"))},
        {QStringLiteral("utf16.txt"), QByteArray("\xFF\xFE", 2) + utf16.encode(QStringLiteral("one\ntwo\n"))},
        {QStringLiteral("mixed.txt"), QStringLiteral("a\r\nb\nc\rd 汉").toUtf8()},
    };
}

// An unopenable file gives an empty array; workComesBackAfterACrash treats an empty expectation as
// a failure rather than a match.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the file opens and every byte is written.
bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Only folder names are returned, not paths; copyCount joins them back onto the root.
QStringList runFolders()
{
    return QDir(core::defaultRecoveryRoot()).entryList({QStringLiteral("run-*")}, QDir::Dirs);
}

// The crashed program should leave 5 copies: three opened files, one untitled document and the
// drawing.
int copyCount()
{
    int count = 0;
    const QDir root(core::defaultRecoveryRoot());
    for (const QString& run : runFolders())
        count += int(QDir(root.filePath(run)).entryList({QStringLiteral("*.copy")}, QDir::Files).size());
    return count;
}

// Eleven synthetic moves, i = 0..10. The first has no button held and the rest hold the left
// button, so the board sees a drag. From (20,20) to (150,90), i = 5 lands at (85,55).
void dragOver(QWidget* board, QPoint from, QPoint to)
{
    for (int i = 0; i <= 10; ++i) {
        const QPointF at = from + (to - from) * i / 10;
        QMouseEvent move(QEvent::MouseMove, at, board->mapToGlobal(at), Qt::NoButton,
                         i == 0 ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(board, &move);
    }
}

// A single press carrying text and no key code, used for characters such as 新 that have no key of
// their own.
void typeText(QWidget* box, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(box, &press);
}

// The second program: the suite with unsaved documents and an unsaved
// drawing; it writes what a faithful restore must give into `folder`, says
// READY and waits to be killed.
int makeUnsavedWork(const QString& folder)
{
    // Non-zero returns 3 to 6 mark where this program gave up; the parent shows the exit code when
    // READY never comes.
    app::Suite suite;
    QSignalSpy shown(&suite, &app::Suite::mainWindowShown);
    suite.start();
    if (!shown.wait(10000))
        return 3;
    suite.mainWindow()->toolAction(app::Tool::Notepad)->trigger();
    auto* frame = qobject_cast<editor::TextBoardFrame*>(topLevel(QStringLiteral("mdifrmtextboard")));
    if (!frame)
        return 4;
    const QDir dir(folder);
    // For each file, the chooser is pointed at that path before openDocument. Then "added", a line
    // break and 新 are typed at the end, so every document differs from its file.
    for (const auto& [name, bytes] : startFiles()) {
        const QString path = dir.filePath(name);
        core::FileDialog::setChooserForTesting(
            [path](core::FileDialog::Mode, const core::FileDialog&) { return std::optional(path); });
        frame->openDocument();
        QPlainTextEdit* txt = frame->activeText();
        txt->moveCursor(QTextCursor::End);
        QTest::keyClicks(txt, QStringLiteral("added"));
        QTest::keyClick(txt, Qt::Key_Return);
        typeText(txt, QStringLiteral("新"));
    }
    // The fourth document, untitled and never saved.
    editor::TextDocument* untitled = frame->newtextdocument();
    typeText(untitled->text(), QStringLiteral("草稿 draft"));

    suite.mainWindow()->toolAction(app::Tool::Palette)->trigger();
    auto* board = qobject_cast<palette::PaletteWindow*>(topLevel(QStringLiteral("frmPalette")));
    if (!board)
        return 5;
    board->coordinates();
    dragOver(board->board(), {20, 20}, {150, 90});
    board->quit(); // hidden, still holding the drawing

    // Written on their own a moment after the last change.
    if (!QTest::qWaitFor([] { return copyCount() == 5; }, 20000))
        return 6;
    // Each expectation is named by the hex of the document's UTF-8 title. Titles can be full
    // paths, and hex turns them into a plain file name that the parent rebuilds the same way.
    for (editor::TextDocument* document : frame->documents())
        writeAll(
            dir.filePath(
                QStringLiteral("expected-%1.bin").arg(QString(document->windowTitle().toUtf8().toHex()))),
            document->savedBytes());
    board->board()->picture().save(dir.filePath(QStringLiteral("expected.png")));
    // The flush matters because stdout goes to a pipe. Without it, READY could sit in the buffer
    // until the kill.
    std::puts("READY");
    std::fflush(stdout);
    // The event loop runs until the parent's SIGKILL; this function never returns normally in the
    // intended run.
    return QApplication::exec();
}

} // namespace

class AppRecoveryTest : public QObject {
    Q_OBJECT
private slots:
    // HOME and the XDG folders point into a temporary home, so the recovery root and settings live
    // there. The child started by QProcess inherits this environment and uses the same root.
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        qputenv("HOME", QFile::encodeName(home_.path()));
        qputenv("XDG_STATE_HOME", QFile::encodeName(home_.filePath(QStringLiteral("state"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home_.filePath(QStringLiteral("data"))));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(home_.filePath(QStringLiteral("cache"))));
    }
    void init() { QApplication::setQuitOnLastWindowClosed(false); }
    // Leaves the quit flag off and removes the scripted chooser, whichever state a test ended in.
    void cleanup()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(apptest::closeAll());
        core::FileDialog::setChooserForTesting({});
    }

    void lastWindowClosingAsksAboutTheHiddenDrawing();
    void workComesBackAfterACrash();
    void declinedWorkIsDeleted();

private:
    // Starts the second program, waits until its work is copied, and kills it.
    void crashAProgramWithUnsavedWork(const QString& folder);

    QTemporaryDir home_;
};

// The start files are written first, so the child opens real files with these exact bytes.
void AppRecoveryTest::crashAProgramWithUnsavedWork(const QString& folder)
{
    for (const auto& [name, bytes] : startFiles())
        QVERIFY(writeAll(QDir(folder).filePath(name), bytes));
    QProcess child;
    // The child's stderr appears in this test's output, while stdout stays readable for READY.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(childFlag), folder});
    QVERIFY(child.waitForStarted());
    QByteArray said;
    // Polls in 50 ms steps, collecting output. It stops on READY or as soon as the child exits,
    // within 60 s.
    QVERIFY(QTest::qWaitFor(
        [&] {
            child.waitForReadyRead(50);
            said += child.readAllStandardOutput();
            return said.contains("READY") || child.state() == QProcess::NotRunning;
        },
        60000));
    QVERIFY2(said.contains("READY"), qPrintable(QStringLiteral("child ended with %1").arg(child.exitCode())));

    // While it runs, a program starting now does not take its copies.
    core::RecoveryStore starting(core::defaultRecoveryRoot());
    QVERIFY(starting.takeAbandoned().empty());

    child.kill(); // SIGKILL
    QVERIFY(child.waitForFinished(10000));
    // SIGKILL leaves a crash exit, and the five copies must survive it.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(copyCount(), 5);
}

void AppRecoveryTest::lastWindowClosingAsksAboutTheHiddenDrawing()
{
    testsupport::BoxAnswerer boxes;
    app::Suite suite;
    QSignalSpy shown(&suite, &app::Suite::mainWindowShown);
    suite.start();
    QVERIFY(shown.wait(10000));
    app::MainWindow* main = suite.mainWindow();
    // The drawing is made unsaved, then the palette is hidden but keeps it.
    main->toolAction(app::Tool::Palette)->trigger();
    auto* board = qobject_cast<palette::PaletteWindow*>(topLevel(QStringLiteral("frmPalette")));
    QVERIFY(board);
    dragOver(board->board(), {20, 20}, {150, 90});
    board->quit();

    // With quitting on the last close, closing the only visible window counts as the end and
    // raises the question; Cancel keeps the window open.
    QApplication::setQuitOnLastWindowClosed(true);
    boxes.queue("asksave_cancel");
    main->close();
    QCOMPARE(boxes.asked().size(), 1);
    QVERIFY(main->isVisible());
    QVERIFY(board->isModified());

    // With the editor open too, closing the main window ends nothing: no question.
    main->toolAction(app::Tool::Notepad)->trigger();
    QWidget* frame = topLevel(QStringLiteral("mdifrmtextboard"));
    QVERIFY(frame);
    QVERIFY(main->close());
    QCOMPARE(boxes.asked().size(), 1);

    // The editor is the last window now; Save on the drawing goes to a file.
    const QString saved = home_.filePath(QStringLiteral("drawing.png"));
    core::FileDialog::setChooserForTesting(
        [saved](core::FileDialog::Mode, const core::FileDialog&) { return std::optional(saved); });
    boxes.queue("asksave_save");
    QApplication::setQuitOnLastWindowClosed(false); // the test goes on after the "end"
    // settleAll raises the one remaining question; Save then writes through the chooser to
    // drawing.png.
    suite.workGuard()->settleAll();
    QCOMPARE(boxes.asked().size(), 2);
    QVERIFY(QFile::exists(saved));
    QVERIFY(!board->isModified());
    suite.recovery()->finish();
}

void AppRecoveryTest::workComesBackAfterACrash()
{
    QTemporaryDir folder;
    crashAProgramWithUnsavedWork(folder.path());
    const QDir dir(folder.path());

    testsupport::BoxAnswerer boxes;
    // Yes is queued before start because the restore question comes during startup.
    boxes.queue("askrestore_yes");
    app::Suite suite;
    suite.start();
    editor::TextBoardFrame* frame = nullptr;
    QVERIFY(QTest::qWaitFor(
        [&] {
            frame = qobject_cast<editor::TextBoardFrame*>(topLevel(QStringLiteral("mdifrmtextboard")));
            return frame && frame->documents().size() == 4;
        },
        20000));
    QCOMPARE(boxes.asked().size(), 1);
    QVERIFY(boxes.asked().constFirst().contains(QStringLiteral("新建 文本文档(1)")));

    // Every restored document must match what the crashed run held, stay modified, and keep its
    // path. Untitled ones have none; the others have their title as path.
    for (editor::TextDocument* document : frame->documents()) {
        const QString caption = document->windowTitle();
        const QByteArray expected =
            readAll(dir.filePath(QStringLiteral("expected-%1.bin").arg(QString(caption.toUtf8().toHex()))));
        QVERIFY2(!expected.isEmpty(), qPrintable(caption));
        QVERIFY2(document->savedBytes() == expected, qPrintable(caption));
        QVERIFY(document->isModified());
        if (caption.startsWith(QStringLiteral("新建")))
            QCOMPARE(document->path(), QString());
        else
            QCOMPARE(document->path(), caption);
    }
    // Save writes a restored document to its own file.
    const QString gbPath = dir.filePath(QStringLiteral("gb18030.txt"));
    // The subwindow titled with the GB18030 path is made active, so saveDocument writes that file
    // and its bytes can be compared with the expectation.
    for (QMdiSubWindow* window : frame->area()->subWindowList())
        if (window->windowTitle() == gbPath)
            frame->area()->setActiveSubWindow(window);
    frame->saveDocument();
    QCOMPARE(readAll(gbPath),
             readAll(dir.filePath(QStringLiteral("expected-%1.bin").arg(QString(gbPath.toUtf8().toHex())))));

    auto* board = qobject_cast<palette::PaletteWindow*>(suite.tools().find(app::Tool::Palette));
    QVERIFY(board);
    QVERIFY(board->isVisible());
    QVERIFY(board->isModified());
    const QImage expected(dir.filePath(QStringLiteral("expected.png")));
    QVERIFY(!expected.isNull());
    // Only the expected image's area from the top left is compared. Both sides go to RGB32 so a
    // pixel format difference does not count.
    const QImage restored = board->board()->picture().copy(QRect(QPoint(0, 0), expected.size()));
    QCOMPARE(restored.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));

    // The crashed run's copies are gone; this run keeps its own of the restored work.
    suite.recovery()->waitForWrites();
    QCOMPARE(runFolders().size(), 1);
    QCOMPARE(copyCount(), 4); // the saved document has none

    // Once the editor is gone, finish removes this run's folder too, leaving none.
    delete frame;
    suite.recovery()->finish();
    QCOMPARE(runFolders(), QStringList());
}

void AppRecoveryTest::declinedWorkIsDeleted()
{
    QTemporaryDir folder;
    crashAProgramWithUnsavedWork(folder.path());

    testsupport::BoxAnswerer boxes;
    boxes.queue("askrestore_no");
    app::Suite suite;
    suite.start();
    // After No, the crashed run's folder must vanish, and neither the editor nor the palette
    // opens.
    QVERIFY(QTest::qWaitFor([&] { return boxes.asked().size() == 1; }, 20000));
    QTRY_COMPARE(runFolders(), QStringList());
    QVERIFY(!topLevel(QStringLiteral("mdifrmtextboard")));
    QVERIFY(!suite.tools().find(app::Tool::Palette));
}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The same binary serves as the child program when given the flag and a folder; otherwise it
    // runs the tests.
    if (argc == 3 && qstrcmp(argv[1], childFlag) == 0)
        return makeUnsavedWork(QString::fromLocal8Bit(argv[2]));
    AppRecoveryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app_recovery.moc"
