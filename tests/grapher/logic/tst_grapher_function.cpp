// The grapher's function of a family and mode, its sampling, the plane's pixels
// and what the commands read, decide and write.
#include "core/logic/numbertext.h"
#include "core/logic/steps.h"
#include "grapher/logic/catalogue.h"
#include "grapher/logic/commands.h"
#include "grapher/logic/function.h"
#include "grapher/logic/plane.h"
#include "grapher/logic/report.h"
#include "support_families.h"

#include <QTest>
#include <cmath>

using grapher::BoxTexts;
using grapher::Coefficients;
using grapher::Family;
using grapher::GraphPoint;
using grapher::Mode;
using grapher::Plane;
using grapher::Title;

// These declarations let data columns carry the grapher's own types and the optional expected
// results.
Q_DECLARE_METATYPE(Coefficients)
Q_DECLARE_METATYPE(Title)
Q_DECLARE_METATYPE(BoxTexts)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<QPoint>)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {
using namespace families;

// An empty optional, which the rows use for a value that must fail.
const std::optional<double> fails;
// π/2 to full double precision, so that sin and cos land on their extreme values.
constexpr double halfPi = 1.5707963267948966;

// A relative tolerance of 1e-12, which becomes absolute below magnitude 1. For example, b = 3
// allows a difference of 3e-12, and b = 0.5 allows 1e-12.
bool near(double a, double b)
{
    return std::fabs(a - b) <= 1e-12 * std::max(1.0, std::fabs(b));
}

// Builds the four coefficient box texts from UTF-8. Boxes that are not given stay empty, as a box
// the user left blank would be.
BoxTexts boxes(const char* a, const char* b, const char* c = "", const char* d = "")
{
    return {QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(c), QString::fromUtf8(d)};
}
} // namespace

class GrapherFunctionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void indices();
    void reportAgreesWithFunction();
    void evaluate_data();
    void evaluate();
    void samplingCoversTheSquare_data();
    void samplingCoversTheSquare();
    void samplingSkipsUndefinedPoints();
    void pixels_data();
    void pixels();
    void readings();
    void zoomBox_data();
    void zoomBox();
    void refusals_data();
    void refusals();
    void print_data();
    void print();
    void calculate_data();
    void calculate();
};

// The family list and the mode row reach exactly the rows there are.
void GrapherFunctionTest::indices()
{
    // familyAt accepts exactly the indices 0 .. 7. Index 7 is the last family, and -1 and 8 give
    // nothing.
    QCOMPARE(grapher::familyAt(0), std::optional(linear));
    QCOMPARE(grapher::familyAt(7), std::optional(logarithmic));
    QCOMPARE(grapher::familyAt(-1), std::nullopt);
    QCOMPARE(grapher::familyAt(8), std::nullopt);
    // Modes run from 0 to 2, so index 3 is past the end.
    QCOMPARE(grapher::modeAt(2), std::optional(fAbsX));
    QCOMPARE(grapher::modeAt(3), std::nullopt);
    // For every family index, rowOf returns the catalogue row that names that same family.
    for (int i = 0; i < grapher::familyCount; ++i)
        QCOMPARE(grapher::rowOf(Family(i)).family, Family(i));
}

// A row's function and its report describe the same function: where the
// report gives the value at x = 0, it is f(0) in every mode the row allows.
void GrapherFunctionTest::reportAgreesWithFunction()
{
    // This is the exact start of the report's y-intercept line; the rest of the line is the number
    // text.
    const QString prefix = QStringLiteral("    [ x = 0 ] y = ");
    // Coefficients of mixed signs and fractions. Families that read fewer than four coefficients
    // simply ignore the extra ones.
    const Coefficients sets[] = {{2, -3, 1, 5}, {-0.5, 4, -2, -1}, {3, 0.25, 0, 2}};
    int compared = 0;
    for (int i = 0; i < grapher::familyCount; ++i)
        for (int m = 0; m < grapher::modeCount; ++m)
            for (const Coefficients& coef : sets) {
                const Family family = Family(i);
                const Mode mode = Mode(m);
                // A refused set has no report, so it is skipped.
                if (grapher::refuses(family, coef))
                    continue;
                const grapher::Report report = grapher::buildReport({family, mode, coef});
                for (const QString& line : report.lines)
                    if (line.startsWith(prefix)) {
                        const auto y = grapher::valueAt(family, mode, coef, 0);
                        QVERIFY(y);
                        // The texts are compared rather than the numbers, so the formatting must
                        // match as well as the value.
                        QCOMPARE(line.mid(prefix.size()), core::numberText(*y));
                        ++compared;
                    }
            }
    // If the prefix above ever stopped matching, no line would be compared and the loop would pass
    // without checking anything. This count guards against that.
    QVERIFY(compared > 20);
}

