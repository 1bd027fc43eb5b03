// frmPalette driven by real mouse events over its board, its menus and a
// file dialog that answers for the user; strokes are read back pixel by pixel.
#include "answerbox.h"
#include "core/logic/twips.h"
#include "core/ui/filedialog.h"
#include "options/logic/settings.h"
#include "palette/ui/board.h"
#include "palette/ui/palettewindow.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using palette::PaletteWindow;

namespace {
// These are the colours used in pixel comparisons. Red is pure (255,0,0) to match the colour
// written into the settings.
const QColor white(Qt::white);
const QColor black(Qt::black);
const QColor red(255, 0, 0);

// Reads the whole file. A file that cannot be opened gives an empty array, so two missing files
// compare equal.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// Each test gets default settings, a new temporary folder and a box answerer. Cleanup fails a test
// that leaves queued message-box answers unused.
class PaletteWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void windowBoardAndMenus();
    void menuItems_data();
    void menuItems();
    void freshRunDrawsBlackOnePixelWide();
    void savedColourAndWidthReachANewBoard();
    void colourIsReadAtEverySegment();
    void penWidthFromTheOptionsAtOnce();
    void rightButtonErasesOnlyWhileEraserChecked();
    void bothButtonsDrawNothing();
    void coordinateDrawsCentredAxes();
    void strokeBreaksWhereItCrossesAnAxis();
    void clearLeavesWhiteBoardAndKeepsTheSystem();
    void saveAsAndOpenRoundTrip();
    void cancelledSaveAsWritesNothing();
    void cancelledOpenLoadsNothing();
    void failedSaveIsShownAndOldFileKept();
    void exitAndCloseOnlyHide();
    void strokesSurviveResizing();
    void toolsOptionsAsksForTheOptions();
    void whatMakesTheDrawingUnsaved();
    void newAndOpenAskAboutAnUnsavedDrawing_data();
    void newAndOpenAskAboutAnUnsavedDrawing();

private:
    void make();
    palette::Board* board() { return window_->board(); }
    // Reads from a new copy of picture() on each call, so it always sees the latest stroke.
    QColor pixel(int x, int y) { return board()->picture().pixelColor(x, y); }
    void move(QPoint at, Qt::MouseButtons buttons = Qt::NoButton);
    // A drag from `from` to `to` in small moves, the pointer first seen at `from` without a button.
    void drag(QPoint from, QPoint to, Qt::MouseButtons buttons = Qt::LeftButton, int moves = 10);
    // Actions are found by object name among the window's children.
    void trigger(const char* action) { window_->findChild<QAction*>(QString::fromLatin1(action))->trigger(); }
    // Only a pointer is kept, so later changes to the optional steer the next dialog. The optional
    // must stay alive until the chooser is replaced or cleared.
    void answerFileDialog(std::optional<QString>* answer);
    void resizeBoardTo(QSize size);

    options::Settings store_;
    QPointer<PaletteWindow> window_;
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<testsupport::BoxAnswerer> boxes_;
};

