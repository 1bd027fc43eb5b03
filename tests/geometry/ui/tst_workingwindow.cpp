// The working window beside the geometry panel: it follows calculations and
// selections, shows units, draws the figure to scale (measured in pixels),
// saves as text or PNG through the safe save and prints.
#include "core/ui/filedialog.h"
#include "core/ui/print.h"
#include "geometry/logic/figure.h"
#include "geometry/ui/geometrypanel.h"
#include "geometry/ui/scalefigure.h"
#include "geometry/ui/workingwindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using namespace geometry;

namespace {

// A bare host widget stands in for the main window. The panel receives only the Calculate and
// Focus actions, and the panel is a child of the host, so it goes away with the Fixture.
struct Fixture {
    QWidget host;
    QAction calculate{QStringLiteral("Calculate(&A)"), &host};
    QAction focus{QStringLiteral("Focus(&F)..."), &host};
    GeometryPanel* panel = nullptr;

    Fixture()
    {
        // The panel is sized from its host, so the host is given this size first.
        host.resize(648, 393);
        panel = new GeometryPanel(
            &host, ShellControls{nullptr, nullptr, nullptr, nullptr, nullptr, &calculate, &focus, nullptr});
        // The panel is loaded here, before any test types into it.
        panel->load();
    }
    // setText changes the box directly, without key events, and Text(n) is the box for input slot
    // n.
    void type(int slot, const QString& text)
    {
        auto* box = host.findChild<QLineEdit*>(QStringLiteral("Text(%1)").arg(slot));
        box->setText(text);
    }
    // Fills slots 0 to n − 1 and leaves the rest as they were, then runs the same command as the
    // Calculate action.
    void calculateWith(const QStringList& texts)
    {
        for (int i = 0; i < texts.size(); ++i)
            type(i, texts[i]);
        panel->calculateCommand();
    }
};

// The pixels of the figure's lines (dark blue) in a painting of the drawing.
QImage paintedFigure(const FigureDrawing& drawing, QSize size = QSize(500, 500))
{
    // A white canvas, so only the figure's own lines pass lineColoured. Passing an empty QImage
    // means no background picture is drawn.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintFigure(painter, QRectF(QPointF(0, 0), size), drawing, QImage());
    return image;
}

bool lineColoured(QRgb pixel)
{
    // Blue above 120 with red below 60 and green below 110 takes the dark blue line pixels and
    // rejects white and grey. For example, (20, 40, 160) passes and (255, 255, 255) does not.
    return qBlue(pixel) > 120 && qRed(pixel) < 60 && qGreen(pixel) < 110;
}

} // namespace

class TestWorkingWindow : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void followsCalculationsAndSelections();
    void oneWindowAndUnits();
    void triangleDrawnToScale();
    void rectangleDrawnToScale();
    void refusedFigureShowsWhatIsMissing();
    void savesTextAndPicture();
    void failedSaveKeepsTheOldFile();
    void printsThroughThePrintDialog();
    void keyboard();
};

// Tab walks the unit list, the steps, Save and Print; Escape closes.
void TestWorkingWindow::keyboard()
{
    // The host is shown so that the working window can become the active window and receive key
    // focus.
    Fixture f;
    f.host.show();
    WorkingWindow* window = f.panel->showWorking();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto* units = window->findChild<QComboBox*>(QStringLiteral("units"));
    units->setFocus(Qt::TabFocusReason);
    QStringList visited;
    // Four Tab presses record four stops. After the last press, focus is back on units.
    for (int i = 0; i < 4; ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, (QStringList{"units", "steps", "savesteps", "printsteps"}));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("units"));
    // The QPointer reports null once Escape has closed the window and it has been deleted.
    QPointer<WorkingWindow> open(window);
    QTest::keyClick(units, Qt::Key_Escape);
    QTRY_VERIFY(!open);
}

void TestWorkingWindow::cleanup()
{
    // Both hooks are cleared after every test, including tests that never set them.
    core::FileDialog::setChooserForTesting({});
    core::setPrintDialogForTesting({});
}

