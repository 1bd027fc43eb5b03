// Rules of the solid figures: cuboid, circular cylinder, circular cone,
// frustum of a cone, sphere. Each step below is a line of its own.
#include "geometry/logic/rules.h"

namespace geometry::rules {

namespace {

using F = Field;

// Fractions get their own written text and exact value because the plain number constructor would
// write 1/3 as a decimal and find no exact form for it; the ExactValue parts are the pi part, the
// whole part and the denominator, so these are 1/3 and 4/3 with no π.
const Term oneThird = Term::constant(core::Num(1) / 3, QStringLiteral("1/3"), ExactValue{0, 1, 3});
const Term fourThirds = Term::constant(core::Num(4) / 3, QStringLiteral("4/3"), ExactValue{0, 4, 3});

// Cuboid and cube share their formulas; x1, x2 the base edges, x3 the height.
void box(RuleRun& r)
{
    const Term &x1 = r.x1, &x2 = r.x2, &x3 = r.x3;
    // The three results are set only when every edge is positive; otherwise the failure step names
    // the same three fields. For example 2, 3, 4 give volume 24, surface 16 + 12 + 24 = 52 and
    // base 6.
    r.run.when(r.valid([&] {
        return all({x1 > 0, x2 > 0, x3 > 0});
    }),
               r.eachStep(r.titleStep(), r.setStep(F::labelvolume, [&] { return x1 * x2 * x3; }),
                          r.setStep(F::labelsurfacearea,
                                    [&] { return 2 * (x1 * x3) + 2 * (x1 * x2) + 2 * (x2 * x3); }),
                          r.setStep(F::labelbasalarea, [&] { return x1 * x2; })),
               r.failureStep({F::labelvolume, F::labelsurfacearea, F::labelbasalarea}));
}

auto notACone(RuleRun& r)
{
    // One failure list serves every refusal in circularCone, so it names each field that any of
    // the five cone methods sets: generatrix, side0h and radius as well as the three common ones.
    return r.failureStep({F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labelgeneratrix,
                          F::labelside0h, F::labelradius});
}

} // namespace

void cuboid(RuleRun& r)
{
    const Term &x1 = r.x1, &x2 = r.x2, &x3 = r.x3;
    // The results are set first; the shape is then classified in a second step of the same run.
    box(r);
    r.run.when(r.test([&] {
        // The positivity checks come along with the equalities, so 2, 2, 2 is determined as a cube
        // while 0, 0, 0 or 2, 2, 3 stay undetermined.
        return all({x1 > 0, x2 > 0, x3 > 0, x1 == x2, x3 == x2});
    }),
               r.determineStep(Kind::Cube), r.undeterminedStep());
}

void cube(RuleRun& r)
{
    // A cube takes the cuboid formulas unchanged; its three inputs are not compared with each
    // other here.
    box(r);
}

void circularCylinder(RuleRun& r)
{
    const Term &x1 = r.x1, &x2 = r.x2; // radius or diameter, height
    // Any method other than the two cylinder ones adds no step at all, and the same holds for the
    // frustum and the sphere below.
    if (r.method == Method::CircularCylinderByRadius) {
        // By radius: r = 2, h = 3 gives volume 12π, surface 2π·2·5 = 20π, base 4π and diameter 4.
        r.run.when(r.valid([&] {
            return all({x1 > 0, x2 > 0});
        }),
                   r.eachStep(r.titleStep(), r.setStep(F::labelvolume, [&] { return pi * sq(x1) * x2; }),
                              r.setStep(F::labelsurfacearea, [&] { return 2 * pi * x1 * (x1 + x2); }),
                              r.setStep(F::labelbasalarea, [&] { return pi * sq(x1); }),
                              r.setStep(F::Labeldiameter, [&] { return 2 * x1; })),
                   r.failureStep({F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::Labeldiameter}));
    } else if (r.method == Method::CircularCylinderByDiameter) {
        // By diameter each formula halves x1 in place, so d = 4, h = 3 gives the same 12π and 20π
        // as radius 2, and radius 2.
        r.run.when(
            r.valid([&] {
                return all({x1 > 0, x2 > 0});
            }),
            r.eachStep(r.titleStep(), r.setStep(F::labelvolume, [&] { return pi * sq(x1 / 2) * x2; }),
                       r.setStep(F::labelsurfacearea, [&] { return 2 * pi * (x1 / 2) * (x1 / 2 + x2); }),
                       r.setStep(F::labelbasalarea, [&] { return pi * sq(x1 / 2); }),
                       r.setStep(F::labelradius, [&] { return x1 / 2; })),
            r.failureStep({F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labelradius}));
    }
}

// The results come first, without a test; the validity tests then withdraw them.
void circularCone(RuleRun& r)
{
    const Term &x1 = r.x1, &x2 = r.x2;
    // The switch adds only the result steps; a method outside the five cases adds none, yet still
    // passes through the three refusal checks below.
    switch (r.method) {
    case Method::CircularConeByRadiusAndHeight:
        // r = 3, h = 4 gives volume 12π, generatrix √(9 + 16) = 5 and surface π·3·8 = 24π.
        r.run.each(r.titleStep(), r.setStep(F::labelvolume, [&] { return pi * sq(x1) * x2 / 3; }),
                   r.setStep(F::labelsurfacearea, [&] { return pi * x1 * (x1 + sqrt(sq(x1) + sq(x2))); }),
                   r.setStep(F::labelbasalarea, [&] { return pi * sq(x1); }),
                   r.setStep(F::labelgeneratrix, [&] { return sqrt(sq(x1) + sq(x2)); }));
        break;
    case Method::CircularConeByDiameterAndHeight:
        // π·x2·x1²/12 equals π(x1/2)²·x2/3; d = 6, h = 4 gives 12π, generatrix 5 and surface
        // π·3·(3 + 5) = 24π.
        r.run.each(r.titleStep(), r.setStep(F::labelvolume, [&] { return pi * x2 * sq(x1) / 12; }),
                   r.setStep(F::labelsurfacearea,
                             [&] { return pi * x1 / 2 * (x1 / 2 + sqrt(sq(x2) + sq(x1) / 4)); }),
                   r.setStep(F::labelbasalarea, [&] { return pi * sq(x1) / 4; }),
                   r.setStep(F::labelgeneratrix, [&] { return sqrt(sq(x1 / 2) + sq(x2)); }));
        break;
    case Method::CircularConeByRadiusAndGeneratrix:
        r.run.each(r.titleStep(),
                   r.setStep(F::labelvolume,
                             [&] {
                                 // The height under the slant, √(l² − r²); r = 3, l = 5 gives h =
                                 // 4 and volume π·9·4/3 = 12π, and the same root is set as side0h.
                                 const Term h = r.let(QStringLiteral("h"), sqrt(sq(x2) - sq(x1)));
                                 return pi * sq(x1) * h / 3;
                             }),
                   r.setStep(F::labelsurfacearea, [&] { return pi * x1 * (x1 + x2); }),
                   r.setStep(F::labelbasalarea, [&] { return pi * sq(x1); }),
                   r.setStep(F::labelside0h, [&] { return sqrt(sq(x2) - sq(x1)); }));
        break;
    case Method::CircularConeByDiameterAndGeneratrix:
        r.run.each(r.titleStep(),
                   r.setStep(F::labelvolume,
                             [&] {
                                 const Term h = r.let(QStringLiteral("h"), sqrt(sq(x2) - sq(x1) / 4));
                                 // Written as a third of π(d²/4)h; d = 6, l = 5 gives h = √(25 −
                                 // 9) = 4 and again 12π.
                                 return oneThird * pi * sq(x1) / 4 * h;
                             }),
                   r.setStep(F::labelsurfacearea, [&] { return pi * x1 / 2 * (x1 / 2 + x2); }),
                   r.setStep(F::labelbasalarea, [&] { return pi * sq(x1) / 4; }),
                   r.setStep(F::labelside0h, [&] { return sqrt(sq(x2) - sq(x1 / 2)); }));
        break;
    case Method::CircularConeByHeightAndGeneratrix:
        r.run.each(r.titleStep(),
                   r.setStep(F::labelvolume, [&] { return oneThird * pi * x1 * (sq(x2) - sq(x1)); }),
                   r.setStep(F::labelsurfacearea,
                             [&] {
                                 const Term radius = r.let(QStringLiteral("r"), sqrt(sq(x2) - sq(x1)));
                                 return pi * (sq(x2) - sq(x1) + x2 * radius);
                             }),
                   r.setStep(F::labelbasalarea, [&] { return pi * (sq(x2) - sq(x1)); }),
                   r.setStep(F::labelradius, [&] { return sqrt(sq(x2) - sq(x1)); }));
        break;
    default:
        break;
    }
    const Method method = r.method;
    // Each refusal is its own when with only a step for the refused case, so all three checks run
    // in order after the results, and any one that fires applies notACone.
    r.run.when(r.refusedIf([&] { return any({x1 <= 0, x2 <= 0}); }), notACone(r));
    r.run.when(r.refusedIf([&] {
        // With a radius or a height as x1 the generatrix must be strictly longer; equal lengths
        // are refused too, e.g. r = 5, l = 5, which would leave height 0.
        return all({is(method == Method::CircularConeByRadiusAndGeneratrix ||
                       method == Method::CircularConeByHeightAndGeneratrix),
                    x1 >= x2});
    }),
               notACone(r));
    r.run.when(r.refusedIf([&] {
        // The diameter form compares the generatrix with half the diameter: d = 10, l = 5 is
        // refused, d = 10, l = 6 passes.
        return all({is(method == Method::CircularConeByDiameterAndGeneratrix), x2 <= x1 / 2});
    }),
               notACone(r));
}

// x1 the top radius r, x2 the bottom radius R, x3 the height or the generatrix.
void frustumOfACone(RuleRun& r)
{
    const Term &x1 = r.x1, &x2 = r.x2, &x3 = r.x3;
    if (r.method == Method::FrustumOfAConeByHeight) {
        r.run.when(
            r.valid([&] {
                // x1 < x2 makes the top radius strictly the smaller, so equal radii and a frustum
                // given upside down both fail.
                return all({x1 > 0, x2 > 0, x3 > 0, x1 < x2});
            }),
            r.eachStep(
                r.titleStep(),
                r.setStep(F::labelvolume, [&] { return oneThird * pi * x3 * (sq(x1) + sq(x2) + x1 * x2); }),
                r.setStep(F::labelsurfacearea,
                          [&] {
                              // The slant from the height and the radius difference; r = 1, R = 4,
                              // h = 4 gives l = 5, and the same root is set again as the
                              // generatrix.
                              const Term l = r.let(QStringLiteral("l"), sqrt(sq(x3) + sq(x2 - x1)));
                              return pi * (x1 * l + x2 * l + sq(x1) + sq(x2));
                          }),
                r.setStep(F::labelbasalarea, [&] { return pi * sq(x2); }),
                r.setStep(F::labelgeneratrix, [&] { return sqrt(sq(x3) + sq(x2 - x1)); })),
            r.failureStep({F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labelgeneratrix}));
    } else if (r.method == Method::FrustumOfAConeByGeneratrix) {
        // The generatrix is not compared with R - r: too short a one fails the
        // square roots, and only the volume and the height stay unset.
        r.run.when(r.valid([&] {
            return all({x1 > 0, x2 > 0, x3 > 0, x1 < x2});
        }),
                   r.eachStep(r.titleStep(),
                              r.setStep(F::labelvolume,
                                        [&] {
                                            // The height from the generatrix: r = 1, R = 4, l = 5
                                            // gives h = 4 and volume (1/3)π·4·(16 + 1 + 4) = 28π.
                                            const Term h =
                                                r.let(QStringLiteral("h"), sqrt(sq(x3) - sq(x2 - x1)));
                                            return oneThird * pi * h * (sq(x2) + sq(x1) + x1 * x2);
                                        }),
                              r.setStep(F::labelsurfacearea,
                                        [&] { return pi * (x1 * x3 + x2 * x3 + sq(x1) + sq(x2)); }),
                              r.setStep(F::labelbasalarea, [&] { return pi * sq(x2); }),
                              r.setStep(F::labelside0h, [&] { return sqrt(sq(x3) - sq(x2 - x1)); })),
                   r.failureStep({F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labelside0h}));
    }
}

void sphere(RuleRun& r)
{
    const Term& x1 = r.x1;
    if (r.method == Method::SphereByRadius) {
        // r = 3 gives volume (4/3)π·27 = 36π, surface 4π·9 = 36π and diameter 6.
        r.run.when(r.valid([&] { return all({x1 > 0}); }),
                   r.eachStep(r.titleStep(),
                              r.setStep(F::labelvolume, [&] { return fourThirds * pi * cube(x1); }),
                              r.setStep(F::labelsurfacearea, [&] { return 4 * pi * sq(x1); }),
                              r.setStep(F::Labeldiameter, [&] { return 2 * x1; })),
                   r.failureStep({F::labelvolume, F::labelsurfacearea, F::Labeldiameter}));
    } else if (r.method == Method::SphereByDiameter) {
        r.run.when(r.valid([&] { return all({x1 > 0}); }),
                   r.eachStep(r.titleStep(),
                              r.setStep(F::labelvolume, [&] { return fourThirds * pi * cube(x1 / 2); }),
                              r.setStep(F::labelsurfacearea, [&] { return 4 * pi * sq(x1 / 2); }),
                              r.setStep(F::labelradius, [&] { return x1 / 2; })),
                   r.failureStep({F::labelvolume, F::labelsurfacearea, F::labelradius}));
    }
}

} // namespace geometry::rules