// Replaces the window with one built from the current store_, so settings changed in a test reach
// the new board. On the first call the QPointer is null and the delete does nothing.
void PaletteWindowTest::make()
{
    delete window_;
    window_ = new PaletteWindow(store_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void PaletteWindowTest::init()
{
    store_ = {};
    // Replacing the unique_ptr destroys the previous test's folder, which QTemporaryDir removes by
    // default, so each test starts with an empty folder.
    folder_ = std::make_unique<QTemporaryDir>();
    boxes_ = std::make_unique<testsupport::BoxAnswerer>();
    make();
}

void PaletteWindowTest::cleanup()
{
    // The chooser is cleared first, because a test's lambda may capture locals, such as an
    // optional answer or a path, that are gone once the test returns.
    core::FileDialog::setChooserForTesting({});
    delete window_;
    // Every queued box answer must have been used. A leftover means that a question the test
    // expected was never asked.
    QCOMPARE(boxes_->pending(), QStringList());
    boxes_.reset();
}

// The event's own button is NoButton and held buttons appear only in the mask, the way a move
// during a real drag is reported.
void PaletteWindowTest::move(QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(QEvent::MouseMove, QPointF(at), board()->mapToGlobal(QPointF(at)), Qt::NoButton,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(board(), &event);
}

// With the defaults, dragging from (50,100) to (150,100) places moves at x = 60, 70, …, 150. The
// first, buttonless move sets where the first segment starts.
void PaletteWindowTest::drag(QPoint from, QPoint to, Qt::MouseButtons buttons, int moves)
{
    move(from);
    for (int i = 1; i <= moves; ++i)
        move(from + (to - from) * i / moves, buttons);
}

// The stub answers only a dialog set up with the three-format filter and CancelError. Any other
// dialog reads as cancelled, so these tests also check how the window configures the dialog.
void PaletteWindowTest::answerFileDialog(std::optional<QString>* answer)
{
    core::FileDialog::setChooserForTesting(
        [answer](core::FileDialog::Mode, const core::FileDialog& cdl) -> std::optional<QString> {
            if (cdl.Filter != QLatin1String("JPEG|*.jpg|BMP|*.bmp|PNG|*.png") || !cdl.CancelError)
                return std::nullopt;
            // The optional is read when the dialog is shown, not when the stub is installed.
            return *answer;
        });
}

// Resizes the window by the difference between the wanted and current board sizes, then waits
// until the layout gives the board exactly that size. For example, going from 561×357 to 400×300
// shrinks the window by 161×57.
void PaletteWindowTest::resizeBoardTo(QSize size)
{
    window_->resize(window_->size() + size - board()->size());
    QTRY_COMPARE(board()->size(), size);
}

void PaletteWindowTest::windowBoardAndMenus()
{
    QCOMPARE(window_->objectName(), QStringLiteral("frmPalette"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Palette"));
    QVERIFY(window_->minimumSize() != window_->maximumSize()); // resizable
    QCOMPARE(board()->objectName(), QStringLiteral("board"));
    QCOMPARE(board()->size(), QSize(core::twips(8415), core::twips(5355)));
    QCOMPARE(board()->cursor().shape(), Qt::CrossCursor);
    // A fresh board must be plain white RGB32 at the board's size.
    QCOMPARE(board()->picture(), [&] {
        QImage blank(board()->size(), QImage::Format_RGB32);
        blank.fill(Qt::white);
        return blank;
    }());
    QStringList titles;
    for (QAction* menu : window_->menuBar()->actions())
        titles << menu->text();
    // Each menu caption carries its access key in parentheses after the word.
    QCOMPARE(titles, (QStringList{"File(&F)", "Edit(&E)", "Draw(&D)", "View(&V)", "Tools(&T)"}));
}

void PaletteWindowTest::menuItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("new") << "new"
                         << "New(&N)" << QKeySequence(Qt::CTRL | Qt::Key_N);
    QTest::newRow("open") << "open"
                          << "Open(&O)..." << QKeySequence(Qt::CTRL | Qt::Key_O);
    QTest::newRow("save") << "save"
                          << "Save As(&E)..." << QKeySequence(Qt::CTRL | Qt::Key_E);
    QTest::newRow("quit") << "quit"
                          << "Exit(&X)" << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("coordinates") << "coordinates"
                                 << "Coordinate(&C)" << QKeySequence();
    QTest::newRow("clear") << "clear"
                           << "Clear(&L)" << QKeySequence(Qt::SHIFT | Qt::Key_Delete);
    QTest::newRow("options") << "options"
                             << "Options(&O)..." << QKeySequence();
}

void PaletteWindowTest::menuItems()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    auto* action = window_->findChild<QAction*>(name);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), shortcut);
}

void PaletteWindowTest::freshRunDrawsBlackOnePixelWide()
{
    // A stroke from x = 50 to x = 150 along y = 100 must cover both ends, reach no further, and be
    // one pixel thick.
    drag({50, 100}, {150, 100});
    for (int x = 50; x <= 150; x += 10)
        QCOMPARE(pixel(x, 100), black);
    QCOMPARE(pixel(100, 99), white);
    QCOMPARE(pixel(100, 101), white);
    QCOMPARE(pixel(160, 100), white);
    QCOMPARE(pixel(40, 100), white);
}

void PaletteWindowTest::savedColourAndWidthReachANewBoard()
{
    // The settings are written before make(), so the new window reads them when it is built.
    store_.palette_color = {255, 0, 0};
    store_.palette_drawwidth = 5;
    make();
    QCOMPARE(window_->penWidth(), 5);
    drag({50, 100}, {150, 100});
    // A width of 5 centred on y = 100 covers rows 98 to 102.
    for (int y = 98; y <= 102; ++y)
        QCOMPARE(pixel(100, y), red);
    QCOMPARE(pixel(100, 95), white);
    QCOMPARE(pixel(100, 105), white);
}

void PaletteWindowTest::colourIsReadAtEverySegment()
{
    // The colour changes between two held moves. The segment from 50 to 100 stays black and the
    // segment from 100 to 150 comes out blue, since the colour is read from store_ at each move.
    move({50, 100});
    move({100, 100}, Qt::LeftButton);
    store_.palette_color = {0, 0, 255};
    move({150, 100}, Qt::LeftButton);
    QCOMPARE(pixel(75, 100), black);
    QCOMPARE(pixel(125, 100), QColor(0, 0, 255));
}

void PaletteWindowTest::penWidthFromTheOptionsAtOnce()
{
    window_->setPenWidth(0);
    window_->setPenWidth(-3);
    // Neither 0 nor -3 takes effect: the width still reads 1 afterwards.
    QCOMPARE(window_->penWidth(), 1);
    window_->setPenWidth(9);
    QCOMPARE(window_->penWidth(), 9);
    drag({50, 100}, {150, 100});
    // A width of 9 centred on y = 100 covers rows 96 to 104.
    for (int y = 96; y <= 104; ++y)
        QCOMPARE(pixel(100, y), black);
    QCOMPARE(pixel(100, 92), white);
    QCOMPARE(pixel(100, 108), white);
}

void PaletteWindowTest::rightButtonErasesOnlyWhileEraserChecked()
{
    window_->setPenWidth(5);
    // A 5-pixel black bar from x = 50 to x = 250 gives the eraser something to remove.
    drag({50, 100}, {250, 100});
    window_->setPenWidth(1);

    // No options dialog: a fresh one would have its box checked.
    drag({60, 100}, {100, 100}, Qt::RightButton);
    QCOMPARE(pixel(80, 100), white);

    // The box as the dialog shows it now, read at every move.
    store_.live.eraser = false;
    drag({140, 100}, {180, 100}, Qt::RightButton);
    QCOMPARE(pixel(160, 100), black);

    store_.live.eraser = true;
    drag({140, 100}, {180, 100}, Qt::RightButton);
    QCOMPARE(pixel(160, 100), white);
    // The eraser follows the pen width of 1 set above, so row 98 of the 5-wide bar stays black.
    QCOMPARE(pixel(160, 98), black); // erased one pixel wide
}

void PaletteWindowTest::bothButtonsDrawNothing()
{
    // Left and right held together, or the middle button alone, must leave the board untouched.
    drag({50, 100}, {150, 100}, Qt::LeftButton | Qt::RightButton);
    drag({50, 120}, {150, 120}, Qt::MiddleButton);
    QCOMPARE(pixel(100, 100), white);
    QCOMPARE(pixel(100, 120), white);
}

void PaletteWindowTest::coordinateDrawsCentredAxes()
{
    // On a 400×300 board the axes cross at (200,150).
    resizeBoardTo({400, 300});
    window_->setPenWidth(6);
    trigger("coordinates");
    // Choosing Coordinate resets the pen width to 1, which is why the axes below are one pixel
    // wide.
    QCOMPARE(window_->penWidth(), 1);

    // The axes cross in the centre, one pixel wide.
    for (int x : {0, 100, 199, 201, 300, 399})
        QCOMPARE(pixel(x, 150), black);
    for (int y : {1, 80, 149, 151, 220, 299})
        QCOMPARE(pixel(200, y), black);
    QCOMPARE(pixel(100, 149), white);
    QCOMPARE(pixel(100, 151), white);
    QCOMPARE(pixel(199, 80), white);
    QCOMPARE(pixel(201, 80), white);
    // Arrow heads of 100 units (about 7 pixels) at the right and top ends,
    // give or take a pixel of rounding.
    const auto blackNear = [&](int x, int y) {
        // Checking one row above and one below absorbs a pixel of rounding.
        return pixel(x, y - 1) == black || pixel(x, y) == black || pixel(x, y + 1) == black;
    };
    QVERIFY(blackNear(396, 146));
    QVERIFY(blackNear(396, 154));
    QVERIFY(blackNear(203, 3));
    QVERIFY(blackNear(197, 3));
    QVERIFY(!blackNear(392, 146)); // the heads end after 100 units
    // No head at the left or bottom ends.
    QVERIFY(!blackNear(3, 146));
    QVERIFY(!blackNear(3, 154));
    QVERIFY(!blackNear(203, 296));
}

void PaletteWindowTest::strokeBreaksWhereItCrossesAnAxis()
{
    resizeBoardTo({400, 300});
    store_.palette_color = {255, 0, 0};
    trigger("coordinates");
    // Moves at x = 170, 180, ..., 230; the one at 200 lies on the y axis.
    drag({170, 100}, {230, 100}, Qt::LeftButton, 6);
    QCOMPARE(pixel(175, 100), red);
    QCOMPARE(pixel(195, 100), red);
    // The segment that ends on the axis, 190 to 200, is drawn. The segment from 200 to 210 is
    // dropped, leaving 201 to 209 white, and drawing resumes from 210.
    QCOMPARE(pixel(200, 100), red);
    for (int x = 201; x < 210; ++x)
        QCOMPARE(pixel(x, 100), white); // the gap
    QCOMPARE(pixel(215, 100), red);
    QCOMPARE(pixel(225, 100), red);
}

void PaletteWindowTest::clearLeavesWhiteBoardAndKeepsTheSystem()
{
    resizeBoardTo({400, 300});
    trigger("coordinates");
    drag({50, 50}, {100, 50});
    trigger("clear");
    QImage blank(400, 300, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QCOMPARE(board()->picture(), blank);
    // Clear keeps the coordinate system: the board centre still maps to the user origin.
    QCOMPARE(board()->scale().toUser({200, 150}), QPointF(0, 0));

    drag({50, 50}, {100, 50});
    // The stroke drawn after Clear makes New ask about saving, and the queued answer discards the
    // drawing.
    boxes_->queue("asksave_discard");
    trigger("new");
    QCOMPARE(board()->picture(), blank);
}

void PaletteWindowTest::saveAsAndOpenRoundTrip()
{
    store_.palette_color = {0, 128, 255};
    window_->setPenWidth(4);
    drag({30, 30}, {300, 200});
    const QImage drawn = board()->picture();

    // This is a local whose address the stub holds, so reassigning it below redirects the next
    // dialog.
    std::optional<QString> answer = folder_->filePath(QStringLiteral("first.png"));
    answerFileDialog(&answer);
    trigger("save");
    QVERIFY(QFile::exists(*answer));

    trigger("clear");
    QCOMPARE(pixel(100, 82).rgb(), white.rgb());
    boxes_->queue("asksave_discard");
    trigger("open");
    // Open must bring back first.png pixel for pixel over the cleared board.
    QCOMPARE(board()->picture(), drawn);

    const QString first = *answer;
    answer = folder_->filePath(QStringLiteral("second.png"));
    trigger("save");
    // Saving the reopened picture under a new name must give identical bytes.
    QCOMPARE(bytesOf(*answer), bytesOf(first));

    // Strokes go over an opened picture.
    drag({30, 250}, {100, 250});
    QCOMPARE(pixel(60, 250), QColor(0, 128, 255));
}

void PaletteWindowTest::cancelledSaveAsWritesNothing()
{
    std::optional<QString> answer; // cancelled, no earlier choice
    answerFileDialog(&answer);
    drag({30, 30}, {100, 30});
    trigger("save");
    // A cancelled Save As with no earlier choice writes no file at all.
    QVERIFY(QDir(folder_->path()).isEmpty());

    answer = folder_->filePath(QStringLiteral("kept.bmp"));
    trigger("save");
    const QByteArray saved = bytesOf(*answer);
    QVERIFY(!saved.isEmpty());

    drag({30, 60}, {100, 60});
    // A cancel after a successful save must not rewrite the last file: its bytes stay, and no
    // other file appears.
    answer.reset();
    trigger("save");
    QCOMPARE(bytesOf(folder_->filePath(QStringLiteral("kept.bmp"))), saved);
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files), QStringList{"kept.bmp"});
}

