// The drawing board's coordinate systems and its stroke rule.
#include "palette/logic/boardscale.h"
#include "palette/logic/strokes.h"

#include <QTest>

using palette::BoardScale;
using palette::Segment;
using palette::StrokeTracker;

class PaletteStrokesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void defaultSystemIsTwipsFromTheTopLeft();
    void centredSystem();
    void strokeRule_data();
    void strokeRule();
    void eraserIsAskedAtEveryMoveFromANonZeroPosition();
    void penColourAndWidthFromTheStore();
};

void PaletteStrokesTest::defaultSystemIsTwipsFromTheTopLeft()
{
    const BoardScale scale;
    QCOMPARE(scale.toUser({0, 0}), QPointF(0, 0));
    // One pixel is 15 user units: (10, 4) → (150, 60), and toPixel turns it back.
    QCOMPARE(scale.toUser({10, 4}), QPointF(150, 60));
    QCOMPARE(scale.toPixel({150, 60}), QPointF(10, 4));
}

void PaletteStrokesTest::centredSystem()
{
    // Centring a 400 × 300 board puts the origin at pixel (200, 150) with y pointing up: the half
    // width is 200 × 15 = 3000 units and the half height 150 × 15 = 2250.
    const BoardScale centred = BoardScale().centred(QSizeF(400, 300));
    QCOMPARE(centred.toUser({0, 0}), QPointF(-3000, 2250));     // (-w, h) at the top left
    QCOMPARE(centred.toUser({400, 300}), QPointF(3000, -2250)); // (w, -h) at the bottom right
    QCOMPARE(centred.toUser({200, 150}), QPointF(0, 0));
    QCOMPARE(centred.toPixel({0, 0}), QPointF(200, 150));
    QCOMPARE(centred.halfWidth(QSizeF(400, 300)), 3000.0f);
    // Centring again keeps the same system; an odd width puts the axis between pixels.
    QCOMPARE(centred.centred(QSizeF(400, 300)), centred);
    // On 401 × 301 the centre is pixel (200.5, 150.5), so pixel (200, 150) is half a pixel left
    // and above it: -0.5 × 15 = -7.5 and +0.5 × 15 = 7.5.
    QCOMPARE(BoardScale().centred(QSizeF(401, 301)).toUser({200, 150}), QPointF(-7.5, 7.5));
    // A board with no area keeps its system.
    QCOMPARE(BoardScale().centred(QSizeF(0, 300)), BoardScale());
}

using Move = std::tuple<QPointF, Qt::MouseButtons>;
// Both list types must be registered to serve as QTest data columns.
Q_DECLARE_METATYPE(QList<Move>)
Q_DECLARE_METATYPE(QList<Segment>)

void PaletteStrokesTest::strokeRule_data()
{
    QTest::addColumn<bool>("eraser");
    QTest::addColumn<QList<Move>>("moves");
    QTest::addColumn<QList<Segment>>("segments");
    const auto move = [](double x, double y, Qt::MouseButtons buttons = Qt::NoButton) {
        return Move{QPointF(x, y), buttons};
    };
    const auto draw = [](QPointF from, QPointF to) { return Segment{from, to, Segment::Kind::Draw}; };
    const auto erase = [](QPointF from, QPointF to) { return Segment{from, to, Segment::Kind::Erase}; };

    // The tracker starts at (0, 0) and draws no segment from there, so the first move only records
    // (150, 150).
    QTest::newRow("no line from the initial (0, 0)")
        << true << QList<Move>{move(150, 150, Qt::LeftButton), move(300, 150, Qt::LeftButton)}
        << QList<Segment>{draw({150, 150}, {300, 150})};
    // A move with no button still records the position the next segment starts from.
    QTest::newRow("stroke starts where the pointer was last seen")
        << true << QList<Move>{move(150, 150), move(165, 150, Qt::LeftButton)}
        << QList<Segment>{draw({150, 150}, {165, 150})};
    // The recorded start is rounded half to even, 150.5 → 150 and 20.5 → 20, while the end keeps
    // the point as given.
    QTest::newRow("positions recorded as whole numbers, halves to even")
        << true << QList<Move>{move(150.5, 20.5), move(160, 30, Qt::LeftButton)}
        << QList<Segment>{draw({150, 20}, {160, 30})};
    // Right-button moves erase only when the eraser query returns true; with it false they draw
    // nothing.
    QTest::newRow("right button erases while the eraser is on")
        << true << QList<Move>{move(150, 150), move(165, 150, Qt::RightButton)}
        << QList<Segment>{erase({150, 150}, {165, 150})};
    QTest::newRow("right button does nothing with the eraser off")
        << false << QList<Move>{move(150, 150), move(165, 150, Qt::RightButton)} << QList<Segment>{};
    QTest::newRow("left button draws with the eraser off")
        << false << QList<Move>{move(150, 150), move(165, 150, Qt::LeftButton)}
        << QList<Segment>{draw({150, 150}, {165, 150})};
    // Only the left or the right button alone counts; both together, or the middle button, draw
    // nothing.
    QTest::newRow("both buttons draw nothing")
        << true << QList<Move>{move(150, 150), move(165, 150, Qt::LeftButton | Qt::RightButton)}
        << QList<Segment>{};
    QTest::newRow("middle button draws nothing")
        << true << QList<Move>{move(150, 150), move(165, 150, Qt::MiddleButton)} << QList<Segment>{};
    // A move from a recorded position with x or y equal to 0 draws nothing, as from the initial
    // (0, 0): the move from (0, 90) to (30, 90) is dropped and the stroke resumes from (30, 90).
    QTest::newRow("stroke breaks where it crosses x = 0")
        << true
        << QList<Move>{move(-30, 90), move(0, 90, Qt::LeftButton), move(30, 90, Qt::LeftButton),
                       move(60, 90, Qt::LeftButton)}
        << QList<Segment>{draw({-30, 90}, {0, 90}), draw({30, 90}, {60, 90})};
    QTest::newRow("stroke breaks where it crosses y = 0")
        << true << QList<Move>{move(90, 15), move(90, 0, Qt::LeftButton), move(90, -15, Qt::LeftButton)}
        << QList<Segment>{draw({90, 15}, {90, 0})};
    // 0.4 is recorded as 0, so the move after it is dropped, while the segment reaching it keeps
    // the exact 0.4.
    QTest::newRow("a point rounding to 0 counts as 0")
        << true << QList<Move>{move(90, 15), move(0.4, 15, Qt::LeftButton), move(30, 15, Qt::LeftButton)}
        << QList<Segment>{draw({90, 15}, {0.4, 15})};
}

