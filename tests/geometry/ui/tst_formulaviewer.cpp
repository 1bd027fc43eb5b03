// frmFF driven by real key and mouse events, over a Data folder of its own.
#include "core/logic/placement.h"
#include "core/logic/programfolder.h"
#include "core/logic/twips.h"
#include "geometry/logic/formulas.h"
#include "geometry/ui/formulaviewer.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using geometry::FormulaViewer;

namespace {
// Sheets of one colour each; the sphere's sheet is missing.
const QColor triangleColour(200, 0, 0);
const QColor circleColour(0, 0, 200);
} // namespace

// Each test gets a fresh viewer from init(). All tests share one temporary Data folder, which
// initTestCase() fills once and registers as the program folder.
class FormulaViewerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void opensAtTheTriangleSheet();
    void choosingAnEntrySetsTheHeight_data();
    void choosingAnEntrySetsTheHeight();
    void missingSheetKeepsThePreviousOne();
    void screenReaderReadsTheChosenSheet_data();
    void screenReaderReadsTheChosenSheet();
    void clickOutsideTheListCloses();
    void clickOnTheListDoesNotClose();
    void escapeCloses();
    void reopeningStartsAtTheFirstEntry();

private:
    QComboBox* combotype() const { return viewer_->findChild<QComboBox*>(QStringLiteral("combotype")); }
    // Chooses an entry as a user does with the keyboard on the closed list.
    void choose(int index);
    // The sheets are single-colour images, so one pixel of the rendered window shows which sheet
    // is displayed, with no image comparison needed.
    QColor sheetColour() const { return viewer_->grab().toImage().pixelColor(20, 100); }

    QTemporaryDir folder_;
    // QPointer turns null once the self-deleting viewer is destroyed. The close tests wait for
    // that, and cleanup() then deletes a null pointer, which does nothing.
    QPointer<FormulaViewer> viewer_;
};

void FormulaViewerTest::initTestCase()
{
    QVERIFY(folder_.isValid());
    const QString sheets = folder_.path() + QStringLiteral("/Data/Image/Formula for/");
    QVERIFY(QDir().mkpath(sheets));
    const auto sheet = [&](const QString& name, const QColor& colour) {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(colour);
        QVERIFY(image.save(sheets + name, "PNG")); // read by content, whatever the name
    };
    sheet(QStringLiteral("Formula for Triangle.jpg"), triangleColour);
    sheet(QStringLiteral("Formula for Circle.jpg"), circleColour);
    // Registered only after both sheets are written, so that each viewer created in init() finds
    // them. cleanupTestCase() undoes the override.
    core::setProgramFolderForTesting(folder_.path());
}

void FormulaViewerTest::cleanupTestCase()
{
    core::setProgramFolderForTesting(QString());
}

void FormulaViewerTest::init()
{
    viewer_ = new FormulaViewer;
    // Closing the window then destroys it through deleteLater, so the close tests observe the
    // result with QTRY_VERIFY rather than at once.
    viewer_->setAttribute(Qt::WA_DeleteOnClose);
    viewer_->open();
    // Waits until the window is mapped, so that grab() and the synthetic key and mouse events
    // reach it.
    QVERIFY(QTest::qWaitForWindowExposed(viewer_));
}

void FormulaViewerTest::cleanup()
{
    delete viewer_;
}

// Moves one arrow-key step at a time, so every entry between the current one and the target is
// selected on the way. For example, going from 0 to 3 presses Down three times and passes through
// entries 1 and 2, each of which applies its own height.
void FormulaViewerTest::choose(int index)
{
    combotype()->setFocus();
    while (combotype()->currentIndex() < index)
        QTest::keyClick(combotype(), Qt::Key_Down);
    while (combotype()->currentIndex() > index)
        QTest::keyClick(combotype(), Qt::Key_Up);
}

void FormulaViewerTest::opensAtTheTriangleSheet()
{
    QCOMPARE(viewer_->objectName(), QStringLiteral("frmFF"));
    QVERIFY(viewer_->isModal());
    QVERIFY(viewer_->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(combotype()->count(), 8);
    QCOMPARE(combotype()->currentIndex(), 0);
    QCOMPARE(combotype()->currentText(),
             QStringLiteral("Triangle(Triangle;RightTriangle;EquilateralTriangle)"));
    // The design size is 14325 by 8385 twips, converted to pixels the same way the viewer does.
    QCOMPARE(viewer_->size(), QSize(core::twips(14325), core::twips(8385)));
    QCOMPARE(combotype()->geometry(),
             QRect(core::twips(7680), core::twips(45), core::twips(6375), core::twips(375)));
    QCOMPARE(sheetColour(), triangleColour);
}

void FormulaViewerTest::choosingAnEntrySetsTheHeight_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("height");
    // Heights are in twips. The quadrilateral's 10500 exceeds the opening 8385, so it is the entry
    // that can push the window against the screen bottom.
    QTest::newRow("quadrilateral, taller than at design")
        << 1 << "Quadrilateral(Rectangle;Rhombus;Square;Trapezium)" << 10500;
    QTest::newRow("circle") << 2 << "Circle(Circle;Sector)" << 4200;
    QTest::newRow("cuboid") << 3 << "Cuboid(Cuboid;Cube)" << 3500;
    QTest::newRow("circular cylinder") << 4 << "Circular Cylinder" << 3300;
    QTest::newRow("circular cone") << 5 << "Circular Cone" << 6900;
    QTest::newRow("frustum of a cone") << 6 << "Frustum of a Cone" << 3300;
    QTest::newRow("sphere, the smallest") << 7 << "Sphere" << 2700;
}