void PaletteWindowTest::cancelledOpenLoadsNothing()
{
    std::optional<QString> answer = folder_->filePath(QStringLiteral("picture.png"));
    answerFileDialog(&answer);
    trigger("save"); // a white board
    drag({30, 30}, {100, 30});
    // All three discards must be used by the Opens below that meet an unsaved drawing, because
    // cleanup checks that none are pending.
    boxes_->queue({"asksave_discard", "asksave_discard", "asksave_discard"});
    trigger("open");
    // The first Open loads the white file over the stroke.
    QCOMPARE(pixel(60, 30), white);

    drag({30, 30}, {100, 30});
    answer.reset();
    trigger("open");
    // A cancelled Open keeps the new stroke.
    QCOMPARE(pixel(60, 30), black);

    // A file that is no picture leaves the board and says so.
    const QString notPicture = folder_->filePath(QStringLiteral("notes.png"));
    QFile file(notPicture);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("no picture here");
    file.close();
    answer = notPicture;
    trigger("open");
    QCOMPARE(pixel(60, 30), black);
    QVERIFY(window_->statusBar()->currentMessage().contains(QStringLiteral("Could not open")));
}

void PaletteWindowTest::failedSaveIsShownAndOldFileKept()
{
    std::optional<QString> answer = folder_->filePath(QStringLiteral("board.png"));
    answerFileDialog(&answer);
    trigger("save");
    const QByteArray saved = bytesOf(*answer);
    QVERIFY(window_->statusBar()->currentMessage().startsWith(QStringLiteral("Saved")));

    // A folder in the way of the name: the write fails and is reported.
    QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("taken.png")));
    answer = folder_->filePath(QStringLiteral("taken.png"));
    drag({30, 30}, {100, 30});
    trigger("save");
    QVERIFY(window_->statusBar()->currentMessage().startsWith(QStringLiteral("Could not save")));
    // The folder at that name is left as it was, and board.png keeps the bytes from the first
    // save.
    QVERIFY(QFileInfo(*answer).isDir());
    QCOMPARE(bytesOf(folder_->filePath(QStringLiteral("board.png"))), saved);
}

