#include "geometry/logic/catalogue.h"

namespace geometry {

const std::array<FieldInfo, fieldCount>& fieldTable()
{
    static const std::array<FieldInfo, fieldCount> table = {{
        {Field::labelsquare, "labelsquare", "Square*", "S=", 16777215},
        {Field::labelcircumference, "labelcircumference", "Circumference*", "C=", 16777215},
        {Field::labelhypotenuse, "labelhypotenuse", "Hypotenuse*", "H=", 13627632},
        {Field::Labeldiagonal, "Labeldiagonal", "Diagonal*", "d=", 16777215},
        {Field::Labeldiameter, "Labeldiameter", "Diameter*", "d=", 13627632},
        {Field::labelradius, "labelradius", "Radius*", "r=", 13627632},
        {Field::Labelarclength, "Labelarclength", "Arc Length*", "L=", 16777215},
        {Field::labelvolume, "labelvolume", "Volume*", "V=", 16777215},
        {Field::labelsurfacearea, "labelsurfacearea", "Surface Area*", "S=", 16777215},
        {Field::labelbasalarea, "labelbasalarea", "Basal Area*", "s=", 16777215},
        {Field::labeldetermine, "labeldetermine", "Determine*", "", 12640511},
        {Field::labelside0a, "labelside0a", "Side a*", "a=", 13627632},
        {Field::labelside0b, "labelside0b", "Side b*", "b=", 13627632},
        {Field::labelside0h, "labelside0h", "Side h*", "h=", 13627632},
        {Field::labelgeneratrix, "labelgeneratrix", "Generatrix*", "l=", 13627632},
    }};
    return table;
}

const FieldInfo& fieldInfo(Field field)
{
    return fieldTable()[std::size_t(field)];
}

const std::array<CaptionInfo, captionCount>& captionTable()
{
    // Where a caption moves between rows, the first place listed is where it starts.
    static const std::array<CaptionInfo, captionCount> table = {{
        {Caption::Label0a, "Label0a", "Side a", 1440, 1275, 14.25},
        {Caption::Label0b, "Label0b", "Side b", 1440, 1905, 14.25},
        {Caption::Label0c, "Label0c", "Side c", 1440, 2520, 14.25},
        {Caption::Label0d, "Label0d", "Side d", 1440, 3120, 14.25},
        {Caption::label0h, "label0h", "Side h", 1440, 1920, 14.25},
        {Caption::label0height, "label0height", "Height", 1440, 1320, 14.25},
        {Caption::label0generatrix, "label0generatrix", "Generatrix", 1440, 2000, 9},
        {Caption::Rradius, "Rradius", "Radius", 1440, 1320, 14},
        {Caption::Rdiagonal, "Rdiagonal", "Diagonal", 1440, 1320, 10.5},
        {Caption::Label0bb, "Label0bb", "  Central        Angle", 1440, 1815, 9},
        {Caption::Label0r1, "Label0r1", "Side r", 1440, 1320, 14.25},
        {Caption::Label0r2, "Label0r2", "Side R", 1440, 1320, 14.25},
        {Caption::label0anglea, "label0anglea", "A", 1680, 1320, 14.25},
        {Caption::label0angleb, "label0angleb", "B", 1680, 1920, 14.25},
        {Caption::label0anglec, "label0anglec", "C", 1680, 2520, 14.25},
    }};
    return table;
}

const CaptionInfo& captionInfo(Caption caption)
{
    return captionTable()[std::size_t(caption)];
}

namespace {

using C = Caption;
using F = Field;

// Slot captions as the method rows show them (caption, text, top, point size).
const SlotCaption sideA{C::Label0a, "Side a", 1275, 14.25};
const SlotCaption sideM{C::Label0a, "Side m", 1275, 14.25};
const SlotCaption sideB{C::Label0b, "Side b", 1905, 14.25};
const SlotCaption sideN{C::Label0b, "Side n", 1905, 14.25};
const SlotCaption sideC{C::Label0c, "Side c", 2520, 14.25};
const SlotCaption sideCRow2{C::Label0c, "Side c", 1920, 14.25};
const SlotCaption sideD{C::Label0d, "Side d", 3120, 14.25};
const SlotCaption sideHRow2{C::label0h, "Side h", 1920, 14.25};
const SlotCaption sideHRow3{C::label0h, "Side h", 2520, 14.25};
const SlotCaption heightRow1{C::label0height, "Height", 1320, 14.25};
const SlotCaption heightRow2{C::label0height, "Height", 1920, 14.25};
const SlotCaption heightRow3{C::label0height, "Height", 2520, 14.25};
const SlotCaption generatrixRow2{C::label0generatrix, "Generatrix", 2000, 9};
const SlotCaption generatrixRow3{C::label0generatrix, "Generatrix", 2600, 9};
const SlotCaption radius{C::Rradius, "Radius", 1320, 14};
const SlotCaption diameter{C::Rradius, "Diameter", 1320, 10};
const SlotCaption diagonalRow1{C::Rdiagonal, "Diagonal", 1320, 10.5};
const SlotCaption diagonalRow2{C::Rdiagonal, "Diagonal", 1920, 10.5};
const SlotCaption centralAngle{C::Label0bb, "  Central        Angle", 1815, 9};
const SlotCaption sideSmallR{C::Label0r1, "Side r", 1320, 14.25};
const SlotCaption sideBigRRow1{C::Label0r2, "Side R", 1320, 14.25};
const SlotCaption sideBigRRow2{C::Label0r2, "Side R", 1920, 14.25};
const SlotCaption angleA{C::label0anglea, "A", 1320, 14.25};
const SlotCaption angleB{C::label0angleb, "B", 1920, 14.25};
const SlotCaption angleBAsA{C::label0angleb, "A", 1920, 14.25};
const SlotCaption angleC{C::label0anglec, "C", 2520, 14.25};

const std::optional<QString> hidden;

std::array<FamilyRow, familyCount> buildCatalogue()
{
    return {{
        {"Striangle",
         "Triangle",
         "Plane Geometry",
         "combotriangle",
         true,
         {
             {"Triangle",
              "Triangle(Triangle)",
              "Triangle-Triangle.jpg",
              "combomethodtriangle",
              true,
              {
                  {"Side a ; Side b ; Side c",
                   {sideA, sideB, sideC},
                   {F::labelsquare, F::labelcircumference, F::labeldetermine},
                   hidden},
                  {"A ; Side b ; Side c",
                   {angleA, sideB, sideC},
                   {F::labelsquare, F::labelcircumference},
                   "( A < 180 )"},
                  {"Side a ; B ; Side c",
                   {sideA, angleB, sideC},
                   {F::labelsquare, F::labelcircumference},
                   "( B < 180 )"},
                  {"Side a ; Side b ; C",
                   {sideA, sideB, angleC},
                   {F::labelsquare, F::labelcircumference},
                   "( C < 180 )"},
              }},
             {"RightTriangle",
              "Triangle(RightTriangle)",
              "Triangle-RightTriangle.jpg",
              "combomethodtrianglerighttriangle",
              true,
              {
                  {"Side a ; Side b ; Side c",
                   {sideA, sideB, sideC},
                   {F::labelsquare, F::labelcircumference, F::labelhypotenuse},
                   "( Side a < Side c ; Side b < Side c )"},
                  {"Side a ; A",
                   {sideA, angleBAsA},
                   {F::labelsquare, F::labelcircumference, F::labelhypotenuse},
                   "( A < 90 )"},
              }},
             {"EquilateralTriangle",
              "Triangle(EquilateralTriangle)",
              "Triangle-EquilateralTriangle.jpg",
              "combomethodtriangleequilateraltriangle",
              true,
              {
                  {"Side a ; Side b ; Side c",
                   {sideA, sideB, sideC},
                   {F::labelsquare, F::labelcircumference},
                   "Side a = Side b = Side c"},
                  {"Side r", {sideSmallR}, {F::labelsquare, F::labelcircumference, F::labelside0a}, hidden},
                  {"Side R", {sideBigRRow1}, {F::labelsquare, F::labelcircumference, F::labelside0a}, hidden},
              }},
         }},
        {"Squadrilateral",
         "Quadrilateral",
         "Plane Geometry",
         "comboquadrilateral",
         true,
         {
             {"Rectangle",
              "Quadrilateral(Rectangle)",
              "Quadrilateral-Rectangle.jpg",
              "combomethodquadrilateralrectangle",
              true,
              {
                  {"Side a ; Side b ; Side c ; Side d",
                   {sideA, sideB, sideC, sideD},
                   {F::labelsquare, F::labelcircumference, F::Labeldiagonal, F::labeldetermine},
                   "Side a = Side c ; Side b = Side d",
                   true},
                  {"Side a ; Diagonal",
                   {sideA, diagonalRow2},
                   {F::labelsquare, F::labelcircumference, F::labelside0b},
                   "Side a = Side c ; Side b = Side d ( Side a < Side d' )"},
              }},
             {"Rhombus",
              "Quadrilateral(Rhombus)",
              "Quadrilateral-Rhombus.jpg",
              "combomethodquadrilateralrhombus",
              true,
              {
                  {"Side a ; Side h",
                   {sideA, sideHRow2},
                   {F::labelsquare, F::labelcircumference, F::labeldetermine},
                   hidden},
                  {"Side m ; Side n",
                   {sideM, sideN},
                   {F::labelsquare, F::labelcircumference, F::labelside0a, F::labeldetermine},
                   hidden},
              }},
             {"Square",
              "Quadrilateral(Square)",
              "Quadrilateral-Square.jpg",
              "combomethodquadrilateralsquare",
              true,
              {
                  {"Side a ; Side b ; Side c ; Side d",
                   {sideA, sideB, sideC, sideD},
                   {F::labelsquare, F::labelcircumference, F::Labeldiagonal},
                   "Side a = Side b = Side c = Side d"},
                  {"Diagonal",
                   {diagonalRow1},
                   {F::labelsquare, F::labelcircumference, F::labelside0a},
                   hidden},
                  {"Side r",
                   {sideSmallR},
                   {F::labelsquare, F::labelcircumference, F::Labeldiagonal, F::labelside0a},
                   hidden},
                  {"Side R",
                   {sideBigRRow1},
                   {F::labelsquare, F::labelcircumference, F::Labeldiagonal, F::labelside0a},
                   hidden},
              }},
             {"Trapezium",
              "Quadrilateral(Trapezium)",
              "Quadrilateral-Trapezium.jpg",
              "combomethodquadrilateraltrapezium",
              true,
              {
                  // Listed as "Side b" while the second slot is captioned "Side c": both shown as they stand.
                  {"Side a ; Side b ; Side h", {sideA, sideCRow2, sideHRow3}, {F::labelsquare}, hidden},
                  {"Side a ; Side b ; Side c ; Side d",
                   {sideA, sideB, sideC, sideD},
                   {F::labelsquare, F::labelcircumference},
                   "Side b = Side d ( Side a > Side c )"},
              }},
         }},
        {"Scircle",
         "Circle",
         "Plane Geometry",
         "combocircle",
         true,
         {
             {"Circle",
              "Circle(Circle)",
              "Circle-Circle.jpg",
              "combomethodcirclecircle",
              true,
              {
                  {"Radius", {radius}, {F::labelsquare, F::labelcircumference, F::Labeldiameter}, hidden},
                  {"Diameter", {diameter}, {F::labelsquare, F::labelcircumference, F::labelradius}, hidden},
              }},
             {"Sector",
              "Circle(Sector)",
              "Circle-Sector.jpg",
              "combomethodcirclesector",
              false,
              {
                  {"Radius ; Central Angle",
                   {radius, centralAngle},
                   {F::labelsquare, F::labelcircumference, F::Labelarclength, F::labeldetermine},
                   hidden},
              }},
         }},
        {"Scuboid",
         "Cuboid",
         "Solid Geometry",
         "combocuboid",
         true,
         {
             {"Cuboid",
              "Cuboid(Cuboid)",
              "Cuboid-Cuboid.jpg",
              "combomethodcuboidcuboid",
              false,
              {
                  {"Side a ; Side b ; Height",
                   {sideA, sideB, heightRow3},
                   {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labeldetermine},
                   hidden},
              }},
             {"Cube",
              "Cuboid(Cube)",
              "Cuboid-Cube.jpg",
              "combomethodcuboidcube",
              false,
              {
                  {"Side a ; Side b ; Height",
                   {sideA, sideB, heightRow3},
                   {F::labelvolume, F::labelsurfacearea, F::labelbasalarea},
                   "Side a = Side b = Side h"},
              }},
         }},
        {"Scircularcylinder",
         "      Circular                Cylinder",
         "Solid Geometry",
         "combocircularcylinder",
         false,
         {
             {"Circular Cylinder",
              "Circular Cylinder",
              "Circular Cylinder.jpg",
              "combomethodcircularcylinder",
              true,
              {
                  {"Radius ; Height",
                   {radius, heightRow2},
                   {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::Labeldiameter},
                   hidden},
                  {"Diameter ; Height",
                   {diameter, heightRow2},
                   {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labelradius},
                   hidden},
              }},
         }},
        {"Scircularcone",
         "Circular Cone",
         "Solid Geometry",
         "combocircularcone",
         false,
         {
             {"Circular Cone",
              "Circular Cone",
              "Circular Cone.jpg",
              "combomethodcircularcone",
              true,
              {
                  {"Radius ; Height",
                   {radius, heightRow2},
                   {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labelgeneratrix},
                   hidden},
                  {"Diameter ; Height",
                   {diameter, heightRow2},
                   {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labelgeneratrix},
                   hidden},
                  {"Radius ; Generatrix",
                   {radius, generatrixRow2},
                   {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labelside0h},
                   "( Side r < Side l )"},
                  {"Diameter ; Generatrix",
                   {diameter, generatrixRow2},
                   {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labelside0h},
                   "( Side d / 2 < Side l )"},
                  {"Height ; Generatrix",
                   {heightRow1, generatrixRow2},
                   {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labelradius},
                   "( Side h < Side l )"},
              }},
         }},
        {"Sfrustumofacone",
         "   Frustum of a              Cone",
         "Solid Geometry",
         "combofrustumofacone",
         false,
         {
             {"Frustum of a Cone",
              "Frustum of a Cone",
              "Frustum of a Cone.jpg",
              "combomethodfrustumofacone",
              true,
              {
                  {"Side r ; Side R ; Height",
                   {sideSmallR, sideBigRRow2, heightRow3},
                   {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labelgeneratrix},
                   "( Side r < Side R )"},
                  {"Side r ; Side R ; Generatrix",
                   {sideSmallR, sideBigRRow2, generatrixRow3},
                   {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labelside0h},
                   "( Side r < Side R )"},
              }},
         }},
        {"Sglobe",
         "Sphere",
         "Solid Geometry",
         "comboglobe",
         false,
         {
             {"Sphere",
              "Sphere",
              "Sphere.jpg",
              "combomethodglobe",
              true,
              {
                  {"Radius", {radius}, {F::labelvolume, F::labelsurfacearea, F::Labeldiameter}, hidden},
                  {"Diameter", {diameter}, {F::labelvolume, F::labelsurfacearea, F::labelradius}, hidden},
              }},
         }},
    }};
}

} // namespace

const std::array<FamilyRow, familyCount>& catalogue()
{
    static const std::array<FamilyRow, familyCount> rows = buildCatalogue();
    return rows;
}

KindPlace placeOf(Kind kind)
{
    // Every kind in catalogue order: its family and entry of the family list.
    static constexpr std::array<KindPlace, kindCount> places = {{
        {family::Triangle, 0},
        {family::Triangle, 1},
        {family::Triangle, 2},
        {family::Quadrilateral, 0},
        {family::Quadrilateral, 1},
        {family::Quadrilateral, 2},
        {family::Quadrilateral, 3},
        {family::Circle, 0},
        {family::Circle, 1},
        {family::Cuboid, 0},
        {family::Cuboid, 1},
        {family::CircularCylinder, 0},
        {family::CircularCone, 0},
        {family::FrustumOfACone, 0},
        {family::Sphere, 0},
    }};
    return places[std::size_t(kind)];
}

Kind kindOf(const Selection& selection)
{
    const KindRow* row = &kindRow(selection);
    for (int i = 0; i < kindCount; ++i)
        if (&kindRow(Kind(i)) == row)
            return Kind(i);
    return Kind::Triangle;
}

const KindRow& kindRow(Kind kind)
{
    const KindPlace place = placeOf(kind);
    return catalogue()[std::size_t(place.family)].kinds[std::size_t(place.kind)];
}

// Out-of-range indexes fall back to the first entry, so a caller never reads
// past a table.
const KindRow& kindRow(const Selection& selection)
{
    const FamilyRow& family = catalogue()[std::size_t(
        selection.family >= 0 && selection.family < familyCount ? selection.family : 0)];
    const int kind = selection.kind >= 0 && selection.kind < int(family.kinds.size()) ? selection.kind : 0;
    return family.kinds[std::size_t(kind)];
}

const MethodRow& methodRow(const Selection& selection)
{
    const KindRow& kind = kindRow(selection);
    const int method =
        selection.method >= 0 && selection.method < int(kind.methods.size()) ? selection.method : 0;
    return kind.methods[std::size_t(method)];
}

QString kindTitle(const Selection& selection)
{
    return kindRow(selection).title;
}

QString picturePath(int family, int kind)
{
    return QStringLiteral("\\Data\\Image\\Shape\\") + kindRow(Selection{family, kind, 0}).picture;
}

QString picturePath(Kind kind)
{
    return QStringLiteral("\\Data\\Image\\Shape\\") + kindRow(kind).picture;
}

const std::vector<QString>& methodListNames()
{
    static const std::vector<QString> names = [] {
        std::vector<QString> list;
        for (const FamilyRow& family : catalogue())
            for (const KindRow& kind : family.kinds)
                list.push_back(kind.methodList);
        return list;
    }();
    return names;
}

} // namespace geometry
