// The calculation command: slot values, figure rules and the effects they
// leave on the panel's state (title, fields, slots).
#include "geometry/logic/calculation.h"
#include "geometry/logic/panelstate.h"

#include <QtTest>

using namespace geometry;

namespace {

// "√4" stands for the text "4" with Sqr(x) on.
SlotInputs inputsFrom(const QStringList& texts)
{
    // Slots that the list does not reach keep their default value, so a short list such as {"3",
    // "4"} leaves slots 2 and 3 empty and any text past the fourth is dropped.
    SlotInputs inputs;
    for (int i = 0; i < texts.size() && i < 4; ++i) {
        // A leading U+221A sign marks the slot for Sqr(x). The sign is stripped, so "√4" becomes
        // the text "4" with the flag set and "√-4" becomes "-4" with the flag set.
        const bool sqr = texts[i].startsWith(QChar(0x221A));
        inputs[std::size_t(i)] = {sqr ? texts[i].mid(1) : texts[i], sqr};
    }
    return inputs;
}

// "labelsquare:S=6" for every field that shows a result.
QStringList results(const PanelState& state)
{
    // Fields are visited in fieldTable() order, so the expected lists in figures_data must follow
    // that order and not the order in which the calculation sets them.
    QStringList list;
    for (const FieldInfo& info : fieldTable())
        if (state.showsResult(info.field))
            list << info.name + ':' + state.field(info.field);
    return list;
}

QStringList slotTextsOf(const PanelState& state)
{
    QStringList texts;
    for (int i = 0; i < 4; ++i)
        texts << state.slotText(i);
    return texts;
}

// Empty expectation, meaning no field may show a result after the run.
const QStringList noResults;

} // namespace

// Data-driven tests of the calculation, run without a QApplication, so nothing here may need a
// widget or an event loop.
class TestCalculation : public QObject {
    Q_OBJECT
private slots:
    void slotValues_data();
    void slotValues();
    void figures_data();
    void figures();
    void rightTriangleSecondRunCompletes();
    void badInputNeverShowsInfinityOrNotANumber_data();
    void badInputNeverShowsInfinityOrNotANumber();
    void focusAndDetermination();
};

// Each row puts its text into slot 1 only, with fixed neighbours around it.
void TestCalculation::slotValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("plain") << "3" << 3.0;
    QTest::newRow("root of 4") << "√4" << 2.0;
    // A negative radicand must read as 0 rather than as a not-a-number value.
    QTest::newRow("negative under the root reads 0") << "√-4" << 0.0;
    QTest::newRow("letters read 0") << "abc" << 0.0;
    // A leading number followed by letters keeps the number, while pure letters read 0.
    QTest::newRow("number then letters") << "12abc" << 12.0;
    QTest::newRow("two points read 0") << ".." << 0.0;
    QTest::newRow("blanks inside are ignored") << "1 2" << 12.0;
    // Text whose value lies outside the double range must read 0, not infinity.
    QTest::newRow("beyond the range reads 0") << "1e999" << 0.0;
}

void TestCalculation::slotValues()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    // Slot 0 holds 7, slot 2 is empty and slot 3 holds 1. If the values came back shifted or
    // mixed, the checks on slots 0 and 3 would fail.
    const auto values = geometry::slotValues(inputsFrom({"7", text, "", "1"}));
    QCOMPARE(values[1], expected);
    QCOMPARE(values[0], 7.0); // the neighbours are read on their own
    QCOMPARE(values[3], 1.0);
}

