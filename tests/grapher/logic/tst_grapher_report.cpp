// The analysis report: family, mode and coefficients to the whole list of lines.
#include "grapher/logic/report.h"
#include "grapher/logic/report_writer.h"
#include "support_families.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <stdexcept>

using grapher::Family;
using grapher::Mode;

namespace {
using namespace families;

using Coefficients = QList<double>;

// Adds a row the report must accept. The values go in the order the columns are added in
// report_data.
void addRow(const char* name, Family family, Mode mode, const Coefficients& coef, const QStringList& lines)
{
    QTest::newRow(name) << family << mode << coef << true << lines;
}

// Refused rows always use the plain mode and expect an invalid report with no lines at all.
void addRefused(const char* name, Family family, const Coefficients& coef)
{
    QTest::newRow(name) << family << fx << coef << false << QStringList();
}

// Short lists are padded with 0 and items past the fourth are ignored. For example, {2, -4}
// becomes {2, -4, 0, 0}.
grapher::Report build(Family family, Mode mode, const Coefficients& coef)
{
    grapher::ReportInput input{family, mode, {0, 0, 0, 0}};
    for (qsizetype i = 0; i < coef.size() && i < 4; ++i)
        input.coef[size_t(i)] = coef[i];
    return grapher::buildReport(input);
}
} // namespace

class ReportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void report_data();
    void report();
    void hostileCoefficientsWriteOnlyNumbers_data();
    void hostileCoefficientsWriteOnlyNumbers();
    void writerLeavesOutOnlyWhatItCannotWorkOut();
};

