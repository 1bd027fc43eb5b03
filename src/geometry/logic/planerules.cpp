// Rules of the plane figures: triangle, quadrilateral, circle. Each step below
// is a line of its own; a test whose arithmetic fails runs its guarded branch.
#include "geometry/logic/rules.h"

namespace geometry::rules {

namespace {

using F = Field;

// Heron's formula over three sides.
Num heron(Num a, Num b, Num c)
{
    const Num p = 0.5 * (a + b + c);
    return core::sqrt(p * (p - a) * (p - b) * (p - c));
}

// The x1 = x2 determination that every kind and method of the family runs.
void equalFirstSides(RuleRun& r)
{
    r.run.when([&] { return r.x1 == r.x2 && r.x2 != r.x3 && r.x1 != r.x3; },
               r.textStep(F::labeldetermine, "Determine*"));
}

auto notATriangle(RuleRun& r)
{
    return r.failureStep("Not a Triangle",
                         {F::labelsquare, F::labelcircumference, F::labelhypotenuse, F::labeldetermine});
}

void triangleBySides(RuleRun& r)
{
    const Num x1 = r.x1, x2 = r.x2, x3 = r.x3;
    r.run.whenEach([&] { return x1 + x2 > x3 && x1 + x3 > x2 && x2 + x3 > x1 && x1 > 0 && x2 > 0 && x3 > 0; },
                   r.titleStep("Triangle(Triangle)"),
                   r.setStep(F::labelsquare, [&] { return heron(x1, x2, x3); }),
                   r.setStep(F::labelcircumference, [&] { return x1 + x2 + x3; }));
    r.run.when([&] { return x1 > 0 && x2 > 0 && x3 > 0; },
               r.whenStep(
                   [&] {
                       return !(x1 * x1 + x2 * x2 == x3 * x3) && !(x1 * x1 + x3 * x3 == x2 * x2) &&
                              !(x2 * x2 + x3 * x3 == x1 * x1);
                   },
                   r.whenStep([&] { return x1 == x2 && x3 == x2; },
                              r.textStep(F::labeldetermine, "EquilateralTriangle"),
                              r.textStep(F::labeldetermine, "Determine*")),
                   r.textStep(F::labeldetermine, "RightTriangle")));
    equalFirstSides(r);
    r.run.when(
        [&] { return x3 >= x1 + x2 || x2 >= x1 + x3 || x1 >= x2 + x3 || x1 <= 0 || x2 <= 0 || x3 <= 0; },
        notATriangle(r));
}

// One angle θ (degrees) and the two sides p, q that enclose it.
void triangleByAngle(RuleRun& r, Num theta, Num p, Num q)
{
    r.run.each(r.titleStep("Triangle(Triangle)"),
               r.setStep(F::labelsquare, [&] { return 0.5 * (core::sin(rad(theta)) * p * q); }));
    r.run.when([&] { return theta < 90; }, r.setStep(F::labelcircumference, [&] {
        const Num s = core::sin(rad(theta));
        const Num m = core::sqrt(sq(p) - sq(p * s));
        return p + q + core::sqrt(sq(q - m) + sq(p * s));
    }));
    r.run.when([&] { return theta == 90; },
               r.setStep(F::labelcircumference, [&] { return p + q + core::sqrt(sq(p) + sq(q)); }));
    r.run.when([&] { return theta > 90; }, r.setStep(F::labelcircumference, [&] {
        const Num s = core::sin(rad(180 - theta));
        const Num m = core::sqrt(sq(p) - sq(p * s));
        return p + q + core::sqrt(sq(q + m) + sq(p * s));
    }));
    equalFirstSides(r);
    r.run.when([&] { return theta <= 0 || theta >= 180 || p <= 0 || q <= 0; }, notATriangle(r));
}

} // namespace

void rightTriangle(RuleRun& r)
{
    const Num x1 = r.x1, x2 = r.x2, x3 = r.x3;
    // Completion of a missing third side; each slot write runs the window's
    // text-change handling before the next step.
    r.run.whenEach([&] { return x1 > 0 && x2 > 0 && x3 == 0; },
                   r.setStep(F::labelhypotenuse, [&] { return core::sqrt(x1 * x1 + x2 * x2); }),
                   r.slotStep(2, [&] { return core::sqrt(sq(x1) + sq(x2)); }),
                   r.titleStep("Triangle(RightTriangle)"));
    r.run.whenEach([&] { return x1 == 0 && x2 > 0 && x3 > 0; }, r.resetStep({F::labelhypotenuse}),
                   r.slotStep(0, [&] { return core::sqrt(sq(x3) - sq(x2)); }),
                   r.titleStep("Triangle(RightTriangle)"));
    r.run.whenEach([&] { return x1 > 0 && x2 == 0 && x3 > 0; }, r.resetStep({F::labelhypotenuse}),
                   r.slotStep(1, [&] { return core::sqrt(sq(x3) - sq(x1)); }),
                   r.titleStep("Triangle(RightTriangle)"));

    if (r.method == Method::RightTriangleBySides) {
        r.run.when(
            [&] { return x3 >= x1 + x2 || x2 >= x1 + x3 || x1 >= x2 + x3 || x1 <= 0 || x2 <= 0 || x3 <= 0; },
            r.eachStep(r.failureStep("Not a Triangle", {F::labelsquare, F::labelcircumference}),
                       r.whenStep([&] { return x1 >= 0 && x2 >= 0 && x3 == 0; },
                                  r.whenStep([&] { return x1 != 0 && x2 != 0; },
                                             r.setStep(F::labelhypotenuse,
                                                       [&] { return core::sqrt(x1 * x1 + x2 * x2); }),
                                             r.resetStep({F::labelhypotenuse})))),
            r.eachStep(r.setStep(F::labelsquare, [&] { return heron(x1, x2, x3); }),
                       r.titleStep("Triangle(RightTriangle)"),
                       r.setStep(F::labelcircumference, [&] { return x1 + x2 + x3; })));
    } else if (r.method == Method::RightTriangleBySideAndAngle) {
        // x1 is the side opposite the angle A = x2.
        r.run.when(
            [&] { return x1 <= 0 || x2 <= 0 || x2 >= 90; },
            r.failureStep("Not a Triangle", {F::labelsquare, F::labelcircumference, F::labelhypotenuse}),
            r.eachStep(r.setStep(F::labelsquare, [&] { return sq(x1) / (core::tan(rad(x2)) * 2); }),
                       r.titleStep("Triangle(RightTriangle)"),
                       r.setStep(F::labelcircumference,
                                 [&] {
                                     const Num s = core::sin(rad(x2));
                                     return x1 + x1 / s + core::sqrt(sq(x1) / sq(s) - sq(x1));
                                 }),
                       r.setStep(F::labelhypotenuse, [&] { return x1 / core::sin(rad(x2)); })));
    }
    equalFirstSides(r);
}

void equilateralTriangle(RuleRun& r)
{
    const Num x1 = r.x1, x2 = r.x2, x3 = r.x3;
    // The results of the selected method, each a step of its own.
    const auto results = [&] {
        switch (r.method) {
        case Method::EquilateralTriangleBySides:
            r.run.each(r.setStep(F::labelsquare, [&] { return heron(x1, x2, x3); }),
                       r.setStep(F::labelcircumference, [&] { return x1 + x2 + x3; }));
            break;
        case Method::EquilateralTriangleByInscribedRadius:
            r.run.each(r.setStep(F::labelsquare, [&] { return 3 * core::sqrt(3) * sq(x1); }),
                       r.setStep(F::labelcircumference, [&] { return 6 * core::sqrt(3) * x1; }),
                       r.setStep(F::labelside0a, [&] { return 2 * core::sqrt(3) * x1; }));
            break;
        case Method::EquilateralTriangleByCircumscribedRadius:
            r.run.each(r.setStep(F::labelsquare, [&] { return 3 * core::sqrt(3) * sq(x1) / 4; }),
                       r.setStep(F::labelcircumference, [&] { return 3 * core::sqrt(3) * x1; }),
                       r.setStep(F::labelside0a, [&] { return core::sqrt(3) * x1; }));
            break;
        default:
            break;
        }
    };
    r.run.when([&] { return x1 > 0; }, r.eachStep(r.titleStep("Triangle(EquilateralTriangle)"), results),
               r.failureStep("Not a Triangle", {F::labelsquare, F::labelcircumference}));
    equalFirstSides(r);
}

void rectangle(RuleRun& r)
{
    const Num x1 = r.x1, x2 = r.x2;
    const Method method = r.method;
    r.run.when(
        [&] { return x1 > 0 && x2 > 0 && method == Method::RectangleBySides; },
        r.eachStep(r.titleStep("Quadrilateral(Rectangle)"),
                   r.setStep(F::labelsquare, [&] { return x1 * x2; }),
                   r.setStep(F::labelcircumference, [&] { return x1 + x1 + x2 + x2; }),
                   r.setStep(F::Labeldiagonal, [&] { return core::sqrt(x1 * x1 + x2 * x2); })),
        r.eachStep(
            r.failureStep("Not a Rectangle", {F::labelsquare, F::labelcircumference, F::Labeldiagonal}),
            // x1 the side, x2 the diagonal.
            r.whenStep(
                [&] { return x1 > 0 && x2 > 0 && x1 < x2 && method == Method::RectangleBySideAndDiagonal; },
                r.eachStep(r.titleStep("Quadrilateral(Rectangle)"),
                           r.setStep(F::labelsquare, [&] { return x1 * core::sqrt(x2 * x2 - x1 * x1); }),
                           r.setStep(F::labelcircumference,
                                     [&] {
                                         const Num w = core::sqrt(x2 * x2 - x1 * x1);
                                         return 2 * x1 + 2 * w;
                                     }),
                           r.setStep(F::labelside0b, [&] { return core::sqrt(x2 * x2 - x1 * x1); })),
                r.failureStep("Not a Rectangle", {F::labelsquare, F::labelcircumference, F::labelside0b}))));
    r.run.when([&] { return method == Method::RectangleBySides && x1 > 0 && x2 > 0 && x1 == x2; },
               r.textStep(F::labeldetermine, "Square"), r.textStep(F::labeldetermine, "Determine*"));
}

void rhombus(RuleRun& r)
{
    const Num x1 = r.x1, x2 = r.x2;
    r.run.when([&] { return x1 == x2; }, r.textStep(F::labeldetermine, "Square"),
               r.textStep(F::labeldetermine, "Determine*"));
    if (r.method == Method::RhombusBySideAndHeight) { // x1 the side, x2 the height
        r.run.when(
            [&] { return x1 > 0; },
            r.eachStep(r.setStep(F::labelcircumference, [&] { return 4 * x1; }),
                       r.whenEachStep([&] { return x2 > 0; }, r.titleStep("Quadrilateral(Rhombus)"),
                                      r.setStep(F::labelsquare, [&] { return x1 * x2; }))),
            r.failureStep("Not a Rhombus", {F::labelsquare, F::labelcircumference, F::labeldetermine}));
    } else if (r.method == Method::RhombusByDiagonals) { // x1, x2 the diagonals
        r.run.when([&] { return x1 > 0 && x2 > 0; },
                   r.eachStep(r.titleStep("Quadrilateral(Rhombus)"),
                              r.setStep(F::labelsquare, [&] { return 0.5 * x1 * x2; }),
                              r.setStep(F::labelcircumference,
                                        [&] { return 4 * core::sqrt(sq(x1) / 4 + sq(x2) / 4); }),
                              r.setStep(F::labelside0a, [&] { return core::sqrt(sq(x1 / 2) + sq(x2 / 2)); })),
                   r.failureStep("Not a Rhombus", {F::labelsquare, F::labelcircumference}));
    }
}

// The methods are tried in turn: each one that is not the selected valid one
// sets the failure title and resets its fields, then the next is tried.
void square(RuleRun& r)
{
    const Num x1 = r.x1, x2 = r.x2, x3 = r.x3, x4 = r.x4;
    const Method method = r.method;
    const auto method3 =
        r.whenStep([&] { return method == Method::SquareByCircumscribedRadius && x1 > 0; },
                   r.eachStep(r.titleStep("Quadrilateral(Square)"),
                              r.setStep(F::labelsquare, [&] { return 2 * sq(x1); }),
                              r.setStep(F::labelcircumference, [&] { return 4 * core::sqrt(2) * x1; }),
                              r.setStep(F::Labeldiagonal, [&] { return 2 * x1; }),
                              r.setStep(F::labelside0a, [&] { return core::sqrt(2) * x1; })),
                   r.failureStep("Not a Square",
                                 {F::labelsquare, F::labelcircumference, F::Labeldiagonal, F::labelside0a}));
    const auto method2 =
        r.whenStep([&] { return method == Method::SquareByInscribedRadius && x1 > 0; },
                   r.eachStep(r.titleStep("Quadrilateral(Square)"),
                              r.setStep(F::labelsquare, [&] { return 4 * sq(x1); }),
                              r.setStep(F::labelcircumference, [&] { return 8 * x1; }),
                              r.setStep(F::Labeldiagonal, [&] { return 2 * core::sqrt(2) * x1; }),
                              r.setStep(F::labelside0a, [&] { return 2 * x1; })),
                   r.eachStep(r.failureStep("Not a Square", {F::labelsquare, F::labelcircumference,
                                                             F::Labeldiagonal, F::labelside0a}),
                              method3));
    const auto method1 = r.whenStep(
        [&] { return method == Method::SquareByDiagonal && x1 > 0 && x2 > 0; },
        r.eachStep(r.titleStep("Quadrilateral(Square)"),
                   r.setStep(F::labelsquare, [&] { return x1 * x1 / 2; }),
                   r.setStep(F::labelcircumference, [&] { return 2 * core::sqrt(2) * x1; }),
                   r.setStep(F::labelside0a, [&] { return core::sqrt(2) * x1 / 2; })),
        r.eachStep(r.failureStep("Not a Square", {F::labelsquare, F::labelcircumference, F::labelside0a}),
                   method2));
    r.run.when(
        [&] { return method == Method::SquareBySides && x1 > 0 && x2 > 0; },
        r.eachStep(r.titleStep("Quadrilateral(Square)"), r.setStep(F::labelsquare, [&] { return x1 * x2; }),
                   r.setStep(F::labelcircumference, [&] { return x1 + x2 + x3 + x4; }),
                   r.setStep(F::Labeldiagonal, [&] { return core::sqrt(x1 * x1 + x2 * x2); })),
        r.eachStep(r.failureStep("Not a Square", {F::labelsquare, F::labelcircumference, F::Labeldiagonal}),
                   method1));
}

void trapezium(RuleRun& r)
{
    const Num x1 = r.x1, x2 = r.x2, x3 = r.x3, x4 = r.x4;
    const Method method = r.method;
    // Four sides: x1 and x3 parallel, x2 and x4 the legs.
    r.run.when(
        [&] {
            return method == Method::TrapeziumBySides && x1 > 0 && x2 > 0 && x3 > 0 && x4 > 0 && x1 > x3 &&
                   x2 + x3 + x4 > x1;
        },
        r.eachStep(r.titleStep("Quadrilateral(Trapezium)"),
                   r.setStep(F::labelsquare,
                             [&] {
                                 return (x1 + x3) / (4 * (x1 - x3)) *
                                        core::sqrt((x1 + x2 - x3 + x4) * (x1 - x2 - x3 + x4) *
                                                   (x1 + x2 - x3 - x4) * (x2 - x1 + x3 + x4));
                             }),
                   r.setStep(F::labelcircumference, [&] { return x1 + x2 + x3 + x4; })),
        r.eachStep(
            r.failureStep("Not a Trapezium", {F::labelsquare, F::labelcircumference}),
            // Two parallel sides x1, x2 and the height x3.
            r.whenStep(
                [&] { return x1 > 0 && x2 > 0 && x3 > 0 && method == Method::TrapeziumByBasesAndHeight; },
                r.eachStep(r.titleStep("Quadrilateral(Trapezium)"),
                           r.setStep(F::labelsquare, [&] { return 0.5 * ((x1 + x2) * x3); })),
                r.failureStep("Not a Trapezium", {F::labelsquare}))));
}

void circle(RuleRun& r)
{
    const Num x1 = r.x1;
    if (r.method == Method::CircleByRadius) {
        r.run.when([&] { return x1 > 0; },
                   r.eachStep(r.titleStep("Circle(Circle)"),
                              r.setStep(F::labelsquare, [&] { return pi * x1 * x1; }),
                              r.setStep(F::labelcircumference, [&] { return pi * x1 * 2; }),
                              r.setStep(F::Labeldiameter, [&] { return x1 * 2; })),
                   r.failureStep("Not a Circle", {F::labelsquare, F::labelcircumference, F::Labeldiameter}));
    } else if (r.method == Method::CircleByDiameter) {
        r.run.when([&] { return x1 > 0; },
                   r.eachStep(r.titleStep("Circle(Circle)"),
                              r.setStep(F::labelsquare, [&] { return pi * (x1 / 2) * (x1 / 2); }),
                              r.setStep(F::labelcircumference, [&] { return pi * x1; }),
                              r.setStep(F::labelradius, [&] { return x1 / 2; })),
                   r.failureStep("Not a Circle", {F::labelsquare, F::labelcircumference, F::labelradius}));
    }
}

void sector(RuleRun& r)
{
    const Num x1 = r.x1, x2 = r.x2; // radius, central angle in degrees
    r.run.when([&] { return x1 > 0 && x2 > 0 && x2 <= 360; },
               r.eachStep(r.titleStep("Circle(Sector)"),
                          r.setStep(F::labelsquare, [&] { return x2 * pi * x1 * x1 / 360; }),
                          r.setStep(F::labelcircumference, [&] { return x2 * pi * x1 / 180 + x1 + x1; }),
                          r.setStep(F::Labelarclength, [&] { return x2 * pi * x1 / 180; })),
               r.failureStep("Not a Sector", {F::labelsquare, F::labelcircumference, F::Labelarclength}));
    r.run.when([&] { return x1 > 0 && x2 > 0 && x2 == 360; }, r.textStep(F::labeldetermine, "Circle"),
               r.textStep(F::labeldetermine, "Determine*"));
}

void triangle(RuleRun& r)
{
    switch (r.method) {
    case Method::TriangleBySides:
        triangleBySides(r);
        break;
    case Method::TriangleByAngleA:
        triangleByAngle(r, r.x1, r.x2, r.x3);
        break;
    case Method::TriangleByAngleB:
        triangleByAngle(r, r.x2, r.x1, r.x3);
        break;
    case Method::TriangleByAngleC:
        triangleByAngle(r, r.x3, r.x1, r.x2);
        break;
    default:
        break;
    }
}

} // namespace geometry::rules
