// The reports of the exponential and logarithmic families (base a, shift M).
#include "grapher/logic/report_writer.h"

namespace grapher::report {

using V = Value;

namespace {

bool mZero(const Writer& w)
{
    return w[V::M] == 0;
}
bool mPositive(const Writer& w)
{
    return w[V::M] > 0;
}
bool mNegative(const Writer& w)
{
    return w[V::M] < 0;
}
bool mNotNegative(const Writer& w)
{
    return w[V::M] >= 0;
}
bool aBelowOne(const Writer& w)
{
    return w[V::a] < 1;
}
bool aAboveOne(const Writer& w)
{
    return w[V::a] > 1;
}

// Only the f(|x|) entry has a symmetry axis, because a ^ | x | + M is even.
const PerMode<Format> evenSymmetryAxis = {{}, {}, u"    Symmetry Axis : x = 0"};

const Line fallsRightOfAxis = {u"    Decreasing Interval :  ( 0 , + ∞ ) "};
const Line risesLeftOfAxis = {u"    Increasing Interval :  ( - ∞ , 0 ) "};
const Line fallsLeftOfAxis = {u"    Decreasing Interval :  ( - ∞ , 0 ) "};
const Line risesRightOfAxis = {u"    Increasing Interval :  ( 0 , + ∞ ) "};

// ---------------------------------------------------------------- exponential

// y = a ^ x + M, with m1 = M + 1 its value at x = 0.
const std::vector<FormCase> exponentialFunctions = {
    {mZero, {u"y = «a» ^ x ", u"y = | «a» ^ x  |", u"y = «a» ^ | x | "}},
    {mPositive, {u"y = «a» ^ x + «M»", u"y = | «a» ^ x + «M» |", u"y = «a» ^ | x | + «M»"}},
    {always, {u"y = «a» ^ x - «|M|»", u"y = | «a» ^ x - «|M|» |", u"y = «a» ^ | x | - «|M|»"}},
};

// In the absolute-value mode the value at zero is |1 + M|; for example, M = −3 gives y = 2.
const PerMode<Format> exponentialValueAtZero = {u"    [ x = 0 ] y = «m1»", u"    [ x = 0 ] y = «|m1|»",
                                                u"    [ x = 0 ] y = «m1»"};

// For f(|x|), a ^ | x | is at least 1 when a > 1 and lies in ( 0 , 1 ] when a < 1, so the range is
// closed at m1. For example, a = 2 and M = −3 give [ −2 , + ∞ ). For |f(x)|, a negative M lets the
// graph reach 0.
const PerMode<Lines> exponentialRange = {
    {{u"    Range :  ( «M» , + ∞ ) "}},
    {{u"    Range :  ( «M» , + ∞ ) ", mNotNegative}, {u"    Range :  [ 0 , + ∞ ) ", mNegative}},
    {{u"    Range :  [ «m1» , + ∞ ) ", aAboveOne}, {u"    Range :  ( «M» , «m1» ] ", aBelowOne}},
};

// |a ^ x + M| with M negative falls to 0 where a ^ x = −M and rises after it,
// for either kind of base.
const Line fallsToZero = {u"    Decreasing Interval :  ( - ∞ , «x0» ) ", mNegative};
// x0 is log(−M) / log(a), so it is only meaningful for a negative M, which is the only case these
// two lines are written. For example, a = 2 and M = −4 give x0 = 2.
const Line risesFromZero = {u"    Increasing Interval :  ( «x0» , + ∞ ) ", mNegative};

// For |f(x)| with M not negative, a single line covers the whole axis. With a negative M, the line
// splits at x0 instead.
const PerMode<Lines> exponentialFalling = {
    // a < 1
    {{u"    Decreasing Interval : R"}},
    {{u"    Decreasing Interval : R", mNotNegative}, fallsToZero, risesFromZero},
    {fallsRightOfAxis, risesLeftOfAxis},
};

const PerMode<Lines> exponentialRising = {
    // a > 1
    {{u"    Increasing Interval : R"}},
    {{u"    Increasing Interval : R", mNotNegative}, fallsToZero, risesFromZero},
    {fallsLeftOfAxis, risesRightOfAxis},
};

// ---------------------------------------------------------------- logarithmic

// y = ln( x ) / ln( a ) + M, written with lg; no space between the sign and M.
const std::vector<FormCase> logarithmicFunctions = {
    {mZero, {u"y = lg( x ) / lg( «a» )", u"y = | lg( x ) / lg( «a» ) |", u"y = lg( | x | ) / lg( «a» )"}},
    {mPositive,
     {u"y = lg( x ) / lg( «a» ) +«M»", u"y = | lg( x ) / lg( «a» ) +«M» |",
      u"y = lg( | x | ) / lg( «a» ) +«M»"}},
    {always,
     {u"y = lg( x ) / lg( «a» ) -«|M|»", u"y = | lg( x ) / lg( «a» ) -«|M|» |",
      u"y = lg( | x | ) / lg( «a» ) -«|M|»"}},
};

// Only |f(x)| is bounded below, at 0. The other two modes cover every real value.
const PerMode<Format> logarithmicRange = {u"    Range : R", u"    Range :  [ 0 , + ∞ ) ", u"    Range : R"};

// The absolute-value entries are empty, so |log| gets no monotony lines. f(|x|) is mirrored in the
// y-axis, so it gets a line on each side of 0.
const PerMode<Lines> logarithmicFalling = {{fallsRightOfAxis}, {}, {fallsRightOfAxis, risesLeftOfAxis}};
const PerMode<Lines> logarithmicRising = {{risesRightOfAxis}, {}, {fallsLeftOfAxis, risesRightOfAxis}};
} // namespace

void writeExponential(Writer& w, Mode mode)
{
    // These values are defined through the writer, so absM1 reads m1 as it is defined here, and x0
    // reads M and a.
    w.define(V::absM, [&] { return core::abs(w[V::M]); });
    w.define(V::m1, [&] { return w[V::M] + 1; });
    w.define(V::absM1, [&] { return core::abs(w[V::m1]); });
    w.define(V::x0, [&] { return core::log(-w[V::M]) / core::log(w[V::a]); }); // where a ^ x + M = 0

    // Lines are written in the report's order: form, axis, value at zero, range, then monotony.
    w.line(firstForm(w, exponentialFunctions, mode));
    w.line(evenSymmetryAxis[mode]);
    w.line(exponentialValueAtZero[mode]);
    w.lines(exponentialRange[mode]);
    // A base below 1 takes the falling lines. Any other base takes the rising lines.
    w.run.when([&] { return aBelowOne(w); }, [&] { w.lines(exponentialFalling[mode]); },
               [&] { w.lines(exponentialRising[mode]); });
}

void writeLogarithmic(Writer& w, Mode mode)
{
    // Only absM is needed, for the form with a negative M. No value-at-zero line is written.
    w.define(V::absM, [&] { return core::abs(w[V::M]); });

    w.line(firstForm(w, logarithmicFunctions, mode));
    w.line(evenSymmetryAxis[mode]);
    w.line(logarithmicRange[mode]);
    w.run.when([&] { return aBelowOne(w); }, [&] { w.lines(logarithmicFalling[mode]); },
               [&] { w.lines(logarithmicRising[mode]); });
}

} // namespace grapher::report
