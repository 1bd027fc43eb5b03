// Rules of the plane figures: triangle, quadrilateral, circle. Each statement
// below is one step; a test whose arithmetic fails runs its guarded branch.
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
               [&] { r.run([&] { r.text(F::labeldetermine, "Determine*"); }); });
}

void notATriangle(RuleRun& r)
{
    r.fail("Not a Triangle", {F::labelsquare, F::labelcircumference, F::labelhypotenuse, F::labeldetermine});
}

void triangleBySides(RuleRun& r)
{
    const Num x1 = r.x1, x2 = r.x2, x3 = r.x3;
    r.run.when([&] { return x1 + x2 > x3 && x1 + x3 > x2 && x2 + x3 > x1 && x1 > 0 && x2 > 0 && x3 > 0; },
               [&] {
                   r.run([&] { r.title("Triangle(Triangle)"); });
                   r.run([&] { r.set(F::labelsquare, heron(x1, x2, x3)); });
                   r.run([&] { r.set(F::labelcircumference, x1 + x2 + x3); });
               });
    r.run.when([&] { return x1 > 0 && x2 > 0 && x3 > 0; },
               [&] {
                   r.run.when(
                       [&] {
                           return !(x1 * x1 + x2 * x2 == x3 * x3) && !(x1 * x1 + x3 * x3 == x2 * x2) &&
                                  !(x2 * x2 + x3 * x3 == x1 * x1);
                       },
                       [&] {
                           r.run.when(
                               [&] { return x1 == x2 && x3 == x2; },
                               [&] { r.run([&] { r.text(F::labeldetermine, "EquilateralTriangle"); }); },
                               [&] { r.run([&] { r.text(F::labeldetermine, "Determine*"); }); });
                       },
                       [&] { r.run([&] { r.text(F::labeldetermine, "RightTriangle"); }); });
               });
    equalFirstSides(r);
    r.run.when(
        [&] { return x3 >= x1 + x2 || x2 >= x1 + x3 || x1 >= x2 + x3 || x1 <= 0 || x2 <= 0 || x3 <= 0; },
        [&] { notATriangle(r); });
}

// One angle θ (degrees) and the two sides p, q that enclose it.
void triangleByAngle(RuleRun& r, Num theta, Num p, Num q)
{
    r.run([&] { r.title("Triangle(Triangle)"); });
    r.run([&] { r.set(F::labelsquare, 0.5 * (core::sin(rad(theta)) * p * q)); });
    r.run.when([&] { return theta < 90; },
               [&] {
                   r.run([&] {
                       const Num s = core::sin(rad(theta));
                       const Num m = core::sqrt(sq(p) - sq(p * s));
                       r.set(F::labelcircumference, p + q + core::sqrt(sq(q - m) + sq(p * s)));
                   });
               });
    r.run.when([&] { return theta == 90; },
               [&] { r.run([&] { r.set(F::labelcircumference, p + q + core::sqrt(sq(p) + sq(q))); }); });
    r.run.when([&] { return theta > 90; },
               [&] {
                   r.run([&] {
                       const Num s = core::sin(rad(180 - theta));
                       const Num m = core::sqrt(sq(p) - sq(p * s));
                       r.set(F::labelcircumference, p + q + core::sqrt(sq(q + m) + sq(p * s)));
                   });
               });
    equalFirstSides(r);
    r.run.when([&] { return theta <= 0 || theta >= 180 || p <= 0 || q <= 0; }, [&] { notATriangle(r); });
}

