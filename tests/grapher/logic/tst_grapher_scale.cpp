// The plane's scale (tick steps and texts, which numbers fit), the pointer's
// readout, and the points the report names.
#include "core/logic/numbertext.h"
#include "grapher/logic/commands.h"
#include "grapher/logic/report.h"
#include "grapher/logic/scale.h"

#include <QTest>
#include <cmath>

using grapher::Family;
using grapher::Mode;
using grapher::PointKind;
using grapher::ReportPoint;

// Registering these types with the meta-type system lets QTest data columns and QFETCH carry them
// in QVariant, so the data-driven rows can hold families, modes, coefficient sets and point lists.
Q_DECLARE_METATYPE(Family)
Q_DECLARE_METATYPE(Mode)
Q_DECLARE_METATYPE(grapher::Coefficients)
Q_DECLARE_METATYPE(std::vector<ReportPoint>)

class GrapherScaleTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tickSteps_data();
    void tickSteps();
    void everyZoomGetsAReadableScale();
    void tickTexts_data();
    void tickTexts();
    void crowdedNumbersAreThinned();
    void pointerRounding_data();
    void pointerRounding();
    void pointerAgreesWithCalculate_data();
    void pointerAgreesWithCalculate();
    void reportPoints_data();
    void reportPoints();
    void waveExtremaOnThePlane_data();
    void waveExtremaOnThePlane();
    void seriesFarOffThePlaneMarksNothing();
};

// Each row pairs a zoom `s`, the extent of each half axis, with the tick step expected for it. For
// example, s = 10 with step 2 gives 5 ticks per half, s = 20 with step 2 gives 10, and s = 99999
// with step 20000 gives only 4 (20000 to 80000), the low end the sweep below allows.
void GrapherScaleTest::tickSteps_data()
{
    QTest::addColumn<double>("s");
    QTest::addColumn<double>("step");
    // clang-format off
    QTest::newRow("10: every 2")        << 10.0 << 2.0;
    QTest::newRow("5: every 1")         << 5.0 << 1.0;
    QTest::newRow("20: every 2")        << 20.0 << 2.0;
    QTest::newRow("25: every 5")        << 25.0 << 5.0;
    QTest::newRow("1: every 0.2")       << 1.0 << 0.2;
    QTest::newRow("0.3: every 0.05")    << 0.3 << 0.05;
    QTest::newRow("99999: every 20000") << 99999.0 << 20000.0;
    // A negative zoom yields the same step as its absolute value.
    QTest::newRow("negative mirrors")   << -10.0 << 2.0;
    // A zero zoom yields step 0 rather than any step size.
    QTest::newRow("no plane")           << 0.0 << 0.0;
    // clang-format on
}

void GrapherScaleTest::tickSteps()
{
    QFETCH(double, s);
    QFETCH(double, step);
    // QCOMPARE compares doubles fuzzily, so steps such as 0.2 and 0.05 need not match bit for bit.
    QCOMPARE(grapher::tickStep(s), step);
}

// From the smallest zoom the box accepts to the largest: a 1, 2 or 5 × 10^k
// step with about 5 to 10 ticks on each half axis.
void GrapherScaleTest::everyZoomGetsAReadableScale()
{
    // Multiplying by 1.37 walks roughly three thousand zooms through every decade, with varied
    // leading digits. The loop ends before s reaches infinity, because an overflowed product fails
    // the `< 1.7e308` test.
    for (double s = 1e-99; s < 1.7e308; s *= 1.37) {
        const double step = grapher::tickStep(s);
        // The 1e-9 nudge keeps a step such as 1000, whose log10 may come out a hair under 3, from
        // flooring to 2 and giving mantissa 10. For example, step 0.2 has log10 -0.699, floor -1,
        // so the mantissa is 2.
        const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
        QVERIFY2(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 ||
                     std::fabs(mantissa - 5) < 1e-9,
                 qPrintable(QString::number(s)));
        const auto ticks = grapher::ticks(s);
        // Halving the whole list gives the per-half count. The range 4 to 11 is a little wider
        // than the 5 to 10 of the heading, so cases like s = 99999 (4 ticks) still pass.
        const qsizetype perHalf = ticks.size() / 2;
        QVERIFY2(perHalf >= 4 && perHalf <= 11, qPrintable(QStringLiteral("%1: %2").arg(s).arg(perHalf)));
        for (const grapher::Tick& tick : ticks) {
            // Every tick must lie within the plane. The 1e-12 relative slack absorbs rounding in a
            // tick value that falls on s itself.
            QVERIFY(std::fabs(tick.value) <= s * (1 + 1e-12));
            // Nine characters is the widest text the scale may produce, as in the example.
            QVERIFY2(tick.text.size() <= 9, qPrintable(tick.text)); // "-1.4E+100"
        }
    }
}

