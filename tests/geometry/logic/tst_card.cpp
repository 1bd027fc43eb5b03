// The result card's content: title, picture, input lines, result lines and
// height for every method, from the selection, the slots and the field captions.
#include "geometry/logic/card.h"

#include <QTest>

using geometry::Card;
using geometry::CardInput;
using geometry::Field;
using geometry::Method;
using geometry::Selection;
using geometry::selectionOf;

// Registers Selection as a metatype so QTest::addColumn<Selection> and QFETCH can carry it through
// build's data table.
Q_DECLARE_METATYPE(Selection)

namespace {

// Each field shows its own object name, so a line that reads the wrong field shows it.
const std::array<QString, geometry::fieldCount> fieldNames = {
    "labelsquare",    "labelcircumference", "labelhypotenuse", "Labeldiagonal",    "Labeldiameter",
    "labelradius",    "Labelarclength",     "labelvolume",     "labelsurfacearea", "labelbasalarea",
    "labeldetermine", "labelside0a",        "labelside0b",     "labelside0h",      "labelgeneratrix",
};

// "16" is slot 1 holding 16; "~16" is slot 1 holding 16 with Sqr(x) on.
CardInput makeInput(Selection selection, const QStringList& slotTexts, const QString& determine)
{
    // Slots past the end of slotTexts keep their default text and Sqr flag. The four-text call in
    // everyMethodHasItsCard fills slots 0 to 3.
    CardInput input;
    input.selection = selection;
    for (int i = 0; i < slotTexts.size(); ++i) {
        QString text = slotTexts[i];
        // A leading '~' sets Sqr(x) and is stripped before the text is stored. For example, "~25"
        // is stored as "25" with sqr set, and the card is expected to show its root, 5.
        input.slotInputs[std::size_t(i)].sqr = text.startsWith(QLatin1Char('~'));
        if (input.slotInputs[std::size_t(i)].sqr)
            text.remove(0, 1);
        input.slotInputs[std::size_t(i)].text = text;
    }
    input.captions = fieldNames;
    // Only the determination caption is replaced by the row's text, and that text is what a
    // "Determine: ..." result line echoes back.
    input.captions[std::size_t(Field::labeldetermine)] = determine;
    // The kind the determination field names, as the panel keeps it.
    for (int kind = 0; kind < geometry::kindCount; ++kind)
        if (!determine.isEmpty() && geometry::kindRow(geometry::Kind(kind)).determinedAs == determine)
            input.determined = geometry::Kind(kind);
    // The loop does not stop at the first match, so the last kind whose determinedAs equals the
    // text wins. An empty text, or one that names no kind such as "Determine*", leaves determined
    // at its default.
    return input;
}

// Builds the expected picture path with backslash separators. For example, shape("Sphere.jpg")
// gives \Data\Image\Shape\Sphere.jpg, the same form the catalogue test expects from picturePath.
QString shape(const char* file)
{
    return QStringLiteral("\\Data\\Image\\Shape\\") + QString::fromUtf8(file);
}

} // namespace

// QtTest runs the private slots as test functions, and build runs once for each row that
// build_data adds.
class CardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void build_data();
    void build();
    void everyMethodHasItsCard();
};