void rightTriangle(RuleRun& r)
{
    const Num x1 = r.x1, x2 = r.x2, x3 = r.x3;
    // Completion of a missing third side; each slot write runs the window's
    // text-change handling before the next step.
    r.run.when([&] { return x1 > 0 && x2 > 0 && x3 == 0; },
               [&] {
                   r.run([&] { r.set(F::labelhypotenuse, core::sqrt(x1 * x1 + x2 * x2)); });
                   r.run([&] { r.writeSlot(2, core::sqrt(sq(x1) + sq(x2))); });
                   r.run([&] { r.title("Triangle(RightTriangle)"); });
               });
    r.run.when([&] { return x1 == 0 && x2 > 0 && x3 > 0; },
               [&] {
                   r.reset({F::labelhypotenuse});
                   r.run([&] { r.writeSlot(0, core::sqrt(sq(x3) - sq(x2))); });
                   r.run([&] { r.title("Triangle(RightTriangle)"); });
               });
    r.run.when([&] { return x1 > 0 && x2 == 0 && x3 > 0; },
               [&] {
                   r.reset({F::labelhypotenuse});
                   r.run([&] { r.writeSlot(1, core::sqrt(sq(x3) - sq(x1))); });
                   r.run([&] { r.title("Triangle(RightTriangle)"); });
               });

    if (r.method == 0) {
        r.run.when(
            [&] { return x3 >= x1 + x2 || x2 >= x1 + x3 || x1 >= x2 + x3 || x1 <= 0 || x2 <= 0 || x3 <= 0; },
            [&] {
                r.fail("Not a Triangle", {F::labelsquare, F::labelcircumference});
                r.run.when(
                    [&] { return x1 >= 0 && x2 >= 0 && x3 == 0; },
                    [&] {
                        r.run.when(
                            [&] { return x1 != 0 && x2 != 0; },
                            [&] { r.run([&] { r.set(F::labelhypotenuse, core::sqrt(x1 * x1 + x2 * x2)); }); },
                            [&] { r.reset({F::labelhypotenuse}); });
                    });
            },
            [&] {
                r.run([&] { r.set(F::labelsquare, heron(x1, x2, x3)); });
                r.run([&] { r.title("Triangle(RightTriangle)"); });
                r.run([&] { r.set(F::labelcircumference, x1 + x2 + x3); });
            });
    } else if (r.method == 1) {
        // x1 is the side opposite the angle A = x2.
        r.run.when([&] { return x1 <= 0 || x2 <= 0 || x2 >= 90; },
                   [&] {
                       r.fail("Not a Triangle", {F::labelsquare, F::labelcircumference, F::labelhypotenuse});
                   },
                   [&] {
                       r.run([&] { r.set(F::labelsquare, sq(x1) / (core::tan(rad(x2)) * 2)); });
                       r.run([&] { r.title("Triangle(RightTriangle)"); });
                       r.run([&] {
                           const Num s = core::sin(rad(x2));
                           r.set(F::labelcircumference, x1 + x1 / s + core::sqrt(sq(x1) / sq(s) - sq(x1)));
                       });
                       r.run([&] { r.set(F::labelhypotenuse, x1 / core::sin(rad(x2))); });
                   });
    }
    equalFirstSides(r);
}

void equilateralTriangle(RuleRun& r)
{
    const Num x1 = r.x1, x2 = r.x2, x3 = r.x3;
    r.run.when([&] { return x1 > 0; },
               [&] {
                   r.run([&] { r.title("Triangle(EquilateralTriangle)"); });
                   switch (r.method) {
                   case 0:
                       r.run([&] { r.set(F::labelsquare, heron(x1, x2, x3)); });
                       r.run([&] { r.set(F::labelcircumference, x1 + x2 + x3); });
                       break;
                   case 1: // x1 is the radius of the inscribed circle
                       r.run([&] { r.set(F::labelsquare, 3 * core::sqrt(3) * sq(x1)); });
                       r.run([&] { r.set(F::labelcircumference, 6 * core::sqrt(3) * x1); });
                       r.run([&] { r.set(F::labelside0a, 2 * core::sqrt(3) * x1); });
                       break;
                   case 2: // x1 is the radius of the circumscribed circle
                       r.run([&] { r.set(F::labelsquare, 3 * core::sqrt(3) * sq(x1) / 4); });
                       r.run([&] { r.set(F::labelcircumference, 3 * core::sqrt(3) * x1); });
                       r.run([&] { r.set(F::labelside0a, core::sqrt(3) * x1); });
                       break;
                   default:
                       break;
                   }
               },
               [&] {
                   r.fail("Not a Triangle", {F::labelsquare, F::labelcircumference});
               });
    equalFirstSides(r);
}

