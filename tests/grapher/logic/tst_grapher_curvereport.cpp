// The report of a typed function: its lines and marked points against
// functions whose zeros, poles, gaps, turns and meeting points are known.
#include "grapher/logic/commands.h"
#include "grapher/logic/curvereport.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

using grapher::PointKind;
using grapher::ReportPoint;
using grapher::TypedCurve;

// Registering the function type lets the *_data slots store lambdas in a column. Each row wraps
// its lambda in RealFunction explicitly so the stream operator gets this exact type.
Q_DECLARE_METATYPE(grapher::RealFunction)

namespace {

// The default view for reportOf runs x and y from -10 to 10. It fixes the "In view : -10 ≤ x ≤ 10"
// line and the interval ends that the tables expect.
const grapher::ViewBox square{-10, 10, -10, 10};
// Serves both as the value of a function defined nowhere and as a view bound that is not a number.
const double notANumber = std::numeric_limits<double>::quiet_NaN();

// The typed text and f form the curve being reported. others are the curves checked for
// intersections and shared stretches, and view defaults to square.
grapher::CurveReport reportOf(const QString& text, const grapher::RealFunction& f,
                              const std::vector<TypedCurve>& others = {},
                              const grapher::ViewBox& view = square)
{
    return grapher::buildCurveReport({text, f}, others, view);
}

// The lines as one text, for the failure message.
QByteArray shown(const QStringList& lines)
{
    // Each line is shown ending in "|" so that the trailing spaces many expected lines carry stay
    // visible in a failure message.
    return ("\n" + lines.join(QStringLiteral("|\n"))).toUtf8();
}

// A marked point of the kind, nearest to x.
std::optional<ReportPoint> pointNear(const std::vector<ReportPoint>& points, PointKind kind, double x)
{
    // Stays empty when no point has the kind. On a tie the earlier point is kept, because only a
    // strictly smaller distance replaces best.
    std::optional<ReportPoint> best;
    for (const ReportPoint& p : points)
        if (p.kind == kind && (!best || std::fabs(p.x - x) < std::fabs(best->x - x)))
            best = p;
    return best;
}

bool close(double a, double b)
{
    // The tolerance is relative for |b| above 1 and absolute 1e-9 below, so a comparison against 0
    // still works. For example, b = 1000 allows a difference of 1e-6.
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b));
}

} // namespace

// Each slot builds a report for functions whose features are known and checks its text lines, its
// marked points, or both. Each *_data slot feeds the slot of the same name row by row.
class CurveReportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void knownLines_data();
    void knownLines();
    void valuesToTheLastDigits();
    void touchingZerosAreFound_data();
    void touchingZerosAreFound();
    void intersections();
    void onlyWhatTheViewShows();
    void manyOfAKindAreCounted();
    void markedPointsAreNamed();
    void shortDecimalZerosReadExactly();
    void viewsThatShowNothing_data();
    void viewsThatShowNothing();
};