void TestCalculation::figures_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("method");
    QTest::addColumn<QStringList>("slotTexts");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QStringList>("slotsAfter"); // empty: the slots are not written

    // The last argument defaults to empty, which makes figures() check that the run left every
    // slot untouched.
    const auto row = [](const char* name, int family, int kind, int method, const QStringList& texts,
                        const QString& title, const QStringList& results, const QStringList& after = {}) {
        QTest::newRow(name) << family << kind << method << texts << title << results << after;
    };
    using namespace geometry::family;

    // Triangle by three sides.
    row("triangle 3 4 5", Triangle, 0, 0, {"3", "4", "5"}, "Triangle(Triangle)",
        {"labelsquare:S=6", "labelcircumference:C=12", "labeldetermine:RightTriangle"});
    // An equilateral triangle of side 2 gives S = √3/4·4 = 1.7320508… and C = 6, and the
    // determination names it.
    row("triangle 2 2 2", Triangle, 0, 0, {"2", "2", "2"}, "Triangle(Triangle)",
        {"labelsquare:S=1.73205080756888", "labelcircumference:C=6", "labeldetermine:EquilateralTriangle"});
    // The square of √2 in double is 2.0000000000000004, not exactly 1²+1², so no RightTriangle
    // determination appears.
    row("triangle 1 1 root 2 is not right in floating point", Triangle, 0, 0, {"1", "1", "√2"},
        "Triangle(Triangle)", {"labelsquare:S=0.5", "labelcircumference:C=3.41421356237309"});
    // Since 1 + 2 = 3 the triangle is degenerate, so it is rejected and no field is set.
    row("triangle 1 2 3 is flat", Triangle, 0, 0, {"1", "2", "3"}, "Not a Triangle", noResults);
    // An isosceles triangle gets no determination, because only the listed special kinds are
    // reported.
    row("triangle 2 2 3 equal first sides", Triangle, 0, 0, {"2", "2", "3"}, "Triangle(Triangle)",
        {"labelsquare:S=1.98431348329844", "labelcircumference:C=7"});

    // Triangle by an angle and its two sides.
    row("angle A 60", Triangle, 0, 1, {"60", "2", "3"}, "Triangle(Triangle)",
        {"labelsquare:S=2.59807621135331", "labelcircumference:C=7.64575131106459"});
    // Area is ½·2·3·sin120° = 2.598…, the third side is √(4+9+6) = √19 ≈ 4.359 and C ≈ 9.359. The
    // last digit of S differs from the 60° row because of sine rounding.
    row("angle A 120", Triangle, 0, 1, {"120", "2", "3"}, "Triangle(Triangle)",
        {"labelsquare:S=2.59807621135332", "labelcircumference:C=9.35889894354067"});
    // An angle of 180° flattens the triangle, so it is rejected.
    row("angle A 180", Triangle, 0, 1, {"180", "2", "3"}, "Not a Triangle", noResults);
    // Method 2 takes the angle in the middle slot: 3, 90°, 4 gives a third side of 5 and an area
    // of 6.
    row("angle B 90", Triangle, 0, 2, {"3", "90", "4"}, "Triangle(Triangle)",
        {"labelsquare:S=6", "labelcircumference:C=12"});
    // Method 3 takes the angle in the last slot.
    row("angle C 60 with a = b", Triangle, 0, 3, {"2", "2", "60"}, "Triangle(Triangle)",
        {"labelsquare:S=1.73205080756888", "labelcircumference:C=6"});

    // Right triangle: completion of the third side, then the rules.
    row("right triangle hypotenuse missing", Triangle, 1, 0, {"3", "4", ""}, "Not a Triangle",
        {"labelhypotenuse:H=5"}, {"3", "4", "5", ""});
    // The missing leg is completed as √(5²−4²) = 3 and written back to the slots. Unlike the row
    // above, no hypotenuse field is shown.
    row("right triangle first leg missing", Triangle, 1, 0, {"", "4", "5"}, "Not a Triangle", noResults,
        {"3", "4", "5", ""});
    // A leg longer than the hypotenuse cannot be completed, so the slots stay exactly as typed.
    row("right triangle leg longer than hypotenuse", Triangle, 1, 0, {"", "5", "4"}, "Not a Triangle",
        noResults, {"", "5", "4", ""});
    // A slot holding "0" counts as missing: √(13²−5²) = 12 is written into slot 1.
    row("right triangle second leg missing", Triangle, 1, 0, {"5", "0", "13"}, "Not a Triangle", noResults,
        {"5", "12", "13", ""});
    // With all three sides present the full result appears, and nothing is written to the slots.
    row("right triangle 3 4 5", Triangle, 1, 0, {"3", "4", "5"}, "Triangle(RightTriangle)",
        {"labelsquare:S=6", "labelcircumference:C=12"});
    // The hypotenuse is 3/sin30° and shows floating error as 6.00000000000001. The third slot is
    // filled during the run.
    row("right triangle side and angle 30", Triangle, 1, 1, {"3", "30"}, "Triangle(RightTriangle)",
        {"labelsquare:S=7.79422863405996", "labelcircumference:C=14.1961524227066",
         "labelhypotenuse:H=6.00000000000001"},
        {"3", "30", "30.1496268633627", ""});
    // The figure is rejected at 90°, yet slot 2 is still written.
    row("right triangle angle 90", Triangle, 1, 1, {"3", "90"}, "Not a Triangle", noResults,
        {"3", "90", "90.0499861188218", ""});

    // Equilateral triangle.
    row("equilateral by sides", Triangle, 2, 0, {"2", "2", "2"}, "Triangle(EquilateralTriangle)",
        {"labelsquare:S=1.73205080756888", "labelcircumference:C=6"});
    // An inscribed radius of 1 gives side 2√3 ≈ 3.4641 and S = √3/4·12 ≈ 5.196. The circumscribed
    // radius 2 in the next row yields the same side √3·2.
    row("equilateral inscribed radius 1", Triangle, 2, 1, {"1", "1", "1"}, "Triangle(EquilateralTriangle)",
        {"labelsquare:S=5.19615242270663", "labelcircumference:C=10.3923048454133",
         "labelside0a:a=3.46410161513775"});
    row("equilateral circumscribed radius 2", Triangle, 2, 2, {"2", "2", "2"},
        "Triangle(EquilateralTriangle)",
        {"labelsquare:S=5.19615242270663", "labelcircumference:C=10.3923048454133",
         "labelside0a:a=3.46410161513775"});
    // An empty list leaves every slot empty, which is rejected.
    row("equilateral empty", Triangle, 2, 0, {}, "Not a Triangle", noResults);

    // Rectangle.
    row("rectangle 4 x 4 is a square", Quadrilateral, 0, 0, {"4", "4", "4", "4"}, "Quadrilateral(Rectangle)",
        {"labelsquare:S=16", "labelcircumference:C=16", "Labeldiagonal:d=5.65685424949238",
         "labeldetermine:Square"});
    // With side 3 and diagonal 5, b = √(25−9) = 4, so S = 12 and C = 14.
    row("rectangle side 3 diagonal 5", Quadrilateral, 0, 1, {"3", "5"}, "Quadrilateral(Rectangle)",
        {"labelsquare:S=12", "labelcircumference:C=14", "labelside0b:b=4"});
    // A diagonal equal to the side gives b = 0, which is rejected.
    row("rectangle diagonal equal to side", Quadrilateral, 0, 1, {"5", "5"}, "Not a Rectangle", noResults);
    row("rectangle empty", Quadrilateral, 0, 0, {}, "Not a Rectangle", noResults);

    // Rhombus.
    row("rhombus side without height", Quadrilateral, 1, 0, {"5", ""}, "Quadrilateral(Rhombus)",
        {"labelcircumference:C=20"});
    // Area is side·height = 20. The previous row shows that a missing height drops S but keeps C =
    // 4·5.
    row("rhombus side 5 height 4", Quadrilateral, 1, 0, {"5", "4"}, "Quadrilateral(Rhombus)",
        {"labelsquare:S=20", "labelcircumference:C=20"});
    // Diagonals 6 and 8 give S = 6·8/2 = 24 and side √(3²+4²) = 5.
    row("rhombus diagonals 6 8", Quadrilateral, 1, 1, {"6", "8"}, "Quadrilateral(Rhombus)",
        {"labelsquare:S=24", "labelcircumference:C=20", "labelside0a:a=5"});
    // Empty diagonals reject the rhombus, yet the determination field still reports Square.
    row("rhombus empty diagonals keep Square", Quadrilateral, 1, 1, {}, "Not a Rhombus",
        {"labeldetermine:Square"});

    // Square, methods tried in turn.
    row("square by sides", Quadrilateral, 2, 0, {"3", "3", "3", "3"}, "Quadrilateral(Square)",
        {"labelsquare:S=9", "labelcircumference:C=12", "Labeldiagonal:d=4.24264068711928"});
    // Diagonal 2 gives S = d²/2 = 2, a = √2 and C = 4√2.
    row("square by diagonal", Quadrilateral, 2, 1, {"2", "2", "2", "2"}, "Quadrilateral(Square)",
        {"labelsquare:S=2", "labelcircumference:C=5.65685424949238", "labelside0a:a=1.4142135623731"});
    // An inscribed radius of 1 gives a = 2, S = 4 and d = 2√2. The circumscribed radius 1 in the
    // next row gives d = 2 and a = √2.
    row("square inscribed radius", Quadrilateral, 2, 2, {"1", "1", "1", "1"}, "Quadrilateral(Square)",
        {"labelsquare:S=4", "labelcircumference:C=8", "Labeldiagonal:d=2.82842712474619", "labelside0a:a=2"});
    row("square circumscribed radius", Quadrilateral, 2, 3, {"1", "1", "1", "1"}, "Quadrilateral(Square)",
        {"labelsquare:S=2", "labelcircumference:C=5.65685424949238", "Labeldiagonal:d=2",
         "labelside0a:a=1.4142135623731"});
    row("square circumscribed radius empty", Quadrilateral, 2, 3, {}, "Not a Square", noResults);

    // Trapezium.
    row("trapezium four sides", Quadrilateral, 3, 1, {"10", "5", "4", "5"}, "Quadrilateral(Trapezium)",
        {"labelsquare:S=28", "labelcircumference:C=24"});
    // In the row above, bases 10 and 4 leave an overhang of 3 per side, so legs of 5 give height
    // 4, S = (10+4)/2·4 = 28 and C = 24. Legs of 1 cannot span 3, so this one is rejected.
    row("trapezium legs too short", Quadrilateral, 3, 1, {"10", "1", "4", "1"}, "Not a Trapezium", noResults);
    // The figure (3+5)/2·2 = 8 matches the two bases in slots 0 and 1 and the height in slot 2.
    row("trapezium by height", Quadrilateral, 3, 0, {"3", "5", "2"}, "Quadrilateral(Trapezium)",
        {"labelsquare:S=8"});
    // A rectangle performs no third-side completion, so the slots are left as typed.
    row("right triangle slots leave a rectangle alone", Quadrilateral, 0, 0, {"", "4", "5"},
        "Not a Rectangle", noResults);

    // Circle and sector.
    row("circle radius 5", Circle, 0, 0, {"5"}, "Circle(Circle)",
        {"labelsquare:S=78.5398163397447", "labelcircumference:C=31.4159265358979", "Labeldiameter:d=10"});
    // Diameter 10 gives r = 5, so the area and circumference match the radius-5 row.
    row("circle diameter 10", Circle, 0, 1, {"10"}, "Circle(Circle)",
        {"labelsquare:S=78.5398163397447", "labelcircumference:C=31.4159265358979", "labelradius:r=5"});
    // A radius of zero is rejected.
    row("circle radius 0", Circle, 0, 0, {"0"}, "Not a Circle", noResults);
    // With r = 2 and 90°, S = π·4/4 = π, L = π and C = L + 2r = π + 4.
    row("sector 2 90", Circle, 1, 0, {"2", "90"}, "Circle(Sector)",
        {"labelsquare:S=3.14159265358979", "labelcircumference:C=7.14159265358979",
         "Labelarclength:L=3.14159265358979"});
    // A full 360° angle keeps the Sector title but adds the Circle determination.
    row("sector full angle is a circle", Circle, 1, 0, {"2", "360"}, "Circle(Sector)",
        {"labelsquare:S=12.5663706143592", "labelcircumference:C=16.5663706143592",
         "Labelarclength:L=12.5663706143592", "labeldetermine:Circle"});
    // Angles above 360° are rejected.
    row("sector 361", Circle, 1, 0, {"2", "361"}, "Not a Sector", noResults);

    // Cuboid and cube.
    row("cuboid 2 3 4", Cuboid, 0, 0, {"2", "3", "4"}, "Cuboid(Cuboid)",
        {"labelvolume:V=24", "labelsurfacearea:S=52", "labelbasalarea:s=6"});
    // A cuboid with equal edges is reported as Cube. The next row shows that an empty height
    // rejects the cuboid.
    row("cuboid 2 2 2 is a cube", Cuboid, 0, 0, {"2", "2", "2"}, "Cuboid(Cuboid)",
        {"labelvolume:V=8", "labelsurfacearea:S=24", "labelbasalarea:s=4", "labeldetermine:Cube"});
    row("cuboid without height", Cuboid, 0, 0, {"2", "3", ""}, "Not a Cuboid", noResults);
    row("cube 3", Cuboid, 1, 0, {"3", "3", "3"}, "Cuboid(Cube)",
        {"labelvolume:V=27", "labelsurfacearea:S=54", "labelbasalarea:s=9"});
    row("cube empty", Cuboid, 1, 0, {}, "Not a Cube", noResults);

    // Circular cylinder.
    row("cylinder radius 1 height 1", CircularCylinder, 0, 0, {"1", "1"}, "Circular Cylinder",
        {"Labeldiameter:d=2", "labelvolume:V=3.14159265358979", "labelsurfacearea:S=12.5663706143592",
         "labelbasalarea:s=3.14159265358979"});
    // Diameter 2 gives r = 1, V = π, S = 2π + 2π = 4π and s = π.
    row("cylinder diameter 2 height 1", CircularCylinder, 0, 1, {"2", "1"}, "Circular Cylinder",
        {"labelradius:r=1", "labelvolume:V=3.14159265358979", "labelsurfacearea:S=12.5663706143592",
         "labelbasalarea:s=3.14159265358979"});
    row("cylinder without height", CircularCylinder, 0, 0, {"1", ""}, "Not a Circular Cylinder", noResults);

    // Circular cone.
    row("cone radius 3 height 4", CircularCone, 0, 0, {"3", "4"}, "Circular Cone",
        {"labelvolume:V=37.6991118430775", "labelsurfacearea:S=75.398223686155",
         "labelbasalarea:s=28.2743338823081", "labelgeneratrix:l=5"});
    // All five cone rows describe the same 3-4-5 cone: V = π·9·4/3 = 12π, S = 9π + 15π = 24π and s
    // = 9π. Each method reports whichever of l, h or r it did not receive.
    row("cone diameter 6 height 4", CircularCone, 0, 1, {"6", "4"}, "Circular Cone",
        {"labelvolume:V=37.6991118430775", "labelsurfacearea:S=75.398223686155",
         "labelbasalarea:s=28.2743338823081", "labelgeneratrix:l=5"});
    row("cone radius 3 generatrix 5", CircularCone, 0, 2, {"3", "5"}, "Circular Cone",
        {"labelvolume:V=37.6991118430775", "labelsurfacearea:S=75.398223686155",
         "labelbasalarea:s=28.2743338823081", "labelside0h:h=4"});
    row("cone diameter 6 generatrix 5", CircularCone, 0, 3, {"6", "5"}, "Circular Cone",
        {"labelvolume:V=37.6991118430775", "labelsurfacearea:S=75.398223686155",
         "labelbasalarea:s=28.2743338823081", "labelside0h:h=4"});
    row("cone height 4 generatrix 5", CircularCone, 0, 4, {"4", "5"}, "Circular Cone",
        {"labelradius:r=3", "labelvolume:V=37.6991118430775", "labelsurfacearea:S=75.398223686155",
         "labelbasalarea:s=28.2743338823081"});
    // When the height equals the generatrix, r = 0. In the next row diameter 6 gives r = 3, equal
    // to the generatrix, so h = 0. Both are rejected.
    row("cone height equal to generatrix", CircularCone, 0, 4, {"5", "5"}, "Not a Circular Cone", noResults);
    row("cone diameter 6 generatrix 3", CircularCone, 0, 3, {"6", "3"}, "Not a Circular Cone", noResults);
    row("cone without height", CircularCone, 0, 0, {"3", ""}, "Not a Circular Cone", noResults);

    // Frustum of a cone.
    row("frustum by height", FrustumOfACone, 0, 0, {"1", "2", "1"}, "Frustum of a Cone",
        {"labelvolume:V=7.33038285837618", "labelsurfacearea:S=29.036612082424",
         "labelbasalarea:s=12.5663706143592", "labelgeneratrix:l=1.4142135623731"});
    // In the row above, radii 1 and 2 with h = 1 give V = 7π/3, l = √2 and s = 4π, with s taken
    // from the larger radius. With the radii swapped the frustum is rejected.
    row("frustum radii swapped", FrustumOfACone, 0, 0, {"2", "1", "1"}, "Not a Frustum of a Cone", noResults);
    // A difference in radii of 3 exceeds l = 2, so V is omitted, while S = 17π + 10π and s = 16π
    // still appear under the valid title.
    row("frustum generatrix too short", FrustumOfACone, 0, 1, {"1", "4", "2"}, "Frustum of a Cone",
        {"labelsurfacearea:S=84.8230016469243", "labelbasalarea:s=50.2654824574366"});
    // Here h = √(25−9) = 4, V = 4π/3·(1+16+4) = 28π and S = 17π + 25π = 42π.
    row("frustum by generatrix", FrustumOfACone, 0, 1, {"1", "4", "5"}, "Frustum of a Cone",
        {"labelvolume:V=87.9645943005141", "labelsurfacearea:S=131.946891450771",
         "labelbasalarea:s=50.2654824574366", "labelside0h:h=4"});

    // Sphere.
    row("sphere radius 1", Sphere, 0, 0, {"1"}, "Sphere",
        {"Labeldiameter:d=2", "labelvolume:V=4.18879020478639", "labelsurfacearea:S=12.5663706143592"});
    // Diameter 2 gives the same figures as radius 1.
    row("sphere diameter 2", Sphere, 0, 1, {"2"}, "Sphere",
        {"labelradius:r=1", "labelvolume:V=4.18879020478639", "labelsurfacearea:S=12.5663706143592"});
    row("sphere diameter 0", Sphere, 0, 1, {"0"}, "Not a Sphere", noResults);

    // Unsuitable text.
    row("letters read as 0", Triangle, 0, 0, {"abc", "x", "?"}, "Not a Triangle", noResults);
    // "-0" reads as zero, so the circle is rejected.
    row("negative zero", Circle, 0, 0, {"-0"}, "Not a Circle", noResults);
    row("two points", Sphere, 0, 0, {".."}, "Not a Sphere", noResults);
    // The inner blank is ignored, so the value is read as 10.
    row("blanks inside a number", Circle, 0, 1, {"1 0"}, "Circle(Circle)",
        {"labelsquare:S=78.5398163397447", "labelcircumference:C=31.4159265358979", "labelradius:r=5"});
    // π·(1e308)², 2π·1e308 and 2e308 all overflow, so the title is set but no field is written.
    row("overflowing products keep their fields", Circle, 0, 0, {"1e308"}, "Circle(Circle)", noResults);
    // Large results switch to exponent form (S ≈ 7.854E+27), while C stays in fixed notation.
    row("fourteen nines", Circle, 0, 1, {"99999999999999"}, "Circle(Circle)",
        {"labelsquare:S=7.85398163397432E+27", "labelcircumference:C=314159265358976",
         "labelradius:r=49999999999999.5"});
    // Sums and products of 1e308 sides overflow, so the triangle is rejected.
    row("huge triangle", Triangle, 0, 0, {"1e308", "1e308", "1e308"}, "Not a Triangle", noResults);
}

