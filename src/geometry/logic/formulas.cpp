#include "geometry/logic/formulas.h"

namespace geometry {

const std::array<FormulaEntry, 8>& formulaTable()
{
    static const std::array<FormulaEntry, 8> table = {{
        {QStringLiteral("Triangle(Triangle;RightTriangle;EquilateralTriangle)"),
         QStringLiteral("\\Data\\Image\\Formula for\\Formula for Triangle.jpg"), 8385},
        {QStringLiteral("Quadrilateral(Rectangle;Rhombus;Square;Trapezium)"),
         QStringLiteral("\\Data\\Image\\Formula for\\Formula for Quadrilateral.jpg"), 10500},
        {QStringLiteral("Circle(Circle;Sector)"),
         QStringLiteral("\\Data\\Image\\Formula for\\Formula for Circle.jpg"), 4200},
        {QStringLiteral("Cuboid(Cuboid;Cube)"),
         QStringLiteral("\\Data\\Image\\Formula for\\Formula for Cuboid.jpg"), 3500},
        {QStringLiteral("Circular Cylinder"),
         QStringLiteral("\\Data\\Image\\Formula for\\Formula for Circular Cylinder.jpg"), 3300},
        {QStringLiteral("Circular Cone"),
         QStringLiteral("\\Data\\Image\\Formula for\\Formula for Circular Cone.jpg"), 6900},
        {QStringLiteral("Frustum of a Cone"),
         QStringLiteral("\\Data\\Image\\Formula for\\Formula for Frustum of a Cone.jpg"), 3300},
        {QStringLiteral("Sphere"), QStringLiteral("\\Data\\Image\\Formula for\\Formula for Sphere.jpg"),
         2700},
    }};
    return table;
}

} // namespace geometry