void PaletteStrokesTest::strokeRule()
{
    QFETCH(bool, eraser);
    QFETCH(QList<Move>, moves);
    QFETCH(QList<Segment>, segments);
    StrokeTracker tracker;
    QList<Segment> drawn;
    // The query is a lambda, so the tracker asks for the eraser state only on the moves where it
    // reads it.
    for (const auto& [position, buttons] : moves)
        if (const auto segment = tracker.move(position, buttons, [&] { return eraser; }))
            drawn << *segment;
    // Sizes are compared first so that the loop cannot index past either list.
    QCOMPARE(drawn.size(), segments.size());
    for (qsizetype i = 0; i < drawn.size(); ++i) {
        QCOMPARE(drawn[i].from, segments[i].from);
        QCOMPARE(drawn[i].to, segments[i].to);
        QCOMPARE(drawn[i].kind, segments[i].kind);
    }
}

void PaletteStrokesTest::eraserIsAskedAtEveryMoveFromANonZeroPosition()
{
    StrokeTracker tracker;
    int asked = 0;
    const auto eraser = [&] {
        ++asked;
        return true;
    };
    // A move from (0, 0), which draws nothing, doesn't ask; every later move asks, with or without
    // buttons: two asks for the next two moves.
    tracker.move({15, 15}, Qt::NoButton, eraser); // from (0, 0): not asked
    QCOMPARE(asked, 0);
    tracker.move({30, 15}, Qt::NoButton, eraser);
    tracker.move({45, 15}, Qt::LeftButton, eraser);
    QCOMPARE(asked, 2);
    // lastx and lasty report the position recorded by the last move.
    QCOMPARE(tracker.lastx(), 45);
    QCOMPARE(tracker.lasty(), 15);
    // Without a source the right button erases.
    QVERIFY(tracker.move({60, 15}, Qt::RightButton, {}).has_value());
}

void PaletteStrokesTest::penColourAndWidthFromTheStore()
{
    options::Settings store;
    // A default store yields black and width 1.
    QCOMPARE(palette::penColour(store), (core::Rgb{0, 0, 0}));
    QCOMPARE(palette::initialPenWidth(store), 1); // nothing saved: the default 1
    store.palette_color = {255, 2.5f, 127.5f};
    store.palette_drawwidth = 5;
    // Channels are stored as floats and round half to even: 2.5 → 2, 127.5 → 128.
    QCOMPARE(palette::penColour(store), (core::Rgb{255, 2, 128}));
    QCOMPARE(palette::initialPenWidth(store), 5);
    store.palette_color = {300, -4, 0};
    // Out-of-range channels are clamped to 0…255: 300 → 255 and -4 → 0.
    QCOMPARE(palette::penColour(store), (core::Rgb{255, 0, 0}));
    store.palette_drawwidth = -2;
    // A width below 1 falls back to the default 1; acceptsPenWidth refuses 0 and allows 1.
    QCOMPARE(palette::initialPenWidth(store), 1);
    QVERIFY(!palette::acceptsPenWidth(0));
    QVERIFY(palette::acceptsPenWidth(1));
}

QTEST_APPLESS_MAIN(PaletteStrokesTest)
#include "tst_palette_strokes.moc"