void rectangle(RuleRun& r)
{
    const Num x1 = r.x1, x2 = r.x2;
    const int method = r.method;
    r.run.when([&] { return x1 > 0 && x2 > 0 && method == 0; },
               [&] {
                   r.run([&] { r.title("Quadrilateral(Rectangle)"); });
                   r.run([&] { r.set(F::labelsquare, x1 * x2); });
                   r.run([&] { r.set(F::labelcircumference, x1 + x1 + x2 + x2); });
                   r.run([&] { r.set(F::Labeldiagonal, core::sqrt(x1 * x1 + x2 * x2)); });
               },
               [&] {
                   r.fail("Not a Rectangle", {F::labelsquare, F::labelcircumference, F::Labeldiagonal});
                   // x1 the side, x2 the diagonal.
                   r.run.when(
                       [&] { return x1 > 0 && x2 > 0 && x1 < x2 && method == 1; },
                       [&] {
                           r.run([&] { r.title("Quadrilateral(Rectangle)"); });
                           r.run([&] { r.set(F::labelsquare, x1 * core::sqrt(x2 * x2 - x1 * x1)); });
                           r.run([&] {
                               const Num w = core::sqrt(x2 * x2 - x1 * x1);
                               r.set(F::labelcircumference, 2 * x1 + 2 * w);
                           });
                           r.run([&] { r.set(F::labelside0b, core::sqrt(x2 * x2 - x1 * x1)); });
                       },
                       [&] {
                           r.fail("Not a Rectangle", {F::labelsquare, F::labelcircumference, F::labelside0b});
                       });
               });
    r.run.when([&] { return method == 0 && x1 > 0 && x2 > 0 && x1 == x2; },
               [&] { r.run([&] { r.text(F::labeldetermine, "Square"); }); },
               [&] { r.run([&] { r.text(F::labeldetermine, "Determine*"); }); });
}

void rhombus(RuleRun& r)
{
    const Num x1 = r.x1, x2 = r.x2;
    r.run.when([&] { return x1 == x2; }, [&] { r.run([&] { r.text(F::labeldetermine, "Square"); }); },
               [&] { r.run([&] { r.text(F::labeldetermine, "Determine*"); }); });
    if (r.method == 0) { // x1 the side, x2 the height
        r.run.when([&] { return x1 > 0; },
                   [&] {
                       r.run([&] { r.set(F::labelcircumference, 4 * x1); });
                       r.run.when([&] { return x2 > 0; },
                                  [&] {
                                      r.run([&] { r.title("Quadrilateral(Rhombus)"); });
                                      r.run([&] { r.set(F::labelsquare, x1 * x2); });
                                  });
                   },
                   [&] {
                       r.fail("Not a Rhombus", {F::labelsquare, F::labelcircumference, F::labeldetermine});
                   });
    } else if (r.method == 1) { // x1, x2 the diagonals
        r.run.when([&] { return x1 > 0 && x2 > 0; },
                   [&] {
                       r.run([&] { r.title("Quadrilateral(Rhombus)"); });
                       r.run([&] { r.set(F::labelsquare, 0.5 * x1 * x2); });
                       r.run([&] { r.set(F::labelcircumference, 4 * core::sqrt(sq(x1) / 4 + sq(x2) / 4)); });
                       r.run([&] { r.set(F::labelside0a, core::sqrt(sq(x1 / 2) + sq(x2 / 2))); });
                   },
                   [&] {
                       r.fail("Not a Rhombus", {F::labelsquare, F::labelcircumference});
                   });
    }
}

