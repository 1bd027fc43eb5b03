// Rules of the plane figures: triangle, quadrilateral, circle. Each step below
// is a line of its own; a test whose arithmetic fails runs its guarded branch.
#include "geometry/logic/rules.h"

namespace geometry::rules {

namespace {

using F = Field;

// Heron's formula over three sides, with the semi-perimeter p as a step of
// the working.
Term heron(RuleRun& r, const Term& a, const Term& b, const Term& c)
{
    // For sides 3, 4, 5, p is 6 and the area is sqrt(6·3·2·1) = 6. Because p is a named step, the
    // working shows it as its own line.
    const Term p = r.let(QStringLiteral("p"), (a + b + c) / 2);
    return sqrt(p * shown(p - a) * shown(p - b) * shown(p - c));
}

// The x1 = x2 determination that every kind and method of the family runs.
void equalFirstSides(RuleRun& r)
{
    // For slots 2, 2, 3 this puts the determination field back to its caption. In every caller it
    // follows any determination step, so it overrides a kind named there.
    r.run.when(r.test([&] { return all({r.x1 == r.x2, r.x2 != r.x3, r.x1 != r.x3}); }), r.undeterminedStep());
}

auto notATriangle(RuleRun& r)
{
    return r.failureStep({F::labelsquare, F::labelcircumference, F::labelhypotenuse, F::labeldetermine});
}

void triangleBySides(RuleRun& r)
{
    const Term &a = r.x1, &b = r.x2, &c = r.x3;
    // With a strict triangle, the title, the area and the perimeter each run as a separate step.
    // With no otherwise branch, an invalid input only has its failed condition written out.
    r.run.whenEach(r.valid([&] {
        return all({a + b > c, a + c > b, b + c > a, a > 0, b > 0, c > 0});
    }),
                   r.titleStep(), r.setStep(F::labelsquare, [&] { return heron(r, a, b, c); }),
                   r.setStep(F::labelcircumference, [&] { return a + b + c; }));
    // For positive sides: if any Pythagorean equality holds (3, 4, 5 gives 9 + 16 = 25), the outer
    // test fails and the kind is RightTriangle. Otherwise 2, 2, 2 is determined as
    // EquilateralTriangle, and 2, 3, 4 leaves it undetermined.
    r.run.when(r.test([&] {
        return all({a > 0, b > 0, c > 0});
    }),
               r.whenStep(r.test([&] {
                   return all({a * a + b * b != c * c, a * a + c * c != b * b, b * b + c * c != a * a});
               }),
                          r.whenStep(r.test([&] {
                              return all({a == b, c == b});
                          }),
                                     r.determineStep(Kind::EquilateralTriangle), r.undeterminedStep()),
                          r.determineStep(Kind::RightTriangle)));
    equalFirstSides(r);
    // This test is the exact complement of the validity test above. It runs last, so its failure
    // title replaces any earlier title, and its reset of the determination field clears whatever
    // was named.
    r.run.when(r.refusedIf([&] {
        return any({c >= a + b, b >= a + c, a >= b + c, a <= 0, b <= 0, c <= 0});
    }),
               notATriangle(r));
}

// One angle θ (degrees) and the two sides p, q that enclose it.
void triangleByAngle(RuleRun& r, const Term& theta, const Term& p, const Term& q)
{
    // The title and area are set without any test; for θ = 30, p = 4, q = 5 the area is
    // 0.5·0.5·4·5 = 5. A later refusal's title replaces this title, because PanelState applies
    // titles in order.
    r.run.each(r.titleStep(), r.setStep(F::labelsquare, [&] { return 0.5 * (sin(rad(theta)) * p * q); }));
    // For an acute angle, m is the projection of p onto q. For θ = 60 and p = q = 2: p·s = √3, m =
    // 1, the third side is sqrt(1 + 3) = 2, and the perimeter is 6.
    r.run.when(r.test([&] { return all({theta < 90}); }), r.setStep(F::labelcircumference, [&] {
        const Term s = sin(rad(theta));
        const Term m = r.let(QStringLiteral("m"), sqrt(sq(p) - sq(p * s)));
        return p + q + sqrt(sq(q - m) + sq(p * s));
    }));
    // For a right angle, the third side is the hypotenuse: with p = 3 and q = 4 it is 5, and the
    // perimeter is 12.
    r.run.when(r.test([&] { return all({theta == 90}); }),
               r.setStep(F::labelcircumference, [&] { return p + q + sqrt(sq(p) + sq(q)); }));
    // For an obtuse angle, sin(180 − θ) gives the height and m is added, because the foot of the
    // height lies beyond the angle's vertex. For θ = 120 and p = q = 2: m = 1, and the third side
    // is sqrt(9 + 3) ≈ 3.46.
    r.run.when(r.test([&] { return all({theta > 90}); }), r.setStep(F::labelcircumference, [&] {
        const Term s = sin(rad(180 - theta));
        const Term m = r.let(QStringLiteral("m"), sqrt(sq(p) - sq(p * s)));
        return p + q + sqrt(sq(q + m) + sq(p * s));
    }));
    equalFirstSides(r);
    // The refusal runs after the results, so its resets also clear the fields those steps set.
    r.run.when(r.refusedIf([&] { return any({theta <= 0, theta >= 180, p <= 0, q <= 0}); }), notATriangle(r));
}

} // namespace

void rightTriangle(RuleRun& r)
{
    const Term &a = r.x1, &b = r.x2, &c = r.x3;
    // Completion of a missing third side; each slot write runs the window's
    // text-change handling before the next step.
    r.run.whenEach(r.test([&] {
        // For a = 3, b = 4, c = 0, the hypotenuse field and slot 2 get 5. The title step follows
        // the slot write so that it is applied after that write's invalidation. Later tests still
        // see c as 0, because x3 holds the value the run was built with.
        return all({a > 0, b > 0, c == 0});
    }),
                   r.setStep(F::labelhypotenuse, [&] { return sqrt(a * a + b * b); }),
                   r.slotStep(2, [&] { return sqrt(sq(a) + sq(b)); }), r.titleStep());
    // A missing first side comes from the hypotenuse and the other side: b = 4, c = 5 writes 3 to
    // slot 0. The hypotenuse field is reset, since c is the given hypotenuse.
    r.run.whenEach(r.test([&] {
        return all({a == 0, b > 0, c > 0});
    }),
                   r.resetStep({F::labelhypotenuse}), r.slotStep(0, [&] { return sqrt(sq(c) - sq(b)); }),
                   r.titleStep());
    r.run.whenEach(r.test([&] {
        return all({a > 0, b == 0, c > 0});
    }),
                   r.resetStep({F::labelhypotenuse}), r.slotStep(1, [&] { return sqrt(sq(c) - sq(a)); }),
                   r.titleStep());

    // Completing 3, 4, 0 also takes the refusal branch, because c ≤ 0. That branch sets the
    // failure title, resets area and perimeter, and sets the hypotenuse to 5 again. For 3, 4, 5,
    // Heron gives 6 and the perimeter is 12.
    if (r.method == Method::RightTriangleBySides) {
        r.run.when(r.refusedIf([&] {
            return any({c >= a + b, b >= a + c, a >= b + c, a <= 0, b <= 0, c <= 0});
        }),
                   r.eachStep(r.failureStep({F::labelsquare, F::labelcircumference}),
                              r.whenStep(r.test([&] {
                                  return all({a >= 0, b >= 0, c == 0});
                              }),
                                         r.whenStep(r.test([&] {
                                             return all({a != 0, b != 0});
                                         }),
                                                    r.setStep(F::labelhypotenuse,
                                                              [&] { return sqrt(a * a + b * b); }),
                                                    r.resetStep({F::labelhypotenuse})))),
                   r.eachStep(r.setStep(F::labelsquare, [&] { return heron(r, a, b, c); }), r.titleStep(),
                              r.setStep(F::labelcircumference, [&] { return a + b + c; })));
    } else if (r.method == Method::RightTriangleBySideAndAngle) {
        // a is the side opposite the angle A.
        const Term& A = r.x2;
        r.run.when(r.refusedIf([&] {
            // The angle must lie strictly between 0 and 90 degrees. For a = 2 and A = 45: area
            // 2²/(1·2) = 2, hypotenuse 2/sin 45 ≈ 2.83, perimeter ≈ 2 + 2.83 + 2 = 6.83.
            return any({a <= 0, A <= 0, A >= 90});
        }),
                   r.failureStep({F::labelsquare, F::labelcircumference, F::labelhypotenuse}),
                   r.eachStep(r.setStep(F::labelsquare, [&] { return sq(a) / (tan(rad(A)) * 2); }),
                              r.titleStep(),
                              r.setStep(F::labelcircumference,
                                        [&] {
                                            const Term s = sin(rad(A));
                                            // a/s is the hypotenuse; the root is the adjacent leg,
                                            // from the hypotenuse and a.
                                            return a + a / s + sqrt(sq(a) / sq(s) - sq(a));
                                        }),
                              r.setStep(F::labelhypotenuse, [&] { return a / sin(rad(A)); })));
    }
    equalFirstSides(r);
}

void equilateralTriangle(RuleRun& r)
{
    const Term &x1 = r.x1, &x2 = r.x2, &x3 = r.x3;
    // Held as a Term so that sqrt is applied to a term.
    const Term three = 3;
    // The results of the selected method, each a step of its own.
    const auto results = [&] {
        switch (r.method) {
        case Method::EquilateralTriangleBySides:
            r.run.each(r.setStep(F::labelsquare, [&] { return heron(r, x1, x2, x3); }),
                       r.setStep(F::labelcircumference, [&] { return x1 + x2 + x3; }));
            break;
        case Method::EquilateralTriangleByInscribedRadius:
            // From the inscribed radius r = 1: side 2√3 ≈ 3.46, area 3√3 ≈ 5.20, perimeter 6√3 ≈
            // 10.39.
            r.run.each(r.setStep(F::labelsquare, [&] { return 3 * sqrt(three) * sq(x1); }),
                       r.setStep(F::labelcircumference, [&] { return 6 * sqrt(three) * x1; }),
                       r.setStep(F::labelside0a, [&] { return 2 * sqrt(three) * x1; }));
            break;
        case Method::EquilateralTriangleByCircumscribedRadius:
            // From the circumscribed radius R = 2: side √3·2 ≈ 3.46, area 3√3·4/4 ≈ 5.20,
            // perimeter 6√3 ≈ 10.39.
            r.run.each(r.setStep(F::labelsquare, [&] { return 3 * sqrt(three) * sq(x1) / 4; }),
                       r.setStep(F::labelcircumference, [&] { return 3 * sqrt(three) * x1; }),
                       r.setStep(F::labelside0a, [&] { return sqrt(three) * x1; }));
            break;
        default:
            break;
        }
    };
    // Only x1 is checked, for every method; the failure resets area and perimeter only.
    r.run.when(r.valid([&] { return all({x1 > 0}); }), r.eachStep(r.titleStep(), results),
               r.failureStep({F::labelsquare, F::labelcircumference}));
    equalFirstSides(r);
}

void rectangle(RuleRun& r)
{
    const Term &a = r.x1, &b = r.x2;
    const Method method = r.method;
    // With the method by side and diagonal, the second slot is the diagonal.
    const Term& d = r.x2;
    // With the side-and-diagonal method selected, the first test always fails. So the failure
    // title is applied first, and a valid input's title step then replaces it. For a = 3, d = 5: b
    // = 4, area 12, perimeter 14.
    r.run.when(
        r.valid([&] {
            return all({is(method == Method::RectangleBySides), a > 0, b > 0});
        }),
        r.eachStep(r.titleStep(), r.setStep(F::labelsquare, [&] { return a * b; }),
                   r.setStep(F::labelcircumference, [&] { return a + a + b + b; }),
                   r.setStep(F::Labeldiagonal, [&] { return sqrt(a * a + b * b); })),
        r.eachStep(r.failureStep({F::labelsquare, F::labelcircumference, F::Labeldiagonal}),
                   r.whenStep(r.valid([&] {
                       return all({is(method == Method::RectangleBySideAndDiagonal), a > 0, d > 0, a < d});
                   }),
                              r.eachStep(r.titleStep(),
                                         r.setStep(F::labelsquare, [&] { return a * sqrt(d * d - a * a); }),
                                         r.setStep(F::labelcircumference,
                                                   [&] {
                                                       // The derived side is named b in the working.
                                                       const Term w =
                                                           r.let(QStringLiteral("b"), sqrt(d * d - a * a));
                                                       return 2 * a + 2 * w;
                                                   }),
                                         r.setStep(F::labelside0b, [&] { return sqrt(d * d - a * a); })),
                              r.failureStep({F::labelsquare, F::labelcircumference, F::labelside0b}))));
    r.run.when(r.test([&] {
        // Only the by-sides method can name a square, when both sides are equal and positive (2,
        // 2); every other case clears the determination.
        return all({is(method == Method::RectangleBySides), a > 0, b > 0, a == b});
    }),
               r.determineStep(Kind::Square), r.undeterminedStep());
}

void rhombus(RuleRun& r)
{
    const Term &x1 = r.x1, &x2 = r.x2;
    // This runs before either method and compares the two slots whatever they mean. In the
    // side-and-height method, a failed validity test afterwards resets the determination field
    // again.
    r.run.when(r.test([&] { return all({x1 == x2}); }), r.determineStep(Kind::Square), r.undeterminedStep());
    if (r.method == Method::RhombusBySideAndHeight) { // x1 the side, x2 the height
        // The perimeter needs only the side, so it is set even without a height. The title and
        // area also need x2 > 0: side 5, height 4 gives perimeter 20 and area 20.
        r.run.when(r.valid([&] { return all({x1 > 0}); }),
                   r.eachStep(r.setStep(F::labelcircumference, [&] { return 4 * x1; }),
                              r.whenEachStep(r.test([&] { return all({x2 > 0}); }), r.titleStep(),
                                             r.setStep(F::labelsquare, [&] { return x1 * x2; }))),
                   r.failureStep({F::labelsquare, F::labelcircumference, F::labeldetermine}));
    } else if (r.method == Method::RhombusByDiagonals) { // x1, x2 the diagonals
        r.run.when(
            r.valid([&] {
                // For diagonals 6 and 8: half-diagonals 3 and 4 give side 5, area 24 and perimeter
                // 4·sqrt(9 + 16) = 20.
                return all({x1 > 0, x2 > 0});
            }),
            r.eachStep(r.titleStep(), r.setStep(F::labelsquare, [&] { return 0.5 * x1 * x2; }),
                       r.setStep(F::labelcircumference, [&] { return 4 * sqrt(sq(x1) / 4 + sq(x2) / 4); }),
                       r.setStep(F::labelside0a, [&] { return sqrt(sq(x1 / 2) + sq(x2 / 2)); })),
            r.failureStep({F::labelsquare, F::labelcircumference}));
    }
}

// The methods are tried in turn: each one that is not the selected valid one
// sets the failure title and resets its fields, then the next is tried.
void square(RuleRun& r)
{
    const Term &x1 = r.x1, &x2 = r.x2, &x3 = r.x3, &x4 = r.x4;
    const Term two = 2;
    const Method method = r.method;
    // The methods are built from the last to the first, because each earlier method takes the next
    // one as its fallback.
    const auto method3 =
        r.whenStep(r.valid([&] {
            // For R = 1: area 2, diagonal 2, side √2 ≈ 1.41, perimeter 4√2 ≈ 5.66.
            return all({is(method == Method::SquareByCircumscribedRadius), x1 > 0});
        }),
                   r.eachStep(r.titleStep(), r.setStep(F::labelsquare, [&] { return 2 * sq(x1); }),
                              r.setStep(F::labelcircumference, [&] { return 4 * sqrt(two) * x1; }),
                              r.setStep(F::Labeldiagonal, [&] { return 2 * x1; }),
                              r.setStep(F::labelside0a, [&] { return sqrt(two) * x1; })),
                   r.failureStep({F::labelsquare, F::labelcircumference, F::Labeldiagonal, F::labelside0a}));
    const auto method2 = r.whenStep(
        r.valid([&] {
            // For r = 1: side 2, area 4, perimeter 8, diagonal 2√2 ≈ 2.83.
            return all({is(method == Method::SquareByInscribedRadius), x1 > 0});
        }),
        r.eachStep(r.titleStep(), r.setStep(F::labelsquare, [&] { return 4 * sq(x1); }),
                   r.setStep(F::labelcircumference, [&] { return 8 * x1; }),
                   r.setStep(F::Labeldiagonal, [&] { return 2 * sqrt(two) * x1; }),
                   r.setStep(F::labelside0a, [&] { return 2 * x1; })),
        r.eachStep(r.failureStep({F::labelsquare, F::labelcircumference, F::Labeldiagonal, F::labelside0a}),
                   method3));
    const auto method1 = r.whenStep(
        r.valid([&] {
            // For diagonal 2: area 2, side √2 ≈ 1.41, perimeter 2√2·2 ≈ 5.66.
            return all({is(method == Method::SquareByDiagonal), x1 > 0, x2 > 0});
        }),
        r.eachStep(r.titleStep(), r.setStep(F::labelsquare, [&] { return x1 * x1 / 2; }),
                   r.setStep(F::labelcircumference, [&] { return 2 * sqrt(two) * x1; }),
                   r.setStep(F::labelside0a, [&] { return sqrt(two) * x1 / 2; })),
        r.eachStep(r.failureStep({F::labelsquare, F::labelcircumference, F::labelside0a}), method2));
    // For SquareByInscribedRadius with x1 = 1, this test and method1 both fail, each writing the
    // failure title and resets. Then method2 writes its title and results, and since that title
    // comes last, it is the one shown.
    r.run.when(r.valid([&] {
        return all({is(method == Method::SquareBySides), x1 > 0, x2 > 0});
    }),
               r.eachStep(r.titleStep(), r.setStep(F::labelsquare, [&] { return x1 * x2; }),
                          r.setStep(F::labelcircumference, [&] { return x1 + x2 + x3 + x4; }),
                          r.setStep(F::Labeldiagonal, [&] { return sqrt(x1 * x1 + x2 * x2); })),
               r.eachStep(r.failureStep({F::labelsquare, F::labelcircumference, F::Labeldiagonal}), method1));
}

void trapezium(RuleRun& r)
{
    const Term &x1 = r.x1, &x2 = r.x2, &x3 = r.x3, &x4 = r.x4;
    const Method method = r.method;
    // Four sides: x1 and x3 parallel, x2 and x4 the legs.
    r.run.when(
        r.valid([&] {
            // x1 > x3 keeps the divisor x1 − x3 above zero, and the legs together with x3 must be
            // longer than x1.
            return all({is(method == Method::TrapeziumBySides), x1 > 0, x2 > 0, x3 > 0, x4 > 0, x1 > x3,
                        x2 + x3 + x4 > x1});
        }),
        r.eachStep(r.titleStep(),
                   r.setStep(F::labelsquare,
                             [&] {
                                 // For bases 10 and 4 with legs 5 and 5: 14/24 · sqrt(16·6·6·4) =
                                 // 14/24 · 48 = 28, which matches height 4 times the mean base 7.
                                 return (x1 + x3) / (4 * (x1 - x3)) *
                                        sqrt((x1 + x2 - x3 + x4) * (x1 - x2 - x3 + x4) * (x1 + x2 - x3 - x4) *
                                             (x2 - x1 + x3 + x4));
                             }),
                   r.setStep(F::labelcircumference, [&] { return x1 + x2 + x3 + x4; })),
        r.eachStep(r.failureStep({F::labelsquare, F::labelcircumference}),
                   // Two parallel sides x1, x2 and the height x3.
                   r.whenStep(r.valid([&] {
                       // This branch is only reached after the four-sides test failed and wrote
                       // its failure; it resets the area alone.
                       return all({is(method == Method::TrapeziumByBasesAndHeight), x1 > 0, x2 > 0, x3 > 0});
                   }),
                              r.eachStep(r.titleStep(),
                                         r.setStep(F::labelsquare, [&] { return 0.5 * ((x1 + x2) * x3); })),
                              r.failureStep({F::labelsquare}))));
}

void circle(RuleRun& r)
{
    const Term& x1 = r.x1;
    if (r.method == Method::CircleByRadius) {
        // For r = 1: area π ≈ 3.14, circumference 2π ≈ 6.28, diameter 2. Other methods run no
        // step.
        r.run.when(r.valid([&] { return all({x1 > 0}); }),
                   r.eachStep(r.titleStep(), r.setStep(F::labelsquare, [&] { return pi * x1 * x1; }),
                              r.setStep(F::labelcircumference, [&] { return pi * x1 * 2; }),
                              r.setStep(F::Labeldiameter, [&] { return x1 * 2; })),
                   r.failureStep({F::labelsquare, F::labelcircumference, F::Labeldiameter}));
    } else if (r.method == Method::CircleByDiameter) {
        // For d = 2: area π ≈ 3.14, circumference 2π ≈ 6.28, radius 1.
        r.run.when(r.valid([&] { return all({x1 > 0}); }),
                   r.eachStep(r.titleStep(),
                              r.setStep(F::labelsquare, [&] { return pi * (x1 / 2) * (x1 / 2); }),
                              r.setStep(F::labelcircumference, [&] { return pi * x1; }),
                              r.setStep(F::labelradius, [&] { return x1 / 2; })),
                   r.failureStep({F::labelsquare, F::labelcircumference, F::labelradius}));
    }
}

void sector(RuleRun& r)
{
    const Term &x1 = r.x1, &x2 = r.x2; // radius, central angle in degrees
    r.run.when(r.valid([&] {
        // The central angle must lie in (0, 360]. For r = 2 and 90°: area π ≈ 3.14, arc π ≈ 3.14,
        // perimeter with both radii ≈ 7.14.
        return all({x1 > 0, x2 > 0, x2 <= 360});
    }),
               r.eachStep(r.titleStep(), r.setStep(F::labelsquare, [&] { return x2 * pi * x1 * x1 / 360; }),
                          r.setStep(F::labelcircumference, [&] { return x2 * pi * x1 / 180 + x1 + x1; }),
                          r.setStep(F::Labelarclength, [&] { return x2 * pi * x1 / 180; })),
               r.failureStep({F::labelsquare, F::labelcircumference, F::Labelarclength}));
    r.run.when(r.test([&] {
        // Only a full 360° sector with a positive radius is determined as a circle.
        return all({x1 > 0, x2 > 0, x2 == 360});
    }),
               r.determineStep(Kind::Circle), r.undeterminedStep());
}

void triangle(RuleRun& r)
{
    // The angle slot goes first and the two other slots are the enclosing sides; TriangleByAngleB
    // takes x2 as the angle with sides x1 and x3. Any other method runs no step.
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
