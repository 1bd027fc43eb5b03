#pragma once
// What the result card is shown in its window tests.
#include "geometry/logic/card.h"

namespace geometrytest {

// A right triangle found by the triangle rules: 3, 4, 5.
geometry::CardInput rightTriangle();

} // namespace geometrytest