// The methods are tried in turn: each one that is not the selected valid one
// sets the failure title and resets its fields, then the next is tried.
void square(RuleRun& r)
{
    const Num x1 = r.x1, x2 = r.x2, x3 = r.x3, x4 = r.x4;
    const int method = r.method;
    const auto method3 = [&] {
        r.run.when([&] { return method == 3 && x1 > 0; },
                   [&] {
                       r.run([&] { r.title("Quadrilateral(Square)"); });
                       r.run([&] { r.set(F::labelsquare, 2 * sq(x1)); });
                       r.run([&] { r.set(F::labelcircumference, 4 * core::sqrt(2) * x1); });
                       r.run([&] { r.set(F::Labeldiagonal, 2 * x1); });
                       r.run([&] { r.set(F::labelside0a, core::sqrt(2) * x1); });
                   },
                   [&] {
                       r.fail("Not a Square",
                              {F::labelsquare, F::labelcircumference, F::Labeldiagonal, F::labelside0a});
                   });
    };
    const auto method2 = [&] {
        r.run.when([&] { return method == 2 && x1 > 0; },
                   [&] {
                       r.run([&] { r.title("Quadrilateral(Square)"); });
                       r.run([&] { r.set(F::labelsquare, 4 * sq(x1)); });
                       r.run([&] { r.set(F::labelcircumference, 8 * x1); });
                       r.run([&] { r.set(F::Labeldiagonal, 2 * core::sqrt(2) * x1); });
                       r.run([&] { r.set(F::labelside0a, 2 * x1); });
                   },
                   [&] {
                       r.fail("Not a Square",
                              {F::labelsquare, F::labelcircumference, F::Labeldiagonal, F::labelside0a});
                       method3();
                   });
    };
    const auto method1 = [&] {
        r.run.when([&] { return method == 1 && x1 > 0 && x2 > 0; },
                   [&] {
                       r.run([&] { r.title("Quadrilateral(Square)"); });
                       r.run([&] { r.set(F::labelsquare, x1 * x1 / 2); });
                       r.run([&] { r.set(F::labelcircumference, 2 * core::sqrt(2) * x1); });
                       r.run([&] { r.set(F::labelside0a, core::sqrt(2) * x1 / 2); });
                   },
                   [&] {
                       r.fail("Not a Square", {F::labelsquare, F::labelcircumference, F::labelside0a});
                       method2();
                   });
    };
    r.run.when([&] { return method == 0 && x1 > 0 && x2 > 0; },
               [&] {
                   r.run([&] { r.title("Quadrilateral(Square)"); });
                   r.run([&] { r.set(F::labelsquare, x1 * x2); });
                   r.run([&] { r.set(F::labelcircumference, x1 + x2 + x3 + x4); });
                   r.run([&] { r.set(F::Labeldiagonal, core::sqrt(x1 * x1 + x2 * x2)); });
               },
               [&] {
                   r.fail("Not a Square", {F::labelsquare, F::labelcircumference, F::Labeldiagonal});
                   method1();
               });
}

void trapezium(RuleRun& r)
{
    const Num x1 = r.x1, x2 = r.x2, x3 = r.x3, x4 = r.x4;
    const int method = r.method;
    // Four sides: x1 and x3 parallel, x2 and x4 the legs.
    r.run.when(
        [&] { return method == 1 && x1 > 0 && x2 > 0 && x3 > 0 && x4 > 0 && x1 > x3 && x2 + x3 + x4 > x1; },
        [&] {
            r.run([&] { r.title("Quadrilateral(Trapezium)"); });
            r.run([&] {
                r.set(F::labelsquare, (x1 + x3) / (4 * (x1 - x3)) *
                                          core::sqrt((x1 + x2 - x3 + x4) * (x1 - x2 - x3 + x4) *
                                                     (x1 + x2 - x3 - x4) * (x2 - x1 + x3 + x4)));
            });
            r.run([&] { r.set(F::labelcircumference, x1 + x2 + x3 + x4); });
        },
        [&] {
            r.fail("Not a Trapezium", {F::labelsquare, F::labelcircumference});
            // Two parallel sides x1, x2 and the height x3.
            r.run.when([&] { return x1 > 0 && x2 > 0 && x3 > 0 && method == 0; },
                       [&] {
                           r.run([&] { r.title("Quadrilateral(Trapezium)"); });
                           r.run([&] { r.set(F::labelsquare, 0.5 * ((x1 + x2) * x3)); });
                       },
                       [&] { r.fail("Not a Trapezium", {F::labelsquare}); });
        });
}

