// frmOptions driven by real clicks and keys: tabs, fillings, the box rules,
// the slider reaching the drawing board, Save and Cancel.
#include "core/logic/twips.h"
#include "core/ui/colors.h"
#include "core/ui/filedialog.h"
#include "options/logic/settings.h"
#include "options/ui/mainwindowsettings.h"
#include "options/ui/optionsdialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

using options::AngleUnit;
using options::OptionsDialog;
using options::SlotAlignment;
using options::Tab;

// Drives the real OptionsDialog with mouse clicks and key presses, and checks what reaches the
// widgets, the shared Settings store and a recording main window. Each slot starts from init: an
// empty store, a fresh DialogOpenings, a new FakeMainWindow and a dialog built by make(). The
// dialog writes store_ on Save and changes store_.live at once for the pen width and the eraser.
// It deletes itself on close, which shows as the QPointer dialog_ turning null; slots that need
// another dialog call make() again. File choices are answered by a chooser installed with
// core::FileDialog::setChooserForTesting and removed in cleanup.
Q_DECLARE_METATYPE(options::Tab)

namespace {

// The main window as the dialog sees it: records what Save applies.
class FakeMainWindow : public QObject, public options::MainWindowSettings {
public:
    // Calls are only recorded, in order; an empty vector means Save never applied that setting.
    void setBackgroundPicture(const QImage& picture) override { backgrounds.push_back(picture); }
    void setSlotAlignment(SlotAlignment alignment) override { alignments.push_back(alignment); }
    std::vector<QImage> backgrounds;
    std::vector<SlotAlignment> alignments;
};

// Order matters: visibleFrames reports names in this order, and tests compare whole lists. The
// eraser check box is listed too, since it shows and hides with the palette tab.
const QStringList allFrames = {"fm_mainmenu_backgroundpicture",
                               "fm_mainmenu_alignment",
                               "fm_calculator_trigonometricfunctions",
                               "fm_palette_color",
                               "fm_palette_drawwidth",
                               "ck_palette_eraser"};

} // namespace

class OptionsDialogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void designState();
    void openerSelectsItsTab_data();
    void openerSelectsItsTab();
    void clickingATabShowsItsFrames();
    void firstOpeningFillsDefaults();
    void laterOpeningFillsFromTheStore();
    void textFormatDialogFirstMeansStoreFilling();
    void reopeningRefillsAndSwitchesTab();
    void colourBoxesFollowTheirRule();
    void unreadableColourKeepsPreviewAndStoredComponent();
    void widthBoxMovesTheSlider();
    void sliderReachesThePenAtOnceEvenWithCancel();
    void saveWritesTheStoreAndAppliesToTheMainWindow();
    void cancelledSecondPictureChoiceStillAppliesTheFirst();
    void saveWithoutPictureOrMainWindowLeavesBackground();
    void cancelKeepsEverything();
    void eraserBoxIsLive();

private:
    OptionsDialog* make();
    // Looks a widget up by object name among all of the dialog's descendants, and gives nullptr
    // when the name is missing.
    template <class T> T* control(const QString& name) { return dialog_->findChild<T*>(name); }
    QLineEdit* box(const char* name) { return control<QLineEdit>(QString::fromLatin1(name)); }
    void retype(const char* name, const QString& keys);
    QStringList visibleFrames();
    QColor preview() { return core::background(control<QLabel>("excolor")); }
    QString picture(const QString& name, const QColor& colour);

    // The dialog is built on this store, so the checks read Save's writes and the live values
    // straight from it.
    options::Settings store_;
    // Shared by every dialog made within a slot, so a second make() counts as a later opening.
    options::DialogOpenings openings_;
    // Becomes null once the dialog deletes itself on close.
    QPointer<OptionsDialog> dialog_;
    // Reset in one slot to act as a closed main window; make() then passes a null pointer.
    std::unique_ptr<FakeMainWindow> mainWindow_;
    // Made once for the test object, so pictures written by one slot stay on disk for later slots.
    QTemporaryDir folder_;
};

