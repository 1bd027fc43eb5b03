#pragma once
// The function families of the grapher: list text, formula template,
// coefficient boxes with their captions, and which modes apply.
#include <QString>
#include <array>

namespace grapher {

inline constexpr int familyCount = 8;
inline constexpr int coefficientCount = 4;

// Family numbers (the index in the family list).
namespace families {
inline constexpr int linear = 0;
inline constexpr int quadratic = 1;
inline constexpr int cubic = 2;
inline constexpr int sine = 3;
inline constexpr int cosine = 4;
inline constexpr int tangent = 5;
inline constexpr int exponential = 6;
inline constexpr int logarithmic = 7;
} // namespace families

// The modes: the plain function f(x), its absolute value |f(x)|, and the
// function of the absolute value f(|x|).
namespace modes {
inline constexpr int plain = 0;
inline constexpr int absoluteValue = 1;
inline constexpr int ofAbsolute = 2;
inline constexpr int count = 3;
} // namespace modes

// The rule by which Print refuses a family's coefficients ("Not a Function").
enum class Refusal {
    leadingZero,              // the first coefficient is 0
    amplitudeOrFrequencyZero, // A or ω is 0
    baseNotPositiveOrOne,     // the base a is 0, 1 or negative
};

struct Family {
    QString listText;
    QString formula;                                // the template shown above the plane
    int boxes = 2;                                  // coefficient boxes shown, from the first
    std::array<QString, coefficientCount> captions; // captions of the shown boxes
    bool allModes = true;                           // false: only f(x), the selector is locked
    Refusal refusal = Refusal::leadingZero;
};

// The eight families in list order.
const std::array<Family, familyCount>& catalogue();

// The row of a family, or nothing outside 0 .. 7.
const Family* familyAt(int family);

// The caption of each mode label.
const std::array<QString, modes::count>& modeCaptions();

} // namespace grapher
