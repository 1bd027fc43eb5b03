// The drawing board on a real X server: drags with the mouse as the window
// system delivers them (freehand, a segment, a circle), and Paste Picture
// with a clipboard that has no owner, that holds text, and that holds a
// picture.
#include "options/logic/settings.h"
#include "palette/ui/board.h"
#include "palette/ui/palettewindow.h"
#include "support_desktop.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

using desktoptest::Clipboard;

Q_DECLARE_METATYPE(desktoptest::Clipboard)
using palette::PaletteWindow;

class DesktopBoardTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(desktoptest::onRealDisplay(), "runs on an X server (tests/support/run-on-xvfb.sh)");
        QVERIFY(home_.isValid());
        desktoptest::pointUserFoldersAt(home_.path());
    }

    void init()
    {
        store_ = {};
        window_ = new PaletteWindow(store_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_));
    }

    void cleanup() { delete window_; }

    void mouseDrags()
    {
        palette::Board* board = window_->board();
        const QColor black(Qt::black);
        // Freehand: the pointer over the board, then a drag in small moves.
        pointAt({40, 40});
        QTest::mousePress(board, Qt::LeftButton, {}, {40, 40});
        for (int x = 45; x <= 140; x += 5)
            QTest::mouseMove(board, {x, 40});
        QTest::mouseRelease(board, Qt::LeftButton, {}, {140, 40});
        QTRY_COMPARE(board->picture().pixelColor(100, 40), black);
        QCOMPARE(board->history().undoCount(), 1);

        // A segment with the line tool: only its ends matter.
        trigger("toolline");
        QTest::mousePress(board, Qt::LeftButton, {}, {40, 100});
        QTest::mouseMove(board, {90, 130});
        QTest::mouseMove(board, {140, 100});
        QTest::mouseRelease(board, Qt::LeftButton, {}, {140, 100});
        QTRY_COMPARE(board->picture().pixelColor(90, 100), black);
        QCOMPARE(board->picture().pixelColor(90, 115), QColor(Qt::white));

        // A snapped circle on the squared paper.
        trigger("gridpaper");
        trigger("snap");
        trigger("toolcircle");
        QTest::mousePress(board, Qt::LeftButton, {}, {202, 198});
        QTest::mouseMove(board, {240, 200});
        QTest::mouseRelease(board, Qt::LeftButton, {}, {240, 200});
        QTRY_COMPARE(board->picture().pixelColor(160, 200), black);
        QCOMPARE(board->picture().pixelColor(200, 160), black);
        QCOMPARE(board->history().undoCount(), 3);

        // Ctrl+Z from the keyboard takes the circle away.
        QTest::keyClick(window_, Qt::Key_Z, Qt::ControlModifier);
        QTRY_COMPARE(board->picture().pixelColor(160, 200), QColor(Qt::white));
    }

    void pastePicture_data()
    {
        QTest::addColumn<Clipboard>("clipboard");
        QTest::addColumn<bool>("pasted");
        QTest::newRow("no owner") << Clipboard::NoOwner << false;
        QTest::newRow("text") << Clipboard::Text << false;
        QTest::newRow("picture") << Clipboard::Picture << true;
    }

    void pastePicture()
    {
        QFETCH(Clipboard, clipboard);
        QFETCH(bool, pasted);
        palette::Board* board = window_->board();
        // The pointer comes over the board and draws a stroke.
        pointAt({60, 60});
        pointAt({2, 20});
        QTest::mousePress(board, Qt::LeftButton, {}, {2, 20});
        QTest::mouseMove(board, {40, 20});
        QTest::mouseRelease(board, Qt::LeftButton, {}, {40, 20});
        QTRY_COMPARE(board->picture().pixelColor(20, 20), QColor(Qt::black));
        const QImage drawn = board->picture();

        desktoptest::setClipboard(clipboard, QStringLiteral("12"), QStringLiteral("34"));
        trigger("pastepicture");
        QTest::keyClick(window_, Qt::Key_V, Qt::ControlModifier);
        if (!pasted) {
            QCOMPARE(board->picture(), drawn);
            QCOMPARE(board->history().undoCount(), 1);
            return;
        }
        QCOMPARE(board->picture().pixelColor(2, 2), QColor(Qt::darkCyan));
        QCOMPARE(board->picture().pixelColor(20, 20), QColor(Qt::white));
        trigger("undo");
        trigger("undo");
        QCOMPARE(board->picture(), drawn);
    }

private:
    // Moves the pointer (the window system tells the board a little later).
    void pointAt(QPoint at)
    {
        palette::Board* board = window_->board();
        QTest::mouseMove(board, at);
        QTRY_VERIFY(board->tracker().lastx() == at.x() * 15 && board->tracker().lasty() == at.y() * 15);
    }
    void trigger(const char* name) { window_->findChild<QAction*>(QString::fromLatin1(name))->trigger(); }

    QTemporaryDir home_;
    options::Settings store_;
    QPointer<PaletteWindow> window_;
};

QTEST_MAIN(DesktopBoardTest)
#include "tst_desktop_board.moc"
