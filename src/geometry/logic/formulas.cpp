/*
 * Holds the formula viewer's fixed list of eight figure families: for each, the list text, the
 * relative path of its formula picture and the window height in twips. The families come in the
 * same order as the sheets of formulaSheets, so one index names the same family in both.
 */
#include "geometry/logic/formulas.h"

namespace geometry {

// The table is a function-local static, built on the first call and returned by reference, so
// every caller reads the same eight entries.
const std::array<FormulaEntry, 8>& formulaTable()
{
    // Each entry text is a family name with its kinds in parentheses, split by semicolons;
    // QT_TRANSLATE_NOOP only marks it for extraction under the context "geometry", so the stored
    // string stays the untranslated source.
    static const std::array<FormulaEntry, 8> table = {{
        {QStringLiteral(
             QT_TRANSLATE_NOOP("geometry", "Triangle(Triangle;RightTriangle;EquilateralTriangle)")),
         QStringLiteral("\\Data\\Image\\Formula for\\Formula for Triangle.jpg"), 8385},
        {QStringLiteral(QT_TRANSLATE_NOOP("geometry", "Quadrilateral(Rectangle;Rhombus;Square;Trapezium)")),
         QStringLiteral("\\Data\\Image\\Formula for\\Formula for Quadrilateral.jpg"), 10500},
        {QStringLiteral(QT_TRANSLATE_NOOP("geometry", "Circle(Circle;Sector)")),
         QStringLiteral("\\Data\\Image\\Formula for\\Formula for Circle.jpg"), 4200},
        {QStringLiteral(QT_TRANSLATE_NOOP("geometry", "Cuboid(Cuboid;Cube)")),
         QStringLiteral("\\Data\\Image\\Formula for\\Formula for Cuboid.jpg"), 3500},
        {QStringLiteral(QT_TRANSLATE_NOOP("geometry", "Circular Cylinder")),
         QStringLiteral("\\Data\\Image\\Formula for\\Formula for Circular Cylinder.jpg"), 3300},
        {QStringLiteral(QT_TRANSLATE_NOOP("geometry", "Circular Cone")),
         QStringLiteral("\\Data\\Image\\Formula for\\Formula for Circular Cone.jpg"), 6900},
        {QStringLiteral(QT_TRANSLATE_NOOP("geometry", "Frustum of a Cone")),
         QStringLiteral("\\Data\\Image\\Formula for\\Formula for Frustum of a Cone.jpg"), 3300},
        {QStringLiteral(QT_TRANSLATE_NOOP("geometry", "Sphere")),
         QStringLiteral("\\Data\\Image\\Formula for\\Formula for Sphere.jpg"), 2700},
    }};
    return table;
}

} // namespace geometry