// Each row gives the exact lines expected, spaces included. For example, some range lines are
// written "Range :  [ a , b ] " with padding and others "Range : [ 0 , + ∞ )" without.
void ReportTest::report_data()
{
    QTest::addColumn<Family>("family");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<Coefficients>("coef");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("lines");

    // clang-format off

    // ------------------------------------------------------------ linear
    addRow("linear 2x-4 f(x)", linear, fx, {2, -4}, {
        "y = 2 x - 4", "    [ x = 0 ] y = -4", "    [ y = 0 ] x = 2", "    Range : R"});
    // The fold sits at the zero, x = 2, and the intercept becomes |-4| = 4.
    addRow("linear 2x-4 |f(x)|", linear, absFx, {2, -4}, {
        "y = | 2 x - 4 |", "    Symmetry Axis : x = 2", "    [ x = 0 ] y = 4", "    [ y = 0 ] x = 2",
        "    Range : [ 0 , + ∞ )"});
    // 2|x| - 4 is smallest at x = 0, where it equals -4, and it grows on both sides because k > 0.
    addRow("linear 2x-4 f(|x|): zero, range upwards", linear, fAbsX, {2, -4}, {
        "y = 2 | x | - 4", "    Symmetry Axis : x = 0", "    [ x = 0 ] y = -4", "    [ y = 0 ] x = 2",
        "    Range :  [ -4 , + ∞ ) "});
    addRow("linear -x+3 f(x)", linear, fx, {-1, 3}, {
        "y = -1 x + 3", "    [ x = 0 ] y = 3", "    [ y = 0 ] x = 3", "    Range : R"});
    addRow("linear -x+3 |f(x)|", linear, absFx, {-1, 3}, {
        "y = | -1 x + 3 |", "    Symmetry Axis : x = 3", "    [ x = 0 ] y = 3", "    [ y = 0 ] x = 3",
        "    Range : [ 0 , + ∞ )"});
    // With k < 0 the range runs downwards from b = 3.
    addRow("linear -x+3 f(|x|): range downwards", linear, fAbsX, {-1, 3}, {
        "y = -1 | x | + 3", "    Symmetry Axis : x = 0", "    [ x = 0 ] y = 3", "    [ y = 0 ] x = 3",
        "    Range :  ( - ∞ , 3 ] "});
    // |x| + 3 is never below 3, so the y = 0 line is omitted.
    addRow("linear x+3 f(|x|): same signs, no zero", linear, fAbsX, {1, 3}, {
        "y = 1 | x | + 3", "    Symmetry Axis : x = 0", "    [ x = 0 ] y = 3", "    Range :  [ 3 , + ∞ ) "});
    addRow("linear -0.5x-1 f(|x|): both negative, no zero", linear, fAbsX, {-0.5, -1}, {
        "y = -0.5 | x | - 1", "    Symmetry Axis : x = 0", "    [ x = 0 ] y = -1", "    Range :  ( - ∞ , -1 ] "});
    // When b = 0 there is no "+ 0" term, and the formula ends in a space.
    addRow("linear 3x f(x)", linear, fx, {3, 0}, {
        "y = 3 x ", "    [ x = 0 ] y = 0", "    [ y = 0 ] x = 0", "    Range : R"});
    addRow("linear 3x |f(x)|", linear, absFx, {3, 0}, {
        "y = | 3 x  |", "    Symmetry Axis : x = 0", "    [ x = 0 ] y = 0", "    [ y = 0 ] x = 0",
        "    Range : [ 0 , + ∞ )"});
    addRow("linear -3x f(|x|): b = 0 has a zero", linear, fAbsX, {-3, 0}, {
        "y = -3 | x | ", "    Symmetry Axis : x = 0", "    [ x = 0 ] y = 0", "    [ y = 0 ] x = 0",
        "    Range :  ( - ∞ , 0 ] "});
    // Negative zero is treated like 0, so no "- 0" term appears.
    addRow("linear b = -0 counts as 0", linear, fx, {2, -0.0}, {
        "y = 2 x ", "    [ x = 0 ] y = 0", "    [ y = 0 ] x = 0", "    Range : R"});
    // The zero would be -1e308 / 1e-308 = -1e616, which is beyond a double, so only that line is
    // dropped.
    addRow("linear zero beyond range is left out", linear, fx, {1e-308, 1e308}, {
        "y = 1E-308 x + 1E+308", "    [ x = 0 ] y = 1E+308", "    Range : R"});
    addRefused("linear k = 0", linear, {0, 2});
    // A negative-zero k is refused like k = 0.
    addRefused("linear k = -0", linear, {-0.0, 2});

    // ------------------------------------------------------------ quadratic, a positive
    addRow("quadratic a>0 f(x) two zeros", quadratic, fx, {1, -2, -3}, {
        "y = 1 x ^ 2 - 2 x - 3", "    Symmetry Axis : x = 1", "    [ x = 0 ] y = -3",
        "    [ y = 0 ] x ( 0 ) = -1", "    [ y = 0 ] x ( 1 ) = 3", "    Range :  [ -4 , + ∞ ) ",
        "    Decreasing Interval :  ( - ∞ , 1 ) ", "    Increasing Interval :  ( 1 , + ∞ ) "});
    // The discriminant is 4 - 4 = 0, so a single zero is written without an index.
    addRow("quadratic a>0 f(x) double zero", quadratic, fx, {1, -2, 1}, {
        "y = 1 x ^ 2 - 2 x + 1", "    Symmetry Axis : x = 1", "    [ x = 0 ] y = 1", "    [ y = 0 ] x = 1",
        "    Range :  [ 0 , + ∞ ) ",
        "    Decreasing Interval :  ( - ∞ , 1 ) ", "    Increasing Interval :  ( 1 , + ∞ ) "});
    // The discriminant 4 - 20 is negative, so there is no zero line. The vertex is f(-1) = 1 - 2 +
    // 5 = 4.
    addRow("quadratic a>0 f(x) no zero", quadratic, fx, {1, 2, 5}, {
        "y = 1 x ^ 2 + 2 x + 5", "    Symmetry Axis : x = -1", "    [ x = 0 ] y = 5", "    Range :  [ 4 , + ∞ ) ",
        "    Decreasing Interval :  ( - ∞ , -1 ) ", "    Increasing Interval :  ( -1 , + ∞ ) "});
    // When b = 0, c is written "+ -3" and not "- 3". The roots are ±√1.5, written with 15
    // significant digits.
    addRow("quadratic 2x^2-3 f(x): c keeps its sign", quadratic, fx, {2, 0, -3}, {
        "y = 2 x ^ 2 + -3", "    Symmetry Axis : x = 0", "    [ x = 0 ] y = -3",
        "    [ y = 0 ] x ( 0 ) = -1.22474487139159", "    [ y = 0 ] x ( 1 ) = 1.22474487139159",
        "    Range :  [ -3 , + ∞ ) ",
        "    Decreasing Interval :  ( - ∞ , 0 ) ", "    Increasing Interval :  ( 0 , + ∞ ) "});
    addRow("quadratic x^2 f(x)", quadratic, fx, {1, 0, 0}, {
        "y = 1 x ^ 2 ", "    Symmetry Axis : x = 0", "    [ x = 0 ] y = 0", "    [ y = 0 ] x = 0",
        "    Range :  [ 0 , + ∞ ) ",
        "    Decreasing Interval :  ( - ∞ , 0 ) ", "    Increasing Interval :  ( 0 , + ∞ ) "});
    // The roots are -2 and 0, and the vertex is f(-1) = -1.
    addRow("quadratic x^2+2x f(x)", quadratic, fx, {1, 2, 0}, {
        "y = 1 x ^ 2 + 2 x ", "    Symmetry Axis : x = -1", "    [ x = 0 ] y = 0",
        "    [ y = 0 ] x ( 0 ) = -2", "    [ y = 0 ] x ( 1 ) = 0", "    Range :  [ -1 , + ∞ ) ",
        "    Decreasing Interval :  ( - ∞ , -1 ) ", "    Increasing Interval :  ( -1 , + ∞ ) "});
    // Taking the absolute value lifts the range to 0 and splits monotony at both zeros and at the
    // vertex. When there are several intervals, each goes on its own line, and every line but the
    // last ends in " , ".
    addRow("quadratic a>0 |f(x)| two zeros", quadratic, absFx, {1, -2, -3}, {
        "y = | 1 x ^ 2 - 2 x - 3 |", "    Symmetry Axis : x = 1", "    [ x = 0 ] y = 3",
        "    [ y = 0 ] x ( 0 ) = -1", "    [ y = 0 ] x ( 1 ) = 3", "    Range :  [ 0 , + ∞ ) ",
        "    Decreasing Interval : ", "         ( - ∞ , -1 )  , ", "         ( 1 , 3 ) ",
        "    Increasing Interval : ", "         ( -1 , 1 )  , ", "         ( 3 , + ∞ ) "});
    // Nothing lies below 0 here, so the absolute value changes only the formula and the range's
    // lower end.
    addRow("quadratic a>0 |f(x)| double zero", quadratic, absFx, {1, -2, 1}, {
        "y = | 1 x ^ 2 - 2 x + 1 |", "    Symmetry Axis : x = 1", "    [ x = 0 ] y = 1", "    [ y = 0 ] x = 1",
        "    Range :  [ 0 , + ∞ ) ",
        "    Decreasing Interval :  ( - ∞ , 1 ) ", "    Increasing Interval :  ( 1 , + ∞ ) "});
    // Always positive, so the range is the same [4, + ∞) as without the absolute value.
    addRow("quadratic a>0 |f(x)| no zero", quadratic, absFx, {1, 2, 5}, {
        "y = | 1 x ^ 2 + 2 x + 5 |", "    Symmetry Axis : x = -1", "    [ x = 0 ] y = 5", "    Range :  [ 4 , + ∞ ) ",
        "    Decreasing Interval :  ( - ∞ , -1 ) ", "    Increasing Interval :  ( -1 , + ∞ ) "});
    addRow("quadratic x^2 |f(x)|", quadratic, absFx, {1, 0, 0}, {
        "y = | 1 x ^ 2  |", "    Symmetry Axis : x = 0", "    [ x = 0 ] y = 0", "    [ y = 0 ] x = 0",
        "    Range :  [ 0 , + ∞ ) ",
        "    Decreasing Interval :  ( - ∞ , 0 ) ", "    Increasing Interval :  ( 0 , + ∞ ) "});
    addRow("quadratic x^2-2x |f(x)|", quadratic, absFx, {1, -2, 0}, {
        "y = | 1 x ^ 2 - 2 x  |", "    Symmetry Axis : x = 1", "    [ x = 0 ] y = 0",
        "    [ y = 0 ] x ( 0 ) = 0", "    [ y = 0 ] x ( 1 ) = 2", "    Range :  [ 0 , + ∞ ) ",
        "    Decreasing Interval : ", "         ( - ∞ , 0 )  , ", "         ( 1 , 2 ) ",
        "    Increasing Interval : ", "         ( 0 , 1 )  , ", "         ( 2 , + ∞ ) "});
    // For x ≥ 0, x² + 2x - 3 has its vertex at -1, on the other side, so it only rises. Its one
    // positive root, 1, gives the zeros ±1, and the minimum is c = -3 at x = 0.
    addRow("quadratic a>0 f(|x|) vertex left, r1 positive", quadratic, fAbsX, {1, 2, -3}, {
        "y = 1 | x | ^ 2 + 2 | x | - 3", "    Symmetry Axis : x = 0", "    [ x = 0 ] y = -3",
        "    [ y = 0 ] x ( 0 ) = -1", "    [ y = 0 ] x ( 1 ) = 1", "    Range :  [ -3 , + ∞ ) ",
        "    Decreasing Interval : ", "     ( - ∞ , 0 ) ", "    Increasing Interval : ", "     ( 0 , + ∞ ) "});
    addRow("quadratic a>0 f(|x|) vertex left, r1 = 0", quadratic, fAbsX, {1, 2, 0}, {
        "y = 1 | x | ^ 2 + 2 | x | ", "    Symmetry Axis : x = 0", "    [ x = 0 ] y = 0", "    [ y = 0 ] x = 0",
        "    Range :  [ 0 , + ∞ ) ",
        "    Decreasing Interval : ", "     ( - ∞ , 0 ) ", "    Increasing Interval : ", "     ( 0 , + ∞ ) "});
    // Both roots, -2 and -1, are negative, so no |x| reaches them and the range starts at c = 2.
    addRow("quadratic a>0 f(|x|) vertex left, no zero", quadratic, fAbsX, {1, 3, 2}, {
        "y = 1 | x | ^ 2 + 3 | x | + 2", "    Symmetry Axis : x = 0", "    [ x = 0 ] y = 2",
        "    Range :  [ 2 , + ∞ ) ",
        "    Decreasing Interval : ", "     ( - ∞ , 0 ) ", "    Increasing Interval : ", "     ( 0 , + ∞ ) "});
    // The roots are 0 and 2, which give the zeros -2, 0 and 2. The vertices are at ±1, where y = 1
    // - 2 = -1.
    addRow("quadratic a>0 f(|x|) r0 = 0: three zeros", quadratic, fAbsX, {1, -2, 0}, {
        "y = 1 | x | ^ 2 - 2 | x | ", "    Symmetry Axis : x = 0", "    [ x = 0 ] y = 0",
        "    [ y = 0 ] x ( 0 ) = -2", "    [ y = 0 ] x ( 1 ) = 0", "    [ y = 0 ] x ( 2 ) = 2",
        "    Range :  [ -1 , + ∞ ) ",
        "    Decreasing Interval : ", "         ( - ∞ , -1 )  , ", "         ( 0 , 1 ) ",
        "    Increasing Interval : ", "         ( -1 , 0 )  , ", "         ( 1 , + ∞ ) "});
    // The roots 1 and 2 give four zeros, ±1 and ±2. The vertices are at ±1.5, where y = 2.25 - 4.5
    // + 2 = -0.25.
    addRow("quadratic a>0 f(|x|) r0 positive: four zeros", quadratic, fAbsX, {1, -3, 2}, {
        "y = 1 | x | ^ 2 - 3 | x | + 2", "    Symmetry Axis : x = 0", "    [ x = 0 ] y = 2",
        "    [ y = 0 ] x ( 0 ) = -2", "    [ y = 0 ] x ( 1 ) = -1", "    [ y = 0 ] x ( 2 ) = 1",
        "    [ y = 0 ] x ( 3 ) = 2", "    Range :  [ -0.25 , + ∞ ) ",
        "    Decreasing Interval : ", "         ( - ∞ , -1.5 )  , ", "         ( 0 , 1.5 ) ",
        "    Increasing Interval : ", "         ( -1.5 , 0 )  , ", "         ( 1.5 , + ∞ ) "});
    // Of the roots -1 and 3, only 3 is positive, so the zeros are ±3. The vertices are at ±1,
    // where y = -4.
    addRow("quadratic a>0 f(|x|) r0 negative: two zeros", quadratic, fAbsX, {1, -2, -3}, {
        "y = 1 | x | ^ 2 - 2 | x | - 3", "    Symmetry Axis : x = 0", "    [ x = 0 ] y = -3",
        "    [ y = 0 ] x ( 0 ) = -3", "    [ y = 0 ] x ( 1 ) = 3", "    Range :  [ -4 , + ∞ ) ",
        "    Decreasing Interval : ", "         ( - ∞ , -1 )  , ", "         ( 0 , 1 ) ",
        "    Increasing Interval : ", "         ( -1 , 0 )  , ", "         ( 1 , + ∞ ) "});
    addRow("quadratic a>0 f(|x|) double zero off the axis", quadratic, fAbsX, {1, -2, 1}, {
        "y = 1 | x | ^ 2 - 2 | x | + 1", "    Symmetry Axis : x = 0", "    [ x = 0 ] y = 1",
        "    [ y = 0 ] x ( 0 ) = -1", "    [ y = 0 ] x ( 1 ) = 1", "    Range :  [ 0 , + ∞ ) ",
        "    Decreasing Interval : ", "         ( - ∞ , -1 )  , ", "         ( 0 , 1 ) ",
        "    Increasing Interval : ", "         ( -1 , 0 )  , ", "         ( 1 , + ∞ ) "});
    // When b and c are 0, the formula is written "| x ^ 2 |". The decreasing interval ends in " ,
    // " even though a heading follows it.
    addRow("quadratic x^2 f(|x|): vertex on the axis", quadratic, fAbsX, {1, 0, 0}, {
        "y = 1 | x ^ 2 | ", "    Symmetry Axis : x = 0", "    [ x = 0 ] y = 0", "    [ y = 0 ] x = 0",
        "    Range :  [ 0 , + ∞ ) ",
        "    Decreasing Interval : ", "         ( - ∞ , 0 )  , ", "    Increasing Interval : ",
        "         ( 0 , + ∞ ) "});
    addRow("quadratic a>0 f(|x|) no zero", quadratic, fAbsX, {1, 0, 1}, {
        "y = 1 | x | ^ 2 + 1", "    Symmetry Axis : x = 0", "    [ x = 0 ] y = 1", "    Range :  [ 1 , + ∞ ) ",
        "    Decreasing Interval : ", "         ( - ∞ , 0 )  , ", "    Increasing Interval : ",
        "         ( 0 , + ∞ ) "});

    // ------------------------------------------------------------ quadratic, a negative
    addRow("quadratic a<0 f(x) double zero", quadratic, fx, {-1, 2, -1}, {
        "y = -1 x ^ 2 + 2 x - 1", "    Symmetry Axis : x = 1", "    [ x = 0 ] y = -1", "    [ y = 0 ] x = 1",
        "    Range :  ( - ∞ , 0 ] ",
        "    Decreasing Interval :  ( 1 , + ∞ ) ", "    Increasing Interval :  ( - ∞ , 1 ) "});
    // With a < 0, the roots are listed larger first: 2 before -2.
    addRow("quadratic a<0 f(x) two zeros", quadratic, fx, {-1, 0, 4}, {
        "y = -1 x ^ 2 + 4", "    Symmetry Axis : x = 0", "    [ x = 0 ] y = 4",
        "    [ y = 0 ] x ( 0 ) = 2", "    [ y = 0 ] x ( 1 ) = -2", "    Range :  ( - ∞ , 4 ] ",
        "    Decreasing Interval :  ( 0 , + ∞ ) ", "    Increasing Interval :  ( - ∞ , 0 ) "});
    // The maximum is f(-1) = -1 + 2 - 5 = -4.
    addRow("quadratic a<0 f(x) no zero", quadratic, fx, {-1, -2, -5}, {
        "y = -1 x ^ 2 - 2 x - 5", "    Symmetry Axis : x = -1", "    [ x = 0 ] y = -5",
        "    Range :  ( - ∞ , -4 ] ",
        "    Decreasing Interval :  ( -1 , + ∞ ) ", "    Increasing Interval :  ( - ∞ , -1 ) "});
    // Under the absolute value, the range line takes the unpadded form "Range : [ 0 , + ∞ )".
    addRow("quadratic a<0 |f(x)| two zeros", quadratic, absFx, {-1, 0, 4}, {
        "y = | -1 x ^ 2 + 4 |", "    Symmetry Axis : x = 0", "    [ x = 0 ] y = 4",
        "    [ y = 0 ] x ( 0 ) = 2", "    [ y = 0 ] x ( 1 ) = -2", "    Range : [ 0 , + ∞ )",
        "    Decreasing Interval : ", "         ( - ∞ , -2 )  , ", "         ( 0 , 2 ) ",
        "    Increasing Interval : ", "         ( -2 , 0 )  , ", "         ( 2 , + ∞ ) "});
    // Unlike the a > 0 case, the single zero here carries the index ( 0 ).
    addRow("quadratic a<0 |f(x)| double zero", quadratic, absFx, {-1, 2, -1}, {
        "y = | -1 x ^ 2 + 2 x - 1 |", "    Symmetry Axis : x = 1", "    [ x = 0 ] y = 1",
        "    [ y = 0 ] x ( 0 ) = 1", "    Range : [ 0 , + ∞ )",
        "    Decreasing Interval :  ( - ∞ , 1 ) ", "    Increasing Interval :  ( 1 , + ∞ ) "});
    // |-x² - 2x - 5| equals x² + 2x + 5, so the intercept is 5 and the range starts at 4.
    addRow("quadratic a<0 |f(x)| no zero", quadratic, absFx, {-1, -2, -5}, {
        "y = | -1 x ^ 2 - 2 x - 5 |", "    Symmetry Axis : x = -1", "    [ x = 0 ] y = 5",
        "    Range :  [ 4 , + ∞ ) ",
        "    Decreasing Interval :  ( - ∞ , -1 ) ", "    Increasing Interval :  ( -1 , + ∞ ) "});
    // The roots are -3 and 1; only 1 is positive, so the zeros are ±1. The maximum is c = 3.
    addRow("quadratic a<0 f(|x|) vertex left, r0 positive", quadratic, fAbsX, {-1, -2, 3}, {
        "y = -1 | x | ^ 2 - 2 | x | + 3", "    Symmetry Axis : x = 0", "    [ x = 0 ] y = 3",
        "    [ y = 0 ] x ( 0 ) = -1", "    [ y = 0 ] x ( 1 ) = 1", "    Range :  ( - ∞ , 3 ] ",
        "    Decreasing Interval : ", "     ( 0 , + ∞ ) ", "    Increasing Interval : ", "     ( - ∞ , 0 ) "});
    addRow("quadratic a<0 f(|x|) vertex left, r0 = 0", quadratic, fAbsX, {-1, -2, 0}, {
        "y = -1 | x | ^ 2 - 2 | x | ", "    Symmetry Axis : x = 0", "    [ x = 0 ] y = 0", "    [ y = 0 ] x = 0",
        "    Range :  ( - ∞ , 0 ] ",
        "    Decreasing Interval : ", "     ( 0 , + ∞ ) ", "    Increasing Interval : ", "     ( - ∞ , 0 ) "});
    // The roots -2 and -1 are both negative, so there is no zero, and the top is c = -2.
    addRow("quadratic a<0 f(|x|) vertex left, no zero", quadratic, fAbsX, {-1, -3, -2}, {
        "y = -1 | x | ^ 2 - 3 | x | - 2", "    Symmetry Axis : x = 0", "    [ x = 0 ] y = -2",
        "    Range :  ( - ∞ , -2 ] ",
        "    Decreasing Interval : ", "     ( 0 , + ∞ ) ", "    Increasing Interval : ", "     ( - ∞ , 0 ) "});
    // The roots 0 and 2 give the zeros -2, 0 and 2. The tops are at ±1, where y = -1 + 2 = 1.
    addRow("quadratic a<0 f(|x|) r1 = 0: three zeros", quadratic, fAbsX, {-1, 2, 0}, {
        "y = -1 | x | ^ 2 + 2 | x | ", "    Symmetry Axis : x = 0", "    [ x = 0 ] y = 0",
        "    [ y = 0 ] x ( 0 ) = -2", "    [ y = 0 ] x ( 1 ) = 0", "    [ y = 0 ] x ( 2 ) = 2",
        "    Range :  ( - ∞ , 1 ] ",
        "    Decreasing Interval : ", "         ( -1 , 0 )  , ", "         ( 1 , + ∞ ) ",
        "    Increasing Interval : ", "         ( - ∞ , -1 )  , ", "         ( 0 , 1 ) "});
    // The roots 1 and 2 give four zeros, listed as -1, -2, 2 and 1. The tops are at ±1.5, where y
    // = -2.25 + 4.5 - 2 = 0.25.
    addRow("quadratic a<0 f(|x|) r1 positive: four zeros", quadratic, fAbsX, {-1, 3, -2}, {
        "y = -1 | x | ^ 2 + 3 | x | - 2", "    Symmetry Axis : x = 0", "    [ x = 0 ] y = -2",
        "    [ y = 0 ] x ( 0 ) = -1", "    [ y = 0 ] x ( 1 ) = -2", "    [ y = 0 ] x ( 2 ) = 2",
        "    [ y = 0 ] x ( 3 ) = 1", "    Range :  ( - ∞ , 0.25 ] ",
        "    Decreasing Interval : ", "         ( -1.5 , 0 )  , ", "         ( 1.5 , + ∞ ) ",
        "    Increasing Interval : ", "         ( - ∞ , -1.5 )  , ", "         ( 0 , 1.5 ) "});
    // The root 3 gives ±3. The tops are at ±1, where y = -1 + 2 + 3 = 4.
    addRow("quadratic a<0 f(|x|) r1 negative: two zeros", quadratic, fAbsX, {-1, 2, 3}, {
        "y = -1 | x | ^ 2 + 2 | x | + 3", "    Symmetry Axis : x = 0", "    [ x = 0 ] y = 3",
        "    [ y = 0 ] x ( 0 ) = -3", "    [ y = 0 ] x ( 1 ) = 3", "    Range :  ( - ∞ , 4 ] ",
        "    Decreasing Interval : ", "         ( -1 , 0 )  , ", "         ( 1 , + ∞ ) ",
        "    Increasing Interval : ", "         ( - ∞ , -1 )  , ", "         ( 0 , 1 ) "});
    addRow("quadratic a<0 f(|x|) double zero off the axis", quadratic, fAbsX, {-1, 2, -1}, {
        "y = -1 | x | ^ 2 + 2 | x | - 1", "    Symmetry Axis : x = 0", "    [ x = 0 ] y = -1",
        "    [ y = 0 ] x ( 0 ) = -1", "    [ y = 0 ] x ( 1 ) = 1", "    Range :  ( - ∞ , 0 ] ",
        "    Decreasing Interval : ", "         ( -1 , 0 )  , ", "         ( 1 , + ∞ ) ",
        "    Increasing Interval : ", "         ( - ∞ , -1 )  , ", "         ( 0 , 1 ) "});
    // Here the increasing interval is the last line, and it still ends in " , ".
    addRow("quadratic -2x^2 f(|x|): vertex on the axis", quadratic, fAbsX, {-2, 0, 0}, {
        "y = -2 | x ^ 2 | ", "    Symmetry Axis : x = 0", "    [ x = 0 ] y = 0", "    [ y = 0 ] x = 0",
        "    Range :  ( - ∞ , 0 ] ",
        "    Decreasing Interval : ", "         ( 0 , + ∞ ) ", "    Increasing Interval : ",
        "         ( - ∞ , 0 )  , "});
    // With b = 0, c = -1 is written "+ -1".
    addRow("quadratic a<0 f(|x|) no zero", quadratic, fAbsX, {-1, 0, -1}, {
        "y = -1 | x | ^ 2 + -1", "    Symmetry Axis : x = 0", "    [ x = 0 ] y = -1", "    Range :  ( - ∞ , -1 ] ",
        "    Decreasing Interval : ", "         ( 0 , + ∞ ) ", "    Increasing Interval : ",
        "         ( - ∞ , 0 )  , "});
    // Every coefficient is at the top of the double range. Only the formula and the intercept c
    // are expected; every line derived from them is left out.
    addRow("quadratic beyond range keeps what can be worked out", quadratic, fx, {1e308, 1e308, 1e308}, {
        "y = 1E+308 x ^ 2 + 1E+308 x + 1E+308", "    [ x = 0 ] y = 1E+308"});
    addRefused("quadratic a = 0", quadratic, {0, 1, 1});

    // ------------------------------------------------------------ cubic
    addRow("cubic b = 0, c and d", cubic, fx, {1, 0, 3, 4}, {
        "y = 1 x ^ 3 + 3 x + 4", "    [ x = 0 ] y = 4", "    Range : R"});
    // When b = 0, a negative c is written "+ -3 x". The next two rows do the same for a negative d
    // and a negative b.
    addRow("cubic b = 0, d = 0: c keeps its sign", cubic, fx, {1, 0, -3, 0}, {
        "y = 1 x ^ 3 + -3 x ", "    [ x = 0 ] y = 0", "    Range : R"});
    addRow("cubic b = c = 0", cubic, fx, {2, 0, 0, -1}, {
        "y = 2 x ^ 3 + -1", "    [ x = 0 ] y = -1", "    Range : R"});
    addRow("cubic a x^3 alone", cubic, fx, {-1, 0, 0, 0}, {
        "y = -1 x ^ 3 ", "    [ x = 0 ] y = 0", "    Range : R"});
    addRow("cubic c = 0: b keeps its sign", cubic, fx, {1, -2, 0, 5}, {
        "y = 1 x ^ 3 + -2 x ^ 2 + 5", "    [ x = 0 ] y = 5", "    Range : R"});
    addRow("cubic c = d = 0", cubic, fx, {1, 4, 0, 0}, {
        "y = 1 x ^ 3 + 4 x ^ 2 ", "    [ x = 0 ] y = 0", "    Range : R"});
    // Once b is written, the later signs fold into the operator: "- 2 x ^ 2 + 3 x".
    addRow("cubic d = 0: signs before b and c", cubic, fx, {1, -2, 3, 0}, {
        "y = 1 x ^ 3 - 2 x ^ 2 + 3 x ", "    [ x = 0 ] y = 0", "    Range : R"});
    addRow("cubic all terms: signs before b, c, d", cubic, fx, {1, 2, -3, -4}, {
        "y = 1 x ^ 3 + 2 x ^ 2 - 3 x - 4", "    [ x = 0 ] y = -4", "    Range : R"});
    addRow("cubic all terms negative", cubic, fx, {-1, -2, -3, 4}, {
        "y = -1 x ^ 3 - 2 x ^ 2 - 3 x + 4", "    [ x = 0 ] y = 4", "    Range : R"});
    // The mode changes nothing for a cubic: these are the same lines as the plain row.
    addRow("cubic ignores the mode", cubic, absFx, {1, 2, -3, -4}, {
        "y = 1 x ^ 3 + 2 x ^ 2 - 3 x - 4", "    [ x = 0 ] y = -4", "    Range : R"});
    addRefused("cubic a = 0", cubic, {0, 1, 1, 1});

    // ------------------------------------------------------------ sine, cosine, tangent
    addRow("sine 2 sin(x) + 1", sine, fx, {2, 1, 0, 1}, {
        "y = 2 sin( 1 x  ) + 1", "    T = 6.28318530717958", "    Range :  [ -1 , 3 ] ",
        "    Symmetry Axis : x = ( k ∈ Z )", "    1.5707963267949 + 3.14159265358979 * k",
        "    Symmetric Center : ( k ∈ Z )", "    0 + 3.14159265358979 * k",
        "    Decreasing Interval : ( k ∈ Z )",
        "     ( 1.5707963267949 + 6.28318530717958 * k , ", "    4.71238898038469 + 6.28318530717958 * k ) ",
        "    Increasing Interval : ( k ∈ Z )",
        "     ( -1.5707963267949 + 6.28318530717958 * k , ", "    1.5707963267949 + 6.28318530717958 * k ) "});
    // Flipping the sign of A swaps the decreasing and increasing intervals, but the range, axes
    // and centres stay the same.
    addRow("sine negative A swaps the intervals", sine, fx, {-2, 1, 0, 1}, {
        "y = -2 sin( 1 x  ) + 1", "    T = 6.28318530717958", "    Range :  [ -1 , 3 ] ",
        "    Symmetry Axis : x = ( k ∈ Z )", "    1.5707963267949 + 3.14159265358979 * k",
        "    Symmetric Center : ( k ∈ Z )", "    0 + 3.14159265358979 * k",
        "    Decreasing Interval : ( k ∈ Z )",
        "     ( -1.5707963267949 + 6.28318530717958 * k , ", "    1.5707963267949 + 6.28318530717958 * k ) ",
        "    Increasing Interval : ( k ∈ Z )",
        "     ( 1.5707963267949 + 6.28318530717958 * k , ", "    4.71238898038469 + 6.28318530717958 * k ) "});
    // With ω = 2, T = π and the axis is π/4 + k·π/2. With no phase and no shift, the formula keeps
    // a double space and has no shift term.
    addRow("sine no phase, no shift", sine, fx, {1, 2, 0, 0}, {
        "y = 1 sin( 2 x  )", "    T = 3.14159265358979", "    Range :  [ -1 , 1 ] ",
        "    Symmetry Axis : x = ( k ∈ Z )", "    0.785398163397448 + 1.5707963267949 * k",
        "    Symmetric Center : ( k ∈ Z )", "    0 + 1.5707963267949 * k",
        "    Decreasing Interval : ( k ∈ Z )",
        "     ( 0.785398163397448 + 3.14159265358979 * k , ", "    2.35619449019234 + 3.14159265358979 * k ) ",
        "    Increasing Interval : ( k ∈ Z )",
        "     ( -0.785398163397448 + 3.14159265358979 * k , ", "    0.785398163397448 + 3.14159265358979 * k ) "});
    // The axis is at (π/2 - 1) / 1 ≈ 0.5708 and the centre at -1 / 1 = -1.
    addRow("sine positive phase, no shift", sine, fx, {1, 1, 1, 0}, {
        "y = 1 sin( 1 x + 1 )", "    T = 6.28318530717958", "    Range :  [ -1 , 1 ] ",
        "    Symmetry Axis : x = ( k ∈ Z )", "    0.570796326794895 + 3.14159265358979 * k",
        "    Symmetric Center : ( k ∈ Z )", "    -1 + 3.14159265358979 * k",
        "    Decreasing Interval : ( k ∈ Z )",
        "     ( 0.570796326794895 + 6.28318530717958 * k , ", "    3.71238898038469 + 6.28318530717958 * k ) ",
        "    Increasing Interval : ( k ∈ Z )",
        "     ( -2.57079632679489 + 6.28318530717958 * k , ", "    0.570796326794895 + 6.28318530717958 * k ) "});
    // Dividing by ω = -2 turns every "+ … * k" into "- … * k". The axis is at (π/2 + 1) / -2 ≈
    // -1.2854 and the centre at 1 / -2 = -0.5, while T still uses |ω|.
    addRow("sine negative omega and phase", sine, fx, {1, -2, -1, 0}, {
        "y = 1 sin( -2 x - 1 )", "    T = 3.14159265358979", "    Range :  [ -1 , 1 ] ",
        "    Symmetry Axis : x = ( k ∈ Z )", "    -1.28539816339745 - 1.5707963267949 * k",
        "    Symmetric Center : ( k ∈ Z )", "    -0.5 - 1.5707963267949 * k",
        "    Decreasing Interval : ( k ∈ Z )",
        "     ( -1.28539816339745 - 3.14159265358979 * k , ", "    0.285398163397448 - 3.14159265358979 * k ) ",
        "    Increasing Interval : ( k ∈ Z )",
        "     ( -2.85619449019234 - 3.14159265358979 * k , ", "    -1.28539816339745 - 3.14159265358979 * k ) "});
    addRow("sine negative phase, positive shift", sine, fx, {1, 1, -1, 2}, {
        "y = 1 sin( 1 x - 1 ) + 2", "    T = 6.28318530717958", "    Range :  [ 1 , 3 ] ",
        "    Symmetry Axis : x = ( k ∈ Z )", "    2.57079632679489 + 3.14159265358979 * k",
        "    Symmetric Center : ( k ∈ Z )", "    1 + 3.14159265358979 * k",
        "    Decreasing Interval : ( k ∈ Z )",
        "     ( 2.57079632679489 + 6.28318530717958 * k , ", "    5.71238898038469 + 6.28318530717958 * k ) ",
        "    Increasing Interval : ( k ∈ Z )",
        "     ( -0.570796326794895 + 6.28318530717958 * k , ", "    2.57079632679489 + 6.28318530717958 * k ) "});
    // For cosine, the axes are at -φ / ω = -0.5 and the centres at (π/2 - φ) / ω ≈ 1.0708. The
    // range is -2 ± 3, which is [-5, 1].
    addRow("cosine positive phase, negative shift", cosine, fx, {3, 1, 0.5, -2}, {
        "y = 3 cos( 1 x + 0.5 ) - 2", "    T = 6.28318530717958", "    Range :  [ -5 , 1 ] ",
        "    Symmetry Axis : x = ( k ∈ Z )", "    -0.5 + 3.14159265358979 * k",
        "    Symmetric Center : ( k ∈ Z )", "    1.0707963267949 + 3.14159265358979 * k",
        "    Decreasing Interval : ( k ∈ Z )",
        "     ( -0.5 + 6.28318530717958 * k , ", "    2.64159265358979 + 6.28318530717958 * k ) ",
        "    Increasing Interval : ( k ∈ Z )",
        "     ( 2.64159265358979 + 6.28318530717958 * k , ", "    5.78318530717958 + 6.28318530717958 * k ) "});
    // -2 ± |-1| gives the range [-3, -1].
    addRow("cosine all negative", cosine, fx, {-1, -1, -0.5, -2}, {
        "y = -1 cos( -1 x - 0.5 ) - 2", "    T = 6.28318530717958", "    Range :  [ -3 , -1 ] ",
        "    Symmetry Axis : x = ( k ∈ Z )", "    -0.5 - 3.14159265358979 * k",
        "    Symmetric Center : ( k ∈ Z )", "    -2.07079632679489 - 3.14159265358979 * k",
        "    Decreasing Interval : ( k ∈ Z )",
        "     ( -3.64159265358979 - 6.28318530717958 * k , ", "    -0.5 - 6.28318530717958 * k ) ",
        "    Increasing Interval : ( k ∈ Z )",
        "     ( -6.78318530717958 - 6.28318530717958 * k , ", "    -3.64159265358979 - 6.28318530717958 * k ) "});
    // With no phase, a negative shift keeps its sign: "+ -1".
    addRow("cosine no phase: shift keeps its sign", cosine, fx, {1, 1, 0, -1}, {
        "y = 1 cos( 1 x  ) + -1", "    T = 6.28318530717958", "    Range :  [ -2 , 0 ] ",
        "    Symmetry Axis : x = ( k ∈ Z )", "    0 + 3.14159265358979 * k",
        "    Symmetric Center : ( k ∈ Z )", "    1.5707963267949 + 3.14159265358979 * k",
        "    Decreasing Interval : ( k ∈ Z )",
        "     ( 0 + 6.28318530717958 * k , ", "    3.14159265358979 + 6.28318530717958 * k ) ",
        "    Increasing Interval : ( k ∈ Z )",
        "     ( 3.14159265358979 + 6.28318530717958 * k , ", "    6.28318530717958 + 6.28318530717958 * k ) "});
    addRow("cosine negative A swaps the intervals", cosine, fx, {-1, 2, 0, 0}, {
        "y = -1 cos( 2 x  )", "    T = 3.14159265358979", "    Range :  [ -1 , 1 ] ",
        "    Symmetry Axis : x = ( k ∈ Z )", "    0 + 1.5707963267949 * k",
        "    Symmetric Center : ( k ∈ Z )", "    0.785398163397448 + 1.5707963267949 * k",
        "    Decreasing Interval : ( k ∈ Z )",
        "     ( 1.5707963267949 + 3.14159265358979 * k , ", "    3.14159265358979 + 3.14159265358979 * k ) ",
        "    Increasing Interval : ( k ∈ Z )",
        "     ( 0 + 3.14159265358979 * k , ", "    1.5707963267949 + 3.14159265358979 * k ) "});
    // A tangent has no axis line. The sign of A·ω decides whether only a decreasing or only an
    // increasing interval is given.
    addRow("tangent negative omega", tangent, fx, {1, -1, 0, 0}, {
        "y = 1 tan( -1 x  )", "    T = 6.28318530717958", "    Range : R",
        "    Symmetric Center : ( k ∈ Z )", "    -1.5707963267949 - 1.5707963267949 * k",
        "    Decreasing Interval : ( k ∈ Z )",
        "     ( -1.5707963267949 - 6.28318530717958 * k , ", "    1.5707963267949 - 6.28318530717958 * k ) "});
    addRow("tangent same signs increases", tangent, fx, {1, 1, 0, 0}, {
        "y = 1 tan( 1 x  )", "    T = 6.28318530717958", "    Range : R",
        "    Symmetric Center : ( k ∈ Z )", "    1.5707963267949 + 1.5707963267949 * k",
        "    Increasing Interval : ( k ∈ Z )",
        "     ( -1.5707963267949 + 6.28318530717958 * k , ", "    1.5707963267949 + 6.28318530717958 * k ) "});
    // The centre is at (π/2 - 1) / 0.5 ≈ 1.1416, with a step of π / 0.5 per k.
    addRow("tangent phase and shift", tangent, fx, {2, 0.5, 1, 3}, {
        "y = 2 tan( 0.5 x + 1 ) + 3", "    T = 12.5663706143592", "    Range : R",
        "    Symmetric Center : ( k ∈ Z )", "    1.14159265358979 + 3.14159265358979 * k",
        "    Increasing Interval : ( k ∈ Z )",
        "     ( -5.14159265358979 + 12.5663706143592 * k , ", "    1.14159265358979 + 12.5663706143592 * k ) "});
    addRefused("sine A = 0", sine, {0, 1, 0, 0});
    addRefused("cosine omega = 0", cosine, {1, 0, 0, 0});
    // A negative-zero ω is refused like ω = 0.
    addRefused("tangent omega = -0", tangent, {1, -0.0, 0, 0});

    // ------------------------------------------------------------ exponential
    addRow("exponential 2^x f(x)", exponential, fx, {2, 0}, {
        "y = 2 ^ x ", "    [ x = 0 ] y = 1", "    Range :  ( 0 , + ∞ ) ", "    Increasing Interval : R"});
    addRow("exponential 2^x-1 f(x)", exponential, fx, {2, -1}, {
        "y = 2 ^ x - 1", "    [ x = 0 ] y = 0", "    Range :  ( -1 , + ∞ ) ", "    Increasing Interval : R"});
    // |a^x + M| with M negative falls to its zero and rises after it.
    addRow("exponential 2^x-1 |f(x)|", exponential, absFx, {2, -1}, {
        "y = | 2 ^ x - 1 |", "    [ x = 0 ] y = 0", "    Range :  [ 0 , + ∞ ) ",
        "    Decreasing Interval :  ( - ∞ , 0 ) ", "    Increasing Interval :  ( 0 , + ∞ ) "});
    // The zero is where 2ˣ = 8, at x = 3, so the monotony changes there.
    addRow("exponential 2^x-8 |f(x)|", exponential, absFx, {2, -8}, {
        "y = | 2 ^ x - 8 |", "    [ x = 0 ] y = 7", "    Range :  [ 0 , + ∞ ) ",
        "    Decreasing Interval :  ( - ∞ , 3 ) ", "    Increasing Interval :  ( 3 , + ∞ ) "});
    // 0.5ˣ = 4 at x = -2, which is where the turn comes.
    addRow("exponential 0.5^x-4 |f(x)|", exponential, absFx, {0.5, -4}, {
        "y = | 0.5 ^ x - 4 |", "    [ x = 0 ] y = 3", "    Range :  [ 0 , + ∞ ) ",
        "    Decreasing Interval :  ( - ∞ , -2 ) ", "    Increasing Interval :  ( -2 , + ∞ ) "});
    addRow("exponential 0.5^x+3 f(x)", exponential, fx, {0.5, 3}, {
        "y = 0.5 ^ x + 3", "    [ x = 0 ] y = 4", "    Range :  ( 3 , + ∞ ) ", "    Decreasing Interval : R"});
    // With a positive shift the value is never negative, so the absolute value changes nothing
    // past the formula.
    addRow("exponential 0.5^x+3 |f(x)|", exponential, absFx, {0.5, 3}, {
        "y = | 0.5 ^ x + 3 |", "    [ x = 0 ] y = 4", "    Range :  ( 3 , + ∞ ) ", "    Decreasing Interval : R"});
    addRow("exponential 3^x |f(x)|", exponential, absFx, {3, 0}, {
        "y = | 3 ^ x  |", "    [ x = 0 ] y = 1", "    Range :  ( 0 , + ∞ ) ", "    Increasing Interval : R"});
    // 0.5^|x| is at most 1, reached at x = 0, so the range is (0, 1].
    addRow("exponential 0.5^|x|", exponential, fAbsX, {0.5, 0}, {
        "y = 0.5 ^ | x | ", "    Symmetry Axis : x = 0", "    [ x = 0 ] y = 1", "    Range :  ( 0 , 1 ] ",
        "    Decreasing Interval :  ( 0 , + ∞ ) ", "    Increasing Interval :  ( - ∞ , 0 ) "});
    addRow("exponential 2^|x|", exponential, fAbsX, {2, 0}, {
        "y = 2 ^ | x | ", "    Symmetry Axis : x = 0", "    [ x = 0 ] y = 1", "    Range :  [ 1 , + ∞ ) ",
        "    Decreasing Interval :  ( - ∞ , 0 ) ", "    Increasing Interval :  ( 0 , + ∞ ) "});
    // 3⁰ + 2 = 3 is both the intercept and the range's closed lower end.
    addRow("exponential 3^|x|+2", exponential, fAbsX, {3, 2}, {
        "y = 3 ^ | x | + 2", "    Symmetry Axis : x = 0", "    [ x = 0 ] y = 3", "    Range :  [ 3 , + ∞ ) ",
        "    Decreasing Interval :  ( - ∞ , 0 ) ", "    Increasing Interval :  ( 0 , + ∞ ) "});
    // 0.5^|x| - 2 falls from -1 at x = 0 towards -2 but never reaches it.
    addRow("exponential 0.5^|x|-2", exponential, fAbsX, {0.5, -2}, {
        "y = 0.5 ^ | x | - 2", "    Symmetry Axis : x = 0", "    [ x = 0 ] y = -1", "    Range :  ( -2 , -1 ] ",
        "    Decreasing Interval :  ( 0 , + ∞ ) ", "    Increasing Interval :  ( - ∞ , 0 ) "});
    addRefused("exponential a = 1", exponential, {1, 0});
    addRefused("exponential a = 0", exponential, {0, 0});
    addRefused("exponential a = -2", exponential, {-2, 0});

    // ------------------------------------------------------------ logarithmic
    addRow("logarithmic base 10 +2", logarithmic, fx, {10, 2}, {
        "y = lg( x ) / lg( 10 ) +2", "    Range : R", "    Increasing Interval :  ( 0 , + ∞ ) "});
    // Under the absolute value, only the range is given; there are no monotony lines.
    addRow("logarithmic base 0.5 -1 |f(x)|", logarithmic, absFx, {0.5, -1}, {
        "y = | lg( x ) / lg( 0.5 ) -1 |", "    Range :  [ 0 , + ∞ ) "});
    addRow("logarithmic base 2 +1 |f(x)|", logarithmic, absFx, {2, 1}, {
        "y = | lg( x ) / lg( 2 ) +1 |", "    Range :  [ 0 , + ∞ ) "});
    addRow("logarithmic base 2 |f(x)| without shift", logarithmic, absFx, {2, 0}, {
        "y = | lg( x ) / lg( 2 ) |", "    Range :  [ 0 , + ∞ ) "});
    // A base below 1 means decreasing, and no shift term is written when b = 0.
    addRow("logarithmic base 0.5 f(x)", logarithmic, fx, {0.5, 0}, {
        "y = lg( x ) / lg( 0.5 )", "    Range : R", "    Decreasing Interval :  ( 0 , + ∞ ) "});
    addRow("logarithmic base 3 -1.5 f(x)", logarithmic, fx, {3, -1.5}, {
        "y = lg( x ) / lg( 3 ) -1.5", "    Range : R", "    Increasing Interval :  ( 0 , + ∞ ) "});
    // With |x| the curve mirrors about x = 0, so each side gets the opposite monotony; here the
    // base above 1 decreases on the left.
    addRow("logarithmic base 2 f(|x|)", logarithmic, fAbsX, {2, 0}, {
        "y = lg( | x | ) / lg( 2 )", "    Symmetry Axis : x = 0", "    Range : R",
        "    Decreasing Interval :  ( - ∞ , 0 ) ", "    Increasing Interval :  ( 0 , + ∞ ) "});
    // With base 0.25 the two sides swap compared with base 2.
    addRow("logarithmic base 0.25 +3 f(|x|)", logarithmic, fAbsX, {0.25, 3}, {
        "y = lg( | x | ) / lg( 0.25 ) +3", "    Symmetry Axis : x = 0", "    Range : R",
        "    Decreasing Interval :  ( 0 , + ∞ ) ", "    Increasing Interval :  ( - ∞ , 0 ) "});
    addRow("logarithmic base 5 -2 f(|x|)", logarithmic, fAbsX, {5, -2}, {
        "y = lg( | x | ) / lg( 5 ) -2", "    Symmetry Axis : x = 0", "    Range : R",
        "    Decreasing Interval :  ( - ∞ , 0 ) ", "    Increasing Interval :  ( 0 , + ∞ ) "});
    addRefused("logarithmic a = 1", logarithmic, {1, 2});
    addRefused("logarithmic a negative", logarithmic, {-0.5, 2});

    // clang-format on
}