// Needed after each close because the dialog deletes itself; the new dialog shares store_ and
// openings_ with the old one.
OptionsDialog* OptionsDialogTest::make()
{
    dialog_ = new OptionsDialog(store_, openings_);
    dialog_->setMainWindow(mainWindow_.get());
    return dialog_;
}

// Each slot starts as the run's first opening unless it calls openings_.open() itself first.
void OptionsDialogTest::init()
{
    store_ = {};
    openings_ = {};
    mainWindow_ = std::make_unique<FakeMainWindow>();
    make();
}

// Removing the chooser keeps a later slot from calling a lambda that holds references to a
// finished slot's locals. delete on a null dialog_ does nothing, and the dialog goes before the
// main window it was given.
void OptionsDialogTest::cleanup()
{
    core::FileDialog::setChooserForTesting({});
    delete dialog_;
    mainWindow_.reset();
}

// Each character passes through the box's rule as it is typed, so the texts in between count:
// typing "300" passes "3" and "30" before the rule turns "300" into "255".
void OptionsDialogTest::retype(const char* name, const QString& keys)
{
    QLineEdit* edit = box(name);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, keys); // typed over the selection
}

// isVisibleTo is judged against the dialog, so it works before the dialog is exposed on screen.
QStringList OptionsDialogTest::visibleFrames()
{
    QStringList visible;
    for (const QString& name : allFrames)
        if (control<QWidget>(name)->isVisibleTo(dialog_))
            visible << name;
    return visible;
}

