#pragma once
// The looks of the typed functions on the plane: a colour of a palette that
// readers with any common colour-vision deficiency tell apart (Okabe and
// Ito), and past its seven colours the same colours again, dashed.
#include <QString>

namespace grapher {

inline constexpr int maxTypedFunctions = 10;

struct CurveStyle {
    unsigned rgb; // 0xRRGGBB
    bool dashed;  // drawn in dashes
    QString name; // as a screen reader says it: "blue", "orange, dashed"
};

// The style of the index-th colour, 0 .. maxTypedFunctions - 1 (wrapping).
CurveStyle curveStyle(int index);

} // namespace grapher
