// The options dialog's box rules, its fillings and Save's writes to the store.
#include "options/logic/boxrules.h"
#include "options/logic/dialogvalues.h"
#include "options/logic/settings.h"

#include <QTest>

using options::Filling;
using options::Settings;

// Checks the options dialog's rules without any widgets: how typed colour and width texts are
// corrected, how three colour texts become one preview value or none, which slider value a width
// text gives, which Filling an opening gets, and what writeChoices puts into Settings. Most checks
// are data-driven: each *_data slot adds rows, and the matching slot fetches a row with QFETCH and
// compares the result of one call. DialogOpenings is the only state carried between calls: its
// first open() returns true and later ones return false, and filling's second argument chooses the
// defaults or the store.
Q_DECLARE_METATYPE(std::optional<int>)

class OptionsRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void colourBox_data();
    void colourBox();
    void colourBoxLeavesItsOwnResults();
    void preview_data();
    void preview();
    void widthBox_data();
    void widthBox();
    void writtenWidth_data();
    void writtenWidth();
    void sliderValue_data();
    void sliderValue();
    void firstOpeningOfEitherDialogFillsDefaults();
    void laterOpeningsFillFromTheStore();
    void saveWritesWhatConverts();
    void saveWithNoOptionOnKeepsStoredChoices();
};

// The rows show two clamps on the typed text. Text that sorts before "0" as a string becomes "0".
// Text whose leading number, read leniently, is above 255 becomes "255". Anything else is shown as
// typed. For example, " 7" starts with a blank, which sorts before the digit 0, so it becomes "0";
// "00" sorts after "0" and stays.
void OptionsRulesTest::colourBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("above 255") << "300" << "255";
    QTest::newRow("just above 255") << "256" << "255";
    QTest::newRow("255 stays") << "255" << "255";
    QTest::newRow("number then letters read leniently") << "300abc" << "255";
    QTest::newRow("exponent above 255") << "1e3" << "255";
    // A reading beyond the numeric range still counts as too large, so the box shows "255".
    QTest::newRow("reading out of range counts as above") << "1e999" << "255";
    QTest::newRow("empty") << "" << "0";
    QTest::newRow("zero") << "0" << "0";
    QTest::newRow("negative sorts before 0") << "-5" << "0";
    QTest::newRow("leading blank sorts before 0") << " 7" << "0";
    QTest::newRow("plus sign sorts before 0") << "+5" << "0";
    QTest::newRow("leading point sorts before 0") << ".5" << "0";
    QTest::newRow("double zero sorts after 0") << "00" << "00";
    QTest::newRow("fraction after 0") << "0.4" << "0.4";
    QTest::newRow("twelve") << "12" << "12";
    QTest::newRow("letters") << "abc" << "abc";
    QTest::newRow("digits then letter") << "25x" << "25x";
    // clang-format on
}

void OptionsRulesTest::colourBox()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QCOMPARE(options::colourBoxText(typed), shown);
}

// Feeding each result back into the rule must return it unchanged.
void OptionsRulesTest::colourBoxLeavesItsOwnResults()
{
    for (const char* typed : {"300", "", "-5", "00", "abc", "12"}) {
        const QString once = options::colourBoxText(QString::fromLatin1(typed));
        QCOMPARE(options::colourBoxText(once), once);
    }
}

// Each colour packs the components as red + 256 * green + 65536 * blue; for pale blue that is 128
// + 32768 + 16711680 = 16744576. An empty optional means the preview is left as it was.
void OptionsRulesTest::preview_data()
{
    QTest::addColumn<QString>("red");
    QTest::addColumn<QString>("green");
    QTest::addColumn<QString>("blue");
    QTest::addColumn<std::optional<qint32>>("colour");
    const std::optional<qint32> kept;
    // clang-format off
    QTest::newRow("black") << "0" << "0" << "0" << std::optional<qint32>(0);
    QTest::newRow("red") << "255" << "0" << "0" << std::optional<qint32>(255);
    QTest::newRow("blue") << "0" << "0" << "255" << std::optional<qint32>(16711680);
    QTest::newRow("pale blue") << "128" << "128" << "255" << std::optional<qint32>(16744576);
    // Unlike the box rule, the preview reads "00" as the number 0, so blue 1 alone gives 65536.
    QTest::newRow("double zero reads as 0") << "00" << "0" << "1" << std::optional<qint32>(65536);
    // 2.5 and 3.5 round to the nearest even integers, 2 and 4.
    QTest::newRow("half goes to even") << "2.5" << "3.5" << "0" << std::optional<qint32>(2 + 256 * 4);
    QTest::newRow("letters keep the preview") << "abc" << "0" << "0" << kept;
    QTest::newRow("empty keeps the preview") << "0" << "" << "0" << kept;
    // Here "25x" gives no colour, although the box rule read "300abc" leniently as 300: the
    // preview needs each whole text to convert.
    QTest::newRow("trailing letter keeps the preview") << "0" << "0" << "25x" << kept;
    // clang-format on
}