void PaletteWindowTest::exitAndCloseOnlyHide()
{
    drag({30, 30}, {100, 30});
    window_->setPenWidth(3);
    const QImage drawn = board()->picture();

    trigger("quit");
    QVERIFY(!window_->isVisible());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    QCOMPARE(board()->picture(), drawn);
    QCOMPARE(window_->penWidth(), 3);

    window_->close();
    // Flushes deferred deletes, so a window scheduled for deletion on close would already be gone
    // when the QPointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window_.isNull());
    QVERIFY(!window_->isVisible());
    window_->show();
    QCOMPARE(board()->picture(), drawn);
}

void PaletteWindowTest::strokesSurviveResizing()
{
    // The stroke at x = 450 to 540 lies outside a 200×150 board. Shrinking the board to that size
    // and growing it back must not lose the stroke.
    drag({450, 300}, {540, 300});
    resizeBoardTo({200, 150});
    resizeBoardTo({561, 357});
    QCOMPARE(pixel(500, 300), black);
    QCOMPARE(pixel(500, 301), white);
    // Drawing near the new edges after growing works too.
    resizeBoardTo({700, 450});
    drag({600, 420}, {690, 420});
    QCOMPARE(pixel(650, 420), black);
}

void PaletteWindowTest::toolsOptionsAsksForTheOptions()
{
    QSignalSpy asked(window_.data(), &PaletteWindow::optionsRequested);
    trigger("options");
    // Each trigger of Options emits exactly one request.
    QCOMPARE(asked.count(), 1);
}

