#include "grapher/logic/report.h"

#include "grapher/logic/report_writer.h"

namespace grapher {

namespace {
using core::Num;
using report::Mode;
using report::Wave;
using report::Writer;

// The circle constants of the periodic families, as the grapher writes them.
constexpr double twoPi = 6.28318530717958;
constexpr double pi = 3.14159265358979;

// The constants of the periodic families, from ω and φ: the period T, the
// quarter period h, the phase shift p, the signed period P and half period Q.
// P, Q, h and p carry the sign of ω.
void defineCircleConstants(Writer& w)
{
    w.define(u"T", [&] { return core::abs(Num(twoPi) / w[u"ω"]); });
    w.define(u"h", [&] { return Num(pi) / (2 * w[u"ω"]); });
    w.define(u"p", [&] { return w[u"φ"] / w[u"ω"]; });
    w.define(u"P", [&] { return Num(twoPi) / w[u"ω"]; });
    w.define(u"Q", [&] { return Num(pi) / w[u"ω"]; });
}

// When a family refuses its coefficients (the function is not one of the family).
enum class Refusal {
    leadingZero,          // coef(0) = 0
    amplitudeOrOmega,     // A = 0 or ω = 0
    baseNotPositiveOrOne, // a ≤ 0 or a = 1
};

bool refuses(Refusal refusal, const std::array<double, 4>& coef)
{
    switch (refusal) {
    case Refusal::leadingZero:
        return coef[0] == 0;
    case Refusal::amplitudeOrOmega:
        return coef[0] == 0 || coef[1] == 0;
    case Refusal::baseNotPositiveOrOne:
        return coef[0] <= 0 || coef[0] == 1;
    }
    return true;
}

struct Family {
    std::array<QStringView, 4> coefficientNames; // coef(0) .. coef(3); empty when unused
    Refusal refusal;
    void (*write)(Writer&, Mode);
};

const std::array<Family, 8> families = {{
    {{u"k", u"b"}, Refusal::leadingZero, report::writeLinear},
    {{u"a", u"b", u"c"}, Refusal::leadingZero, report::writeQuadratic},
    {{u"a", u"b", u"c", u"d"}, Refusal::leadingZero, [](Writer& w, Mode) { report::writeCubic(w); }},
    {{u"A", u"ω", u"φ", u"M"},
     Refusal::amplitudeOrOmega,
     [](Writer& w, Mode) {
         defineCircleConstants(w);
         report::writePeriodic(w, Wave::sine);
     }},
    {{u"A", u"ω", u"φ", u"M"},
     Refusal::amplitudeOrOmega,
     [](Writer& w, Mode) {
         defineCircleConstants(w);
         report::writePeriodic(w, Wave::cosine);
     }},
    {{u"A", u"ω", u"φ", u"M"},
     Refusal::amplitudeOrOmega,
     [](Writer& w, Mode) {
         defineCircleConstants(w);
         report::writePeriodic(w, Wave::tangent);
     }},
    {{u"a", u"M"}, Refusal::baseNotPositiveOrOne, report::writeExponential},
    {{u"a", u"M"}, Refusal::baseNotPositiveOrOne, report::writeLogarithmic},
}};

Mode modeOf(int mode)
{
    switch (mode) {
    case 1:
        return Mode::absoluteValue;
    case 2:
        return Mode::ofAbsolute;
    default:
        return Mode::plain;
    }
}
} // namespace

Report buildReport(const ReportInput& input)
{
    Report result;
    if (input.family < 0 || input.family >= int(families.size()))
        return result;
    const Family& family = families[size_t(input.family)];
    if (refuses(family.refusal, input.coef))
        return result;

    Writer writer(result.lines);
    for (size_t i = 0; i < family.coefficientNames.size(); ++i)
        if (!family.coefficientNames[i].isEmpty())
            writer.define(family.coefficientNames[i], [&] { return input.coef[i]; });
    family.write(writer, modeOf(input.mode));
    result.valid = true;
    return result;
}

} // namespace grapher
