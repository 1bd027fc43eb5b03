// frmRPC driven by real key and mouse events.
#include "core/logic/twips.h"
#include "geometry/ui/polygonwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using geometry::PolygonWindow;

// Each test works on a fresh window: init creates and shows one, and cleanup deletes it. Controls
// are looked up by object name, so the test depends on those names and not on the widget layout.
class PolygonWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void startsEmptyWithInitialCaptions();
    void enterCalculates_data();
    void enterCalculates();
    void calcClickCalculates();
    void typingWithdrawsResults();
    void clearaEmptiesBothBoxes();
    void typingStopsAtFourteenCharacters();
    void closingSignalsAndDeletes();

private:
    // findChild returns null when no child has this name and type. text() and type() use the
    // result without checking it, so the names they are given must exist in the window.
    template <class T> T* control(const char* name)
    {
        return window_->findChild<T*>(QString::fromUtf8(name));
    }
    QString text(const char* name) { return control<QLabel>(name)->text(); }
    // keyClicks sends one key event per character, so the box's own length limit and the window's
    // reaction to each change run as they would when a user types.
    void type(const char* box, const QString& keys) { QTest::keyClicks(control<QLineEdit>(box), keys); }

    // A QPointer becomes null once the window deletes itself, as it does in
    // closingSignalsAndDeletes, so cleanup then deletes a null pointer, which does nothing.
    QPointer<PolygonWindow> window_;
};

