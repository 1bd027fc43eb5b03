// The grapher: f(x) of every family in every mode, the samples of a Print,
// Calculate's line and the analysis report, from arbitrary coefficient, x and
// zoom texts.
//   - the checked f(x) and the sampling's f(x) agree: both fail or both give
//     the same finite number;
//   - |f(x)| is the absolute value of f(x), and f(|x|) is f at |x|, for the
//     families that allow every mode; the others ignore the mode;
//   - a Print's samples lie on -s .. +s, at most 20001 of them, on f;
//   - the report is valid exactly when the family accepts the coefficients,
//     Print refuses exactly those, no report line or Calculate line shows
//     "inf"/"nan", and no report line keeps a «name» of its format;
//   - a Print's report lines are the report's.
// A Print samples 20001 points, so only one input in 32 samples.
#include "core/logic/numbertext.h"
#include "core/logic/steps.h"
#include "fuzzinput.h"
#include "grapher/logic/commands.h"
#include "grapher/logic/function.h"
#include "grapher/logic/report.h"

#include <cmath>
#include <optional>

namespace {

using namespace grapher;

std::optional<double> checkedValue(Family family, Mode mode, const Coefficients& coef, double x)
{
    try {
        return evaluate(family, mode, coef, x).value();
    } catch (const core::StepFailure&) {
        return std::nullopt;
    }
}

QString where(Family family, Mode mode, double x)
{
    return QStringLiteral("family %1 mode %2 x %3").arg(int(family)).arg(int(mode)).arg(x, 0, 'g', 17);
}

bool same(std::optional<double> a, std::optional<double> b)
{
    return a.has_value() == b.has_value() && (!a || *a == *b);
}

void checkValue(Family family, Mode mode, const Coefficients& coef, double x)
{
    const auto checked = checkedValue(family, mode, coef, x);
    const auto value = valueAt(family, mode, coef, x);
    FUZZ_CHECK(same(checked, value), where(family, mode, x));
    if (value)
        FUZZ_CHECK(std::isfinite(*value), where(family, mode, x));
    if (!std::isfinite(x))
        return;
    const auto plain = valueAt(family, Mode::plain, coef, x);
    if (!rowOf(family).allModes || mode == Mode::plain) {
        FUZZ_CHECK(same(value, plain), where(family, mode, x));
    } else if (mode == Mode::absoluteValue) {
        FUZZ_CHECK(same(value, plain ? std::optional(std::fabs(*plain)) : std::nullopt),
                   where(family, mode, x));
    } else {
        FUZZ_CHECK(same(value, valueAt(family, Mode::plain, coef, std::fabs(x))), where(family, mode, x));
    }
}

void checkSamples(Family family, Mode mode, const Coefficients& coef, double s)
{
    const std::vector<GraphPoint> points = sample(family, mode, coef, s);
    FUZZ_CHECK(points.size() <= size_t(2 * samplesPerSide + 1), where(family, mode, s));
    for (size_t i = 0; i < points.size(); ++i) {
        const GraphPoint& point = points[i];
        FUZZ_CHECK(point.x >= -s && point.x <= s, where(family, mode, point.x));
        FUZZ_CHECK(std::isfinite(point.y), where(family, mode, point.x));
        if (i % 101 == 0)
            FUZZ_CHECK(same(valueAt(family, mode, coef, point.x), point.y), where(family, mode, point.x));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    const std::uint8_t choice = input.byte();
    const Family family = *familyAt(choice % familyCount);
    const Mode mode = *modeAt((choice / 16) % modeCount);
    const bool printing = input.below(32) == 0;
    BoxTexts boxes;
    for (QString& box : boxes)
        box = input.text();
    const QString xText = input.text();
    const QString zoomText = input.text();

    const Coefficients coef = readCoefficients(boxes, Coefficients{});
    for (double c : coef)
        FUZZ_CHECK(std::isfinite(c), boxes[0] + boxes[1] + boxes[2] + boxes[3]);

    double x = 0;
    try {
        x = core::readLenient(xText);
    } catch (const core::StepFailure&) {
    }
    checkValue(family, mode, coef, x);
    checkValue(family, mode, coef, -x);

    const Calculation calculation = calculate(family, mode, boxes, xText, coef, true);
    if (calculation.line)
        FUZZ_CHECK(!fuzz::showsNonNumber(*calculation.line), *calculation.line);

    const Report report = buildReport({family, mode, coef});
    FUZZ_CHECK(report.valid == !refuses(family, coef), where(family, mode, coef[0]));
    FUZZ_CHECK(report.valid || report.lines.isEmpty(), where(family, mode, coef[0]));
    for (const QString& line : report.lines) {
        FUZZ_CHECK(!fuzz::showsNonNumber(line), line + QLatin1Char(' ') + where(family, mode, coef[0]));
        FUZZ_CHECK(!line.contains(u'«') && !line.contains(u'»'),
                   line + QLatin1Char(' ') + where(family, mode, coef[0]));
    }

    if (!printing)
        return 0;
    State before;
    before.family = family;
    before.mode = mode;
    const Printed printed = grapher::print(before, boxes, zoomText);
    FUZZ_CHECK(printed.refused == !report.valid, where(family, mode, coef[0]));
    FUZZ_CHECK(printed.lines.isEmpty() || printed.lines == report.lines, where(family, mode, coef[0]));

    if (zoomAccepted(zoomText)) {
        const auto zoom = lenientZoom(zoomText);
        FUZZ_CHECK(zoom && *zoom > 0 && std::isfinite(*zoom), zoomText);
        checkSamples(family, mode, coef, *zoom);
    }
    return 0;
}
