// frmFocus driven by real key and mouse events, over a Data folder of its own.
#include "core/logic/programfolder.h"
#include "core/logic/twips.h"
#include "core/ui/filedialog.h"
#include "core/ui/pictures.h"
#include "geometry/ui/resultcard.h"
#include "support_card.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

using core::FileDialog;
using geometry::CardInput;
using geometry::Field;
using geometry::ResultCard;
using geometrytest::rightTriangle;

namespace {

// The fake figure's single fill colour. Both the card's pixmap and the saved picture are checked
// against it at one sample pixel.
const QColor rightTriangleColour(0, 150, 0);

// What the save dialog was asked and what it answers.
struct Chooser {
    // What the stubbed dialog returns. An empty optional acts as a cancelled dialog, and that is
    // the state init leaves each test in.
    std::optional<QString> answer;
    // Counts the dialog calls, so a test can show a cancel still asked exactly once or twice.
    int calls = 0;
    // Mode, InitDir, CancelError and Filter are copied from the last call only, so earlier calls
    // are not kept.
    FileDialog::Mode mode = FileDialog::Mode::Open;
    QString initDir;
    bool cancelError = false;
    QString filter;
} chooser;

// Returns an empty array when the file cannot be opened, so a comparison against expected bytes
// fails rather than stopping the test.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// One temporary program folder holding a Data tree serves the whole run. The save folder persists
// across tests, but its files are removed after each test, and every test begins with the
// right-triangle card open and the dialog stub reset.
class ResultCardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void showsTheFigureWithItsLines();
    void oneResultLineMakesTheSmallestCard();
    void longValuesStayWholeOnTheCard();
    void clicks_data();
    void clicks();
    void keys_data();
    void keys();
    void savesTheCardAsAPicture_data();
    void savesTheCardAsAPicture();
    void cancelledSaveWritesNothing();
    void cancelAfterASaveLeavesTheFileAsItIs();
    void failedSaveIsShownAndLeavesTheFile();

private:
    void open(const CardInput& input);
    // Defaults to QLabel because most controls checked here are labels. It returns null for a
    // missing name or a wrong type.
    template <class T = QLabel> T* control(const QString& name) const { return card_->findChild<T*>(name); }
    // catch is the save control, and clicking it asks the stubbed dialog for a path.
    void clickCatch() { QTest::mouseClick(control(QStringLiteral("catch")), Qt::LeftButton); }
    // The card is gone, or still open and shown.
    void expectClosed(bool closes)
    {
        // On the closing path, the QPointer going null shows that WA_DeleteOnClose deleted the
        // card.
        if (closes) {
            QTRY_VERIFY(card_.isNull());
        } else {
            // On the staying path, pending events are processed once, so a close that had been
            // queued would have run before the checks.
            QCoreApplication::processEvents();
            QVERIFY(card_);
            QVERIFY(card_->isVisible());
        }
    }

    // Stands in for the program folder, so the card's picture lookup and the dialog's InitDir both
    // point here.
    QTemporaryDir programFolder_;
    // The user's save target. cleanup empties it, so each test can check which files a save left
    // behind.
    QTemporaryDir saveFolder_;
    QPointer<ResultCard> card_;
};

void ResultCardTest::initTestCase()
{
    QVERIFY(programFolder_.isValid());
    // The card looks up figure pictures under Data/Image/Shape in the program folder, by a name
    // made of the family and the determined kind.
    const QString shapes = programFolder_.path() + QStringLiteral("/Data/Image/Shape/");
    QVERIFY(QDir().mkpath(shapes));
    QImage figure(161, 153, QImage::Format_RGB32);
    figure.fill(rightTriangleColour);
    // The image is written in PNG format under a .jpg name, and showsTheFigureWithItsLines still
    // expects it to load as the figure.
    QVERIFY(figure.save(shapes + QStringLiteral("Triangle-RightTriangle.jpg"), "PNG"));
    // Set before init opens any card, so every card resolves its Data folder to the temporary one.
    core::setProgramFolderForTesting(programFolder_.path());

    // The stub replaces the real file dialog for the whole run. It records the request in chooser
    // and answers with chooser.answer.
    FileDialog::setChooserForTesting([](FileDialog::Mode mode, const FileDialog& dialog) {
        ++chooser.calls;
        chooser.mode = mode;
        chooser.initDir = dialog.InitDir;
        chooser.cancelError = dialog.CancelError;
        chooser.filter = dialog.Filter;
        return chooser.answer;
    });
}

void ResultCardTest::cleanupTestCase()
{
    // Removes both test hooks, so nothing outside this run sees the stub or the temporary folder.
    FileDialog::setChooserForTesting({});
    core::setProgramFolderForTesting(QString());
}

