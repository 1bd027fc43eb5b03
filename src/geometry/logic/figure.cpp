/*
 * Builds a to-scale drawing of a geometric figure from a finished calculation, as outlines, arcs,
 * labels, right-angle marks and corner points collected in one FigureDrawing. figureDrawing first
 * checks the calculation's state, then draw picks the case for the selected method and turns the
 * typed measures into the figure's own lengths. It passes them to shape builders (triangle,
 * rectangle, circle, sector, box, round solid, sphere) that all append into the same drawing. Each
 * label carries an anchor point and a unit direction, mostly pointing away from the figure's
 * centre. A builder returns false when its values cannot form the shape, and figureDrawing then
 * clears the drawing and sets a message in missing instead.
 */
#include "geometry/logic/figure.h"

#include "core/logic/numbertext.h"

#include <QLineF>
#include <cmath>
#include <numbers>
#include <optional>

namespace geometry {

namespace {

using Drawing = FigureDrawing;
// Multiplying by this turns degrees into radians; dividing by it turns radians back into degrees,
// as the triangle angles do.
constexpr double degree = std::numbers::pi / 180;

bool positive(double x)
{
    // Rejects zero, negatives, NaN and infinities; the builders check every length with this
    // before appending anything.
    return std::isfinite(x) && x > 0;
}

QPointF unit(QPointF v)
{
    const double length = std::hypot(v.x(), v.y());
    // A zero vector falls back to (0, 1), so a label placed at the centre still gets a direction
    // instead of a division by zero.
    return length > 0 ? v / length : QPointF(0, 1);
}

QString measure(const QString& name, double value, Unit unitChoice)
{
    return name + QStringLiteral(" = ") + core::numberText(value) + unitSuffix(unitChoice, Dimension::Length);
}

// A side from p to q, labelled outside the figure (away from `inside`).
void side(Drawing& d, QPointF p, QPointF q, QPointF inside, const QString& text)
{
    const QPointF middle = (p + q) / 2;
    // The label sits at the side's midpoint and points from the centre through that midpoint,
    // which is outward for the convex shapes drawn here.
    d.labels.push_back({text, middle, unit(middle - inside)});
}

QPointF centreOf(const std::vector<QPointF>& points)
{
    QPointF sum;
    for (const QPointF& p : points)
        sum += p;
    // An empty list gives the origin rather than dividing by zero.
    return points.empty() ? sum : sum / double(points.size());
}

void polygon(Drawing& d, const std::vector<QPointF>& points)
{
    // The flag pair differs from dashed(), which passes false, true. corners is replaced, not
    // extended, so the last builder call sets the corner list.
    d.outlines.push_back({points, true, false});
    d.corners = points;
}

void dashed(Drawing& d, QPointF p, QPointF q)
{
    d.outlines.push_back({{p, q}, false, true});
}

bool rightAngle(double degrees)
{
    // A tolerance catches angles that come out of acos a hair away from 90.
    return std::fabs(degrees - 90) < 1e-9;
}

void markRightAngle(Drawing& d, QPointF corner, QPointF towardsOne, QPointF towardsOther)
{
    d.rightAngles.push_back({corner, unit(towardsOne - corner), unit(towardsOther - corner)});
}

// A triangle from its three sides: A at the origin, B along +x (side c), C above.
bool triangle(Drawing& d, double a, double b, double c, Unit u)
{
    // The strict triangle inequality also rejects flat triangles: sides 1, 2, 3 fail on 3 >= 1 +
    // 2.
    if (!positive(a) || !positive(b) || !positive(c) || a >= b + c || b >= a + c || c >= a + b)
        return false;
    // cx is C's projection onto AB, from the law of cosines. For a = 3, b = 4, c = 5: cx = (16 +
    // 25 − 9) / 10 = 3.2 and cy = √(16 − 10.24) = 2.4, so C = (3.2, 2.4) and |BC| = √(1.8² + 2.4²)
    // = 3.
    const double cx = (b * b + c * c - a * a) / (2 * c);
    // The max guards against a tiny negative from rounding when the triangle is very flat.
    const double cy = std::sqrt(std::max(0.0, b * b - cx * cx));
    const QPointF A(0, 0), B(c, 0), C(cx, cy);
    polygon(d, {A, B, C});
    const QPointF inside = centreOf({A, B, C});
    side(d, B, C, inside, measure(QStringLiteral("a"), a, u));
    side(d, C, A, inside, measure(QStringLiteral("b"), b, u));
    side(d, A, B, inside, measure(QStringLiteral("c"), c, u));
    // The clamp keeps the acos argument in [−1, 1] when rounding pushes it just past either end.
    const double angleA = std::acos(std::clamp((b * b + c * c - a * a) / (2 * b * c), -1.0, 1.0)) / degree;
    const double angleB = std::acos(std::clamp((a * a + c * c - b * b) / (2 * a * c), -1.0, 1.0)) / degree;
    // Taking the third angle as the remainder makes the three labelled angles add up to exactly
    // 180.
    const double angleC = 180 - angleA - angleB;
    // Each vertex has the two neighbours used for its right-angle mark, plus an exact Pythagorean
    // test that catches integer cases such as 3, 4, 5.
    const struct {
        QPointF at, one, other;
        const char* name;
        double degrees;
        bool right;
    } corners[] = {{A, B, C, "A", angleA, a * a == b * b + c * c},
                   {B, C, A, "B", angleB, b * b == a * a + c * c},
                   {C, A, B, "C", angleC, c * c == a * a + b * b}};
    for (const auto& corner : corners) {
        // Either the exact side test or the near-90 angle counts. A right corner then shows
        // exactly "90°" rather than something like 89.99999.
        const bool right = corner.right || rightAngle(corner.degrees);
        if (right)
            markRightAngle(d, corner.at, corner.one, corner.other);
        d.labels.push_back({QString::fromLatin1(corner.name) + QStringLiteral(" = ") +
                                angleText(right ? 90 : corner.degrees),
                            corner.at, unit(corner.at - inside)});
    }
    return true;
}

bool rectangle(Drawing& d, double w, double h, const QString& wName, const QString& hName, Unit u)
{
    if (!positive(w) || !positive(h))
        return false;
    // The corners go A, B, C, D, so the side-and-diagonal case can rely on corners[0] and
    // corners[2] being opposite.
    const QPointF A(0, 0), B(w, 0), C(w, h), D(0, h);
    polygon(d, {A, B, C, D});
    const QPointF inside = centreOf({A, B, C, D});
    side(d, A, B, inside, measure(wName, w, u));
    side(d, B, C, inside, measure(hName, h, u));
    markRightAngle(d, A, B, D);
    return true;
}

bool circleOf(Drawing& d, double r, bool byDiameter, Unit u)
{
    if (!positive(r))
        return false;
    d.arcs.push_back({QPointF(0, 0), r, r});
    if (byDiameter) {
        // With a diameter, a full chord through the centre is drawn and the label shows 2r.
        d.outlines.push_back({{QPointF(-r, 0), QPointF(r, 0)}, false, false});
        d.labels.push_back({measure(QStringLiteral("d"), 2 * r, u), QPointF(0, 0), QPointF(0, 1)});
    } else {
        d.outlines.push_back({{QPointF(0, 0), QPointF(r, 0)}, false, false});
        d.labels.push_back({measure(QStringLiteral("r"), r, u), QPointF(r / 2, 0), QPointF(0, 1)});
    }
    // Only the horizontal extremes are given as corners.
    d.corners = {QPointF(-r, 0), QPointF(r, 0)};
    return true;
}

bool sector(Drawing& d, double r, double theta, Unit u)
{
    // The angle must lie in (0, 360]; 360 is a full disc.
    if (!positive(r) || !positive(theta) || theta > 360)
        return false;
    const QPointF O(0, 0), P(r, 0), Q(r * std::cos(theta * degree), r * std::sin(theta * degree));
    d.arcs.push_back({O, r, r, 0, theta});
    // Below a full turn both radii are drawn, P–O–Q. At 360, Q falls on P, so one radius suffices.
    if (theta < 360)
        d.outlines.push_back({{P, O, Q}, false, false});
    else
        d.outlines.push_back({{O, P}, false, false});
    d.labels.push_back({measure(QStringLiteral("r"), r, u), P / 2, QPointF(0, -1)});
    const QPointF bisector(std::cos(theta / 2 * degree), std::sin(theta / 2 * degree));
    // The θ label sits 0.3 r out along the angle's bisector and points along it.
    d.labels.push_back({QStringLiteral("\u03B8 = ") + angleText(theta), O + bisector * r * 0.3, bisector});
    if (rightAngle(theta))
        markRightAngle(d, O, P, Q);
    d.corners = {O, P, Q};
    return true;
}

// The receding edges of the solids: half their length at 45°.
const QPointF depthStep(0.5 * std::cos(45 * degree), 0.5 * std::sin(45 * degree));
constexpr double flat = 0.3; // an ellipse's height to its width seen from the side

bool box(Drawing& d, double a, double b, double h, Unit u)
{
    if (!positive(a) || !positive(b) || !positive(h))
        return false;
    // For b = 2 the receding edge is 1 long at 45°, i.e. about (0.707, 0.707).
    const QPointF depth = depthStep * b;
    const QPointF A(0, 0), B(a, 0), C(a, h), D(0, h);
    polygon(d, {A, B, C, D});
    // These are the visible back edges. The three edges meeting at A + depth are hidden and so are
    // dashed below.
    d.outlines.push_back({{B, B + depth, C + depth, D + depth, D}, false, false});
    d.outlines.push_back({{C, C + depth}, false, false});
    dashed(d, A, A + depth);
    dashed(d, A + depth, B + depth);
    dashed(d, A + depth, D + depth);
    d.labels.push_back({measure(QStringLiteral("a"), a, u), (A + B) / 2, QPointF(0, -1)});
    d.labels.push_back({measure(QStringLiteral("h"), h, u), (A + D) / 2, QPointF(-1, 0)});
    d.labels.push_back({measure(QStringLiteral("b"), b, u), B + depth / 2, QPointF(1, -0.3)});
    return true;
}

// A round solid: base circle of radius `bottom` at 0, top circle of radius
// `top` at height h (0: a point, the apex).
bool roundSolid(Drawing& d, double bottom, double top, double h, bool cone, Unit u,
                const QString& bottomName = QStringLiteral("r"))
{
    // top may be 0 for a cone's apex but not negative. A cylinder has top equal to bottom.
    if (!positive(bottom) || !positive(h) || top < 0)
        return false;
    // The base ellipse is added as two half arcs (180–360 and 0–180), the second carrying an extra
    // true flag; sphere adds its equator the same way.
    d.arcs.push_back({QPointF(0, 0), bottom, bottom * flat, 180, 180});
    d.arcs.push_back({QPointF(0, 0), bottom, bottom * flat, 0, 180, true});
    if (top > 0)
        d.arcs.push_back({QPointF(0, h), top, top * flat});
    // For a cone, top is 0 and both slant lines meet at the apex (0, h).
    d.outlines.push_back({{QPointF(-bottom, 0), QPointF(-top, h)}, false, false});
    d.outlines.push_back({{QPointF(bottom, 0), QPointF(top, h)}, false, false});
    d.outlines.push_back({{QPointF(0, 0), QPointF(bottom, 0)}, false, false});
    dashed(d, QPointF(0, 0), QPointF(0, h));
    d.labels.push_back({measure(bottomName, bottom, u), QPointF(bottom / 2, 0), QPointF(0, -1)});
    d.labels.push_back({measure(QStringLiteral("h"), h, u), QPointF(0, h / 2), QPointF(-1, 0)});
    // The slant is labelled for cones and frusta only; a cylinder has bottom equal to top and is
    // not a cone, so it skips this.
    if (cone || top != bottom) {
        // The slant is worked out, not typed: four figures are enough on the drawing.
        const double slant = std::hypot(h, bottom - top);
        const QString shortText = QString::number(slant, 'g', 4);
        const QString relation =
            shortText.toDouble() == slant ? QStringLiteral(" = ") : QStringLiteral(" \u2248 ");
        d.labels.push_back({QStringLiteral("l") + relation + shortText + unitSuffix(u, Dimension::Length),
                            QPointF((bottom + top) / 2, h / 2), unit(QPointF(h, bottom - top))});
    }
    // Only a frustum gets its own top radius line and label; for a cylinder the base label already
    // gives the radius.
    if (top > 0 && !cone && top != bottom) {
        d.outlines.push_back({{QPointF(0, h), QPointF(top, h)}, false, false});
        d.labels.push_back(
            {measure(QStringLiteral("r"), top, u), QPointF(top / 2, h + top * flat), QPointF(0, 1)});
    }
    // The mark sits between base radius and axis. Fixed points (1, 0) and (0, 1) are enough
    // because markRightAngle keeps only the directions.
    markRightAngle(d, QPointF(0, 0), QPointF(1, 0), QPointF(0, 1));
    // For a cone, the last two corners coincide at the apex.
    d.corners = {QPointF(-bottom, 0), QPointF(bottom, 0), QPointF(top, h), QPointF(-top, h)};
    return true;
}

bool sphere(Drawing& d, double r, bool byDiameter, Unit u)
{
    // A sphere is the circle drawing plus a flattened equator, so it takes the same radius and
    // diameter labels.
    if (!circleOf(d, r, byDiameter, u))
        return false;
    d.arcs.push_back({QPointF(0, 0), r, r * flat, 180, 180});
    d.arcs.push_back({QPointF(0, 0), r, r * flat, 0, 180, true});
    return true;
}

double legOf(double hypotenuse, double leg)
{
    // legOf(5, 3) = 4. When the hypotenuse is not longer it returns 0, which positive() in the
    // called builder then rejects.
    return hypotenuse > leg ? std::sqrt(hypotenuse * hypotenuse - leg * leg) : 0;
}

bool draw(Drawing& d, const Working& w, Unit u)
{
    // The first four values are always read. Each case takes the ones it needs by position.
    const double x1 = w.values[0], x2 = w.values[1], x3 = w.values[2], x4 = w.values[3];
    // Law of cosines for the side opposite a given angle; angles outside (0, 180) give no value.
    // For 90° between 3 and 4 it gives 5.
    const auto byAngle = [&](double angle, double p, double q) {
        if (!(angle > 0 && angle < 180))
            return std::optional<double>();
        return std::optional<double>(std::sqrt(p * p + q * q - 2 * p * q * std::cos(angle * degree)));
    };
    using M = Method;
    switch (w.selection.method) {
    case M::TriangleBySides:
    case M::RightTriangleBySides:
    case M::EquilateralTriangleBySides:
        return triangle(d, x1, x2, x3, u);
    case M::TriangleByAngleA:
        if (const auto a = byAngle(x1, x2, x3))
            return triangle(d, *a, x2, x3, u);
        return false;
    case M::TriangleByAngleB:
        if (const auto b = byAngle(x2, x1, x3))
            return triangle(d, x1, *b, x3, u);
        return false;
    case M::TriangleByAngleC:
        if (const auto c = byAngle(x3, x1, x2))
            return triangle(d, x1, x2, *c, u);
        return false;
    case M::RightTriangleBySideAndAngle: {
        if (!(x2 > 0 && x2 < 90))
            return false;
        // x1 is the leg opposite angle x2. For x1 = 3 and x2 = 30°, the hypotenuse c = 3 / 0.5 = 6
        // and the other leg b = 3 / tan 30° ≈ 5.196.
        const double c = x1 / std::sin(x2 * degree), b = x1 / std::tan(x2 * degree);
        return triangle(d, x1, b, c, u);
    }
    case M::EquilateralTriangleByInscribedRadius: {
        // With inscribed radius r, the side is 2√3 r; for r = 1, a ≈ 3.464.
        const double a = 2 * std::sqrt(3.0) * x1;
        return triangle(d, a, a, a, u);
    }
    case M::EquilateralTriangleByCircumscribedRadius: {
        // With circumscribed radius R, the side is √3 R.
        const double a = std::sqrt(3.0) * x1;
        return triangle(d, a, a, a, u);
    }
    case M::RectangleBySides:
        return rectangle(d, x1, x2, QStringLiteral("a"), QStringLiteral("b"), u);
    case M::RectangleBySideAndDiagonal: {
        if (!rectangle(d, x1, legOf(x2, x1), QStringLiteral("a"), QStringLiteral("b"), u))
            return false;
        // The diagonal runs from A to C. Its label direction (−y, x) is perpendicular to it.
        dashed(d, d.corners[0], d.corners[2]);
        d.labels.push_back({measure(QStringLiteral("d"), x2, u), (d.corners[0] + d.corners[2]) / 2,
                            unit(QPointF(-d.corners[2].y(), d.corners[2].x()))});
        return true;
    }
    case M::SquareBySides:
        return rectangle(d, x1, x1, QStringLiteral("a"), QStringLiteral("a"), u);
    case M::SquareByDiagonal:
        return rectangle(d, x1 / std::sqrt(2.0), x1 / std::sqrt(2.0), QStringLiteral("a"),
                         QStringLiteral("a"), u);
    case M::SquareByInscribedRadius:
        return rectangle(d, 2 * x1, 2 * x1, QStringLiteral("a"), QStringLiteral("a"), u);
    case M::SquareByCircumscribedRadius:
        return rectangle(d, std::sqrt(2.0) * x1, std::sqrt(2.0) * x1, QStringLiteral("a"),
                         QStringLiteral("a"), u);
    case M::RhombusBySideAndHeight: {
        // The height cannot exceed the side. shift is the horizontal offset of the top side; for a
        // = 5 and h = 4, shift = 3.
        if (!positive(x1) || !positive(x2) || x2 > x1)
            return false;
        const double shift = std::sqrt(x1 * x1 - x2 * x2);
        const QPointF A(0, 0), B(x1, 0), C(x1 + shift, x2), D(shift, x2);
        polygon(d, {A, B, C, D});
        side(d, A, B, centreOf({A, B, C, D}), measure(QStringLiteral("a"), x1, u));
        dashed(d, D, QPointF(D.x(), 0));
        d.labels.push_back({measure(QStringLiteral("h"), x2, u), QPointF(D.x(), x2 / 2), QPointF(1, 0)});
        // A height equal to the side means zero shift, i.e. a square, so A gets a right-angle
        // mark.
        if (x2 == x1)
            markRightAngle(d, A, B, D);
        return true;
    }
    case M::RhombusByDiagonals: {
        if (!positive(x1) || !positive(x2))
            return false;
        // The diagonals lie on the axes and cross at the origin, where the right angle is marked.
        const QPointF A(-x1 / 2, 0), B(0, -x2 / 2), C(x1 / 2, 0), D(0, x2 / 2);
        polygon(d, {A, B, C, D});
        dashed(d, A, C);
        dashed(d, B, D);
        d.labels.push_back({measure(QStringLiteral("m"), x1, u), QPointF(x1 / 4, 0), QPointF(0, 1)});
        d.labels.push_back({measure(QStringLiteral("n"), x2, u), QPointF(0, -x2 / 4), QPointF(1, 0)});
        markRightAngle(d, QPointF(0, 0), C, D);
        return true;
    }
    case M::TrapeziumByBasesAndHeight:
    case M::TrapeziumBySides: {
        const bool bySides = w.selection.method == M::TrapeziumBySides;
        const double a = x1, c = bySides ? x3 : x2;
        // By sides, x1 and x3 are the bases and the height comes from leg x2 and half the base
        // difference. For 10, 5, 4 that is legOf(5, 3) = 4.
        const double h = bySides ? legOf(x2, (x1 - x3) / 2) : x3;
        if (!positive(a) || !positive(c) || !positive(h))
            return false;
        // The top side is centred over the bottom side, so both drawn legs have the same length.
        const QPointF A(0, 0), B(a, 0), C((a + c) / 2, h), D((a - c) / 2, h);
        polygon(d, {A, B, C, D});
        const QPointF inside = centreOf({A, B, C, D});
        side(d, A, B, inside, measure(QStringLiteral("a"), a, u));
        side(d, C, D, inside, measure(QStringLiteral("c"), c, u));
        if (bySides) {
            side(d, B, C, inside, measure(QStringLiteral("b"), x2, u));
            // x4 is only written on this label; the drawn leg comes from the symmetric placement.
            side(d, D, A, inside, measure(QStringLiteral("d"), x4, u));
        } else {
            dashed(d, D, QPointF(D.x(), 0));
            d.labels.push_back({measure(QStringLiteral("h"), h, u), QPointF(D.x(), h / 2), QPointF(1, 0)});
        }
        return true;
    }
    case M::CircleByRadius:
        return circleOf(d, x1, false, u);
    case M::CircleByDiameter:
        // The diameter is halved here; circleOf labels 2r, the typed value.
        return circleOf(d, x1 / 2, true, u);
    case M::SectorByRadiusAndAngle:
        return sector(d, x1, x2, u);
    case M::CuboidBySides:
    case M::CubeBySides:
        return box(d, x1, x2, x3, u);
    case M::CircularCylinderByRadius:
        return roundSolid(d, x1, x1, x2, false, u);
    case M::CircularCylinderByDiameter:
        return roundSolid(d, x1 / 2, x1 / 2, x2, false, u);
    case M::CircularConeByRadiusAndHeight:
        return roundSolid(d, x1, 0, x2, true, u);
    case M::CircularConeByDiameterAndHeight:
        return roundSolid(d, x1 / 2, 0, x2, true, u);
    case M::CircularConeByRadiusAndGeneratrix:
        return roundSolid(d, x1, 0, legOf(x2, x1), true, u);
    case M::CircularConeByDiameterAndGeneratrix:
        return roundSolid(d, x1 / 2, 0, legOf(x2, x1 / 2), true, u);
    case M::CircularConeByHeightAndGeneratrix:
        return roundSolid(d, legOf(x2, x1), 0, x1, true, u);
    case M::FrustumOfAConeByHeight:
        // For frusta, x2 is the base radius R and x1 the top radius.
        return roundSolid(d, x2, x1, x3, false, u, QStringLiteral("R"));
    case M::FrustumOfAConeByGeneratrix:
        // x3 is the slant, and the height follows from it and the radius difference x2 − x1.
        return roundSolid(d, x2, x1, legOf(x3, x2 - x1), false, u, QStringLiteral("R"));
    case M::SphereByRadius:
        return sphere(d, x1, false, u);
    case M::SphereByDiameter:
        return sphere(d, x1 / 2, true, u);
    }
    // Any method not listed above draws nothing.
    return false;
}

} // namespace

QString angleText(double degrees)
{
    // Two decimals, then trailing zeros and a bare point are cut: 60.00 becomes "60°", 45.50
    // becomes "45.5°", 36.87 stays.
    QString text = QString::number(degrees, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text + QChar(0x00B0);
}

FigureDrawing figureDrawing(const Working& working, Unit unitChoice)
{
    FigureDrawing drawing;
    // With no calculation or an invalid selection, only a prompt is returned and drawn stays at
    // its default.
    if (!working.calculated || !validSelection(working.selection)) {
        // QT_TRANSLATE_NOOP only marks the text for translation; the literal itself is stored.
        drawing.missing = QStringLiteral(
            QT_TRANSLATE_NOOP("geometry", "Type the measures and calculate to draw the figure to scale"));
        return drawing;
    }
    if (working.refused) {
        // The first Test line's text is used as the reason the figure is refused.
        for (const WorkingLine& line : working.lines)
            if (line.kind == WorkingLine::Kind::Test) {
                drawing.missing = QStringLiteral("No figure to scale: ") + line.text;
                return drawing;
            }
        drawing.missing = QStringLiteral("No figure to scale: the values do not make a ") +
                          kindWords(working.selection.kind);
        return drawing;
    }
    drawing.drawn = draw(drawing, working, unitChoice);
    if (!drawing.drawn) {
        // Resetting makes sure nothing a builder appended stays in the returned drawing, leaving
        // only the message.
        drawing = FigureDrawing{};
        drawing.missing = QStringLiteral("No figure to scale: the values do not fix the shape of the ") +
                          kindWords(working.selection.kind);
    }
    return drawing;
}

} // namespace geometry
