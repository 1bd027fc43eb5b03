/*
 * Hands each family's checked evaluation, failure-free value and sampling to the functions its
 * catalogue row holds, after appliedMode has adjusted the mode for that family.
 */
#include "grapher/logic/function.h"

#include "grapher/logic/catalogue.h"

namespace grapher {

core::Num evaluate(Family family, Mode mode, const Coefficients& coef, core::Num x)
{
    return rowOf(family).function.evaluate(appliedMode(family, mode), coef, x);
}

std::optional<double> valueAt(Family family, Mode mode, const Coefficients& coef, double x)
{
    return rowOf(family).function.valueAt(appliedMode(family, mode), coef, x);
}

std::vector<GraphPoint> sample(Family family, Mode mode, const Coefficients& coef, double s)
{
    return rowOf(family).function.sample(appliedMode(family, mode), coef, s);
}

} // namespace grapher
