#include "grapher/logic/commands.h"

#include "core/logic/numbertext.h"
#include "core/logic/steps.h"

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

bool refusesCoefficients(int family, const Coefficients& coef)
{
    const Family* row = familyAt(family);
    if (!row)
        return false;
    switch (row->refusal) {
    case Refusal::leadingZero:
        return coef[0] == 0.0;
    case Refusal::amplitudeOrFrequencyZero:
        return coef[0] == 0.0 || coef[1] == 0.0;
    case Refusal::baseNotPositiveOrOne:
        return coef[0] == 0.0 || coef[0] == 1.0 || coef[0] < 0.0;
    }
    return false;
}

QString valueLine(double x, double y)
{
    return QStringLiteral("    [ x = ") + core::numberText(x) + QStringLiteral(" ] y = ") +
           core::numberText(y);
}

Calculation calculate(int family, int mode, const BoxTexts& boxes, const QString& xText,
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