void ResultCardTest::init()
{
    // Resets the answer to cancel and the call count to zero before every test.
    chooser = Chooser{};
    QVERIFY(saveFolder_.isValid());
    open(rightTriangle());
}

void ResultCardTest::cleanup()
{
    // The card may have closed and deleted itself already, in which case the pointer is null and
    // delete does nothing.
    delete card_;
    // Removes only files. The folder made by failedSaveIsShownAndLeavesTheFile is left in place.
    for (const QString& name : QDir(saveFolder_.path()).entryList(QDir::Files))
        QFile::remove(saveFolder_.filePath(name));
}

void ResultCardTest::open(const CardInput& input)
{
    // A test that opens its own card replaces the one init opened, so only one card is open at a
    // time.
    delete card_;
    card_ = new ResultCard(input);
    // Closing then deletes the card, and that deletion is how expectClosed tells that the card
    // closed.
    card_->setAttribute(Qt::WA_DeleteOnClose);
    card_->open();
    QVERIFY(QTest::qWaitForWindowExposed(card_));
}

void ResultCardTest::showsTheFigureWithItsLines()
{
    QCOMPARE(card_->objectName(), QStringLiteral("frmFocus"));
    QVERIFY(card_->isModal());
    QVERIFY(card_->windowFlags() & Qt::FramelessWindowHint);
    // Three result lines.
    QCOMPARE(card_->size(), QSize(core::twips(5910), core::twips(4620)));
    // The Shape1 frame is checked in twips, like the card.
    QCOMPARE(control<QWidget>(QStringLiteral("Shape1"))->height(), core::twips(4250));

    QCOMPARE(control(QStringLiteral("lbltitle"))->text(), QStringLiteral("Triangle"));
    QCOMPARE(control<QGroupBox>(QStringLiteral("Frame1"))->title(), QStringLiteral("Sample"));
    const QStringList inputs = {"Side a=3", "Side b=4", "Side c=5"};
    // Four input slots exist and the fourth must stay hidden, because the right triangle has three
    // inputs.
    for (int i = 0; i < 4; ++i) {
        QLabel* line = control(QStringLiteral("pr(%1)").arg(i));
        QCOMPARE(line->isVisible(), i < 3);
        if (i < 3)
            QCOMPARE(line->text(), inputs[i]);
    }
    const QStringList names = {"Square", "Circumference", "Determine"};
    const QStringList values = {"S=6", "C=12", "RightTriangle"};
    // Likewise four result rows exist, and only the first three are shown.
    for (int i = 0; i < 4; ++i) {
        QLabel* name = control(QStringLiteral("l(%1)").arg(i));
        QLabel* value = control(QStringLiteral("ll(%1)").arg(i));
        QCOMPARE(name->isVisible(), i < 3);
        QCOMPARE(value->isVisible(), i < 3);
        if (i < 3) {
            QCOMPARE(name->text(), names[i]);
            QCOMPARE(value->text(), values[i]);
            // Each shown value must end above the card's bottom edge, so no result line is cut
            // off.
            QVERIFY(value->geometry().bottom() < card_->height());
        }
    }

    // The determined kind's picture, at its own size.
    const QImage figure = control(QStringLiteral("pic"))->pixmap().toImage();
    // The pixmap keeps the file's own 161 × 153 size. Pixel (80, 76) is near its centre and
    // carries the fill colour.
    QCOMPARE(figure.size(), QSize(161, 153));
    QCOMPARE(figure.pixelColor(80, 76), rightTriangleColour);
}

void ResultCardTest::oneResultLineMakesTheSmallestCard()
{
    CardInput input;
    input.selection = geometry::selectionOf(geometry::Method::RhombusBySideAndHeight); // without a height
    input.slotInputs[0].text = QStringLiteral("5");
    input.slotInputs[1].text = QStringLiteral("0");
    input.captions[std::size_t(Field::labelcircumference)] = QStringLiteral("C=20");
    open(input);

    // With one result line, the card and the frame are each 900 twips shorter than with three
    // lines (4620 − 3720 and 4250 − 3350).
    QCOMPARE(card_->height(), core::twips(3720));
    QCOMPARE(control<QWidget>(QStringLiteral("Shape1"))->height(), core::twips(3350));
    QCOMPARE(control(QStringLiteral("pr(0)"))->text(), QStringLiteral("Side a=5"));
    // Only one input line is shown. The zero height text does not produce a second line.
    QVERIFY(!control(QStringLiteral("pr(1)"))->isVisible());
    QCOMPARE(control(QStringLiteral("l(0)"))->text(), QStringLiteral("Circumference"));
    QCOMPARE(control(QStringLiteral("ll(0)"))->text(), QStringLiteral("C=20"));
    QVERIFY(!control(QStringLiteral("l(1)"))->isVisible());
    QVERIFY(!control(QStringLiteral("ll(1)"))->isVisible());
    // No picture for this kind in the test's Data folder: the box stays empty.
    QVERIFY(control(QStringLiteral("pic"))->pixmap().isNull());
}