void TestCalculation::figures()
{
    QFETCH(int, family);
    QFETCH(int, kind);
    QFETCH(int, method);
    QFETCH(QStringList, slotTexts);
    QFETCH(QString, title);
    QFETCH(QStringList, results);
    QFETCH(QStringList, slotsAfter);

    // The three indices pick one method of one kind of one family.
    const Selection selection = selectionAt(family, kind, method);
    const SlotInputs inputs = inputsFrom(slotTexts);
    PanelState window(selection, inputs);
    window.calculate();

    QCOMPARE(window.title(), title);
    // The leading :: reaches the helper, because the QFETCH above declares a local named results
    // that hides it.
    QCOMPARE(::results(window), results);
    // For an empty expectation, the slots are compared with a freshly built state on the same
    // inputs, proving that the run wrote nothing.
    if (!slotsAfter.isEmpty())
        QCOMPARE(slotTextsOf(window), slotsAfter);
    else
        QCOMPARE(slotTextsOf(window), slotTextsOf(PanelState(selection, inputs)));
}

// State: a right triangle by three sides with slots 3, 4 and an empty third.
// Action: calculate, then calculate again on what the first run wrote.
// Expected: the second run gives the full result and completes with Focus;
// the hypotenuse of the first run stays, as no slot changed in between.
void TestCalculation::rightTriangleSecondRunCompletes()
{
    const Selection selection = selectionOf(Method::RightTriangleBySides);
    PanelState window(selection, inputsFrom({"3", "4", ""}));
    window.calculate();
    QCOMPARE(window.title(), QStringLiteral("Not a Triangle"));
    QCOMPARE(slotTextsOf(window), (QStringList{"3", "4", "5", ""}));
    QVERIFY(!window.focusAvailable());

    window.calculate();
    QCOMPARE(window.title(), QStringLiteral("Triangle(RightTriangle)"));
    QVERIFY(::results(window).contains(QStringLiteral("labelsquare:S=6")));
    QVERIFY(::results(window).contains(QStringLiteral("labelcircumference:C=12")));
    QVERIFY(::results(window).contains(QStringLiteral("labelhypotenuse:H=5")));
    // Exactly three entries means no determination field is shown, even though the sides form a
    // right triangle.
    QCOMPARE(::results(window).size(), 3);
    QVERIFY(window.focusAvailable());
}

