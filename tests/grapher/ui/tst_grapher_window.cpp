// frmFG driven by real key and mouse events: families and modes, the zoom
// box, Print / RePrint / Clear / Calculate and what they leave on the plane.
#include "core/logic/colornumber.h"
#include "core/logic/twips.h"
#include "core/ui/colors.h"
#include "grapher/logic/catalogue.h"
#include "grapher/ui/grapherwindow.h"
#include "grapher/ui/planeview.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using grapher::GrapherWindow;
using grapher::PlaneView;

namespace {
// The texts that "labelv" must show when a command is refused and while the linear family is idle.
const QString notAFunctionText = QStringLiteral("Not a Function");
const QString zoomError = QStringLiteral("Error : Zoom");
const QString linearTemplate = QStringLiteral("y = k x + b");
} // namespace

// Each test builds and shows its own window and drives it only through key presses, clicks and
// actions; cleanup just deletes it.
class GrapherWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void opensWithLinearFamilyAndAxes();
    void familySelection_data();
    void familySelection();
    void modeLockedForCubicAndPeriodicFamilies();
    void modeKeptBetweenFamiliesWithAllModes();
    void familySelectionEmptiesEveryBox();
    void zoomBoxNeverReadsZero();
    void printDrawsTheGraph();
    void graphsStayUntilRePrint();
    void notAFunction_data();
    void notAFunction();
    void refusedZoomSamplesNothing();
    void calculateAddsValueLines();
    void clearKeepsFamilyAndZoom();
    void menuItems();
    void badInputNeverShowsInfinity();
    void closingSignalsAndDeletes();

private:
    template <class T> T* control(const QString& name) { return window_->findChild<T*>(name); }
    QLineEdit* box(const QString& name) { return control<QLineEdit>(name); }
    QLabel* label(const QString& name) { return control<QLabel>(name); }
    QLineEdit* tx(int i) { return box(QStringLiteral("tx(%1)").arg(i)); }
    QLabel* llabs(int i) { return label(QStringLiteral("llabs(%1)").arg(i)); }
    // The text of "labelv", where the family's template or a refusal appears.
    QString labelv() { return label(QStringLiteral("labelv"))->text(); }
    QListWidget* lis() { return control<QListWidget>(QStringLiteral("lis")); }
    PlaneView* pic() { return control<PlaneView>(QStringLiteral("pic")); }
    QAction* action(const char* name) { return window_->findChild<QAction*>(QLatin1String(name)); }

    // Labels act as the buttons "prt", "rprt", "cleara" and "calc", so a left click on them runs
    // the command.
    void click(const char* name) { QTest::mouseClick(label(QLatin1String(name)), Qt::LeftButton); }
    // Selects the whole text and types over it (Backspace for no text).
    void retype(QLineEdit* edit, const QString& text)
    {
        // Focus and a full selection make the typing replace the old text. keyClicks with an empty
        // string would send nothing, so Backspace is used to empty the box.
        edit->setFocus();
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, text);
    }
    // Boxes past the given texts keep whatever they held.
    void typeCoefficients(const QStringList& texts)
    {
        for (int i = 0; i < texts.size(); ++i)
            retype(tx(i), texts[i]);
    }
    // Moves through the family list with the keys, as a user does: Home and
    // End jump to the ends, the arrows step through the entries between.
    void chooseFamily(int family)
    {
        // Home or End first reaches the ends in one key. The loop then steps one entry at a time,
        // so any index works from any start.
        auto* list = control<QComboBox>(QStringLiteral("combotype"));
        list->setFocus();
        if (family == 0)
            QTest::keyClick(list, Qt::Key_Home);
        else if (family == list->count() - 1)
            QTest::keyClick(list, Qt::Key_End);
        while (list->currentIndex() != family)
            QTest::keyClick(list, list->currentIndex() < family ? Qt::Key_Down : Qt::Key_Up);
        // The list's index must equal the window's family value, so the list order follows the
        // Family values.
        QCOMPARE(int(window_->state().family), family);
    }
    bool highlighted(int mode)
    {
        // A mode counts as chosen only when its label fills its background with pale blue.
        return llabs(mode)->autoFillBackground() &&
               core::background(llabs(mode)) == core::toColor(core::colours::paleBlue);
    }
    QRgb at(double x, double y)
    {
        // pixel() gives no value for a plane point outside the picture, and then 0 is returned.
        // That never equals a QColor::rgb() value, which always carries full alpha.
        const auto pixel = pic()->plane().pixel(x, y);
        return pixel ? pic()->picture().pixel(*pixel) : 0;
    }
    int graphPixels()
    {
        // Counts exact matches of the graph colour in the lasting picture, so blended edge pixels
        // are not included.
        const QImage& image = pic()->picture();
        const QRgb graph = PlaneView::graphColour().rgb();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == graph;
        return count;
    }
    // Nothing on the plane but the two axes through its middle.
    void verifyAxesOnly()
    {
        // Every pixel is checked: the origin's row and column must be axis-coloured and all others
        // background, so any trace of a graph fails.
        const QImage& image = pic()->picture();
        const QPoint origin = pic()->plane().origin();
        const QRgb axis = PlaneView::axisColour().rgb();
        const QRgb back = PlaneView::backColour().rgb();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const bool onAxis = x == origin.x() || y == origin.y();
                QCOMPARE(image.pixel(x, y), onAxis ? axis : back);
            }
    }

    QPointer<GrapherWindow> window_;
};