// Each row gives the inputs (selection, slot texts, determination caption) followed by the
// expected card: title, picture, input lines, result lines and both heights.
void CardTest::build_data()
{
    QTest::addColumn<Selection>("selection");
    QTest::addColumn<QStringList>("slotTexts");
    QTest::addColumn<QString>("determine");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QStringList>("inputs");
    // Each result is written as the card line's name, ": ", then its value. The values are field
    // object names because makeInput uses them as captions.
    QTest::addColumn<QStringList>("results"); // "name: value"
    QTest::addColumn<int>("height");
    // In every row, height is 3720, 4170, 4620 or 5070 for one to four result lines, so each line
    // adds 450, and frameHeight is always 370 lower. For example, three results give 4620 and
    // 4250.
    QTest::addColumn<int>("frameHeight");

    // Plane figures list the area field first and the perimeter second, and most rows append
    // further lines after these two.
    const QStringList areaAndPerimeter = {"Square: labelsquare", "Circumference: labelcircumference"};
    // Solids start with volume, surface area and base area. The sphere rows replace the base area
    // with the diameter or the radius.
    const QStringList solids = {"Volume: labelvolume", "Surface Area: labelsurfacearea",
                                "Basal Area: labelbasalarea"};

    // clang-format off
    // Triangle family.
    QTest::newRow("triangle determined right")
        << selectionOf(Method::TriangleBySides) << QStringList{"3", "4", "5"} << "RightTriangle" << "Triangle"
        << shape("Triangle-RightTriangle.jpg") << QStringList{"Side a=3", "Side b=4", "Side c=5"}
        << areaAndPerimeter + QStringList{"Determine: RightTriangle"} << 4620 << 4250;
    // A determination that names a kind switches the picture to that kind and adds a "Determine:"
    // line, but the title stays "Triangle".
    QTest::newRow("triangle determined equilateral")
        << selectionOf(Method::TriangleBySides) << QStringList{"2", "2", "2"} << "EquilateralTriangle" << "Triangle"
        << shape("Triangle-EquilateralTriangle.jpg") << QStringList{"Side a=2", "Side b=2", "Side c=2"}
        << areaAndPerimeter + QStringList{"Determine: EquilateralTriangle"} << 4620 << 4250;
    // "Determine*" names no kind, so the generic picture and only the two base results appear, and
    // the card is one line shorter.
    QTest::newRow("triangle without determination")
        << selectionOf(Method::TriangleBySides) << QStringList{"4", "5", "6"} << "Determine*" << "Triangle"
        << shape("Triangle-Triangle.jpg") << QStringList{"Side a=4", "Side b=5", "Side c=6"} << areaAndPerimeter
        << 4170 << 3800;
    // Angle methods keep the generic triangle card even when the caption names RightTriangle. The
    // angle slot is labelled "A=" with no "Side" prefix.
    QTest::newRow("triangle by angle ignores the determination")
        << selectionOf(Method::TriangleByAngleA) << QStringList{"30", "4", "5"} << "RightTriangle" << "Triangle"
        << shape("Triangle-Triangle.jpg") << QStringList{"A=30", "Side b=4", "Side c=5"} << areaAndPerimeter
        << 4170 << 3800;
    // Angle B sits in the second slot, so its bare label "B=60" appears between the two side
    // lines.
    QTest::newRow("triangle by angle B") << selectionOf(Method::TriangleByAngleB) << QStringList{"3", "60", "5"} << "" << "Triangle"
                                         << shape("Triangle-Triangle.jpg")
                                         << QStringList{"Side a=3", "B=60", "Side c=5"} << areaAndPerimeter << 4170
                                         << 3800;
    // The angle C label appears in the third slot.
    QTest::newRow("triangle by angle C") << selectionOf(Method::TriangleByAngleC) << QStringList{"3", "4", "90"} << "" << "Triangle"
                                         << shape("Triangle-Triangle.jpg")
                                         << QStringList{"Side a=3", "Side b=4", "C=90"} << areaAndPerimeter << 4170
                                         << 3800;
    // The right triangle kind carries its own title and picture without any determination.
    QTest::newRow("right triangle by side and angle")
        << selectionOf(Method::RightTriangleBySideAndAngle) << QStringList{"3", "30"} << "" << "RightTriangle"
        << shape("Triangle-RightTriangle.jpg") << QStringList{"Side a=3", "A=30"} << areaAndPerimeter << 4170
        << 3800;
    // The single radius slot reads "Side r" here, and the next row's outer radius reads "Side R".
    QTest::newRow("equilateral by inner radius")
        << selectionOf(Method::EquilateralTriangleByInscribedRadius) << QStringList{"1"} << "" << "EquilateralTriangle"
        << shape("Triangle-EquilateralTriangle.jpg") << QStringList{"Side r=1"} << areaAndPerimeter << 4170 << 3800;
    QTest::newRow("equilateral by outer radius")
        << selectionOf(Method::EquilateralTriangleByCircumscribedRadius) << QStringList{"2"} << "" << "EquilateralTriangle"
        << shape("Triangle-EquilateralTriangle.jpg") << QStringList{"Side R=2"} << areaAndPerimeter << 4170 << 3800;

    // Quadrilateral family.
    QTest::newRow("rectangle determined square")
        << selectionOf(Method::RectangleBySides) << QStringList{"2", "2", "2", "2"} << "Square" << "Rectangle"
        << shape("Quadrilateral-Square.jpg") << QStringList{"Side a=2", "Side b=2", "Side c=2", "Side d=2"}
        << areaAndPerimeter + QStringList{"Diagonal: Labeldiagonal", "Determine: Square"} << 5070 << 4700;
    // The diagonal shows as "Side d'", and the computed side b is added as a result. The Square
    // caption is ignored, so there is no Determine line and the picture stays the rectangle.
    QTest::newRow("rectangle by diagonal")
        << selectionOf(Method::RectangleBySideAndDiagonal) << QStringList{"3", "5"} << "Square" << "Rectangle"
        << shape("Quadrilateral-Rectangle.jpg") << QStringList{"Side a=3", "Side d'=5"}
        << areaAndPerimeter + QStringList{"Side b: labelside0b"} << 4620 << 4250;
    // A height of 0 drops both the h input line and the area result, leaving the circumference
    // alone on a one-line card.
    QTest::newRow("rhombus without height")
        << selectionOf(Method::RhombusBySideAndHeight) << QStringList{"5", "0"} << "Determine*" << "Rhombus"
        << shape("Quadrilateral-Rhombus.jpg") << QStringList{"Side a=5"}
        << QStringList{"Circumference: labelcircumference"} << 3720 << 3350;
    // A negative height is handled exactly like 0.
    QTest::newRow("rhombus with a negative height")
        << selectionOf(Method::RhombusBySideAndHeight) << QStringList{"5", "-2"} << "Determine*" << "Rhombus"
        << shape("Quadrilateral-Rhombus.jpg") << QStringList{"Side a=5"}
        << QStringList{"Circumference: labelcircumference"} << 3720 << 3350;
    // A side equal to the height, together with the Square caption, gives the square picture and a
    // Determine line.
    QTest::newRow("rhombus with equal side and height")
        << selectionOf(Method::RhombusBySideAndHeight) << QStringList{"5", "5"} << "Square" << "Rhombus" << shape("Quadrilateral-Square.jpg")
        << QStringList{"Side a=5", "Side h=5"} << areaAndPerimeter + QStringList{"Determine: Square"} << 4620
        << 4250;
    QTest::newRow("rhombus with unequal side and height")
        << selectionOf(Method::RhombusBySideAndHeight) << QStringList{"5", "3"} << "Determine*" << "Rhombus"
        << shape("Quadrilateral-Rhombus.jpg") << QStringList{"Side a=5", "Side h=3"} << areaAndPerimeter << 4170
        << 3800;
    // The side is square-rooted before the comparison: "~25" becomes a=5, which equals h=5, so the
    // square card appears.
    QTest::newRow("rhombus equal after the square root")
        << selectionOf(Method::RhombusBySideAndHeight) << QStringList{"~25", "5"} << "Square" << "Rhombus"
        << shape("Quadrilateral-Square.jpg") << QStringList{"Side a=5", "Side h=5"}
        << areaAndPerimeter + QStringList{"Determine: Square"} << 4620 << 4250;
    // The diagonal inputs are labelled m and n. Equal diagonals with the Square caption give the
    // square card.
    QTest::newRow("rhombus by diagonals, equal")
        << selectionOf(Method::RhombusByDiagonals) << QStringList{"4", "4"} << "Square" << "Rhombus" << shape("Quadrilateral-Square.jpg")
        << QStringList{"Side m=4", "Side n=4"} << areaAndPerimeter + QStringList{"Determine: Square"} << 4620
        << 4250;
    QTest::newRow("rhombus by diagonals, unequal")
        << selectionOf(Method::RhombusByDiagonals) << QStringList{"4", "6"} << "Determine*" << "Rhombus"
        << shape("Quadrilateral-Rhombus.jpg") << QStringList{"Side m=4", "Side n=6"} << areaAndPerimeter << 4170
        << 3800;
    // Four sides of the Square kind add the diagonal result and show no Determine line.
    QTest::newRow("square by four sides")
        << selectionOf(Method::SquareBySides) << QStringList{"1", "1", "1", "1"} << "Determine*" << "Square"
        << shape("Quadrilateral-Square.jpg") << QStringList{"Side a=1", "Side b=1", "Side c=1", "Side d=1"}
        << areaAndPerimeter + QStringList{"Diagonal: Labeldiagonal"} << 4620 << 4250;
    // Given the diagonal, the side a is listed as a result after the area and perimeter.
    QTest::newRow("square by diagonal") << selectionOf(Method::SquareByDiagonal) << QStringList{"2"} << "" << "Square"
                                        << shape("Quadrilateral-Square.jpg") << QStringList{"Side d'=2"}
                                        << areaAndPerimeter + QStringList{"Side a: labelside0a"} << 4620 << 4250;
    // Both radius methods list the diagonal and the side a, four results in all, so the card is
    // 5070 high.
    QTest::newRow("square by inner radius")
        << selectionOf(Method::SquareByInscribedRadius) << QStringList{"1"} << "" << "Square" << shape("Quadrilateral-Square.jpg")
        << QStringList{"Side r=1"}
        << areaAndPerimeter + QStringList{"Diagonal: Labeldiagonal", "Side a: labelside0a"} << 5070 << 4700;
    QTest::newRow("square by outer radius")
        << selectionOf(Method::SquareByCircumscribedRadius) << QStringList{"1"} << "" << "Square" << shape("Quadrilateral-Square.jpg")
        << QStringList{"Side R=1"}
        << areaAndPerimeter + QStringList{"Diagonal: Labeldiagonal", "Side a: labelside0a"} << 5070 << 4700;
    // Bases and height yield only the area, and the second base is labelled "Side c".
    QTest::newRow("trapezium by bases and height")
        << selectionOf(Method::TrapeziumByBasesAndHeight) << QStringList{"4", "2", "3"} << "" << "Trapezium"
        << shape("Quadrilateral-Trapezium.jpg") << QStringList{"Side a=4", "Side c=2", "Side h=3"}
        << QStringList{"Square: labelsquare"} << 3720 << 3350;
    // Four sides yield both area and perimeter.
    QTest::newRow("trapezium by four sides")
        << selectionOf(Method::TrapeziumBySides) << QStringList{"6", "2", "3", "2"} << "" << "Trapezium"
        << shape("Quadrilateral-Trapezium.jpg") << QStringList{"Side a=6", "Side b=2", "Side c=3", "Side d=2"}
        << areaAndPerimeter << 4170 << 3800;

    // Circle family, and how slot texts become numbers.
    QTest::newRow("circle by radius under a root")
        << selectionOf(Method::CircleByRadius) << QStringList{"~16"} << "" << "Circle" << shape("Circle-Circle.jpg")
        << QStringList{"Side r=4"} << areaAndPerimeter + QStringList{"Diameter: Labeldiameter"} << 4620 << 4250;
    // The root of a negative number reads as 0 on the card.
    QTest::newRow("root of a negative reads 0")
        << selectionOf(Method::CircleByRadius) << QStringList{"~-4"} << "" << "Circle" << shape("Circle-Circle.jpg")
        << QStringList{"Side r=0"} << areaAndPerimeter + QStringList{"Diameter: Labeldiameter"} << 4620 << 4250;
    // √2 is expected to be printed as 1.4142135623731.
    QTest::newRow("root written as number text")
        << selectionOf(Method::CircleByRadius) << QStringList{"~2"} << "" << "Circle" << shape("Circle-Circle.jpg")
        << QStringList{"Side r=1.4142135623731"} << areaAndPerimeter + QStringList{"Diameter: Labeldiameter"} << 4620
        << 4250;
    // The text " 1 2abc" reads as 12: the spaces between digits are skipped and the trailing
    // letters are ignored.
    QTest::newRow("text read leniently") << selectionOf(Method::CircleByDiameter) << QStringList{" 1 2abc"} << "" << "Circle"
                                         << shape("Circle-Circle.jpg") << QStringList{"Side d=12"}
                                         << areaAndPerimeter + QStringList{"Radius: labelradius"} << 4620 << 4250;
    // Exponent text is accepted and printed back in the form "1E+20".
    QTest::newRow("large value in exponent form")
        << selectionOf(Method::CircleByDiameter) << QStringList{"1e20"} << "" << "Circle" << shape("Circle-Circle.jpg")
        << QStringList{"Side d=1E+20"} << areaAndPerimeter + QStringList{"Radius: labelradius"} << 4620 << 4250;
    // A 360° sector with the Circle caption takes the circle picture and a Determine line, while
    // the title stays "Sector".
    QTest::newRow("sector determined circle")
        << selectionOf(Method::SectorByRadiusAndAngle) << QStringList{"2", "360"} << "Circle" << "Sector" << shape("Circle-Circle.jpg")
        << QStringList{"Side r=2", "Central Angle=360"}
        << areaAndPerimeter + QStringList{"Arc length: Labelarclength", "Determine: Circle"} << 5070 << 4700;
    // A 90° sector keeps the sector picture and adds the arc length to the results.
    QTest::newRow("sector") << selectionOf(Method::SectorByRadiusAndAngle) << QStringList{"2", "90"} << "Determine*" << "Sector"
                            << shape("Circle-Sector.jpg") << QStringList{"Side r=2", "Central Angle=90"}
                            << areaAndPerimeter + QStringList{"Arc length: Labelarclength"} << 4620 << 4250;

    // Solid families.
    QTest::newRow("cuboid determined cube")
        << selectionOf(Method::CuboidBySides) << QStringList{"2", "2", "2"} << "Cube" << "Cuboid" << shape("Cuboid-Cube.jpg")
        << QStringList{"Side a=2", "Side b=2", "Side h=2"} << solids + QStringList{"Determine: Cube"} << 5070
        << 4700;
    // Unequal edges with no named kind give the plain cuboid card.
    QTest::newRow("cuboid") << selectionOf(Method::CuboidBySides) << QStringList{"1", "2", "3"} << "Determine*" << "Cuboid"
                            << shape("Cuboid-Cuboid.jpg") << QStringList{"Side a=1", "Side b=2", "Side h=3"}
                            << solids << 4620 << 4250;
    // The cube method ignores a "Cube" caption: there is no Determine line and the card keeps
    // three results.
    QTest::newRow("cube has no determination")
        << selectionOf(Method::CubeBySides) << QStringList{"2", "2", "2"} << "Cube" << "Cube" << shape("Cuboid-Cube.jpg")
        << QStringList{"Side a=2", "Side b=2", "Side h=2"} << solids << 4620 << 4250;
    // Solid titles and pictures have no family prefix, for example "Circular Cylinder.jpg".
    QTest::newRow("cylinder by radius")
        << selectionOf(Method::CircularCylinderByRadius) << QStringList{"1", "2"} << "" << "Circular Cylinder"
        << shape("Circular Cylinder.jpg") << QStringList{"Side r=1", "Side h=2"} << solids << 4620 << 4250;
    QTest::newRow("cylinder by diameter")
        << selectionOf(Method::CircularCylinderByDiameter) << QStringList{"2", "2"} << "" << "Circular Cylinder"
        << shape("Circular Cylinder.jpg") << QStringList{"Side d=2", "Side h=2"} << solids << 4620 << 4250;
    // Cones given height add the generatrix result. Those given the generatrix add the height
    // instead, and the height-and-generatrix method adds the radius.
    QTest::newRow("cone by radius and height")
        << selectionOf(Method::CircularConeByRadiusAndHeight) << QStringList{"3", "4"} << "" << "Circular Cone" << shape("Circular Cone.jpg")
        << QStringList{"Side r=3", "Side h=4"} << solids + QStringList{"Generatrix: labelgeneratrix"} << 5070
        << 4700;
    QTest::newRow("cone by diameter and height")
        << selectionOf(Method::CircularConeByDiameterAndHeight) << QStringList{"6", "4"} << "" << "Circular Cone" << shape("Circular Cone.jpg")
        << QStringList{"Side d=6", "Side h=4"} << solids + QStringList{"Generatrix: labelgeneratrix"} << 5070
        << 4700;
    QTest::newRow("cone by radius and generatrix")
        << selectionOf(Method::CircularConeByRadiusAndGeneratrix) << QStringList{"3", "5"} << "" << "Circular Cone" << shape("Circular Cone.jpg")
        << QStringList{"Side r=3", "Side l=5"} << solids + QStringList{"Height: labelside0h"} << 5070 << 4700;
    QTest::newRow("cone by diameter and generatrix")
        << selectionOf(Method::CircularConeByDiameterAndGeneratrix) << QStringList{"6", "5"} << "" << "Circular Cone" << shape("Circular Cone.jpg")
        << QStringList{"Side d=6", "Side l=5"} << solids + QStringList{"Height: labelside0h"} << 5070 << 4700;
    QTest::newRow("cone by height and generatrix")
        << selectionOf(Method::CircularConeByHeightAndGeneratrix) << QStringList{"4", "5"} << "" << "Circular Cone" << shape("Circular Cone.jpg")
        << QStringList{"Side h=4", "Side l=5"} << solids + QStringList{"Radius: labelradius"} << 5070 << 4700;
    // The frustum follows the same rule: given h it adds the generatrix, and given l it adds the
    // height.
    QTest::newRow("frustum by height")
        << selectionOf(Method::FrustumOfAConeByHeight) << QStringList{"1", "2", "3"} << "" << "Frustum of a Cone"
        << shape("Frustum of a Cone.jpg") << QStringList{"Side r=1", "Side R=2", "Side h=3"}
        << solids + QStringList{"Generatrix: labelgeneratrix"} << 5070 << 4700;
    QTest::newRow("frustum by generatrix")
        << selectionOf(Method::FrustumOfAConeByGeneratrix) << QStringList{"1", "2", "3"} << "" << "Frustum of a Cone"
        << shape("Frustum of a Cone.jpg") << QStringList{"Side r=1", "Side R=2", "Side l=3"}
        << solids + QStringList{"Height: labelside0h"} << 5070 << 4700;
    // The sphere card has three results, so its heights are 4620 and 4250.
    QTest::newRow("sphere by radius")
        << selectionOf(Method::SphereByRadius) << QStringList{"0.5"} << "" << "Sphere" << shape("Sphere.jpg")
        << QStringList{"Side r=0.5"}
        << QStringList{"Volume: labelvolume", "Surface Area: labelsurfacearea", "Diameter: Labeldiameter"} << 4620
        << 4250;
    QTest::newRow("sphere by diameter")
        << selectionOf(Method::SphereByDiameter) << QStringList{"1"} << "" << "Sphere" << shape("Sphere.jpg") << QStringList{"Side d=1"}
        << QStringList{"Volume: labelvolume", "Surface Area: labelsurfacearea", "Radius: labelradius"} << 4620
        << 4250;
    // clang-format on
}