// Each row gives a tick value, the step it was placed with, and the text expected.
void GrapherScaleTest::tickTexts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("whole")                << 4.0 << 2.0 << "4";
    QTest::newRow("negative")             << -6.0 << 2.0 << "-6";
    // 3 * 0.1 is stored as 0.30000000000000004. The text must still read 0.3, so the step, not the
    // raw double, decides how many digits appear.
    QTest::newRow("sum of tenths")        << 3 * 0.1 << 0.1 << "0.3";
    QTest::newRow("small")                << 0.0002 << 0.0001 << "0.0002";
    // Large and tiny ticks switch to exponent form, here with no padding in the exponent ("E+10",
    // "E-7").
    QTest::newRow("large in exponent")    << 2e10 << 1e10 << "2E+10";
    QTest::newRow("tiny in exponent")     << -5e-7 << 1e-7 << "-5E-7";
    // This is a tick near the top of the sweep above, where s approaches 1.7e308.
    QTest::newRow("largest zoom")         << 1.2e308 << 2e307 << "1.2E+308";
    // clang-format on
}

void GrapherScaleTest::tickTexts()
{
    QFETCH(double, value);
    QFETCH(double, step);
    QFETCH(QString, text);
    QCOMPARE(grapher::tickText(value, step), text);
}

// Numbers 10 wide every 8: every other one is shown; of those, none that
// leaves the area or touches an obstacle.
void GrapherScaleTest::crowdedNumbersAreThinned()
{
    // The labels at multiples -6 to 6, skipping 0, are 10 wide and centred every 8 units at 100 +
    // 8i, so neighbours overlap by 2.
    std::vector<grapher::LabelBox> labels;
    for (int i = -6; i <= 6; ++i)
        if (i != 0)
            labels.push_back({i, QRectF(100 + 8 * i - 5, 0, 10, 8)});
    const QRectF area(50, -1, 95, 10);  // cuts the numbers at -6 (x 47 .. 57) and +6 (x 143 .. 153)
    const QRectF obstacle(83, 0, 2, 8); // hits the number at -2 (x 79 .. 89)
    // Only the boxes, the area, the obstacle list and the final argument 2 reach visibleLabels.
    // The result is one flag per label, in the same order.
    const std::vector<bool> shown = grapher::visibleLabels(labels, area, {obstacle}, 2);
    std::vector<int> multiples;
    for (size_t i = 0; i < labels.size(); ++i)
        if (shown[i])
            multiples.push_back(labels[i].multiple);
    // Traced: every other label leaves -6, -4, -2, 2, 4, 6. The area cuts -6 and +6, and the
    // obstacle hits -2, so -4, 2 and 4 remain.
    QCOMPARE(multiples, (std::vector<int>{-4, 2, 4}));

    // Room enough: all of them.
    std::vector<grapher::LabelBox> spaced;
    // These labels are 20 apart and 10 wide, leaving 10-unit gaps, all inside a 300-wide area with
    // no obstacles.
    for (int i = 1; i <= 5; ++i)
        spaced.push_back({i, QRectF(20 * i, 0, 10, 8)});
    const std::vector<bool> everyOne = grapher::visibleLabels(spaced, QRectF(0, -1, 300, 10), {}, 2);
    QVERIFY(std::all_of(everyOne.begin(), everyOne.end(), [](bool each) { return each; }));
}

