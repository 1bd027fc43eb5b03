// The reports of the sine, cosine and tangent families: the period, range,
// symmetry and intervals of monotony as families of solutions in a whole k.
#include "grapher/logic/report_writer.h"

#include <algorithm>

namespace grapher::report {

namespace {
using core::Num;

// y = A sin( ω x + φ ) + M; cosine and tangent put their own name in place of
// "sin". The cases are tested in the order φ = 0, M = 0, M negative.
const std::vector<FormCase> periodicFunctions = [] {
    const auto same = [](QStringView form) { return PerMode<QStringView>{form, form, form}; };
    return std::vector<FormCase>{
        {[](const Writer& w) { return w[u"φ"] == 0 && w[u"M"] == 0; }, same(u"y = «A» sin( «ω» x  )")},
        {[](const Writer& w) { return w[u"φ"] == 0; }, same(u"y = «A» sin( «ω» x  ) + «M»")},
        {[](const Writer& w) { return w[u"M"] == 0 && w[u"φ"] > 0; }, same(u"y = «A» sin( «ω» x + «φ» )")},
        {[](const Writer& w) { return w[u"M"] == 0; }, same(u"y = «A» sin( «ω» x - «|φ|» )")},
        {[](const Writer& w) { return w[u"M"] < 0 && w[u"φ"] > 0; },
         same(u"y = «A» sin( «ω» x + «φ» ) - «|M|»")},
        {[](const Writer& w) { return w[u"M"] < 0; }, same(u"y = «A» sin( «ω» x - «|φ|» ) - «|M|»")},
        {[](const Writer& w) { return w[u"φ"] > 0; }, same(u"y = «A» sin( «ω» x + «φ» ) + «M»")},
        {always, same(u"y = «A» sin( «ω» x - «|φ|» ) + «M»")},
    };
}();

// Where each wave has its axes and centres of symmetry (the first axis is
// where it reaches A + M), and the endpoints of the intervals where the wave
// itself falls and rises (before A and ω turn it).
struct WaveShape {
    QStringView firstAxis;
    QStringView axis;
    QStringView centre;
    std::pair<QStringView, QStringView> falling;
    std::pair<QStringView, QStringView> rising;
};

const WaveShape sineShape = {
    u"h − p", u"    «h − p»", u"    «−p»", {u"h − p", u"3·h − p"}, {u"−h − p", u"h − p"}};
const WaveShape cosineShape = {u"−p", u"    «−p»", u"    «h − p»", {u"−p", u"Q − p"}, {u"Q − p", u"P − p"}};

// Step texts: what follows a number in the symmetry and interval lines.
QString qStep(const Writer& w)
{
    return w.fill(w[u"Q"] > 0 ? u" + «Q» * k" : u" - «|Q|» * k");
}
QString hStep(const Writer& w)
{
    return w.fill(w[u"Q"] > 0 ? u" + «h» * k" : u" - «|h|» * k");
}
QString pStep(const Writer& w)
{
    return w.fill(w[u"P"] > 0 ? u" + «P» * k" : u" - «|P|» * k");
}

// A position followed by a step text, as one line.
void writeFamily(Writer& w, QStringView position, QString (*step)(const Writer&))
{
    w.lineOf([&] { return w.fill(position) + step(w); });
}

// An interval as two lines, smaller endpoint first, each followed by the P-step.
void writePair(Writer& w, const std::pair<QStringView, QStringView>& ends)
{
    w.define(u"L", [&] { return std::min(w[ends.first], w[ends.second]); });
    w.define(u"R", [&] { return std::max(w[ends.first], w[ends.second]); });
    w.lineOf([&] { return w.fill(u"     ( «L»") + pStep(w) + QStringLiteral(" , "); });
    w.lineOf([&] { return w.fill(u"    «R»") + pStep(w) + QStringLiteral(" ) "); });
}

// The graph runs as the wave when A and ω have the same sign, else against it.
bool sameSigns(const Writer& w)
{
    return (w[u"A"] > 0) == (w[u"ω"] > 0);
}

void writeWave(Writer& w, const WaveShape& shape)
{
    const bool followsWave = w.holds(sameSigns);
    w.line(u"    T = «T»");
    w.line(u"    Range :  [ «lowest» , «highest» ] ");
    w.line(u"    Symmetry Axis : x = ( k ∈ Z )");
    writeFamily(w, shape.axis, qStep);
    // On its axes the wave reaches A + M, then M − A, half a period apart.
    w.pointSeries(PointKind::extremum, shape.firstAxis, u"Q", u"A + M", u"M − A");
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
    w.line(w.holds(sameSigns) ? u"    Increasing Interval : ( k ∈ Z )"
                              : u"    Decreasing Interval : ( k ∈ Z )");
    writePair(w, {u"−h − p", u"h − p"});
}
enum class Wave { sine, cosine, tangent };

// The circle constants as the grapher writes them.
constexpr double twoPi = 6.28318530717958;
constexpr double pi = 3.14159265358979;

void writePeriodic(Writer& w, Wave wave)
{
    // The period T, the quarter period h, the phase shift p, the signed period
    // P and half period Q, from ω and φ; P, Q, h and p carry the sign of ω.
    w.define(u"T", [&] { return core::abs(Num(twoPi) / w[u"ω"]); });
    w.define(u"h", [&] { return Num(pi) / (2 * w[u"ω"]); });
    w.define(u"p", [&] { return w[u"φ"] / w[u"ω"]; });
    w.define(u"P", [&] { return Num(twoPi) / w[u"ω"]; });
    w.define(u"Q", [&] { return Num(pi) / w[u"ω"]; });
    w.define(u"|φ|", [&] { return core::abs(w[u"φ"]); });
    w.define(u"|M|", [&] { return core::abs(w[u"M"]); });
    w.define(u"|Q|", [&] { return core::abs(w[u"Q"]); });
    w.define(u"|h|", [&] { return core::abs(w[u"h"]); });
    w.define(u"|P|", [&] { return core::abs(w[u"P"]); });
    w.define(u"h − p", [&] { return w[u"h"] - w[u"p"]; });
    w.define(u"3·h − p", [&] { return 3 * w[u"h"] - w[u"p"]; });
    w.define(u"−h − p", [&] { return -w[u"h"] - w[u"p"]; });
    w.define(u"−p", [&] { return -w[u"p"]; });
    w.define(u"Q − p", [&] { return w[u"Q"] - w[u"p"]; });
    w.define(u"P − p", [&] { return w[u"P"] - w[u"p"]; });
    // The range runs between M − A and A + M.
    w.define(u"A + M", [&] { return w[u"A"] + w[u"M"]; });
    w.define(u"M − A", [&] { return w[u"M"] - w[u"A"]; });
    w.define(u"lowest", [&] { return std::min(w[u"M"] - w[u"A"], w[u"A"] + w[u"M"]); });
    w.define(u"highest", [&] { return std::max(w[u"M"] - w[u"A"], w[u"A"] + w[u"M"]); });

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