void GrapherWindowTest::init()
{
    window_ = new GrapherWindow;
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void GrapherWindowTest::cleanup()
{
    // After closingSignalsAndDeletes the QPointer is null, and deleting null does nothing.
    delete window_;
}

void GrapherWindowTest::opensWithLinearFamilyAndAxes()
{
    QCOMPARE(window_->objectName(), QStringLiteral("frmFG"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Torvane 函数计算器"));
    // Equal minimum and maximum sizes fix the window's size.
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
    // closingSignalsAndDeletes relies on this attribute to see the window deleted on close.
    QVERIFY(window_->testAttribute(Qt::WA_DeleteOnClose));

    auto* list = control<QComboBox>(QStringLiteral("combotype"));
    QCOMPARE(list->count(), 8);
    QCOMPARE(list->itemText(0), QStringLiteral("Linear Function"));
    QCOMPARE(list->itemText(7), QStringLiteral("Logarithmic Function"));
    QCOMPARE(list->currentIndex(), 0);
    QVERIFY(!list->isEditable());
    QCOMPARE(label(QStringLiteral("Label1"))->text(), QStringLiteral("Type*"));
    QCOMPARE(label(QStringLiteral("Label2"))->text(), QStringLiteral("Zoom"));
    QCOMPARE(labelv(), linearTemplate);
    QCOMPARE(label(QStringLiteral("lb(0)"))->text(), QStringLiteral("k ="));
    QCOMPARE(label(QStringLiteral("lb(1)"))->text(), QStringLiteral("b ="));
    // The linear family shows two boxes, tx(0) and tx(1), and hides the other two.
    QVERIFY(tx(1)->isVisible());
    QVERIFY(!tx(2)->isVisible());
    QVERIFY(!tx(3)->isVisible());
    for (int i = 0; i < 4; ++i)
        QCOMPARE(tx(i)->maxLength(), 7);
    QCOMPARE(box(QStringLiteral("setx"))->maxLength(), 10);
    QCOMPARE(box(QStringLiteral("setdata"))->maxLength(), 5);
    QCOMPARE(box(QStringLiteral("setdata"))->text(), QStringLiteral("10"));
    QCOMPARE(llabs(0)->text(), QStringLiteral("f(x)"));
    QCOMPARE(llabs(1)->text(), QStringLiteral("|f(x)|"));
    QCOMPARE(llabs(2)->text(), QStringLiteral("f(|x|)"));
    QVERIFY(highlighted(0));
    QVERIFY(!highlighted(1));
    QVERIFY(!highlighted(2));
    for (const char* name : {"prt", "rprt", "cleara", "calc"})
        QVERIFY2(label(QLatin1String(name)) && !label(QLatin1String(name))->accessibleName().isEmpty(), name);

    QCOMPARE(window_->state().zoom, 10.0);
    QVERIFY(!window_->state().plotted);
    // The view's size is given in twips and converted to pixels by core::twips.
    QCOMPARE(pic()->size(), QSize(core::twips(6420), core::twips(5415)));
    verifyAxesOnly();
    // The axes in the colour of button text; the graph colour is 16353682.
    QCOMPARE(PlaneView::axisColour(), core::toColor(core::colours::buttonText));
    QCOMPARE(PlaneView::graphColour(), QColor(146, 137, 249));
}

void GrapherWindowTest::familySelection_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<bool>("modesEnabled");

    // fromUtf8 keeps ω and φ intact in the captions.
    const auto utf8 = [](std::initializer_list<const char*> texts) {
        QStringList list;
        for (const char* text : texts)
            list << QString::fromUtf8(text);
        return list;
    };
    QTest::newRow("linear") << 0 << utf8({"k =", "b ="}) << true;
    QTest::newRow("quadratic") << 1 << utf8({"a =", "b =", "c ="}) << true;
    QTest::newRow("cubic") << 2 << utf8({"a =", "b =", "c =", "d ="}) << false;
    QTest::newRow("sine") << 3 << utf8({"A =", "ω =", "φ =", "M ="}) << false;
    // Family 4 has no row here.
    QTest::newRow("tangent") << 5 << utf8({"A =", "ω =", "φ =", "M ="}) << false;
    QTest::newRow("exponential") << 6 << utf8({"a =", "M ="}) << true;
    QTest::newRow("logarithmic") << 7 << utf8({"a =", "M ="}) << true;
}

void GrapherWindowTest::familySelection()
{
    QFETCH(int, family);
    QFETCH(QStringList, captions);
    QFETCH(bool, modesEnabled);

    // From the family with four boxes, so every box is shown or hidden anew.
    chooseFamily(3);
    // Starting from family 3, which shows four boxes, makes every box's visibility change afresh.
    chooseFamily(family);
    QCOMPARE(int(window_->state().family), family);
    // The formula in "labelv" comes from the catalogue at the same index, so the catalogue follows
    // the list's order.
    QCOMPARE(labelv(), grapher::catalogue()[size_t(family)].formula);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(tx(i)->isVisible(), i < captions.size());
        QCOMPARE(label(QStringLiteral("lb(%1)").arg(i))->isVisible(), i < captions.size());
        if (i < captions.size())
            QCOMPARE(label(QStringLiteral("lb(%1)").arg(i))->text(), captions[i]);
    }
    for (int i = 0; i < 3; ++i)
        QCOMPARE(llabs(i)->isEnabled(), modesEnabled);
}

void GrapherWindowTest::modeLockedForCubicAndPeriodicFamilies()
{
    QTest::mouseClick(llabs(1), Qt::LeftButton);
    // llabs(1) selects absoluteValue and moves the highlight to itself.
    QCOMPARE(window_->state().mode, grapher::Mode::absoluteValue);
    QVERIFY(highlighted(1));
    QVERIFY(!highlighted(0));

    // Choosing family 2 forces plain mode and disables all three mode labels.
    chooseFamily(2);
    QCOMPARE(window_->state().mode, grapher::Mode::plain);
    QVERIFY(highlighted(0));
    QVERIFY(!highlighted(1));
    for (int i = 0; i < 3; ++i)
        QVERIFY(!llabs(i)->isEnabled());
    QTest::mouseClick(llabs(2), Qt::LeftButton); // a disabled label ignores the click
    QCOMPARE(window_->state().mode, grapher::Mode::plain);

    // Family 1 enables the labels again, but the mode stays plain rather than returning to
    // absoluteValue.
    chooseFamily(1);
    for (int i = 0; i < 3; ++i)
        QVERIFY(llabs(i)->isEnabled());
    QCOMPARE(window_->state().mode, grapher::Mode::plain);
    QVERIFY(highlighted(0));
}

void GrapherWindowTest::modeKeptBetweenFamiliesWithAllModes()
{
    // Family 7 allows every mode. ofAbsolute, chosen there, must still be selected and highlighted
    // after moving to family 0.
    chooseFamily(7);
    QTest::mouseClick(llabs(2), Qt::LeftButton);
    chooseFamily(0);
    QCOMPARE(window_->state().mode, grapher::Mode::ofAbsolute);
    QVERIFY(highlighted(2));
    QVERIFY(!highlighted(0));
    QVERIFY(!highlighted(1));
}

void GrapherWindowTest::familySelectionEmptiesEveryBox()
{
    chooseFamily(2);
    typeCoefficients({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    // Return in the last box prints, so plotted becomes true before the family changes.
    QTest::keyClick(tx(3), Qt::Key_Return);
    QVERIFY(window_->state().plotted);

    chooseFamily(0); // tx(2) and tx(3) are hidden now, and empty too
    for (int i = 0; i < 4; ++i)
        QVERIFY(tx(i)->text().isEmpty());
    // Changing family also drops the plotted state.
    QVERIFY(!window_->state().plotted);
}

void GrapherWindowTest::zoomBoxNeverReadsZero()
{
    QLineEdit* zoom = box(QStringLiteral("setdata"));
    // An empty text, "0" and "." each turn into "1", so the zoom box never reads zero.
    retype(zoom, QString());
    QCOMPARE(zoom->text(), QStringLiteral("1"));
    retype(zoom, QStringLiteral("0"));
    QCOMPARE(zoom->text(), QStringLiteral("1"));
    retype(zoom, QStringLiteral("."));
    QCOMPARE(zoom->text(), QStringLiteral("1"));
    QTest::keyClicks(zoom, QStringLiteral("x")); // "1x" reads as 1 and stays
    QCOMPARE(zoom->text(), QStringLiteral("1x"));
    // A negative zoom can be typed by putting the sign in front of a number.
    retype(zoom, QStringLiteral("5"));
    // Home and then Minus on "5" gives "-5". The sign is accepted in front of a number.
    QTest::keyClick(zoom, Qt::Key_Home);
    QTest::keyClick(zoom, Qt::Key_Minus);
    QCOMPARE(zoom->text(), QStringLiteral("-5"));
    QCOMPARE(window_->state().zoom, 10.0); // taken only by the next command
}

void GrapherWindowTest::printDrawsTheGraph()
{
    typeCoefficients({QStringLiteral("1"), QStringLiteral("1")});
    // Enter, like Return, prints from a box.
    QTest::keyClick(tx(0), Qt::Key_Enter);

    QVERIFY(window_->state().plotted);
    QCOMPARE(labelv(), linearTemplate);
    QVERIFY(lis()->count() > 1);
    QCOMPARE(lis()->item(0)->text(), QStringLiteral("y = 1 x + 1"));
    const QRgb graph = PlaneView::graphColour().rgb();
    for (const double x : {-8.0, -1.0, 2.0, 8.5})
        QCOMPARE(at(x, x + 1), graph);
    QCOMPARE(at(2, -3), PlaneView::backColour().rgb());
    // The axes are drawn first; the curve crosses them at (0, 1) and (-1, 0).
    QCOMPARE(at(0, -5), PlaneView::axisColour().rgb());
    QCOMPARE(at(5, 0), PlaneView::axisColour().rgb());

    // What is shown is the lasting picture, once the scale and the grid are
    // switched off, but for the circles around the points the report names.
    action("showscale")->trigger();
    // With both layers off, the screen must equal the lasting picture, except within 7 pixels of
    // any point the report marks.
    action("showgrid")->trigger();
    const QImage shown = pic()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), pic()->picture().size());
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const bool nearMark =
                std::any_of(pic()->marks().begin(), pic()->marks().end(), [&](const auto& mark) {
                    const QPointF offset = pic()->position({mark.x, mark.y}) - QPointF(x, y);
                    return std::hypot(offset.x(), offset.y()) < 7;
                });
            if (!nearMark && shown.pixel(x, y) != pic()->picture().pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("differs at %1, %2").arg(x).arg(y)));
        }
    // The layers are turned back on because their state carries over to later windows in the run.
    action("showscale")->trigger();
    action("showgrid")->trigger();
}