void CurveReportTest::knownLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<grapher::RealFunction>("f");
    QTest::addColumn<QStringList>("present"); // in this order, not necessarily adjacent
    QTest::addColumn<QStringList>("absent");  // no line begins with any of these

    // (x+1)(x-3) gives zeros -1 and 3, y-intercept -3 and vertex (1, -4). Zeros are numbered from
    // the left as x ( 0 ), x ( 1 ).
    const grapher::RealFunction parabola = [](double x) { return x * x - 2 * x - 3; };
    QTest::newRow("x^2-2x-3") << "x^2-2x-3" << parabola
                              << QStringList{"f(x) = x^2-2x-3",
                                             "    In view : -10 ≤ x ≤ 10",
                                             "    [ y = 0 ] x ( 0 ) = -1",
                                             "    [ y = 0 ] x ( 1 ) = 3",
                                             "    [ x = 0 ] y = -3",
                                             "    Minimum : ( 1 , -4 )",
                                             "    Decreasing Interval :  ( -10 , 1 ) ",
                                             "    Increasing Interval :  ( 1 , 10 ) "}
                              << QStringList{"    Maximum", "    Pole", "    Undefined"};
    // f(0) is not finite, so there is no y-intercept. The pole splits the falling stretch, whose
    // pieces follow the heading on separate lines.
    QTest::newRow("1/x") << "1/x" << grapher::RealFunction([](double x) { return 1 / x; })
                         << QStringList{"    Pole : x = 0",
                                        "    Decreasing Interval : ", "         ( -10 , 0 )  , ",
                                        "         ( 0 , 10 ) "}
                         << QStringList{"    [ y = 0 ]", "    [ x = 0 ]", "    Maximum", "    Minimum",
                                        "    Increasing"};
    // Between samples: the pole is found by the change of sign alone.
    QTest::newRow("1/(x-0.3)") << "1/(x-0.3)" << grapher::RealFunction([](double x) { return 1 / (x - 0.3); })
                               << QStringList{"    Pole : x = 0.3", "    [ x = 0 ] y = -3.33333333333333"}
                               << QStringList{"    [ y = 0 ]", "    Maximum", "    Minimum"};
    // Even about the pole: it rises on the left piece and has no zero.
    QTest::newRow("1/x^2") << "1/x^2" << grapher::RealFunction([](double x) { return 1 / (x * x); })
                           << QStringList{"    Pole : x = 0", "    Increasing Interval :  ( -10 , 0 ) "}
                           << QStringList{"    [ y = 0 ]", "    Maximum", "    Minimum"};
    // Unlike 1/(x-0.3), this keeps its sign on both sides of the pole, so the expected pole line
    // cannot come from a change of sign.
    QTest::newRow("1/(x-0.3)^2") << "1/(x-0.3)^2" << grapher::RealFunction([](double x) {
        return 1 / ((x - 0.3) * (x - 0.3));
    }) << QStringList{"    Pole : x = 0.3"}
                                 << QStringList{"    [ y = 0 ]", "    Maximum", "    Minimum"};
    // sqrt gives NaN for every negative x, while sqrt(0) = 0. So 0 is left out of the undefined
    // stretch and is a zero, but not listed as a Minimum.
    QTest::newRow("sqrt x") << "√x" << grapher::RealFunction([](double x) { return std::sqrt(x); })
                            << QStringList{"    Undefined :  [ -10 , 0 ) ", "    [ y = 0 ] x = 0",
                                           "    [ x = 0 ] y = 0", "    Increasing Interval :  ( 0 , 10 ) "}
                            << QStringList{"    Pole", "    Decreasing", "    Minimum"};
    // log(0) is -inf, so the undefined stretch closes at 0 and no y-intercept is reported.
    QTest::newRow("ln x") << "ln x" << grapher::RealFunction([](double x) { return std::log(x); })
                          << QStringList{"    Undefined :  [ -10 , 0 ] ", "    [ y = 0 ] x = 1",
                                         "    Increasing Interval :  ( 0 , 10 ) "}
                          << QStringList{"    [ x = 0 ]", "    Decreasing"};
    // 0/0 is NaN only at x = 0, a single undefined point rather than a pole. The six zeros are ±π,
    // ±2π and ±3π, and the peak beside the hole must not become a Maximum at 0.
    QTest::newRow("sin x / x") << "sin x / x"
                               << grapher::RealFunction([](double x) { return std::sin(x) / x; })
                               << QStringList{"    Undefined : x = 0",
                                              "    [ y = 0 ] x ( 0 ) = -9.42477796076938",
                                              "    [ y = 0 ] x ( 5 ) = 9.42477796076938"}
                               << QStringList{"    [ x = 0 ]", "    Pole", "    Maximum : ( 0"};
    // The corner has no derivative, yet it is expected both as a zero and as the Minimum (2, 0).
    QTest::newRow("|x-2|") << "|x-2|" << grapher::RealFunction([](double x) { return std::fabs(x - 2); })
                           << QStringList{"    [ y = 0 ] x = 2", "    [ x = 0 ] y = 2",
                                          "    Minimum : ( 2 , 0 )",
                                          "    Decreasing Interval :  ( -10 , 2 ) ",
                                          "    Increasing Interval :  ( 2 , 10 ) "}
                           << QStringList{"    Maximum"};
    // The zero is ln 3, written to 15 significant digits. The function rises over the whole view.
    QTest::newRow("e^x-3") << "e^x-3" << grapher::RealFunction([](double x) { return std::exp(x) - 3; })
                           << QStringList{"    [ y = 0 ] x = 1.09861228866811", "    [ x = 0 ] y = -2",
                                          "    Increasing Interval :  ( -10 , 10 ) "}
                           << QStringList{"    Decreasing", "    Minimum", "    Pole"};
    // Poles at ±π/2 and ±5π/2 lie in view. The zeros kπ for k = -3..3 are seven, so x ( 3 ) is the
    // middle one at 0. Poles must not also appear as Undefined.
    QTest::newRow("tan x") << "tan x" << grapher::RealFunction([](double x) {
        return std::tan(x);
    }) << QStringList{"    Pole : x = -7.85398163397448", "    Pole : x = -1.5707963267949",
                      "    Pole : x = 1.5707963267949",   "    Pole : x = 7.85398163397448",
                      "    [ y = 0 ] x ( 3 ) = 0",        "    [ x = 0 ] y = 0",
                      "    Increasing Interval : "}
                           << QStringList{"    Decreasing", "    Maximum", "    Minimum", "    Undefined"};
    // The function is 0 on all of [0, 10], which is reported as one stretch with ∈ instead of
    // numbered zeros. To the left it is -2x, hence decreasing.
    QTest::newRow("|x|-x") << "|x|-x" << grapher::RealFunction([](double x) {
        return std::fabs(x) - x;
    }) << QStringList{"    [ y = 0 ] x ∈ [ 0 , 10 ] ", "    Decreasing Interval :  ( -10 , 0 ) "}
                           << QStringList{"    [ y = 0 ] x (", "    Increasing", "    Minimum",
                                          "    Maximum"};
    // A flat nonzero line gives a y-intercept only: no zeros, intervals or extrema.
    QTest::newRow("constant") << "4" << grapher::RealFunction([](double) { return 4.0; })
                              << QStringList{"    [ x = 0 ] y = 4"}
                              << QStringList{"    [ y = 0 ]", "    Increasing", "    Decreasing",
                                             "    Maximum", "    Minimum"};
    // When every sample is NaN, one "Undefined in view" line replaces all bracketed lines.
    QTest::newRow("nowhere") << "√(-1-x^2)" << grapher::RealFunction([](double) { return notANumber; })
                             << QStringList{"    Undefined in view"} << QStringList{"    [ "};
}