void circleKind(RuleRun& r)
{
    const Num x1 = r.x1;
    if (r.method == 0) { // radius
        r.run.when([&] { return x1 > 0; },
                   [&] {
                       r.run([&] { r.title("Circle(Circle)"); });
                       r.run([&] { r.set(F::labelsquare, pi * x1 * x1); });
                       r.run([&] { r.set(F::labelcircumference, pi * x1 * 2); });
                       r.run([&] { r.set(F::Labeldiameter, x1 * 2); });
                   },
                   [&] {
                       r.fail("Not a Circle", {F::labelsquare, F::labelcircumference, F::Labeldiameter});
                   });
    } else if (r.method == 1) { // diameter
        r.run.when([&] { return x1 > 0; },
                   [&] {
                       r.run([&] { r.title("Circle(Circle)"); });
                       r.run([&] { r.set(F::labelsquare, pi * (x1 / 2) * (x1 / 2)); });
                       r.run([&] { r.set(F::labelcircumference, pi * x1); });
                       r.run([&] { r.set(F::labelradius, x1 / 2); });
                   },
                   [&] {
                       r.fail("Not a Circle", {F::labelsquare, F::labelcircumference, F::labelradius});
                   });
    }
}

void sector(RuleRun& r)
{
    const Num x1 = r.x1, x2 = r.x2; // radius, central angle in degrees
    r.run.when([&] { return x1 > 0 && x2 > 0 && x2 <= 360; },
               [&] {
                   r.run([&] { r.title("Circle(Sector)"); });
                   r.run([&] { r.set(F::labelsquare, x2 * pi * x1 * x1 / 360); });
                   r.run([&] { r.set(F::labelcircumference, x2 * pi * x1 / 180 + x1 + x1); });
                   r.run([&] { r.set(F::Labelarclength, x2 * pi * x1 / 180); });
               },
               [&] {
                   r.fail("Not a Sector", {F::labelsquare, F::labelcircumference, F::Labelarclength});
               });
    r.run.when([&] { return x1 > 0 && x2 > 0 && x2 == 360; },
               [&] { r.run([&] { r.text(F::labeldetermine, "Circle"); }); },
               [&] { r.run([&] { r.text(F::labeldetermine, "Determine*"); }); });
}

} // namespace

void triangle(RuleRun& r)
{
    switch (r.kind) {
    case 0:
        switch (r.method) {
        case 0:
            triangleBySides(r);
            break;
        case 1:
            triangleByAngle(r, r.x1, r.x2, r.x3);
            break;
        case 2:
            triangleByAngle(r, r.x2, r.x1, r.x3);
            break;
        case 3:
            triangleByAngle(r, r.x3, r.x1, r.x2);
            break;
        default:
            break;
        }
        break;
    case 1:
        rightTriangle(r);
        break;
    case 2:
        equilateralTriangle(r);
        break;
    default:
        break;
    }
}

void quadrilateral(RuleRun& r)
{
    switch (r.kind) {
    case 0:
        rectangle(r);
        break;
    case 1:
        rhombus(r);
        break;
    case 2:
        square(r);
        break;
    case 3:
        trapezium(r);
        break;
    default:
        break;
    }
}

void circle(RuleRun& r)
{
    if (r.kind == 0)
        circleKind(r);
    else if (r.kind == 1)
        sector(r);
}

} // namespace geometry::rules