void GrapherWindowTest::graphsStayUntilRePrint()
{
    typeCoefficients({QStringLiteral("1"), QStringLiteral("1")});
    click("prt");
    const int oneReport = lis()->count();
    typeCoefficients({QStringLiteral("-1"), QStringLiteral("1")});
    // y = x + 1 and then y = -x + 1; at x = 5 they give 6 and -4, and the report doubles.
    click("prt");

    const QRgb graph = PlaneView::graphColour().rgb();
    QCOMPARE(at(5, 6), graph);
    QCOMPARE(at(5, -4), graph);
    QCOMPARE(lis()->count(), 2 * oneReport);

    // Covered and shown again: still both.
    window_->hide();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    QCOMPARE(at(5, 6), graph);
    QCOMPARE(at(5, -4), graph);

    // Ctrl+R, RePrint, keeps only the latest graph. (5, 6) shows background again, and the report
    // covers that graph alone.
    QTest::keyClick(window_, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(at(5, 6), PlaneView::backColour().rgb());
    QCOMPARE(at(5, -4), graph);
    QCOMPARE(lis()->count(), oneReport);
    QCOMPARE(lis()->item(0)->text(), QStringLiteral("y = -1 x + 1"));
    QVERIFY(window_->state().plotted);
}

void GrapherWindowTest::notAFunction_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QStringList>("coefficients");

    QTest::newRow("linear, k empty") << 0 << QStringList{QString(), QStringLiteral("2")};
    // "-0" counts as zero for k, as an empty box does.
    QTest::newRow("linear, k minus zero") << 0 << QStringList{QStringLiteral("-0"), QStringLiteral("2")};
    QTest::newRow("cubic, a a lone point") << 2 << QStringList{QStringLiteral(".")};
    QTest::newRow("sine, ω = 0") << 3 << QStringList{QStringLiteral("1"), QStringLiteral("0")};
    QTest::newRow("exponential, a = 1") << 6 << QStringList{QStringLiteral("1")};
    QTest::newRow("exponential, a = -2") << 6 << QStringList{QStringLiteral("-2")};
    QTest::newRow("logarithmic, a = 1") << 7 << QStringList{QStringLiteral("1")};
}

