// The catalogue's rows: every family, kind and method with what the window,
// the rules, the slot links and the result card take from it.
#include "geometry/logic/catalogue.h"
#include "geometry/logic/rules.h"

namespace geometry {

namespace {

using C = Caption;
using F = Field;

// Slot captions as the method rows show them (caption, text, top, point size).
const SlotCaption sideA{C::Label0a, QT_TRANSLATE_NOOP("geometry", "Side a"), 1275, 14.25};
// sideM shares Label0a, top 1275 and size 14.25 with sideA and changes only the text.
// RhombusByDiagonals uses it as its first slot.
const SlotCaption sideM{C::Label0a, QT_TRANSLATE_NOOP("geometry", "Side m"), 1275, 14.25};
// Label0b at 1905, the same top captionTable gives it at start.
const SlotCaption sideB{C::Label0b, QT_TRANSLATE_NOOP("geometry", "Side b"), 1905, 14.25};
// The same Label0b place with another text, used only as the second slot of RhombusByDiagonals.
const SlotCaption sideN{C::Label0b, QT_TRANSLATE_NOOP("geometry", "Side n"), 1905, 14.25};
// Label0c at its starting top 2520, the third slot of the triangle and four-sided methods.
const SlotCaption sideC{C::Label0c, QT_TRANSLATE_NOOP("geometry", "Side c"), 2520, 14.25};
// The same Label0c lifted to 1920, the second slot's row, for TrapeziumByBasesAndHeight. The
// window must take the top from this row, not from captionTable, or the caption would sit a row
// lower.
const SlotCaption sideCRow2{C::Label0c, QT_TRANSLATE_NOOP("geometry", "Side c"), 1920, 14.25};
// Label0d at 3120, used only by the four-slot rectangle, square and trapezium methods.
const SlotCaption sideD{C::Label0d, QT_TRANSLATE_NOOP("geometry", "Side d"), 3120, 14.25};
// label0h in the second row for RhombusBySideAndHeight. buildCard reads that slot as values[1] to
// decide on the side-only card.
const SlotCaption sideHRow2{C::label0h, QT_TRANSLATE_NOOP("geometry", "Side h"), 1920, 14.25};
// label0h one row lower, at 2520, as the third slot of TrapeziumByBasesAndHeight.
const SlotCaption sideHRow3{C::label0h, QT_TRANSLATE_NOOP("geometry", "Side h"), 2520, 14.25};
// label0height in the first row for CircularConeByHeightAndGeneratrix, where the height is typed
// first.
const SlotCaption heightRow1{C::label0height, QT_TRANSLATE_NOOP("geometry", "Height"), 1320, 14.25};
// The second-row height of the cylinder methods and of the cone methods by radius or diameter with
// height.
const SlotCaption heightRow2{C::label0height, QT_TRANSLATE_NOOP("geometry", "Height"), 1920, 14.25};
// The third-row height of the cuboid, the cube and FrustumOfAConeByHeight, after two other slots.
const SlotCaption heightRow3{C::label0height, QT_TRANSLATE_NOOP("geometry", "Height"), 2520, 14.25};
// label0generatrix at 9 points, smaller than the 14.25 of the side captions. The cone methods that
// take a generatrix second use it at its starting top 2000.
const SlotCaption generatrixRow2{C::label0generatrix, QT_TRANSLATE_NOOP("geometry", "Generatrix"), 2000, 9};
// The generatrix in the third row (2600), for FrustumOfAConeByGeneratrix.
const SlotCaption generatrixRow3{C::label0generatrix, QT_TRANSLATE_NOOP("geometry", "Generatrix"), 2600, 9};
// Rradius reading Radius at 14 points, the first slot of every by-radius circle, cylinder, cone
// and sphere method.
const SlotCaption radius{C::Rradius, QT_TRANSLATE_NOOP("geometry", "Radius"), 1320, 14};
// The same Rradius label reading Diameter at 10 points, so radius and diameter methods share one
// caption label that changes text and size.
const SlotCaption diameter{C::Rradius, QT_TRANSLATE_NOOP("geometry", "Diameter"), 1320, 10};
// Rdiagonal in the first row, the only slot of SquareByDiagonal.
const SlotCaption diagonalRow1{C::Rdiagonal, QT_TRANSLATE_NOOP("geometry", "Diagonal"), 1320, 10.5};
// Rdiagonal in the second row for RectangleBySideAndDiagonal, below Side a.
const SlotCaption diagonalRow2{C::Rdiagonal, QT_TRANSLATE_NOOP("geometry", "Diagonal"), 1920, 10.5};
// Label0bb as the sector's second slot. The runs of spaces belong to the text as stored and match
// captionTable's.
const SlotCaption centralAngle{C::Label0bb, QT_TRANSLATE_NOOP("geometry", "  Central        Angle"), 1815, 9};
// Label0r1 reading Side r: the only slot of the inscribed-radius methods and the first slot of
// both frustum methods.
const SlotCaption sideSmallR{C::Label0r1, QT_TRANSLATE_NOOP("geometry", "Side r"), 1320, 14.25};
// Label0r2 in the first row, the only slot of the circumscribed-radius methods.
const SlotCaption sideBigRRow1{C::Label0r2, QT_TRANSLATE_NOOP("geometry", "Side R"), 1320, 14.25};
// Label0r2 in the second row, below Side r, for both frustum methods.
const SlotCaption sideBigRRow2{C::Label0r2, QT_TRANSLATE_NOOP("geometry", "Side R"), 1920, 14.25};
// label0anglea in the first row as TriangleByAngleA's first slot. captionTable sets the angle
// labels at left 1680 rather than 1440.
const SlotCaption angleA{C::label0anglea, QT_TRANSLATE_NOOP("geometry", "A"), 1320, 14.25};
// label0angleb in the second row for TriangleByAngleB.
const SlotCaption angleB{C::label0angleb, QT_TRANSLATE_NOOP("geometry", "B"), 1920, 14.25};
// label0angleb keeps its second-row place but reads A. RightTriangleBySideAndAngle takes its angle
// in slot 2 and names it A, as its card label A= and its note ( A < 90 ) do.
const SlotCaption angleBAsA{C::label0angleb, QT_TRANSLATE_NOOP("geometry", "A"), 1920, 14.25};
// label0anglec in the third row for TriangleByAngleC.
const SlotCaption angleC{C::label0anglec, QT_TRANSLATE_NOOP("geometry", "C"), 2520, 14.25};

// An empty optional, passed in the note column of the rows that show no note.
const std::optional<QString> hidden;

// The results a card lists, by name, beside the field that holds them.
namespace R {
// Card result names use the "geometry card" translation context, the one buildCard passes for
// result.name. The field beside each name is the window field whose caption is copied onto the
// card.
const CardResult square{QT_TRANSLATE_NOOP("geometry card", "Square"), Field::labelsquare};
const CardResult circumference{QT_TRANSLATE_NOOP("geometry card", "Circumference"),
                               Field::labelcircumference};
// Listed by the rectangle by sides and by the square methods that compute a diagonal.
const CardResult diagonal{QT_TRANSLATE_NOOP("geometry card", "Diagonal"), Field::Labeldiagonal};
// Listed where the side is computed rather than typed: SquareByDiagonal and the square's two
// radius methods.
const CardResult sideA{QT_TRANSLATE_NOOP("geometry card", "Side a"), Field::labelside0a};
// Only RectangleBySideAndDiagonal lists it, beside the labelside0b field that method shows.
const CardResult sideB{QT_TRANSLATE_NOOP("geometry card", "Side b"), Field::labelside0b};
// The circle and the sphere by radius list the diameter; the diameter methods list the radius
// instead.
const CardResult diameter{QT_TRANSLATE_NOOP("geometry card", "Diameter"), Field::Labeldiameter};
const CardResult radius{QT_TRANSLATE_NOOP("geometry card", "Radius"), Field::labelradius};
// Only the sector lists the arc length.
const CardResult arcLength{QT_TRANSLATE_NOOP("geometry card", "Arc length"), Field::Labelarclength};
// Volume, surface area and basal area head every solid card, in that order.
const CardResult volume{QT_TRANSLATE_NOOP("geometry card", "Volume"), Field::labelvolume};
const CardResult surfaceArea{QT_TRANSLATE_NOOP("geometry card", "Surface Area"), Field::labelsurfacearea};
const CardResult basalArea{QT_TRANSLATE_NOOP("geometry card", "Basal Area"), Field::labelbasalarea};
// Listed where labelgeneratrix is a result: the cone by radius or diameter with height, and
// FrustumOfAConeByHeight.
const CardResult generatrix{QT_TRANSLATE_NOOP("geometry card", "Generatrix"), Field::labelgeneratrix};
const CardResult height{QT_TRANSLATE_NOOP("geometry card", "Height"), Field::labelside0h};
} // namespace R

// The three triangle kinds. The kind-row columns are: family list entry, title, refusal, card
// title, determinedAs, picture file, method list name, and whether that list handles selection.
// Only the plain Triangle leaves determinedAs empty. Its TriangleBySides row shows labeldetermine
// and uses Caption determination, so its card adds a Determine line only when the field names a
// kind of this family. The angle card labels A=, B= and C= are not marked for translation;
// translate returns them unchanged when no entry exists.
FamilyRow triangles()
{
    // The family columns are: launcher label name, its caption, group, family list name, whether
    // that list handles selection, and the keypad target, here the active slot.
    // EquilateralTriangleBySides links slots 1 to 3 with their Sqr(x) flags. The two radius
    // methods show one slot but keep slots 1 to 3 linked with sqrToo false, so the hidden slots
    // take slot 1's text while their flags stay apart.
    return {
        "Striangle",
        QT_TRANSLATE_NOOP("geometry", "Triangle"),
        QT_TRANSLATE_NOOP("geometry", "Plane Geometry"),
        "combotriangle",
        true,
        KeypadTarget::ActiveSlot,
        {
            {Kind::Triangle,
             rules::triangle,
             QT_TRANSLATE_NOOP("geometry", "Triangle"),
             QT_TRANSLATE_NOOP("geometry", "Triangle(Triangle)"),
             QT_TRANSLATE_NOOP("geometry", "Not a Triangle"),
             QT_TRANSLATE_NOOP("geometry", "Triangle"),
             QString(),
             "Triangle-Triangle.jpg",
             "combomethodtriangle",
             true,
             {
                 {Method::TriangleBySides,
                  QT_TRANSLATE_NOOP("geometry", "Side a ; Side b ; Side c"),
                  {sideA, sideB, sideC},
                  {F::labelsquare, F::labelcircumference, F::labeldetermine},
                  hidden,
                  CardLabels{{QT_TRANSLATE_NOOP("geometry", "Side a="),
                              QT_TRANSLATE_NOOP("geometry", "Side b="),
                              QT_TRANSLATE_NOOP("geometry", "Side c=")},
                             {R::square, R::circumference},
                             CardDetermination::Caption},
                  {}},
                 {Method::TriangleByAngleA,
                  QT_TRANSLATE_NOOP("geometry", "A ; Side b ; Side c"),
                  {angleA, sideB, sideC},
                  {F::labelsquare, F::labelcircumference},
                  QT_TRANSLATE_NOOP("geometry", "( A < 180 )"),
                  CardLabels{{"A=", QT_TRANSLATE_NOOP("geometry", "Side b="),
                              QT_TRANSLATE_NOOP("geometry", "Side c=")},
                             {R::square, R::circumference}},
                  {}},
                 {Method::TriangleByAngleB,
                  QT_TRANSLATE_NOOP("geometry", "Side a ; B ; Side c"),
                  {sideA, angleB, sideC},
                  {F::labelsquare, F::labelcircumference},
                  QT_TRANSLATE_NOOP("geometry", "( B < 180 )"),
                  CardLabels{{QT_TRANSLATE_NOOP("geometry", "Side a="),
                              "B=", QT_TRANSLATE_NOOP("geometry", "Side c=")},
                             {R::square, R::circumference}},
                  {}},
                 {Method::TriangleByAngleC,
                  QT_TRANSLATE_NOOP("geometry", "Side a ; Side b ; C"),
                  {sideA, sideB, angleC},
                  {F::labelsquare, F::labelcircumference},
                  QT_TRANSLATE_NOOP("geometry", "( C < 180 )"),
                  CardLabels{{QT_TRANSLATE_NOOP("geometry", "Side a="),
                              QT_TRANSLATE_NOOP("geometry", "Side b="), "C="},
                             {R::square, R::circumference}},
                  {}},
             }},
            {Kind::RightTriangle,
             rules::rightTriangle,
             QT_TRANSLATE_NOOP("geometry", "RightTriangle"),
             QT_TRANSLATE_NOOP("geometry", "Triangle(RightTriangle)"),
             QT_TRANSLATE_NOOP("geometry", "Not a Triangle"),
             QT_TRANSLATE_NOOP("geometry", "RightTriangle"),
             QT_TRANSLATE_NOOP("geometry", "RightTriangle"),
             "Triangle-RightTriangle.jpg",
             "combomethodtrianglerighttriangle",
             true,
             {
                 {Method::RightTriangleBySides,
                  QT_TRANSLATE_NOOP("geometry", "Side a ; Side b ; Side c"),
                  {sideA, sideB, sideC},
                  {F::labelsquare, F::labelcircumference, F::labelhypotenuse},
                  QT_TRANSLATE_NOOP("geometry", "( Side a < Side c ; Side b < Side c )"),
                  CardLabels{{QT_TRANSLATE_NOOP("geometry", "Side a="),
                              QT_TRANSLATE_NOOP("geometry", "Side b="),
                              QT_TRANSLATE_NOOP("geometry", "Side c=")},
                             {R::square, R::circumference}},
                  {}},
                 {Method::RightTriangleBySideAndAngle,
                  QT_TRANSLATE_NOOP("geometry", "Side a ; A"),
                  {sideA, angleBAsA},
                  {F::labelsquare, F::labelcircumference, F::labelhypotenuse},
                  QT_TRANSLATE_NOOP("geometry", "( A < 90 )"),
                  CardLabels{{QT_TRANSLATE_NOOP("geometry", "Side a="), "A="}, {R::square, R::circumference}},
                  {}},
             }},
            {Kind::EquilateralTriangle,
             rules::equilateralTriangle,
             QT_TRANSLATE_NOOP("geometry", "EquilateralTriangle"),
             QT_TRANSLATE_NOOP("geometry", "Triangle(EquilateralTriangle)"),
             QT_TRANSLATE_NOOP("geometry", "Not a Triangle"),
             QT_TRANSLATE_NOOP("geometry", "EquilateralTriangle"),
             QT_TRANSLATE_NOOP("geometry", "EquilateralTriangle"),
             "Triangle-EquilateralTriangle.jpg",
             "combomethodtriangleequilateraltriangle",
             true,
             {
                 {Method::EquilateralTriangleBySides,
                  QT_TRANSLATE_NOOP("geometry", "Side a ; Side b ; Side c"),
                  {sideA, sideB, sideC},
                  {F::labelsquare, F::labelcircumference},
                  QT_TRANSLATE_NOOP("geometry", "Side a = Side b = Side c"),
                  CardLabels{{QT_TRANSLATE_NOOP("geometry", "Side a="),
                              QT_TRANSLATE_NOOP("geometry", "Side b="),
                              QT_TRANSLATE_NOOP("geometry", "Side c=")},
                             {R::square, R::circumference}},
                  SlotLinks{{{0, 1, 2}}, true}},
                 {Method::EquilateralTriangleByInscribedRadius,
                  QT_TRANSLATE_NOOP("geometry", "Side r"),
                  {sideSmallR},
                  {F::labelsquare, F::labelcircumference, F::labelside0a},
                  hidden,
                  CardLabels{{QT_TRANSLATE_NOOP("geometry", "Side r=")}, {R::square, R::circumference}},
                  SlotLinks{{{0, 1, 2}}, false}},
                 {Method::EquilateralTriangleByCircumscribedRadius,
                  QT_TRANSLATE_NOOP("geometry", "Side R"),
                  {sideBigRRow1},
                  {F::labelsquare, F::labelcircumference, F::labelside0a},
                  hidden,
                  CardLabels{{QT_TRANSLATE_NOOP("geometry", "Side R=")}, {R::square, R::circumference}},
                  SlotLinks{{{0, 1, 2}}, false}},
             }},
        }};
}

// The four quadrilateral kinds. RectangleBySides links slots 1 and 3 and slots 2 and 4, so typing
// side a also fills side c; it is the only row that sets noteHiddenOnMethodChoice.
// RectangleBySideAndDiagonal keeps those links although it shows two slots. Both rhombus methods
// use EqualSlots, so buildCard names a square when slot 1 equals slot 2, e.g. side 4 and height 4,
// or diagonals 6 and 6.
FamilyRow quadrilaterals()
{
    // The square methods link all four slots in one group with the Sqr(x) flags following, so one
    // typed side fills every slot. TrapeziumBySides links only slots 2 and 4, the sides its note
    // makes equal. TrapeziumByBasesAndHeight has one result, so its card gets the one-line height.
    return {
        "Squadrilateral",
        QT_TRANSLATE_NOOP("geometry", "Quadrilateral"),
        QT_TRANSLATE_NOOP("geometry", "Plane Geometry"),
        "comboquadrilateral",
        true,
        KeypadTarget::ActiveSlot,
        {
            {Kind::Rectangle,
             rules::rectangle,
             QT_TRANSLATE_NOOP("geometry", "Rectangle"),
             QT_TRANSLATE_NOOP("geometry", "Quadrilateral(Rectangle)"),
             QT_TRANSLATE_NOOP("geometry", "Not a Rectangle"),
             QT_TRANSLATE_NOOP("geometry", "Rectangle"),
             QString(),
             "Quadrilateral-Rectangle.jpg",
             "combomethodquadrilateralrectangle",
             true,
             {
                 {Method::RectangleBySides,
                  QT_TRANSLATE_NOOP("geometry", "Side a ; Side b ; Side c ; Side d"),
                  {sideA, sideB, sideC, sideD},
                  {F::labelsquare, F::labelcircumference, F::Labeldiagonal, F::labeldetermine},
                  QT_TRANSLATE_NOOP("geometry", "Side a = Side c ; Side b = Side d"),
                  CardLabels{
                      {QT_TRANSLATE_NOOP("geometry", "Side a="), QT_TRANSLATE_NOOP("geometry", "Side b="),
                       QT_TRANSLATE_NOOP("geometry", "Side c="), QT_TRANSLATE_NOOP("geometry", "Side d=")},
                      {R::square, R::circumference, R::diagonal},
                      CardDetermination::Caption},
                  SlotLinks{{{0, 2}, {1, 3}}},
                  true},
                 {Method::RectangleBySideAndDiagonal,
                  QT_TRANSLATE_NOOP("geometry", "Side a ; Diagonal"),
                  {sideA, diagonalRow2},
                  {F::labelsquare, F::labelcircumference, F::labelside0b},
                  QT_TRANSLATE_NOOP("geometry", "Side a = Side c ; Side b = Side d ( Side a < Side d' )"),
                  CardLabels{
                      {QT_TRANSLATE_NOOP("geometry", "Side a="), QT_TRANSLATE_NOOP("geometry", "Side d'=")},
                      {R::square, R::circumference, R::sideB}},
                  SlotLinks{{{0, 2}, {1, 3}}}},
             }},
            {Kind::Rhombus,
             rules::rhombus,
             QT_TRANSLATE_NOOP("geometry", "Rhombus"),
             QT_TRANSLATE_NOOP("geometry", "Quadrilateral(Rhombus)"),
             QT_TRANSLATE_NOOP("geometry", "Not a Rhombus"),
             QT_TRANSLATE_NOOP("geometry", "Rhombus"),
             QString(),
             "Quadrilateral-Rhombus.jpg",
             "combomethodquadrilateralrhombus",
             true,
             {
                 {Method::RhombusBySideAndHeight,
                  QT_TRANSLATE_NOOP("geometry", "Side a ; Side h"),
                  {sideA, sideHRow2},
                  {F::labelsquare, F::labelcircumference, F::labeldetermine},
                  hidden,
                  CardLabels{
                      {QT_TRANSLATE_NOOP("geometry", "Side a="), QT_TRANSLATE_NOOP("geometry", "Side h=")},
                      {R::square, R::circumference},
                      CardDetermination::EqualSlots},
                  {}},
                 {Method::RhombusByDiagonals,
                  QT_TRANSLATE_NOOP("geometry", "Side m ; Side n"),
                  {sideM, sideN},
                  {F::labelsquare, F::labelcircumference, F::labelside0a, F::labeldetermine},
                  hidden,
                  CardLabels{
                      {QT_TRANSLATE_NOOP("geometry", "Side m="), QT_TRANSLATE_NOOP("geometry", "Side n=")},
                      {R::square, R::circumference},
                      CardDetermination::EqualSlots},
                  {}},
             }},
            {Kind::Square,
             rules::square,
             QT_TRANSLATE_NOOP("geometry", "Square"),
             QT_TRANSLATE_NOOP("geometry", "Quadrilateral(Square)"),
             QT_TRANSLATE_NOOP("geometry", "Not a Square"),
             QT_TRANSLATE_NOOP("geometry", "Square"),
             QT_TRANSLATE_NOOP("geometry", "Square"),
             "Quadrilateral-Square.jpg",
             "combomethodquadrilateralsquare",
             true,
             {
                 {Method::SquareBySides,
                  QT_TRANSLATE_NOOP("geometry", "Side a ; Side b ; Side c ; Side d"),
                  {sideA, sideB, sideC, sideD},
                  {F::labelsquare, F::labelcircumference, F::Labeldiagonal},
                  QT_TRANSLATE_NOOP("geometry", "Side a = Side b = Side c = Side d"),
                  CardLabels{
                      {QT_TRANSLATE_NOOP("geometry", "Side a="), QT_TRANSLATE_NOOP("geometry", "Side b="),
                       QT_TRANSLATE_NOOP("geometry", "Side c="), QT_TRANSLATE_NOOP("geometry", "Side d=")},
                      {R::square, R::circumference, R::diagonal}},
                  SlotLinks{{{0, 1, 2, 3}}}},
                 {Method::SquareByDiagonal,
                  QT_TRANSLATE_NOOP("geometry", "Diagonal"),
                  {diagonalRow1},
                  {F::labelsquare, F::labelcircumference, F::labelside0a},
                  hidden,
                  CardLabels{{QT_TRANSLATE_NOOP("geometry", "Side d'=")},
                             {R::square, R::circumference, R::sideA}},
                  SlotLinks{{{0, 1, 2, 3}}}},
                 {Method::SquareByInscribedRadius,
                  QT_TRANSLATE_NOOP("geometry", "Side r"),
                  {sideSmallR},
                  {F::labelsquare, F::labelcircumference, F::Labeldiagonal, F::labelside0a},
                  hidden,
                  CardLabels{{QT_TRANSLATE_NOOP("geometry", "Side r=")},
                             {R::square, R::circumference, R::diagonal, R::sideA}},
                  SlotLinks{{{0, 1, 2, 3}}}},
                 {Method::SquareByCircumscribedRadius,
                  QT_TRANSLATE_NOOP("geometry", "Side R"),
                  {sideBigRRow1},
                  {F::labelsquare, F::labelcircumference, F::Labeldiagonal, F::labelside0a},
                  hidden,
                  CardLabels{{QT_TRANSLATE_NOOP("geometry", "Side R=")},
                             {R::square, R::circumference, R::diagonal, R::sideA}},
                  SlotLinks{{{0, 1, 2, 3}}}},
             }},
            {Kind::Trapezium,
             rules::trapezium,
             QT_TRANSLATE_NOOP("geometry", "Trapezium"),
             QT_TRANSLATE_NOOP("geometry", "Quadrilateral(Trapezium)"),
             QT_TRANSLATE_NOOP("geometry", "Not a Trapezium"),
             QT_TRANSLATE_NOOP("geometry", "Trapezium"),
             QString(),
             "Quadrilateral-Trapezium.jpg",
             "combomethodquadrilateraltrapezium",
             true,
             {
                 // Listed as "Side b" while the second slot is captioned "Side c": both shown as they stand.
                 {Method::TrapeziumByBasesAndHeight,
                  QT_TRANSLATE_NOOP("geometry", "Side a ; Side b ; Side h"),
                  {sideA, sideCRow2, sideHRow3},
                  {F::labelsquare},
                  hidden,
                  CardLabels{{QT_TRANSLATE_NOOP("geometry", "Side a="),
                              QT_TRANSLATE_NOOP("geometry", "Side c="),
                              QT_TRANSLATE_NOOP("geometry", "Side h=")},
                             {R::square}},
                  {}},
                 {Method::TrapeziumBySides,
                  QT_TRANSLATE_NOOP("geometry", "Side a ; Side b ; Side c ; Side d"),
                  {sideA, sideB, sideC, sideD},
                  {F::labelsquare, F::labelcircumference},
                  QT_TRANSLATE_NOOP("geometry", "Side b = Side d ( Side a > Side c )"),
                  CardLabels{
                      {QT_TRANSLATE_NOOP("geometry", "Side a="), QT_TRANSLATE_NOOP("geometry", "Side b="),
                       QT_TRANSLATE_NOOP("geometry", "Side c="), QT_TRANSLATE_NOOP("geometry", "Side d=")},
                      {R::square, R::circumference}},
                  SlotLinks{{{1, 3}}}},
             }},
        }};
}

// Circle and sector. The keypad of this family always writes to the first slot, whichever slot is
// active. The sector's method list does not handle selection, unlike the circle's.
FamilyRow circles()
{
    // Each circle method lists on the card the one of radius and diameter that was not typed,
    // after area and circumference; its card input label is Side r= or Side d=. The sector uses
    // Caption determination, so a Determine line appears only when the field names the circle or
    // the sector.
    return {"Scircle",
            QT_TRANSLATE_NOOP("geometry", "Circle"),
            QT_TRANSLATE_NOOP("geometry", "Plane Geometry"),
            "combocircle",
            true,
            KeypadTarget::FirstSlot,
            {
                {Kind::Circle,
                 rules::circle,
                 QT_TRANSLATE_NOOP("geometry", "Circle"),
                 QT_TRANSLATE_NOOP("geometry", "Circle(Circle)"),
                 QT_TRANSLATE_NOOP("geometry", "Not a Circle"),
                 QT_TRANSLATE_NOOP("geometry", "Circle"),
                 QT_TRANSLATE_NOOP("geometry", "Circle"),
                 "Circle-Circle.jpg",
                 "combomethodcirclecircle",
                 true,
                 {
                     {Method::CircleByRadius,
                      QT_TRANSLATE_NOOP("geometry", "Radius"),
                      {radius},
                      {F::labelsquare, F::labelcircumference, F::Labeldiameter},
                      hidden,
                      CardLabels{{QT_TRANSLATE_NOOP("geometry", "Side r=")},
                                 {R::square, R::circumference, R::diameter}},
                      {}},
                     {Method::CircleByDiameter,
                      QT_TRANSLATE_NOOP("geometry", "Diameter"),
                      {diameter},
                      {F::labelsquare, F::labelcircumference, F::labelradius},
                      hidden,
                      CardLabels{{QT_TRANSLATE_NOOP("geometry", "Side d=")},
                                 {R::square, R::circumference, R::radius}},
                      {}},
                 }},
                {Kind::Sector,
                 rules::sector,
                 QT_TRANSLATE_NOOP("geometry", "Sector"),
                 QT_TRANSLATE_NOOP("geometry", "Circle(Sector)"),
                 QT_TRANSLATE_NOOP("geometry", "Not a Sector"),
                 QT_TRANSLATE_NOOP("geometry", "Sector"),
                 QString(),
                 "Circle-Sector.jpg",
                 "combomethodcirclesector",
                 false,
                 {
                     {Method::SectorByRadiusAndAngle,
                      QT_TRANSLATE_NOOP("geometry", "Radius ; Central Angle"),
                      {radius, centralAngle},
                      {F::labelsquare, F::labelcircumference, F::Labelarclength, F::labeldetermine},
                      hidden,
                      CardLabels{{QT_TRANSLATE_NOOP("geometry", "Side r="),
                                  QT_TRANSLATE_NOOP("geometry", "Central Angle=")},
                                 {R::square, R::circumference, R::arcLength},
                                 CardDetermination::Caption},
                      {}},
                 }},
            }};
}

// Cuboid and cube. Neither method list handles selection. Their result rows begin with volume,
// surface area and basal area instead of area and circumference.
FamilyRow cuboids()
{
    // CuboidBySides adds labeldetermine with Caption determination, and the cube carries a
    // determinedAs text, so a cuboid whose field names the cube shows the cube's picture on its
    // card. CubeBySides links slots 1 to 3, so one side fills all three; its third caption reads
    // Height while the card writes Side h=.
    return {"Scuboid",
            QT_TRANSLATE_NOOP("geometry", "Cuboid"),
            QT_TRANSLATE_NOOP("geometry", "Solid Geometry"),
            "combocuboid",
            true,
            KeypadTarget::ActiveSlot,
            {
                {Kind::Cuboid,
                 rules::cuboid,
                 QT_TRANSLATE_NOOP("geometry", "Cuboid"),
                 QT_TRANSLATE_NOOP("geometry", "Cuboid(Cuboid)"),
                 QT_TRANSLATE_NOOP("geometry", "Not a Cuboid"),
                 QT_TRANSLATE_NOOP("geometry", "Cuboid"),
                 QString(),
                 "Cuboid-Cuboid.jpg",
                 "combomethodcuboidcuboid",
                 false,
                 {
                     {Method::CuboidBySides,
                      QT_TRANSLATE_NOOP("geometry", "Side a ; Side b ; Height"),
                      {sideA, sideB, heightRow3},
                      {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labeldetermine},
                      hidden,
                      CardLabels{{QT_TRANSLATE_NOOP("geometry", "Side a="),
                                  QT_TRANSLATE_NOOP("geometry", "Side b="),
                                  QT_TRANSLATE_NOOP("geometry", "Side h=")},
                                 {R::volume, R::surfaceArea, R::basalArea},
                                 CardDetermination::Caption},
                      {}},
                 }},
                {Kind::Cube,
                 rules::cube,
                 QT_TRANSLATE_NOOP("geometry", "Cube"),
                 QT_TRANSLATE_NOOP("geometry", "Cuboid(Cube)"),
                 QT_TRANSLATE_NOOP("geometry", "Not a Cube"),
                 QT_TRANSLATE_NOOP("geometry", "Cube"),
                 QT_TRANSLATE_NOOP("geometry", "Cube"),
                 "Cuboid-Cube.jpg",
                 "combomethodcuboidcube",
                 false,
                 {
                     {Method::CubeBySides,
                      QT_TRANSLATE_NOOP("geometry", "Side a ; Side b ; Height"),
                      {sideA, sideB, heightRow3},
                      {F::labelvolume, F::labelsurfacearea, F::labelbasalarea},
                      QT_TRANSLATE_NOOP("geometry", "Side a = Side b = Side h"),
                      CardLabels{{QT_TRANSLATE_NOOP("geometry", "Side a="),
                                  QT_TRANSLATE_NOOP("geometry", "Side b="),
                                  QT_TRANSLATE_NOOP("geometry", "Side h=")},
                                 {R::volume, R::surfaceArea, R::basalArea}},
                      SlotLinks{{{0, 1, 2}}}},
                 }},
            }};
}

// The circular cylinder, the only kind of its family. From this family on, the family list does
// not handle selection, and each title equals its entry instead of the Family(Kind) form used
// above. The launcher caption keeps its runs of spaces as stored.
FamilyRow circularCylinders()
{
    // The window's fourth result row holds the diameter or the radius that was not typed, but
    // neither card lists it, so these cards stop at three lines.
    return {"Scircularcylinder",
            QT_TRANSLATE_NOOP("geometry", "      Circular                Cylinder"),
            QT_TRANSLATE_NOOP("geometry", "Solid Geometry"),
            "combocircularcylinder",
            false,
            KeypadTarget::ActiveSlot,
            {
                {Kind::CircularCylinder,
                 rules::circularCylinder,
                 QT_TRANSLATE_NOOP("geometry", "Circular Cylinder"),
                 QT_TRANSLATE_NOOP("geometry", "Circular Cylinder"),
                 QT_TRANSLATE_NOOP("geometry", "Not a Circular Cylinder"),
                 QT_TRANSLATE_NOOP("geometry", "Circular Cylinder"),
                 QString(),
                 "Circular Cylinder.jpg",
                 "combomethodcircularcylinder",
                 true,
                 {
                     {Method::CircularCylinderByRadius,
                      QT_TRANSLATE_NOOP("geometry", "Radius ; Height"),
                      {radius, heightRow2},
                      {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::Labeldiameter},
                      hidden,
                      CardLabels{{QT_TRANSLATE_NOOP("geometry", "Side r="),
                                  QT_TRANSLATE_NOOP("geometry", "Side h=")},
                                 {R::volume, R::surfaceArea, R::basalArea}},
                      {}},
                     {Method::CircularCylinderByDiameter,
                      QT_TRANSLATE_NOOP("geometry", "Diameter ; Height"),
                      {diameter, heightRow2},
                      {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labelradius},
                      hidden,
                      CardLabels{{QT_TRANSLATE_NOOP("geometry", "Side d="),
                                  QT_TRANSLATE_NOOP("geometry", "Side h=")},
                                 {R::volume, R::surfaceArea, R::basalArea}},
                      {}},
                 }},
            }};
}

// Five cone methods, each pairing two of radius, diameter, height and generatrix. The fourth
// result row is whichever of generatrix, height or radius is computed, and every card lists it as
// its fourth line.
FamilyRow circularCones()
{
    // Only the three methods that take a generatrix show a note, each comparing the generatrix
    // with the other slot. The two height methods pass hidden.
    return {"Scircularcone",
            QT_TRANSLATE_NOOP("geometry", "Circular Cone"),
            QT_TRANSLATE_NOOP("geometry", "Solid Geometry"),
            "combocircularcone",
            false,
            KeypadTarget::ActiveSlot,
            {
                {Kind::CircularCone,
                 rules::circularCone,
                 QT_TRANSLATE_NOOP("geometry", "Circular Cone"),
                 QT_TRANSLATE_NOOP("geometry", "Circular Cone"),
                 QT_TRANSLATE_NOOP("geometry", "Not a Circular Cone"),
                 QT_TRANSLATE_NOOP("geometry", "Circular Cone"),
                 QString(),
                 "Circular Cone.jpg",
                 "combomethodcircularcone",
                 true,
                 {
                     {Method::CircularConeByRadiusAndHeight,
                      QT_TRANSLATE_NOOP("geometry", "Radius ; Height"),
                      {radius, heightRow2},
                      {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labelgeneratrix},
                      hidden,
                      CardLabels{{QT_TRANSLATE_NOOP("geometry", "Side r="),
                                  QT_TRANSLATE_NOOP("geometry", "Side h=")},
                                 {R::volume, R::surfaceArea, R::basalArea, R::generatrix}},
                      {}},
                     {Method::CircularConeByDiameterAndHeight,
                      QT_TRANSLATE_NOOP("geometry", "Diameter ; Height"),
                      {diameter, heightRow2},
                      {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labelgeneratrix},
                      hidden,
                      CardLabels{{QT_TRANSLATE_NOOP("geometry", "Side d="),
                                  QT_TRANSLATE_NOOP("geometry", "Side h=")},
                                 {R::volume, R::surfaceArea, R::basalArea, R::generatrix}},
                      {}},
                     {Method::CircularConeByRadiusAndGeneratrix,
                      QT_TRANSLATE_NOOP("geometry", "Radius ; Generatrix"),
                      {radius, generatrixRow2},
                      {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labelside0h},
                      QT_TRANSLATE_NOOP("geometry", "( Side r < Side l )"),
                      CardLabels{{QT_TRANSLATE_NOOP("geometry", "Side r="),
                                  QT_TRANSLATE_NOOP("geometry", "Side l=")},
                                 {R::volume, R::surfaceArea, R::basalArea, R::height}},
                      {}},
                     {Method::CircularConeByDiameterAndGeneratrix,
                      QT_TRANSLATE_NOOP("geometry", "Diameter ; Generatrix"),
                      {diameter, generatrixRow2},
                      {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labelside0h},
                      QT_TRANSLATE_NOOP("geometry", "( Side d / 2 < Side l )"),
                      CardLabels{{QT_TRANSLATE_NOOP("geometry", "Side d="),
                                  QT_TRANSLATE_NOOP("geometry", "Side l=")},
                                 {R::volume, R::surfaceArea, R::basalArea, R::height}},
                      {}},
                     {Method::CircularConeByHeightAndGeneratrix,
                      QT_TRANSLATE_NOOP("geometry", "Height ; Generatrix"),
                      {heightRow1, generatrixRow2},
                      {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labelradius},
                      QT_TRANSLATE_NOOP("geometry", "( Side h < Side l )"),
                      CardLabels{{QT_TRANSLATE_NOOP("geometry", "Side h="),
                                  QT_TRANSLATE_NOOP("geometry", "Side l=")},
                                 {R::volume, R::surfaceArea, R::basalArea, R::radius}},
                      {}},
                 }},
            }};
}

// The frustum, given two radii and either a height or a generatrix. Both methods show the note (
// Side r < Side R ).
FamilyRow conicalFrustums()
{
    // Side r and Side R take rows 1 and 2 through sideSmallR and sideBigRRow2. The third slot is
    // heightRow3 or generatrixRow3, and whichever of generatrix and height is computed becomes the
    // fourth result and the card's fourth line.
    return {"Sfrustumofacone",
            QT_TRANSLATE_NOOP("geometry", "   Frustum of a              Cone"),
            QT_TRANSLATE_NOOP("geometry", "Solid Geometry"),
            "combofrustumofacone",
            false,
            KeypadTarget::ActiveSlot,
            {
                {Kind::FrustumOfACone,
                 rules::frustumOfACone,
                 QT_TRANSLATE_NOOP("geometry", "Frustum of a Cone"),
                 QT_TRANSLATE_NOOP("geometry", "Frustum of a Cone"),
                 QT_TRANSLATE_NOOP("geometry", "Not a Frustum of a Cone"),
                 QT_TRANSLATE_NOOP("geometry", "Frustum of a Cone"),
                 QString(),
                 "Frustum of a Cone.jpg",
                 "combomethodfrustumofacone",
                 true,
                 {
                     {Method::FrustumOfAConeByHeight,
                      QT_TRANSLATE_NOOP("geometry", "Side r ; Side R ; Height"),
                      {sideSmallR, sideBigRRow2, heightRow3},
                      {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labelgeneratrix},
                      QT_TRANSLATE_NOOP("geometry", "( Side r < Side R )"),
                      CardLabels{{QT_TRANSLATE_NOOP("geometry", "Side r="),
                                  QT_TRANSLATE_NOOP("geometry", "Side R="),
                                  QT_TRANSLATE_NOOP("geometry", "Side h=")},
                                 {R::volume, R::surfaceArea, R::basalArea, R::generatrix}},
                      {}},
                     {Method::FrustumOfAConeByGeneratrix,
                      QT_TRANSLATE_NOOP("geometry", "Side r ; Side R ; Generatrix"),
                      {sideSmallR, sideBigRRow2, generatrixRow3},
                      {F::labelvolume, F::labelsurfacearea, F::labelbasalarea, F::labelside0h},
                      QT_TRANSLATE_NOOP("geometry", "( Side r < Side R )"),
                      CardLabels{{QT_TRANSLATE_NOOP("geometry", "Side r="),
                                  QT_TRANSLATE_NOOP("geometry", "Side R="),
                                  QT_TRANSLATE_NOOP("geometry", "Side l=")},
                                 {R::volume, R::surfaceArea, R::basalArea, R::height}},
                      {}},
                 }},
            }};
}

// The sphere, whose keypad writes to the first slot, as the circle's does.
FamilyRow globes()
{
    // Its two methods mirror the circle's, with volume and surface area in place of area and
    // circumference. The card's third line is the one of radius and diameter that was not typed.
    return {"Sglobe",
            QT_TRANSLATE_NOOP("geometry", "Sphere"),
            QT_TRANSLATE_NOOP("geometry", "Solid Geometry"),
            "comboglobe",
            false,
            KeypadTarget::FirstSlot,
            {
                {Kind::Sphere,
                 rules::sphere,
                 QT_TRANSLATE_NOOP("geometry", "Sphere"),
                 QT_TRANSLATE_NOOP("geometry", "Sphere"),
                 QT_TRANSLATE_NOOP("geometry", "Not a Sphere"),
                 QT_TRANSLATE_NOOP("geometry", "Sphere"),
                 QString(),
                 "Sphere.jpg",
                 "combomethodglobe",
                 true,
                 {
                     {Method::SphereByRadius,
                      QT_TRANSLATE_NOOP("geometry", "Radius"),
                      {radius},
                      {F::labelvolume, F::labelsurfacearea, F::Labeldiameter},
                      hidden,
                      CardLabels{{QT_TRANSLATE_NOOP("geometry", "Side r=")},
                                 {R::volume, R::surfaceArea, R::diameter}},
                      {}},
                     {Method::SphereByDiameter,
                      QT_TRANSLATE_NOOP("geometry", "Diameter"),
                      {diameter},
                      {F::labelvolume, F::labelsurfacearea, F::labelradius},
                      hidden,
                      CardLabels{{QT_TRANSLATE_NOOP("geometry", "Side d=")},
                                 {R::volume, R::surfaceArea, R::radius}},
                      {}},
                 }},
            }};
}

} // namespace

// Each family function's rows are built once, on the first call; function-local static
// initialisation is thread-safe in C++11 and later. The order here must match the family indexes,
// and every place the lookups in catalogue.cpp find follows from it.
const std::array<FamilyRow, familyCount>& catalogue()
{
    // Built on first use: one row a family, in the order of the family indexes.
    static const std::array<FamilyRow, familyCount> rows = {
        triangles(),         quadrilaterals(), circles(),         cuboids(),
        circularCylinders(), circularCones(),  conicalFrustums(), globes()};
    return rows;
}

} // namespace geometry
