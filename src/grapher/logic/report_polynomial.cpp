// The reports of the linear, quadratic and cubic families.
#include "grapher/logic/report_writer.h"

namespace grapher::report {

using V = Value;

namespace {
using core::Num;

// ---------------------------------------------------------------- linear

// y = k x + b, with r = −b / k its zero.
const std::vector<FormCase> linearFunctions = {
    {[](const Writer& w) { return w[V::b] > 0; },
     {u"y = «k» x + «b»", u"y = | «k» x + «b» |", u"y = «k» | x | + «b»"}},
    {[](const Writer& w) { return w[V::b] < 0; },
     {u"y = «k» x - «|b|»", u"y = | «k» x - «|b|» |", u"y = «k» | x | - «|b|»"}},
    {always, {u"y = «k» x ", u"y = | «k» x  |", u"y = «k» | x | "}},
};

// The plain line has no symmetry axis. |k x + b| mirrors about its zero r, and k | x | + b mirrors
// about the y-axis.
const PerMode<Format> linearSymmetryAxis = {{}, u"    Symmetry Axis : x = «r»", u"    Symmetry Axis : x = 0"};

// The absolute-value mode writes |b|, since |k·0 + b| = |b|.
const PerMode<Format> linearValueAtZero = {u"    [ x = 0 ] y = «b»", u"    [ x = 0 ] y = «|b|»",
                                           u"    [ x = 0 ] y = «b»"};

// f(|x|) reaches 0 only when k and b differ in sign, or b is 0.
bool linearZeroShown(const Writer& w)
{
    // k | x | + b has zeros at ±r only when r = −b / k is not negative. For example, k = 2 and b =
    // −4 give r = 2, which is shown, while k = 2 and b = 4 give r = −2, which is not.
    return (w[V::k] > 0 && w[V::b] < 0) || (w[V::k] < 0 && w[V::b] > 0) || w[V::b] == 0;
}

const PerMode<Lines> linearZero = {
    {{u"    [ y = 0 ] x = «r»"}},
    {{u"    [ y = 0 ] x = «r»"}},
    {{u"    [ y = 0 ] x = «r»", linearZeroShown}},
};

// For k | x | + b the extreme value is b, reached at x = 0. A positive k makes it the minimum and
// a negative k the maximum. A k of 0 matches neither line.
const PerMode<Lines> linearRange = {
    {{u"    Range : R"}},
    {{u"    Range : [ 0 , + ∞ )"}},
    {{u"    Range :  [ «b» , + ∞ ) ", [](const Writer& w) { return w[V::k] > 0; }},
     {u"    Range :  ( - ∞ , «b» ] ", [](const Writer& w) { return w[V::k] < 0; }}},
};

// ---------------------------------------------------------------- quadratic

// y = a x ^ 2 + b x + c; the cases are tested in the order b = 0, c = 0,
// b negative, c negative.
const std::vector<FormCase> quadraticFunctions = {
    {[](const Writer& w) { return w[V::b] == 0 && w[V::c] == 0; },
     {u"y = «a» x ^ 2 ", u"y = | «a» x ^ 2  |", u"y = «a» | x ^ 2 | "}},
    {[](const Writer& w) { return w[V::b] == 0; },
     {u"y = «a» x ^ 2 + «c»", u"y = | «a» x ^ 2 + «c» |", u"y = «a» | x | ^ 2 + «c»"}},
    {[](const Writer& w) { return w[V::c] == 0 && w[V::b] > 0; },
     {u"y = «a» x ^ 2 + «b» x ", u"y = | «a» x ^ 2 + «b» x  |", u"y = «a» | x | ^ 2 + «b» | x | "}},
    {[](const Writer& w) { return w[V::c] == 0; },
     {u"y = «a» x ^ 2 - «|b|» x ", u"y = | «a» x ^ 2 - «|b|» x  |", u"y = «a» | x | ^ 2 - «|b|» | x | "}},
    {[](const Writer& w) { return w[V::b] < 0 && w[V::c] > 0; },
     {u"y = «a» x ^ 2 - «|b|» x + «c»", u"y = | «a» x ^ 2 - «|b|» x + «c» |",
      u"y = «a» | x | ^ 2 - «|b|» | x | + «c»"}},
    {[](const Writer& w) { return w[V::b] < 0; },
     {u"y = «a» x ^ 2 - «|b|» x - «|c|»", u"y = | «a» x ^ 2 - «|b|» x - «|c|» |",
      u"y = «a» | x | ^ 2 - «|b|» | x | - «|c|»"}},
    {[](const Writer& w) { return w[V::c] < 0; },
     {u"y = «a» x ^ 2 + «b» x - «|c|»", u"y = | «a» x ^ 2 + «b» x - «|c|» |",
      u"y = «a» | x | ^ 2 + «b» | x | - «|c|»"}},
    {always,
     {u"y = «a» x ^ 2 + «b» x + «c»", u"y = | «a» x ^ 2 + «b» x + «c» |",
      u"y = «a» | x | ^ 2 + «b» | x | + «c»"}},
};

// h = −b / (2a) is the axis of f and of |f|. f(|x|) is mirrored in the y-axis.
const PerMode<Format> quadraticSymmetryAxis = {u"    Symmetry Axis : x = «h»", u"    Symmetry Axis : x = «h»",
                                               u"    Symmetry Axis : x = 0"};

// The value at x = 0 is c, or |c| for |f(x)|.
const PerMode<Format> quadraticValueAtZero = {u"    [ x = 0 ] y = «c»", u"    [ x = 0 ] y = «|c|»",
                                              u"    [ x = 0 ] y = «c»"};

// Lead uses the sign of a, with any a that is not positive counted as negative.
enum class Lead { positive, negative }; // the sign of a
// For f(|x|): whether the vertex lies left of the y-axis (a and b of one sign).
enum class Side { any, vertexLeft, other };

// A row of the zero, range or interval tables. The first row whose mode, lead and side match and
// whose test holds supplies its lines.
struct QuadraticRow {
    Mode mode;
    Lead lead;
    Side side;
    Test test;
    Lines lines;
};

bool deltaPositive(const Writer& w)
{
    return w[V::delta] > 0;
}
bool deltaZero(const Writer& w)
{
    return w[V::delta] == 0;
}
bool deltaNotNegative(const Writer& w)
{
    // Δ ≥ 0 means f reaches 0, so |f(x)| touches 0 and its range starts there.
    return w[V::delta] >= 0;
}
bool hNotZero(const Writer& w)
{
    return w[V::h] != 0;
}
bool bOrCNotZero(const Writer& w)
{
    // When Δ = 0, b = c = 0 leaves a x ^ 2, whose single zero is x = 0; any other double root r0
    // gives two zeros ±r0 for f(|x|).
    return w[V::b] != 0 || w[V::c] != 0;
}

// Each zero is one line. The number in parentheses is its place in the list, and «−r0» and «−r1»
// write the mirrored roots of f(|x|).
const Line zeroR0 = {u"    [ y = 0 ] x = «r0»"};
const Line zeroR1 = {u"    [ y = 0 ] x = «r1»"};
const Line zero0R0 = {u"    [ y = 0 ] x ( 0 ) = «r0»"};
const Line zero0MinusR0 = {u"    [ y = 0 ] x ( 0 ) = «−r0»"};
const Line zero0MinusR1 = {u"    [ y = 0 ] x ( 0 ) = «−r1»"};
const Line zero1R0 = {u"    [ y = 0 ] x ( 1 ) = «r0»"};
const Line zero1R1 = {u"    [ y = 0 ] x ( 1 ) = «r1»"};
const Line zero1MinusR0 = {u"    [ y = 0 ] x ( 1 ) = «−r0»"};
const Line zero2R0 = {u"    [ y = 0 ] x ( 2 ) = «r0»"};
const Line zero2R1 = {u"    [ y = 0 ] x ( 2 ) = «r1»"};
const Line zero3R1 = {u"    [ y = 0 ] x ( 3 ) = «r1»"};

// The zeros; no row applies where the function has none. r0 ≤ r1 for a
// positive, r0 ≥ r1 for a negative.
const std::vector<QuadraticRow> quadraticZeros = {
    {Mode::plain, Lead::positive, Side::any, deltaPositive, {zero0R0, zero1R1}},
    {Mode::plain, Lead::positive, Side::any, deltaZero, {zeroR0}},
    {Mode::absoluteValue, Lead::positive, Side::any, deltaPositive, {zero0R0, zero1R1}},
    {Mode::absoluteValue, Lead::positive, Side::any, deltaZero, {zeroR0}},
    {Mode::ofAbsolute,
     Lead::positive,
     Side::vertexLeft,
     [](const Writer& w) { return w[V::delta] > 0 && w[V::r1] > 0; },
     {zero0MinusR1, zero1R1}},
    {Mode::ofAbsolute,
     Lead::positive,
     Side::vertexLeft,
     [](const Writer& w) { return w[V::delta] > 0 && w[V::r1] == 0; },
     {zeroR1}},
    {Mode::ofAbsolute,
     Lead::positive,
     Side::other,
     [](const Writer& w) { return w[V::delta] > 0 && w[V::r0] == 0; },
     {zero0MinusR1, zero1R0, zero2R1}},
    {Mode::ofAbsolute,
     Lead::positive,
     Side::other,
     [](const Writer& w) { return w[V::delta] > 0 && w[V::r0] > 0; },
     {zero0MinusR1, zero1MinusR0, zero2R0, zero3R1}},
    {Mode::ofAbsolute,
     Lead::positive,
     Side::other,
     [](const Writer& w) { return w[V::delta] > 0 && w[V::r0] < 0; },
     {zero0MinusR1, zero1R1}},
    {Mode::ofAbsolute,
     Lead::positive,
     Side::other,
     [](const Writer& w) { return deltaZero(w) && bOrCNotZero(w); },
     {zero0MinusR0, zero1R0}},
    {Mode::ofAbsolute, Lead::positive, Side::other, deltaZero, {zeroR0}},

    {Mode::plain, Lead::negative, Side::any, deltaZero, {zeroR0}},
    {Mode::plain, Lead::negative, Side::any, deltaPositive, {zero0R0, zero1R1}},
    {Mode::absoluteValue, Lead::negative, Side::any, deltaPositive, {zero0R0, zero1R1}},
    {Mode::absoluteValue, Lead::negative, Side::any, deltaZero, {zero0R0}},
    {Mode::ofAbsolute,
     Lead::negative,
     Side::vertexLeft,
     [](const Writer& w) { return w[V::delta] > 0 && w[V::r0] > 0; },
     {zero0MinusR0, zero1R0}},
    {Mode::ofAbsolute,
     Lead::negative,
     Side::vertexLeft,
     [](const Writer& w) { return w[V::delta] > 0 && w[V::r0] == 0; },
     {zeroR0}},
    {Mode::ofAbsolute,
     Lead::negative,
     Side::other,
     [](const Writer& w) { return w[V::delta] > 0 && w[V::r1] == 0; },
     {zero0MinusR0, zero1R1, zero2R0}},
    {Mode::ofAbsolute,
     Lead::negative,
     Side::other,
     [](const Writer& w) { return w[V::delta] > 0 && w[V::r1] > 0; },
     {zero0MinusR1, zero1MinusR0, zero2R0, zero3R1}},
    {Mode::ofAbsolute,
     Lead::negative,
     Side::other,
     [](const Writer& w) { return w[V::delta] > 0 && w[V::r1] < 0; },
     {zero0MinusR0, zero1R0}},
    {Mode::ofAbsolute,
     Lead::negative,
     Side::other,
     [](const Writer& w) { return deltaZero(w) && bOrCNotZero(w); },
     {zero0MinusR0, zero1R0}},
    {Mode::ofAbsolute, Lead::negative, Side::other, deltaZero, {zeroR0}},
};

// The range. |f(x)| with a and Δ negative is −f(x), a parabola opening
// upwards whose lowest value is −v.
const std::vector<QuadraticRow> quadraticRanges = {
    {Mode::plain, Lead::positive, Side::any, always, {{u"    Range :  [ «v» , + ∞ ) "}}},
    {Mode::absoluteValue, Lead::positive, Side::any, deltaNotNegative, {{u"    Range :  [ 0 , + ∞ ) "}}},
    {Mode::absoluteValue, Lead::positive, Side::any, always, {{u"    Range :  [ «v» , + ∞ ) "}}},
    {Mode::ofAbsolute, Lead::positive, Side::vertexLeft, always, {{u"    Range :  [ «c» , + ∞ ) "}}},
    {Mode::ofAbsolute, Lead::positive, Side::other, always, {{u"    Range :  [ «v» , + ∞ ) "}}},
    {Mode::plain, Lead::negative, Side::any, always, {{u"    Range :  ( - ∞ , «v» ] "}}},
    {Mode::absoluteValue, Lead::negative, Side::any, deltaNotNegative, {{u"    Range : [ 0 , + ∞ )"}}},
    {Mode::absoluteValue, Lead::negative, Side::any, always, {{u"    Range :  [ «−v» , + ∞ ) "}}},
    {Mode::ofAbsolute, Lead::negative, Side::vertexLeft, always, {{u"    Range :  ( - ∞ , «c» ] "}}},
    {Mode::ofAbsolute, Lead::negative, Side::other, always, {{u"    Range :  ( - ∞ , «v» ] "}}},
};

// Headers for rows that list several intervals, each interval on a line of its own.
const Line decreasing = {u"    Decreasing Interval : "};
const Line increasing = {u"    Increasing Interval : "};
// Used for f(x) with a positive a, and for |f(x)| whenever Δ is not positive, since then |f| is a
// parabola opening upwards about h.
const Lines fallThenRise = {{u"    Decreasing Interval :  ( - ∞ , «h» ) "},
                            {u"    Increasing Interval :  ( «h» , + ∞ ) "}};

// The intervals of increase and decrease. |f(x)| falls and rises as a
// parabola opening upwards when it has no sign change (Δ not positive);
// otherwise it falls left of the smaller zero and between the vertex and the
// larger zero, and rises between.
const std::vector<QuadraticRow> quadraticIntervals = {
    {Mode::plain, Lead::positive, Side::any, always, fallThenRise},
    {Mode::plain,
     Lead::negative,
     Side::any,
     always,
     {{u"    Decreasing Interval :  ( «h» , + ∞ ) "}, {u"    Increasing Interval :  ( - ∞ , «h» ) "}}},
    {Mode::absoluteValue,
     Lead::positive,
     Side::any,
     deltaPositive,
     {decreasing,
      {u"         ( - ∞ , «r0» )  , "},
      {u"         ( «h» , «r1» ) "},
      increasing,
      {u"         ( «r0» , «h» )  , "},
      {u"         ( «r1» , + ∞ ) "}}},
    {Mode::absoluteValue, Lead::positive, Side::any, always, fallThenRise},
    {Mode::absoluteValue,
     Lead::negative,
     Side::any,
     deltaPositive,
     {decreasing,
      {u"         ( - ∞ , «r1» )  , "},
      {u"         ( «h» , «r0» ) "},
      increasing,
      {u"         ( «r1» , «h» )  , "},
      {u"         ( «r0» , + ∞ ) "}}},
    {Mode::absoluteValue, Lead::negative, Side::any, always, fallThenRise},
    {Mode::ofAbsolute,
     Lead::positive,
     Side::vertexLeft,
     always,
     {decreasing, {u"     ( - ∞ , 0 ) "}, increasing, {u"     ( 0 , + ∞ ) "}}},
    {Mode::ofAbsolute,
     Lead::positive,
     Side::other,
     always,
     {decreasing,
      {u"         ( - ∞ , «−h» )  , "},
      {u"         ( 0 , «h» ) ", hNotZero},
      increasing,
      {u"         ( «−h» , 0 )  , ", hNotZero},
      {u"         ( «h» , + ∞ ) "}}},
    {Mode::ofAbsolute,
     Lead::negative,
     Side::vertexLeft,
     always,
     {decreasing, {u"     ( 0 , + ∞ ) "}, increasing, {u"     ( - ∞ , 0 ) "}}},
    {Mode::ofAbsolute,
     Lead::negative,
     Side::other,
     always,
     {decreasing,
      {u"         ( «−h» , 0 )  , ", hNotZero},
      {u"         ( «h» , + ∞ ) "},
      increasing,
      {u"         ( - ∞ , «−h» )  , "},
      {u"         ( 0 , «h» ) ", hNotZero}}},
};

// The lines of the first row for this mode, sign of a and side of the vertex.
void writeFirstRow(Writer& w, const std::vector<QuadraticRow>& rows, Mode mode, Lead lead, Side side)
{
    // row is null when no row matches or no test holds; for example, the zero table has no row for
    // Δ < 0, and then nothing is written.
    const QuadraticRow* row = firstRow(w, rows, [&](const QuadraticRow& candidate) {
        // A row with Side::any serves both sides of the vertex.
        return candidate.mode == mode && candidate.lead == lead &&
               (candidate.side == Side::any || candidate.side == side);
    });
    if (row)
        w.lines(row->lines);
}

// ---------------------------------------------------------------- cubic

// y = a x ^ 3 + b x ^ 2 + c x + d; the cases are tested in the order b = 0,
// c = 0, d = 0. In the first two, coefficients keep their own sign after "+".
const std::vector<FormCase> cubicFunctions = [] {
    // The cubic report is the same in every mode, so one format fills all three entries.
    const auto same = [](Format form) { return PerMode<Format>{form, form, form}; };
    // For example, b = 0, c = 0 and d = 5 fail the first two tests and take "a x ^ 3 + d".
    return std::vector<FormCase>{
        {[](const Writer& w) { return w[V::b] == 0 && w[V::c] != 0 && w[V::d] != 0; },
         same(u"y = «a» x ^ 3 + «c» x + «d»")},
        {[](const Writer& w) { return w[V::b] == 0 && w[V::c] != 0; }, same(u"y = «a» x ^ 3 + «c» x ")},
        {[](const Writer& w) { return w[V::b] == 0 && w[V::d] != 0; }, same(u"y = «a» x ^ 3 + «d»")},
        {[](const Writer& w) { return w[V::b] == 0; }, same(u"y = «a» x ^ 3 ")},
        {[](const Writer& w) { return w[V::c] == 0 && w[V::d] != 0; },
         same(u"y = «a» x ^ 3 + «b» x ^ 2 + «d»")},
        {[](const Writer& w) { return w[V::c] == 0; }, same(u"y = «a» x ^ 3 + «b» x ^ 2 ")},
        {[](const Writer& w) { return w[V::d] == 0; }, same(u"y = «a» x ^ 3 «±b» x ^ 2 «±c» x ")},
        {always, same(u"y = «a» x ^ 3 «±b» x ^ 2 «±c» x «±d»")},
    };
}();
} // namespace

void writeLinear(Writer& w, Mode mode)
{
    // absB fills «|b|» in the forms with a negative b.
    w.define(V::absB, [&] { return core::abs(w[V::b]); });
    // r = −b / k; for example, k = 2 and b = −4 give r = 2.
    w.define(V::r, [&] { return -w[V::b] / w[V::k]; });

    w.line(firstForm(w, linearFunctions, mode));
    w.line(linearSymmetryAxis[mode]);
    w.line(linearValueAtZero[mode]);
    w.lines(linearZero[mode]);
    w.lines(linearRange[mode]);
}

void writeQuadratic(Writer& w, Mode mode)
{
    w.define(V::absB, [&] { return core::abs(w[V::b]); });
    w.define(V::absC, [&] { return core::abs(w[V::c]); });
    // Δ decides how many zeros f has and which table rows apply.
    w.define(V::delta, [&] { return w[V::b] * w[V::b] - 4 * w[V::a] * w[V::c]; });
    // sqrt(Δ) is only needed by rows whose test requires Δ ≥ 0. With a positive a, r0 is the
    // smaller root. For example, a = 1, b = −3, c = 2 give Δ = 1, r0 = 1 and r1 = 2.
    w.define(V::r0, [&] { return (-w[V::b] - core::sqrt(w[V::delta])) / (2 * w[V::a]); });
    w.define(V::r1, [&] { return (core::sqrt(w[V::delta]) - w[V::b]) / (2 * w[V::a]); });
    w.define(V::h, [&] { return -w[V::b] / (2 * w[V::a]); });
    // v = f(h) = c − b² / 4a. The same example gives h = 1.5 and v = −0.25.
    w.define(V::v, [&] { return (4 * w[V::a] * w[V::c] - w[V::b] * w[V::b]) / (4 * w[V::a]); });
    w.define(V::minusR0, [&] { return -w[V::r0]; });
    w.define(V::minusR1, [&] { return -w[V::r1]; });
    w.define(V::minusH, [&] { return -w[V::h]; });
    w.define(V::minusV, [&] { return -w[V::v]; });

    const Num a = w[V::a];
    const Num b = w[V::b];
    // The vertex lies left of the y-axis exactly when a and b share a sign, since then h < 0. A b
    // of 0 puts h at 0, which counts as other.
    const Lead lead = a > 0 ? Lead::positive : Lead::negative;
    const Side side = (a > 0 && b > 0) || (a < 0 && b < 0) ? Side::vertexLeft : Side::other;

    w.line(firstForm(w, quadraticFunctions, mode));
    w.line(quadraticSymmetryAxis[mode]);
    w.line(quadraticValueAtZero[mode]);
    // With the example a = 1, b = −3, c = 2 (side other, r0 > 0), f(|x|) has the four zeros −2,
    // −1, 1 and 2, in that order.
    writeFirstRow(w, quadraticZeros, mode, lead, side);
    writeFirstRow(w, quadraticRanges, mode, lead, side);
    writeFirstRow(w, quadraticIntervals, mode, lead, side);

    // The vertices whose value the range line names: (h, v) for f(x) and, when
    // its range starts at v, for |f(x)|; f(|x|) with the vertex right of the
    // y-axis turns at ±h.
    if (mode == Mode::plain) {
        // f(x) always has its vertex at (h, v).
        w.point(PointKind::vertex, V::h, V::v);
    } else if (mode == Mode::absoluteValue) {
        // |f(x)| gets a vertex only when a is positive and Δ < 0. Only then does its range start
        // at v, and it is the same point as that of f.
        if (lead == Lead::positive && !w.holds([](const Writer& v) { return v[V::delta] >= 0; }))
            w.point(PointKind::vertex, V::h, V::v);
    } else if (side == Side::other) {
        // f(|x|) mirrors the right half of f, so with the vertex right of the axis it turns at
        // both −h and h. The example gives (−1.5, −0.25) and (1.5, −0.25). With b = 0 the two
        // points coincide at x = 0.
        w.point(PointKind::vertex, V::minusH, V::v);
        w.point(PointKind::vertex, V::h, V::v);
    }
}

void writeCubic(Writer& w, Mode)
{
    // The mode is ignored: only the form, the value at zero d and the range R are written.
    w.line(firstForm(w, cubicFunctions, Mode::plain));
    w.line(u"    [ x = 0 ] y = «d»");
    w.line(u"    Range : R");
}

} // namespace grapher::report
