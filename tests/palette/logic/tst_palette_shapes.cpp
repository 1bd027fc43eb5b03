// The board's tools as geometry: snapping to the squared paper, Shift's
// constraints, the measures of the status line, the keyboard's cross-hair,
// the grid lines and the numbered ticks.
#include "palette/logic/shapes.h"

#include <QSize>
#include <QTest>

using palette::Paper;
using palette::Tool;

// Registers Tool with Qt's meta-type system so that QTest::addColumn<Tool> and QFETCH can carry it
// in the data tables below.
Q_DECLARE_METATYPE(palette::Tool)

namespace {
// Builds paper that is always shown, so calls vary only the square size, snapping and the origin;
// the origin defaults to (0, 0), the board's top left.
Paper paper(int size, bool snap = true, QPointF origin = {})
{
    Paper p;
    p.shown = true;
    p.size = size;
    p.snap = snap;
    p.origin = origin;
    return p;
}
} // namespace

class PaletteShapesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void snapping_data();
    void snapping();
    void shiftConstraints_data();
    void shiftConstraints();
    void measures_data();
    void measures();
    void crossHair();
    void gridLinesAndTicks();
    void arrowHeadPointsBack();
};

void PaletteShapesTest::snapping_data()
{
    QTest::addColumn<Tool>("tool");
    QTest::addColumn<QPointF>("start");
    QTest::addColumn<QPointF>("end");
    QTest::addColumn<QPointF>("snappedStart");
    QTest::addColumn<QPointF>("snappedEnd");
    // Line ends round to the nearest multiple of 20 on each axis: 41 → 40, 38 → 40, 99 → 100, 121
    // → 120.
    QTest::newRow("segment ends") << Tool::Line << QPointF(41, 38) << QPointF(99, 121) << QPointF(40, 40)
                                  << QPointF(100, 120);
    // Rounding is per coordinate: 9 is 0.45 squares and goes down to 0, 11 is 0.55 and goes up to
    // 20, while 31 → 40 and 29 → 20.
    QTest::newRow("arrow ends") << Tool::Arrow << QPointF(9, 11) << QPointF(31, 29) << QPointF(0, 20)
                                << QPointF(40, 20);
    // -9 is -0.45 squares and rounds to 0, so a point left of the board snaps onto its edge.
    QTest::newRow("rectangle corners")
        << Tool::Rect << QPointF(-9, 2) << QPointF(55, 65) << QPointF(0, 0) << QPointF(60, 60);
    // Only the centre snaps; the end that sets the radius keeps its exact position (117, 83).
    QTest::newRow("circle: centre only")
        << Tool::Circle << QPointF(81, 79) << QPointF(117, 83) << QPointF(80, 80) << QPointF(117, 83);
    QTest::newRow("pen not at all") << Tool::Pen << QPointF(41, 38) << QPointF(99, 121) << QPointF(41, 38)
                                    << QPointF(99, 121);
}

void PaletteShapesTest::snapping()
{
    QFETCH(Tool, tool);
    QFETCH(QPointF, start);
    QFETCH(QPointF, end);
    QFETCH(QPointF, snappedStart);
    QFETCH(QPointF, snappedEnd);
    const Paper grid = paper(20);
    // The end is given the already snapped start `first`, not the raw `start`; the last argument
    // of shapeEnd stays false in every call of this test.
    const QPointF first = palette::shapeStart(tool, start, grid);
    QCOMPARE(first, snappedStart);
    QCOMPARE(palette::shapeEnd(tool, first, end, grid, false), snappedEnd);
    // Without snapping nothing moves.
    const Paper free = paper(20, false);
    QCOMPARE(palette::shapeStart(tool, start, free), start);
    QCOMPARE(palette::shapeEnd(tool, start, end, free, false), end);
    // A grid whose origin is the centre of a board (after Coordinate).
    QCOMPARE(palette::snapToGrid({287, 171}, paper(10, true, {280, 178})), QPointF(290, 168));
}

