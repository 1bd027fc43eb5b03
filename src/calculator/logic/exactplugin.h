#pragma once
// The one function the exact plugin exports, resolved by name with QLibrary.
// The numeric value (or the numeric failure) is worked out before the call;
// the plugin walks the tree with exact arithmetic.
#include "calculator/logic/exact.h"

namespace calculator {

struct ExactRequest {
    const expression::Node* root = nullptr;
    expression::AngleUnit angle = expression::AngleUnit::radians;
    const expression::Node* ans = nullptr; // the previous exact result, read; null: Ans is 0
    // The numeric value of root; empty when it was too large for a double.
    std::optional<double> numeric;
};

// Fills result and returns true, or returns false when no exact result
// could be found within the bounds (the caller then shows the decimal, or
// "Result too large" when there is no numeric value either).
using ExactFunction = bool (*)(const ExactRequest& request, ExactResult& result);

inline constexpr const char* exactFunctionName = "torvane_exact_evaluate";
inline constexpr const char* exactPluginName = "torvane_exact";

} // namespace calculator
