// Figure pictures: each kind drawn on white with its sides, heights, radii, diagonals and
// angles marked by the letters of the input captions. Solids use an oblique projection
// with hidden edges dashed.
#include "draw.h"
#include "geometry/logic/catalogue.h"
#include "pictures.h"

#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace datagen {
namespace {

// Figure pictures are 2415 × 2295 twips at 15 twips per pixel.
constexpr int figureWidth = pixels(2415);  // 161
// (2295 + 7) / 15 = 153, and likewise (2415 + 7) / 15 = 161.
constexpr int figureHeight = pixels(2295); // 153

QFont letterFont()
{
    // Side, height and radius letters use 15 px bold italic; angle letters and the centre letter O
    // use the 13 px variant.
    return pixelFont(liberationFamily, 15, true, true);
}

QFont smallLetterFont()
{
    return pixelFont(liberationFamily, 13, true, true);
}

// The generatrix is marked with a script l, which cannot be taken for a capital I.
QString generatrix()
{
    return QStringLiteral("ℓ");
}

QFont generatrixFont()
{
    // The ℓ is drawn in the sans family rather than the family of the other letters.
    return pixelFont(sansFamily, 15, true, true);
}

void outline(QPainter& p, const QPolygonF& polygon, const QColor& fill = ink::fill)
{
    // Every filled outline uses the same 1.8 px edge pen. The fill defaults to ink::fill; boxes
    // pass lighter or side tints for their faces.
    p.setPen(solidPen(ink::edge, 1.8));
    p.setBrush(fill);
    p.drawPolygon(polygon);
}

void line(QPainter& p, const QPen& pen, const QPointF& a, const QPointF& b)
{
    // The pen stays set on the painter after the call, so later drawing without a new pen uses it.
    p.setPen(pen);
    p.drawLine(a, b);
}

void helperText(QPainter& p, const QPointF& at, const QString& text)
{
    label(p, at, text, ink::helper, letterFont());
}

QPointF polar(const QPointF& centre, qreal radius, qreal degrees)
{
    // Degrees count counterclockwise from the positive x axis, and y is subtracted because image y
    // grows downward. With centre (80.5, 80), radius 62 and 90° the point is (80.5, 18), straight
    // above.
    const qreal t = degrees * M_PI / 180;
    return {centre.x() + radius * std::cos(t), centre.y() - radius * std::sin(t)};
}

// An ellipse whose front (lower) half is solid and back (upper) half dashed.
void halfHiddenEllipse(QPainter& p, const QPointF& centre, qreal rx, qreal ry)
{
    const QRectF box(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
    p.setBrush(Qt::NoBrush);
    p.setPen(dashedPen(ink::hidden, 1.3));
    // Qt arcs take sixteenths of a degree counterclockwise from three o'clock. 0 to 180° is the
    // upper (back) half, drawn dashed, and 180 to 360° the lower (front) half, drawn solid. The
    // brush is left empty afterwards.
    p.drawArc(box, 0, 180 * 16);
    p.setPen(solidPen(ink::edge, 1.8));
    p.drawArc(box, 180 * 16, 180 * 16);
}

// --- Plane figures -------------------------------------------------------------------------

void triangle(QPainter& p)
{
    const QPointF A(14, 126), B(147, 126), C(100, 20);
    // The centroid lies inside the triangle, so each segmentLabel places its letter outside. The
    // angle letters sit on the bisectors, 25 to 27 px from the vertices.
    const QPointF centroid = (A + B + C) / 3;
    outline(p, QPolygonF({A, B, C}));
    angleMark(p, A, B, C, 17, QStringLiteral("A"), smallLetterFont(), 27);
    angleMark(p, B, A, C, 15, QStringLiteral("B"), smallLetterFont(), 25);
    angleMark(p, C, A, B, 14, QStringLiteral("C"), smallLetterFont(), 25);
    segmentLabel(p, B, C, centroid, QStringLiteral("a"), ink::side, letterFont(), 10);
    segmentLabel(p, C, A, centroid, QStringLiteral("b"), ink::side, letterFont(), 10);
    segmentLabel(p, A, B, centroid, QStringLiteral("c"), ink::side, letterFont(), 11);
}

void rightTriangle(QPainter& p)
{
    // The right angle is at C: C and A share y = 124 and B is straight above C. a is the vertical
    // leg, b the horizontal leg and c the hypotenuse.
    const QPointF C(26, 124), B(26, 18), A(146, 124);
    const QPointF centroid = (A + B + C) / 3;
    outline(p, QPolygonF({A, B, C}));
    rightAngleMark(p, C, A, B, 10);
    angleMark(p, A, B, C, 20, QStringLiteral("A"), smallLetterFont(), 31);
    angleMark(p, B, A, C, 14, QStringLiteral("B"), smallLetterFont(), 24);
    segmentLabel(p, B, C, centroid, QStringLiteral("a"), ink::side, letterFont(), 11);
    segmentLabel(p, C, A, centroid, QStringLiteral("b"), ink::side, letterFont(), 11);
    segmentLabel(p, A, B, centroid, QStringLiteral("c"), ink::side, letterFont(), 11);
}

void equilateralTriangle(QPainter& p)
{
    const QPointF O(80.5, 80);
    // For an equilateral triangle the inradius is half the circumradius, so r = 31. The vertices
    // lie at 90°, 210° and 330° on the circumcircle.
    const qreal R = 62, r = R / 2;
    const QPointF C = polar(O, R, 90), A = polar(O, R, 210), B = polar(O, R, 330);
    // The midpoint of AB is the foot of the perpendicular from O, so O to footAB is the inradius,
    // marked with a right angle.
    const QPointF footAB = (A + B) / 2;
    p.setBrush(Qt::NoBrush);
    p.setPen(solidPen(ink::helper.lighter(150), 1.2));
    // The circumcircle is drawn before the triangle so its fill covers the circle's inside. The
    // incircle is drawn after it so it shows over the fill.
    p.drawEllipse(O, R, R);
    outline(p, QPolygonF({A, B, C}));
    p.setBrush(Qt::NoBrush);
    p.setPen(solidPen(ink::helper.lighter(130), 1.2));
    p.drawEllipse(O, r, r);
    line(p, solidPen(ink::helper, 1.4), O, footAB);
    line(p, solidPen(ink::helper, 1.4), O, B);
    rightAngleMark(p, footAB, O, B, 6);
    dot(p, O, ink::helper);
    helperText(p, QPointF(O.x() - 8, (O.y() + footAB.y()) / 2 + 1), QStringLiteral("r"));
    // The R letter goes beside the outer half of O to B, on the side away from footAB.
    segmentLabel(p, O + (B - O) * 0.5, B, footAB, QStringLiteral("R"), ink::helper, letterFont(), 11);
    segmentLabel(p, B, C, O, QStringLiteral("a"), ink::side, letterFont(), 11);
    segmentLabel(p, C, A, O, QStringLiteral("b"), ink::side, letterFont(), 11);
    segmentLabel(p, A, B, O, QStringLiteral("c"), ink::side, letterFont(), 12);
}

void rectangle(QPainter& p)
{
    const QPointF bl(22, 118), br(140, 118), tr(140, 34), tl(22, 34);
    const QPointF centre = (bl + tr) / 2;
    outline(p, QPolygonF({bl, br, tr, tl}));
    for (const QPointF& corner : {bl, br, tr, tl}) {
        // h and v are unit steps from each corner into the rectangle. At tr (140, 34), x differs
        // from 22, so h = (−1, 0), and y differs from 118, so v = (0, 1). rightAngleMark only
        // needs these directions.
        const QPointF h(corner.x() == bl.x() ? 1 : -1, 0), v(0, corner.y() == bl.y() ? -1 : 1);
        rightAngleMark(p, corner, corner + h, corner + v, 7);
    }
    line(p, dashedPen(ink::helper, 1.5), bl, tr);
    segmentLabel(p, bl, br, centre, QStringLiteral("a"), ink::side, letterFont(), 11);
    segmentLabel(p, br, tr, centre, QStringLiteral("b"), ink::side, letterFont(), 10);
    segmentLabel(p, tr, tl, centre, QStringLiteral("c"), ink::side, letterFont(), 11);
    segmentLabel(p, tl, bl, centre, QStringLiteral("d"), ink::side, letterFont(), 10);
    helperText(p, QPointF(centre.x() - 8, centre.y() - 12), QStringLiteral("d'"));
}

void rhombus(QPainter& p)
{
    const qreal s = 82;
    const QPointF p0(12, 120), p1(12 + s, 120);
    // The side is 82 and leans at 60°, so lean = (41, −71.0), p3 = (53, 49.0) and p2 = (135,
    // 49.0). The foot below p3 is (53, 120), giving a height of 71.
    const QPointF lean(s * std::cos(M_PI / 3), -s * std::sin(M_PI / 3));
    const QPointF p2 = p1 + lean, p3 = p0 + lean;
    const QPointF foot(p3.x(), p0.y());
    const QPointF centre = (p0 + p2) / 2;
    outline(p, QPolygonF({p0, p1, p2, p3}));
    line(p, dashedPen(ink::helper, 1.3), p0, p2);
    line(p, dashedPen(ink::helper, 1.3), p1, p3);
    line(p, dashedPen(ink::angle, 1.3), p3, foot);
    rightAngleMark(p, foot, p3, p1, 6);
    segmentLabel(p, p0, p1, centre, QStringLiteral("a"), ink::side, letterFont(), 11);
    segmentLabel(p, p1, p2, centre, QStringLiteral("a"), ink::side, letterFont(), 10);
    // The h letter sits 9 px left of the height and 41 px above its foot, near the middle of the
    // 71 px height.
    label(p, QPointF(foot.x() - 9, foot.y() - 41), QStringLiteral("h"), ink::angle, letterFont());
    helperText(p, centre + (p2 - centre) * 0.55 + QPointF(-3, -9), QStringLiteral("m"));
    helperText(p, centre + (p1 - centre) * 0.5 + QPointF(10, 1), QStringLiteral("n"));
}

void square(QPainter& p)
{
    const QPointF O(80.5, 74);
    // With half-side 39, the circumradius is 39√2 ≈ 55.2 and the inradius equals the half-side.
    // The circumcircle is drawn before the square and the incircle after it.
    const qreal half = 39, R = half * std::sqrt(2.0);
    const QPointF bl(O.x() - half, O.y() + half), br(O.x() + half, O.y() + half);
    const QPointF tr(O.x() + half, O.y() - half), tl(O.x() - half, O.y() - half);
    const QPointF rightMid(br.x(), O.y());
    p.setBrush(Qt::NoBrush);
    p.setPen(solidPen(ink::helper.lighter(150), 1.2));
    p.drawEllipse(O, R, R);
    outline(p, QPolygonF({bl, br, tr, tl}));
    p.setBrush(Qt::NoBrush);
    p.setPen(solidPen(ink::helper.lighter(130), 1.2));
    p.drawEllipse(O, half, half);
    line(p, dashedPen(ink::helper, 1.4), bl, tr);
    // R runs from the centre to a corner, r to the midpoint of the right side.
    line(p, solidPen(ink::helper, 1.4), O, tl);
    line(p, solidPen(ink::helper, 1.4), O, rightMid);
    dot(p, O, ink::helper);
    segmentLabel(p, bl, br, O, QStringLiteral("a"), ink::side, letterFont(), 9);
    helperText(p, QPointF((O.x() + rightMid.x()) / 2 + 2, O.y() - 8), QStringLiteral("r"));
    helperText(p, QPointF((O.x() + tl.x()) / 2 + 8, (O.y() + tl.y()) / 2 - 3), QStringLiteral("R"));
    helperText(p, QPointF((O.x() + bl.x()) / 2 + 10, (O.y() + bl.y()) / 2 + 4), QStringLiteral("d'"));
}

void trapezium(QPainter& p)
{
    const QPointF bl(12, 118), br(149, 118), tr(114, 38), tl(47, 38);
    // The trapezium is symmetric about x = 80.5: the bases span 12 to 149 and 47 to 114. The
    // centre's y is midway between the bases, 78, and the height runs down x = 80.5.
    const QPointF centre((bl.x() + br.x()) / 2, (bl.y() + tl.y()) / 2);
    const QPointF top(centre.x(), tl.y()), foot(centre.x(), bl.y());
    outline(p, QPolygonF({bl, br, tr, tl}));
    line(p, dashedPen(ink::angle, 1.4), top, foot);
    rightAngleMark(p, foot, top, br, 7);
    segmentLabel(p, bl, br, centre, QStringLiteral("a"), ink::side, letterFont(), 11);
    segmentLabel(p, br, tr, centre, QStringLiteral("b"), ink::side, letterFont(), 10);
    segmentLabel(p, tr, tl, centre, QStringLiteral("c"), ink::side, letterFont(), 11);
    segmentLabel(p, tl, bl, centre, QStringLiteral("d"), ink::side, letterFont(), 10);
    label(p, QPointF(centre.x() + 9, centre.y()), QStringLiteral("h"), ink::angle, letterFont());
}

void circle(QPainter& p)
{
    const QPointF O(80.5, 77);
    const qreal r = 62;
    p.setPen(solidPen(ink::edge, 1.8));
    p.setBrush(ink::fill);
    p.drawEllipse(O, r, r);
    // The radius goes to the rim at 55°. The dashed diameter is horizontal, and the r letter is
    // placed away from its left end.
    const QPointF left = polar(O, r, 180), right = polar(O, r, 0), rim = polar(O, r, 55);
    line(p, dashedPen(ink::helper, 1.4), left, right);
    line(p, solidPen(ink::side, 1.5), O, rim);
    dot(p, O, ink::side);
    label(p, QPointF(O.x() - 3, O.y() + 11), QStringLiteral("O"), ink::side, smallLetterFont());
    helperText(p, QPointF((left.x() + O.x()) / 2, O.y() + 11), QStringLiteral("d"));
    segmentLabel(p, O, rim, left, QStringLiteral("r"), ink::side, letterFont(), 9);
}

void sector(QPainter& p)
{
    const QPointF O(26, 128);
    const qreal r = 114, from = 8, to = 70;
    const QPointF p1 = polar(O, r, from), p2 = polar(O, r, to);
    QPainterPath path(O);
    // arcTo first draws a straight line from O to the arc start p1, then sweeps counterclockwise
    // from 8° to 70°. closeSubpath returns to O, giving both radii. p2 lands near (65, 21) and p1
    // near (139, 112).
    path.arcTo(QRectF(O.x() - r, O.y() - r, 2 * r, 2 * r), from, to - from);
    path.closeSubpath();
    p.setPen(solidPen(ink::edge, 1.8));
    p.setBrush(ink::fill);
    p.drawPath(path);
    angleMark(p, O, p1, p2, 22, QStringLiteral("θ"), letterFont(), 34);
    dot(p, O, ink::side);
    // A point halfway out along the bisector serves as the away point for both radius letters, so
    // each goes on the outer side of its radius.
    const QPointF inside = polar(O, r / 2, (from + to) / 2);
    segmentLabel(p, O, p1, inside, QStringLiteral("r"), ink::side, letterFont(), 10);
    segmentLabel(p, O, p2, inside, QStringLiteral("r"), ink::side, letterFont(), 10);
    helperText(p, polar(O, r + 11, (from + to) / 2), QStringLiteral("L"));
}

// --- Solids --------------------------------------------------------------------------------

// A box seen in oblique projection: the front face, the receding depth and the hidden corner.
void box(QPainter& p, const QRectF& front, const QPointF& depth, const QString& width, const QString& deep,
         const QString& height)
{
    const QPointF fbl = front.bottomLeft(), fbr = front.bottomRight();
    const QPointF ftl = front.topLeft(), ftr = front.topRight();
    // The back corners are the front corners shifted by depth. The top, right side and front faces
    // are drawn in that order, the front last. bbl, the back bottom left, is the only corner on no
    // visible face.
    const QPointF bbl = fbl + depth, bbr = fbr + depth, btl = ftl + depth, btr = ftr + depth;
    outline(p, QPolygonF({ftl, btl, btr, ftr}), ink::fill.lighter(103));
    outline(p, QPolygonF({ftr, btr, bbr, fbr}), ink::fillSide);
    outline(p, QPolygonF({fbl, fbr, ftr, ftl}), ink::fill);
    // The three edges meeting at the far bottom corner lie behind the faces.
    p.setPen(dashedPen(ink::hidden, 1.3));
    p.drawLine(bbl, fbl);
    p.drawLine(bbl, bbr);
    p.drawLine(bbl, btl);
    // The midpoint of the body diagonal from fbl to btr lies inside the projected box, so the
    // width, depth and height letters land outside it.
    const QPointF centre = (fbl + btr) / 2;
    segmentLabel(p, fbl, fbr, centre, width, ink::side, letterFont(), 10);
    segmentLabel(p, fbr, bbr, centre, deep, ink::side, letterFont(), 10);
    segmentLabel(p, ftl, fbl, centre, height, ink::side, letterFont(), 9);
}

void cuboid(QPainter& p)
{
    // Front face 86 × 74 with depth (38, −34), so the box reaches x = 142 and y = 24 within the
    // 161 × 153 picture.
    box(p, QRectF(QPointF(18, 58), QPointF(104, 132)), QPointF(38, -34), QStringLiteral("a"),
        QStringLiteral("b"), QStringLiteral("h"));
}

void cube(QPainter& p)
{
    // A square 78 × 78 front with depth (36, −32), labelled with the same three letters as the
    // cuboid.
    box(p, QRectF(QPointF(20, 56), QPointF(98, 134)), QPointF(36, -32), QStringLiteral("a"),
        QStringLiteral("b"), QStringLiteral("h"));
}

void cylinder(QPainter& p)
{
    const qreal rx = 46, ry = 16;
    const QPointF top(78, 28), bottom(78, 120);
    QPainterPath body;
    body.moveTo(top.x() - rx, top.y());
    body.lineTo(bottom.x() - rx, bottom.y());
    // The body runs down the left side, along the lower half of the bottom ellipse (start 180°,
    // sweep +180° through the bottom), up the right side, then straight back. It is filled without
    // a pen, so its straight top edge is never stroked.
    body.arcTo(QRectF(bottom.x() - rx, bottom.y() - ry, 2 * rx, 2 * ry), 180, 180);
    body.lineTo(top.x() + rx, top.y());
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(ink::fill);
    p.drawPath(body);
    // halfHiddenEllipse leaves the brush empty, so the bottom rim is drawn over the fill: dashed
    // behind, solid in front.
    halfHiddenEllipse(p, bottom, rx, ry);
    p.setPen(solidPen(ink::edge, 1.8));
    p.drawLine(QPointF(top.x() - rx, top.y()), QPointF(bottom.x() - rx, bottom.y()));
    p.drawLine(QPointF(top.x() + rx, top.y()), QPointF(bottom.x() + rx, bottom.y()));
    p.setBrush(ink::fillSide);
    // The whole top face is visible, so it is a full ellipse in the side tint. Drawn after the
    // body, it covers the straight top edge of the fill.
    p.drawEllipse(top, rx, ry);
    // Axis and the diameter of the hidden base are dashed; the radius of the top is visible.
    line(p, dashedPen(ink::helper, 1.3), top, bottom);
    line(p, dashedPen(ink::helper, 1.3), QPointF(bottom.x() - rx, bottom.y()),
         QPointF(bottom.x() + rx, bottom.y()));
    // The radius lies on the top face, from its centre to the right rim, and is drawn solid.
    line(p, solidPen(ink::side, 1.5), top, QPointF(top.x() + rx, top.y()));
    dot(p, top, ink::side);
    dot(p, bottom, ink::helper);
    label(p, QPointF(top.x() + rx * 0.38, top.y() + 7.5), QStringLiteral("r"), ink::side, letterFont());
    helperText(p, QPointF(top.x() + 9, (top.y() + bottom.y()) / 2), QStringLiteral("h"));
    helperText(p, QPointF(bottom.x() - rx / 2, bottom.y() - 7), QStringLiteral("d"));
}

void cone(QPainter& p)
{
    const qreal rx = 54, ry = 15;
    const QPointF apex(78, 14), base(78, 122);
    const QPointF left(base.x() - rx, base.y()), right(base.x() + rx, base.y());
    QPainterPath body(apex);
    body.lineTo(left);
    // The fill is the triangle from the apex down to the base plus the lower half of the base
    // ellipse. closeSubpath runs from the right rim back to the apex.
    body.arcTo(QRectF(base.x() - rx, base.y() - ry, 2 * rx, 2 * ry), 180, 180);
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(ink::fill);
    p.drawPath(body);
    halfHiddenEllipse(p, base, rx, ry);
    p.setPen(solidPen(ink::edge, 1.8));
    p.drawLine(apex, left);
    p.drawLine(apex, right);
    line(p, dashedPen(ink::helper, 1.3), apex, base);
    line(p, dashedPen(ink::side, 1.3), base, right);
    // The right angle marks the axis meeting the base radius at the base centre.
    rightAngleMark(p, base, apex, right, 6);
    dot(p, apex, ink::edge);
    dot(p, base, ink::helper);
    helperText(p, QPointF(base.x() - 8, (apex.y() + base.y()) / 2 + 6), QStringLiteral("h"));
    label(p, QPointF(base.x() + rx / 2 + 4, base.y() - 7), QStringLiteral("r"), ink::side, letterFont());
    // The ℓ letter goes beside the right slant edge, away from the base centre, so it sits outside
    // the cone.
    segmentLabel(p, apex, right, base, generatrix(), ink::side, generatrixFont(), 9);
}

void frustum(QPainter& p)
{
    const qreal rxTop = 34, ryTop = 14, rxBase = 60, ryBase = 17;
    const QPointF top(80, 28), base(80, 120);
    const QPointF tl(top.x() - rxTop, top.y()), tr(top.x() + rxTop, top.y());
    const QPointF bl(base.x() - rxBase, base.y()), br(base.x() + rxBase, base.y());
    QPainterPath body(tl);
    body.lineTo(bl);
    // The same construction as the cylinder, with two radii: a 34 × 14 top ellipse and a 60 × 17
    // base ellipse, 92 px apart.
    body.arcTo(QRectF(base.x() - rxBase, base.y() - ryBase, 2 * rxBase, 2 * ryBase), 180, 180);
    body.lineTo(tr);
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(ink::fill);
    p.drawPath(body);
    halfHiddenEllipse(p, base, rxBase, ryBase);
    p.setPen(solidPen(ink::edge, 1.8));
    p.drawLine(tl, bl);
    p.drawLine(tr, br);
    p.setBrush(ink::fillSide);
    p.drawEllipse(top, rxTop, ryTop);
    line(p, dashedPen(ink::helper, 1.3), top, base);
    line(p, dashedPen(ink::side, 1.3), base, br);
    line(p, solidPen(ink::side, 1.5), top, tr);
    dot(p, top, ink::side);
    dot(p, base, ink::helper);
    // r is placed along the top radius and R along the dashed base radius, each just below its
    // line.
    label(p, QPointF(top.x() + rxTop * 0.4, top.y() + 7), QStringLiteral("r"), ink::side, letterFont());
    label(p, QPointF(base.x() + rxBase / 2, base.y() - 7), QStringLiteral("R"), ink::side, letterFont());
    helperText(p, QPointF(top.x() - 8, (top.y() + base.y()) / 2 + 4), QStringLiteral("h"));
    // ℓ goes beside the right slant side tr to br, outside the frustum.
    segmentLabel(p, tr, br, base, generatrix(), ink::side, generatrixFont(), 9);
}

void sphere(QPainter& p)
{
    const QPointF O(80.5, 77);
    const qreal r = 62, ry = 17;
    // The gradient centre is offset up and left of O with radius 93, so the sphere is lightest
    // towards its upper left.
    QRadialGradient shade(O + QPointF(-22, -24), r * 1.5);
    shade.setColorAt(0, QColor(250, 252, 255));
    shade.setColorAt(1, ink::fillSide);
    p.setPen(solidPen(ink::edge, 1.8));
    p.setBrush(shade);
    p.drawEllipse(O, r, r);
    // The 62 × 17 equator ellipse has its back half dashed. The vertical diameter is d and the
    // horizontal radius to the right is r.
    halfHiddenEllipse(p, O, r, ry);
    const QPointF right(O.x() + r, O.y());
    line(p, dashedPen(ink::helper, 1.3), QPointF(O.x(), O.y() - r), QPointF(O.x(), O.y() + r));
    line(p, solidPen(ink::side, 1.5), O, right);
    dot(p, O, ink::side);
    label(p, QPointF(O.x() - 10, O.y() + 1), QStringLiteral("O"), ink::side, smallLetterFont());
    label(p, QPointF(O.x() + r / 2, O.y() - 8), QStringLiteral("r"), ink::side, letterFont());
    helperText(p, QPointF(O.x() - 9, O.y() - r / 2), QStringLiteral("d"));
}

using Drawing = void (*)(QPainter&);

// A catalogue kind paired with the routine that draws it.
struct Figure {
    geometry::Kind kind; // the catalogue names its picture file
    Drawing draw;
};

using geometry::Kind;
// The table order is the order of shapePictures' output. drawShape uses the first entry whose
// picture file matches.
const Figure figures[] = {
    {Kind::Triangle, triangle},
    {Kind::RightTriangle, rightTriangle},
    {Kind::EquilateralTriangle, equilateralTriangle},
    {Kind::Rectangle, rectangle},
    {Kind::Rhombus, rhombus},
    {Kind::Square, square},
    {Kind::Trapezium, trapezium},
    {Kind::Circle, circle},
    {Kind::Sector, sector},
    {Kind::Cuboid, cuboid},
    {Kind::Cube, cube},
    {Kind::CircularCylinder, cylinder},
    {Kind::CircularCone, cone},
    {Kind::FrustumOfACone, frustum},
    {Kind::Sphere, sphere},
};

QString fileOf(const Figure& figure)
{
    // The same catalogue name serves as the saved file name and as the key for drawShape, so a
    // name passed to drawShape must match the catalogue's picture entry exactly.
    return geometry::kindRow(figure.kind).picture;
}

} // namespace

QSize shapeSize()
{
    return {figureWidth, figureHeight};
}

bool drawShape(QPainter& p, const QString& file)
{
    // A linear search with exact, case-sensitive QString comparison over the 15 entries.
    for (const Figure& figure : figures) {
        if (file == fileOf(figure)) {
            // save and restore keep the pens, brushes and path state set by a drawing out of the
            // caller's painter, such as the scaled, clipped frame of a formula sheet.
            p.save();
            figure.draw(p);
            p.restore();
            return true;
        }
    }
    // An unknown name returns false, which drawFigures turns into a failed sheet layout.
    return false;
}

std::vector<Picture> shapePictures(qreal ratio)
{
    std::vector<Picture> pictures;
    for (const Figure& figure : figures) {
        // Each figure gets its own opaque white canvas of 161 × 153 logical pixels at the given
        // ratio.
        QImage image = canvas(figureWidth, figureHeight, Qt::white, ratio);
        QPainter p(&image);
        smooth(p);
        figure.draw(p);
        // The painter is ended before the image is stored, so all painting is finished first.
        p.end();
        // laidOut keeps its default true, since figure pictures have no fit check.
        pictures.push_back({QStringLiteral("Image/Shape/") + fileOf(figure), image});
    }
    return pictures;
}

} // namespace datagen