void GrapherWindowTest::notAFunction()
{
    QFETCH(int, family);
    QFETCH(QStringList, coefficients);

    // A valid graph first, which the refusal wipes.
    typeCoefficients({QStringLiteral("1"), QStringLiteral("1")});
    // The window starts in family 0, so that family needs no choosing below.
    click("prt");
    QVERIFY(graphPixels() > 0);
    const int lines = lis()->count();

    if (family != 0)
        chooseFamily(family);
    typeCoefficients(coefficients);
    click("prt");
    QCOMPARE(labelv(), notAFunctionText);
    QVERIFY(!window_->state().plotted);
    verifyAxesOnly();
    // The refusal wipes the plane but leaves the report's earlier lines.
    QCOMPARE(lis()->count(), lines);

    retype(box(QStringLiteral("setx")), QStringLiteral("1"));
    click("calc");
    // Calculate adds nothing while no graph is plotted.
    QCOMPARE(lis()->count(), lines);

    // Typing in a coefficient box brings the template back.
    QTest::keyClicks(tx(0), QStringLiteral("5"));
    // A key typed into tx(0) brings back the template of the chosen family.
    QCOMPARE(labelv(), grapher::catalogue()[size_t(family)].formula);
}

void GrapherWindowTest::refusedZoomSamplesNothing()
{
    typeCoefficients({QStringLiteral("1"), QStringLiteral("1")});
    click("prt");
    QVERIFY(window_->state().plotted);
    const int lines = lis()->count();

    // "cleara" empties the report, so printing the same graph again yields the same number of
    // lines.
    click("cleara");
    typeCoefficients({QStringLiteral("1"), QStringLiteral("1")});
    click("prt");
    const int printed = lis()->count();
    QCOMPARE(printed, lines);
    // Called on the view directly, so the check below sees only what the refused Print draws.
    pic()->clearArea();

    QLineEdit* zoom = box(QStringLiteral("setdata"));
    QTest::keyClick(zoom, Qt::Key_Home);
    // The zoom text was "10", so Home and Minus make it "-10".
    QTest::keyClick(zoom, Qt::Key_Minus); // "-10"
    click("prt");
    QCOMPARE(labelv(), zoomError);
    QCOMPARE(window_->state().zoom, -10.0); // the plane takes the refused zoom
    verifyAxesOnly();
    QCOMPARE(lis()->count(), printed);
    // The plane is wiped, yet plotted stays true from the earlier Print.
    QVERIFY(window_->state().plotted);

    // Still refused with invalid coefficients: "Not a Function" wins.
    retype(tx(0), QStringLiteral("0"));
    // With k = 0 and a negative zoom, the coefficients' refusal is the one shown.
    click("prt");
    QCOMPARE(labelv(), notAFunctionText);

    retype(tx(0), QStringLiteral("1"));
    retype(zoom, QStringLiteral("5"));
    click("prt");
    QCOMPARE(labelv(), linearTemplate);
    QCOMPARE(window_->state().zoom, 5.0);
    // At zoom 5, y = x + 1 passes through (2, 3) again.
    QCOMPARE(at(2, 3), PlaneView::graphColour().rgb());
}

