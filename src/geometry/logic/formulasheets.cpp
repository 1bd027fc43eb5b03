/*
 * Builds the text of the eight formula sheets and flattens one sheet into plain lines. A sheet has
 * a title, a note and columns; a column holds sections and a list of picture file names; a section
 * names a figure kind, the values it starts from and its lines. The helpers f, valid and remark
 * tag each line as a formula, a condition or a remark. formulaSheets builds every sheet once, in
 * formulaTable's order, and formulaSheetText turns one into strings, leaving the pictures out.
 */
#include "geometry/logic/formulasheets.h"

namespace geometry {
namespace {

using Sections = std::vector<FormulaSection>;

// The optional comment is kept apart from the text; formulaSheetText adds it in parentheses, so
// f("L = θ · π · r / 180", "arc length") prints as "L = θ · π · r / 180 (arc length)".
FormulaLine f(const QString& text, const QString& comment = {})
{
    return {FormulaLine::Role::Formula, text, comment};
}

// The prefix has two spaces, which formulaSheetText's simplified() cuts to one, so valid("r > 0")
// prints as "Valid when r > 0". Condition lines never carry a comment.
FormulaLine valid(const QString& text)
{
    return {FormulaLine::Role::Condition, QStringLiteral("Valid when  ") + text, {}};
}

// A remark has no prefix and no comment; the sheets use it for letter legends and for the
// "Determine:" rules that name a more special kind.
FormulaLine remark(const QString& text)
{
    return {FormulaLine::Role::Remark, text, {}};
}

// Appended to the notes of the circle, cylinder, frustum and sphere sheets, and the whole note of
// the cone sheet.
const QString piNote = QStringLiteral("π = 3.14159265358979");

// Two columns: the left for a general triangle given three sides, an angle with two sides, or
// side, angle, side; the right for the right and equilateral triangles. Only the left column
// carries pictures, one per kind.
FormulaSheet triangleSheet()
{
    Sections left{
        {QStringLiteral("Triangle"),
         QStringLiteral("Side a ; Side b ; Side c"),
         {f(QStringLiteral("p = (a + b + c) / 2")),
          f(QStringLiteral("S = √( p (p − a)(p − b)(p − c) )"), QStringLiteral("Heron's formula")),
          f(QStringLiteral("C = a + b + c")),
          valid(QStringLiteral("a + b > c ;  a + c > b ;  b + c > a ;  a, b, c > 0")),
          remark(QStringLiteral("Determine:  a² + b² = c²  (any order of the sides)  →  RightTriangle")),
          remark(QStringLiteral("Determine:  a = b = c  →  EquilateralTriangle"))}},
        {QStringLiteral("Triangle"),
         QStringLiteral("A ; Side b ; Side c"),
         {f(QStringLiteral("S = ½ · b · c · sin A")),
          f(QStringLiteral("a = √( b² + c² − 2 · b · c · cos A )"), QStringLiteral("law of cosines")),
          f(QStringLiteral("C = a + b + c")), valid(QStringLiteral("0 < A < 180 ;  b > 0 ;  c > 0"))}},
        {QStringLiteral("Triangle"),
         QStringLiteral("Side a ; B ; Side c   or   Side a ; Side b ; C"),
         {f(QStringLiteral("S = ½ · a · c · sin B"), QStringLiteral("or  S = ½ · a · b · sin C")),
          f(QStringLiteral("b = √( a² + c² − 2 · a · c · cos B )")),
          f(QStringLiteral("c = √( a² + b² − 2 · a · b · cos C )")), f(QStringLiteral("C = a + b + c")),
          valid(QStringLiteral("0 < B < 180  (0 < C < 180) ;  the two sides > 0"))}},
    };
    // A kind appears once per set of given values, e.g. a right triangle from three sides or from
    // the leg a and the angle A.
    Sections right{
        {QStringLiteral("RightTriangle"),
         QStringLiteral("Side a ; Side b ; Side c"),
         {remark(QStringLiteral("a, b: the legs;  c: the hypotenuse H")),
          f(QStringLiteral("H = c = √( a² + b² )")),
          f(QStringLiteral("a = √( c² − b² ) ;   b = √( c² − a² )"), QStringLiteral("a missing side")),
          f(QStringLiteral("S = √( p (p − a)(p − b)(p − c) ) = ½ · a · b")),
          f(QStringLiteral("C = a + b + c")), valid(QStringLiteral("a < c ;  b < c ;  a, b, c > 0"))}},
        {QStringLiteral("RightTriangle"),
         QStringLiteral("Side a ; A"),
         {remark(QStringLiteral("a: the leg opposite the angle A")),
          f(QStringLiteral("S = a² / (2 · tan A)")),
          f(QStringLiteral("H = c = a / sin A ;   b = √( c² − a² )")),
          f(QStringLiteral("C = a + a / sin A + √( a² / sin²A − a² )")),
          valid(QStringLiteral("0 < A < 90 ;  a > 0"))}},
        {QStringLiteral("EquilateralTriangle"),
         QStringLiteral("Side a ; Side b ; Side c"),
         {f(QStringLiteral("S = √( p (p − a)(p − b)(p − c) ) = √3 · a² / 4")),
          f(QStringLiteral("C = a + b + c = 3a")), valid(QStringLiteral("a = b = c > 0"))}},
        {QStringLiteral("EquilateralTriangle"),
         QStringLiteral("Side r  (inscribed circle)    Side R  (circumscribed circle)"),
         {f(QStringLiteral("r:   a = 2√3 · r ;   S = 3√3 · r² ;   C = 6√3 · r")),
          f(QStringLiteral("R:   a = √3 · R ;   S = 3√3 · R² / 4 ;   C = 3√3 · R")),
          valid(QStringLiteral("r > 0  (R > 0)"))}},
    };
    // The sheet is {title, note, columns} and each column {sections, pictures}; the right column
    // passes an empty picture list.
    return {QStringLiteral("Formula for Triangle"),
            QStringLiteral("S: area   C: perimeter   A, B, C: angles in degrees"),
            {{left,
              {QStringLiteral("Triangle-Triangle.jpg"), QStringLiteral("Triangle-RightTriangle.jpg"),
               QStringLiteral("Triangle-EquilateralTriangle.jpg")}},
             {right, {}}}};
}

// Rectangle and rhombus share the first column, the square fills the second and the trapezium the
// third, which holds all four pictures.
FormulaSheet quadrilateralSheet()
{
    Sections first{
        {QStringLiteral("Rectangle"),
         QStringLiteral("Side a ; Side b ; Side c ; Side d"),
         {remark(QStringLiteral("a = c ;  b = d ;  d': the diagonal")), f(QStringLiteral("S = a · b")),
          f(QStringLiteral("C = a + a + b + b = 2(a + b)")), f(QStringLiteral("d' = √( a² + b² )")),
          valid(QStringLiteral("a > 0 ;  b > 0")), remark(QStringLiteral("Determine:  a = b  →  Square"))}},
        {QStringLiteral("Rectangle"),
         QStringLiteral("Side a ; Diagonal"),
         {f(QStringLiteral("b = √( d'² − a² )")), f(QStringLiteral("S = a · b")),
          f(QStringLiteral("C = 2a + 2b")), valid(QStringLiteral("0 < a < d'"))}},
        {QStringLiteral("Rhombus"),
         QStringLiteral("Side a ; Side h"),
         {remark(QStringLiteral("h: the height on the side a")),
          f(QStringLiteral("C = 4a"), QStringLiteral("a > 0")),
          f(QStringLiteral("S = a · h"), QStringLiteral("a > 0 and h > 0")),
          remark(QStringLiteral("Determine:  a = h  →  Square"))}},
        {QStringLiteral("Rhombus"),
         QStringLiteral("Side m ; Side n"),
         {remark(QStringLiteral("m, n: the diagonals")), f(QStringLiteral("S = m · n / 2")),
          f(QStringLiteral("a = √( (m / 2)² + (n / 2)² )")),
          f(QStringLiteral("C = 4 · √( m² / 4 + n² / 4 ) = 4a")), valid(QStringLiteral("m > 0 ;  n > 0")),
          remark(QStringLiteral("Determine:  m = n  →  Square"))}},
    };
    Sections second{
        {QStringLiteral("Square"),
         QStringLiteral("Side a ; Side b ; Side c ; Side d"),
         {remark(QStringLiteral("a = b = c = d ;  d': the diagonal")), f(QStringLiteral("S = a · b = a²")),
          f(QStringLiteral("C = a + b + c + d = 4a")), f(QStringLiteral("d' = √( a² + b² ) = √2 · a")),
          valid(QStringLiteral("a > 0"))}},
        {QStringLiteral("Square"),
         QStringLiteral("Diagonal"),
         {f(QStringLiteral("S = d'² / 2")), f(QStringLiteral("C = 2√2 · d'")),
          f(QStringLiteral("a = √2 · d' / 2")), valid(QStringLiteral("d' > 0"))}},
        {QStringLiteral("Square"),
         QStringLiteral("Side r   (inscribed circle)"),
         {f(QStringLiteral("S = 4r² ;   C = 8r")), f(QStringLiteral("d' = 2√2 · r ;   a = 2r")),
          valid(QStringLiteral("r > 0"))}},
        {QStringLiteral("Square"),
         QStringLiteral("Side R   (circumscribed circle)"),
         {f(QStringLiteral("S = 2R² ;   C = 4√2 · R")), f(QStringLiteral("d' = 2R ;   a = √2 · R")),
          valid(QStringLiteral("R > 0"))}},
    };
    // The trapezium's k formula is split over two formula lines; the second starts with spaces and
    // "·" to read as a continuation.
    Sections third{
        {QStringLiteral("Trapezium"),
         QStringLiteral("Side a ; Side b ; Side h"),
         {remark(QStringLiteral("a ∥ c: the parallel sides;  h: the height")),
          f(QStringLiteral("S = (a + c) · h / 2")), valid(QStringLiteral("a > 0 ;  c > 0 ;  h > 0"))}},
        {QStringLiteral("Trapezium"),
         QStringLiteral("Side a ; Side b ; Side c ; Side d"),
         {remark(QStringLiteral("a ∥ c: the parallel sides;  b, d: the legs")),
          f(QStringLiteral("S = (a + c) / (4(a − c)) · √k")),
          f(QStringLiteral("k = (a + b − c + d)(a − b − c + d)")),
          f(QStringLiteral("      · (a + b − c − d)(b − a + c + d)")), f(QStringLiteral("C = a + b + c + d")),
          valid(QStringLiteral("b = d ;  a > c ;  b + c + d > a")), valid(QStringLiteral("a, b, c, d > 0"))}},
    };
    // The first two columns pass an empty picture list.
    return {QStringLiteral("Formula for Quadrilateral"),
            QStringLiteral("S: area   C: perimeter   d': diagonal"),
            {{first, {}},
             {second, {}},
             {third,
              {QStringLiteral("Quadrilateral-Rectangle.jpg"), QStringLiteral("Quadrilateral-Rhombus.jpg"),
               QStringLiteral("Quadrilateral-Square.jpg"), QStringLiteral("Quadrilateral-Trapezium.jpg")}}}};
}

// The circle and the sector each take a column, and the third column holds no sections at all,
// only the two pictures.
FormulaSheet circleSheet()
{
    Sections circle{{QStringLiteral("Circle"),
                     QStringLiteral("Radius"),
                     {f(QStringLiteral("S = π · r²")), f(QStringLiteral("C = 2π · r")),
                      f(QStringLiteral("d = 2r")), valid(QStringLiteral("r > 0"))}},
                    {QStringLiteral("Circle"),
                     QStringLiteral("Diameter"),
                     {f(QStringLiteral("r = d / 2")), f(QStringLiteral("S = π · (d / 2)²")),
                      f(QStringLiteral("C = π · d")), valid(QStringLiteral("d > 0"))}}};
    Sections sector{{QStringLiteral("Sector"),
                     QStringLiteral("Radius ; Central Angle"),
                     {f(QStringLiteral("S = θ · π · r² / 360")),
                      f(QStringLiteral("L = θ · π · r / 180"), QStringLiteral("arc length")),
                      f(QStringLiteral("C = L + 2r")), valid(QStringLiteral("r > 0 ;  0 < θ ≤ 360")),
                      remark(QStringLiteral("Determine:  θ = 360  →  Circle"))}}};
    // formulaSheetText reads sections only, so the third column, with empty Sections, adds no
    // text.
    return {QStringLiteral("Formula for Circle"),
            QStringLiteral("θ: central angle in degrees   ") + piNote,
            {{circle, {}},
             {sector, {}},
             {{}, {QStringLiteral("Circle-Circle.jpg"), QStringLiteral("Circle-Sector.jpg")}}}};
}

// The cube section writes each result in the cuboid's form and then reduced to one side, e.g. V =
// a · b · h = a³.
FormulaSheet cuboidSheet()
{
    Sections cuboid{{QStringLiteral("Cuboid"),
                     QStringLiteral("Side a ; Side b ; Height"),
                     {f(QStringLiteral("V = a · b · h")), f(QStringLiteral("S = 2(a · h + a · b + b · h)")),
                      f(QStringLiteral("s = a · b"), QStringLiteral("base area")),
                      valid(QStringLiteral("a > 0 ;  b > 0 ;  h > 0")),
                      remark(QStringLiteral("Determine:  a = b = h  →  Cube"))}}};
    Sections cube{
        {QStringLiteral("Cube"),
         QStringLiteral("Side a ; Side b ; Height"),
         {f(QStringLiteral("V = a · b · h = a³")), f(QStringLiteral("S = 2(a · h + a · b + b · h) = 6a²")),
          f(QStringLiteral("s = a · b = a²"), QStringLiteral("base area")),
          valid(QStringLiteral("a = b = h > 0"))}}};
    return {QStringLiteral("Formula for Cuboid"),
            QStringLiteral("V: volume   S: surface area   s: base area"),
            {{cuboid, {}},
             {cube, {}},
             {{}, {QStringLiteral("Cuboid-Cuboid.jpg"), QStringLiteral("Cuboid-Cube.jpg")}}}};
}

// One section from the radius, one from the diameter, each in its own column, and a third column
// holding only the picture.
FormulaSheet cylinderSheet()
{
    Sections radius{{QStringLiteral("Circular Cylinder"),
                     QStringLiteral("Radius ; Height"),
                     {f(QStringLiteral("V = π · r² · h")), f(QStringLiteral("S = 2π · r · (r + h)")),
                      f(QStringLiteral("s = π · r² ;   d = 2r")), valid(QStringLiteral("r > 0 ;  h > 0"))}}};
    Sections diameter{{QStringLiteral("Circular Cylinder"),
                       QStringLiteral("Diameter ; Height"),
                       {f(QStringLiteral("r = d / 2 ;   V = π · (d / 2)² · h")),
                        f(QStringLiteral("S = 2π · (d / 2) · (d / 2 + h)")),
                        f(QStringLiteral("s = π · (d / 2)²")), valid(QStringLiteral("d > 0 ;  h > 0"))}}};
    return {QStringLiteral("Formula for Circular Cylinder"),
            QStringLiteral("V: volume   S: surface area   s: base area   ") + piNote,
            {{radius, {}}, {diameter, {}}, {{}, {QStringLiteral("Circular Cylinder.jpg")}}}};
}

// Three columns of two sections each: radius or diameter with the height, radius or diameter with
// the generatrix, then height with generatrix beside a legend.
FormulaSheet coneSheet()
{
    Sections first{
        {QStringLiteral("Circular Cone"),
         QStringLiteral("Radius ; Height"),
         {f(QStringLiteral("ℓ = √( r² + h² )")), f(QStringLiteral("V = π · r² · h / 3")),
          f(QStringLiteral("S = π · r · (r + ℓ)")), f(QStringLiteral("s = π · r²")),
          valid(QStringLiteral("r > 0 ;  h > 0"))}},
        {QStringLiteral("Circular Cone"),
         QStringLiteral("Diameter ; Height"),
         {f(QStringLiteral("ℓ = √( (d / 2)² + h² )")), f(QStringLiteral("V = π · h · d² / 12")),
          f(QStringLiteral("S = π · d / 2 · (d / 2 + ℓ)")), f(QStringLiteral("s = π · d² / 4")),
          valid(QStringLiteral("d > 0 ;  h > 0"))}},
    };
    Sections second{
        {QStringLiteral("Circular Cone"),
         QStringLiteral("Radius ; Generatrix"),
         {f(QStringLiteral("h = √( ℓ² − r² )")), f(QStringLiteral("V = π · r² · h / 3")),
          f(QStringLiteral("S = π · r · (r + ℓ)")), f(QStringLiteral("s = π · r²")),
          valid(QStringLiteral("0 < r < ℓ"))}},
        {QStringLiteral("Circular Cone"),
         QStringLiteral("Diameter ; Generatrix"),
         {f(QStringLiteral("h = √( ℓ² − (d / 2)² )")), f(QStringLiteral("V = (1 / 3) · π · d² / 4 · h")),
          f(QStringLiteral("S = π · d / 2 · (d / 2 + ℓ)")), f(QStringLiteral("s = π · d² / 4")),
          valid(QStringLiteral("d > 0 ;  d / 2 < ℓ"))}},
    };
    // The legend section has an empty method, so formulaSheetText prints its kind "Letters" alone,
    // without ": ".
    Sections third{
        {QStringLiteral("Circular Cone"),
         QStringLiteral("Height ; Generatrix"),
         {f(QStringLiteral("r = √( ℓ² − h² )")), f(QStringLiteral("V = (1 / 3) · π · h · (ℓ² − h²)")),
          f(QStringLiteral("S = π · (ℓ² − h² + ℓ · r)")), f(QStringLiteral("s = π · (ℓ² − h²)")),
          valid(QStringLiteral("0 < h < ℓ"))}},
        {QStringLiteral("Letters"),
         QString(),
         {remark(QStringLiteral("r: radius of the base;  d = 2r: its diameter")),
          remark(QStringLiteral("h: height;  ℓ: generatrix (slant height)")),
          remark(QStringLiteral("V: volume;  S: surface area")), remark(QStringLiteral("s: base area"))}},
    };
    // piNote is the whole note here; the letters are explained by the Letters section instead.
    return {QStringLiteral("Formula for Circular Cone"),
            piNote,
            {{first, {}}, {second, {}}, {third, {QStringLiteral("Circular Cone.jpg")}}}};
}

FormulaSheet frustumSheet()
{
    Sections height{{QStringLiteral("Frustum of a Cone"),
                     QStringLiteral("Side r ; Side R ; Height"),
                     {f(QStringLiteral("ℓ = √( h² + (R − r)² )")),
                      f(QStringLiteral("V = (1 / 3) · π · h · (r² + R² + r · R)")),
                      f(QStringLiteral("S = π · (r · ℓ + R · ℓ + r² + R²)")), f(QStringLiteral("s = π · R²")),
                      valid(QStringLiteral("0 < r < R ;  h > 0"))}}};
    // Finding h from ℓ takes the root of ℓ² − (R − r)², so the closing remark states the limit ℓ >
    // R − r.
    Sections generatrix{{QStringLiteral("Frustum of a Cone"),
                         QStringLiteral("Side r ; Side R ; Generatrix"),
                         {f(QStringLiteral("h = √( ℓ² − (R − r)² )")),
                          f(QStringLiteral("V = (1 / 3) · π · h · (R² + r² + r · R)")),
                          f(QStringLiteral("S = π · (r · ℓ + R · ℓ + r² + R²)")),
                          f(QStringLiteral("s = π · R²")), valid(QStringLiteral("0 < r < R ;  ℓ > 0")),
                          remark(QStringLiteral("h is found only when ℓ > R − r"))}}};
    return {QStringLiteral("Formula for Frustum of a Cone"),
            QStringLiteral("r: top radius   R: bottom radius   ℓ: generatrix   ") + piNote,
            {{height, {}}, {generatrix, {}}, {{}, {QStringLiteral("Frustum of a Cone.jpg")}}}};
}

// Same layout as the cylinder: radius, diameter, then a column with only the picture.
FormulaSheet sphereSheet()
{
    Sections radius{{QStringLiteral("Sphere"),
                     QStringLiteral("Radius"),
                     {f(QStringLiteral("V = (4 / 3) · π · r³")), f(QStringLiteral("S = 4π · r² ;   d = 2r")),
                      valid(QStringLiteral("r > 0"))}}};
    Sections diameter{
        {QStringLiteral("Sphere"),
         QStringLiteral("Diameter"),
         {f(QStringLiteral("V = (4 / 3) · π · (d / 2)³")),
          f(QStringLiteral("S = 4π · (d / 2)² ;   r = d / 2")), valid(QStringLiteral("d > 0"))}}};
    return {QStringLiteral("Formula for Sphere"),
            QStringLiteral("V: volume   S: surface area   ") + piNote,
            {{radius, {}}, {diameter, {}}, {{}, {QStringLiteral("Sphere.jpg")}}}};
}

} // namespace

// Each builder runs once, on the first call, to fill a function-local static; later calls return
// the same array by reference. The order triangle, quadrilateral, circle, cuboid, cylinder, cone,
// frustum, sphere matches formulaTable.
const std::array<FormulaSheet, 8>& formulaSheets()
{
    static const std::array<FormulaSheet, 8> sheets = {triangleSheet(), quadrilateralSheet(), circleSheet(),
                                                       cuboidSheet(),   cylinderSheet(),      coneSheet(),
                                                       frustumSheet(),  sphereSheet()};
    return sheets;
}

// Lists the title and note, then for each column and each section, in order, a header line
// followed by the section's lines; every string is tidied by simplified() at the end.
QStringList formulaSheetText(const FormulaSheet& sheet)
{
    // The title and note are always the first two strings, even when one is empty.
    QStringList text{sheet.title, sheet.note};
    for (const FormulaColumn& column : sheet.columns) {
        for (const FormulaSection& section : column.sections) {
            // E.g. "Circle: Radius"; a section with an empty method, such as "Letters", gets its
            // kind alone.
            text << (section.method.isEmpty() ? section.kind
                                              : section.kind + QStringLiteral(": ") + section.method);
            // The role is not written, so a condition shows only through its "Valid when" prefix;
            // a comment follows in parentheses, e.g. "... (Heron's formula)".
            for (const FormulaLine& line : section.lines)
                text << (line.comment.isEmpty()
                             ? line.text
                             : line.text + QStringLiteral(" (") + line.comment + QLatin1Char(')'));
        }
    }
    // simplified() trims both ends and turns each run of inner whitespace into one space, so "Side
    // r   (inscribed circle)" becomes "Side r (inscribed circle)" and the trapezium's indented
    // continuation line loses its leading spaces.
    for (QString& line : text)
        line = line.simplified();
    return text;
}

} // namespace geometry