// Each row gives a family, a mode, coefficients, x, and the expected y, or empty where evaluation
// must fail.
void GrapherFunctionTest::evaluate_data()
{
    QTest::addColumn<Family>("family");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<Coefficients>("coef");
    QTest::addColumn<double>("x");
    QTest::addColumn<std::optional<double>>("y");

    // clang-format off
    QTest::newRow("linear")                   << linear << fx << Coefficients{1, 1, 0, 0} << 2.0 << std::optional(3.0);
    // |2 - 5| = 3.
    QTest::newRow("linear |f(x)|")            << linear << absFx << Coefficients{1, -5, 0, 0} << 2.0 << std::optional(3.0);
    // 2·|-3| + 1 = 7.
    QTest::newRow("linear f(|x|)")            << linear << fAbsX << Coefficients{2, 1, 0, 0} << -3.0 << std::optional(7.0);
    // The coefficients are a, b, c: 0.25 - 1.5 + 2 = 0.75.
    QTest::newRow("quadratic")                << quadratic << fx << Coefficients{1, -3, 2, 0} << 0.5 << std::optional(0.75);
    // 2.25 - 4.5 + 2 = -0.25, and its absolute value is 0.25.
    QTest::newRow("quadratic |f(x)|")         << quadratic << absFx << Coefficients{1, -3, 2, 0} << 1.5 << std::optional(0.25);
    // 1·1 + 2·1 = 3, using |-1| = 1.
    QTest::newRow("quadratic f(|x|)")         << quadratic << fAbsX << Coefficients{1, 2, 0, 0} << -1.0 << std::optional(3.0);
    // -8 - (-2) + 1 = -5.
    QTest::newRow("cubic")                    << cubic << fx << Coefficients{1, 0, -1, 1} << -2.0 << std::optional(-5.0);
    // The cubic ignores the absolute-value mode: the value stays negative, -5, not 5.
    QTest::newRow("cubic ignores |f(x)|")     << cubic << absFx << Coefficients{1, 0, -1, 1} << -2.0 << std::optional(-5.0);
    // The coefficients are A, ω, φ, d: 2·sin(π/2) + 1 = 3.
    QTest::newRow("sine")                     << sine << fx << Coefficients{2, 1, 0, 1} << halfPi << std::optional(3.0);
    QTest::newRow("sine with phase")          << sine << fx << Coefficients{1, 2, halfPi, 0} << 0.0 << std::optional(1.0);
    // If the mode were applied, the result would be cos(π/2 + π/2) = -1. Ignoring it gives
    // cos(-π/2 + π/2) = 1.
    QTest::newRow("cosine ignores f(|x|)")    << cosine << fAbsX << Coefficients{1, 1, halfPi, 0} << -halfPi << std::optional(1.0);
    // 2·tan 0 + 0.5 = 0.5.
    QTest::newRow("tangent")                  << tangent << fx << Coefficients{2, 1, 0, 0.5} << 0.0 << std::optional(0.5);
    // The coefficients are base and shift: 2³ + 1 = 9.
    QTest::newRow("exponential")              << exponential << fx << Coefficients{2, 1, 0, 0} << 3.0 << std::optional(9.0);
    // 2⁻¹ + 1 = 1.5.
    QTest::newRow("exponential below 0")      << exponential << fx << Coefficients{2, 1, 0, 0} << -1.0 << std::optional(1.5);
    // |2 - 5| = 3.
    QTest::newRow("exponential |f(x)|")       << exponential << absFx << Coefficients{2, -5, 0, 0} << 1.0 << std::optional(3.0);
    // 2^|-3| = 8.
    QTest::newRow("exponential f(|x|)")       << exponential << fAbsX << Coefficients{2, 0, 0, 0} << -3.0 << std::optional(8.0);
    // log₂ 8 + 1 = 4.
    QTest::newRow("logarithm")                << logarithmic << fx << Coefficients{2, 1, 0, 0} << 8.0 << std::optional(4.0);
    // log base 0.5 of 8 is -3; the absolute value makes it 3.
    QTest::newRow("logarithm |f(x)|")         << logarithmic << absFx << Coefficients{0.5, 0, 0, 0} << 8.0 << std::optional(3.0);
    // log₂ |-8| = 3.
    QTest::newRow("logarithm f(|x|)")         << logarithmic << fAbsX << Coefficients{2, 0, 0, 0} << -8.0 << std::optional(3.0);
    // Where f is undefined the value fails.
    QTest::newRow("logarithm of a negative")  << logarithmic << fx << Coefficients{2, 0, 0, 0} << -8.0 << fails;
    QTest::newRow("logarithm of zero")        << logarithmic << fAbsX << Coefficients{2, 0, 0, 0} << 0.0 << fails;
    // With base 1 the divisor ln 1 is 0, so any x fails.
    QTest::newRow("logarithm base 1")         << logarithmic << fx << Coefficients{1, 0, 0, 0} << 2.0 << fails;
    // At x = 1 this is 0 / 0, which still fails and does not come out as some number.
    QTest::newRow("logarithm base 1 at x 1")  << logarithmic << fx << Coefficients{1, 0, 0, 0} << 1.0 << fails;
    QTest::newRow("logarithm negative base")  << logarithmic << fx << Coefficients{-2, 0, 0, 0} << 2.0 << fails;
    // A negative base works for a whole exponent: (-2)³ = -8.
    QTest::newRow("negative base, whole x")   << exponential << fx << Coefficients{-2, 0, 0, 0} << 3.0 << std::optional(-8.0);
    // (-2)^0.5 has no real value, so it fails.
    QTest::newRow("negative base, half x")    << exponential << fx << Coefficients{-2, 0, 0, 0} << 0.5 << fails;
    // 0⁻¹ is a division by zero, so it fails.
    QTest::newRow("zero to a negative power") << exponential << fx << Coefficients{0, 0, 0, 0} << -1.0 << fails;
    QTest::newRow("zero to a positive power") << exponential << fx << Coefficients{0, 0, 0, 0} << 2.0 << std::optional(0.0);
    // 10⁴⁰⁰ is far past the largest double, about 1.8e308.
    QTest::newRow("power overflows")          << exponential << fx << Coefficients{10, 0, 0, 0} << 400.0 << fails;
    // (1e200)² = 1e400 overflows.
    QTest::newRow("square overflows")         << quadratic << fx << Coefficients{1, 0, 0, 0} << 1e200 << fails;
    // (1e103)³ = 1e309 overflows, which is just past the largest double.
    QTest::newRow("cube overflows")           << cubic << fx << Coefficients{1, 0, 0, 0} << 1e103 << fails;
    // Each term is finite, but their sum, 2e308, is not.
    QTest::newRow("sum overflows")            << linear << fx << Coefficients{1e308, 1e308, 0, 0} << 1.0 << fails;
    // ω·x = 1e309 is already infinite before sin is taken.
    QTest::newRow("sine argument overflows")  << sine << fx << Coefficients{1, 1e308, 0, 0} << 10.0 << fails;
    // clang-format on
}