// JPEG is lossy, so callers check a loaded picture's size or a colour threshold, never exact
// pixels.
QString OptionsDialogTest::picture(const QString& name, const QColor& colour)
{
    QImage image(12, 8, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = folder_.filePath(name);
    image.save(path, "JPG");
    return path;
}

// Before open() nothing is filled in: the options are unchecked, the boxes are empty, the preview
// is black and the slider is at its minimum.
void OptionsDialogTest::designState()
{
    QCOMPARE(dialog_->objectName(), QStringLiteral("frmOptions"));
    QCOMPARE(dialog_->windowTitle(), QStringLiteral("Options"));
    QCOMPARE(dialog_->minimumSize(), QSize(core::twips(4560), core::twips(3390)));
    // Equal minimum and maximum sizes keep the dialog at one size.
    QCOMPARE(dialog_->maximumSize(), dialog_->minimumSize());
    const Qt::WindowFlags flags = dialog_->windowFlags();
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint)));
    // With this attribute, closing deletes the dialog later from the event loop, which is why
    // slots wait for dialog_ with QTRY_VERIFY.
    QVERIFY(dialog_->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!dialog_->isVisible());

    auto* ts = control<QTabBar>("ts");
    QCOMPARE(ts->count(), 3);
    QCOMPARE(ts->width(), dialog_->width());
    const QStringList captions = {"Main Menu", "Calculator", "Palette"};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(ts->tabText(i), captions[i]);

    const QList<std::pair<QString, QString>> frames = {
        {"fm_mainmenu_backgroundpicture", "Background Picture"},
        {"fm_mainmenu_alignment", "Alignment"},
        {"fm_calculator_trigonometricfunctions", "Trigonometric Functions"},
        {"fm_palette_color", "Color"},
        {"fm_palette_drawwidth", "Draw Width"}};
    for (const auto& [name, caption] : frames) {
        auto* frame = control<QGroupBox>(name);
        QCOMPARE(frame->title(), caption);
        QCOMPARE(frame->font().family(), QStringLiteral("Segoe UI Semibold"));
        QCOMPARE(frame->font().pointSizeF(), 10.5);
        QVERIFY(frame->font().bold());
    }
    const QList<std::pair<QString, QString>> options = {{"optalignment(0)", "Left"},
                                                        {"optalignment(1)", "Right"},
                                                        {"optalignment(2)", "Middle"},
                                                        {"opttrigonometricfunctions(0)", "Degree"},
                                                        {"opttrigonometricfunctions(1)", "Radian"},
                                                        {"opttrigonometricfunctions(2)", "Gradient"}};
    for (const auto& [name, caption] : options) {
        auto* option = control<QRadioButton>(name);
        QCOMPARE(option->text(), caption);
        QVERIFY(!option->isChecked());
        QCOMPARE(option->font().family(), QStringLiteral("Verdana"));
        QCOMPARE(option->font().pointSizeF(), 9.0);
    }
    for (const auto& [name, caption] :
         QList<std::pair<QString, QString>>{{"lblr", "Red"}, {"lblg", "Green"}, {"lblb", "Blue"}}) {
        QCOMPARE(control<QLabel>(name)->text(), caption);
        QCOMPARE(control<QLabel>(name)->font().family(), QStringLiteral("Verdana"));
    }
    for (const char* name : {"ttr", "ttg", "ttb", "txtdrawwidth"}) {
        QCOMPARE(box(name)->text(), QString());
        QCOMPARE(box(name)->maxLength(), 3);
        QCOMPARE(box(name)->font().family(), QStringLiteral("Verdana"));
        QCOMPARE(box(name)->font().pointSizeF(), 10.5);
        QVERIFY(!box(name)->accessibleName().isEmpty());
    }
    QVERIFY(box("txt")->isReadOnly());
    QCOMPARE(box("txt")->text(), QString());
    QCOMPARE(control<QPushButton>("gotobackgroundpicture")->text(), QStringLiteral("..."));
    QVERIFY(!control<QPushButton>("gotobackgroundpicture")->accessibleName().isEmpty());
    QCOMPARE(control<QLabel>("excolor")->text(), QString());
    QCOMPARE(preview(), QColor(Qt::black));

    auto* slider = control<QSlider>("sddrawwidth");
    QCOMPARE(slider->minimum(), 1);
    QCOMPARE(slider->maximum(), 50);
    QCOMPARE(slider->singleStep(), 1);
    QCOMPARE(slider->pageStep(), 5);
    QCOMPARE(slider->value(), 1);

    auto* eraser = control<QCheckBox>("ck_palette_eraser");
    QCOMPARE(eraser->text(), QStringLiteral("Eraser"));
    QVERIFY(eraser->isChecked());
    QVERIFY(!eraser->isVisibleTo(dialog_));

    for (const auto& [name, caption] :
         QList<std::pair<QString, QString>>{{"save", "Save(&S)"}, {"cancel", "Cancel(&C)"}}) {
        auto* button = control<QPushButton>(name);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->font().family(), QStringLiteral("Segoe UI Semibold"));
        QCOMPARE(button->font().pointSizeF(), 9.0);
        QVERIFY(button->font().bold());
    }
}

// Tab values double as tab bar indexes, as the currentIndex comparison shows; each opener's tab
// shows only its own frames.
void OptionsDialogTest::openerSelectsItsTab_data()
{
    QTest::addColumn<Tab>("tab");
    QTest::addColumn<QStringList>("visible");
    QTest::newRow("main window") << Tab::MainMenu
                                 << QStringList{"fm_mainmenu_backgroundpicture", "fm_mainmenu_alignment"};
    QTest::newRow("calculator") << Tab::Calculator << QStringList{"fm_calculator_trigonometricfunctions"};
    QTest::newRow("drawing board") << Tab::Palette
                                   << QStringList{"fm_palette_color", "fm_palette_drawwidth",
                                                  "ck_palette_eraser"};
}

void OptionsDialogTest::openerSelectsItsTab()
{
    QFETCH(Tab, tab);
    QFETCH(QStringList, visible);
    dialog_->open(tab);
    QVERIFY(QTest::qWaitForWindowExposed(dialog_));
    QCOMPARE(control<QTabBar>("ts")->currentIndex(), int(tab));
    QCOMPARE(visibleFrames(), visible);
    QCOMPARE(openings_.count(), 1);
}

