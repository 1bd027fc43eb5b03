#pragma once
// What the options dialog's controls hold, as plain values: what an opening
// fills in, and what Save writes to the store.
#include "options/logic/settings.h"

#include <QString>
#include <array>
#include <optional>

namespace options {

// The controls an opening fills.
struct Filling {
    std::optional<SlotAlignment> alignment; // the alignment option turned on; nothing turns none on
    std::optional<AngleUnit> angleUnit;     // the angle-unit option turned on
    std::array<QString, 3> colourTexts;     // red, green, blue boxes
    std::optional<int> sliderValue;         // nothing leaves the slider where it is
    QString widthText;                      // the draw-width box (its rule then runs)
    friend bool operator==(const Filling&, const Filling&) = default;
};

// The first opening of either settings dialog in the run fills fixed
// defaults; every later opening fills from the store. A stored width the
// slider cannot take (below 1, such as the initial 0) leaves the slider alone.
Filling filling(const Settings& store, bool firstOpening);

// The controls Save reads.
struct Choices {
    QString picturePath;                    // the picture box's text
    std::optional<SlotAlignment> alignment; // the first alignment option that is on
    std::optional<AngleUnit> angleUnit;     // the first angle-unit option that is on
    std::array<QString, 3> colourTexts;
    int sliderValue = 1;
    bool eraser = true;
};

// Save's writes to the store: the picture path, the alignment and angle unit
// when an option is on, each colour component whose text reads strictly as a
// short number (the others keep their values), the slider's value as the
// width, and the eraser box.
void writeChoices(Settings& store, const Choices& choices);

} // namespace options
