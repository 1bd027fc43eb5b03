// Typed functions in frmFG: plotting from fxbox, the list `curves`, the
// plane redrawn for every view (zoom box, wheel, drag, keys), the trace
// point, and the table of values frmValues with its CSV.
#include "core/ui/filedialog.h"
#include "core/ui/print.h"
#include "grapher/ui/grapherwindow.h"
#include "grapher/ui/planeview.h"
#include "grapher/ui/valueswindow.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using grapher::GrapherWindow;
using grapher::GraphPoint;
using grapher::PlaneView;

// init builds a fresh shown window before every test and cleanup destroys it, so no test sees
// another's curves, view or file-chooser stub.
class GrapherFunctionsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void printedCurvesFollowTheZoom();
    void typedFunctionsAreDrawnAsBrokenLines();
    void readingErrorsAreMarked_data();
    void readingErrorsAreMarked();
    void curvesListShowsHidesAndRemoves();
    void typedReportsFollowThePartsLines();
    void wheelDragAndKeysMoveTheView();
    void traceFollowsTheChosenFunction();
    void valueTableAndItsCsv();
    void reportPointsAndTheKeyInSavedGraphs();

private:
    // Looks up a child of the window by object name; every accessor below relies on it.
    template <class T> T* control(const QString& name) { return window_->findChild<T*>(name); }
    PlaneView* pic() { return control<PlaneView>(QStringLiteral("pic")); }
    QListWidget* lis() { return control<QListWidget>(QStringLiteral("lis")); }
    QListWidget* curves() { return control<QListWidget>(QStringLiteral("curves")); }
    QLineEdit* fxbox() { return control<QLineEdit>(QStringLiteral("fxbox")); }
    QAction* action(const char* name) { return control<QAction>(QLatin1String(name)); }
    // This label is where the pointer readout, the trace and the save status all write.
    QString status() { return control<QLabel>(QStringLiteral("pointerxy"))->text(); }
    // Pressing Return in fxbox is what plots the typed text.
    void plot(const QString& text)
    {
        fxbox()->setText(text);
        QTest::keyClick(fxbox(), Qt::Key_Return);
    }
    // Fills the zoom box and the coefficient boxes tx(0), tx(1)… in order, then clicks the Print
    // label.
    void printFamily(const QStringList& coefficients, const QString& zoom)
    {
        control<QLineEdit>(QStringLiteral("setdata"))->setText(zoom);
        for (int i = 0; i < coefficients.size(); ++i)
            control<QLineEdit>(QStringLiteral("tx(%1)").arg(i))->setText(coefficients[i]);
        QTest::mouseClick(control<QLabel>(QStringLiteral("prt")), Qt::LeftButton);
    }
    // Whether the picture holds a pixel of `colour` within `reach` of the
    // pixel that holds a point of the plane.
    bool colourNear(const QColor& colour, GraphPoint point, int reach, int tolerance = 60)
    {
        // The picture is the plane's rendered image, and plane().pixel maps a plane point into it.
        // No pixel means the point is off the picture.
        const QImage& image = pic()->picture();
        const auto pixel = pic()->plane().pixel(point.x, point.y);
        if (!pixel)
            return false;
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const QPoint p = *pixel + QPoint(dx, dy);
                if (!image.rect().contains(p))
                    continue;
                const QColor c = image.pixelColor(p);
                // Colours match when the summed red, green and blue differences fall under the
                // tolerance. For example, reach 1 scans a 3×3 square, and tolerance 1 demands an
                // exact colour.
                if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                        std::abs(c.blue() - colour.blue()) <
                    tolerance)
                    return true;
            }
        return false;
    }
    QColor typedColour(int index)
    {
        // The style's rgb is forced to full alpha so it compares like an opaque picture pixel.
        return QColor::fromRgb(QRgb(0xFF000000u | grapher::curveStyle(index).rgb));
    }

    // QPointer turns null if the window is destroyed early, so cleanup's delete is then a no-op.
    QPointer<GrapherWindow> window_;
};

