// The grapher's plane on a real X server: Tab reaches it, the wheel zooms
// about the pointer, a drag moves the plane, the keys zoom, move, reset and
// trace, and every typed function is drawn again for each view.
#include "grapher/ui/grapherwindow.h"
#include "grapher/ui/planeview.h"
#include "support_desktop.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest>

using grapher::GraphPoint;
using grapher::PlaneView;
using grapher::Viewport;

// Each test gets a new GrapherWindow from init() that cleanup() deletes, while the temporary home
// directory is made once and lives as long as the fixture.
class DesktopGrapherTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The temporary directory is created with the fixture, so the user folders point at the same
    // place for every test.
    void initTestCase()
    {
        QVERIFY2(desktoptest::onRealDisplay(), "runs on an X server (tests/support/run-on-xvfb.sh)");
        QVERIFY(home_.isValid());
        desktoptest::pointUserFoldersAt(home_.path());
    }
    // The window must be exposed before the plane can be grabbed or sent keys; focus starts in
    // "fxbox", the box that plot() types into.
    void init()
    {
        window_ = new grapher::GrapherWindow;
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        plane_ = window_->findChild<PlaneView*>(QStringLiteral("pic"));
        QVERIFY(plane_);
        QVERIFY(desktoptest::focusBox(window_->findChild<QWidget*>(QStringLiteral("fxbox"))));
    }
    // Because window_ is a QPointer, it reads null once the window is gone.
    void cleanup() { delete window_; }

    void tabReachesThePlaneAndKeysMoveIt();
    void wheelZoomsAboutThePointer();
    void dragMovesThePlane();

private:
    void plot(const QString& text)
    {
        auto* box = window_->findChild<QLineEdit*>(QStringLiteral("fxbox"));
        box->setText(text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // Whether the shown plane has a pixel near the colour of the first
    // typed function close to a point of the plane.
    bool firstCurveNear(GraphPoint point)
    {
        // grab() gives device pixels while position() gives widget coordinates, so the point is
        // scaled: at ratio 2, (50, 30) becomes pixel (100, 60).
        const QImage image = plane_->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        const QPoint at = (plane_->position(point) * ratio).toPoint();
        const QColor want = QColor::fromRgb(QRgb(0xFF000000u | grapher::curveStyle(0).rgb));
        // Every pixel of the 7 by 7 square around the point that lies inside the image is tried.
        // One whose red, green and blue differences add up to less than 60 matches, e.g. 20 + 20 +
        // 19 = 59.
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                const QPoint p = at + QPoint(dx, dy);
                if (!image.rect().contains(p))
                    continue;
                const QColor c = image.pixelColor(p);
                if (std::abs(c.red() - want.red()) + std::abs(c.green() - want.green()) +
                        std::abs(c.blue() - want.blue()) <
                    60)
                    return true;
            }
        return false;
    }

    QTemporaryDir home_;
    QPointer<grapher::GrapherWindow> window_;
    PlaneView* plane_ = nullptr;
};

void DesktopGrapherTest::tabReachesThePlaneAndKeysMoveIt()
{
    plot(QStringLiteral("x^2"));
    // Tab from the family list reaches the plane.
    QVERIFY(desktoptest::focusBox(window_->findChild<QWidget*>(QStringLiteral("combotype"))));
    // Tab is pressed at most 30 times, so a plane missing from the tab chain ends the loop and
    // fails the comparison below.
    for (int i = 0; i < 30 && QApplication::focusWidget() != plane_; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), plane_);

    // The view starts at scale 10, as Home and the drag test both show, and one Plus makes it 8.
    QTest::keyClick(plane_, Qt::Key_Plus);
    QTRY_VERIFY(std::abs(plane_->view().s - 8) < 1e-9);
    QTest::keyClick(plane_, Qt::Key_Up, Qt::ShiftModifier);
    QVERIFY(plane_->view().centreY > 0);
    // (1, 1) lies on y = x^2, so the curve must still be drawn after the zoom and the move.
    QTRY_VERIFY(firstCurveNear({1, 1}));
    // Left/Right trace the function; its x and y are shown.
    QTest::keyClick(plane_, Qt::Key_Right);
    QTest::keyClick(plane_, Qt::Key_Right);
    QTRY_VERIFY(window_->findChild<QLabel*>(QStringLiteral("pointerxy"))
                    ->text()
                    .contains(QStringLiteral("x = 0.1   y = 0.01")));
    QTest::keyClick(plane_, Qt::Key_Home);
    QCOMPARE(plane_->view(), (Viewport{0, 0, 10}));
}

void DesktopGrapherTest::wheelZoomsAboutThePointer()
{
    plot(QStringLiteral("x^2"));
    // (2, 4) lies on y = x^2, and that is where the pointer rests.
    const QPointF at = plane_->position({2, 4});
    QTest::mouseMove(plane_, at.toPoint());
    // Through the window, as the server delivers it: to the widget under the pointer.
    const QPointF inWindow = plane_->mapTo(window_, at);
    // An angle delta of 240 is two wheel notches of 120.
    QWheelEvent wheel(inWindow, window_->mapToGlobal(inWindow), QPoint(), QPoint(0, 240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window_->windowHandle(), &wheel);
    QTRY_VERIFY(plane_->view().s < 7);
    // Zooming about the pointer leaves the plane point under it within 0.05 of (2, 4).
    const GraphPoint still = plane_->planePoint(at);
    QVERIFY(std::abs(still.x - 2) < 0.05 && std::abs(still.y - 4) < 0.05);
    QTRY_VERIFY(firstCurveNear({2.5, 6.25}));
}

void DesktopGrapherTest::dragMovesThePlane()
{
    plot(QStringLiteral("x^2"));
    // The drag goes 60 px right and 60 px up in six moves of (10, -10) each, so the plane is
    // pulled right and its centre moves to negative x.
    const QPoint from(100, 200);
    const QPoint to(160, 140);
    const GraphPoint grabbed = plane_->planePoint(from);
    QTest::mousePress(plane_, Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= 6; ++i)
        QTest::mouseMove(plane_, from + (to - from) * i / 6);
    QTest::mouseRelease(plane_, Qt::LeftButton, Qt::NoModifier, to);
    QTRY_VERIFY(plane_->view().centreX < 0);
    // The point grabbed must stay under the pointer, and the scale is left untouched.
    const GraphPoint now = plane_->planePoint(to);
    QVERIFY2(std::abs(now.x - grabbed.x) < 0.1 && std::abs(now.y - grabbed.y) < 0.1,
             qPrintable(QStringLiteral("%1, %2").arg(now.x).arg(now.y)));
    QCOMPARE(plane_->view().s, 10.0);
    QTRY_VERIFY(firstCurveNear({-2, 4}));
}

QTEST_MAIN(DesktopGrapherTest)
#include "tst_desktop_grapher.moc"
