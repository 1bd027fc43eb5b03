#include "grapher/logic/commands.h"

#include "core/logic/numbertext.h"
#include "core/logic/steps.h"
#include "grapher/logic/report.h"

namespace grapher {

Coefficients readCoefficients(const BoxTexts& boxes, const Coefficients& previous)
{
    Coefficients coef = previous;
    core::Steps run;
    for (int i = 0; i < coefficientCount; ++i)
        run([&] { coef[size_t(i)] = core::readLenient(boxes[size_t(i)]); });
    return coef;
}

Coefficients readCalculateCoefficients(const BoxTexts& boxes, const Coefficients& previous)
{
    Coefficients coef = previous;
    core::Steps run;
    for (int i = 0; i < coefficientCount - 1; ++i)
        run([&] { coef[size_t(i)] = core::readLenient(boxes[size_t(i)]); });
    run([&] { coef[3] = core::strict(boxes[3]); });
    return coef;
}

std::optional<double> lenientZoom(const QString& text)
{
    core::Steps run;
    return run.value([&] { return core::readLenient(text); });
}

std::optional<double> strictZoom(const QString& text)
{
    return core::readStrict(text);
}

bool zoomAccepted(const QString& text)
{
    const auto zoom = lenientZoom(text);
    return zoom && *zoom > 0.0;
}

QString zoomBoxText(const QString& text)
{
    const auto zoom = lenientZoom(text);
    return zoom && *zoom == 0.0 ? QStringLiteral("1") : text;
}

Printed print(const State& before, const BoxTexts& boxes, const QString& zoomText)
{
    Printed result{before, {}, {}};
    State& state = result.state;
    state.coef = readCoefficients(boxes, before.coef);
    if (const auto zoom = lenientZoom(zoomText))
        state.zoom = *zoom;
    const bool zoomOk = zoomAccepted(zoomText);
    const bool refused = refuses(state.family, state.coef);

    if (!zoomOk) {
        state.title = Title::zoomError;
    } else if (!refused) {
        result.points = sample(state.family, state.absmode, state.coef, state.zoom);
        result.lines = buildReport({state.family, state.absmode, state.coef}).lines;
        result.plotted = true;
        state.plotted = true;
    }

    if (refused) {
        result.refused = true;
        state.title = Title::notAFunction;
        state.plotted = false;
    } else if (zoomOk && state.title == Title::zoomError) {
        state.title = Title::formula;
    }
    return result;
}

QString titleText(const State& state)
{
    switch (state.title) {
    case Title::notAFunction:
        return notAFunction;
    case Title::zoomError:
        return zoomError;
    case Title::formula:
        break;
    }
    return rowOf(state.family).formula;
}

QString valueLine(double x, double y)
{
    return QStringLiteral("    [ x = ") + core::numberText(x) + QStringLiteral(" ] y = ") +
           core::numberText(y);
}

Calculation calculate(Family family, Mode mode, const BoxTexts& boxes, const QString& xText,
                      const Coefficients& previous, bool plotted)
{
    Calculation result{readCalculateCoefficients(boxes, previous), std::nullopt};
    core::Steps run;
    core::Num x; // stays 0 when the reading fails
    run([&] { x = core::readLenient(xText); });
    if (!plotted)
        return result;
    run([&] { result.line = valueLine(x.value(), evaluate(family, mode, result.coef, x).value()); });
    return result;
}

} // namespace grapher
