// The board's undo history over a plain pixel buffer: steps keep only the
// tiles they changed, undo and redo give the pixels back exactly, the saved
// state is found again, and the memory stays within its budget.
#include "palette/logic/history.h"

#include <QRandomGenerator>
#include <QTest>
#include <vector>

using palette::History;
using palette::PixelView;

namespace {

// A board of `width` × `height` white pixels.
struct Pixels {
    Pixels(int width, int height) : data(size_t(width) * height, 0xffffffffu), w(width), h(height) {}
    PixelView view() { return {data.data(), w, h, w}; }
    void fill(QRect rect, quint32 value)
    {
        rect &= QRect(0, 0, w, h);
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                data[size_t(y) * w + x] = value;
    }
    std::vector<quint32> data;
    int w;
    int h;
};

// A step as the board makes it: touch, paint, close.
void paint(History& history, Pixels& pixels, QRect rect, quint32 value)
{
    history.touch(pixels.view(), rect);
    pixels.fill(rect, value);
    history.close();
}

} // namespace

class PaletteHistoryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void undoAndRedoGiveBackEveryPixel();
    void stepsHoldOnlyTheTilesTheyTouched();
    void aStepTouchedInPiecesIsOneStep();
    void newStepDropsTheRedoSteps();
    void savedStateIsFoundAgain();
    void budgetDropsTheOldestSteps();
    void hundredFullBoardStepsStayUnder64MB();
};

void PaletteHistoryTest::undoAndRedoGiveBackEveryPixel()
{
    Pixels pixels(200, 150);
    History history;
    std::vector<std::vector<quint32>> states{pixels.data};
    // Overlapping steps across tile borders and the board's edges.
    const QRect rects[] = {{10, 10, 100, 20}, {60, 0, 80, 150}, {190, 140, 30, 30}, {0, 0, 200, 150}};
    quint32 colour = 0xff000000;
    for (QRect rect : rects) {
        paint(history, pixels, rect, colour += 0x102030);
        states.push_back(pixels.data);
    }
    QCOMPARE(history.undoCount(), 4);
    // Twice: with the tiles undo and redo replace left as they are, then
    // packed a few at a time in between.
    for (int round = 0; round < 2; ++round) {
        for (int i = 3; i >= 0; --i) {
            QVERIFY(history.undo(pixels.view()));
            QVERIFY(pixels.data == states[size_t(i)]);
            if (round == 1)
                history.packSome(2);
        }
        QVERIFY(!history.undo(pixels.view()));
        for (int i = 1; i <= 4; ++i) {
            QVERIFY(history.redo(pixels.view()));
            QVERIFY(pixels.data == states[size_t(i)]);
            if (round == 1)
                history.packSome(3);
        }
        QVERIFY(!history.redo(pixels.view()));
    }
    // Packing brings the memory back to compressed tiles.
    QVERIFY(history.hasUnpacked());
    const qsizetype unpackedBytes = history.bytes();
    while (history.packSome(5)) {
    }
    QVERIFY(!history.hasUnpacked());
    QVERIFY(history.bytes() < unpackedBytes);
    for (int i = 3; i >= 0; --i) {
        QVERIFY(history.undo(pixels.view()));
        QVERIFY(pixels.data == states[size_t(i)]);
    }
}

void PaletteHistoryTest::stepsHoldOnlyTheTilesTheyTouched()
{
    Pixels pixels(561, 357);
    History history;
    // A few pixels in one tile of noise-free white: a small fraction of the board.
    paint(history, pixels, {5, 5, 3, 3}, 0xff000000);
    QVERIFY(history.bytes() > 0);
    QVERIFY(history.bytes() < 1000);
}

void PaletteHistoryTest::aStepTouchedInPiecesIsOneStep()
{
    Pixels pixels(200, 150);
    History history;
    const auto before = pixels.data;
    for (int x = 0; x < 190; x += 5) {
        history.touch(pixels.view(), {x, 40, 10, 3});
        pixels.fill({x, 40, 10, 3}, 0xff0000ff);
    }
    QVERIFY(history.isOpen());
    QVERIFY(!history.atSaved());
    QVERIFY(history.close());
    QVERIFY(!history.close());
    QCOMPARE(history.undoCount(), 1);
    QVERIFY(history.undo(pixels.view()));
    QVERIFY(pixels.data == before);
}