void OptionsDialogTest::clickingATabShowsItsFrames()
{
    dialog_->open(Tab::MainMenu);
    QVERIFY(QTest::qWaitForWindowExposed(dialog_));
    auto* ts = control<QTabBar>("ts");
    // Clicks land in the middle of each tab's rectangle, so the tab bar switches through its own
    // mouse handling.
    QTest::mouseClick(ts, Qt::LeftButton, {}, ts->tabRect(1).center());
    QCOMPARE(visibleFrames(), QStringList{"fm_calculator_trigonometricfunctions"});
    QTest::mouseClick(ts, Qt::LeftButton, {}, ts->tabRect(2).center());
    QCOMPARE(visibleFrames(), (QStringList{"fm_palette_color", "fm_palette_drawwidth", "ck_palette_eraser"}));
    QTest::mouseClick(ts, Qt::LeftButton, {}, ts->tabRect(0).center());
    QCOMPARE(visibleFrames(), (QStringList{"fm_mainmenu_backgroundpicture", "fm_mainmenu_alignment"}));
}

void OptionsDialogTest::firstOpeningFillsDefaults()
{
    // Even with values in the store, the run's first opening shows the fixed defaults.
    store_.mainmenu_alignment = SlotAlignment::Middle;
    store_.calculator_trigonometricfunctions = AngleUnit::Radian;
    store_.palette_color = {255, 0, 0};
    store_.palette_drawwidth = 9;
    dialog_->open(Tab::Palette);

    QVERIFY(control<QRadioButton>("optalignment(0)")->isChecked());
    QVERIFY(control<QRadioButton>("opttrigonometricfunctions(0)")->isChecked());
    for (const char* name : {"ttr", "ttg", "ttb"})
        QCOMPARE(box(name)->text(), QStringLiteral("0"));
    QCOMPARE(preview(), QColor(Qt::black));
    QCOMPARE(control<QSlider>("sddrawwidth")->value(), 1);
    QCOMPARE(box("txtdrawwidth")->text(), QStringLiteral("1"));
    QVERIFY(control<QCheckBox>("ck_palette_eraser")->isChecked());
    QCOMPARE(box("txt")->text(), QString());
    QVERIFY(!store_.live.penWidth); // the slider was already at 1
}

// A first opening closed with Cancel still uses up the first opening, so the next dialog fills
// from the store. While the store holds its initial values, that filling looks like the defaults.
void OptionsDialogTest::laterOpeningFillsFromTheStore()
{
    dialog_->open(Tab::Palette);
    QTest::mouseClick(control<QPushButton>("cancel"), Qt::LeftButton);
    QTRY_VERIFY(dialog_.isNull());

    // Cancelled first opening: the store's initial values give the same picture.
    make()->open(Tab::Palette);
    QCOMPARE(openings_.count(), 2);
    for (const char* name : {"ttr", "ttg", "ttb"})
        QCOMPARE(box(name)->text(), QStringLiteral("0"));
    QCOMPARE(control<QSlider>("sddrawwidth")->value(), 1);
    QCOMPARE(box("txtdrawwidth")->text(), QStringLiteral("1"));
    QVERIFY(control<QRadioButton>("optalignment(0)")->isChecked());
    QTest::mouseClick(control<QPushButton>("cancel"), Qt::LeftButton);
    QTRY_VERIFY(dialog_.isNull());

    store_.mainmenu_alignment = SlotAlignment::Middle;
    store_.calculator_trigonometricfunctions = AngleUnit::Radian;
    store_.palette_color = {255, 2.5f, 0};
    store_.palette_drawwidth = 7;
    make()->open(Tab::Calculator);
    QVERIFY(control<QRadioButton>("optalignment(2)")->isChecked());
    QVERIFY(control<QRadioButton>("opttrigonometricfunctions(1)")->isChecked());
    QCOMPARE(box("ttr")->text(), QStringLiteral("255"));
    QCOMPARE(box("ttg")->text(), QStringLiteral("2.5"));
    QCOMPARE(box("ttb")->text(), QStringLiteral("0"));
    QCOMPARE(preview(), QColor(255, 2, 0)); // 2.5 rounds to even
    // A stored width from 6 to 9 shows as itself, not as "50".
    QCOMPARE(control<QSlider>("sddrawwidth")->value(), 7);
    QCOMPARE(box("txtdrawwidth")->text(), QStringLiteral("7"));
    // Filling the slider moved it from 1 to 7, so the pen width reached the live value as well.
    QCOMPARE(store_.live.penWidth, std::optional<int>(7));
}