void GrapherFunctionTest::evaluate()
{
    QFETCH(Family, family);
    QFETCH(Mode, mode);
    QFETCH(Coefficients, coef);
    QFETCH(double, x);
    QFETCH(std::optional<double>, y);

    // The Calculate path goes through core::Steps. For the rows that must fail, value is expected
    // to give an empty result rather than a number.
    core::Steps run;
    const auto checked = run.value([&] { return grapher::evaluate(family, mode, coef, x).value(); });
    // valueAt is the path the sampling uses; both paths must agree on whether a value exists.
    const auto sampled = grapher::valueAt(family, mode, coef, x);
    QCOMPARE(checked.has_value(), y.has_value());
    QCOMPARE(sampled.has_value(), y.has_value());
    if (y) {
        // On failure, the message prints the computed value to 17 significant digits, so the
        // difference shows.
        QVERIFY2(near(*checked, *y), qPrintable(QString::number(*checked, 'g', 17)));
        QCOMPARE(*sampled, *checked); // the sampling computes exactly what Calculate does
    }
}

// The zooms run from 1e-9 up to 1e308, where 2·s would no longer fit in a double.
void GrapherFunctionTest::samplingCoversTheSquare_data()
{
    QTest::addColumn<double>("s");
    QTest::newRow("zoom 10") << 10.0;
    QTest::newRow("zoom 0.3") << 0.3;
    QTest::newRow("largest zoom box") << 99999.0;
    QTest::newRow("tiny zoom") << 1e-9;
    QTest::newRow("zoom at the edge of range") << 1e308;
}