// Each present line is searched from just after the previous match, so they must appear in the
// given order with anything between them. Absent entries are tested as prefixes of every line.
void CurveReportTest::knownLines()
{
    QFETCH(QString, text);
    QFETCH(grapher::RealFunction, f);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    const QStringList lines = reportOf(text, f).lines;
    QCOMPARE(lines.value(0), "f(x) = " + text);
    qsizetype from = 0;
    for (const QString& line : present) {
        const qsizetype at = lines.indexOf(line, from);
        QVERIFY2(at >= 0, (line.toUtf8() + " missing or out of order in" + shown(lines)).constData());
        from = at + 1;
    }
    for (const QString& line : lines)
        for (const QString& start : absent)
            QVERIFY2(!line.startsWith(start), (line.toUtf8() + " unexpected in" + shown(lines)).constData());
}

// Zeros, turns and meeting points found to 1e-9 where no short number is
// exact, and marked where the lines name them.
void CurveReportTest::valuesToTheLastDigits()
{
    // x^3 - 2x: zeros ±√2 and 0, turns at ±√(2/3).
    const auto report = reportOf("x^3-2x", [](double x) { return x * x * x - 2 * x; });
    // turn = √(2/3) ≈ 0.8165, where 3x²-2 = 0. The maximum value is -turn³+2·turn = turn·4/3 ≈
    // 1.0887.
    const double turn = std::sqrt(2.0 / 3.0);
    // Of the zeros -√2, 0 and √2, the one nearest 1.4 is √2.
    const auto root = pointNear(report.points, PointKind::zero, 1.4);
    QVERIFY(root && close(root->x, std::sqrt(2.0)));
    const auto maximum = pointNear(report.points, PointKind::maximum, -0.8);
    QVERIFY(maximum && close(maximum->x, -turn) && close(maximum->y, turn * 4 / 3));
    const auto minimum = pointNear(report.points, PointKind::minimum, 0.8);
    QVERIFY(minimum && close(minimum->x, turn));
    // filter matches substrings, so this checks the leading digits of √2 and that exactly one line
    // carries them. Index 2 is the rightmost zero.
    QVERIFY2(report.lines.filter("    [ y = 0 ] x ( 2 ) = 1.414213562373").size() == 1,
             shown(report.lines).constData());
    // A turn that is no short number is written as approximate.
    QVERIFY2(report.lines.contains("    Maximum : ( ≈ -0.81649658 , ≈ 1.0886621 )"),
             shown(report.lines).constData());
    // f(0) = 0, so the origin is also marked as the y-intercept.
    QVERIFY(pointNear(report.points, PointKind::yIntercept, 0));

    // A zero at a short decimal that sampling never meets reads as that decimal.
    const auto shifted = reportOf("(x-0.7)(x+2.35)", [](double x) { return (x - 0.7) * (x + 2.35); });
    // The vertex is at the midpoint -0.825, and f there is (-1.525)(1.525) = -2.325625.
    QVERIFY2(shifted.lines.contains("    [ y = 0 ] x ( 0 ) = -2.35"), shown(shifted.lines).constData());
    QVERIFY2(shifted.lines.contains("    [ y = 0 ] x ( 1 ) = 0.7"), shown(shifted.lines).constData());
    QVERIFY2(shifted.lines.contains("    Minimum : ( -0.825 , -2.325625 )"),
             shown(shifted.lines).constData());

    // Two zeros closer together than the samples lie.
    const auto near = reportOf("(x-1)(x-1.001)", [](double x) { return (x - 1) * (x - 1.001); });
    // The product is negative only on (1, 1.001), so the two zeros must be told apart and each
    // printed exactly.
    QVERIFY2(near.lines.contains("    [ y = 0 ] x ( 0 ) = 1"), shown(near.lines).constData());
    QVERIFY2(near.lines.contains("    [ y = 0 ] x ( 1 ) = 1.001"), shown(near.lines).constData());
}

