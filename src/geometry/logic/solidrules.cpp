// Rules of the solid figures: cuboid, circular cylinder, circular cone,
// frustum of a cone, sphere. Each step below is a line of its own.
#include "geometry/logic/rules.h"

namespace geometry::rules {

namespace {

using F = Field;

const Num oneThird = Num(1) / 3;
const Num fourThirds = Num(4) / 3;

// Cuboid and cube share their formulas; x1, x2 the base edges, x3 the height.
void box(RuleRun& r, const char* validTitle, const char* failureTitle)
{
    const Num x1 = r.x1, x2 = r.x2, x3 = r.x3;
    r.run.when([&] { return x1 > 0 && x2 > 0 && x3 > 0; },
               r.eachStep(r.titleStep(validTitle), r.setStep(F::labelvolume, [&] { return x1 * x2 * x3; }),
                          r.setStep(F::labelsurfacearea,
                                    [&] { return 2 * (x1 * x3) + 2 * (x1 * x2) + 2 * (x2 * x3); }),
                          r.setStep(F::labelbasalarea, [&] { return x1 * x2; })),
               r.failureStep(failureTitle, {F::labelvolume, F::labelsurfacearea, F::labelbasalarea}));
}

auto notACone(RuleRun& r)
{
    return r.failureStep("Not a Circular Cone", {F::labelvolume, F::labelsurfacearea, F::labelbasalarea,
                                                 F::labelgeneratrix, F::labelside0h, F::labelradius});
}

} // namespace

void cuboid(RuleRun& r)
{
    const Num x1 = r.x1, x2 = r.x2, x3 = r.x3;
    box(r, "Cuboid(Cuboid)", "Not a Cuboid");
    r.run.when([&] { return x1 > 0 && x2 > 0 && x3 > 0 && x1 == x2 && x3 == x2; },
               r.textStep(F::labeldetermine, "Cube"), r.textStep(F::labeldetermine, "Determine*"));
}

void cube(RuleRun& r)
{
    box(r, "Cuboid(Cube)", "Not a Cube");
}

void circularCylinder(RuleRun& r)
{
    const Num x1 = r.x1, x2 = r.x2; // radius or diameter, height
    if (r.method == Method::CircularCylinderByRadius) {
        r.run.when([&] { return x1 > 0 && x2 > 0; },
                   r.eachStep(r.titleStep("Circular Cylinder"),
                              r.setStep(F::labelvolume, [&] { return pi * sq(x1) * x2; }),
                              r.setStep(F::labelsurfacearea, [&] { return 2 * pi * x1 * (x1 + x2); }),
                              r.setStep(F::labelbasalarea, [&] { return pi * sq(x1); }),
                              r.setStep(F::Labeldiameter, [&] { return 2 * x1; })),
                   r.failureStep("Not a Circular Cylinder",
                                 {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::Labeldiameter}));
    } else if (r.method == Method::CircularCylinderByDiameter) {
        r.run.when(
            [&] { return x1 > 0 && x2 > 0; },
            r.eachStep(r.titleStep("Circular Cylinder"),
                       r.setStep(F::labelvolume, [&] { return pi * sq(x1 / 2) * x2; }),
                       r.setStep(F::labelsurfacearea, [&] { return 2 * pi * (x1 / 2) * (x1 / 2 + x2); }),
                       r.setStep(F::labelbasalarea, [&] { return pi * sq(x1 / 2); }),
                       r.setStep(F::labelradius, [&] { return x1 / 2; })),
            r.failureStep("Not a Circular Cylinder",
                          {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labelradius}));
    }
}

// The results come first, without a test; the validity tests then withdraw them.
void circularCone(RuleRun& r)
{
    const Num x1 = r.x1, x2 = r.x2;
    switch (r.method) {
    case Method::CircularConeByRadiusAndHeight:
        r.run.each(
            r.titleStep("Circular Cone"), r.setStep(F::labelvolume, [&] { return pi * sq(x1) * x2 / 3; }),
            r.setStep(F::labelsurfacearea, [&] { return pi * x1 * (x1 + core::sqrt(sq(x1) + sq(x2))); }),
            r.setStep(F::labelbasalarea, [&] { return pi * sq(x1); }),
            r.setStep(F::labelgeneratrix, [&] { return core::sqrt(sq(x1) + sq(x2)); }));
        break;
    case Method::CircularConeByDiameterAndHeight:
        r.run.each(r.titleStep("Circular Cone"),
                   r.setStep(F::labelvolume, [&] { return pi * x2 * sq(x1) / 12; }),
                   r.setStep(F::labelsurfacearea,
                             [&] { return pi * x1 / 2 * (x1 / 2 + core::sqrt(sq(x2) + sq(x1) / 4)); }),
                   r.setStep(F::labelbasalarea, [&] { return pi * sq(x1) / 4; }),
                   r.setStep(F::labelgeneratrix, [&] { return core::sqrt(sq(x1 / 2) + sq(x2)); }));
        break;
    case Method::CircularConeByRadiusAndGeneratrix:
        r.run.each(r.titleStep("Circular Cone"),
                   r.setStep(F::labelvolume,
                             [&] {
                                 const Num h = core::sqrt(sq(x2) - sq(x1));
                                 return pi * sq(x1) * h / 3;
                             }),
                   r.setStep(F::labelsurfacearea, [&] { return pi * x1 * (x1 + x2); }),
                   r.setStep(F::labelbasalarea, [&] { return pi * sq(x1); }),
                   r.setStep(F::labelside0h, [&] { return core::sqrt(sq(x2) - sq(x1)); }));
        break;
    case Method::CircularConeByDiameterAndGeneratrix:
        r.run.each(r.titleStep("Circular Cone"),
                   r.setStep(F::labelvolume,
                             [&] {
                                 const Num h = core::sqrt(sq(x2) - sq(x1) / 4);
                                 return oneThird * pi * sq(x1) / 4 * h;
                             }),
                   r.setStep(F::labelsurfacearea, [&] { return pi * x1 / 2 * (x1 / 2 + x2); }),
                   r.setStep(F::labelbasalarea, [&] { return pi * sq(x1) / 4; }),
                   r.setStep(F::labelside0h, [&] { return core::sqrt(sq(x2) - sq(x1 / 2)); }));
        break;
    case Method::CircularConeByHeightAndGeneratrix:
        r.run.each(r.titleStep("Circular Cone"),
                   r.setStep(F::labelvolume, [&] { return oneThird * pi * x1 * (sq(x2) - sq(x1)); }),
                   r.setStep(F::labelsurfacearea,
                             [&] {
                                 const Num radius = core::sqrt(sq(x2) - sq(x1));
                                 return pi * (sq(x2) - sq(x1) + x2 * radius);
                             }),
                   r.setStep(F::labelbasalarea, [&] { return pi * (sq(x2) - sq(x1)); }),
                   r.setStep(F::labelradius, [&] { return core::sqrt(sq(x2) - sq(x1)); }));
        break;
    default:
        break;
    }
    r.run.when([&] { return x1 <= 0 || x2 <= 0; }, notACone(r));
    r.run.when(
        [&] {
            return (r.method == Method::CircularConeByRadiusAndGeneratrix ||
                    r.method == Method::CircularConeByHeightAndGeneratrix) &&
                   x1 >= x2;
        },
        notACone(r));
    r.run.when([&] { return r.method == Method::CircularConeByDiameterAndGeneratrix && x2 <= x1 / 2; },
               notACone(r));
}

// x1 the top radius r, x2 the bottom radius R, x3 the height or the generatrix.
void frustumOfACone(RuleRun& r)
{
    const Num x1 = r.x1, x2 = r.x2, x3 = r.x3;
    if (r.method == Method::FrustumOfAConeByHeight) {
        r.run.when(
            [&] { return x1 > 0 && x2 > 0 && x3 > 0 && x1 < x2; },
            r.eachStep(
                r.titleStep("Frustum of a Cone"),
                r.setStep(F::labelvolume, [&] { return oneThird * pi * x3 * (sq(x1) + sq(x2) + x1 * x2); }),
                r.setStep(F::labelsurfacearea,
                          [&] {
                              const Num l = core::sqrt(sq(x3) + sq(x2 - x1));
                              return pi * (x1 * l + x2 * l + sq(x1) + sq(x2));
                          }),
                r.setStep(F::labelbasalarea, [&] { return pi * sq(x2); }),
                r.setStep(F::labelgeneratrix, [&] { return core::sqrt(sq(x3) + sq(x2 - x1)); })),
            r.failureStep("Not a Frustum of a Cone",
                          {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labelgeneratrix}));
    } else if (r.method == Method::FrustumOfAConeByGeneratrix) {
        // The generatrix is not compared with R - r: too short a one fails the
        // square roots, and only the volume and the height stay unset.
        r.run.when([&] { return x1 > 0 && x2 > 0 && x3 > 0 && x1 < x2; },
                   r.eachStep(r.titleStep("Frustum of a Cone"),
                              r.setStep(F::labelvolume,
                                        [&] {
                                            const Num h = core::sqrt(sq(x3) - sq(x2 - x1));
                                            return oneThird * pi * h * (sq(x2) + sq(x1) + x1 * x2);
                                        }),
                              r.setStep(F::labelsurfacearea,
                                        [&] { return pi * (x1 * x3 + x2 * x3 + sq(x1) + sq(x2)); }),
                              r.setStep(F::labelbasalarea, [&] { return pi * sq(x2); }),
                              r.setStep(F::labelside0h, [&] { return core::sqrt(sq(x3) - sq(x2 - x1)); })),
                   r.failureStep("Not a Frustum of a Cone",
                                 {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labelside0h}));
    }
}

void sphere(RuleRun& r)
{
    const Num x1 = r.x1;
    if (r.method == Method::SphereByRadius) {
        r.run.when([&] { return x1 > 0; },
                   r.eachStep(r.titleStep("Sphere"),
                              r.setStep(F::labelvolume, [&] { return fourThirds * pi * cube(x1); }),
                              r.setStep(F::labelsurfacearea, [&] { return 4 * pi * sq(x1); }),
                              r.setStep(F::Labeldiameter, [&] { return 2 * x1; })),
                   r.failureStep("Not a Sphere", {F::labelvolume, F::labelsurfacearea, F::Labeldiameter}));
    } else if (r.method == Method::SphereByDiameter) {
        r.run.when([&] { return x1 > 0; },
                   r.eachStep(r.titleStep("Sphere"),
                              r.setStep(F::labelvolume, [&] { return fourThirds * pi * cube(x1 / 2); }),
                              r.setStep(F::labelsurfacearea, [&] { return 4 * pi * sq(x1 / 2); }),
                              r.setStep(F::labelradius, [&] { return x1 / 2; })),
                   r.failureStep("Not a Sphere", {F::labelvolume, F::labelsurfacearea, F::labelradius}));
    }
}

} // namespace geometry::rules