void PaletteWindowTest::whatMakesTheDrawingUnsaved()
{
    std::optional<QString> answer = folder_->filePath(QStringLiteral("saved.png"));
    answerFileDialog(&answer);
    // A fresh board, and a Clear or a move of the pointer over it, hold nothing to save.
    trigger("clear");
    move({30, 30});
    QVERIFY(!board()->isModified());
    drag({30, 30}, {60, 30});
    QVERIFY(board()->isModified());
    trigger("save");
    QVERIFY(!board()->isModified());
    // After a save, a Clear is a change; so are the axes and an opened picture.
    trigger("clear");
    QVERIFY(board()->isModified());
    trigger("save");
    trigger("coordinates");
    QVERIFY(board()->isModified());
    trigger("save");
    // Open loads saved.png through the same stub, and an opened picture counts as a change.
    trigger("open");
    QVERIFY(board()->isModified());
    // A failed save keeps it unsaved.
    answer = folder_->filePath(QStringLiteral("no/such/folder.png"));
    trigger("save");
    QVERIFY(board()->isModified());
    // Exit only hides: nothing is asked.
    trigger("quit");
    QVERIFY(!window_->isVisible());
    // Hiding the window asks no box question, even with unsaved changes.
    QCOMPARE(boxes_->asked(), QStringList());
}

