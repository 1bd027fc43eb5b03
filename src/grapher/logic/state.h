#pragma once
// The grapher window's state, from its opening to its closing.
#include "grapher/logic/catalogue.h"
#include "grapher/logic/function.h"

namespace grapher {

struct State {
    int family = families::linear; // the selected entry of the family list
    Coefficients coef{};           // as last read from tx(0) .. tx(3)
    int absmode = modes::plain;    // f(x), |f(x)| or f(|x|)
    double zoom = 10;              // half the width and height of the plane, in graph units
    bool plotted = false;          // a Print drew a valid graph; Calculate works only then
};

} // namespace grapher