// Rows give a value, the plane units per pixel, and the readout text. The digits follow the pixel
// size: 0.0467 shows hundredths (2.34567 becomes 2.35), and 4.67 shows whole units (-123.4 becomes
// -123).
void GrapherScaleTest::pointerRounding_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("unitsPerPixel");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("zoom 10: hundredths")   << 2.34567 << 0.0467 << "2.35";
    QTest::newRow("zoom 1000: units")      << -123.4 << 4.67 << "-123";
    QTest::newRow("huge zoom")             << 1.23456e305 << 4.6e302 << "1.235E+305";
    // Unlike tick texts, the pointer's exponent has two digits ("E-09") and the mantissa four
    // decimals.
    QTest::newRow("tiny zoom")             << 1.234567e-9 << 4.6e-12 << "1.235E-09";
    // -0.001 rounds to zero at hundredths and must print without a minus sign.
    QTest::newRow("no negative zero")      << -0.001 << 0.0467 << "0";
    // clang-format on
}

void GrapherScaleTest::pointerRounding()
{
    QFETCH(double, value);
    QFETCH(double, unitsPerPixel);
    QFETCH(QString, text);
    QCOMPARE(grapher::pointerText(value, unitsPerPixel), text);
}

// Each row gives a function, a pointer x and the expected f(x). An empty fx checks only agreement,
// and "—" marks an x where the function has no value.
void GrapherScaleTest::pointerAgreesWithCalculate_data()
{
    QTest::addColumn<Family>("family");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<grapher::Coefficients>("coef");
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("fx");
    // clang-format off
    QTest::newRow("line")               << Family::linear << Mode::plain << grapher::Coefficients{1, 1, 0, 0} << 2.0012 << "3";
    // x = 1.998 is shown as 2, so the expected value is |2 - 5| = 3.
    QTest::newRow("|x - 5|")            << Family::linear << Mode::absoluteValue << grapher::Coefficients{1, -5, 0, 0} << 1.998 << "3";
    QTest::newRow("sine at a third")    << Family::sine << Mode::plain << grapher::Coefficients{1, 1, 0, 0} << 0.3333 << "";
    QTest::newRow("log left of 0 fails") << Family::logarithmic << Mode::plain << grapher::Coefficients{2, 0, 0, 0} << -3.0 << "—";
    // clang-format on
}

// The readout's f(x) is Calculate's value at the x the readout shows.
void GrapherScaleTest::pointerAgreesWithCalculate()
{
    QFETCH(Family, family);
    QFETCH(Mode, mode);
    QFETCH(grapher::Coefficients, coef);
    QFETCH(double, x);
    QFETCH(QString, fx);

    // 20 / 428 is about 0.0467, the pixel size of the zoom-10 row above, so x is shown to
    // hundredths.
    const double unitsPerPixel = 20.0 / 428;
    const grapher::PrintedFunction printed{family, mode, coef, 10};
    const grapher::PointerReadout readout = grapher::readPointer(x, -1.5, unitsPerPixel, printed);
    const QString shownX = grapher::pointerText(x, unitsPerPixel);
    // The readout starts with the rounded x and the y as given, separated by three spaces,
    // followed by the f(x) part.
    QVERIFY2(readout.text.startsWith(QStringLiteral("x = %1   y = -1.5   f(x) = ").arg(shownX)),
             qPrintable(readout.text));

    grapher::BoxTexts boxes;
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i] = QString::number(coef[i], 'g', 17);
    // Calculate is given the shown x text, so both sides evaluate the function at the rounded x.
    const grapher::Calculation calculation = grapher::calculate(family, mode, boxes, shownX, coef, true);
    if (fx == QStringLiteral("—")) {
        QVERIFY(!calculation.line);
        QVERIFY(!readout.onCurve);
    } else {
        QVERIFY(calculation.line);
        // The value is the part of Calculate's line after " ] y = ". The readout must end with
        // exactly that text.
        const QString value = calculation.line->section(QStringLiteral(" ] y = "), 1);
        QVERIFY(readout.text.endsWith(QStringLiteral("f(x) = ") + value));
        if (!fx.isEmpty())
            QCOMPARE(value, fx);
        QVERIFY(readout.onCurve);
        // The marker's y, formatted the usual way, must equal Calculate's text, so the marker and
        // the readout agree.
        QCOMPARE(core::numberText(readout.onCurve->y), value);
    }
    if (fx == QStringLiteral("—"))
        QVERIFY(readout.text.endsWith(QStringLiteral("f(x) = —")));

    // Before any graph: coordinates only.
    QCOMPARE(grapher::readPointer(x, -1.5, unitsPerPixel, std::nullopt).text,
             QStringLiteral("x = %1   y = -1.5").arg(shownX));
}