// Each part of the card is compared separately so that a failure points at the part that differs.
void CardTest::build()
{
    QFETCH(Selection, selection);
    QFETCH(QStringList, slotTexts);
    QFETCH(QString, determine);
    QFETCH(QString, title);
    QFETCH(QString, picture);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, results);
    QFETCH(int, height);
    QFETCH(int, frameHeight);

    const Card card = geometry::buildCard(makeInput(selection, slotTexts, determine));
    QCOMPARE(card.title, title);
    QCOMPARE(card.picture, picture);
    QCOMPARE(card.inputs, inputs);
    // Result lines are joined as "name: value" so they can be compared with the results column as
    // one list.
    QStringList shown;
    for (const geometry::CardLine& line : card.results)
        shown << line.name + QStringLiteral(": ") + line.value;
    QCOMPARE(shown, results);
    QCOMPARE(card.height, height);
    QCOMPARE(card.frameHeight, frameHeight);
}

// Builds a card for every catalogued method without hand-written expectations and checks only its
// shape.
void CardTest::everyMethodHasItsCard()
{
    // Every method the catalogue offers has a card, with one input line per visible slot.
    const auto& families = geometry::catalogue();
    // Walks families, kinds and methods by index so that each method is reached through
    // selectionAt rather than by name.
    for (int f = 0; f < int(families.size()); ++f) {
        const auto& kinds = families[std::size_t(f)].kinds;
        for (int k = 0; k < int(kinds.size()); ++k) {
            for (int m = 0; m < int(kinds[std::size_t(k)].methods.size()); ++m) {
                const Selection selection = geometry::selectionAt(f, k, m);
                // Four texts fill every slot and no determination is given. Methods with fewer
                // slots must still show only their own input lines.
                const Card card = geometry::buildCard(makeInput(selection, {"1", "2", "3", "4"}, QString()));
                // The "f/k/m" label passed to QVERIFY2 names the failing method by its indices.
                const QString where = QStringLiteral("%1/%2/%3").arg(f).arg(k).arg(m);
                QVERIFY2(!card.title.isEmpty(), qPrintable(where));
                QVERIFY2(card.height > 0, qPrintable(where));
                // The input count must equal slotCount even though four texts were always
                // supplied.
                QCOMPARE(int(card.inputs.size()), geometry::methodRow(selection).slotCount());
            }
        }
    }
}

// Runs the tests without creating an application object. The moc include is needed because
// CardTest is declared in this .cpp.
QTEST_APPLESS_MAIN(CardTest)
#include "tst_card.moc"