void CurveReportTest::touchingZerosAreFound_data()
{
    // Each row gives the function, its exact expected zero line, and the zero as a number for the
    // marked-point check.
    QTest::addColumn<grapher::RealFunction>("f");
    QTest::addColumn<QString>("zeroLine");
    QTest::addColumn<double>("zero");
    // The curve touches 0 without crossing, so no change of sign reveals this zero.
    QTest::newRow("(x-1)^2") << grapher::RealFunction([](double x) { return (x - 1) * (x - 1); })
                             << "    [ y = 0 ] x = 1" << 1.0;
    // The expected lines show two forms: -1/3 is written with = and 15 digits, while √2 in the
    // next row is written with ≈ and 8 digits.
    QTest::newRow("-(x+1/3)^2") << grapher::RealFunction(
                                       [](double x) { return -(x + 1 / 3.0) * (x + 1 / 3.0); })
                                << "    [ y = 0 ] x = -0.333333333333333" << -1 / 3.0;
    QTest::newRow("(x-√2)^2 x") << grapher::RealFunction([](double x) {
        const double d = x - std::sqrt(2.0);
        return 5 * d * d;
    }) << "    [ y = 0 ] x ≈ 1.4142136"
                                << std::sqrt(2.0);
    QTest::newRow("|x-2|") << grapher::RealFunction([](double x) { return std::fabs(x - 2); })
                           << "    [ y = 0 ] x = 2" << 2.0;
}

void CurveReportTest::touchingZerosAreFound()
{
    QFETCH(grapher::RealFunction, f);
    QFETCH(QString, zeroLine);
    QFETCH(double, zero);
    const auto report = reportOf("f", f);
    QVERIFY2(report.lines.contains(zeroLine), shown(report.lines).constData());
    const auto point = pointNear(report.points, PointKind::zero, zero);
    // Looser than close(): within 1e-7 of the true zero is enough here.
    QVERIFY(point && std::fabs(point->x - zero) < 1e-7);
    // The same point is also the turn, and nothing else is a zero.
    QCOMPARE(std::count_if(report.points.begin(), report.points.end(),
                           [](const ReportPoint& p) { return p.kind == PointKind::zero; }),
             1);
}

