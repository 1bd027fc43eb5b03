// Rules of the solid figures: cuboid, circular cylinder, circular cone,
// frustum of a cone, sphere. Each statement below is one step.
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
               [&] {
                   r.run([&] { r.title(validTitle); });
                   r.run([&] { r.set(F::labelvolume, x1 * x2 * x3); });
                   r.run([&] { r.set(F::labelsurfacearea, 2 * (x1 * x3) + 2 * (x1 * x2) + 2 * (x2 * x3)); });
                   r.run([&] { r.set(F::labelbasalarea, x1 * x2); });
               },
               [&] {
                   r.fail(failureTitle, {F::labelvolume, F::labelsurfacearea, F::labelbasalarea});
               });
}

void notACone(RuleRun& r)
{
    r.fail("Not a Circular Cone", {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labelgeneratrix,
                                   F::labelside0h, F::labelradius});
}

} // namespace

void cuboid(RuleRun& r)
{
    const Num x1 = r.x1, x2 = r.x2, x3 = r.x3;
    if (r.kind == 0) {
        box(r, "Cuboid(Cuboid)", "Not a Cuboid");
        r.run.when([&] { return x1 > 0 && x2 > 0 && x3 > 0 && x1 == x2 && x3 == x2; },
                   [&] { r.run([&] { r.text(F::labeldetermine, "Cube"); }); },
                   [&] { r.run([&] { r.text(F::labeldetermine, "Determine*"); }); });
    } else if (r.kind == 1) {
        box(r, "Cuboid(Cube)", "Not a Cube");
    }
}

void circularCylinder(RuleRun& r)
{
    const Num x1 = r.x1, x2 = r.x2; // radius or diameter, height
    if (r.method == 0) {
        r.run.when([&] { return x1 > 0 && x2 > 0; },
                   [&] {
                       r.run([&] { r.title("Circular Cylinder"); });
                       r.run([&] { r.set(F::labelvolume, pi * sq(x1) * x2); });
                       r.run([&] { r.set(F::labelsurfacearea, 2 * pi * x1 * (x1 + x2)); });
                       r.run([&] { r.set(F::labelbasalarea, pi * sq(x1)); });
                       r.run([&] { r.set(F::Labeldiameter, 2 * x1); });
                   },
                   [&] {
                       r.fail("Not a Circular Cylinder",
                              {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::Labeldiameter});
                   });
    } else if (r.method == 1) {
        r.run.when([&] { return x1 > 0 && x2 > 0; },
                   [&] {
                       r.run([&] { r.title("Circular Cylinder"); });
                       r.run([&] { r.set(F::labelvolume, pi * sq(x1 / 2) * x2); });
                       r.run([&] { r.set(F::labelsurfacearea, 2 * pi * (x1 / 2) * (x1 / 2 + x2)); });
                       r.run([&] { r.set(F::labelbasalarea, pi * sq(x1 / 2)); });
                       r.run([&] { r.set(F::labelradius, x1 / 2); });
                   },
                   [&] {
                       r.fail("Not a Circular Cylinder",
                              {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labelradius});
                   });
    }
}

// The results come first, without a test; the validity tests then withdraw them.
void circularCone(RuleRun& r)
{
    const Num x1 = r.x1, x2 = r.x2;
    switch (r.method) {
    case 0: // radius, height
        r.run([&] { r.title("Circular Cone"); });
        r.run([&] { r.set(F::labelvolume, pi * sq(x1) * x2 / 3); });
        r.run([&] { r.set(F::labelsurfacearea, pi * x1 * (x1 + core::sqrt(sq(x1) + sq(x2)))); });
        r.run([&] { r.set(F::labelbasalarea, pi * sq(x1)); });
        r.run([&] { r.set(F::labelgeneratrix, core::sqrt(sq(x1) + sq(x2))); });
        break;
    case 1: // diameter, height
        r.run([&] { r.title("Circular Cone"); });
        r.run([&] { r.set(F::labelvolume, pi * x2 * sq(x1) / 12); });
        r.run([&] { r.set(F::labelsurfacearea, pi * x1 / 2 * (x1 / 2 + core::sqrt(sq(x2) + sq(x1) / 4))); });
        r.run([&] { r.set(F::labelbasalarea, pi * sq(x1) / 4); });
        r.run([&] { r.set(F::labelgeneratrix, core::sqrt(sq(x1 / 2) + sq(x2))); });
        break;
    case 2: // radius, generatrix
        r.run([&] { r.title("Circular Cone"); });
        r.run([&] {
            const Num h = core::sqrt(sq(x2) - sq(x1));
            r.set(F::labelvolume, pi * sq(x1) * h / 3);
        });
        r.run([&] { r.set(F::labelsurfacearea, pi * x1 * (x1 + x2)); });
        r.run([&] { r.set(F::labelbasalarea, pi * sq(x1)); });
        r.run([&] { r.set(F::labelside0h, core::sqrt(sq(x2) - sq(x1))); });
        break;
    case 3: // diameter, generatrix
        r.run([&] { r.title("Circular Cone"); });
        r.run([&] {
            const Num h = core::sqrt(sq(x2) - sq(x1) / 4);
            r.set(F::labelvolume, oneThird * pi * sq(x1) / 4 * h);
        });
        r.run([&] { r.set(F::labelsurfacearea, pi * x1 / 2 * (x1 / 2 + x2)); });
        r.run([&] { r.set(F::labelbasalarea, pi * sq(x1) / 4); });
        r.run([&] { r.set(F::labelside0h, core::sqrt(sq(x2) - sq(x1 / 2))); });
        break;
    case 4: // height, generatrix
        r.run([&] { r.title("Circular Cone"); });
        r.run([&] { r.set(F::labelvolume, oneThird * pi * x1 * (sq(x2) - sq(x1))); });
        r.run([&] {
            const Num radius = core::sqrt(sq(x2) - sq(x1));
            r.set(F::labelsurfacearea, pi * (sq(x2) - sq(x1) + x2 * radius));
        });
        r.run([&] { r.set(F::labelbasalarea, pi * (sq(x2) - sq(x1))); });
        r.run([&] { r.set(F::labelradius, core::sqrt(sq(x2) - sq(x1))); });
        break;
    default:
        break;
    }
    r.run.when([&] { return x1 <= 0 || x2 <= 0; }, [&] { notACone(r); });
    r.run.when([&] { return (r.method == 2 || r.method == 4) && x1 >= x2; }, [&] { notACone(r); });
    r.run.when([&] { return r.method == 3 && x2 <= x1 / 2; }, [&] { notACone(r); });
}