void ResultCardTest::longValuesStayWholeOnTheCard()
{
    CardInput input;
    input.selection = geometry::selectionOf(geometry::Method::SectorByRadiusAndAngle);
    input.slotInputs[0].text = QStringLiteral("2");
    input.slotInputs[1].text = QStringLiteral("-1.23456789012346E+300");
    input.captions[std::size_t(Field::labelsquare)] = QStringLiteral("S=6.28318530717958");
    input.captions[std::size_t(Field::labelcircumference)] = QStringLiteral("C=1.23456789012346E+300");
    input.captions[std::size_t(Field::Labelarclength)] = QStringLiteral("l=-1.23456789012346E-300");
    open(input);

    // The width the label's text needs in the label's current font, so shrinking or narrowing
    // shows up here.
    const auto advance = [](const QLabel* label) {
        return QFontMetrics(label->font()).horizontalAdvance(label->text());
    };
    // An input line may run to the frame's inner edge, a result value to its column's end.
    const QWidget* frame = control<QWidget>(QStringLiteral("Shape1"));
    // geometry().right() is x + width − 1, so adding 1 gives the frame's outer right edge, and
    // subtracting 5 gives its inner edge. For a frame at x = 10 that is 200 wide, the limit is
    // 205.
    const int frameInside = frame->geometry().right() + 1 - 5;
    QLabel* angle = control(QStringLiteral("pr(1)"));
    QCOMPARE(angle->text(), QStringLiteral("Central Angle=-1.23456789012346E+300"));
    QVERIFY(angle->x() + advance(angle) <= frameInside);
    for (const char* name : {"ll(1)", "ll(2)"}) {
        QLabel* value = control(QString::fromUtf8(name));
        // Each long value must fit the width of its own label, so no part of it is clipped.
        QVERIFY2(advance(value) <= value->width(), name);
    }
    // A column's lines share one face: the long value narrows (and, too long
    // even then, sizes down) its whole column alike; a column that fits keeps
    // the card's own size.
    QCOMPARE(control(QStringLiteral("pr(0)"))->font(), control(QStringLiteral("pr(1)"))->font());
    QCOMPARE(control(QStringLiteral("ll(0)"))->font(), control(QStringLiteral("ll(1)"))->font());
    // The result names fit as they are, so they keep 12 points.
    QCOMPARE(control(QStringLiteral("l(0)"))->font().pointSizeF(), 12.0);
}

void ResultCardTest::clicks_data()
{
    QTest::addColumn<QString>("name"); // empty: the card itself
    QTest::addColumn<QPoint>("point"); // in the control; null: its centre
    QTest::addColumn<bool>("closes");

    // Each row clicks either a named child, or the card itself when the name is empty, at the
    // given point or at the centre.
    QTest::newRow("top strip") << "labelcaption" << QPoint() << true;
    QTest::newRow("title") << "lbltitle" << QPoint() << true;
    QTest::newRow("sample frame") << "Frame1" << QPoint(2, 170) << true;
    QTest::newRow("figure picture") << "pic" << QPoint() << true;
    QTest::newRow("input line") << "pr(1)" << QPoint() << true;
    QTest::newRow("result name") << "l(2)" << QPoint() << true;
    QTest::newRow("result value") << "ll(0)" << QPoint() << true;
    // This point is in card coordinates, in the gap between the name and value columns, where no
    // child covers the card.
    QTest::newRow("background between the result columns") << "" << QPoint(124, 230) << true;
    QTest::newRow("frame line drawn on the background") << "" << QPoint(1, 200) << true;
    // Picture2 is the one shown child whose click is expected to leave the card open.
    QTest::newRow("banner does nothing") << "Picture2" << QPoint(10, 10) << false;
    // catch is the other: it asks the dialog, which cancels here because init reset the answer,
    // and the card stays.
    QTest::newRow("save button keeps the card") << "catch" << QPoint() << false;
}

void ResultCardTest::clicks()
{
    QFETCH(QString, name);
    QFETCH(QPoint, point);
    QFETCH(bool, closes);
    QWidget* target = name.isEmpty() ? card_.data() : control<QWidget>(name);
    QVERIFY(target);

    // A null point means the control's centre, computed from its own rect.
    QTest::mouseClick(target, Qt::LeftButton, {}, point.isNull() ? target->rect().center() : point);
    expectClosed(closes);
}

void ResultCardTest::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::newRow("letter") << int(Qt::Key_A) << true;
    QTest::newRow("digit") << int(Qt::Key_7) << true;
    QTest::newRow("Enter") << int(Qt::Key_Return) << true;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << true;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << true;
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << false;
    QTest::newRow("arrow") << int(Qt::Key_Left) << false;
    QTest::newRow("function key") << int(Qt::Key_F2) << false;
}