void PaletteWindowTest::newAndOpenAskAboutAnUnsavedDrawing_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("saveChosen");
    // Each command gets four rows. saveChosen is false only in the last row, where the save dialog
    // that follows a Save answer is cancelled.
    for (const char* command : {"new", "open"}) {
        QTest::addRow("%s, cancel", command) << command << "asksave_cancel" << true;
        QTest::addRow("%s, don't save", command) << command << "asksave_discard" << true;
        QTest::addRow("%s, save", command) << command << "asksave_save" << true;
        QTest::addRow("%s, save cancelled", command) << command << "asksave_save" << false;
    }
}

void PaletteWindowTest::newAndOpenAskAboutAnUnsavedDrawing()
{
    QFETCH(QString, command);
    QFETCH(QString, answer);
    QFETCH(bool, saveChosen);
    // A picture to open: the white board.
    const QString picture = folder_->filePath(QStringLiteral("white.png"));
    // This file is saved while the board is still white, so that Open later has a white picture to
    // load.
    std::optional<QString> file = picture;
    answerFileDialog(&file);
    trigger("save");

    drag({30, 30}, {100, 30});
    const QImage drawn = board()->picture();
    const QString drawing = folder_->filePath(QStringLiteral("drawing.png"));
    // The save the question leads to goes to `drawing` (or is cancelled); an
    // Open after it loads the white picture.
    int asked = 0;
    // This stub replaces the filtered one and has no filter check: a Save request gets
    // drawing.png, or a cancel when saveChosen is false, and every Open gets the white picture.
    core::FileDialog::setChooserForTesting(
        [&](core::FileDialog::Mode mode, const core::FileDialog&) -> std::optional<QString> {
            ++asked;
            if (mode == core::FileDialog::Mode::Save)
                return saveChosen ? std::optional(drawing) : std::nullopt;
            return picture;
        });
    boxes_->queue(answer);
    trigger(command.toLatin1().constData());
    QCOMPARE(boxes_->asked().size(), 1);

    // The command stops when the question is cancelled or the save dialog is cancelled, and in
    // both cases the drawing stays as it was.
    const bool stopped = answer == QLatin1String("asksave_cancel") || !saveChosen;
    // drawing.png is written only when Save was chosen and the dialog gave a name.
    QCOMPARE(QFile::exists(drawing), answer == QLatin1String("asksave_save") && saveChosen);
    QCOMPARE(board()->picture() == drawn, stopped);
    QCOMPARE(pixel(60, 30), stopped ? black : white);
    // An opened picture counts as modified, so Open leaves the board modified even when it goes
    // through. For example, in the row "open, save", drawing.png is written, the white picture
    // loads, the pixel reads white, and the board is modified.
    QCOMPARE(board()->isModified(), stopped || command == QLatin1String("open"));
}

QTEST_MAIN(PaletteWindowTest)
#include "tst_palette_window.moc"