void GrapherFunctionsTest::init()
{
    window_ = new GrapherWindow;
    window_->show();
    // Waiting for exposure lets painting, focus and key events reach the window before the test
    // acts.
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void GrapherFunctionsTest::cleanup()
{
    delete window_;
    // Clears any chooser stub so a later test does not save to a path from this one.
    core::FileDialog::setChooserForTesting({});
}

// A graph printed at zoom 10 and another at zoom 1: both lie where their
// functions are at zoom 1, not at the pixels of the zoom they were printed at.
void GrapherFunctionsTest::printedCurvesFollowTheZoom()
{
    const QColor graph = PlaneView::graphColour();
    // The check uses reach 0 and tolerance 1: the exact pixel of (-2, 3) must carry the graph
    // colour.
    printFamily({QStringLiteral("1"), QStringLiteral("5")}, QStringLiteral("10")); // y = x + 5
    QVERIFY(colourNear(graph, {-2, 3}, 0, 1));
    window_->selectFamily(grapher::Family::linear);
    printFamily({QStringLiteral("-1"), QStringLiteral("0")}, QStringLiteral("1")); // y = -x
    QCOMPARE(window_->state().zoom, 1.0);
    // At zoom 1, y = x + 5 lies above the plane; its old pixels (the line
    // from (-1, 0.4) to (-0.4, 1) at zoom 10 scale) are gone.
    for (const double x : {-0.9, -0.7, -0.5})
        QVERIFY2(!colourNear(graph, {x, (x * 10 + 5) / 10}, 1, 1), qPrintable(QString::number(x)));
    for (const double x : {-0.8, -0.3, 0.4, 0.9})
        QVERIFY(colourNear(graph, {x, -x}, 0, 1));
    // At zoom 6 both are there again.
    printFamily({QStringLiteral("-1"), QStringLiteral("0")}, QStringLiteral("6"));
    // At zoom 6, x = -4 gives y = 1 on y = x + 5, so the first graph is visible again beside y =
    // -x.
    for (const double x : {-4.0, -3.0, 0.5})
        QVERIFY(colourNear(graph, {x, x + 5}, 0, 1));
    // RePrint leaves one graph, Clear none, and the view is the zoom box's square.
    QTest::mouseClick(control<QLabel>(QStringLiteral("rprt")), Qt::LeftButton);
    QCOMPARE(int(pic()->familyCurves().size()), 1);
    // Moving the view first proves that Clear also resets it to the zoom box's square.
    pic()->zoomAbout({1, 1}, 0.5);
    QTest::mouseClick(control<QLabel>(QStringLiteral("cleara")), Qt::LeftButton);
    QVERIFY(pic()->familyCurves().empty());
    // The view is centred at the origin with the zoom box's value 6 as its half-width.
    QCOMPARE(pic()->view(), (grapher::Viewport{0, 0, 6}));
}

void GrapherFunctionsTest::typedFunctionsAreDrawnAsBrokenLines()
{
    // A typed function appears in the list prefixed with "y = ".
    plot(QStringLiteral("1/x"));
    QCOMPARE(curves()->count(), 1);
    QCOMPARE(curves()->item(0)->text(), QStringLiteral("y = 1/x"));
    const QColor blue = typedColour(0);
    // Both branches, connected lines through the samples...
    for (const double x : {-8.0, -2.0, -0.5, 0.25, 1.0, 4.0})
        QVERIFY2(colourNear(blue, {x, 1 / x}, 1), qPrintable(QString::number(x)));
    // ...and no vertical line across x = 0 away from the branches.
    for (const double y : {-3.0, -1.0, 0.5, 2.0})
        QVERIFY2(!colourNear(blue, {0, y}, 2, 120), qPrintable(QString::number(y)));

    // √x: nothing left of 0, the curve reaches (0, 0); tan x: no lines across
    // its poles.
    plot(QStringLiteral("√x"));
    const QColor second = typedColour(1);
    QVERIFY(colourNear(second, {4, 2}, 1));
    // Near the start of the domain, √0.05 ≈ 0.224 must still be drawn.
    QVERIFY(colourNear(second, {0.05, std::sqrt(0.05)}, 2));
    QVERIFY(!colourNear(second, {-2, 0}, 3, 120));
    plot(QStringLiteral("tan x"));
    const QColor third = typedColour(2);
    QVERIFY(colourNear(third, {1, std::tan(1.0)}, 1));
    for (const double y : {-6.0, -3.0, 3.0, 6.0})
        QVERIFY2(!colourNear(third, {M_PI / 2, y}, 1, 120), qPrintable(QString::number(y)));
    // A steep but continuous function is not broken.
    plot(QStringLiteral("50x"));
    QVERIFY(colourNear(typedColour(3), {0, 0}, 1));
    // At x = 0.1, 50x is 5, a steep rise that must stay a connected line.
    QVERIFY(colourNear(typedColour(3), {0.1, 5}, 1));
}

// Each row gives a text that fails to read and the column where the caret must point.
void GrapherFunctionsTest::readingErrorsAreMarked_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::newRow("empty") << QString() << 0;
    // "foo" starts at index 8 of "y = 2 + foo(x)".
    QTest::newRow("unknown name after y =") << QStringLiteral("y = 2 + foo(x)") << 8;
    // The caret sits at index 4, just past the end of "(x+1", where the closing parenthesis is
    // missing.
    QTest::newRow("unbalanced") << QStringLiteral("(x+1") << 4;
}