void FormulaViewerTest::choosingAnEntrySetsTheHeight()
{
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(int, height);
    // Taken before any choice, so the checks below can confirm that the window only ever moves
    // upward and never sideways.
    const QPoint topLeft = viewer_->pos();

    choose(index);
    QCOMPARE(combotype()->currentText(), entry);
    QCOMPARE(viewer_->height(), core::twips(height));
    QCOMPARE(viewer_->width(), core::twips(14325));
    // Never shrunk; moved up only as far as keeps it on the screen (a taller
    // sheet on the way may have moved it already).
    const QRect area = viewer_->screen()->availableGeometry();
    // keptInside() leaves the position unchanged only when the frame already lies inside the
    // available area.
    QCOMPARE(core::keptInside(viewer_->frameGeometry(), area), viewer_->pos());
    QCOMPARE(viewer_->x(), topLeft.x());
    QVERIFY(viewer_->y() <= topLeft.y());
    // For the tallest sheet, the bottom edge is either where growing downward from the old top
    // puts it or the screen bottom, whichever is higher. For example, with an old top of 100, a
    // new height of 700 and an area bottom of 767, the bottom is min(767, 799) = 767.
    if (index == 1)
        QCOMPARE(viewer_->frameGeometry().bottom(),
                 std::min(area.bottom(), topLeft.y() + viewer_->height() - 1));

    // Back to the first entry restores the design height.
    choose(0);
    QCOMPARE(viewer_->height(), core::twips(8385));
}

void FormulaViewerTest::missingSheetKeepsThePreviousOne()
{
    choose(2);
    QCOMPARE(sheetColour(), circleColour);
    // The height still follows the entry, but with no file to load the circle's colour remains on
    // screen.
    choose(7); // no sphere sheet in this Data folder
    QCOMPARE(viewer_->height(), core::twips(2700));
    QCOMPARE(sheetColour(), circleColour);
}

void FormulaViewerTest::screenReaderReadsTheChosenSheet_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("line");
    QTest::newRow("triangle") << 0 << "Formula for Triangle"
                              << "S = √( p (p − a)(p − b)(p − c) ) (Heron's formula)";
    QTest::newRow("quadrilateral") << 1 << "Formula for Quadrilateral"
                                   << "d' = √( a² + b² ) = √2 · a";
    QTest::newRow("circle") << 2 << "Formula for Circle"
                            << "L = θ · π · r / 180 (arc length)";
    QTest::newRow("cuboid") << 3 << "Formula for Cuboid"
                            << "Valid when a = b = h > 0";
    QTest::newRow("circular cylinder") << 4 << "Formula for Circular Cylinder"
                                       << "V = π · r² · h";
    QTest::newRow("circular cone") << 5 << "Formula for Circular Cone"
                                   << "Circular Cone: Height ; Generatrix";
    QTest::newRow("frustum of a cone") << 6 << "Formula for Frustum of a Cone"
                                       << "V = (1 / 3) · π · h · (r² + R² + r · R)";
    // No picture for the sphere here: its formulas are still read.
    QTest::newRow("sphere") << 7 << "Formula for Sphere"
                            << "V = (4 / 3) · π · r³";
}

void FormulaViewerTest::screenReaderReadsTheChosenSheet()
{
    QFETCH(int, index);
    QFETCH(QString, title);
    QFETCH(QString, line);
    // The viewer opens at entry 0, where choose(0) would press nothing. Stepping to entry 1 first
    // makes the return to 0 a real selection change that updates the description.
    if (index == 0)
        choose(1); // to come back to the first sheet
    choose(index);

    QAccessibleInterface* viewer = QAccessible::queryAccessibleInterface(viewer_.data());
    QVERIFY(viewer);
    QCOMPARE(viewer->text(QAccessible::Name), combotype()->currentText());
    // The description is read line by line; its first line must be the chosen sheet's title.
    const QStringList lines = viewer->text(QAccessible::Description).split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), title);
    QVERIFY2(lines.contains(line), qPrintable(lines.join(QLatin1Char('|'))));
    // Only the chosen sheet is read.
    QCOMPARE(lines.count(title), 1);
    // Only the triangle and sphere titles are probed. Each may appear only when it is the chosen
    // one.
    for (const QString& other :
         {QStringLiteral("Formula for Triangle"), QStringLiteral("Formula for Sphere")})
        QVERIFY(other == title || !lines.contains(other));
}

void FormulaViewerTest::clickOutsideTheListCloses()
{
    // This point is inside the window, well left of the list (which starts at 7680 twips), so the
    // click counts as outside the list.
    QTest::mouseClick(viewer_, Qt::LeftButton, {}, QPoint(40, 200));
    QTRY_VERIFY(viewer_.isNull());
}

void FormulaViewerTest::clickOnTheListDoesNotClose()
{
    // Clicking the list opens its pop-up. The viewer must stay open both while the pop-up is up
    // and after it is dismissed.
    QTest::mouseClick(combotype(), Qt::LeftButton);
    QVERIFY(viewer_->isVisible());
    combotype()->hidePopup();
    QVERIFY(viewer_->isVisible());
}

void FormulaViewerTest::escapeCloses()
{
    QTest::keyClick(viewer_, Qt::Key_Escape);
    QTRY_VERIFY(viewer_.isNull());
}

void FormulaViewerTest::reopeningStartsAtTheFirstEntry()
{
    // Ending on the last, smallest entry makes the reset of both index and height visible after
    // reopening.
    choose(7);
    viewer_->close();
    QTRY_VERIFY(viewer_.isNull());

    // Builds a new viewer directly; cleanup() later deletes this one, since the first one is
    // already gone.
    init();
    QCOMPARE(combotype()->currentIndex(), 0);
    QCOMPARE(viewer_->height(), core::twips(8385));
}

QTEST_MAIN(FormulaViewerTest)
#include "tst_formulaviewer.moc"
