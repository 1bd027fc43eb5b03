// frmPalette's undo and redo, shape and text tools, squared paper and
// keyboard drawing, driven by mouse and key events over its board and read
// back pixel by pixel.
#include "core/logic/recovery.h"
#include "core/ui/filedialog.h"
#include "options/logic/settings.h"
#include "palette/ui/board.h"
#include "palette/ui/palettewindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <cmath>
#include <functional>

using palette::PaletteWindow;

namespace {
const QColor white(Qt::white);
const QColor black(Qt::black);
} // namespace

class PaletteDrawingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void commandsToolsAndPaperItems();
    void undoAndRedoEveryKindOfStep_data();
    void undoAndRedoEveryKindOfStep();
    void ctrlZAndCtrlYOnAStroke();
    void undoingToTheSavedStateIsUnmodified();
    void recoveryCopiesFollowUndo();
    void snappedSegmentFromGridPoints();
    void shiftSquaresARectangle();
    void circleIsRoundAndCentred();
    void escapeCancelsAShape();
    void textIsTypedPlacedAndCancelled();
    void gridIsUnderTheDrawingAndSavedOnlyWhenAsked();
    void coordinateHasNumberedTicksOnPaper();
    void keyboardDrawsEveryShape_data();
    void keyboardDrawsEveryShape();
    void keyboardFreehandAndAnnouncements();
    void keyboardPlacesText();
    void pastePictureOnlyFromAPicture();
    void picturesOfTheOtherToolsOpen();

private:
    palette::Board* board() { return window_->board(); }
    // Reads the board's picture, the drawing itself, not the screen where the squared paper may
    // show.
    QColor pixel(int x, int y) { return board()->picture().pixelColor(x, y); }
    void trigger(const QString& action) { window_->findChild<QAction*>(action)->trigger(); }
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A drag with the left button as a mouse makes it: pointer at `from`, press, moves, release.
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int moves = 8);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1);
    void resizeBoardTo(QSize size);
    QString status() const { return window_->statusBar()->currentMessage(); }

    // Reset in init and handed to each new window, so settings one test changes, such as the pen
    // colour, don't reach the next.
    options::Settings store_;
    // QPointer becomes null if the window is deleted elsewhere, making the delete in cleanup a
    // no-op then.
    QPointer<PaletteWindow> window_;
    // A fresh temporary folder per test for the pictures it saves and opens, removed when replaced
    // or destroyed.
    std::unique_ptr<QTemporaryDir> folder_;
};

// Each test gets a new window on a freshly reset store, shown and exposed so events and grabs
// work, with the board sized 400 × 300, the size the tests' pixel coordinates assume.
void PaletteDrawingTest::init()
{
    store_ = {};
    folder_ = std::make_unique<QTemporaryDir>();
    window_ = new PaletteWindow(store_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    resizeBoardTo({400, 300});
}

// The chooser is cleared before the window goes, so no test's lambda, which may capture that
// test's locals by reference, is called later; the clipboard is cleared so no picture or text
// carries into another test.
void PaletteDrawingTest::cleanup()
{
    core::FileDialog::setChooserForTesting({});
    delete window_;
    QGuiApplication::clipboard()->clear();
}

void PaletteDrawingTest::send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
                              Qt::KeyboardModifiers modifiers)
{
    // The global position is mapped from the board so both positions of the event agree; sendEvent
    // delivers at once, so its effect can be checked on the next line.
    QMouseEvent event(type, QPointF(at), board()->mapToGlobal(QPointF(at)), button, buttons, modifiers);
    QApplication::sendEvent(board(), &event);
}

void PaletteDrawingTest::drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers, int moves)
{
    // The first move, with no button, sets where the stroke starts; without it the stroke would
    // start from wherever the pointer was last seen.
    send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, modifiers);
    // Each move is an even fraction of the way: with 8 moves from (20, 280) to (380, 280) x goes
    // 65, 110, … 380, the last landing exactly on `to`.
    for (int i = 1; i <= moves; ++i)
        send(QEvent::MouseMove, from + (to - from) * i / moves, Qt::NoButton, Qt::LeftButton, modifiers);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, modifiers);
}

void PaletteDrawingTest::key(Qt::Key key, Qt::KeyboardModifiers modifiers, int times)
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(board(), key, modifiers);
}

void PaletteDrawingTest::resizeBoardTo(QSize size)
{
    // Tool bar and status bar surround the board, so the window grows by what the board lacks;
    // QTRY_COMPARE waits until the layout has applied it.
    window_->resize(window_->size() + size - board()->size());
    QTRY_COMPARE(board()->size(), size);
}