void ResultCardTest::keys()
{
    QFETCH(int, key);
    QFETCH(bool, closes);
    // Keys go to the card itself. Letters, digits, Enter, Escape and Backspace close it, while
    // modifiers, arrows and function keys do not.
    QTest::keyClick(card_, Qt::Key(key));
    expectClosed(closes);
}

void ResultCardTest::savesTheCardAsAPicture_data()
{
    QTest::addColumn<QString>("file");
    // One row per suffix in the dialog's filter, so each of the three formats is written once.
    QTest::newRow("PNG") << "card.png";
    QTest::newRow("JPEG") << "card.jpg";
    QTest::newRow("BMP") << "card.bmp";
}

void ResultCardTest::savesTheCardAsAPicture()
{
    QFETCH(QString, file);
    const QString path = saveFolder_.filePath(file);
    chooser.answer = path;

    clickCatch();

    QCOMPARE(chooser.calls, 1);
    QCOMPARE(chooser.mode, FileDialog::Mode::Save);
    // The dialog opens in the program folder, with CancelError set. The filter lists description
    // and pattern pairs separated by bars.
    QCOMPARE(chooser.initDir, core::programFolder());
    QVERIFY(chooser.cancelError);
    QCOMPARE(chooser.filter, QStringLiteral("JPEG|*.jpg|BMP|*.bmp|PNG|*.png"));

    const auto picture = core::loadPicture(path);
    QVERIFY(picture);
    // The picture has the card's size, so the whole card is captured and not only one child.
    QCOMPARE(picture->size(), card_->size());
    // The picture shows the card: the figure at its place in the sample frame.
    const QPoint figure = control(QStringLiteral("pic"))->mapTo(card_, QPoint(80, 76));
    const QColor seen = picture->pixelColor(figure);
    // JPEG is lossy, so the check allows a drift of up to 16 in green and red rather than
    // requiring an exact match, for every row.
    QVERIFY2(qAbs(seen.green() - rightTriangleColour.green()) < 16 && seen.red() < 16,
             qPrintable(seen.name()));
    // Saving leaves the card open.
    QVERIFY(card_->isVisible());
}

void ResultCardTest::cancelledSaveWritesNothing()
{
    // No answer is set, so the stub cancels. It is still called once, and the folder stays empty.
    clickCatch();
    QCOMPARE(chooser.calls, 1);
    QVERIFY(QDir(saveFolder_.path()).entryList(QDir::Files).isEmpty());
    QVERIFY(card_->isVisible());

    // After the cancel the card still responds, and a background click closes it.
    QTest::mouseClick(card_, Qt::LeftButton, {}, QPoint(124, 230));
    QTRY_VERIFY(card_.isNull());
}

void ResultCardTest::cancelAfterASaveLeavesTheFileAsItIs()
{
    const QString path = saveFolder_.filePath(QStringLiteral("card.png"));
    chooser.answer = path;
    clickCatch();
    QVERIFY(QFile::exists(path));

    // The user's file changes; a cancelled dialog must not write the card over it again.
    const QByteArray users = QByteArrayLiteral("the user's own bytes");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(users);
    }
    // Back to cancelling for the second click.
    chooser.answer.reset();
    clickCatch();
    // The second click reached the dialog, but with no answer nothing is written, so only card.png
    // exists and it holds the user's bytes.
    QCOMPARE(chooser.calls, 2);
    QCOMPARE(bytesOf(path), users);
    QCOMPARE(QDir(saveFolder_.path()).entryList(QDir::Files), QStringList{QStringLiteral("card.png")});
}

void ResultCardTest::failedSaveIsShownAndLeavesTheFile()
{
    // A folder stands where the picture should go: nothing can be written there.
    const QString blocked = saveFolder_.filePath(QStringLiteral("taken.png"));
    // mkpath creates taken.png as a folder that contains a child folder.
    QVERIFY(QDir().mkpath(blocked + QStringLiteral("/inside")));
    chooser.answer = blocked;
    // save() is called directly, so its false result can be checked. The folder must still be a
    // folder afterwards.
    QVERIFY(!card_->save());
    QVERIFY(QFileInfo(blocked).isDir());
    auto* note = control(QStringLiteral("savenote"));
    QVERIFY(note->isVisible());
    // The note names the file that could not be written.
    QVERIFY(note->text().contains(QStringLiteral("taken.png")));
    QVERIFY(card_->isVisible());

    // The next save that works takes the note away.
    chooser.answer = saveFolder_.filePath(QStringLiteral("card.png"));
    // A save that succeeds hides the note again, on the same label.
    QVERIFY(card_->save());
    QVERIFY(!note->isVisible());
}

QTEST_MAIN(ResultCardTest)
#include "tst_resultcard.moc"