void PolygonWindowTest::init()
{
    window_ = new PolygonWindow;
    window_->show();
    // Waits until the window is on screen, so the key and mouse events that follow reach a mapped
    // widget.
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void PolygonWindowTest::cleanup()
{
    // After closingSignalsAndDeletes the pointer is already null, and deleting null is a no-op.
    delete window_;
}

void PolygonWindowTest::startsEmptyWithInitialCaptions()
{
    QCOMPARE(window_->objectName(), QStringLiteral("frmRPC"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Torvane 几何计算器 - Regular Polygon Calculator"));
    // core::twips converts the form's twip sizes to pixels, so the expected size follows whatever
    // conversion it uses.
    QCOMPARE(window_->size(), QSize(core::twips(8160), core::twips(2055)));
    // The flag check shows the window is built without a maximize button.
    QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(control<QLineEdit>("Text0")->text(), QString());
    QCOMPARE(control<QLineEdit>("Text1")->text(), QString());
    QCOMPARE(text("Label0d"), QStringLiteral("Sides*"));
    QCOMPARE(text("Label0a"), QStringLiteral("Side a"));
    QCOMPARE(text("labelv"), QStringLiteral("Regular Polygon"));
    QCOMPARE(text("labelcircumference"), QStringLiteral("Circumference*"));
    QCOMPARE(text("labelsia"), QStringLiteral("Sum of Inner Angles*"));
    QCOMPARE(control<QLabel>("labelcircumference")->toolTip(), QStringLiteral("Circumference"));
    QCOMPARE(control<QLabel>("labelsia")->toolTip(), QStringLiteral("Sum of Inner Angles"));
    QVERIFY(control<QLabel>("calc"));
    QVERIFY(control<QLabel>("cleara"));
}

void PolygonWindowTest::enterCalculates_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("Enter in the sides box") << "Text0";
    QTest::newRow("Enter in the length box") << "Text1";
}

void PolygonWindowTest::enterCalculates()
{
    // The same input is calculated with Return pressed in either box, to show that both boxes
    // trigger the calculation.
    QFETCH(QString, box);
    type("Text0", QStringLiteral("5"));
    type("Text1", QStringLiteral("2"));
    // With 5 sides of length 2, the circumference is 5 × 2 = 10 and the inner angles sum to (5 −
    // 2) × 180 = 540.
    QTest::keyClick(window_->findChild<QLineEdit*>(box), Qt::Key_Return);

    QCOMPARE(text("labelv"), QStringLiteral("Regular Polygon"));
    QCOMPARE(text("labelcircumference"), QStringLiteral("C=10"));
    QCOMPARE(text("labelsia"), QStringLiteral("540°"));
}

void PolygonWindowTest::calcClickCalculates()
{
    type("Text0", QStringLiteral("2"));
    QTest::mouseClick(control<QLabel>("calc"), Qt::LeftButton);
    // A polygon of 2 sides is refused. The title switches to the refusal text and no results are
    // shown.
    QCOMPARE(text("labelv"), QStringLiteral("Not a Regular Polygon"));

    // Any change first returns the title; a second click then works on the new text.
    type("Text0", QStringLiteral("0"));
    // Typing appends to the existing text, so Text0 now reads "20", and that single keystroke
    // already puts the title back.
    QCOMPARE(text("labelv"), QStringLiteral("Regular Polygon"));
    QTest::mouseClick(control<QLabel>("calc"), Qt::LeftButton);
    // (20 − 2) × 180 = 3240. Text1 is empty here, so the circumference keeps its caption while the
    // angle sum is still computed.
    QCOMPARE(text("labelsia"), QStringLiteral("3240°"));
    QCOMPARE(text("labelcircumference"), QStringLiteral("Circumference*"));
}

void PolygonWindowTest::typingWithdrawsResults()
{
    type("Text0", QStringLiteral("6"));
    type("Text1", QStringLiteral("1"));
    // Key_Enter is the keypad key; it calculates like Return. 6 sides × 1 = 6.
    QTest::keyClick(control<QLineEdit>("Text1"), Qt::Key_Enter);
    QCOMPARE(text("labelcircumference"), QStringLiteral("C=6"));

    // The appended "0" makes Text1 read "10". That change alone puts back all three captions.
    type("Text1", QStringLiteral("0"));
    QCOMPARE(text("labelv"), QStringLiteral("Regular Polygon"));
    QCOMPARE(text("labelcircumference"), QStringLiteral("Circumference*"));
    QCOMPARE(text("labelsia"), QStringLiteral("Sum of Inner Angles*"));

    // A refusal is withdrawn the same way.
    type("Text0", QStringLiteral("."));
    // The sides box now reads "6.", which the calculation refuses.
    QTest::keyClick(control<QLineEdit>("Text0"), Qt::Key_Return);
    QCOMPARE(text("labelv"), QStringLiteral("Not a Regular Polygon"));
    // Deleting the "." is also a change, so the refusal is withdrawn without a new calculation.
    QTest::keyClick(control<QLineEdit>("Text0"), Qt::Key_Backspace);
    QCOMPARE(text("labelv"), QStringLiteral("Regular Polygon"));
}

void PolygonWindowTest::clearaEmptiesBothBoxes()
{
    type("Text0", QStringLiteral("4"));
    type("Text1", QStringLiteral("3"));
    QTest::mouseClick(control<QLabel>("calc"), Qt::LeftButton);
    // 4 sides × 3 = 12, computed by a click on the calc label rather than by a key.
    QCOMPARE(text("labelcircumference"), QStringLiteral("C=12"));

    // A click on cleara empties both boxes and also puts back the title and the result captions.
    QTest::mouseClick(control<QLabel>("cleara"), Qt::LeftButton);
    QCOMPARE(control<QLineEdit>("Text0")->text(), QString());
    QCOMPARE(control<QLineEdit>("Text1")->text(), QString());
    QCOMPARE(text("labelv"), QStringLiteral("Regular Polygon"));
    QCOMPARE(text("labelcircumference"), QStringLiteral("Circumference*"));
    QCOMPARE(text("labelsia"), QStringLiteral("Sum of Inner Angles*"));
}

void PolygonWindowTest::typingStopsAtFourteenCharacters()
{
    // 20 digits are typed, one event each, and the box keeps only the first 14.
    type("Text1", QStringLiteral("12345678901234567890"));
    QCOMPARE(control<QLineEdit>("Text1")->text(), QStringLiteral("12345678901234"));
}

void PolygonWindowTest::closingSignalsAndDeletes()
{
    // The spy is attached before close() so that the emission is counted. Exactly one closed
    // signal is expected.
    QSignalSpy closed(window_.data(), &PolygonWindow::closed);
    window_->close();
    QCOMPARE(closed.count(), 1);
    // The deletion is not checked right after close() returns. QTRY_VERIFY keeps processing events
    // until the QPointer reads null or the timeout passes.
    QTRY_VERIFY(window_.isNull());
}

QTEST_MAIN(PolygonWindowTest)
#include "tst_polygonwindow.moc"