void PaletteDrawingTest::commandsToolsAndPaperItems()
{
    const auto action = [&](const char* name) {
        return window_->findChild<QAction*>(QString::fromLatin1(name));
    };
    // Undo is Ctrl+Z alone; redo takes both Ctrl+Shift+Z and Ctrl+Y.
    QCOMPARE(action("undo")->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)});
    QCOMPARE(action("redo")->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                                               QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    // A fresh board has nothing to undo or redo, so both actions start disabled.
    QVERIFY(!action("undo")->isEnabled());
    QVERIFY(!action("redo")->isEnabled());
    QVERIFY(action("pastepicture"));

    // The tools: checkable, one at a time, the pen first; each a focusable tool bar button read out by name.
    const QStringList tools{"toolpen", "toolline", "toolarrow", "toolrect", "toolcircle", "tooltext"};
    const QStringList spoken{"Pen", "Line Segment", "Arrow", "Rectangle", "Circle", "Text"};
    auto* bar = window_->findChild<QToolBar*>(QStringLiteral("drawingbar"));
    QVERIFY(bar);
    // For each tool: checkable, only the pen at index 0 checked, its tool bar button reachable by
    // Tab and named for screen readers.
    for (qsizetype i = 0; i < tools.size(); ++i) {
        QAction* tool = window_->findChild<QAction*>(tools[i]);
        QVERIFY2(tool && tool->isCheckable(), qPrintable(tools[i]));
        QCOMPARE(tool->isChecked(), i == 0);
        QWidget* button = bar->widgetForAction(tool);
        QVERIFY(button);
        QCOMPARE(button->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        QCOMPARE(button->accessibleName(), spoken[i]);
    }
    QCOMPARE(board()->tool(), palette::Tool::Pen);
    // Choosing another tool switches the board and unchecks the pen, as only one tool is checked
    // at a time.
    trigger(QStringLiteral("toolcircle"));
    QCOMPARE(board()->tool(), palette::Tool::Circle);
    QVERIFY(!window_->findChild<QAction*>(QStringLiteral("toolpen"))->isChecked());
    QCOMPARE(bar->widgetForAction(action("undo"))->accessibleName(), QStringLiteral("Undo"));
    // StrongFocus lets the board take focus by Tab or click, which the keyboard drawing below
    // needs.
    QCOMPARE(board()->focusPolicy(), Qt::StrongFocus);

    for (const char* name : {"gridpaper", "gridinsave", "snap", "gridsize10", "gridsize20", "gridsize40"})
        QVERIFY2(action(name) && action(name)->isCheckable(), name);
    // Squares of 20 are the default; the paper is hidden, snapping off and the grid kept out of
    // saved pictures until their items are triggered.
    QVERIFY(action("gridsize20")->isChecked());
    trigger(QStringLiteral("gridpaper"));
    trigger(QStringLiteral("gridsize40"));
    trigger(QStringLiteral("snap"));
    QVERIFY(board()->paper().shown);
    QCOMPARE(board()->paper().size, 40);
    QVERIFY(board()->paper().snap);
    QVERIFY(!board()->paper().inSave);
}

void PaletteDrawingTest::undoAndRedoEveryKindOfStep_data()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"stroke", "erase", "line", "arrow", "rect", "circle", "text", "coordinates",
                             "clear", "open", "paste", "keyboard line"})
        QTest::newRow(kind) << kind;
}

