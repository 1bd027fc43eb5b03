/*
 * Text rules for the options dialog's colour and draw-width boxes, and the conversions from those
 * texts to a preview colour and a slider value. The box rules compare text order through
 * core::compareText rather than numbers; only the overflow test and the slider reading parse the
 * text. core::Steps runs each test or reading so that a failed step counts as passed or as
 * nothing.
 */
#include "options/logic/boxrules.h"

#include "core/logic/numbertext.h"
#include "core/logic/steps.h"

namespace options {

namespace {
// The highest value a colour component can take.
constexpr int brightest = 255;

bool sortsAtOrBefore(const QString& text, const QString& bound)
{
    return core::compareText(text, bound) <= 0;
}
} // namespace

QString colourBoxText(const QString& text)
{
    QString shown = text;
    core::Steps run;
    // A reading beyond the range of a number fails the test, which then counts as passed.
    run.when([&] { return core::readLenient(shown) > brightest; }, [&] { shown = QStringLiteral("255"); });
    // This step sees the text as the first step may have left it. "300" becomes "255", which does
    // not sort before "0" and stays; "-5" reads below 255 and then becomes "0".
    run.when([&] { return shown.isEmpty() || sortsAtOrBefore(shown, QStringLiteral("0")); },
             [&] { shown = QStringLiteral("0"); });
    return shown;
}

std::optional<qint32> previewColour(const std::array<QString, 3>& texts)
{
    qint64 colour = 0;
    qint64 weight = 1;
    for (const QString& text : texts) {
        const auto component = core::readStrictWhole16(text);
        if (!component)
            return std::nullopt;
        // The weights are 1, 256 and 65536, so {"0","0","1"} gives 65536.
        colour += weight * *component;
        weight *= 256;
    }
    // The sum must lie from 0 to 256*256*256 - 1. A blue of "256" gives 16777216 and is refused,
    // as is any negative total.
    if (colour < 0 || colour > 16777215)
        return std::nullopt;
    return qint32(colour);
}

QString widthBoxText(const QString& text)
{
    // Text order, not number order: "6" sorts after "50", so it becomes "50".
    if (core::compareText(text, QStringLiteral("1")) < 0)
        return QStringLiteral("1");
    if (core::compareText(text, QStringLiteral("50")) > 0)
        return QStringLiteral("50");
    return text;
}

QString writtenWidthText(const QString& text)
{
    const auto width = core::readStrictWhole32(text);
    // Only the plain text of a width from 1 to 50 stays. "7" is kept, where widthBoxText would
    // turn it into "50"; "07" reads 7 but is not wholeText(7), so it goes through the typed rule.
    if (width && *width >= minimumDrawWidth && *width <= maximumDrawWidth && core::wholeText(*width) == text)
        return text;
    return widthBoxText(text);
}

std::optional<int> sliderValueFor(const QString& text)
{
    core::Steps run;
    // An empty value means the reading or the conversion to a whole number failed.
    const auto value = run.value([&] { return core::whole32(core::readLenient(text)); });
    if (!value || *value < minimumDrawWidth || *value > maximumDrawWidth)
        return std::nullopt;
    return *value;
}

} // namespace options