void ReportTest::report()
{
    QFETCH(Family, family);
    QFETCH(Mode, mode);
    QFETCH(Coefficients, coef);
    QFETCH(bool, valid);
    QFETCH(QStringList, lines);

    // Short coefficient lists are padded with zeros before the report is built. Validity and every
    // line, spaces included, must match.
    const grapher::Report report = build(family, mode, coef);
    QCOMPARE(report.valid, valid);
    QCOMPARE(report.lines, lines);
}

void ReportTest::hostileCoefficientsWriteOnlyNumbers_data()
{
    QTest::addColumn<Coefficients>("coef");

    // The largest finite double and the smallest positive subnormal one.
    const double huge = std::numeric_limits<double>::max();
    const double tiny = std::numeric_limits<double>::denorm_min();
    QTest::newRow("all 1e308") << Coefficients{1e308, 1e308, 1e308, 1e308};
    QTest::newRow("largest and its negative") << Coefficients{huge, -huge, huge, -huge};
    QTest::newRow("smallest and largest") << Coefficients{tiny, huge, -tiny, huge};
    QTest::newRow("largest over smallest") << Coefficients{huge, tiny, huge, tiny};
    // Negative zeros in every coefficient after the first.
    QTest::newRow("negative zeros") << Coefficients{1, -0.0, -0.0, -0.0};
    QTest::newRow("smallest everywhere") << Coefficients{tiny, tiny, tiny, tiny};
    QTest::newRow("tiny base, huge shift") << Coefficients{1e-308, -1e308, 1e-308, 1e308};
    // This base is 1 + 2⁻⁵², so its logarithm is about 2.2e-16, and anything divided by it gets
    // very large.
    QTest::newRow("base next to 1") << Coefficients{1.0000000000000002, -1e308, 0, 0};
}