// Rows give a function and the points its report names, in order: y-intercept, zeros, then
// vertices.
void GrapherScaleTest::reportPoints_data()
{
    QTest::addColumn<Family>("family");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<grapher::Coefficients>("coef");
    QTest::addColumn<std::vector<ReportPoint>>("points");

    const auto zero = [](double x) { return ReportPoint{PointKind::zero, x, 0}; };
    const auto intercept = [](double y) { return ReportPoint{PointKind::yIntercept, 0, y}; };
    const auto vertex = [](double x, double y) { return ReportPoint{PointKind::vertex, x, y}; };
    using Points = std::vector<ReportPoint>;
    // clang-format off
    QTest::newRow("line")                    << Family::linear << Mode::plain << grapher::Coefficients{2, -4, 0, 0} << Points{intercept(-4), zero(2)};
    QTest::newRow("|line|")                  << Family::linear << Mode::absoluteValue << grapher::Coefficients{2, -4, 0, 0} << Points{intercept(4), zero(2)};
    // For |x| + 3, the value never drops below 3, so only the intercept is named.
    QTest::newRow("line of |x|, no zero")    << Family::linear << Mode::ofAbsolute << grapher::Coefficients{1, 3, 0, 0} << Points{intercept(3)};
    // x² - 2x - 3 = (x + 1)(x - 3), with zeros -1 and 3 and vertex x = 1, y = 1 - 2 - 3 = -4.
    QTest::newRow("parabola")                << Family::quadratic << Mode::plain << grapher::Coefficients{1, -2, -3, 0} << Points{intercept(-3), zero(-1), zero(3), vertex(1, -4)};
    // For x² - 2|x| - 3, the zeros become ±3 and the vertex is mirrored to x = ±1, both at -4.
    QTest::newRow("parabola of |x|")         << Family::quadratic << Mode::ofAbsolute << grapher::Coefficients{1, -2, -3, 0} << Points{intercept(-3), zero(-3), zero(3), vertex(-1, -4), vertex(1, -4)};
    // x² + 1 stays at or above 1, so |x² + 1| names no zero, only its vertex (0, 1).
    QTest::newRow("|parabola| above the axis") << Family::quadratic << Mode::absoluteValue << grapher::Coefficients{1, 0, 1, 0} << Points{intercept(1), vertex(0, 1)};
    QTest::newRow("cubic")                   << Family::cubic << Mode::plain << grapher::Coefficients{1, -2, 0, 5} << Points{intercept(5)};
    QTest::newRow("exponential")             << Family::exponential << Mode::plain << grapher::Coefficients{2, -1, 0, 0} << Points{intercept(0)};
    QTest::newRow("logarithm names none")    << Family::logarithmic << Mode::plain << grapher::Coefficients{10, 2, 0, 0} << Points{};
    QTest::newRow("tangent names none")      << Family::tangent << Mode::plain << grapher::Coefficients{2, 1, 0, 1} << Points{};
    // A quadratic whose first coefficient is 0 is refused and names nothing.
    QTest::newRow("refused names none")      << Family::quadratic << Mode::plain << grapher::Coefficients{0, 1, 1, 0} << Points{};
    // clang-format on
}