void OptionsRulesTest::preview()
{
    QFETCH(QString, red);
    QFETCH(QString, green);
    QFETCH(QString, blue);
    QFETCH(std::optional<qint32>, colour);
    QCOMPARE(options::previewColour({red, green, blue}), colour);
}

// The width box clamps by string order alone: text that sorts before "1" becomes "1", and text
// that sorts after "50" becomes "50". So "6" becomes "50", while "100" sorts before "50" and
// stays, although it is the larger number.
void OptionsRulesTest::widthBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("empty") << "" << "1";
    QTest::newRow("zero") << "0" << "1";
    QTest::newRow("negative") << "-3" << "1";
    QTest::newRow("leading blank") << " 9" << "1";
    QTest::newRow("one") << "1" << "1";
    QTest::newRow("fifty") << "50" << "50";
    QTest::newRow("six sorts after 50") << "6" << "50";
    QTest::newRow("seven sorts after 50") << "7" << "50";
    QTest::newRow("nine sorts after 50") << "9" << "50";
    QTest::newRow("51") << "51" << "50";
    QTest::newRow("5a sorts after 50") << "5a" << "50";
    QTest::newRow("letters sort after 50") << "abc" << "50";
    QTest::newRow("ten stays") << "10" << "10";
    QTest::newRow("45 stays") << "45" << "45";
    QTest::newRow("100 sorts before 50") << "100" << "100";
    QTest::newRow("499 sorts before 50") << "499" << "499";
    QTest::newRow("fraction stays") << "1.5" << "1.5";
    // clang-format on
}

void OptionsRulesTest::widthBox()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QCOMPARE(options::widthBoxText(typed), shown);
    QCOMPARE(options::widthBoxText(shown), shown);
}

// Unlike the typed rule, single digits written from the slider keep their value. "0" and "07"
// still become "1", and "51" becomes "50".
void OptionsRulesTest::writtenWidth_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("seven from the slider") << "7" << "7";
    QTest::newRow("nine from the slider") << "9" << "9";
    QTest::newRow("one") << "1" << "1";
    QTest::newRow("fifty") << "50" << "50";
    QTest::newRow("stored width 0") << "0" << "1";
    QTest::newRow("leading zero is not a width text") << "07" << "1";
    QTest::newRow("51 still held to 50") << "51" << "50";
    QTest::newRow("100 left as written") << "100" << "100";
    // clang-format on
}

void OptionsRulesTest::writtenWidth()
{
    QFETCH(QString, written);
    QFETCH(QString, shown);
    QCOMPARE(options::writtenWidthText(written), shown);
}

// A value is given only when the text reads as a number that rounds into 1..50. Halves round to
// even and letters after a number are ignored. Anything else gives an empty optional, so the
// slider is left where it is.
void OptionsRulesTest::sliderValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<int>>("value");
    const std::optional<int> refused;
    // clang-format off
    QTest::newRow("one") << "1" << std::optional<int>(1);
    QTest::newRow("ten") << "10" << std::optional<int>(10);
    QTest::newRow("fifty") << "50" << std::optional<int>(50);
    QTest::newRow("half rounds to even") << "2.5" << std::optional<int>(2);
    QTest::newRow("one and a half rounds up") << "1.5" << std::optional<int>(2);
    QTest::newRow("number then letters") << "12a" << std::optional<int>(12);
    QTest::newRow("100 refused") << "100" << refused;
    QTest::newRow("51 refused") << "51" << refused;
    QTest::newRow("zero refused") << "0" << refused;
    QTest::newRow("letters read as 0") << "abc" << refused;
    QTest::newRow("out of range reading") << "1e999" << refused;
    // clang-format on
}

void OptionsRulesTest::sliderValue()
{
    QFETCH(QString, text);
    QFETCH(std::optional<int>, value);
    QCOMPARE(options::sliderValueFor(text), value);
}