void GrapherFunctionsTest::readingErrorsAreMarked()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    plot(text);
    QCOMPARE(curves()->count(), 0);
    // The error label must have at least three lines. The second holds the caret, and the last is
    // non-empty.
    const QStringList lines = control<QLabel>(QStringLiteral("fxerror"))->text().split(QLatin1Char('\n'));
    QVERIFY2(lines.size() >= 3, qPrintable(lines.join(QLatin1Char('|'))));
    QCOMPARE(lines[1].indexOf(QLatin1Char('^')), caret);
    QVERIFY(!lines.last().isEmpty());
    QCOMPARE(fxbox()->text(), text); // kept to be mended
}

void GrapherFunctionsTest::curvesListShowsHidesAndRemoves()
{
    plot(QStringLiteral("x"));
    plot(QStringLiteral("y = -x"));
    // The three spellings—a bare expression, "y = …" and "f(x) = …"—are all accepted. The list
    // shows the "y = " form.
    plot(QStringLiteral("f(x) = 2"));
    QCOMPARE(curves()->count(), 3);
    QCOMPARE(curves()->item(1)->text(), QStringLiteral("y = -x"));
    QCOMPARE(curves()->item(0)->checkState(), Qt::Checked);
    QVERIFY(colourNear(typedColour(1), {3, -3}, 1));

    // Unchecked: hidden from the plane, kept in the list.
    curves()->item(1)->setCheckState(Qt::Unchecked);
    QVERIFY(!colourNear(typedColour(1), {3, -3}, 1, 120));
    QVERIFY(!window_->typedCurves().entries()[1].shown);
    curves()->item(1)->setCheckState(Qt::Checked);
    QVERIFY(colourNear(typedColour(1), {3, -3}, 1));

    // Delete removes the selected one; the next one added takes the free colour.
    curves()->setCurrentRow(0);
    curves()->setFocus();
    // With the list focused, Delete removes the current row.
    QTest::keyClick(curves(), Qt::Key_Delete);
    QCOMPARE(curves()->count(), 2);
    QCOMPARE(curves()->item(0)->text(), QStringLiteral("y = -x"));
    QVERIFY(!colourNear(typedColour(0), {3, 3}, 1, 120));
    plot(QStringLiteral("x/2"));
    // Removing curve 0 freed style 0, and the new curve takes it rather than a fresh one.
    QCOMPARE(window_->typedCurves().entries().back().style, 0);
    curves()->setCurrentRow(1);
    action("removecurve")->trigger();
    QCOMPARE(curves()->count(), 2);

    // At most ten.
    for (int i = 0; i < 10; ++i)
        plot(QStringLiteral("x+%1").arg(i));
    QCOMPARE(curves()->count(), 10);
    QVERIFY(control<QLabel>(QStringLiteral("fxerror"))->text().contains(QStringLiteral("At most 10")));
    action("clearcurves")->trigger();
    QCOMPARE(curves()->count(), 0);
    // With no curves left, Remove is disabled.
    QVERIFY(!action("removecurve")->isEnabled());

    action("plotfunction")->trigger();
    QCOMPARE(QApplication::focusWidget(), fxbox());
}

// Each typed function's report under its heading after the Part's lines;
// Print, RePrint and Clear act on the Part's lines only.
void GrapherFunctionsTest::typedReportsFollowThePartsLines()
{
    plot(QStringLiteral("x^2-2x-3"));
    const int typedLines = lis()->count();
    QVERIFY(typedLines > 0);
    QCOMPARE(lis()->item(0)->text(), QStringLiteral("f(x) = x^2-2x-3"));
    // Printing a family puts the Part's lines first, so the typed report moves below them.
    printFamily({QStringLiteral("1"), QStringLiteral("1")}, QStringLiteral("10"));
    QCOMPARE(lis()->item(0)->text(), QStringLiteral("y = 1 x + 1"));
    QVERIFY(lis()->count() > typedLines + 2);
    // Clear drops only the Part's lines, leaving the typed report at the top.
    QTest::mouseClick(control<QLabel>(QStringLiteral("cleara")), Qt::LeftButton);
    QVERIFY(lis()->count() > 0);
    QCOMPARE(lis()->item(0)->text(), QStringLiteral("f(x) = x^2-2x-3"));
    action("clearcurves")->trigger();
    QCOMPARE(lis()->count(), 0);
}