void GrapherFunctionTest::samplingCoversTheSquare()
{
    QFETCH(double, s);
    // y = x, so every sample is defined and its y equals its x.
    const auto points = grapher::sample(linear, fx, {1, 0, 0, 0}, s);
    // 2 × 10000 steps from -s reach +s, give or take the rounding of the sum.
    QVERIFY2(points.size() == 20000 || points.size() == 20001, qPrintable(QString::number(points.size())));
    // The first sample is exactly -s, not -s plus some rounding.
    QCOMPARE(points.front(), (GraphPoint{-s, -s}));
    QVERIFY(points.back().x <= s);
    // Adjacent samples are s/10000 apart. For example, s = 10 gives steps of 0.001.
    QVERIFY(near(points[1].x - points[0].x, s / 10000));
    // Half the samples lie left of 0, give or take the one that rounding may place at or just past
    // 0.
    const auto left =
        std::count_if(points.begin(), points.end(), [](const GraphPoint& p) { return p.x < 0; });
    QVERIFY(std::abs(int(left) - 10000) <= 1);
}

void GrapherFunctionTest::samplingSkipsUndefinedPoints()
{
    // log₂ x is undefined for x ≤ 0, so only the right half of -10 .. 10 survives: about 10000
    // points.
    const auto logarithm = grapher::sample(logarithmic, fx, {2, 0, 0, 0}, 10);
    QVERIFY(std::all_of(logarithm.begin(), logarithm.end(), [](const GraphPoint& p) { return p.x > 0; }));
    QVERIFY(std::abs(int(logarithm.size()) - 10000) <= 1);

    // Overflowing samples go, the rest stay.
    const auto steep = grapher::sample(exponential, fx, {1e10, 0, 0, 0}, 99999);
    QVERIFY(!steep.empty());
    QVERIFY(steep.size() < 20000);
    QVERIFY(std::all_of(steep.begin(), steep.end(), [](const GraphPoint& p) { return std::isfinite(p.y); }));

    // A zero or negative zoom gives no samples at all.
    QVERIFY(grapher::sample(linear, fx, {1, 0, 0, 0}, -5).empty());
    QVERIFY(grapher::sample(linear, fx, {1, 0, 0, 0}, 0).empty());
}

// Each row gives a zoom s, a point (x, y) and the pixel expected on a 428 × 361 plane, or no pixel
// when the point falls outside it.
void GrapherFunctionTest::pixels_data()
{
    QTest::addColumn<double>("s");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<std::optional<QPoint>>("pixel");

    const std::optional<QPoint> outside;
    // clang-format off
    QTest::newRow("top left corner")          << 10.0 << -10.0 << 10.0 << std::optional(QPoint(0, 0));
    // 428 / 2 = 214, and 361 / 2 = 180.5, truncated to 180.
    QTest::newRow("origin")                   << 10.0 << 0.0 << 0.0 << std::optional(QPoint(214, 180));
    // The last column is 427 and the last row is 360, one less than the width and the height.
    QTest::newRow("just inside bottom right") << 10.0 << 9.99 << -9.99 << std::optional(QPoint(427, 360));
    // x = s maps to column 428, which is one past the last, so the right edge is excluded.
    QTest::newRow("right edge is outside")    << 10.0 << 10.0 << 0.0 << outside;
    QTest::newRow("left of the plane")        << 10.0 << -10.001 << 0.0 << outside;
    QTest::newRow("far above")                << 10.0 << 0.0 << 1e300 << outside;
    // 5e307 lies three quarters of the way across -1e308 .. 1e308, and 0.75 · 428 = 321. The
    // mapping must reach this without computing an infinite 2·s.
    QTest::newRow("huge zoom, no overflow")   << 1e308 << 5e307 << 0.0 << std::optional(QPoint(321, 180));
    // 1e308 / 1e-9 overflows a double, so the point is outside and yields no pixel.
    QTest::newRow("tiny zoom, huge y")        << 1e-9 << 0.0 << 1e308 << outside;
    // With s = -5, the point (5, -5) is expected at the top-left pixel, where (-5, 5) would go for
    // s = 5.
    QTest::newRow("negative zoom mirrors")    << -5.0 << 5.0 << -5.0 << std::optional(QPoint(0, 0));
    // A zero zoom maps no point at all, not even the origin.
    QTest::newRow("no zoom, no pixel")        << 0.0 << 0.0 << 0.0 << outside;
    // clang-format on
}

