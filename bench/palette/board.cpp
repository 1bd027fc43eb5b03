// The drawing board's undo history under load, at the board's default size:
// 100 full-board steps held (opened pictures of a photograph-like pattern,
// then Clears over drawings), then a freehand stroke of 1,000 mouse moves
// timed move by move (the event and the repaint it asks for), then undo and
// redo of a full-board step until the board is repainted (the packing of the
// tiles they set aside follows while the board is idle), and the memory the
// steps hold.
//
//   torvane_bench_palette_board [runs]
#include "palette/ui/board.h"
#include "options/logic/settings.h"
#include "palette/ui/palettewindow.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(double(values.size()) * share))];
}

// A picture like a photograph: smooth gradients with a little noise.
QImage photograph(QSize size, int seed)
{
    QImage picture(size, QImage::Format_RGB32);
    QRandomGenerator noise{quint32(seed)};
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int n = int(noise.bounded(12));
            line[x] = qRgb((x + seed * 7 + n) & 255, (y * 2 + seed + n) & 255, ((x + y) / 3 + n) & 255);
        }
    }
    return picture;
}

qint64 residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

// Lets the board finish what it does while idle (packing the tiles an undo or redo set aside).
void settle(palette::Board* board)
{
    while (board->history().hasUnpacked())
        QApplication::processEvents();
    QApplication::processEvents();
}

void move(palette::Board* board, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(QEvent::MouseMove, QPointF(at), board->mapToGlobal(QPointF(at)), Qt::NoButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(board, &event);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;

    options::Settings store;
    palette::PaletteWindow window(store);
    window.show();
    QApplication::processEvents();
    palette::Board* board = window.board();
    const QSize size = board->size();
    std::printf("board %d x %d pixels\n", size.width(), size.height());

    const qint64 residentBefore = residentKilobytes();
    // 50 opened pictures and 50 Clears over a drawing: 100 full-board steps.
    for (int i = 0; i < 50; ++i)
        board->setBackgroundPicture(photograph(size, i));
    const qsizetype picturesBytes = board->history().bytes();
    for (int i = 0; i < 50; ++i) {
        for (int y = 20; y < size.height(); y += 40) {
            move(board, {10, y}, Qt::NoButton);
            move(board, {size.width() - 10, y}, Qt::LeftButton);
        }
        move(board, {5, 5}, Qt::NoButton);
        board->clear();
    }
    QApplication::processEvents();
    std::printf("100 full-board steps held (and the drawings' strokes): %d undo steps, %.1f MB of history "
                "(50 pictures %.1f MB), resident memory grew %.1f MB\n",
                board->history().undoCount(), double(board->history().bytes()) / (1024 * 1024),
                double(picturesBytes) / (1024 * 1024), double(residentKilobytes() - residentBefore) / 1024);

    for (int run = 0; run < runs; ++run) {
        // A freehand stroke of 1,000 moves, a spiral over the board.
        std::vector<double> moves;
        QElapsedTimer clock;
        const QPointF centre(size.width() / 2.0, size.height() / 2.0);
        move(board, centre.toPoint() + QPoint(1, 1), Qt::NoButton);
        for (int i = 0; i < 1000; ++i) {
            const double angle = i * 0.05;
            const double radius = 5 + i * 0.16;
            const QPoint at = (centre + QPointF(std::cos(angle), std::sin(angle)) * radius).toPoint();
            clock.start();
            move(board, at, Qt::LeftButton);
            QApplication::processEvents(); // the repaint the move asked for
            moves.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
        move(board, {1, 1}, Qt::NoButton);
        QApplication::processEvents();

        // Undo and redo of a full-board step (the Clear under the stroke's step).
        std::vector<double> undos;
        std::vector<double> redos;
        for (int i = 0; i < 10; ++i) {
            board->undo(); // the stroke
            settle(board);
            clock.start();
            board->undo(); // a Clear
            board->repaint();
            undos.push_back(double(clock.nsecsElapsed()) / 1e6);
            settle(board);
            clock.start();
            board->redo();
            board->repaint();
            redos.push_back(double(clock.nsecsElapsed()) / 1e6);
            settle(board);
            board->redo();
        }
        std::printf("run %d: stroke of 1000 moves with %d steps held: median %.3f ms a move, 95th %.3f ms, "
                    "slowest %.3f ms; full-board undo median %.2f ms (slowest %.2f), redo median %.2f ms "
                    "(slowest %.2f)\n",
                    run + 1, board->history().undoCount() - 1, median(moves), percentile(moves, 0.95),
                    *std::max_element(moves.begin(), moves.end()), median(undos),
                    *std::max_element(undos.begin(), undos.end()), median(redos),
                    *std::max_element(redos.begin(), redos.end()));
    }
    // Undo and redo of an opened photograph, the least compressible full-board step.
    board->setBackgroundPicture(photograph(size, 99));
    std::vector<double> undos;
    std::vector<double> redos;
    QElapsedTimer clock;
    for (int i = 0; i < 10; ++i) {
        settle(board);
        clock.start();
        board->undo();
        board->repaint();
        undos.push_back(double(clock.nsecsElapsed()) / 1e6);
        settle(board);
        clock.start();
        board->redo();
        board->repaint();
        redos.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    QElapsedTimer packing;
    packing.start();
    settle(board);
    std::printf("packing what the last redo set aside, while idle: %.1f ms\n",
                double(packing.nsecsElapsed()) / 1e6);
    std::printf("opened photograph: undo median %.2f ms (slowest %.2f), redo median %.2f ms (slowest %.2f)\n",
                median(undos), *std::max_element(undos.begin(), undos.end()), median(redos),
                *std::max_element(redos.begin(), redos.end()));
    std::printf("history at the end: %d steps, %.1f MB\n", board->history().undoCount(),
                double(board->history().bytes()) / (1024 * 1024));
    return 0;
}