void GrapherWindowTest::calculateAddsValueLines()
{
    QLineEdit* x = box(QStringLiteral("setx"));
    retype(x, QStringLiteral("2"));
    // Return in setx before any Print adds nothing.
    QTest::keyClick(x, Qt::Key_Return);
    QCOMPARE(lis()->count(), 0); // no graph yet

    typeCoefficients({QStringLiteral("1"), QStringLiteral("1")});
    click("prt");
    int lines = lis()->count();
    QTest::keyClick(x, Qt::Key_Return);
    QCOMPARE(lis()->count(), ++lines);
    // For x = 2 on y = x + 1: y = 3.
    QCOMPARE(lis()->item(lines - 1)->text(), QStringLiteral("    [ x = 2 ] y = 3"));

    // The mode and the boxes as they stand now, without a new Print; Ctrl+A
    // reaches the menu item although the box would select all.
    QTest::mouseClick(llabs(1), Qt::LeftButton);
    // With |f(x)| and b = -5, x = 2 gives |2 - 5| = 3, the same y as before. The line is still
    // checked, to show the shortcut reached the menu item.
    retype(tx(1), QStringLiteral("-5"));
    x->setFocus();
    QTest::keyClick(x, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(lis()->count(), ++lines);
    QCOMPARE(lis()->item(lines - 1)->text(), QStringLiteral("    [ x = 2 ] y = 3"));

    x->clear();
    click("calc");
    // An empty x is taken as 0, and |0 - 5| = 5 shows that the current mode and boxes are used,
    // where y = x + 1 would give 1.
    QCOMPARE(lis()->item(lines)->text(), QStringLiteral("    [ x = 0 ] y = 5"));
}

void GrapherWindowTest::clearKeepsFamilyAndZoom()
{
    chooseFamily(1);
    QTest::mouseClick(llabs(2), Qt::LeftButton);
    retype(box(QStringLiteral("setdata")), QStringLiteral("5"));
    typeCoefficients({QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("-2")});
    click("prt");
    retype(box(QStringLiteral("setx")), QStringLiteral("1"));
    click("calc");
    QVERIFY(lis()->count() > 0);
    // A zoom of 4 is typed but not yet taken; Clear takes it.
    retype(box(QStringLiteral("setdata")), QStringLiteral("4"));

    tx(0)->setFocus();
    // Shift+Delete reaches the Clear menu item, not the box's cut.
    QTest::keyClick(tx(0), Qt::Key_Delete, Qt::ShiftModifier); // the menu's Clear, not the box's cut
    for (int i = 0; i < 4; ++i)
        QVERIFY(tx(i)->text().isEmpty());
    QVERIFY(box(QStringLiteral("setx"))->text().isEmpty());
    QCOMPARE(lis()->count(), 0);
    QVERIFY(!window_->state().plotted);
    QCOMPARE(window_->state().family, grapher::Family::quadratic);
    QCOMPARE(window_->state().mode, grapher::Mode::ofAbsolute);
    QCOMPARE(box(QStringLiteral("setdata"))->text(), QStringLiteral("4"));
    QCOMPARE(window_->state().zoom, 4.0); // re-scaled to the zoom text
    QCOMPARE(labelv(), grapher::catalogue()[1].formula);
    verifyAxesOnly();

    // A zoom text that is no number keeps the last zoom.
    retype(box(QStringLiteral("setdata")), QStringLiteral("3x"));
    // "cleara" with the text "3x" keeps zoom 4.
    click("cleara");
    QCOMPARE(window_->state().zoom, 4.0);
}

void GrapherWindowTest::menuItems()
{
    struct Item {
        const char* name;
        const char* caption;
        QKeySequence shortcut;
    };
    // Each action's object name, caption with its mnemonic, and shortcut; an empty QKeySequence
    // means no shortcut.
    const Item items[] = {
        {"print", "Print(&P)", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"reprint", "RePrint(&R)", QKeySequence(Qt::CTRL | Qt::Key_R)},
        {"calculate", "Calculate(&A)", QKeySequence(Qt::CTRL | Qt::Key_A)},
        {"clear", "Clear(&L)", QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
        {"about", "About Torvane 函数计算器(&A)...", QKeySequence()},
    };
    for (const Item& item : items) {
        QAction* found = action(item.name);
        QVERIFY2(found, item.name);
        QCOMPARE(found->text(), QString::fromUtf8(item.caption));
        QCOMPARE(found->shortcut(), item.shortcut);
    }

    typeCoefficients({QStringLiteral("2"), QStringLiteral("0")});
    // Ctrl+P pressed in a box prints. k = 2 and b = 0 give y = 2x, which passes through (1, 2).
    QTest::keyClick(tx(1), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(window_->state().plotted);
    QCOMPARE(at(1, 2), PlaneView::graphColour().rgb());

    // The about action only emits aboutRequested, once per trigger.
    QSignalSpy about(window_.data(), &GrapherWindow::aboutRequested);
    action("about")->trigger();
    QCOMPARE(about.count(), 1);
}

void GrapherWindowTest::badInputNeverShowsInfinity()
{
    const QStringList texts = {QStringLiteral("1e308"),   QStringLiteral("-1e308"), QStringLiteral("-0"),
                               QStringLiteral("."),       QStringLiteral("abc"),    QStringLiteral("1e-300"),
                               QStringLiteral("9999999"), QStringLiteral("1e999")};
    // Each of the 8 families is tried with each text in the first box and "2" in the others,
    // followed by Print and by Calculate with that text as x.
    for (int family = 0; family < 8; ++family) {
        chooseFamily(family);
        for (const QString& text : texts) {
            for (int i = 0; i < 4; ++i)
                tx(i)->setText(i == 0 ? text : QStringLiteral("2"));
            click("prt");
            box(QStringLiteral("setx"))->setText(text);
            click("calc");
        }
    }
    // No report line may contain "inf" or "nan" in any letter case.
    for (int i = 0; i < lis()->count(); ++i) {
        const QString line = lis()->item(i)->text().toLower();
        QVERIFY2(!line.contains(QLatin1String("inf")) && !line.contains(QLatin1String("nan")),
                 qPrintable(line));
    }

    // y = x is the diagonal of the plane at any zoom, huge or tiny.
    chooseFamily(0);
    // k = 1 with b empty gives y = x through the origin; RePrint draws it alone.
    typeCoefficients({QStringLiteral("1"), QString()});
    click("rprt");
    const int diagonal = graphPixels();
    // The diagonal must span more pixels than the picture is wide.
    QVERIFY(diagonal > pic()->picture().width());
    for (const QString& zoom : {QStringLiteral("99999"), QStringLiteral("1e-9"), QStringLiteral("1e308"),
                                QStringLiteral("1e-99")}) {
        retype(box(QStringLiteral("setdata")), zoom);
        click("rprt");
        QCOMPARE(window_->state().zoom, zoom.toDouble());
        // At each zoom the count may differ from the first diagonal by at most 2 percent (diagonal
        // / 50).
        QVERIFY(std::abs(graphPixels() - diagonal) <= diagonal / 50);
    }
}

void GrapherWindowTest::closingSignalsAndDeletes()
{
    QSignalSpy closed(window_.data(), &GrapherWindow::closed);
    // close must emit closed exactly once. With WA_DeleteOnClose, Qt deletes the window later
    // through deleteLater, so QTRY_VERIFY waits for the QPointer to clear.
    window_->close();
    QCOMPARE(closed.count(), 1);
    QTRY_VERIFY(window_.isNull());
}

QTEST_MAIN(GrapherWindowTest)
#include "tst_grapher_window.moc"