void GrapherFunctionTest::pixels()
{
    QFETCH(double, s);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(std::optional<QPoint>, pixel);
    const Plane plane(s, 428, 361);
    QCOMPARE(plane.pixel(x, y), pixel);
    // The origin pixel depends only on the plane's size. It stays (214, 180) for a zero or
    // negative zoom too.
    QCOMPARE(plane.origin(), QPoint(214, 180));
}

void GrapherFunctionTest::readings()
{
    // Print reads every box leniently; a number beyond range keeps the old value.
    QCOMPARE(grapher::readCoefficients(boxes("1", "abc", " 2.5", "1e999"), {9, 9, 9, 9}),
             (Coefficients{1, 0, 2.5, 9}));
    // "-0" reads as 0, a lone point reads as 0, and trailing letters are dropped from "3e2x". An
    // empty box reads as 0 rather than keeping its old value.
    QCOMPARE(grapher::readCoefficients(boxes("-0", ".", "3e2x", ""), {9, 9, 9, 9}),
             (Coefficients{0, 0, 300, 0}));
    // Calculate reads the fourth box strictly.
    QCOMPARE(grapher::readCalculateCoefficients(boxes("1", "2", "3", ""), {0, 0, 0, 7}),
             (Coefficients{1, 2, 3, 7}));
    // "4x" fails the strict reading, so d stays 7 while the other three boxes are still read
    // leniently.
    QCOMPARE(grapher::readCalculateCoefficients(boxes("1", "2", "3", "4x"), {0, 0, 0, 7}),
             (Coefficients{1, 2, 3, 7}));
    // Blank first boxes become 0, not the old 5. The strict reading still allows the spaces around
    // "4".
    QCOMPARE(grapher::readCalculateCoefficients(boxes("", "", "", " 4 "), {5, 5, 5, 7}),
             (Coefficients{0, 0, 0, 4}));

    // The lenient reading keeps the leading number, while a value beyond range gives nothing. The
    // strict reading rejects trailing letters but allows surrounding spaces.
    QCOMPARE(grapher::lenientZoom(QStringLiteral("12abc")), std::optional(12.0));
    QCOMPARE(grapher::lenientZoom(QStringLiteral("9e999")), std::nullopt);
    QCOMPARE(grapher::strictZoom(QStringLiteral("12abc")), std::nullopt);
    QCOMPARE(grapher::strictZoom(QStringLiteral(" 5 ")), std::optional(5.0));
}

// typed is what the user entered, kept is what the zoom box then holds, and accepted is whether
// that kept text is a usable zoom.
void GrapherFunctionTest::zoomBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("accepted");
    // clang-format off
    QTest::newRow("ten")               << "10" << "10" << true;
    // Empty, zero and non-numeric entries are all replaced by "1".
    QTest::newRow("empty")             << "" << "1" << true;
    QTest::newRow("zero")              << "0" << "1" << true;
    QTest::newRow("minus zero")        << "-0" << "1" << true;
    QTest::newRow("zero with a point") << "0.0" << "1" << true;
    QTest::newRow("lone sign")         << "-" << "1" << true;
    QTest::newRow("lone point")        << "." << "1" << true;
    QTest::newRow("letters")           << "abc" << "1" << true;
    // A negative zoom stays in the box as typed, but it is not accepted.
    QTest::newRow("negative")          << "-5" << "-5" << false;
    QTest::newRow("tiny")              << "1e-99" << "1e-99" << true;
    // A value beyond range also stays as typed and is not accepted.
    QTest::newRow("beyond range")      << "9e999" << "9e999" << false;
    // Trailing letters stay in the box, yet the leading 5 makes the text acceptable.
    QTest::newRow("number and letters")<< "5abc" << "5abc" << true;
    // clang-format on
}

