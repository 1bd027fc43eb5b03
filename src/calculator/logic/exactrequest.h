#pragma once
// One exact evaluation as the exact engine (src/calculator/exact) takes it.
// The numeric value (or the numeric failure) is worked out before the call;
// the engine walks the tree with exact arithmetic. The engine runs in the
// helper program torvane-exact (exactprotocol.h carries the call over its
// pipes); the fuzz target links it in.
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

namespace exact {
// The exact engine itself (src/calculator/exact/exactengine.cpp, on GiNaC).
ExactOutcome evaluate(const ExactRequest& request, ExactResult& result, ExactFailure& failure);
} // namespace exact

} // namespace calculator
