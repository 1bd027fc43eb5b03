#pragma once
// The grapher's basic values: the families and modes, the coefficients, and
// a point of a graph. Every other header of the module builds on these; the
// family table itself is catalogue.h.
#include <array>

namespace grapher {

inline constexpr int familyCount = 8;
inline constexpr int coefficientCount = 4;

// The families in the order of the family list.
enum class Family { linear, quadratic, cubic, sine, cosine, tangent, exponential, logarithmic };

// The plain function f(x), its absolute value |f(x)|, and the function of
// the absolute value f(|x|), in the order of the mode labels.
enum class Mode { plain, absoluteValue, ofAbsolute };
inline constexpr int modeCount = 3;

// coef(0) .. coef(3), in the order of the boxes tx(0) .. tx(3).
using Coefficients = std::array<double, coefficientCount>;

struct GraphPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const GraphPoint&, const GraphPoint&) = default;
};

// Samples on each side of the y-axis: the step of a Print is s / samplesPerSide.
inline constexpr int samplesPerSide = 10000;

} // namespace grapher
