// The catalogue's rows: every family, kind and method with what the window,
// the rules, the slot links and the result card take from it.
#include "geometry/logic/catalogue.h"
#include "geometry/logic/rules.h"

namespace geometry {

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

// The results a card lists, by name, beside the field that holds them.
namespace R {
const CardResult square{"Square", Field::labelsquare};
const CardResult circumference{"Circumference", Field::labelcircumference};
const CardResult diagonal{"Diagonal", Field::Labeldiagonal};
const CardResult sideA{"Side a", Field::labelside0a};
const CardResult sideB{"Side b", Field::labelside0b};
const CardResult diameter{"Diameter", Field::Labeldiameter};
const CardResult radius{"Radius", Field::labelradius};
const CardResult arcLength{"Arc length", Field::Labelarclength};
const CardResult volume{"Volume", Field::labelvolume};
const CardResult surfaceArea{"Surface Area", Field::labelsurfacearea};
const CardResult basalArea{"Basal Area", Field::labelbasalarea};
const CardResult generatrix{"Generatrix", Field::labelgeneratrix};
const CardResult height{"Height", Field::labelside0h};
} // namespace R

FamilyRow triangles()
{
    return {"Striangle",
            "Triangle",
            "Plane Geometry",
            "combotriangle",
            true,
            KeypadTarget::ActiveSlot,
            {
                {Kind::Triangle,
                 rules::triangle,
                 "Triangle",
                 "Triangle(Triangle)",
                 "Not a Triangle",
                 "Triangle",
                 QString(),
                 "Triangle-Triangle.jpg",
                 "combomethodtriangle",
                 true,
                 {
                     {Method::TriangleBySides,
                      "Side a ; Side b ; Side c",
                      {sideA, sideB, sideC},
                      {F::labelsquare, F::labelcircumference, F::labeldetermine},
                      hidden,
                      CardLabels{{"Side a=", "Side b=", "Side c="},
                                 {R::square, R::circumference},
                                 CardDetermination::Caption},
                      {}},
                     {Method::TriangleByAngleA,
                      "A ; Side b ; Side c",
                      {angleA, sideB, sideC},
                      {F::labelsquare, F::labelcircumference},
                      "( A < 180 )",
                      CardLabels{{"A=", "Side b=", "Side c="}, {R::square, R::circumference}},
                      {}},
                     {Method::TriangleByAngleB,
                      "Side a ; B ; Side c",
                      {sideA, angleB, sideC},
                      {F::labelsquare, F::labelcircumference},
                      "( B < 180 )",
                      CardLabels{{"Side a=", "B=", "Side c="}, {R::square, R::circumference}},
                      {}},
                     {Method::TriangleByAngleC,
                      "Side a ; Side b ; C",
                      {sideA, sideB, angleC},
                      {F::labelsquare, F::labelcircumference},
                      "( C < 180 )",
                      CardLabels{{"Side a=", "Side b=", "C="}, {R::square, R::circumference}},
                      {}},
                 }},
                {Kind::RightTriangle,
                 rules::rightTriangle,
                 "RightTriangle",
                 "Triangle(RightTriangle)",
                 "Not a Triangle",
                 "RightTriangle",
                 "RightTriangle",
                 "Triangle-RightTriangle.jpg",
                 "combomethodtrianglerighttriangle",
                 true,
                 {
                     {Method::RightTriangleBySides,
                      "Side a ; Side b ; Side c",
                      {sideA, sideB, sideC},
                      {F::labelsquare, F::labelcircumference, F::labelhypotenuse},
                      "( Side a < Side c ; Side b < Side c )",
                      CardLabels{{"Side a=", "Side b=", "Side c="}, {R::square, R::circumference}},
                      {}},
                     {Method::RightTriangleBySideAndAngle,
                      "Side a ; A",
                      {sideA, angleBAsA},
                      {F::labelsquare, F::labelcircumference, F::labelhypotenuse},
                      "( A < 90 )",
                      CardLabels{{"Side a=", "A="}, {R::square, R::circumference}},
                      {}},
                 }},
                {Kind::EquilateralTriangle,
                 rules::equilateralTriangle,
                 "EquilateralTriangle",
                 "Triangle(EquilateralTriangle)",
                 "Not a Triangle",
                 "EquilateralTriangle",
                 "EquilateralTriangle",
                 "Triangle-EquilateralTriangle.jpg",
                 "combomethodtriangleequilateraltriangle",
                 true,
                 {
                     {Method::EquilateralTriangleBySides,
                      "Side a ; Side b ; Side c",
                      {sideA, sideB, sideC},
                      {F::labelsquare, F::labelcircumference},
                      "Side a = Side b = Side c",
                      CardLabels{{"Side a=", "Side b=", "Side c="}, {R::square, R::circumference}},
                      SlotLinks{{{0, 1, 2}}, true}},
                     {Method::EquilateralTriangleByInscribedRadius,
                      "Side r",
                      {sideSmallR},
                      {F::labelsquare, F::labelcircumference, F::labelside0a},
                      hidden,
                      CardLabels{{"Side r="}, {R::square, R::circumference}},
                      SlotLinks{{{0, 1, 2}}, false}},
                     {Method::EquilateralTriangleByCircumscribedRadius,
                      "Side R",
                      {sideBigRRow1},
                      {F::labelsquare, F::labelcircumference, F::labelside0a},
                      hidden,
                      CardLabels{{"Side R="}, {R::square, R::circumference}},
                      SlotLinks{{{0, 1, 2}}, false}},
                 }},
            }};
}

FamilyRow quadrilaterals()
{
    return {
        "Squadrilateral",
        "Quadrilateral",
        "Plane Geometry",
        "comboquadrilateral",
        true,
        KeypadTarget::ActiveSlot,
        {
            {Kind::Rectangle,
             rules::rectangle,
             "Rectangle",
             "Quadrilateral(Rectangle)",
             "Not a Rectangle",
             "Rectangle",
             QString(),
             "Quadrilateral-Rectangle.jpg",
             "combomethodquadrilateralrectangle",
             true,
             {
                 {Method::RectangleBySides,
                  "Side a ; Side b ; Side c ; Side d",
                  {sideA, sideB, sideC, sideD},
                  {F::labelsquare, F::labelcircumference, F::Labeldiagonal, F::labeldetermine},
                  "Side a = Side c ; Side b = Side d",
                  CardLabels{{"Side a=", "Side b=", "Side c=", "Side d="},
                             {R::square, R::circumference, R::diagonal},
                             CardDetermination::Caption},
                  SlotLinks{{{0, 2}, {1, 3}}},
                  true},
                 {Method::RectangleBySideAndDiagonal,
                  "Side a ; Diagonal",
                  {sideA, diagonalRow2},
                  {F::labelsquare, F::labelcircumference, F::labelside0b},
                  "Side a = Side c ; Side b = Side d ( Side a < Side d' )",
                  CardLabels{{"Side a=", "Side d'="}, {R::square, R::circumference, R::sideB}},
                  SlotLinks{{{0, 2}, {1, 3}}}},
             }},
            {Kind::Rhombus,
             rules::rhombus,
             "Rhombus",
             "Quadrilateral(Rhombus)",
             "Not a Rhombus",
             "Rhombus",
             QString(),
             "Quadrilateral-Rhombus.jpg",
             "combomethodquadrilateralrhombus",
             true,
             {
                 {Method::RhombusBySideAndHeight,
                  "Side a ; Side h",
                  {sideA, sideHRow2},
                  {F::labelsquare, F::labelcircumference, F::labeldetermine},
                  hidden,
                  CardLabels{
                      {"Side a=", "Side h="}, {R::square, R::circumference}, CardDetermination::EqualSlots},
                  {}},
                 {Method::RhombusByDiagonals,
                  "Side m ; Side n",
                  {sideM, sideN},
                  {F::labelsquare, F::labelcircumference, F::labelside0a, F::labeldetermine},
                  hidden,
                  CardLabels{
                      {"Side m=", "Side n="}, {R::square, R::circumference}, CardDetermination::EqualSlots},
                  {}},
             }},
            {Kind::Square,
             rules::square,
             "Square",
             "Quadrilateral(Square)",
             "Not a Square",
             "Square",
             "Square",
             "Quadrilateral-Square.jpg",
             "combomethodquadrilateralsquare",
             true,
             {
                 {Method::SquareBySides,
                  "Side a ; Side b ; Side c ; Side d",
                  {sideA, sideB, sideC, sideD},
                  {F::labelsquare, F::labelcircumference, F::Labeldiagonal},
                  "Side a = Side b = Side c = Side d",
                  CardLabels{{"Side a=", "Side b=", "Side c=", "Side d="},
                             {R::square, R::circumference, R::diagonal}},
                  SlotLinks{{{0, 1, 2, 3}}}},
                 {Method::SquareByDiagonal,
                  "Diagonal",
                  {diagonalRow1},
                  {F::labelsquare, F::labelcircumference, F::labelside0a},
                  hidden,
                  CardLabels{{"Side d'="}, {R::square, R::circumference, R::sideA}},
                  SlotLinks{{{0, 1, 2, 3}}}},
                 {Method::SquareByInscribedRadius,
                  "Side r",
                  {sideSmallR},
                  {F::labelsquare, F::labelcircumference, F::Labeldiagonal, F::labelside0a},
                  hidden,
                  CardLabels{{"Side r="}, {R::square, R::circumference, R::diagonal, R::sideA}},
                  SlotLinks{{{0, 1, 2, 3}}}},
                 {Method::SquareByCircumscribedRadius,
                  "Side R",
                  {sideBigRRow1},
                  {F::labelsquare, F::labelcircumference, F::Labeldiagonal, F::labelside0a},
                  hidden,
                  CardLabels{{"Side R="}, {R::square, R::circumference, R::diagonal, R::sideA}},
                  SlotLinks{{{0, 1, 2, 3}}}},
             }},
            {Kind::Trapezium,
             rules::trapezium,
             "Trapezium",
             "Quadrilateral(Trapezium)",
             "Not a Trapezium",
             "Trapezium",
             QString(),
             "Quadrilateral-Trapezium.jpg",
             "combomethodquadrilateraltrapezium",
             true,
             {
                 // Listed as "Side b" while the second slot is captioned "Side c": both shown as they stand.
                 {Method::TrapeziumByBasesAndHeight,
                  "Side a ; Side b ; Side h",
                  {sideA, sideCRow2, sideHRow3},
                  {F::labelsquare},
                  hidden,
                  CardLabels{{"Side a=", "Side c=", "Side h="}, {R::square}},
                  {}},
                 {Method::TrapeziumBySides,
                  "Side a ; Side b ; Side c ; Side d",
                  {sideA, sideB, sideC, sideD},
                  {F::labelsquare, F::labelcircumference},
                  "Side b = Side d ( Side a > Side c )",
                  CardLabels{{"Side a=", "Side b=", "Side c=", "Side d="}, {R::square, R::circumference}},
                  SlotLinks{{{1, 3}}}},
             }},
        }};
}

FamilyRow circles()
{
    return {"Scircle",
            "Circle",
            "Plane Geometry",
            "combocircle",
            true,
            KeypadTarget::FirstSlot,
            {
                {Kind::Circle,
                 rules::circle,
                 "Circle",
                 "Circle(Circle)",
                 "Not a Circle",
                 "Circle",
                 "Circle",
                 "Circle-Circle.jpg",
                 "combomethodcirclecircle",
                 true,
                 {
                     {Method::CircleByRadius,
                      "Radius",
                      {radius},
                      {F::labelsquare, F::labelcircumference, F::Labeldiameter},
                      hidden,
                      CardLabels{{"Side r="}, {R::square, R::circumference, R::diameter}},
                      {}},
                     {Method::CircleByDiameter,
                      "Diameter",
                      {diameter},
                      {F::labelsquare, F::labelcircumference, F::labelradius},
                      hidden,
                      CardLabels{{"Side d="}, {R::square, R::circumference, R::radius}},
                      {}},
                 }},
                {Kind::Sector,
                 rules::sector,
                 "Sector",
                 "Circle(Sector)",
                 "Not a Sector",
                 "Sector",
                 QString(),
                 "Circle-Sector.jpg",
                 "combomethodcirclesector",
                 false,
                 {
                     {Method::SectorByRadiusAndAngle,
                      "Radius ; Central Angle",
                      {radius, centralAngle},
                      {F::labelsquare, F::labelcircumference, F::Labelarclength, F::labeldetermine},
                      hidden,
                      CardLabels{{"Side r=", "Central Angle="},
                                 {R::square, R::circumference, R::arcLength},
                                 CardDetermination::Caption},
                      {}},
                 }},
            }};
}

FamilyRow cuboids()
{
    return {
        "Scuboid",
        "Cuboid",
        "Solid Geometry",
        "combocuboid",
        true,
        KeypadTarget::ActiveSlot,
        {
            {Kind::Cuboid,
             rules::cuboid,
             "Cuboid",
             "Cuboid(Cuboid)",
             "Not a Cuboid",
             "Cuboid",
             QString(),
             "Cuboid-Cuboid.jpg",
             "combomethodcuboidcuboid",
             false,
             {
                 {Method::CuboidBySides,
                  "Side a ; Side b ; Height",
                  {sideA, sideB, heightRow3},
                  {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labeldetermine},
                  hidden,
                  CardLabels{{"Side a=", "Side b=", "Side h="},
                             {R::volume, R::surfaceArea, R::basalArea},
                             CardDetermination::Caption},
                  {}},
             }},
            {Kind::Cube,
             rules::cube,
             "Cube",
             "Cuboid(Cube)",
             "Not a Cube",
             "Cube",
             "Cube",
             "Cuboid-Cube.jpg",
             "combomethodcuboidcube",
             false,
             {
                 {Method::CubeBySides,
                  "Side a ; Side b ; Height",
                  {sideA, sideB, heightRow3},
                  {F::labelvolume, F::labelsurfacearea, F::labelbasalarea},
                  "Side a = Side b = Side h",
                  CardLabels{{"Side a=", "Side b=", "Side h="}, {R::volume, R::surfaceArea, R::basalArea}},
                  SlotLinks{{{0, 1, 2}}}},
             }},
        }};
}

FamilyRow circularCylinders()
{
    return {"Scircularcylinder",
            "      Circular                Cylinder",
            "Solid Geometry",
            "combocircularcylinder",
            false,
            KeypadTarget::ActiveSlot,
            {
                {Kind::CircularCylinder,
                 rules::circularCylinder,
                 "Circular Cylinder",
                 "Circular Cylinder",
                 "Not a Circular Cylinder",
                 "Circular Cylinder",
                 QString(),
                 "Circular Cylinder.jpg",
                 "combomethodcircularcylinder",
                 true,
                 {
                     {Method::CircularCylinderByRadius,
                      "Radius ; Height",
                      {radius, heightRow2},
                      {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::Labeldiameter},
                      hidden,
                      CardLabels{{"Side r=", "Side h="}, {R::volume, R::surfaceArea, R::basalArea}},
                      {}},
                     {Method::CircularCylinderByDiameter,
                      "Diameter ; Height",
                      {diameter, heightRow2},
                      {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labelradius},
                      hidden,
                      CardLabels{{"Side d=", "Side h="}, {R::volume, R::surfaceArea, R::basalArea}},
                      {}},
                 }},
            }};
}

FamilyRow circularCones()
{
    return {
        "Scircularcone",
        "Circular Cone",
        "Solid Geometry",
        "combocircularcone",
        false,
        KeypadTarget::ActiveSlot,
        {
            {Kind::CircularCone,
             rules::circularCone,
             "Circular Cone",
             "Circular Cone",
             "Not a Circular Cone",
             "Circular Cone",
             QString(),
             "Circular Cone.jpg",
             "combomethodcircularcone",
             true,
             {
                 {Method::CircularConeByRadiusAndHeight,
                  "Radius ; Height",
                  {radius, heightRow2},
                  {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labelgeneratrix},
                  hidden,
                  CardLabels{{"Side r=", "Side h="},
                             {R::volume, R::surfaceArea, R::basalArea, R::generatrix}},
                  {}},
                 {Method::CircularConeByDiameterAndHeight,
                  "Diameter ; Height",
                  {diameter, heightRow2},
                  {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labelgeneratrix},
                  hidden,
                  CardLabels{{"Side d=", "Side h="},
                             {R::volume, R::surfaceArea, R::basalArea, R::generatrix}},
                  {}},
                 {Method::CircularConeByRadiusAndGeneratrix,
                  "Radius ; Generatrix",
                  {radius, generatrixRow2},
                  {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labelside0h},
                  "( Side r < Side l )",
                  CardLabels{{"Side r=", "Side l="}, {R::volume, R::surfaceArea, R::basalArea, R::height}},
                  {}},
                 {Method::CircularConeByDiameterAndGeneratrix,
                  "Diameter ; Generatrix",
                  {diameter, generatrixRow2},
                  {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labelside0h},
                  "( Side d / 2 < Side l )",
                  CardLabels{{"Side d=", "Side l="}, {R::volume, R::surfaceArea, R::basalArea, R::height}},
                  {}},
                 {Method::CircularConeByHeightAndGeneratrix,
                  "Height ; Generatrix",
                  {heightRow1, generatrixRow2},
                  {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labelradius},
                  "( Side h < Side l )",
                  CardLabels{{"Side h=", "Side l="}, {R::volume, R::surfaceArea, R::basalArea, R::radius}},
                  {}},
             }},
        }};
}

FamilyRow conicalFrustums()
{
    return {"Sfrustumofacone",
            "   Frustum of a              Cone",
            "Solid Geometry",
            "combofrustumofacone",
            false,
            KeypadTarget::ActiveSlot,
            {
                {Kind::FrustumOfACone,
                 rules::frustumOfACone,
                 "Frustum of a Cone",
                 "Frustum of a Cone",
                 "Not a Frustum of a Cone",
                 "Frustum of a Cone",
                 QString(),
                 "Frustum of a Cone.jpg",
                 "combomethodfrustumofacone",
                 true,
                 {
                     {Method::FrustumOfAConeByHeight,
                      "Side r ; Side R ; Height",
                      {sideSmallR, sideBigRRow2, heightRow3},
                      {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labelgeneratrix},
                      "( Side r < Side R )",
                      CardLabels{{"Side r=", "Side R=", "Side h="},
                                 {R::volume, R::surfaceArea, R::basalArea, R::generatrix}},
                      {}},
                     {Method::FrustumOfAConeByGeneratrix,
                      "Side r ; Side R ; Generatrix",
                      {sideSmallR, sideBigRRow2, generatrixRow3},
                      {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labelside0h},
                      "( Side r < Side R )",
                      CardLabels{{"Side r=", "Side R=", "Side l="},
                                 {R::volume, R::surfaceArea, R::basalArea, R::height}},
                      {}},
                 }},
            }};
}

FamilyRow globes()
{
    return {"Sglobe",
            "Sphere",
            "Solid Geometry",
            "comboglobe",
            false,
            KeypadTarget::FirstSlot,
            {
                {Kind::Sphere,
                 rules::sphere,
                 "Sphere",
                 "Sphere",
                 "Not a Sphere",
                 "Sphere",
                 QString(),
                 "Sphere.jpg",
                 "combomethodglobe",
                 true,
                 {
                     {Method::SphereByRadius,
                      "Radius",
                      {radius},
                      {F::labelvolume, F::labelsurfacearea, F::Labeldiameter},
                      hidden,
                      CardLabels{{"Side r="}, {R::volume, R::surfaceArea, R::diameter}},
                      {}},
                     {Method::SphereByDiameter,
                      "Diameter",
                      {diameter},
                      {F::labelvolume, F::labelsurfacearea, F::labelradius},
                      hidden,
                      CardLabels{{"Side d="}, {R::volume, R::surfaceArea, R::radius}},
                      {}},
                 }},
            }};
}

} // namespace

const std::array<FamilyRow, familyCount>& catalogue()
{
    // Built on first use: one row a family, in the order of the family indexes.
    static const std::array<FamilyRow, familyCount> rows = {
        triangles(),         quadrilaterals(), circles(),         cuboids(),
        circularCylinders(), circularCones(),  conicalFrustums(), globes()};
    return rows;
}

} // namespace geometry