void OptionsDialogTest::textFormatDialogFirstMeansStoreFilling()
{
    QVERIFY(openings_.open()); // the editor's text format dialog was the run's first
    store_.palette_color = {0, 0, 255};
    dialog_->open(Tab::Palette);
    // The dialog's own open() is the second counted opening, so it fills from the store: blue 255
    // shows, and the stored width 0 shows as slider 1 and text "1".
    QCOMPARE(openings_.count(), 2);
    QCOMPARE(box("ttb")->text(), QStringLiteral("255"));
    QCOMPARE(preview(), QColor(0, 0, 255));
    QCOMPARE(box("txtdrawwidth")->text(), QStringLiteral("1"));
    QCOMPARE(control<QSlider>("sddrawwidth")->value(), 1);
}

// Calling open() on a dialog that is already open keeps the same object, switches the tab and
// refills from the store. This drops the typed "99" and the Right alignment.
void OptionsDialogTest::reopeningRefillsAndSwitchesTab()
{
    store_.palette_color = {10, 20, 30};
    // Uses up the first opening, so the refill below comes from the store rather than the
    // defaults.
    openings_.open();
    dialog_->open(Tab::MainMenu);
    control<QTabBar>("ts")->setCurrentIndex(int(Tab::Palette));
    retype("ttr", QStringLiteral("99"));
    QTest::mouseClick(control<QRadioButton>("optalignment(1)"), Qt::LeftButton);
    control<QCheckBox>("ck_palette_eraser")->setChecked(false);
    QCOMPARE(box("ttr")->text(), QStringLiteral("99"));
    control<QTabBar>("ts")->setCurrentIndex(int(Tab::Calculator));

    OptionsDialog* same = dialog_;
    dialog_->open(Tab::Palette);
    QCOMPARE(dialog_.data(), same);
    QCOMPARE(control<QTabBar>("ts")->currentIndex(), int(Tab::Palette));
    QCOMPARE(visibleFrames(), (QStringList{"fm_palette_color", "fm_palette_drawwidth", "ck_palette_eraser"}));
    QCOMPARE(box("ttr")->text(), QStringLiteral("10"));
    QVERIFY(control<QRadioButton>("optalignment(0)")->isChecked());
    QVERIFY(!control<QCheckBox>("ck_palette_eraser")->isChecked()); // the box keeps its state
}

// Each keystroke goes through the colour rule, and the rule applies to setText as well as to
// typing.
void OptionsDialogTest::colourBoxesFollowTheirRule()
{
    dialog_->open(Tab::Palette);
    retype("ttr", QStringLiteral("300"));
    QCOMPARE(box("ttr")->text(), QStringLiteral("255"));
    QCOMPARE(preview(), QColor(255, 0, 0));

    retype("ttg", QStringLiteral("00"));
    QCOMPARE(box("ttg")->text(), QStringLiteral("00"));

    QLineEdit* blue = box("ttb");
    blue->selectAll();
    // Deleting everything leaves empty text, which sorts before "0" and so becomes "0".
    QTest::keyClick(blue, Qt::Key_Backspace);
    QCOMPARE(blue->text(), QStringLiteral("0"));

    // Pasted or set all at once, a negative number sorts before "0".
    blue->setText(QStringLiteral("-5"));
    QCOMPARE(blue->text(), QStringLiteral("0"));
    // The cursor is after the "0", so the text becomes "012". That sorts after "0" and reads as
    // 12, so it stays, and the preview's blue becomes 12.
    QTest::keyClicks(blue, QStringLiteral("12"));
    QCOMPARE(blue->text(), QStringLiteral("012"));
    QCOMPARE(preview(), QColor(255, 0, 12));

    // Each digit added after "255" gives a number above 255, so every keystroke puts the text back
    // to "255".
    QTest::keyClicks(box("ttr"), QStringLiteral("9999"));
    QCOMPARE(box("ttr")->text(), QStringLiteral("255"));
}