// State: the window open. Action: calculate 3, 4, 5; then choose a sphere.
// Expected: the steps of the calculation, then the note that asks for one.
void TestWorkingWindow::followsCalculationsAndSelections()
{
    Fixture f;
    WorkingWindow* window = f.panel->showWorking();
    auto* steps = window->findChild<QPlainTextEdit*>(QStringLiteral("steps"));
    QVERIFY(steps && steps->isReadOnly());
    QVERIFY(steps->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    f.calculateWith({"3", "4", "5"});
    // Heron's formula for 3, 4, 5: p = 6, so 6 × 3 × 2 × 1 = 36 and S = √36 = 6.
    QVERIFY(steps->toPlainText().contains(
        QStringLiteral("S = √(p(p − a)(p − b)(p − c)) = √(6 × 3 × 2 × 1) = 6")));
    QVERIFY(steps->toPlainText().endsWith(QStringLiteral("3² + 4² = 5², so a right triangle")));
    f.panel->selectFamily(family::Sphere);
    // Changing the family replaces the old steps with the prompt until the next calculation.
    QCOMPARE(steps->toPlainText(), QStringLiteral("Calculate to see the working."));
    f.calculateWith({"3"});
    QVERIFY(steps->toPlainText().contains(
        QStringLiteral("V = 4/3 π r³ = 4/3 × π × 3³ = 36π ≈ 113.097335529232")));
    QCOMPARE(f.host.findChild<QLabel*>(QStringLiteral("labelvolume"))->text(),
             QStringLiteral("V=113.097335529232"));
}

void TestWorkingWindow::oneWindowAndUnits()
{
    Fixture f;
    WorkingWindow* window = f.panel->showWorking();
    // A second call returns the same window rather than opening another one.
    QCOMPARE(f.panel->showWorking(), window);
    QCOMPARE(window->objectName(), QStringLiteral("frmWorking"));
    QVERIFY(!window->isModal());
    auto* units = window->findChild<QComboBox*>(QStringLiteral("units"));
    QStringList names;
    for (int i = 0; i < units->count(); ++i)
        names << units->itemText(i);
    QCOMPARE(names, (QStringList{"none", "mm", "cm", "m", "in"}));
    QCOMPARE(units->currentText(), QStringLiteral("none"));
    f.calculateWith({"3", "4", "5"});
    // Index 2 is "cm", so areas read cm² and lengths read cm.
    units->setCurrentIndex(2);
    const QString text = window->findChild<QPlainTextEdit*>(QStringLiteral("steps"))->toPlainText();
    QVERIFY2(text.contains(QStringLiteral("= 6 cm²")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("= 12 cm")));
    // The main window's fields stay as they are; the card carries the unit.
    QCOMPARE(f.host.findChild<QLabel*>(QStringLiteral("labelsquare"))->text(), QStringLiteral("S=6"));
    QCOMPARE(f.panel->cardInput().unit, Unit::Centimetre);
    window->close();
    // Closing the window clears the panel's pointer to it, which QTRY_VERIFY waits for.
    QTRY_VERIFY(!f.panel->workingWindow());
}

// The 3-4-5 triangle: its corners found in the painted pixels (leftmost,
// rightmost, topmost line pixels) are 3 : 4 : 5 apart within 2 %, and its
// right angle is marked.
void TestWorkingWindow::triangleDrawnToScale()
{
    Fixture f;
    f.calculateWith({"3", "4", "5"});
    const FigureDrawing drawing = figureDrawing(f.panel->working());
    QVERIFY(drawing.drawn);
    QCOMPARE(drawing.rightAngles.size(), std::size_t(1));
    const QImage image = paintedFigure(drawing);
    // The extremes start past the image's edges, so the first line pixel found replaces each of
    // them.
    QPoint left(image.width(), 0), right(-1, 0), top(0, image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!lineColoured(image.pixel(x, y)))
                continue;
            if (x < left.x())
                left = QPoint(x, y);
            if (x > right.x())
                right = QPoint(x, y);
            if (y < top.y())
                top = QPoint(x, y);
        }
    const auto distance = [](QPoint p, QPoint q) {
        return std::hypot(double(p.x() - q.x()), double(p.y() - q.y()));
    };
    // c runs between the two lowest corners. a/c must be 3/5 = 0.6 and b/c must be 4/5 = 0.8, each
    // within 2 % (0.012 and 0.016).
    const double c = distance(left, right), b = distance(left, top), a = distance(right, top);
    // c above 200 pixels means the 2 % allowance is at least 4 pixels, which is more than the
    // width of a line.
    QVERIFY2(c > 200, qPrintable(QString::number(c)));
    QVERIFY2(std::fabs(a / c - 0.6) < 0.012 && std::fabs(b / c - 0.8) < 0.016,
             qPrintable(QStringLiteral("%1 : %2 : %3").arg(a).arg(b).arg(c)));
    // The labels name the sides and the computed angles.
    QStringList labels;
    for (const auto& label : drawing.labels)
        labels << label.text;
    QVERIFY(labels.contains(QStringLiteral("a = 3")) && labels.contains(QStringLiteral("C = 90°")));
    // A = atan(3 / 4) ≈ 36.87°.
    QVERIFY(labels.contains(QStringLiteral("A = 36.87°")));
}

