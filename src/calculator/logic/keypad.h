#pragma once
// The calculator's keys as data: name, caption, place in the grid and what a
// press does to the engine.
#include "calculator/logic/engine.h"

#include <QString>
#include <array>
#include <span>

namespace calculator {

// A keyboard key (a Qt::Key) that presses a calculator key; 0 for none. One
// marked numberPadOnly counts only on the number pad.
struct KeyboardKey {
    int key = 0;
    bool numberPadOnly = false;
};

struct KeyDefinition {
    const char16_t* name; // object name of the button
    const char16_t* caption;
    const char16_t* accessibleName; // what a screen reader says
    int row;                        // 0 to 3
    int column;                     // 0 to 6
    int rowSpan;
    void (*press)(Engine& engine, options::AngleUnit unit);
    std::array<KeyboardKey, 3> keyboard;
};

// Row by row, left to right.
std::span<const KeyDefinition> keypad();

// The key with this caption; nullptr when none.
const KeyDefinition* keyCaptioned(const QString& caption);
// The key a keyboard key presses, `numberPad` when it comes from the number
// pad; nullptr when none.
const KeyDefinition* keyForKeyboard(int key, bool numberPad);

} // namespace calculator