void PaletteHistoryTest::newStepDropsTheRedoSteps()
{
    Pixels pixels(100, 100);
    History history;
    paint(history, pixels, {0, 0, 10, 10}, 1);
    paint(history, pixels, {20, 20, 10, 10}, 2);
    history.undo(pixels.view());
    QCOMPARE(history.redoCount(), 1);
    paint(history, pixels, {50, 50, 10, 10}, 3);
    QCOMPARE(history.redoCount(), 0);
    QCOMPARE(history.undoCount(), 2);
    // An open step is closed by an undo and undone with it.
    history.touch(pixels.view(), {70, 70, 5, 5});
    pixels.fill({70, 70, 5, 5}, 4);
    QVERIFY(history.undo(pixels.view()));
    QCOMPARE(pixels.data[size_t(72) * 100 + 72], 0xffffffffu);
    QCOMPARE(history.undoCount(), 2);
}

void PaletteHistoryTest::savedStateIsFoundAgain()
{
    Pixels pixels(100, 100);
    History history;
    QVERIFY(history.atSaved());
    paint(history, pixels, {0, 0, 10, 10}, 1);
    QVERIFY(!history.atSaved());
    history.markSaved();
    paint(history, pixels, {20, 0, 10, 10}, 2);
    QVERIFY(!history.atSaved());
    history.undo(pixels.view());
    QVERIFY(history.atSaved());
    history.undo(pixels.view());
    QVERIFY(!history.atSaved()); // undone past it
    history.redo(pixels.view());
    QVERIFY(history.atSaved());
    // A new step where the saved one could be redone loses it for good.
    history.undo(pixels.view());
    paint(history, pixels, {40, 0, 10, 10}, 3);
    history.undo(pixels.view());
    QVERIFY(!history.atSaved());
    history.reset();
    QVERIFY(history.atSaved());
    QVERIFY(!history.canUndo());
}

void PaletteHistoryTest::budgetDropsTheOldestSteps()
{
    Pixels pixels(256, 256);
    QRandomGenerator noise(7);
    History history(200 * 1024); // noise hardly compresses: about 256 KB a full step
    for (int i = 0; i < 5; ++i) {
        history.touch(pixels.view(), {0, 0, 256, 256});
        for (quint32& p : pixels.data)
            p = noise.generate();
        history.close();
        QVERIFY(history.bytes() <= 200 * 1024 || history.undoCount() == 1);
    }
    QCOMPARE(history.undoCount(), 1); // the newest step always stays
    const auto last = pixels.data;
    QVERIFY(history.undo(pixels.view()));
    QVERIFY(history.redo(pixels.view()));
    QVERIFY(pixels.data == last);
}

void PaletteHistoryTest::hundredFullBoardStepsStayUnder64MB()
{
    // The board's default size; each step changes every pixel (a Clear over
    // a drawing, or an opened picture of stripes and gradients).
    Pixels pixels(561, 357);
    History history;
    for (int i = 0; i < 100; ++i) {
        history.touch(pixels.view(), {0, 0, 561, 357});
        for (int y = 0; y < 357; ++y)
            for (int x = 0; x < 561; ++x)
                pixels.data[size_t(y) * 561 + x] = 0xff000000u | quint32((x * (i + 1) + y * 7) & 0xffffff);
        history.close();
    }
    QCOMPARE(history.undoCount(), 100);
    QVERIFY2(history.bytes() < 64 * 1024 * 1024, QByteArray::number(history.bytes()).constData());
    qInfo("100 full-board steps hold %lld bytes", qlonglong(history.bytes()));
}

QTEST_GUILESS_MAIN(PaletteHistoryTest)
#include "tst_palette_history.moc"