void GrapherFunctionsTest::wheelDragAndKeysMoveTheView()
{
    plot(QStringLiteral("x^2"));
    PlaneView* plane = pic();
    // The wheel zooms about the pointer: the point under it stays put.
    const QPointF at = plane->position({4, 2});
    // An angle delta of (0, 120) is one wheel notch forward. It must zoom in, so s drops below 10.
    QWheelEvent wheel(at, plane->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(plane, &wheel);
    QVERIFY(plane->view().s < 10);
    // Mapping the same pixel back must give (4, 2) within 1e-9, which proves the zoom is about the
    // pointer.
    const GraphPoint still = plane->planePoint(at);
    QVERIFY(std::abs(still.x - 4) < 1e-9 && std::abs(still.y - 2) < 1e-9);
    QVERIFY(colourNear(typedColour(0), {2, 4}, 1));

    // A drag moves the plane with the pointer.
    const GraphPoint before = plane->planePoint({100, 100});
    QTest::mousePress(plane, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    // The move is built by hand so it carries the left button as held during the drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(150, 130), plane->mapToGlobal(QPointF(150, 130)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(plane, &move);
    QTest::mouseRelease(plane, Qt::LeftButton, Qt::NoModifier, QPoint(150, 130));
    const GraphPoint after = plane->planePoint({150, 130});
    // After the drag, the plane point that was under (100, 100) is under (150, 130).
    QVERIFY(std::abs(after.x - before.x) < 1e-9 && std::abs(after.y - before.y) < 1e-9);
    QVERIFY(colourNear(typedColour(0), {1, 1}, 1));

    // Keys: + and - zoom about the middle, Shift+arrows move, Home resets.
    plane->setFocus();
    const double s = plane->view().s;
    QTest::keyClick(plane, Qt::Key_Plus);
    // + divides s by 1.25, and - multiplies it back.
    QVERIFY(std::abs(plane->view().s - s / 1.25) < 1e-12);
    QTest::keyClick(plane, Qt::Key_Minus);
    QVERIFY(std::abs(plane->view().s - s) < 1e-12);
    const double centre = plane->view().centreX;
    QTest::keyClick(plane, Qt::Key_Right, Qt::ShiftModifier);
    QVERIFY(plane->view().centreX > centre);
    QTest::keyClick(plane, Qt::Key_Home);
    QCOMPARE(plane->view(), (grapher::Viewport{0, 0, 10}));
    QCOMPARE(action("resetview")->text(), QStringLiteral("Reset view"));
    // Beyond what can be told apart the keys go back, not further.
    plane->setZoom(1e-99);
    QTest::keyClick(plane, Qt::Key_Plus);
    QCOMPARE(plane->view().s, 1e-99);
    QTest::keyClick(plane, Qt::Key_Minus);
    QCOMPARE(plane->view().s, 1.25e-99);
    QVERIFY(plane->focusPolicy() & Qt::TabFocus);
}

void GrapherFunctionsTest::traceFollowsTheChosenFunction()
{
    plot(QStringLiteral("x^2"));
    plot(QStringLiteral("2x"));
    PlaneView* plane = pic();
    plane->setFocus();
    // The first Right starts the trace on the first curve at the view's middle, x = 0.
    QTest::keyClick(plane, Qt::Key_Right); // x^2 at the middle of the view
    QVERIFY2(status().startsWith(QStringLiteral("y = x^2:   x = 0   y = 0")), qPrintable(status()));
    // At zoom 10 the tick step is 2, so one step is 0.2, and x² gives 0.04.
    QTest::keyClick(plane, Qt::Key_Right); // a tenth of the scale's step
    QVERIFY2(status().startsWith(QStringLiteral("y = x^2:")), qPrintable(status()));
    QVERIFY2(status().contains(QStringLiteral("x = 0.2   y = 0.04")), qPrintable(status()));
    // Down moves the trace to the next curve at the same x, giving 2 × 0.2 = 0.4.
    QTest::keyClick(plane, Qt::Key_Down);
    QVERIFY2(status().contains(QStringLiteral("y = 2x:   x = 0.2   y = 0.4")), qPrintable(status()));
    QVERIFY(plane->pointerMarker());
    QCOMPARE(plane->pointerMarker()->y, 0.4);
    QTest::keyClick(plane, Qt::Key_Left);
    // Two Left steps go from 0.2 back through 0 to -0.2, where 2x is -0.4.
    QTest::keyClick(plane, Qt::Key_Left);
    QVERIFY2(status().contains(QStringLiteral("x = -0.2   y = -0.4")), qPrintable(status()));
    QCOMPARE(plane->view(), (grapher::Viewport{0, 0, 10})); // tracing does not move the view

    // Under the pointer: the function chosen in the list, at the x shown.
    const auto readout = [&](const QString& name) {
        // The pattern captures the shown x at the start and the named function's value at the end
        // of the status.
        const QRegularExpression pattern(
            QStringLiteral("^x = (\\S+) .*y = %1: (\\S+)$").arg(QRegularExpression::escape(name)));
        const QRegularExpressionMatch match = pattern.match(status());
        return match.hasMatch() ? std::optional<std::pair<double, double>>(
                                      {match.captured(1).toDouble(), match.captured(2).toDouble()})
                                : std::nullopt;
    };
    QTest::mouseMove(plane, plane->position({3, -7}).toPoint());
    auto read = readout(QStringLiteral("2x"));
    // The point (3, -7) is off both curves. The readout still gives 2x at the shown x.
    QVERIFY2(read && std::abs(read->second - 2 * read->first) < 1e-9, qPrintable(status()));
    // Choosing row 0 switches the readout to x^2.
    curves()->setCurrentRow(0);
    QTest::mouseMove(plane, plane->position({-2, -7}).toPoint());
    read = readout(QStringLiteral("x^2"));
    QVERIFY2(read && std::abs(read->second - read->first * read->first) < 1e-9, qPrintable(status()));
}

void GrapherFunctionsTest::valueTableAndItsCsv()
{
    plot(QStringLiteral("1/x"));
    plot(QStringLiteral("x^2"));
    action("valuetable")->trigger();
    grapher::ValuesWindow* table = window_->valuesWindow();
    QVERIFY(table);
    QCOMPARE(table->objectName(), QStringLiteral("frmValues"));
    auto* from = table->findChild<QLineEdit*>(QStringLiteral("tablefrom"));
    auto* to = table->findChild<QLineEdit*>(QStringLiteral("tableto"));
    auto* step = table->findChild<QLineEdit*>(QStringLiteral("tablestep"));
    from->setText(QStringLiteral("-1"));
    to->setText(QStringLiteral("1"));
    step->setText(QStringLiteral("0.5"));
    auto* view = table->findChild<QTableView*>(QStringLiteral("values"));
    // -1 to 1 in steps of 0.5 gives five rows (-1, -0.5, 0, 0.5, 1). The columns are x plus one
    // per shown function.
    QCOMPARE(view->model()->rowCount(), 5);
    QCOMPARE(view->model()->columnCount(), 3);
    QCOMPARE(view->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("y = 1/x"));
    // Row 2 is x = 0, where 1/x has no value and shows "—".
    QCOMPARE(view->model()->index(2, 1).data().toString(), QStringLiteral("—"));
    QCOMPARE(view->model()->index(1, 0).data().toString(), QStringLiteral("-0.5"));
    QCOMPARE(view->model()->index(1, 1).data().toString(), QStringLiteral("-2"));
    QCOMPARE(view->model()->index(1, 2).data().toString(), QStringLiteral("0.25"));

    table->findChild<QPushButton*>(QStringLiteral("tablecopy"))->click();
    QCOMPARE(QGuiApplication::clipboard()->text().section(QLatin1Char('\n'), 3, 3),
             QStringLiteral("0\t—\t0"));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("values.csv"));
    core::FileDialog::setChooserForTesting(
        [path](core::FileDialog::Mode, const core::FileDialog&) { return std::optional<QString>(path); });
    table->findChild<QPushButton*>(QStringLiteral("tablesave"))->click();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The CSV uses CRLF line ends and leaves an undefined value empty rather than writing "—".
    QCOMPARE(file.readAll(),
             QByteArray("x,y = 1/x,y = x^2\r\n-1,-1,1\r\n-0.5,-2,0.25\r\n0,,0\r\n0.5,2,0.25\r\n"
                        "1,1,1\r\n"));
    // Cancelled: the file stays as it was.
    step->setText(QStringLiteral("0.25"));
    // An empty optional stands for a cancelled dialog, so the save must leave the file's size
    // unchanged.
    core::FileDialog::setChooserForTesting(
        [](core::FileDialog::Mode, const core::FileDialog&) { return std::optional<QString>(); });
    table->findChild<QPushButton*>(QStringLiteral("tablesave"))->click();
    QVERIFY(QFile(path).size() == file.size());

    // A bad step: no rows, and why.
    step->setText(QStringLiteral("0"));
    // A zero step yields no rows, and the status names the Step as the reason.
    QCOMPARE(view->model()->rowCount(), 0);
    QVERIFY(
        table->findChild<QLabel*>(QStringLiteral("tablestatus"))->text().contains(QStringLiteral("Step")));
    // The table follows the functions shown.
    step->setText(QStringLiteral("1"));
    // Unchecking a curve removes its column, leaving x and one function.
    curves()->item(0)->setCheckState(Qt::Unchecked);
    QCOMPARE(view->model()->columnCount(), 2);
}

// The typed function's report points are marked and named under the
// pointer; saved pictures and the print-out carry a key and the report.
void GrapherFunctionsTest::reportPointsAndTheKeyInSavedGraphs()
{
    plot(QStringLiteral("x^2-2x-3"));
    QVERIFY(!pic()->typedMarks().empty());
    // (3, 0) is a zero and (1, -4) the vertex of x² - 2x - 3. With the pointer over them, the
    // status names those points.
    QTest::mouseMove(pic(), pic()->position({3, 0}).toPoint());
    QVERIFY2(status().contains(QStringLiteral("( 3 , 0 )")), qPrintable(status()));
    QTest::mouseMove(pic(), pic()->position({1, -4}).toPoint());
    QVERIFY2(status().contains(QStringLiteral("( 1 , -4 )")), qPrintable(status()));

    QTemporaryDir folder;
    const QString png = folder.filePath(QStringLiteral("graph.png"));
    const QString svg = folder.filePath(QStringLiteral("graph.svg"));
    // Saving to both formats in turn proves each is written and reported as saved.
    for (const QString& path : {png, svg}) {
        core::FileDialog::setChooserForTesting(
            [path](core::FileDialog::Mode, const core::FileDialog&) { return std::optional<QString>(path); });
        action("savegraph")->trigger();
        QVERIFY2(status().startsWith(QStringLiteral("Graph saved")), qPrintable(status()));
    }
    const QImage picture(png);
    // The PNG is taller than the on-screen picture because the report is drawn beneath it, while
    // the width stays the same.
    QVERIFY(picture.height() > pic()->picture().height()); // the report beneath
    QCOMPARE(picture.width(), pic()->picture().width());
    // The key's line in the function's colour in the top left corner.
    const QColor colour = typedColour(0);
    bool keyed = false;
    // The key is searched for in the top-left eighth of the image, within a colour difference of
    // 30.
    for (int y = 0; y < picture.height() / 8 && !keyed; ++y)
        for (int x = 0; x < picture.width() / 8 && !keyed; ++x) {
            const QColor c = picture.pixelColor(x, y);
            keyed = std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                        std::abs(c.blue() - colour.blue()) <
                    30;
        }
    QVERIFY(keyed);
    QFile drawing(svg);
    QVERIFY(drawing.open(QIODevice::ReadOnly));
    const QByteArray text = drawing.readAll();
    QVERIFY(text.contains("y = x^2-2x-3"));
    QVERIFY(text.contains("f(x) = x^2-2x-3"));
    // The SVG must name both the key and the report, and must parse as a valid drawing.
    QVERIFY(QSvgRenderer(svg).isValid());

    const QString pdf = folder.filePath(QStringLiteral("graph.pdf"));
    // The stub sends the print to a PDF file and returns true, as if the dialog were accepted.
    core::setPrintDialogForTesting([pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    action("printgraph")->trigger();
    core::setPrintDialogForTesting({});
    QProcess pdftotext;
    // pdftotext writes the PDF's text to standard output. Whitespace is stripped because extracted
    // spacing varies.
    pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished());
    const QString printed = QString::fromUtf8(pdftotext.readAllStandardOutput())
                                .remove(QRegularExpression(QStringLiteral("\\s")));
    QVERIFY2(printed.contains(QStringLiteral("y=x^2-2x-3")), qPrintable(printed.left(200))); // the key
    QVERIFY(printed.contains(QStringLiteral("f(x)=x^2-2x-3")));                              // the report
}

// Unlike the logic tests, these widgets need a QApplication, which QTEST_MAIN creates.
QTEST_MAIN(GrapherFunctionsTest)
#include "tst_grapher_functions.moc"
