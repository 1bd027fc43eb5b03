#pragma once
// The function of a family in a mode: y = f(x) from the coefficients, and the
// samples a Print draws.
#include "core/logic/steps.h"
#include "grapher/logic/catalogue.h"

#include <array>
#include <optional>
#include <vector>

namespace grapher {

// coef(0) .. coef(3), in the order of the boxes tx(0) .. tx(3).
using Coefficients = std::array<double, coefficientCount>;

// f(x) with checked arithmetic: a logarithm of zero or of a negative number,
// ln(a) = 0, a negative base to a power that is not whole, zero to a negative
// power or a result beyond the range of a number fails the current step
// (throws core::StepFailure). Families that allow only f(x) ignore the mode;
// a family outside 0 .. 7 fails.
core::Num evaluate(int family, int mode, const Coefficients& coef, core::Num x);

// The same value, or nothing where evaluate() fails; never throws. The
// sampling uses it, so a failed sample costs no more than a computed one.
std::optional<double> valueAt(int family, int mode, const Coefficients& coef, double x);

struct GraphPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const GraphPoint&, const GraphPoint&) = default;
};

// Samples on each side of the y-axis: the step is s / samplesPerSide.
inline constexpr int samplesPerSide = 10000;

// The points of a Print on the square -s .. +s: x starts at -s and grows by
// s / 10000 while it stays at most s (about 20001 samples whatever s is);
// a sample where f fails gives no point. Nothing for s not greater than 0.
std::vector<GraphPoint> sample(int family, int mode, const Coefficients& coef, double s);

} // namespace grapher