// x1 the top radius r, x2 the bottom radius R, x3 the height or the generatrix.
void frustumOfACone(RuleRun& r)
{
    const Num x1 = r.x1, x2 = r.x2, x3 = r.x3;
    if (r.method == 0) {
        r.run.when([&] { return x1 > 0 && x2 > 0 && x3 > 0 && x1 < x2; },
                   [&] {
                       r.run([&] { r.title("Frustum of a Cone"); });
                       r.run(
                           [&] { r.set(F::labelvolume, oneThird * pi * x3 * (sq(x1) + sq(x2) + x1 * x2)); });
                       r.run([&] {
                           const Num l = core::sqrt(sq(x3) + sq(x2 - x1));
                           r.set(F::labelsurfacearea, pi * (x1 * l + x2 * l + sq(x1) + sq(x2)));
                       });
                       r.run([&] { r.set(F::labelbasalarea, pi * sq(x2)); });
                       r.run([&] { r.set(F::labelgeneratrix, core::sqrt(sq(x3) + sq(x2 - x1))); });
                   },
                   [&] {
                       r.fail("Not a Frustum of a Cone",
                              {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labelgeneratrix});
                   });
    } else if (r.method == 1) {
        // The generatrix is not compared with R - r: too short a one fails the
        // square roots, and only the volume and the height stay unset.
        r.run.when([&] { return x1 > 0 && x2 > 0 && x3 > 0 && x1 < x2; },
                   [&] {
                       r.run([&] { r.title("Frustum of a Cone"); });
                       r.run([&] {
                           const Num h = core::sqrt(sq(x3) - sq(x2 - x1));
                           r.set(F::labelvolume, oneThird * pi * h * (sq(x2) + sq(x1) + x1 * x2));
                       });
                       r.run([&] { r.set(F::labelsurfacearea, pi * (x1 * x3 + x2 * x3 + sq(x1) + sq(x2))); });
                       r.run([&] { r.set(F::labelbasalarea, pi * sq(x2)); });
                       r.run([&] { r.set(F::labelside0h, core::sqrt(sq(x3) - sq(x2 - x1))); });
                   },
                   [&] {
                       r.fail("Not a Frustum of a Cone",
                              {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labelside0h});
                   });
    }
}

void sphere(RuleRun& r)
{
    const Num x1 = r.x1;
    if (r.method == 0) { // radius
        r.run.when([&] { return x1 > 0; },
                   [&] {
                       r.run([&] { r.title("Sphere"); });
                       r.run([&] { r.set(F::labelvolume, fourThirds * pi * cube(x1)); });
                       r.run([&] { r.set(F::labelsurfacearea, 4 * pi * sq(x1)); });
                       r.run([&] { r.set(F::Labeldiameter, 2 * x1); });
                   },
                   [&] {
                       r.fail("Not a Sphere", {F::labelvolume, F::labelsurfacearea, F::Labeldiameter});
                   });
    } else if (r.method == 1) { // diameter
        r.run.when([&] { return x1 > 0; },
                   [&] {
                       r.run([&] { r.title("Sphere"); });
                       r.run([&] { r.set(F::labelvolume, fourThirds * pi * cube(x1 / 2)); });
                       r.run([&] { r.set(F::labelsurfacearea, 4 * pi * sq(x1 / 2)); });
                       r.run([&] { r.set(F::labelradius, x1 / 2); });
                   },
                   [&] {
                       r.fail("Not a Sphere", {F::labelvolume, F::labelsurfacearea, F::labelradius});
                   });
    }
}

} // namespace geometry::rules