// The texts cover empty, letters, values near and past the double range, a subnormal value,
// negatives and a root of a huge value. The empty text gets a readable row name.
void TestCalculation::badInputNeverShowsInfinityOrNotANumber_data()
{
    QTest::addColumn<QString>("text");
    for (const char* text : {"", "abc", "1e308", "-1e308", "99999999999999", "-0", "..", "1 2 3", "1e-320",
                             "√1e308", "-5", "1e154"})
        QTest::newRow(text[0] ? text : "empty") << QString::fromUtf8(text);
}

// Every method of every figure, with all four slots holding the same text or
// the text beside ordinary numbers: only number texts and the known titles.
void TestCalculation::badInputNeverShowsInfinityOrNotANumber()
{
    QFETCH(QString, text);
    // Accepts one letter, "=", an optional minus, digits, an optional fraction and an optional E
    // exponent with a sign and two or more digits. "S=7.85398163397432E+27" matches, while "inf"
    // or "nan" texts do not.
    const QRegularExpression numberResult(QStringLiteral("^[A-Za-z]=-?\\d+(\\.\\d+)?(E[+-]\\d\\d+)?$"));
    const QStringList determinations = {"RightTriangle", "EquilateralTriangle", "Square", "Circle",
                                        "Cube",          "Determine*"};
    // Family, kind and method counts come from catalogue() and kindRow(), so figures added there
    // are covered without changing the test.
    for (int f = 0; f < familyCount; ++f) {
        for (int k = 0; k < int(catalogue()[std::size_t(f)].kinds.size()); ++k) {
            for (int m = 0; m < int(kindRow(selectionAt(f, k)).methods.size()); ++m) {
                for (const QStringList& texts :
                     {QStringList{text, text, text, text}, QStringList{text, "3", "4", "5"},
                      QStringList{"1", text, "2", text}}) {
                    // Calls the free calculate() directly and checks every effect it returns
                    // rather than the panel's final state, so values that a later effect would
                    // overwrite are checked too.
                    const auto effects = calculate(selectionAt(f, k, m), inputsFrom(texts));
                    for (const Effect& effect : effects) {
                        // The failure message names the indices, the slot texts and the offending
                        // effect text.
                        const QByteArray where = QStringLiteral("%1/%2/%3 %4: %5")
                                                     .arg(f)
                                                     .arg(k)
                                                     .arg(m)
                                                     .arg(texts.join('|'), effect.text)
                                                     .toUtf8();
                        switch (effect.kind) {
                        case Effect::Kind::SetTitle:
                            // A title must be the kind's own title or a rejection title starting
                            // with "Not a ".
                            QVERIFY2(effect.text == kindTitle(selectionAt(f, k, m)) ||
                                         effect.text.startsWith("Not a "),
                                     where.constData());
                            break;
                        case Effect::Kind::SetField:
                            // The determination field holds a name from the list, while every
                            // other field must hold a plain number.
                            QVERIFY2(effect.field == Field::labeldetermine
                                         ? determinations.contains(effect.text)
                                         : numberResult.match(effect.text).hasMatch(),
                                     where.constData());
                            break;
                        case Effect::Kind::WriteSlot:
                            // The "x=" prefix lets slot texts pass through the same pattern as
                            // field texts.
                            QVERIFY2(numberResult.match("x=" + effect.text).hasMatch(), where.constData());
                            break;
                        // A reset has no text to check.
                        case Effect::Kind::ResetField:
                            break;
                        }
                    }
                }
            }
        }
    }
}