// The 2 × 3 rectangle: the painted outline's width and height are 2 : 3.
void TestWorkingWindow::rectangleDrawnToScale()
{
    Fixture f;
    f.panel->selectFamily(family::Quadrilateral);
    f.calculateWith({"2", "3"});
    const FigureDrawing drawing = figureDrawing(f.panel->working());
    QVERIFY(drawing.drawn);
    // A canvas that is not square, so the 2 : 3 ratio has to come from the figure and not from the
    // canvas.
    const QImage image = paintedFigure(drawing, QSize(400, 500));
    int minX = image.width(), maxX = -1, minY = image.height(), maxY = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (lineColoured(image.pixel(x, y))) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    const double width = maxX - minX, height = maxY - minY;
    // 2/3 within 2 %, or about ±0.0133, with the height above 200 pixels for the same reason as
    // the triangle.
    QVERIFY2(height > 200 && std::fabs(width / height - 2.0 / 3.0) < 2.0 / 3.0 * 0.02,
             qPrintable(QStringLiteral("%1 × %2").arg(width).arg(height)));
}

void TestWorkingWindow::refusedFigureShowsWhatIsMissing()
{
    Fixture f;
    WorkingWindow* window = f.panel->showWorking();
    // 1 + 1 is not greater than 3, so these sides cannot form a triangle.
    f.calculateWith({"1", "1", "3"});
    const QString text = window->findChild<QPlainTextEdit*>(QStringLiteral("steps"))->toPlainText();
    QVERIFY(text.contains(QStringLiteral("a + b > c fails: 1 + 1 > 3 is false")));
    auto* figure = window->findChild<ScaleFigure*>(QStringLiteral("scalefigure"));
    QVERIFY(!figure->drawing().drawn);
    QCOMPARE(figure->drawing().missing,
             QStringLiteral("No figure to scale: a + b > c fails: 1 + 1 > 3 is false"));
    // The refusal is also in the widget's accessible description, not only in the drawing.
    QVERIFY(figure->accessibleDescription().contains(QStringLiteral("1 + 1 > 3")));
}

void TestWorkingWindow::savesTextAndPicture()
{
    QTemporaryDir folder;
    Fixture f;
    WorkingWindow* window = f.panel->showWorking();
    f.calculateWith({"3", "4", "5"});
    const QString text = folder.filePath(QStringLiteral("working.txt"));
    core::FileDialog::setChooserForTesting(
        [&](core::FileDialog::Mode, const core::FileDialog&) { return text; });
    QVERIFY(window->saveAs());
    QFile file(text);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file holds window->lines() joined with newlines and a final newline.
    QCOMPARE(QString::fromUtf8(file.readAll()), window->lines().join('\n') + '\n');
    const QString png = folder.filePath(QStringLiteral("working.png"));
    // saveTo takes a path directly and bypasses the dialog. A .png path yields an image the size
    // of picture().
    QVERIFY(window->saveTo(png));
    QImage saved(png);
    QCOMPARE(saved.size(), window->picture().size());
    // A cancelled dialog writes nothing.
    core::FileDialog::setChooserForTesting(
        [](core::FileDialog::Mode, const core::FileDialog&) { return std::optional<QString>(); });
    // An empty answer is a cancel, and saveAs reports it as false.
    QVERIFY(!window->saveAs());
}

void TestWorkingWindow::failedSaveKeepsTheOldFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("old.txt"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old working\n");
    }
    // Only the owner's read permission is left, so opening the file for writing fails.
    QFile::setPermissions(path, QFile::ReadOwner);
    Fixture f;
    WorkingWindow* window = f.panel->showWorking();
    f.calculateWith({"3", "4", "5"});
    QVERIFY(!window->saveTo(path));
    QFile old(path);
    QVERIFY(old.open(QIODevice::ReadOnly));
    // The old bytes are unchanged and the save note is shown.
    QCOMPARE(old.readAll(), QByteArray("old working\n"));
    QVERIFY(!window->findChild<QLabel*>(QStringLiteral("savenote"))->isHidden());
}

void TestWorkingWindow::printsThroughThePrintDialog()
{
    QTemporaryDir folder;
    Fixture f;
    WorkingWindow* window = f.panel->showWorking();
    f.calculateWith({"3", "4", "5"});
    const QString pdf = folder.filePath(QStringLiteral("working.pdf"));
    // The stubbed dialog sends the printer to a PDF file and accepts.
    core::setPrintDialogForTesting([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    QVERIFY(window->print());
    // More than 1000 bytes shows that pages were actually written to the PDF.
    QVERIFY(QFile(pdf).size() > 1000);
    core::setPrintDialogForTesting([](QPrinter&) { return false; });
    // A declined dialog makes print() return false.
    QVERIFY(!window->print());
}

QTEST_MAIN(TestWorkingWindow)
#include "tst_workingwindow.moc"
