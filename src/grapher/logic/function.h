#pragma once
// The function of a family in a mode: y = f(x) from the coefficients, and the
// samples a Print draws.
#include "core/logic/steps.h"
#include "grapher/logic/types.h"

#include <optional>
#include <vector>

namespace grapher {

// f(x) with checked arithmetic: a logarithm of zero or of a negative number,
// ln(a) = 0, a negative base to a power that is not whole, zero to a negative
// power or a result beyond the range of a number fails the current step
// (throws core::StepFailure). Families that allow only f(x) ignore the mode.
core::Num evaluate(Family family, Mode mode, const Coefficients& coef, core::Num x);

// The same value, or nothing where evaluate() fails; never throws. The
// sampling uses it, so a failed sample costs no more than a computed one.
std::optional<double> valueAt(Family family, Mode mode, const Coefficients& coef, double x);

// The points of a Print on the square -s .. +s: x starts at -s and grows by
// s / 10000 while it stays at most s (about 20001 samples whatever s is);
// a sample where f fails gives no point. Nothing for s not greater than 0.
std::vector<GraphPoint> sample(Family family, Mode mode, const Coefficients& coef, double s);

} // namespace grapher