void CurveReportTest::intersections()
{
    // rising and falling meet where 2x+1 = -x+4, at (1, 3). parallel has the same slope as rising,
    // so it never meets it and must not be named at all.
    const TypedCurve rising{QStringLiteral("2x+1"), [](double x) { return 2 * x + 1; }};
    const TypedCurve falling{QStringLiteral("-x+4"), [](double x) { return -x + 4; }};
    const TypedCurve parallel{QStringLiteral("2x-5"), [](double x) { return 2 * x - 5; }};
    const auto lines = reportOf("2x+1", rising.f, {falling, parallel}).lines;
    QVERIFY2(lines.contains("    Intersection with y = -x+4 : ( 1 , 3 )"), shown(lines).constData());
    QVERIFY2(!lines.join('\n').contains("y = 2x-5"), shown(lines).constData());

    // A line and a parabola: x^2-2x-3 = x+1 at x = -1 and 4; the tangent
    // y = 4x-12 touches it at x = 3; y = -2x-4 stays below it.
    const grapher::RealFunction parabola = [](double x) { return x * x - 2 * x - 3; };
    const TypedCurve line{QStringLiteral("x+1"), [](double x) { return x + 1; }};
    const TypedCurve touching{QStringLiteral("4x-12"), [](double x) { return 4 * x - 12; }}; // (x-3)^2 = 0
    const TypedCurve missing{QStringLiteral("-2x-4"), [](double x) { return -2 * x - 4; }};
    // The difference with 4x-12 is (x-3)², which never changes sign, yet the touch at (3, 0) is
    // expected as an intersection.
    const auto report = reportOf("x^2-2x-3", parabola, {line, touching, missing});
    QVERIFY2(report.lines.contains("    Intersection with y = x+1 : ( -1 , 0 )"),
             shown(report.lines).constData());
    QVERIFY2(report.lines.contains("    Intersection with y = x+1 : ( 4 , 5 )"),
             shown(report.lines).constData());
    QVERIFY2(report.lines.contains("    Intersection with y = 4x-12 : ( 3 , 0 )"),
             shown(report.lines).constData());
    QVERIFY2(!report.lines.join('\n').contains("y = -2x-4"), shown(report.lines).constData());
    // Functions that agree along a stretch.
    const auto same = reportOf("|x|", [](double x) { return std::fabs(x); },
                               {{QStringLiteral("x"), [](double x) { return x; }}});
    // Where |x| and x agree, one "Same as" stretch is reported instead of endless meeting points.
    QVERIFY2(same.lines.contains("    Same as y = x : x ∈ [ 0 , 10 ] "), shown(same.lines).constData());
    // Reads the parabola's report and checks that the marked meeting point near x = 4 carries y
    // exactly 5.
    QVERIFY(pointNear(report.points, PointKind::intersection, 4)->y == 5);

    // Across a pole the difference changes sign without meeting: 1/x and -1/x.
    const auto poles = reportOf("1/x", [](double x) { return 1 / x; },
                                {{QStringLiteral("-1/x"), [](double x) { return -1 / x; }}});
    // 1/x - (-1/x) = 2/x flips sign only through the pole at 0, and the curves never meet there.
    QVERIFY2(!poles.lines.join('\n').contains("Intersection"), shown(poles.lines).constData());
}