// Built from the report's own values: each point sits on the function.
void GrapherScaleTest::reportPoints()
{
    QFETCH(Family, family);
    QFETCH(Mode, mode);
    QFETCH(grapher::Coefficients, coef);
    QFETCH(std::vector<ReportPoint>, points);
    const grapher::Report report = grapher::buildReport({family, mode, coef});
    QCOMPARE(report.points, points);
    // Non-wave reports carry no point series. Those appear only for the waves tested next.
    QVERIFY(report.series.empty());
    for (const ReportPoint& point : report.points) {
        // Each named point is checked against valueAt, so the expected lists cannot drift from the
        // functions themselves.
        const auto y = grapher::valueAt(family, mode, coef, point.x);
        QVERIFY(y);
        QVERIFY(std::fabs(*y - point.y) < 1e-9);
    }
}

void GrapherScaleTest::waveExtremaOnThePlane_data()
{
    QTest::addColumn<Family>("family");
    QTest::addColumn<grapher::Coefficients>("coef");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("count");
    // clang-format off
    QTest::newRow("sine")                     << Family::sine << grapher::Coefficients{2, 1, 0, 1} << 10.0 << 6;
    QTest::newRow("cosine, ω negative")       << Family::cosine << grapher::Coefficients{-1, -2, 0.5, 0} << 10.0 << 13;
    // At zoom 1000 the extrema are too many to mark, so the count is 0.
    QTest::newRow("too dense to mark")        << Family::sine << grapher::Coefficients{1, 1, 0, 0} << 1000.0 << 0;
    // clang-format on
}

// The wave's extrema (on its symmetry axes, at the ends of its range) on
// the plane of the Print: each on the curve.
void GrapherScaleTest::waveExtremaOnThePlane()
{
    QFETCH(Family, family);
    QFETCH(grapher::Coefficients, coef);
    QFETCH(double, zoom);
    QFETCH(int, count);
    const grapher::Report report = grapher::buildReport({family, Mode::plain, coef});
    QCOMPARE(int(report.series.size()), 1);
    // pointsOf expands the report's single series into concrete points within ±zoom.
    const std::vector<ReportPoint> points = grapher::pointsOf(report.series.front(), zoom);
    QCOMPARE(int(points.size()), count);
    for (const ReportPoint& point : points) {
        QCOMPARE(point.kind, PointKind::extremum);
        QVERIFY(std::fabs(point.x) <= zoom);
        const auto y = grapher::valueAt(family, Mode::plain, coef, point.x);
        QVERIFY(y && std::fabs(*y - point.y) < 1e-9);
        // Each extremum lies exactly |coef[0]| away from coef[3], at the top or bottom of the
        // range.
        QVERIFY(std::fabs(std::fabs(point.y - coef[3]) - std::fabs(coef[0])) < 1e-9);
    }
}

// A series whose first member lies too many steps off the plane to count
// them one by one (whole numbers beyond 2^53) marks nothing, at once.
void GrapherScaleTest::seriesFarOffThePlaneMarksNothing()
{
    // With 3.14159 between members, -1e20 is about 3e19 steps from the plane, beyond 2^53 ≈ 9e15.
    // The near series at -1e3 is about 318 steps away and yields 6 members within ±10.
    const grapher::PointSeries far{PointKind::extremum, -1e20, 3.14159, 1, -1};
    QVERIFY(grapher::pointsOf(far, 10).empty());
    const grapher::PointSeries near{PointKind::extremum, -1e3, 3.14159, 1, -1};
    QCOMPARE(int(grapher::pointsOf(near, 10).size()), 6);
}

// These are logic-only tests, so no QApplication is created.
QTEST_APPLESS_MAIN(GrapherScaleTest)
#include "tst_grapher_scale.moc"
