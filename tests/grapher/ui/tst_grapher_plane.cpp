// The plane's own features in frmFG: the scale and grid layers with their
// menu items, the pointer's readout and marker, the report's marked points,
// saving the graph as PNG or SVG and printing it.
#include "core/ui/filedialog.h"
#include "core/ui/print.h"
#include "grapher/ui/grapherwindow.h"
#include "grapher/ui/planeview.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

using grapher::GrapherWindow;
using grapher::GraphPoint;
using grapher::PlaneView;

// Each test gets a new window. cleanup turns both layers back on because
// layersAreRememberedForTheRun shows the choice outlives a window. It also clears the file-chooser
// and print-dialog hooks, so no stub reaches another test.
class GrapherPlaneTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void scaleAndGridAreLayersOverThePicture();
    void layersAreRememberedForTheRun();
    void pointerReadoutAgreesWithCalculate();
    void reportPointsAreMarkedAndHovered();
    void pngAndSvgShowTheSameGraph();
    void cancelledOrFailedSaveKeepsTheFile();
    void printsThePlaneAndTheReport();

private:
    template <class T> T* control(const QString& name) { return window_->findChild<T*>(name); }
    PlaneView* pic() { return control<PlaneView>(QStringLiteral("pic")); }
    QAction* action(const char* name) { return control<QAction>(QLatin1String(name)); }
    // The "pointerxy" label carries the pointer readout and the save messages that these tests
    // parse.
    QString status() { return control<QLabel>(QStringLiteral("pointerxy"))->text(); }
    QListWidget* lis() { return control<QListWidget>(QStringLiteral("lis")); }
    // Fills the boxes tx(0) onward in order and leaves later boxes as they were, then clicks
    // "prt".
    void print(const QStringList& coefficients)
    {
        for (int i = 0; i < coefficients.size(); ++i)
            control<QLineEdit>(QStringLiteral("tx(%1)").arg(i))->setText(coefficients[i]);
        QTest::mouseClick(control<QLabel>(QStringLiteral("prt")), Qt::LeftButton);
    }
    // The pixel a point of the plane falls in.
    QPoint pixelAt(GraphPoint point)
    {
        // position gives fractional widget coordinates. Flooring picks the pixel that contains the
        // point, where toPoint would round, for example 4.6 to 5 instead of 4.
        const QPointF at = pic()->position(point);
        return QPoint(int(std::floor(at.x())), int(std::floor(at.y())));
    }
    // The pointer at a point of the plane.
    void pointAt(GraphPoint point) { QTest::mouseMove(pic(), pic()->position(point).toPoint()); }
    // grab captures what is on screen, layers and marks included. RGB32 makes pixel comparisons
    // independent of the grabbed format.
    QImage shown() { return pic()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Whether a pixel of the graph's blue (also blended by smoothing) lies
    // within `reach` of `at`; the grid is too pale to count.
    static bool graphNear(const QImage& image, QPoint at, int reach)
    {
        // Scans a square of (2·reach + 1)² pixels around `at`, for example 9 pixels for reach 1,
        // and skips pixels outside the image.
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const QPoint p = at + QPoint(dx, dy);
                if (!image.rect().contains(p))
                    continue;
                const QColor c = image.pixelColor(p);
                // The graph colour QColor(146, 137, 249) passes with margins of 103 over red and
                // 112 over green. Greys and the axis colour fail.
                if (c.blue() - c.red() > 40 && c.blue() - c.green() > 40)
                    return true;
            }
        return false;
    }

    QPointer<GrapherWindow> window_;
};