void PaletteShapesTest::shiftConstraints_data()
{
    QTest::addColumn<Tool>("tool");
    QTest::addColumn<QPointF>("end");
    QTest::addColumn<QPointF>("constrained");
    // From (100, 100).
    QTest::newRow("nearly level segment") << Tool::Line << QPointF(200, 104) << QPointF(100 + 100.08, 100);
    // From (100, 100), (103, 40) is √(3² + 60²) ≈ 60.075 away at about 87°, so it turns to
    // straight up and keeps that length.
    QTest::newRow("nearly upright arrow") << Tool::Arrow << QPointF(103, 40) << QPointF(100, 100 - 60.075);
    // (150, 53) is √(50² + 47²) ≈ 68.62 away at about 43°; at 45° each leg becomes 68.62 / √2 ≈
    // 48.52.
    QTest::newRow("near 45 degrees") << Tool::Line << QPointF(150, 53)
                                     << QPointF(100 + 48.5227, 100 - 48.5227);
    // The larger side wins: 60 wide and 30 high becomes a square of 60, so only the end's y moves,
    // to 160.
    QTest::newRow("rectangle to square, wider") << Tool::Rect << QPointF(160, 130) << QPointF(160, 160);
    // The direction is kept: (-30, -80) from the start becomes (-80, -80), up and to the left.
    QTest::newRow("rectangle to square, up left") << Tool::Rect << QPointF(70, 20) << QPointF(20, 20);
    // A circle's radius needs no constraint, so Shift leaves its end alone.
    QTest::newRow("circle unchanged") << Tool::Circle << QPointF(130, 117) << QPointF(130, 117);
}

void PaletteShapesTest::shiftConstraints()
{
    QFETCH(Tool, tool);
    QFETCH(QPointF, end);
    QFETCH(QPointF, constrained);
    // The 0.01 tolerance absorbs the decimals cut off in the expected values, such as 100.08 for
    // √10016.
    const QPointF got = palette::constrained(tool, {100, 100}, end);
    QVERIFY2(qAbs(got.x() - constrained.x()) < 0.01 && qAbs(got.y() - constrained.y()) < 0.01,
             qPrintable(QStringLiteral("%1, %2").arg(got.x()).arg(got.y())));
    // Segments keep their length and land on a multiple of 15 degrees.
    if (tool == Tool::Line || tool == Tool::Arrow) {
        // Lengths are compared in thousandths, so turning a segment must neither shorten nor
        // stretch it: (200, 104) stays 100.08 long at 0°.
        QCOMPARE(qRound(QLineF({100, 100}, got).length() * 1000),
                 qRound(QLineF({100, 100}, end).length() * 1000));
        const double angle = QLineF({100, 100}, got).angle();
        // QLineF::angle counts degrees anticlockwise from the positive x axis; divided by 15 it
        // must come out a whole number.
        QVERIFY(qAbs(angle / 15 - qRound(angle / 15)) < 1e-9);
    }
}

void PaletteShapesTest::measures_data()
{
    QTest::addColumn<Tool>("tool");
    QTest::addColumn<QPointF>("end");
    QTest::addColumn<bool>("squares");
    QTest::addColumn<QString>("text");
    // From (40, 200); squares of 20 pixels when shown; y grows downwards on the board.
    QTest::newRow("segment 3-4-5 in squares")
        << Tool::Line << QPointF(100, 120) << true << "Length 5 squares, angle 53.13°";
    // (100, 120) is 60 right and 80 up from (40, 200): 100 px, or 5 squares of 20, at atan(80 /
    // 60) ≈ 53.13°; with the squares hidden the same segment is told in pixels.
    QTest::newRow("segment in pixels")
        << Tool::Line << QPointF(100, 120) << false << "Length 100 px, angle 53.13°";
    // 40 pixels left is 2 squares, and pointing left is 180° as angles run anticlockwise from the
    // right.
    QTest::newRow("arrow leftwards") << Tool::Arrow << QPointF(0, 200) << true
                                     << "Length 2 squares, angle 180°";
    // 30 pixels down is 1.5 squares and, with y growing downwards on the board, points at 270°.
    QTest::newRow("arrow downwards") << Tool::Arrow << QPointF(40, 230) << true
                                     << "Length 1.5 squares, angle 270°";
    // A segment of no length reports angle 0.
    QTest::newRow("no length") << Tool::Line << QPointF(40, 200) << true << "Length 0 squares, angle 0°";
    // Width and height are sizes, not signed offsets: (0, 130) is 40 left and 70 up of the start,
    // 2 × 3.5 squares.
    QTest::newRow("rectangle") << Tool::Rect << QPointF(0, 130) << true << "Width 2 × height 3.5 squares";
    QTest::newRow("rectangle in pixels")
        << Tool::Rect << QPointF(47, 201) << false << "Width 7 × height 1 px";
    // The radius is the distance from the centre at the start to the end: 40 pixels down, 2
    // squares.
    QTest::newRow("circle") << Tool::Circle << QPointF(40, 240) << true << "Radius 2 squares";
    QTest::newRow("circle, thirds") << Tool::Circle << QPointF(60, 200) << false << "Radius 20 px";
}

void PaletteShapesTest::measures()
{
    QFETCH(Tool, tool);
    QFETCH(QPointF, end);
    QFETCH(bool, squares);
    QFETCH(QString, text);
    Paper grid = paper(20);
    // Only `shown` varies between rows; size 20 and snapping stay on, and the unit follows
    // `shown`.
    grid.shown = squares;
    QCOMPARE(palette::measureText(tool, {40, 200}, end, grid), text);
}

