// The reports of the sine, cosine and tangent families: the period, range,
// symmetry and intervals of monotony as families of solutions in a whole k.
#include "grapher/logic/report_writer.h"

#include <algorithm>

namespace grapher::report {

using V = Value;

namespace {
using core::Num;

// y = A sin( ω x + φ ) + M; cosine and tangent put their own name in place of
// "sin". The cases are tested in the order φ = 0, M = 0, M negative.
const std::vector<FormCase> periodicFunctions = [] {
    const auto same = [](Format form) { return PerMode<Format>{form, form, form}; };
    return std::vector<FormCase>{
        {[](const Writer& w) { return w[V::phi] == 0 && w[V::M] == 0; }, same(u"y = «A» sin( «ω» x  )")},
        {[](const Writer& w) { return w[V::phi] == 0; }, same(u"y = «A» sin( «ω» x  ) + «M»")},
        {[](const Writer& w) { return w[V::M] == 0 && w[V::phi] > 0; }, same(u"y = «A» sin( «ω» x + «φ» )")},
        {[](const Writer& w) { return w[V::M] == 0; }, same(u"y = «A» sin( «ω» x - «|φ|» )")},
        {[](const Writer& w) { return w[V::M] < 0 && w[V::phi] > 0; },
         same(u"y = «A» sin( «ω» x + «φ» ) - «|M|»")},
        {[](const Writer& w) { return w[V::M] < 0; }, same(u"y = «A» sin( «ω» x - «|φ|» ) - «|M|»")},
        {[](const Writer& w) { return w[V::phi] > 0; }, same(u"y = «A» sin( «ω» x + «φ» ) + «M»")},
        {always, same(u"y = «A» sin( «ω» x - «|φ|» ) + «M»")},
    };
}();

// Where each wave has its axes and centres of symmetry (the first axis is
// where it reaches A + M), and the endpoints of the intervals where the wave
// itself falls and rises (before A and ω turn it).
struct WaveShape {
    Value firstAxis;
    Format axis;
    Format centre;
    std::pair<Value, Value> falling;
    std::pair<Value, Value> rising;
};

const WaveShape sineShape = {
    V::hMinusP, u"    «h − p»", u"    «−p»", {V::hMinusP, V::threeHMinusP}, {V::minusHMinusP, V::hMinusP}};
const WaveShape cosineShape = {
    V::minusP, u"    «−p»", u"    «h − p»", {V::minusP, V::qMinusP}, {V::qMinusP, V::periodMinusP}};

// Step texts: what follows a number in the symmetry and interval lines.
QString qStep(const Writer& w)
{
    return w[V::Q] > 0 ? w.fill(u" + «Q» * k") : w.fill(u" - «|Q|» * k");
}
QString hStep(const Writer& w)
{
    return w[V::Q] > 0 ? w.fill(u" + «h» * k") : w.fill(u" - «|h|» * k");
}
QString pStep(const Writer& w)
{
    return w[V::P] > 0 ? w.fill(u" + «P» * k") : w.fill(u" - «|P|» * k");
}

// A position followed by a step text, as one line.
void writeFamily(Writer& w, const Format& position, QString (*step)(const Writer&))
{
    w.lineOf([&] { return w.fill(position) + step(w); });
}

// An interval as two lines, smaller endpoint first, each followed by the P-step.
void writePair(Writer& w, const std::pair<Value, Value>& ends)
{
    w.define(V::L, [&] { return std::min(w[ends.first], w[ends.second]); });
    w.define(V::R, [&] { return std::max(w[ends.first], w[ends.second]); });
    w.lineOf([&] { return w.fill(u"     ( «L»") + pStep(w) + QStringLiteral(" , "); });
    w.lineOf([&] { return w.fill(u"    «R»") + pStep(w) + QStringLiteral(" ) "); });
}

// The graph runs as the wave when A and ω have the same sign, else against it.
bool sameSigns(const Writer& w)
{
    return (w[V::A] > 0) == (w[V::omega] > 0);
}

void writeWave(Writer& w, const WaveShape& shape)
{
    const bool followsWave = w.holds(sameSigns);
    w.line(u"    T = «T»");
    w.line(u"    Range :  [ «lowest» , «highest» ] ");
    w.line(u"    Symmetry Axis : x = ( k ∈ Z )");
    writeFamily(w, shape.axis, qStep);
    // On its axes the wave reaches A + M, then M − A, half a period apart.
    w.pointSeries(PointKind::extremum, shape.firstAxis, V::Q, V::aPlusM, V::mMinusA);
    w.line(u"    Symmetric Center : ( k ∈ Z )");
    writeFamily(w, shape.centre, qStep);
    w.line(u"    Decreasing Interval : ( k ∈ Z )");
    writePair(w, followsWave ? shape.falling : shape.rising);
    w.line(u"    Increasing Interval : ( k ∈ Z )");
    writePair(w, followsWave ? shape.rising : shape.falling);
}

void writeTangentLines(Writer& w)
{
    w.line(u"    T = «T»");
    w.line(u"    Range : R");
    w.line(u"    Symmetric Center : ( k ∈ Z )");
    writeFamily(w, u"    «h − p»", hStep);
    if (w.holds(sameSigns))
        w.line(u"    Increasing Interval : ( k ∈ Z )");
    else
        w.line(u"    Decreasing Interval : ( k ∈ Z )");
    writePair(w, {V::minusHMinusP, V::hMinusP});
}
enum class Wave { sine, cosine, tangent };

// The circle constants as the grapher writes them.
constexpr double twoPi = 6.28318530717958;
constexpr double pi = 3.14159265358979;

void writePeriodic(Writer& w, Wave wave)
{
    // The period T, the quarter period h, the phase shift p, the signed period
    // P and half period Q, from ω and φ; P, Q, h and p carry the sign of ω.
    w.define(V::T, [&] { return core::abs(Num(twoPi) / w[V::omega]); });
    w.define(V::h, [&] { return Num(pi) / (2 * w[V::omega]); });
    w.define(V::p, [&] { return w[V::phi] / w[V::omega]; });
    w.define(V::P, [&] { return Num(twoPi) / w[V::omega]; });
    w.define(V::Q, [&] { return Num(pi) / w[V::omega]; });
    w.define(V::absPhi, [&] { return core::abs(w[V::phi]); });
    w.define(V::absM, [&] { return core::abs(w[V::M]); });
    w.define(V::absQ, [&] { return core::abs(w[V::Q]); });
    w.define(V::absH, [&] { return core::abs(w[V::h]); });
    w.define(V::absP, [&] { return core::abs(w[V::P]); });
    w.define(V::hMinusP, [&] { return w[V::h] - w[V::p]; });
    w.define(V::threeHMinusP, [&] { return 3 * w[V::h] - w[V::p]; });
    w.define(V::minusHMinusP, [&] { return -w[V::h] - w[V::p]; });
    w.define(V::minusP, [&] { return -w[V::p]; });
    w.define(V::qMinusP, [&] { return w[V::Q] - w[V::p]; });
    w.define(V::periodMinusP, [&] { return w[V::P] - w[V::p]; });
    // The range runs between M − A and A + M.
    w.define(V::aPlusM, [&] { return w[V::A] + w[V::M]; });
    w.define(V::mMinusA, [&] { return w[V::M] - w[V::A]; });
    w.define(V::lowest, [&] { return std::min(w[V::M] - w[V::A], w[V::A] + w[V::M]); });
    w.define(V::highest, [&] { return std::max(w[V::M] - w[V::A], w[V::A] + w[V::M]); });

    const QString name = wave == Wave::cosine    ? QStringLiteral(" cos( ")
                         : wave == Wave::tangent ? QStringLiteral(" tan( ")
                                                 : QStringLiteral(" sin( ");
    w.lineOf([&] {
        return w.fill(firstForm(w, periodicFunctions, Mode::plain)).replace(QStringLiteral(" sin( "), name);
    });
    if (wave == Wave::tangent)
        writeTangentLines(w);
    else
        writeWave(w, wave == Wave::sine ? sineShape : cosineShape);
}
} // namespace

void writeSine(Writer& w, Mode)
{
    writePeriodic(w, Wave::sine);
}

void writeCosine(Writer& w, Mode)
{
    writePeriodic(w, Wave::cosine);
}

void writeTangent(Writer& w, Mode)
{
    writePeriodic(w, Wave::tangent);
}

} // namespace grapher::report