// The preview needs all three components to convert. While red reads "abc", no later edit reaches
// it, and Save keeps the stored red 40 but writes green 7.
void OptionsDialogTest::unreadableColourKeepsPreviewAndStoredComponent()
{
    store_.palette_color = {40, 50, 60};
    openings_.open();
    dialog_->open(Tab::Palette);
    QCOMPARE(preview(), QColor(40, 50, 60));
    retype("ttr", QStringLiteral("abc"));
    QCOMPARE(box("ttr")->text(), QStringLiteral("abc"));
    QCOMPARE(preview(), QColor(40, 50, 60));
    retype("ttg", QStringLiteral("7"));
    QCOMPARE(preview(), QColor(40, 50, 60)); // red still does not convert

    QTest::mouseClick(control<QPushButton>("save"), Qt::LeftButton);
    QCOMPARE(store_.palette_color, (std::array<float, 3>{40, 7, 60}));
}

// The box text follows the width rule, and only texts that sliderValueFor accepts move the slider.
void OptionsDialogTest::widthBoxMovesTheSlider()
{
    dialog_->open(Tab::Palette);
    auto* slider = control<QSlider>("sddrawwidth");

    retype("txtdrawwidth", QStringLiteral("6"));
    // "6" sorts after "50", so the box shows "50" and the slider moves there.
    QCOMPARE(box("txtdrawwidth")->text(), QStringLiteral("50"));
    QCOMPARE(slider->value(), 50);

    retype("txtdrawwidth", QStringLiteral("10"));
    QCOMPARE(box("txtdrawwidth")->text(), QStringLiteral("10"));
    QCOMPARE(slider->value(), 10);
    QCOMPARE(store_.live.penWidth, std::optional<int>(10));

    retype("txtdrawwidth", QStringLiteral("100"));
    QCOMPARE(box("txtdrawwidth")->text(), QStringLiteral("100"));
    // "100" sorts before "50" and is kept as text, but sliderValueFor refuses it, so the slider
    // stays at 10.
    QCOMPARE(slider->value(), 10);

    QTest::mouseClick(control<QPushButton>("save"), Qt::LeftButton);
    // Save writes the slider's value, not the box's "100".
    QCOMPARE(store_.palette_drawwidth, qint16(10));
}

void OptionsDialogTest::sliderReachesThePenAtOnceEvenWithCancel()
{
    dialog_->open(Tab::Palette);
    QVERIFY(QTest::qWaitForWindowExposed(dialog_));
    auto* slider = control<QSlider>("sddrawwidth");
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_PageUp); // one large step
    // PageUp moves by the page step of 5, from 1 to 6.
    QCOMPARE(slider->value(), 6);
    QCOMPARE(box("txtdrawwidth")->text(), QStringLiteral("6"));
    QCOMPARE(store_.live.penWidth, std::optional<int>(6));
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(slider->value(), 7);
    QCOMPARE(box("txtdrawwidth")->text(), QStringLiteral("7"));
    QCOMPARE(store_.live.penWidth, std::optional<int>(7));

    QTest::mouseClick(control<QPushButton>("cancel"), Qt::LeftButton);
    QTRY_VERIFY(dialog_.isNull());
    // Cancel writes nothing, so the stored width stays at the store's initial 0 while the live pen
    // width keeps 7.
    QCOMPARE(store_.palette_drawwidth, qint16(0));
    QCOMPARE(store_.live.penWidth, std::optional<int>(7));
}