void PaletteDrawingTest::undoAndRedoEveryKindOfStep()
{
    QFETCH(QString, kind);
    // A drawing to change: a thick stroke and a saved picture of stripes.
    const QString picture = folder_->filePath(QStringLiteral("stripes.png"));
    QImage stripes(300, 200, QImage::Format_RGB32);
    stripes.fill(Qt::yellow);
    QPainter(&stripes).fillRect(0, 50, 300, 20, Qt::darkGreen);
    QVERIFY(stripes.save(picture));
    // A first step, 5 wide along y 280, gives the erase case something to remove and makes each
    // case's step the second, so two undos must reach the blank board.
    window_->setPenWidth(5);
    drag({20, 280}, {380, 280});
    window_->setPenWidth(2);

    const QImage before = board()->picture();
    const int stepsBefore = board()->history().undoCount();
    if (kind == "stroke") {
        drag({30, 30}, {200, 120});
    } else if (kind == "erase") {
        // Right-button moves without a press sweep over the thick stroke at y 280; the last move
        // carries no button, as a mouse after release.
        send(QEvent::MouseMove, {100, 280}, Qt::NoButton, Qt::NoButton);
        for (int x = 110; x <= 200; x += 10)
            send(QEvent::MouseMove, {x, 280}, Qt::NoButton, Qt::RightButton);
        send(QEvent::MouseMove, {210, 280}, Qt::NoButton, Qt::NoButton);
    } else if (kind == "text") {
        trigger(QStringLiteral("tooltext"));
        // A press and release on one point sets where the text starts; the typed keys go to the
        // board and Return places it.
        drag({60, 60}, {60, 60});
        QTest::keyClicks(board(), QStringLiteral("AB"));
        key(Qt::Key_Return);
    } else if (kind == "coordinates" || kind == "clear") {
        // These kinds are the action names themselves.
        trigger(kind);
    } else if (kind == "open") {
        const QString saved = folder_->filePath(QStringLiteral("saved.png"));
        // Open gets the stripes picture; every other request, here Save, gets saved.png.
        core::FileDialog::setChooserForTesting(
            [&](core::FileDialog::Mode mode, const core::FileDialog&) -> std::optional<QString> {
                return mode == core::FileDialog::Mode::Open ? picture : saved;
            });
        trigger(QStringLiteral("save")); // so that Open asks nothing
        window_->findChild<QAction*>(QStringLiteral("open"))->trigger();
    } else if (kind == "paste") {
        QGuiApplication::clipboard()->setImage(stripes);
        trigger(QStringLiteral("pastepicture"));
    } else if (kind == "keyboard line") {
        trigger(QStringLiteral("toolline"));
        board()->setFocus();
        key(Qt::Key_Space); // shows the cross-hair
        key(Qt::Key_Space);
        // 30 right and 40 up, a pixel a step as no paper is shown.
        key(Qt::Key_Right, Qt::NoModifier, 30);
        key(Qt::Key_Up, Qt::NoModifier, 40);
        key(Qt::Key_Space);
    } else {
        // Builds toolline, toolarrow, toolrect or toolcircle from the kind.
        trigger(QStringLiteral("tool") + kind);
        drag({50, 60}, {150, 160});
    }
    const QImage after = board()->picture();
    // Each kind must change the picture and add exactly one step, however many events it took.
    QVERIFY(after != before);
    QCOMPARE(board()->history().undoCount(), stepsBefore + 1);
    QVERIFY(board()->canUndo());

    trigger(QStringLiteral("undo"));
    QCOMPARE(board()->picture(), before);
    QVERIFY(board()->canRedo());
    trigger(QStringLiteral("redo"));
    QCOMPARE(board()->picture(), after);
    trigger(QStringLiteral("undo"));
    trigger(QStringLiteral("undo"));
    // Two undos pass this case's step and the thick stroke, leaving the fresh board: white, 400 ×
    // 300.
    QImage blank(400, 300, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QCOMPARE(board()->picture(), blank);
    QVERIFY(!board()->canUndo());
    // Both steps redo, in order, to the same pixels as before.
    trigger(QStringLiteral("redo"));
    trigger(QStringLiteral("redo"));
    QCOMPARE(board()->picture(), after);
}

void PaletteDrawingTest::ctrlZAndCtrlYOnAStroke()
{
    // The shortcuts fire only in the active window, so the test waits for it before sending
    // Ctrl+Z.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_));
    const QImage before = board()->picture();
    drag({30, 30}, {200, 120});
    const QImage drawn = board()->picture();
    QVERIFY(drawn != before);
    QTest::keyClick(window_, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(board()->picture(), before);
    QTest::keyClick(window_, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(board()->picture(), drawn);
    QTest::keyClick(window_, Qt::Key_Z, Qt::ControlModifier);
    // After an undo, Ctrl+Shift+Z redoes just as Ctrl+Y does.
    QTest::keyClick(window_, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(board()->picture(), drawn);
    // A stroke of moves alone (no press or release seen) is undone as one step too.
    send(QEvent::MouseMove, {30, 200}, Qt::NoButton, Qt::NoButton);
    for (int x = 40; x <= 120; x += 10)
        send(QEvent::MouseMove, {x, 200}, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(pixel(100, 200), black);
    // One Ctrl+Z removes the whole move-only stroke, back to the first stroke alone.
    QTest::keyClick(window_, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(board()->picture(), drawn);
    // A hundred strokes are all kept.
    for (int i = 0; i < 110; ++i)
        drag({10, 10 + i * 2}, {60, 10 + i * 2});
    // The kept first stroke plus 110 new ones: the first new stroke dropped the undone move-only
    // one from redo, and all 111 steps stay.
    QCOMPARE(board()->history().undoCount(), 111);
}

void PaletteDrawingTest::undoingToTheSavedStateIsUnmodified()
{
    // The chooser returns `answer` whatever is asked, so Save needs no dialog.
    std::optional<QString> answer = folder_->filePath(QStringLiteral("saved.png"));
    core::FileDialog::setChooserForTesting(
        [&](core::FileDialog::Mode, const core::FileDialog&) { return answer; });
    // Every change of the modified flag is counted; the steps below give 8: drag 1, undo 2, redo
    // 3, save 4, drag 5, undo 6, undo 7, redo 8.
    QSignalSpy modified(board(), &palette::Board::modificationChanged);
    drag({30, 30}, {100, 30});
    QVERIFY(board()->isModified());
    trigger(QStringLiteral("undo"));
    QVERIFY(!board()->isModified()); // back to the fresh board
    trigger(QStringLiteral("redo"));
    trigger(QStringLiteral("save"));
    QVERIFY(!board()->isModified());
    drag({30, 60}, {100, 60});
    QVERIFY(board()->isModified());
    trigger(QStringLiteral("undo"));
    QVERIFY(!board()->isModified());
    trigger(QStringLiteral("undo"));
    QVERIFY(board()->isModified()); // before the save
    trigger(QStringLiteral("redo"));
    QVERIFY(!board()->isModified());
    QCOMPARE(modified.count(), 8);
    // New: nothing to save and nothing to undo.
    drag({30, 90}, {100, 90});
    QVERIFY(board()->isModified());
    // The new stroke dropped the redo step, so redo changes nothing and the board stays modified.
    window_->findChild<QAction*>(QStringLiteral("redo"))->trigger();
    QVERIFY(board()->isModified());
    trigger(QStringLiteral("save"));
    // New gives an unmodified board with an empty history, and Undo is disabled again.
    trigger(QStringLiteral("new"));
    QVERIFY(!board()->isModified());
    QVERIFY(!board()->canUndo());
    QVERIFY(!window_->findChild<QAction*>(QStringLiteral("undo"))->isEnabled());
}

void PaletteDrawingTest::recoveryCopiesFollowUndo()
{
    QTemporaryDir state;
    // Each listing of the copies follows waitForWrites so that pending writes have landed.
    core::RecoveryStore store(state.path());
    window_->setRecovery(&store);
    // Counts the files in every run's subfolder of the store's directory.
    const auto copies = [&state] {
        QStringList names;
        for (const QString& run : QDir(state.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            names << QDir(state.filePath(run)).entryList(QDir::Files);
        return names;
    };
    drag({30, 30}, {100, 30});
    window_->copyForRecovery();
    store.waitForWrites();
    QCOMPARE(copies().size(), 1);
    trigger(QStringLiteral("undo")); // the board is as it was: no copy
    store.waitForWrites();
    // Undo alone, with no new copyForRecovery, leaves no copy, the board being back at its
    // unmodified state.
    QCOMPARE(copies().size(), 0);
    trigger(QStringLiteral("redo"));
    window_->copyForRecovery();
    store.waitForWrites();
    QCOMPARE(copies().size(), 1);
    // finish is called before `state` goes out of scope and its folder is removed.
    store.finish();
}

void PaletteDrawingTest::snappedSegmentFromGridPoints()
{
    trigger(QStringLiteral("gridpaper"));
    trigger(QStringLiteral("snap"));
    trigger(QStringLiteral("toolline"));
    // Near grid points (40, 200) and (100, 120): 3 squares right and 4 up.
    send(QEvent::MouseMove, {42, 197}, Qt::NoButton, Qt::NoButton);
    // The press at (42, 197) snaps to (40, 200) and the move to (98, 123) snaps to (100, 120): 60
    // right, 80 up, 5 squares at 53.13°.
    send(QEvent::MouseButtonPress, {42, 197}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, {98, 123}, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(status(), QStringLiteral("Length 5 squares, angle 53.13°"));
    QCOMPARE(board()->picture().pixelColor(70, 160), white); // only an outline so far
    send(QEvent::MouseButtonRelease, {98, 123}, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(pixel(40, 200), black);
    QCOMPARE(pixel(100, 120), black);
    QCOMPARE(pixel(70, 160), black);
    // (101, 119) lies just past the snapped end, so the line stops at (100, 120).
    QCOMPARE(pixel(101, 119), white);
    // The measure leaves the status line once the shape is placed.
    QVERIFY(status().isEmpty());
    // Without paper the measure is in pixels.
    trigger(QStringLiteral("gridpaper"));
    // With the paper hidden nothing snaps though snap is still checked: (200, 100) to (230, 140)
    // is 30 right and 40 down, 50 px, at 360 − 53.13 = 306.87° as y grows downwards.
    send(QEvent::MouseButtonPress, {200, 100}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, {230, 140}, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(status(), QStringLiteral("Length 50 px, angle 306.87°"));
    send(QEvent::MouseButtonRelease, {230, 140}, Qt::LeftButton, Qt::NoButton);
}

void PaletteDrawingTest::shiftSquaresARectangle()
{
    trigger(QStringLiteral("toolrect"));
    send(QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton, Qt::LeftButton);
    // Shift turns 100 × 60 into a square of 100 ending at (150, 150); the outline has that corner
    // and the bottom edge's middle (100, 150) inked, and the inside (100, 100) blank.
    send(QEvent::MouseMove, {150, 110}, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(status(), QStringLiteral("Width 100 × height 100 px"));
    send(QEvent::MouseButtonRelease, {150, 110}, Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
    QCOMPARE(pixel(150, 150), black);
    QCOMPARE(pixel(100, 150), black);
    QCOMPARE(pixel(100, 100), white);
    // A segment with Shift turns to 15 degrees.
    trigger(QStringLiteral("toolline"));
    send(QEvent::MouseButtonPress, {200, 200}, Qt::LeftButton, Qt::LeftButton);
    // 4 pixels up over 100 is about 2.3°, so Shift turns it to 0° and keeps the length 100.08,
    // ending near (300.08, 200).
    send(QEvent::MouseMove, {300, 196}, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(status(), QStringLiteral("Length 100.08 px, angle 0°"));
    send(QEvent::MouseButtonRelease, {300, 196}, Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
    QCOMPARE(pixel(280, 200), black);
}

void PaletteDrawingTest::circleIsRoundAndCentred()
{
    trigger(QStringLiteral("gridpaper"));
    trigger(QStringLiteral("snap"));
    trigger(QStringLiteral("toolcircle"));
    // The centre snaps from (83, 78) to (80, 80); the radius end (120, 80) doesn't, 40 pixels or 2
    // squares away.
    send(QEvent::MouseButtonPress, {83, 78}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, {120, 80}, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(status(), QStringLiteral("Radius 2 squares"));
    send(QEvent::MouseButtonRelease, {120, 80}, Qt::LeftButton, Qt::NoButton);
    const QImage drawn = board()->picture();
    // The same distance from the centre (80, 80) in eight directions, nothing inside.
    QCOMPARE(drawn.pixelColor(80, 80), white);
    const QPoint ends[] = {{120, 80}, {40, 80}, {80, 40}, {80, 120}};
    // Each end point, or the pixel one step toward the centre ((end − centre) / 40 is a step of
    // one), must be inked.
    for (QPoint end : ends)
        QVERIFY2(drawn.pixelColor(end) == black ||
                     drawn.pixelColor(end - (end - QPoint(80, 80)) / 40) == black,
                 qPrintable(QStringLiteral("%1,%2").arg(end.x()).arg(end.y())));
    // Every inked pixel lies 2 squares from the centre, and the circle is its own mirror image.
    int inked = 0;
    // Scans 91 × 91 pixels around the centre: each inked pixel must lie within 1.5 of the radius
    // 40 and have its mirror images across the diagonal, the vertical and the horizontal inked
    // too.
    for (int dy = -45; dy <= 45; ++dy) {
        for (int dx = -45; dx <= 45; ++dx) {
            if (drawn.pixelColor(80 + dx, 80 + dy) != black)
                continue;
            ++inked;
            QVERIFY(qAbs(std::hypot(dx, dy) - 40) < 1.5);
            QCOMPARE(drawn.pixelColor(80 + dy, 80 + dx), black);
            QCOMPARE(drawn.pixelColor(80 - dx, 80 + dy), black);
            QCOMPARE(drawn.pixelColor(80 + dx, 80 - dy), black);
        }
    }
    // A circle of radius 40 is about 251 pixels round, so more than 200 inked pixels shows the
    // whole outline was drawn.
    QVERIFY(inked > 200);
}

void PaletteDrawingTest::escapeCancelsAShape()
{
    const QImage before = board()->picture();
    trigger(QStringLiteral("toolarrow"));
    send(QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, {150, 150}, Qt::NoButton, Qt::LeftButton);
    QVERIFY(!status().isEmpty());
    // Escape mid-drag drops the shape, so the release after it draws nothing and neither a step
    // nor a modification is recorded.
    key(Qt::Key_Escape);
    send(QEvent::MouseButtonRelease, {150, 150}, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(board()->picture(), before);
    QVERIFY(!board()->canUndo());
    QVERIFY(!board()->isModified());
}

void PaletteDrawingTest::textIsTypedPlacedAndCancelled()
{
    // The colour is set in the store after the window was built; the red ink found below shows the
    // text tool reads it from the store when used.
    store_.palette_color = {255, 0, 0};
    trigger(QStringLiteral("tooltext"));
    drag({100, 100}, {100, 100});
    QTest::keyClicks(board(), QStringLiteral("A = 5"));
    QCOMPARE(board()->picture().pixelColor(110, 110), white); // not placed before Enter
    key(Qt::Key_Return);
    const QImage placed = board()->picture();
    int red = 0;
    QRect inked;
    // Scans a box around the press point for red ink, growing `inked` to bound it.
    for (int y = 90; y < 140; ++y)
        for (int x = 90; x < 200; ++x)
            if (placed.pixelColor(x, y) == QColor(255, 0, 0)) {
                ++red;
                inked |= QRect(x, y, 1, 1);
            }
    QVERIFY(red > 20);
    // The text starts at the press point: its left edge within 6 and its top within 10 pixels of
    // (100, 100).
    QVERIFY(inked.left() >= 100 && inked.left() < 106);
    QVERIFY(inked.top() >= 100 && inked.top() < 110);
    QVERIFY(inked.width() > 25); // the whole text, not one letter

    // Escape cancels a text being typed; an empty text places nothing.
    drag({200, 200}, {200, 200});
    QTest::keyClicks(board(), QStringLiteral("B"));
    key(Qt::Key_Escape);
    // Return with nothing typed places no text, so the picture and the single step stay.
    drag({250, 200}, {250, 200});
    key(Qt::Key_Return);
    QCOMPARE(board()->picture(), placed);
    QCOMPARE(board()->history().undoCount(), 1);
}

void PaletteDrawingTest::gridIsUnderTheDrawingAndSavedOnlyWhenAsked()
{
    std::optional<QString> answer = folder_->filePath(QStringLiteral("plain.png"));
    core::FileDialog::setChooserForTesting(
        [&](core::FileDialog::Mode, const core::FileDialog&) { return answer; });
    trigger(QStringLiteral("gridpaper"));
    drag({30, 40}, {100, 40}); // along a grid line
    QCOMPARE(pixel(60, 60), white);
    // Without gridinsave the saved picture is the drawing itself.
    QCOMPARE(board()->savedPicture(), board()->picture());
    // On the screen the grid shows where the drawing is white, and the stroke over it.
    const QImage shown = board()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // (60, 60) is a crossing of grid lines, so its colour on screen is taken as the grid colour.
    const QColor gridColour = shown.pixelColor(60, 60);
    QVERIFY(gridColour != white);
    // (61, 61) lies between the lines and shows white.
    QCOMPARE(shown.pixelColor(61, 61), white);
    // The stroke along y 40 covers the grid line there.
    QCOMPARE(shown.pixelColor(50, 40), black);
    trigger(QStringLiteral("save"));
    QImage saved(*answer);
    QCOMPARE(saved.pixelColor(60, 60), white);
    QCOMPARE(saved.pixelColor(50, 40), black);

    trigger(QStringLiteral("gridinsave"));
    answer = folder_->filePath(QStringLiteral("squared.png"));
    trigger(QStringLiteral("save"));
    saved = QImage(*answer);
    // With gridinsave on the file gets the grid where the drawing is white: on the crossing (60,
    // 60) and along the line x = 60, but not between the lines.
    QCOMPARE(saved.pixelColor(60, 60), gridColour);
    QCOMPARE(saved.pixelColor(60, 61), gridColour);
    QCOMPARE(saved.pixelColor(61, 61), white);
    QCOMPARE(saved.pixelColor(50, 40), black);
    QCOMPARE(pixel(60, 60), white); // never drawn into the board
    // Squared paper hidden: nothing of it is saved, asked or not.
    trigger(QStringLiteral("gridpaper"));
    answer = folder_->filePath(QStringLiteral("hidden.png"));
    trigger(QStringLiteral("save"));
    // gridinsave is still checked, yet with the paper hidden the file has no grid.
    QCOMPARE(QImage(*answer).pixelColor(60, 60), white);
}

void PaletteDrawingTest::coordinateHasNumberedTicksOnPaper()
{
    // Without paper the axes come without ticks, so (300, 147), just above the x axis, stays
    // white.
    trigger(QStringLiteral("coordinates"));
    const QImage plain = board()->picture();
    QCOMPARE(plain.pixelColor(300, 147), white);
    // Undo removes the plain axes before they are drawn again with the paper shown.
    trigger(QStringLiteral("undo"));
    trigger(QStringLiteral("gridpaper"));
    trigger(QStringLiteral("coordinates"));
    // Ticks sit 100 pixels from the centre (200, 150): 3 pixels above the x axis at x 300, below
    // it at x 100, left of the y axis at y 50 and right of it at y 250.
    const QImage ticked = board()->picture();
    // Ticks 5 squares (100 pixels) from the centre on both axes, with numbers beside.
    for (QPoint tick : {QPoint(300, 147), QPoint(100, 153), QPoint(197, 50), QPoint(203, 250)})
        QCOMPARE(ticked.pixelColor(tick), black);
    // Nothing at 2.5 squares (x 250): ticks come every 5 squares only.
    QCOMPARE(ticked.pixelColor(250, 147), white);
    int ink = 0;
    // Counts ink in a box just below and right of the tick at x 300, where its number stands.
    for (int y = 152; y < 166; ++y)
        for (int x = 302; x < 312; ++x)
            ink += ticked.pixelColor(x, y) != white;
    QVERIFY(ink > 3); // the "5"
    // The axes themselves as without paper.
    for (int x : {0, 100, 199, 201, 300, 399})
        QCOMPARE(ticked.pixelColor(x, 150), black);
}

void PaletteDrawingTest::keyboardDrawsEveryShape_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QPoint>("inked");
    QTest::addColumn<QString>("measure");
    // From the cross-hair at a grid point, 3 squares right and 2 up (squares of 20).
    QTest::newRow("segment") << "toolline" << QPoint(30, -20) << "Length 3.61 squares, angle 33.69°";
    // 3 right and 2 up is √13 ≈ 3.61 squares at atan(2 / 3) ≈ 33.69°; the inked point (30, −20) is
    // the segment's middle.
    QTest::newRow("arrow") << "toolarrow" << QPoint(30, -20) << "Length 3.61 squares, angle 33.69°";
    // The rectangle spans 60 × 40 up from the start; (60, −20) is the middle of its right edge.
    QTest::newRow("rectangle") << "toolrect" << QPoint(60, -20) << "Width 3 × height 2 squares";
    // The circle is centred on the start with radius √13 × 20 ≈ 72.1, so the pixel 72 below the
    // start lies on it.
    QTest::newRow("circle") << "toolcircle" << QPoint(0, 72) << "Radius 3.61 squares";
}

void PaletteDrawingTest::keyboardDrawsEveryShape()
{
    QFETCH(QString, tool);
    QFETCH(QPoint, inked);
    QFETCH(QString, measure);
    trigger(QStringLiteral("gridpaper"));
    trigger(tool);
    board()->setFocus();
    // With the paper shown a keyboard step moves a square and lands on a grid point, even with
    // snapping off.
    key(Qt::Key_Left); // onto a grid point
    const QPoint start = board()->crossHair();
    QCOMPARE(start.x() % 20, 0);
    QCOMPARE(start.y() % 20, 0);
    // Space starts the shape at the cross-hair; the arrows then move its end a square a step.
    key(Qt::Key_Space);
    key(Qt::Key_Right, Qt::NoModifier, 3);
    key(Qt::Key_Up, Qt::NoModifier, 2);
    QVERIFY2(status().endsWith(measure), qPrintable(status()));
    // Before the second Space only an outline shows, so the picture is still white there.
    QCOMPARE(pixel(start.x() + inked.x(), start.y() + inked.y()), white); // an outline so far
    key(Qt::Key_Space);
    QCOMPARE(pixel(start.x() + inked.x(), start.y() + inked.y()), black);
    // The whole keyboard shape is a single step.
    QCOMPARE(board()->history().undoCount(), 1);
}

void PaletteDrawingTest::keyboardFreehandAndAnnouncements()
{
    // Catches each announcement; the text is the signal's first argument.
    QSignalSpy said(board(), &palette::Board::announcement);
    board()->setFocus();
    key(Qt::Key_Space);
    const QPoint at = board()->crossHair();
    QVERIFY(said.last().at(0).toString().startsWith(
        QStringLiteral("Cross-hair at %1, %2 px").arg(at.x()).arg(at.y())));
    key(Qt::Key_Space); // pen down
    key(Qt::Key_Right, Qt::NoModifier, 10);
    QCOMPARE(said.last().at(0).toString(),
             QStringLiteral("Cross-hair at %1, %2 px, drawing").arg(at.x() + 10).arg(at.y()));
    key(Qt::Key_Down, Qt::NoModifier, 5);
    key(Qt::Key_Space); // pen up
    // Moves with the pen up draw nothing: after the pen lifts at (at + 10, at + 5), (at + 13, at +
    // 5) stays white.
    key(Qt::Key_Right, Qt::NoModifier, 5);
    // The stroke ran 10 right, then 5 down: (at + 5, at) lies on the first leg, (at + 10, at + 3)
    // on the second.
    QCOMPARE(pixel(at.x() + 5, at.y()), black);
    QCOMPARE(pixel(at.x() + 10, at.y() + 3), black);
    QCOMPARE(pixel(at.x() + 13, at.y() + 5), white);
    // Pen down, the moves and pen up make one step.
    QCOMPARE(board()->history().undoCount(), 1);
    trigger(QStringLiteral("undo"));
    QCOMPARE(pixel(at.x() + 5, at.y()), white);
    // With the paper shown a step is a square, told in squares.
    trigger(QStringLiteral("gridpaper"));
    // Coordinate puts the paper's origin at the board's centre (200, 150), so grid points are
    // counted from there.
    trigger(QStringLiteral("coordinates"));
    key(Qt::Key_Right);
    const QPoint onGrid = board()->crossHair();
    QCOMPARE((onGrid.x() - 200) % 20, 0);
    QCOMPARE((onGrid.y() - 150) % 20, 0);
    key(Qt::Key_Up);
    QCOMPARE(board()->crossHair(), onGrid - QPoint(0, 20));
    // Squares are told from the centre with y upwards; the + 1 counts the step up: onGrid (260,
    // 170) moves to (260, 150), told as 3 and (150 − 170) / 20 + 1 = 0.
    QCOMPARE(said.last().at(0).toString(), QStringLiteral("Cross-hair at %1, %2 squares")
                                               .arg((onGrid.x() - 200) / 20)
                                               .arg((150 - onGrid.y()) / 20 + 1));
}

void PaletteDrawingTest::keyboardPlacesText()
{
    trigger(QStringLiteral("tooltext"));
    board()->setFocus();
    key(Qt::Key_Space); // the cross-hair shows
    const QPoint at = board()->crossHair();
    key(Qt::Key_Space); // the text starts there
    // The space in "P Q" goes into the text rather than ending it, as the single step afterwards
    // shows.
    QTest::keyClicks(board(), QStringLiteral("P Q"));
    key(Qt::Key_Return);
    int ink = 0;
    for (int y = at.y(); y < at.y() + 25; ++y)
        for (int x = at.x(); x < at.x() + 40; ++x)
            ink += pixel(x, y) == black;
    QVERIFY(ink > 20);
    // The text starts at the cross-hair, so a point 3 pixels up and left of it stays white.
    QCOMPARE(pixel(at.x() - 3, at.y() - 3), white);
    QCOMPARE(board()->history().undoCount(), 1);
}

void PaletteDrawingTest::pastePictureOnlyFromAPicture()
{
    drag({30, 30}, {100, 30});
    const QImage drawn = board()->picture();
    QClipboard* clipboard = QGuiApplication::clipboard();
    // An empty clipboard, or one holding text, pastes nothing and adds no step.
    clipboard->clear();
    trigger(QStringLiteral("pastepicture"));
    QCOMPARE(board()->picture(), drawn);
    clipboard->setText(QStringLiteral("not a picture"));
    trigger(QStringLiteral("pastepicture"));
    QCOMPARE(board()->picture(), drawn);
    QCOMPARE(board()->history().undoCount(), 1);

    QImage photo(50, 40, QImage::Format_ARGB32);
    photo.fill(QColor(0, 0, 255));
    // A 50 × 40 blue picture replaces the board: it shows at the top left, and the earlier stroke
    // at y 30, past x 50, is gone.
    clipboard->setImage(photo);
    trigger(QStringLiteral("pastepicture"));
    QCOMPARE(pixel(10, 10), QColor(0, 0, 255));
    QCOMPARE(pixel(60, 30), white); // the background replaces the drawing
    QCOMPARE(board()->history().undoCount(), 2);
}

void PaletteDrawingTest::picturesOfTheOtherToolsOpen()
{
    // The grapher writes its graph at the screen's pixel ratio; the result
    // card a plain picture; both open pixel for pixel, as undoable steps.
    QImage graph(500, 260, QImage::Format_RGB32);
    graph.fill(Qt::white);
    {
        QPainter painter(&graph);
        painter.fillRect(QRect(240, 0, 2, 260), Qt::black);
        painter.fillRect(QRect(0, 200, 500, 3), Qt::blue);
    }
    // The image carries a device pixel ratio of 2, yet once opened its 500 × 260 pixels land one
    // to one on the board: the black column at 240–241 and the blue rows at 200–202.
    graph.setDevicePixelRatio(2);
    const QString graphFile = folder_->filePath(QStringLiteral("graph.png"));
    QVERIFY(graph.save(graphFile, "PNG"));
    QVERIFY(window_->openPictureFile(graphFile));
    QCOMPARE(pixel(241, 100), black);
    QCOMPARE(pixel(300, 201), QColor(Qt::blue));
    QCOMPARE(pixel(243, 100), white);

    QImage card(200, 150, QImage::Format_ARGB32);
    card.fill(Qt::transparent); // a card with see-through parts shows white there
    QPainter(&card).fillRect(QRect(10, 10, 50, 50), QColor(200, 0, 0));
    const QString cardFile = folder_->filePath(QStringLiteral("card.png"));
    QVERIFY(card.save(cardFile));
    QVERIFY(window_->openPictureFile(cardFile));
    QCOMPARE(pixel(30, 30), QColor(200, 0, 0));
    QCOMPARE(pixel(100, 100), white);
    // Opening the card replaces the whole graph, so its black column is gone.
    QCOMPARE(pixel(241, 100), white);
    // Each opened picture is its own step, so one undo brings the graph back.
    trigger(QStringLiteral("undo"));
    QCOMPARE(pixel(241, 100), black);
}

QTEST_MAIN(PaletteDrawingTest)
#include "tst_palette_drawing.moc"