void GrapherFunctionTest::zoomBox()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(bool, accepted);
    QCOMPARE(grapher::zoomBoxText(typed), kept);
    // zoomAccepted is applied to the text the box keeps, not to what was typed.
    QCOMPARE(grapher::zoomAccepted(kept), accepted);
}

// A family refuses a leading coefficient of zero (k, a or A), a cosine ω of zero, an exponential
// base of 1 or less than or equal to 0, and a logarithm base of 1.
void GrapherFunctionTest::refusals_data()
{
    QTest::addColumn<Family>("family");
    QTest::addColumn<Coefficients>("coef");
    QTest::addColumn<bool>("refused");
    // clang-format off
    QTest::newRow("linear k = 0")          << linear << Coefficients{0, 2, 0, 0} << true;
    QTest::newRow("linear k = -1")         << linear << Coefficients{-1, 0, 0, 0} << false;
    QTest::newRow("quadratic a = 0")       << quadratic << Coefficients{0, 1, 1, 0} << true;
    QTest::newRow("cubic a = 0")           << cubic << Coefficients{0, 1, 1, 1} << true;
    QTest::newRow("cubic a = 1")           << cubic << Coefficients{1, 0, 0, 0} << false;
    QTest::newRow("sine A = 0")            << sine << Coefficients{0, 1, 0, 0} << true;
    QTest::newRow("cosine ω = 0")          << cosine << Coefficients{1, 0, 0, 0} << true;
    QTest::newRow("tangent A, ω given")    << tangent << Coefficients{1, 1, 0, 0} << false;
    QTest::newRow("exponential a = 1")     << exponential << Coefficients{1, 0, 0, 0} << true;
    QTest::newRow("exponential a = -2")    << exponential << Coefficients{-2, 0, 0, 0} << true;
    QTest::newRow("exponential a = 0")     << exponential << Coefficients{0, 0, 0, 0} << true;
    // A positive base other than 1 is accepted, even when it is below 1.
    QTest::newRow("exponential a = 0.5")   << exponential << Coefficients{0.5, 0, 0, 0} << false;
    QTest::newRow("logarithm a = 1")       << logarithmic << Coefficients{1, 0, 0, 0} << true;
    QTest::newRow("logarithm a = 2")       << logarithmic << Coefficients{2, 0, 0, 0} << false;
    // clang-format on
}

// One rule refuses: Print draws nothing and shows "Not a Function", and the
// report has no lines, exactly for the coefficients the family refuses.
void GrapherFunctionTest::refusals()
{
    QFETCH(Family, family);
    QFETCH(Coefficients, coef);
    QFETCH(bool, refused);
    QCOMPARE(grapher::refuses(family, coef), refused);
    const grapher::Report report = grapher::buildReport({family, Mode::plain, coef});
    QCOMPARE(report.valid, !refused);
    QCOMPARE(report.lines.isEmpty(), refused);

    // The state starts with plotted set, so a refusal must clear it rather than leave it as it
    // was.
    grapher::State before;
    before.family = family;
    before.plotted = true;
    BoxTexts texts;
    // The coefficients are written with 17 significant digits, so print reads back exactly the
    // same doubles that refuses saw.
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = QString::number(coef[i], 'g', 17);
    const grapher::Printed printed = grapher::print(before, texts, QStringLiteral("10"));
    QCOMPARE(printed.refused, refused);
    QCOMPARE(printed.plotted, !refused);
    QCOMPARE(printed.state.plotted, !refused);
    QCOMPARE(printed.state.title, refused ? Title::notAFunction : Title::formula);
    QCOMPARE(printed.points.empty(), refused);
    // The lines print returns are exactly the report's lines, so print adds nothing of its own.
    QCOMPARE(printed.lines, report.lines);
}

