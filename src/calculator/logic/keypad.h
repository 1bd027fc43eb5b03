#pragma once
// The calculator's keys as data: name, caption, place in the grid and what a
// press does to the engine.
#include "calculator/logic/engine.h"

#include <QString>
#include <span>

namespace calculator {

struct KeyDefinition {
    const char16_t* name; // object name of the button
    const char16_t* caption;
    const char16_t* accessibleName; // what a screen reader says
    int row;                        // 0 to 3
    int column;                     // 0 to 6
    int rowSpan;
    void (*press)(Engine& engine, options::AngleUnit unit);
};

// Row by row, left to right.
std::span<const KeyDefinition> keypad();

// The key with this object name, or with this caption; nullptr when none.
const KeyDefinition* keyNamed(const QString& name);
const KeyDefinition* keyCaptioned(const QString& caption);

} // namespace calculator
