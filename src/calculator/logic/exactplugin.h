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
};

// A failure the exact arithmetic finds where the numeric one did not (1/sin π
// divides by an exact zero): an expression::detail::Failure and the node.
struct ExactFailure {
    int failure = 0;
    int position = 0;
    int length = 0;
};

enum class ExactOutcome : int {
    result = 1,  // result is filled in
    failure = 2, // failure is filled in
    beyond = 3,  // no exact result within the bounds (sizes, factorials, functions left unevaluated)
};

using ExactFunction = ExactOutcome (*)(const ExactRequest& request, ExactResult& result,
                                       ExactFailure& failure);

inline constexpr const char* exactFunctionName = "torvane_exact_evaluate";
inline constexpr const char* exactPluginName = "torvane_exact";

} // namespace calculator