// Only the run's first open() returns true, and only that opening takes the fixed defaults,
// whatever saved holds.
void OptionsRulesTest::firstOpeningOfEitherDialogFillsDefaults()
{
    const Filling defaults{options::SlotAlignment::Left, options::AngleUnit::Degree, {"0", "0", "0"}, 1, "1"};
    Settings saved;
    saved.mainmenu_alignment = options::SlotAlignment::Middle;
    saved.palette_color = {255, 12.5f, 0};
    saved.palette_drawwidth = 7;

    options::DialogOpenings openings;
    QVERIFY(openings.open());
    QCOMPARE(options::filling(saved, true), defaults);

    // The text format dialog opened first: the options dialog's first opening is a later one.
    QVERIFY(!openings.open());
    QCOMPARE(openings.count(), 2);
    // Nothing saved yet: the store's initial values show as the defaults do, but
    // the slider is left alone (the stored 0 is refused) and the box turns "0" into "1".
    const Filling fresh = options::filling(Settings{}, false);
    QVERIFY(fresh.alignment == options::SlotAlignment::Left);
    QVERIFY(fresh.angleUnit == options::AngleUnit::Degree);
    QCOMPARE(fresh.colourTexts, (std::array<QString, 3>{"0", "0", "0"}));
    QCOMPARE(fresh.sliderValue, std::optional<int>());
    QCOMPARE(options::writtenWidthText(fresh.widthText), QStringLiteral("1"));
}

// A later opening copies the store: the alignment and angle unit as they are, each colour
// component as plain text ("12.5" is not rounded), and the draw width both as a slider value and
// as text.
void OptionsRulesTest::laterOpeningsFillFromTheStore()
{
    Settings saved;
    saved.mainmenu_alignment = options::SlotAlignment::Right;
    saved.calculator_trigonometricfunctions = options::AngleUnit::Gradient;
    saved.palette_color = {255, 12.5f, 0};
    saved.palette_drawwidth = 7;
    const Filling expected{
        options::SlotAlignment::Right, options::AngleUnit::Gradient, {"255", "12.5", "0"}, 7, "7"};
    QCOMPARE(options::filling(saved, false), expected);

    saved.mainmenu_alignment = options::SlotAlignment(3); // no such option: none is turned on
    QVERIFY(!options::filling(saved, false).alignment);
}

// writeChoices works field by field. Red's "abc" does not convert, so the stored red 10 stays;
// blue's "2.5" is written as 2.5 without rounding. The draw width comes from the slider value.
void OptionsRulesTest::saveWritesWhatConverts()
{
    Settings store;
    store.palette_color = {10, 20, 30};
    options::Choices chosen;
    chosen.picturePath = QStringLiteral("/pictures/sky.jpg");
    chosen.alignment = options::SlotAlignment::Right;
    chosen.angleUnit = options::AngleUnit::Gradient;
    chosen.colourTexts = {QStringLiteral("abc"), QStringLiteral("128"), QStringLiteral("2.5")};
    chosen.sliderValue = 12;
    chosen.eraser = false;
    options::writeChoices(store, chosen);

    QCOMPARE(store.mainmenu_backgroundpicture, QStringLiteral("/pictures/sky.jpg"));
    QCOMPARE(store.mainmenu_alignment, options::SlotAlignment::Right);
    QCOMPARE(store.calculator_trigonometricfunctions, options::AngleUnit::Gradient);
    QCOMPARE(store.palette_color, (std::array<float, 3>{10, 128, 2.5f})); // red kept
    QCOMPARE(store.palette_drawwidth, qint16(12));
    QCOMPARE(store.palette_eraser, false);
}

// A Choices with no alignment and no angle unit turned on writes neither, so the earlier Middle
// and Radian survive.
void OptionsRulesTest::saveWithNoOptionOnKeepsStoredChoices()
{
    Settings store;
    store.mainmenu_alignment = options::SlotAlignment::Middle;
    store.calculator_trigonometricfunctions = options::AngleUnit::Radian;
    options::Choices chosen; // design state: no option on, empty boxes, slider at 1
    options::writeChoices(store, chosen);
    QCOMPARE(store.mainmenu_alignment, options::SlotAlignment::Middle);
    QCOMPARE(store.calculator_trigonometricfunctions, options::AngleUnit::Radian);
    QCOMPARE(store.palette_color, (std::array<float, 3>{0, 0, 0}));
    QCOMPARE(store.palette_drawwidth, qint16(1));
    QCOMPARE(store.mainmenu_backgroundpicture, QString());
}

// Runs the slots without a QApplication, which these widget-free checks do not need.
QTEST_APPLESS_MAIN(OptionsRulesTest)
#include "tst_options_rules.moc"