void PaletteShapesTest::crossHair()
{
    const QSize board(400, 300);
    Paper none;
    // Without paper a step is one pixel, and the position is held within 0…399 × 0…299 on a 400 ×
    // 300 board.
    QCOMPARE(palette::moveCrossHair({200, 150}, 1, 0, none, board), QPoint(201, 150));
    QCOMPARE(palette::moveCrossHair({0, 0}, -1, -1, none, board), QPoint(0, 0));
    QCOMPARE(palette::moveCrossHair({399, 299}, 1, 1, none, board), QPoint(399, 299));
    const Paper grid = paper(20, false);
    // A square a step, onto the grid points, and not off the board.
    QCOMPARE(palette::moveCrossHair({200, 150}, 1, 0, grid, board), QPoint(220, 160));
    // A step from (380, 280) would reach (400, 300), off the 400 × 300 board, so the cross-hair
    // stays where it is.
    QCOMPARE(palette::moveCrossHair({380, 280}, 1, 1, grid, board), QPoint(380, 280));
    QCOMPARE(palette::moveCrossHair({0, 0}, -1, 0, grid, board), QPoint(0, 0));

    // Without paper the position is told in pixels from the top left; with both flags false
    // nothing is added.
    QCOMPARE(palette::crossHairText({203, 150}, none, false, false),
             QStringLiteral("Cross-hair at 203, 150 px"));
    const Paper centred = paper(20, false, {200, 150});
    // With the origin at (200, 150), (260, 70) is 60 right and 80 up: 3 and 4 squares, y counted
    // upwards; with both flags true the text ends in ", drawing".
    QCOMPARE(palette::crossHairText({260, 70}, centred, true, true),
             QStringLiteral("Cross-hair at 3, 4 squares, drawing"));
    // With the origin at the top left y counts downwards: 260 / 20 = 13 and 70 / 20 = 3.5.
    QCOMPARE(palette::crossHairText({260, 70}, paper(20, false), false, false),
             QStringLiteral("Cross-hair at 13, 3.5 squares"));
}

void PaletteShapesTest::gridLinesAndTicks()
{
    // Lines fall on the first argument and every spacing from it, kept within 0 up to the length
    // less one: 0…80 for a length of 81.
    QCOMPARE(palette::gridLines(0, 20, 81), (QList<int>{0, 20, 40, 60, 80}));
    // An origin of 45 gives 45 plus or minus multiples of 20 inside the range, starting at 5; 85
    // lies past 80.
    QCOMPARE(palette::gridLines(45, 20, 81), (QList<int>{5, 25, 45, 65}));
    // A negative origin works the same: -15 + 20 = 5, then 15 and 25.
    QCOMPARE(palette::gridLines(-15, 10, 30), (QList<int>{5, 15, 25}));
    // A spacing of 0 gives no lines at all.
    QVERIFY(palette::gridLines(0, 0, 100).isEmpty());
    // Every 5 squares from an origin at 200 on a board 400 wide, squares of 20.
    QCOMPARE(palette::tickSquares(200, 20, 400), (QList<int>{-10, -5, 5}));
    // Ticks come every 5 squares and skip the origin's own 0: squares of 10 put them 50 pixels
    // apart, from -20 at pixel 0 to 20 at pixel 400, which a width of 401 includes; above, with
    // squares of 20 and width 400, the tick 10 at pixel 400 is left out.
    QCOMPARE(palette::tickSquares(200, 10, 401), (QList<int>{-20, -15, -10, -5, 5, 10, 15, 20}));
}

void PaletteShapesTest::arrowHeadPointsBack()
{
    // For a shaft from (0, 0) to (100, 0) both barbs start at the tip and run back behind it.
    const auto [left, right] = palette::arrowHead(QLineF(0, 0, 100, 0), 1);
    QCOMPARE(left.p1(), QPointF(100, 0));
    QCOMPARE(right.p1(), QPointF(100, 0));
    QVERIFY(left.p2().x() < 100 && right.p2().x() < 100);
    // At width 1 a barb is about 10 pixels long, and the barbs' ends mirror each other across the
    // shaft.
    QCOMPARE(qRound(left.length()), 10);
    QCOMPARE(qRound(left.p2().y()), -qRound(right.p2().y()));
    // Wider pens get longer barbs: width 6 gives 18 pixels.
    QCOMPARE(qRound(palette::arrowHead(QLineF(0, 0, 100, 0), 6).first.length()), 18);
}

QTEST_GUILESS_MAIN(PaletteShapesTest)
#include "tst_palette_shapes.moc"