void TestCalculation::focusAndDetermination()
{
    // Completion: the Focus command follows the typed outcome, not the title's text.
    PanelState frustum(selectionOf(Method::FrustumOfAConeByHeight), inputsFrom({"1", "2", "1"}));
    frustum.calculate();
    // The frustum and its swapped version share a method. Focus is enabled only when the run
    // produced the figure.
    QVERIFY(frustum.focusAvailable());
    PanelState notAFrustum(selectionOf(Method::FrustumOfAConeByHeight), inputsFrom({"2", "1", "1"}));
    notAFrustum.calculate();
    QCOMPARE(notAFrustum.title(), QStringLiteral("Not a Frustum of a Cone"));
    QVERIFY(!notAFrustum.focusAvailable());

    // Maps a determined kind to the (family, kind) it would switch to, with (-1, -1) when
    // determinationSwitch finds none.
    const auto choice = [](std::optional<Kind> determined) {
        const auto found = determinationSwitch(determined);
        return found ? QPoint(found->family, found->kind) : QPoint(-1, -1);
    };
    // Each determination points at the kind that bears its name, for example Square leads to
    // quadrilateral kind 2.
    QCOMPARE(choice(Kind::RightTriangle), QPoint(family::Triangle, 1));
    QCOMPARE(choice(Kind::EquilateralTriangle), QPoint(family::Triangle, 2));
    QCOMPARE(choice(Kind::Square), QPoint(family::Quadrilateral, 2));
    QCOMPARE(choice(Kind::Circle), QPoint(family::Circle, 0));
    QCOMPARE(choice(Kind::Cube), QPoint(family::Cuboid, 1));
    QCOMPARE(choice(std::nullopt), QPoint(-1, -1));

    // Counts the fields that invalidation resets. Changing the field table or the reset rule
    // changes the expected 13.
    int resetting = 0;
    for (const FieldInfo& info : fieldTable())
        resetting += invalidationResets(info.field) ? 1 : 0;
    QCOMPARE(resetting, 13);
    // The cone's height and generatrix fields are among those not reset.
    QVERIFY(!invalidationResets(Field::labelside0h) && !invalidationResets(Field::labelgeneratrix));
    // Focus shows for the determination field but not for the hypotenuse field.
    QVERIFY(focusShowsFor(Field::labeldetermine) && !focusShowsFor(Field::labelhypotenuse));
}

// Creates no QApplication, so the tests run without a display.
QTEST_APPLESS_MAIN(TestCalculation)
#include "tst_calculation.moc"