// What lies outside the view is not reported, nor marked.
void CurveReportTest::onlyWhatTheViewShows()
{
    // With x from 2 to 5, the zero at -1, the vertex at 1 and the y-axis are all outside; only the
    // zero at 3 remains.
    const grapher::ViewBox right{2, 5, -10, 10};
    const auto report = reportOf(
        "x^2-2x-3", [](double x) { return x * x - 2 * x - 3; }, {}, right);
    QVERIFY2(report.lines.contains("    In view : 2 ≤ x ≤ 5"), shown(report.lines).constData());
    QVERIFY2(report.lines.contains("    [ y = 0 ] x = 3"), shown(report.lines).constData());
    QVERIFY2(report.lines.contains("    Increasing Interval :  ( 2 , 5 ) "), shown(report.lines).constData());
    // The "-1" substring rules out any line that still names the left zero.
    for (const QString& line : report.lines)
        QVERIFY2(!line.contains("Minimum") && !line.contains("[ x = 0 ]") && !line.contains("-1"),
                 shown(report.lines).constData());
    for (const ReportPoint& p : report.points)
        QVERIFY(p.x >= 2 && p.x <= 5);
    // Far right e^x is defined but beyond the range of numbers.
    const auto wide = reportOf("e^x", [](double x) { return std::exp(x); }, {}, {-1000, 1000, -1000, 1000});
    // exp overflows to inf past ln(DBL_MAX) ≈ 709.78. That stretch is reported as beyond range,
    // not as undefined or a pole.
    QVERIFY2(wide.lines.filter("    Beyond the range of numbers :  ( 709.78271289338").size() == 1,
             shown(wide.lines).constData());
    QVERIFY2(wide.lines.filter(QRegularExpression("Undefined|Pole")).isEmpty(),
             shown(wide.lines).constData());
    // Holes no sample falls on.
    const auto holes =
        reportOf("(x^2-4)/(x-2)", [](double x) { return (x * x - 4) / (x - 2); }, {}, {-3.7, 12.2, -10, 10});
    // The function equals x+2 everywhere except at 2, where it is 0/0 = NaN, so a single undefined
    // point is expected.
    QVERIFY2(holes.lines.contains("    Undefined : x = 2"), shown(holes.lines).constData());
    const auto sinc =
        reportOf("sin x / x", [](double x) { return std::sin(x) / x; }, {}, {-3.7, 12.2, -10, 10});
    // The same hole as in knownLines, on a view that is not symmetric about 0.
    QVERIFY2(sinc.lines.contains("    Undefined : x = 0"), shown(sinc.lines).constData());
    QVERIFY2(!sinc.lines.join('\n').contains("Maximum : ( 0"), shown(sinc.lines).constData());
    // A minimum below the view is not shown.
    const auto low = reportOf("x^2-20", [](double x) { return x * x - 20; });
    // The vertex (0, -20) lies below the view's y range of -10 to 10.
    QVERIFY2(!low.lines.join('\n').contains("Minimum"), shown(low.lines).constData());
}

// A function with many zeros in view has them counted past the first ones.
void CurveReportTest::manyOfAKindAreCounted()
{
    // Zeros kπ/10 with |x| ≤ 10 give k = -31..31, so 63 in all. The lines list 20 of them and
    // count the other 43.
    const auto report = reportOf("sin(10x)", [](double x) { return std::sin(10 * x); });
    QVERIFY2(report.lines.contains("    … and 43 more"), shown(report.lines).constData());
    // All 63 zeros are marked, every one of them a zero of sin(10x).
    qsizetype zeros = 0;
    for (const ReportPoint& p : report.points)
        if (p.kind == PointKind::zero) {
            ++zeros;
            // Each marked zero is refined until |sin(10x)| < 1e-12.
            QVERIFY(std::fabs(std::sin(10 * p.x)) < 1e-12);
        }
    QCOMPARE(zeros, 63);

    // Faster than the samples can follow: nothing made up from them.
    const auto fast = reportOf("sin(1000x)", [](double x) { return std::sin(1000 * x); },
                               {{QStringLiteral("x/10"), [](double x) { return x / 10; }}});
    // With period 2π/1000 ≈ 0.0063, there are about 3183 periods across the view. The report gives
    // up on zeros, turns and meetings with x/10, and asks to zoom in.
    QVERIFY2(fast.lines.contains("    Turns too often in view to list its zeros and turns: zoom in"),
             shown(fast.lines).constData());
    QVERIFY2(fast.lines.contains("    Meets y = x/10 too often in view to list: zoom in"),
             shown(fast.lines).constData());
    QVERIFY2(fast.lines.filter(QRegularExpression("\\[ y = 0 \\]|Interval|Maximum|Minimum")).isEmpty(),
             shown(fast.lines).constData());
    // Only the y-intercept f(0) = 0 may still be marked.
    QVERIFY(fast.points.size() <= 1); // the value at 0 at most
}