// Print's outcome by zoom, coefficients and what the title showed before.
void GrapherFunctionTest::print_data()
{
    // boxTexts and zoom are the typed inputs and titleBefore is the previous title. The rest is
    // the expected outcome, starting from a previous zoom of 7.
    QTest::addColumn<BoxTexts>("boxTexts");
    QTest::addColumn<QString>("zoom");
    QTest::addColumn<Title>("titleBefore");
    QTest::addColumn<Title>("title");
    QTest::addColumn<double>("zoomAfter");
    QTest::addColumn<bool>("plotted");
    QTest::addColumn<bool>("refused");

    const Title formula = Title::formula;
    const Title notAFunction = Title::notAFunction;
    const Title zoomError = Title::zoomError;
    // clang-format off
    QTest::newRow("graph")                      << boxes("1", "1") << "10" << formula << formula << 10.0 << true << false;
    // The leading 4 of "4x" is used as the zoom.
    QTest::newRow("zoom read leniently")        << boxes("1", "1") << "4x" << formula << formula << 4.0 << true << false;
    // A negative zoom is stored as -5 even though it is refused, and nothing is drawn.
    QTest::newRow("negative zoom refused")      << boxes("1", "1") << "-5" << formula << zoomError << -5.0 << false << false;
    // "9e999" cannot be read, so the zoom stays at its previous value, 7.
    QTest::newRow("zoom beyond range kept")     << boxes("1", "1") << "9e999" << formula << zoomError << 7.0 << false << false;
    QTest::newRow("zoom error stays till a good zoom") << boxes("1", "1") << "-5" << zoomError << zoomError << -5.0 << false << false;
    QTest::newRow("good zoom ends the error")   << boxes("1", "1") << "10" << zoomError << formula << 10.0 << true << false;
    // A refused function gives the "Not a Function" title while the zoom is still good.
    QTest::newRow("refused with a good zoom")   << boxes("0", "1") << "10" << formula << notAFunction << 10.0 << false << true;
    // The refusal's title wins over a bad zoom, and the bad zoom -5 is still stored.
    QTest::newRow("refused with a bad zoom")    << boxes("0", "1") << "-5" << zoomError << notAFunction << -5.0 << false << true;
    // clang-format on
}

void GrapherFunctionTest::print()
{
    QFETCH(BoxTexts, boxTexts);
    QFETCH(QString, zoom);
    QFETCH(Title, titleBefore);
    QFETCH(Title, title);
    QFETCH(double, zoomAfter);
    QFETCH(bool, plotted);
    QFETCH(bool, refused);

    grapher::State before;
    // 7 is the value the "beyond range" row expects the zoom to keep.
    before.zoom = 7;
    before.title = titleBefore;
    const grapher::Printed printed = grapher::print(before, boxTexts, zoom);
    QCOMPARE(printed.state.title, title);
    QCOMPARE(printed.state.zoom, zoomAfter);
    QCOMPARE(printed.plotted, plotted);
    QCOMPARE(printed.refused, refused);
    QCOMPARE(printed.points.empty(), !plotted);
    QCOMPARE(printed.lines.isEmpty(), !plotted);
    QCOMPARE(printed.state.plotted, plotted); // a refused zoom leaves it as it was (false here)
    // The coefficients are read leniently and stored even when nothing is plotted, falling back to
    // the state's previous ones.
    QCOMPARE(printed.state.coef, grapher::readCoefficients(boxTexts, before.coef));
    if (plotted) {
        // boxes("1", "1") gives k = 1 and b = 1.
        QCOMPARE(printed.lines.first(), QStringLiteral("y = 1 x + 1"));
        // The first sample is at x = -zoom, where y = x + 1 = 1 - zoom.
        QCOMPARE(printed.points.front(), (GraphPoint{-zoomAfter, 1 - zoomAfter}));
    }
    // The default State is expected to hold the linear family, whose formula title is "y = k x +
    // b".
    QCOMPARE(grapher::titleText(printed.state), title == Title::formula ? QStringLiteral("y = k x + b")
                                                : title == Title::zoomError
                                                    ? QStringLiteral("Error : Zoom")
                                                    : QStringLiteral("Not a Function"));
}