// The chooser records the filter it was shown and answers only Open requests, each with the sky
// picture.
void OptionsDialogTest::saveWritesTheStoreAndAppliesToTheMainWindow()
{
    const QString sky = picture(QStringLiteral("sky.jpg"), Qt::blue);
    std::vector<QString> seenFilters;
    core::FileDialog::setChooserForTesting([&](core::FileDialog::Mode mode, const core::FileDialog& cdl) {
        seenFilters.push_back(cdl.Filter);
        return mode == core::FileDialog::Mode::Open ? std::optional<QString>(sky) : std::nullopt;
    });
    QSignalSpy closed(dialog_.data(), &OptionsDialog::closed);
    dialog_->open(Tab::MainMenu);
    QTest::mouseClick(control<QPushButton>("gotobackgroundpicture"), Qt::LeftButton);
    QCOMPARE(seenFilters, std::vector<QString>{QStringLiteral("*.jpg|*.jpg")});
    QCOMPARE(box("txt")->text(), sky);
    QTest::mouseClick(control<QRadioButton>("optalignment(1)"), Qt::LeftButton);
    control<QTabBar>("ts")->setCurrentIndex(int(Tab::Calculator));
    QTest::mouseClick(control<QRadioButton>("opttrigonometricfunctions(2)"), Qt::LeftButton);
    control<QTabBar>("ts")->setCurrentIndex(int(Tab::Palette));
    retype("ttr", QStringLiteral("255"));
    retype("txtdrawwidth", QStringLiteral("5"));
    // The eraser starts checked, so this click clears it and Save writes false.
    QTest::mouseClick(control<QCheckBox>("ck_palette_eraser"), Qt::LeftButton);

    QTest::mouseClick(control<QPushButton>("save"), Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QTRY_VERIFY(dialog_.isNull());

    // Save applies the picture it loaded, 12 by 8 as picture() wrote it, and the chosen alignment,
    // each once.
    QCOMPARE(mainWindow_->backgrounds.size(), size_t(1));
    QCOMPARE(mainWindow_->backgrounds[0].size(), QSize(12, 8));
    QCOMPARE(mainWindow_->alignments, std::vector<SlotAlignment>{SlotAlignment::Right});
    QCOMPARE(store_.mainmenu_backgroundpicture, sky);
    QCOMPARE(store_.mainmenu_alignment, SlotAlignment::Right);
    QCOMPARE(store_.calculator_trigonometricfunctions, AngleUnit::Gradient);
    // Green and blue keep the "0" texts of the first opening's defaults.
    QCOMPARE(store_.palette_color, (std::array<float, 3>{255, 0, 0}));
    QCOMPARE(store_.palette_drawwidth, qint16(5));
    QCOMPARE(store_.palette_eraser, false);
}

void OptionsDialogTest::cancelledSecondPictureChoiceStillAppliesTheFirst()
{
    const QString first = picture(QStringLiteral("first.jpg"), Qt::red);
    // Captured by reference, so resetting it makes the second chooser call return nothing; the box
    // and Save keep the first picture.
    std::optional<QString> answer = first;
    core::FileDialog::setChooserForTesting(
        [&](core::FileDialog::Mode, const core::FileDialog&) { return answer; });
    dialog_->open(Tab::MainMenu);
    QTest::mouseClick(control<QPushButton>("gotobackgroundpicture"), Qt::LeftButton);
    answer.reset();
    QTest::mouseClick(control<QPushButton>("gotobackgroundpicture"), Qt::LeftButton);
    QCOMPARE(box("txt")->text(), first);

    QTest::mouseClick(control<QPushButton>("save"), Qt::LeftButton);
    QCOMPARE(mainWindow_->backgrounds.size(), size_t(1));
    // A threshold rather than exactly 255 allows for JPEG's loss.
    QVERIFY(mainWindow_->backgrounds[0].pixelColor(4, 4).red() > 200);
    QCOMPARE(store_.mainmenu_backgroundpicture, first);
}

void OptionsDialogTest::saveWithoutPictureOrMainWindowLeavesBackground()
{
    // No picture chosen: the background is left alone, the alignment still applies.
    dialog_->open(Tab::MainMenu);
    QTest::mouseClick(control<QPushButton>("save"), Qt::LeftButton);
    QVERIFY(mainWindow_->backgrounds.empty());
    QCOMPARE(mainWindow_->alignments, std::vector<SlotAlignment>{SlotAlignment::Left});
    QTRY_VERIFY(dialog_.isNull());

    // An unreadable picture: the store records the path, the background stays.
    const QString broken = folder_.filePath(QStringLiteral("broken.jpg"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    core::FileDialog::setChooserForTesting(
        [&](core::FileDialog::Mode, const core::FileDialog&) { return std::optional<QString>(broken); });
    make()->open(Tab::MainMenu);
    QTest::mouseClick(control<QPushButton>("gotobackgroundpicture"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>("save"), Qt::LeftButton);
    QVERIFY(mainWindow_->backgrounds.empty());
    QCOMPARE(store_.mainmenu_backgroundpicture, broken);
    QTRY_VERIFY(dialog_.isNull());

    // The main window has closed: Save still writes the store.
    mainWindow_.reset();
    // With mainWindow_ reset, make() gives the dialog a null main window.
    make()->open(Tab::MainMenu);
    QTest::mouseClick(control<QRadioButton>("optalignment(2)"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>("save"), Qt::LeftButton);
    QCOMPARE(store_.mainmenu_alignment, SlotAlignment::Middle);
}

void OptionsDialogTest::cancelKeepsEverything()
{
    core::FileDialog::setChooserForTesting([&](core::FileDialog::Mode, const core::FileDialog&) {
        return std::optional<QString>(picture(QStringLiteral("any.jpg"), Qt::green));
    });
    // Changes are made on two tabs first, so Cancel is shown to drop them: no call reaches the
    // main window and the store keeps its initial values.
    dialog_->open(Tab::MainMenu);
    QTest::mouseClick(control<QPushButton>("gotobackgroundpicture"), Qt::LeftButton);
    QTest::mouseClick(control<QRadioButton>("optalignment(1)"), Qt::LeftButton);
    control<QTabBar>("ts")->setCurrentIndex(int(Tab::Palette));
    retype("ttr", QStringLiteral("200"));
    QSignalSpy closed(dialog_.data(), &OptionsDialog::closed);

    QTest::mouseClick(control<QPushButton>("cancel"), Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QTRY_VERIFY(dialog_.isNull());
    QVERIFY(mainWindow_->backgrounds.empty());
    QVERIFY(mainWindow_->alignments.empty());
    QCOMPARE(store_.mainmenu_backgroundpicture, QString());
    QCOMPARE(store_.mainmenu_alignment, SlotAlignment::Left);
    QCOMPARE(store_.palette_color, (std::array<float, 3>{0, 0, 0}));
}

void OptionsDialogTest::eraserBoxIsLive()
{
    // The box as it stands, not as saved, is what the drawing board reads.
    QVERIFY(store_.live.eraser);
    dialog_->open(Tab::Palette);
    auto* eraser = control<QCheckBox>("ck_palette_eraser");
    QTest::mouseClick(eraser, Qt::LeftButton);
    QVERIFY(!store_.live.eraser);
    QTest::mouseClick(eraser, Qt::LeftButton);
    QVERIFY(store_.live.eraser);

    // A dialog that closes with the box cleared leaves it as a new dialog has it.
    for (const char* closer : {"save", "cancel"}) {
        // The first pass reuses the dialog opened above; after Save has closed it, the Cancel pass
        // makes a new one.
        if (!dialog_)
            make()->open(Tab::Palette);
        QTest::mouseClick(control<QCheckBox>("ck_palette_eraser"), Qt::LeftButton);
        QVERIFY(!store_.live.eraser);
        QTest::mouseClick(control<QPushButton>(closer), Qt::LeftButton);
        // The closer's name is the failure message, so a failure shows which button left the
        // eraser cleared.
        QVERIFY2(store_.live.eraser, closer);
        QTRY_VERIFY(dialog_.isNull());
    }
}

// Creates the QApplication that these widget tests need.
QTEST_MAIN(OptionsDialogTest)
#include "tst_options_dialog.moc"
