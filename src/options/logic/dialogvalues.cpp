/*
 * Converts between the settings store and plain values for the options dialog's controls.
 * filling() decides what an opening shows, and writeChoices() stores what Save reads back. Stored
 * choices outside the three options, and colour texts that do not read strictly, are passed over
 * rather than written.
 */
#include "options/logic/dialogvalues.h"

#include "core/logic/numbertext.h"
#include "options/logic/boxrules.h"

namespace options {

namespace {
constexpr int optionCount = 3;

// A stored choice that names one of the options (the store may hold any number).
template <class Choice> std::optional<Choice> option(Choice stored)
{
    // Only 0, 1 and 2 name an option. Any other stored number gives nothing, so the dialog turns
    // no option on.
    if (int(stored) < 0 || int(stored) >= optionCount)
        return std::nullopt;
    return stored;
}
} // namespace

Filling filling(const Settings& store, bool firstOpening)
{
    if (firstOpening) {
        // The first opening ignores the store: Left, Degree, black, slider at 1, width "1".
        const QString zero = QStringLiteral("0");
        return {SlotAlignment::Left,
                AngleUnit::Degree,
                {zero, zero, zero},
                minimumDrawWidth,
                QStringLiteral("1")};
    }
    Filling filled;
    filled.alignment = option(store.mainmenu_alignment);
    filled.angleUnit = option(store.calculator_trigonometricfunctions);
    for (size_t i = 0; i < filled.colourTexts.size(); ++i)
        filled.colourTexts[i] = core::shortNumberText(store.palette_color[i]);
    const int width = store.palette_drawwidth;
    if (width >= minimumDrawWidth && width <= maximumDrawWidth)
        filled.sliderValue = width;
    filled.widthText = core::wholeText(width);
    return filled;
}

void writeChoices(Settings& store, const Choices& choices)
{
    // The path is written even when it is empty.
    store.mainmenu_backgroundpicture = choices.picturePath;
    if (choices.alignment)
        store.mainmenu_alignment = *choices.alignment;
    if (choices.angleUnit)
        store.calculator_trigonometricfunctions = *choices.angleUnit;
    for (size_t i = 0; i < store.palette_color.size(); ++i)
        if (const auto component = core::readStrictShort(choices.colourTexts[i]))
            store.palette_color[i] = *component;
    // The slider's range is 1 to 50, so the value fits a qint16.
    store.palette_drawwidth = qint16(choices.sliderValue);
    store.palette_eraser = choices.eraser;
}

} // namespace options