// x is the typed x text, and plotted says whether a graph exists yet. line is the line Calculate
// should add, or empty when it adds none.
void GrapherFunctionTest::calculate_data()
{
    QTest::addColumn<Family>("family");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<BoxTexts>("boxTexts");
    QTest::addColumn<QString>("x");
    QTest::addColumn<bool>("plotted");
    QTest::addColumn<std::optional<QString>>("line");

    const std::optional<QString> none;
    const auto line = [](const char* text) { return std::optional(QString::fromUtf8(text)); };
    // clang-format off
    QTest::newRow("y = x + 1 at 2")          << linear << fx << boxes("1", "1") << "2" << true << line("    [ x = 2 ] y = 3");
    QTest::newRow("|x - 5| at 2")            << linear << absFx << boxes("1", "-5") << "2" << true << line("    [ x = 2 ] y = 3");
    // Before any graph, Calculate adds no line.
    QTest::newRow("nothing before a graph")  << linear << fx << boxes("1", "1") << "2" << false << none;
    // An empty x, a non-numeric x and an x beyond range all read as 0.
    QTest::newRow("empty x is 0")            << linear << fx << boxes("1", "1") << "" << true << line("    [ x = 0 ] y = 1");
    QTest::newRow("x in letters is 0")       << linear << fx << boxes("1", "1") << "abc" << true << line("    [ x = 0 ] y = 1");
    // Here y = 1·(-0) + (-0), which is -0, and both numbers must show as "0".
    QTest::newRow("minus zero shows as 0")   << linear << fx << boxes("1", "-0") << "-0" << true << line("    [ x = 0 ] y = 0");
    QTest::newRow("x beyond range reads 0")  << linear << fx << boxes("1", "1") << "1e999" << true << line("    [ x = 0 ] y = 1");
    QTest::newRow("third in number text")    << linear << fx << boxes("1", "0") << "0.1" << true << line("    [ x = 0.1 ] y = 0.1");
    // (1e100)² = 1e200; both numbers are written in exponent form.
    QTest::newRow("large in exponent form")  << quadratic << fx << boxes("1", "", "") << "1e100" << true << line("    [ x = 1E+100 ] y = 1E+200");
    // (1e308)² overflows, so no line is added.
    QTest::newRow("overflow adds nothing")   << quadratic << fx << boxes("1", "", "") << "1e308" << true << none;
    // log₂(-1) is undefined, so no line is added.
    QTest::newRow("undefined adds nothing")  << logarithmic << fx << boxes("2", "0") << "-1" << true << none;
    QTest::newRow("logarithm at 8")          << logarithmic << fx << boxes("2", "0") << "8" << true << line("    [ x = 8 ] y = 3");
    // The fourth box is read strictly: an empty one keeps d = 5 from before.
    QTest::newRow("empty d keeps its value") << cubic << fx << boxes("1", "", "", "") << "0" << true << line("    [ x = 0 ] y = 5");
    // 1 + 0 + 0 + 2 = 3.
    QTest::newRow("d typed")                 << cubic << fx << boxes("1", "", "", "2") << "1" << true << line("    [ x = 1 ] y = 3");
    // clang-format on
}

void GrapherFunctionTest::calculate()
{
    QFETCH(Family, family);
    QFETCH(Mode, mode);
    QFETCH(BoxTexts, boxTexts);
    QFETCH(QString, x);
    QFETCH(bool, plotted);
    QFETCH(std::optional<QString>, line);

    // Leniently read blank boxes become 0, so the 9s here never appear in a result. Only d = 5 can
    // survive, through a blank fourth box.
    const Coefficients before{9, 9, 9, 5};
    const grapher::Calculation result = grapher::calculate(family, mode, boxTexts, x, before, plotted);
    QCOMPARE(result.line, line);
    // The returned coefficients are the strictly read ones in every row, including those that add
    // no line.
    QCOMPARE(result.coef, grapher::readCalculateCoefficients(boxTexts, before));
}

// These tests build no widgets, so no application object is created.
QTEST_APPLESS_MAIN(GrapherFunctionTest)
#include "tst_grapher_function.moc"