// The status line names the points of a typed function's report as it
// names the families' points.
void CurveReportTest::markedPointsAreNamed()
{
    // Each kind's name is followed by the point as "( x , y )" in shortest decimal form.
    QCOMPARE(grapher::pointText({PointKind::maximum, -1, 2.5}), "Maximum ( -1 , 2.5 )");
    QCOMPARE(grapher::pointText({PointKind::minimum, 1, -4}), "Minimum ( 1 , -4 )");
    QCOMPARE(grapher::pointText({PointKind::intersection, 4, 5}), "Intersection ( 4 , 5 )");
    QCOMPARE(grapher::pointText({PointKind::zero, 3, 0}), "Zero ( 3 , 0 )");
}

// Cubics with three zeros at short decimals, some close together: each zero
// reads as its decimal, none is missed and none is added.
void CurveReportTest::shortDecimalZerosReadExactly()
{
    // A fixed seed makes all 200 rounds the same on every run, so a failure repeats.
    QRandomGenerator random(28);
    for (int round = 0; round < 200; ++round) {
        std::vector<double> roots;
        while (roots.size() < 3) {
            // bounded excludes its upper end, so roots are hundredths from -9.50 to 9.50.
            const double root = random.bounded(-950, 951) / 100.0;
            // For hundredths this rejects only repeats, so distinct roots may still be 0.01 apart.
            if (std::none_of(roots.begin(), roots.end(),
                             [&](double r) { return std::fabs(r - root) < 0.005; }))
                roots.push_back(root);
        }
        std::sort(roots.begin(), roots.end());
        // bounded(1, 40) yields 1..39, so lead is a multiple of 0.25 from 0.25 to 9.75, with a
        // random sign.
        const double lead = random.bounded(1, 40) / 4.0 * (random.bounded(2) ? 1 : -1);
        const auto f = [=](double x) { return lead * (x - roots[0]) * (x - roots[1]) * (x - roots[2]); };
        const QString name =
            QStringLiteral("%1 (x - %2)(x - %3)(x - %4)").arg(lead).arg(roots[0]).arg(roots[1]).arg(roots[2]);
        // Keeps only the zero lines, matched as a substring.
        const QStringList zeros = reportOf(name, f).lines.filter(QStringLiteral("[ y = 0 ]"));
        QStringList expected;
        for (size_t i = 0; i < roots.size(); ++i)
            expected << QStringLiteral("    [ y = 0 ] x ( %1 ) = %2").arg(i).arg(QString::number(roots[i]));
        QVERIFY2(zeros == expected, qPrintable(name + shown(zeros)));
    }
}

void CurveReportTest::viewsThatShowNothing_data()
{
    QTest::addColumn<double>("xmin");
    QTest::addColumn<double>("xmax");
    // From -max to max, the width overflows to infinity.
    const double huge = std::numeric_limits<double>::max();
    QTest::newRow("empty") << 1.0 << 1.0;
    QTest::newRow("reversed") << 5.0 << -5.0;
    QTest::newRow("not a number") << notANumber << 1.0;
    QTest::newRow("wider than any number") << -huge << huge;
}

// A view that is no stretch of numbers gets the heading alone.
void CurveReportTest::viewsThatShowNothing()
{
    QFETCH(double, xmin);
    QFETCH(double, xmax);
    // Only the x bounds vary; the y bounds stay ordinary.
    const auto report = reportOf("x^2", [](double x) { return x * x; }, {}, {xmin, xmax, -10, 10});
    // No "In view" line and no feature lines follow the heading.
    QCOMPARE(report.lines, QStringList{"f(x) = x^2"});
    QVERIFY(report.points.empty());
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, so no GUI is created.
QTEST_GUILESS_MAIN(CurveReportTest)
#include "tst_grapher_curvereport.moc"