// Whatever the coefficients, every line is made of number texts: never an
// infinity or a not-a-number, and never a negative zero.
void ReportTest::hostileCoefficientsWriteOnlyNumbers()
{
    QFETCH(Coefficients, coef);
    // Every set of coefficients goes through every family and every mode. A refused combination
    // has no lines and passes trivially.
    for (int family = 0; family < grapher::familyCount; ++family)
        for (int mode = 0; mode < grapher::modeCount; ++mode) {
            const grapher::Report report = build(Family(family), Mode(mode), coef);
            for (const QString& line : report.lines) {
                // The check is a case-insensitive search for letter runs, so a report word that
                // happened to contain "inf" or "nan" would also fail it.
                QVERIFY2(!line.contains(QLatin1String("inf"), Qt::CaseInsensitive), qPrintable(line));
                QVERIFY2(!line.contains(QLatin1String("nan"), Qt::CaseInsensitive), qPrintable(line));
                // "-0.5" passes, because a point follows the zero. Only "-0" followed by a space,
                // or at the end of a line, counts as a negative zero.
                QVERIFY2(!line.contains(QLatin1String("-0 ")) && !line.endsWith(QLatin1String("-0")),
                         qPrintable(line));
            }
        }
}

// A value that cannot be worked out leaves out the lines that name it and
// nothing else; a value the rules never define is a fault of the rules, and
// the report says so instead of leaving the line out.
void ReportTest::writerLeavesOutOnlyWhatItCannotWorkOut()
{
    using grapher::report::Value;
    QStringList lines;
    // The writer appends each finished line to the list it was given.
    grapher::report::Writer w(lines);
    // define ties a value to the computation that yields it as a core::Num.
    w.define(Value::a, [] { return core::Num(2); });
    w.define(Value::r, [] { return core::sqrt(core::Num(-1)); }); // fails
    // «a» stands for the defined value a, written as its number text.
    w.line(u"    a = «a»");
    w.line(u"    r = «r»");
    // «±a» writes the sign and then the magnitude, as "+ 2".
    w.line(u"    b «±a»");
    // The r line is missing because its value failed; the lines on either side are still written.
    QCOMPARE(lines, QStringList({"    a = 2", "    b + 2"}));
    // c was never defined, so asking for it throws std::logic_error rather than silently dropping
    // the line.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, w.line(u"    c = «c»"));
    // The line that threw added nothing to the list.
    QCOMPARE(lines.size(), 2);
}

// These tests build no widgets, so no application object is created.
QTEST_APPLESS_MAIN(ReportTest)
#include "tst_grapher_report.moc"