void GrapherPlaneTest::init()
{
    window_ = new GrapherWindow;
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void GrapherPlaneTest::cleanup()
{
    // Layers on again for the next window of the run.
    if (window_) {
        // setChecked rather than trigger, because trigger toggles. This leaves both layers on
        // whatever their state was.
        action("showscale")->setChecked(true);
        action("showgrid")->setChecked(true);
    }
    delete window_;
    // Empty functions remove the stubbed chooser and print dialog.
    core::FileDialog::setChooserForTesting({});
    core::setPrintDialogForTesting({});
}

void GrapherPlaneTest::scaleAndGridAreLayersOverThePicture()
{
    QVERIFY(action("showscale")->isCheckable() && action("showscale")->isChecked());
    QVERIFY(action("showgrid")->isCheckable() && action("showgrid")->isChecked());
    // In the default linear family, k = 1 and b = 1 give y = x + 1. At x = 4 the curve is at y =
    // 5, which is the crossing point; the pixel at y = -7 is far from both the curve and the axes.
    print({QStringLiteral("1"), QStringLiteral("1")});

    // Zoom 10 has a grid line at x = 4; away from the axes and the curve it
    // is light grey, and where the curve crosses it the curve is on top.
    const QPoint onGrid = pixelAt({4, -7});
    const QPoint crossing = pixelAt({4, 5});
    QImage image = shown();
    QCOMPARE(image.pixelColor(onGrid), PlaneView::gridColour());
    QVERIFY(graphNear(image, crossing, 1));
    // The tick numbers: dark pixels below the x-axis under x = 4.
    const QRect number(pic()->position({4, 0}).toPoint() + QPoint(-6, 4), QSize(12, 10));
    const auto darkIn = [](const QImage& picture, const QRect& area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += qGray(picture.pixel(x, y)) < 160;
        return count;
    };
    QVERIFY(darkIn(image, number) > 3);
    // None of it is in the lasting picture.
    QCOMPARE(pic()->picture().pixelColor(onGrid), PlaneView::backColour());

    // Each trigger toggles its layer off, so the grid pixel shows the background and the number
    // box holds no dark pixel.
    action("showgrid")->trigger();
    action("showscale")->trigger();
    image = shown();
    QCOMPARE(image.pixelColor(onGrid), PlaneView::backColour());
    QCOMPARE(darkIn(image, number), 0);

    // A new zoom: the numbers follow it at once.
    action("showscale")->trigger();
    // After zoom 1000 and RePrint, the number under x = 400 is looked for in a box twice as wide
    // as before.
    control<QLineEdit>(QStringLiteral("setdata"))->setText(QStringLiteral("1000"));
    QTest::mouseClick(control<QLabel>(QStringLiteral("rprt")), Qt::LeftButton);
    QCOMPARE(darkIn(shown(), QRect(pic()->position({400, 0}).toPoint() + QPoint(-12, 4), QSize(24, 10))) > 3,
             true);
}

void GrapherPlaneTest::layersAreRememberedForTheRun()
{
    // The grid is switched off, and the window is then replaced. The new window must start with
    // the grid still off and the scale on, so the choice outlives its window.
    action("showgrid")->trigger();
    QVERIFY(!action("showgrid")->isChecked());
    delete window_;
    window_ = new GrapherWindow;
    window_->show();
    QVERIFY(!action("showgrid")->isChecked());
    QVERIFY(!pic()->gridShown());
    QVERIFY(action("showscale")->isChecked());
}

void GrapherPlaneTest::pointerReadoutAgreesWithCalculate()
{
    pointAt({2.3, -4});
    // Takes the text after "x = " up to the next space, the same way the readout is cut later.
    const double shownX =
        status().section(QStringLiteral("x = "), 1).section(QLatin1Char(' '), 0, 0).toDouble();
    QVERIFY2(std::abs(shownX - 2.3) < 0.05, qPrintable(status())); // to a hundredth at zoom 10
    QVERIFY(!status().contains(QStringLiteral("f(x)")));           // nothing printed yet
    QVERIFY(!pic()->pointerMarker());

    // Clicking llabs(1) selects the absolute-value mode, so k = 1 and b = -5 give |x - 5|.
    QTest::mouseClick(control<QLabel>(QStringLiteral("llabs(1)")), Qt::LeftButton);
    print({QStringLiteral("1"), QStringLiteral("-5")}); // |x - 5|
    // At x = 2.6 the value is |2.6 - 5| = 2.4. The texts are reused below instead of 2.6, because
    // the readout may round x.
    pointAt({2.6, -3});
    const QString readout = status();
    const QString x = readout.section(QStringLiteral("x = "), 1).section(QLatin1Char(' '), 0, 0);
    const QString fx = readout.section(QStringLiteral("f(x) = "), 1);
    QVERIFY2(!x.isEmpty() && !fx.isEmpty(), qPrintable(readout));

    auto* setx = control<QLineEdit>(QStringLiteral("setx"));
    setx->setText(x);
    QTest::keyClick(setx, Qt::Key_Return);
    // Typing the shown x into setx must yield a report line with the same y text, so the readout
    // and Calculate agree.
    QCOMPARE(lis()->item(lis()->count() - 1)->text(), QStringLiteral("    [ x = %1 ] y = %2").arg(x, fx));
    // The marker sits on the curve at that x.
    QVERIFY(pic()->pointerMarker());
    QCOMPARE(pic()->pointerMarker()->x, x.toDouble());
    // The marker's y, printed with 15 significant digits, must equal the readout's f(x) text
    // exactly.
    QCOMPARE(QString::number(pic()->pointerMarker()->y, 'g', 15), fx);

    // Where the function fails: "—", and no marker.
    window_->selectFamily(grapher::Family::logarithmic);
    print({QStringLiteral("2"), QStringLiteral("0")});
    // At x = -3 this logarithmic graph is expected to have no value, so the readout ends with the
    // dash.
    pointAt({-3, 1});
    QVERIFY2(status().endsWith(QStringLiteral("f(x) = —")), qPrintable(status()));
    QVERIFY(!pic()->pointerMarker());

    // A Leave event sent straight to the view stands for the pointer leaving it, and must empty
    // the readout.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(pic(), &leave);
    QVERIFY(status().isEmpty());
}

void GrapherPlaneTest::reportPointsAreMarkedAndHovered()
{
    window_->selectFamily(grapher::Family::quadratic);
    print({QStringLiteral("1"), QStringLiteral("-2"), QStringLiteral("-3")});
    // Four marks are expected for y = x² - 2x - 3; the vertex (1, -4) and the zero (3, 0) are
    // checked below.
    QCOMPARE(int(pic()->marks().size()), 4);
    pointAt({1, -4});
    QCOMPARE(status(), QStringLiteral("Vertex ( 1 , -4 )"));
    pointAt({3, 0});
    QCOMPARE(status(), QStringLiteral("Zero ( 3 , 0 )"));
    // A circle around the zero, drawn over the picture only.
    const QPoint zero = pic()->position({3, 0}).toPoint();
    // Four pixels above the zero's centre, a strongly red pixel shows the circle. It is looked for
    // in shown(), because the lasting picture does not carry it.
    QCOMPARE(shown().pixelColor(zero + QPoint(0, -4)).red() > 150, true);

    // "cleara" must empty the marks too.
    QTest::mouseClick(control<QLabel>(QStringLiteral("cleara")), Qt::LeftButton);
    QVERIFY(pic()->marks().empty());
}

void GrapherPlaneTest::pngAndSvgShowTheSameGraph()
{
    QTemporaryDir folder;
    // First y = 0.5x + 2 in the default linear family, then a sine drawn over it, which the checks
    // below read as 4 sin(x) + 1.
    print({QStringLiteral("0.5"), QStringLiteral("2")});
    window_->selectFamily(grapher::Family::sine);
    print({QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1")});
    const QString png = folder.filePath(QStringLiteral("graph.png"));
    const QString svg = folder.filePath(QStringLiteral("graph.svg"));
    for (const QString& path : {png, svg}) {
        // The stub answers the chooser with one path per pass, so "savegraph" runs once for PNG
        // and once for SVG.
        core::FileDialog::setChooserForTesting(
            [path](core::FileDialog::Mode, const core::FileDialog&) { return std::optional<QString>(path); });
        action("savegraph")->trigger();
        QVERIFY2(status().startsWith(QStringLiteral("Graph saved")), qPrintable(status()));
    }

    QImage fromPng(png);
    QCOMPARE(fromPng.size(), pic()->picture().size()); // at the screen's pixel ratio
    fromPng = fromPng.convertToFormat(QImage::Format_RGB32);
    // The PNG equals what is on screen scaled to its size, layers included, not only the lasting
    // picture.
    QCOMPARE(fromPng, shown().scaled(fromPng.size()));

    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    QImage fromSvg(fromPng.size(), QImage::Format_RGB32);
    // render paints only what the SVG draws, so the white fill stands in for the background.
    fromSvg.fill(Qt::white);
    {
        // The painter is scoped so that it ends before fromSvg is read.
        QPainter painter(&fromSvg);
        renderer.render(&painter);
    }
    // Both curves at the same places, and nothing where neither is.
    for (const double x : {-9.0, -5.5, -1.0, 0.5, 3.0, 7.5}) {
        for (const GraphPoint point : {GraphPoint{x, 0.5 * x + 2}, GraphPoint{x, 4 * std::sin(x) + 1}}) {
            // Widget coordinates are scaled by the PNG's width over the widget's; at a ratio of 2
            // every coordinate doubles.
            const QPoint at = (pic()->position(point) * fromPng.width() / pic()->width()).toPoint();
            QVERIFY2(graphNear(fromPng, at, 2), qPrintable(QString::number(x)));
            QVERIFY2(graphNear(fromSvg, at, 2), qPrintable(QString::number(x)));
        }
    }
    // At x = -7 the line is at -1.5 and the sine at about -1.63, both far from y = -7.
    const QPoint empty = (pic()->position({-7, -7}) * fromPng.width() / pic()->width()).toPoint();
    QVERIFY(!graphNear(fromPng, empty, 3));
    QVERIFY(!graphNear(fromSvg, empty, 3));
    QFile svgFile(svg);
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    const QByteArray drawing = svgFile.readAll();
    QVERIFY(drawing.contains("<polyline") || drawing.contains("<path")); // vector curves
    QVERIFY(drawing.contains(">4<") || drawing.contains(">4</text>"));   // and the numbers as text
}

void GrapherPlaneTest::cancelledOrFailedSaveKeepsTheFile()
{
    QTemporaryDir folder;
    print({QStringLiteral("1"), QStringLiteral("1")});
    const QString path = folder.filePath(QStringLiteral("kept.png"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old bytes");
    }
    core::FileDialog::setChooserForTesting(
        [](core::FileDialog::Mode, const core::FileDialog&) { return std::optional<QString>(); });
    action("savegraph")->trigger();
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("old bytes"));
    // The folder still holds only the original file, with no other file written beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.png")});

    // The path's folder does not exist, so the save must fail. The message names only the file
    // name, and nothing is created.
    const QString nowhere = folder.filePath(QStringLiteral("missing/graph.svg"));
    core::FileDialog::setChooserForTesting([nowhere](core::FileDialog::Mode, const core::FileDialog&) {
        return std::optional<QString>(nowhere);
    });
    action("savegraph")->trigger();
    QVERIFY2(status().startsWith(QStringLiteral("Could not save the graph as graph.svg: ")),
             qPrintable(status()));
    QVERIFY(!QFile::exists(nowhere));
}

void GrapherPlaneTest::printsThePlaneAndTheReport()
{
    QTemporaryDir folder;
    window_->selectFamily(grapher::Family::quadratic);
    print({QStringLiteral("1"), QStringLiteral("-2"), QStringLiteral("-3")});
    const QString pdf = folder.filePath(QStringLiteral("graph.pdf"));

    // Cancelled: nothing printed.
    core::setPrintDialogForTesting([pdf](QPrinter& printer) {
        // The stub routes output to a PDF file and then returns false, which stands for
        // cancelling, so no file may appear.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return false;
    });
    action("printgraph")->trigger();
    QVERIFY(!QFile::exists(pdf));

    // The same stub returning true lets the print go ahead, so the PDF must exist afterwards.
    core::setPrintDialogForTesting([pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    action("printgraph")->trigger();
    QVERIFY(QFile::exists(pdf));

    QProcess pdftotext;
    // Requires the pdftotext tool on the PATH; "-" sends the extracted text to standard output.
    // waitForFinished waits up to Qt's default of 30 seconds.
    pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished());
    // The text as pdftotext finds it, without its spacing (which it guesses).
    const auto unspaced = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); };
    const QString text = unspaced(QString::fromUtf8(pdftotext.readAllStandardOutput()));
    // More than five lines, so the loop below checks a real report.
    QVERIFY(lis()->count() > 5);
    for (int i = 0; i < lis()->count(); ++i)
        QVERIFY2(text.contains(unspaced(lis()->item(i)->text())), qPrintable(lis()->item(i)->text()));
    QVERIFY(text.contains(QStringLiteral("-8"))); // the scale's numbers
}

QTEST_MAIN(GrapherPlaneTest)
#include "tst_grapher_plane.moc"
