#pragma once
// The drawing board's undo history. A step keeps only the tiles of the board
// that it changed: before the board paints into an area, the tiles that area
// lies in are copied (once per step); closing the step compresses them. Undo
// and redo swap a step's tiles with the board's, so each step holds one copy
// of its tiles, the one not on the board. A step that changes the whole board
// (Clear, Open) keeps every tile, compressed. The history holds at most a
// byte budget; past it the oldest steps are forgotten.
#include <QByteArray>
#include <QRect>
#include <QtGlobal>
#include <optional>
#include <unordered_set>
#include <vector>

namespace palette {

// A view of 32-bit pixels: `stride` pixels from the start of one row to the
// next.
struct PixelView {
    quint32* bits = nullptr;
    int width = 0;
    int height = 0;
    qsizetype stride = 0;
    QRect rect() const { return {0, 0, width, height}; }
};

class History {
public:
    static constexpr int tileSize = 64;
    static constexpr qsizetype defaultBudget = qsizetype(64) * 1024 * 1024;

    explicit History(qsizetype byteBudget = defaultBudget) : budget_(byteBudget) {}

    // The pixels of `area` are about to change in the open step (one is
    // opened when none is).
    void touch(const PixelView& pixels, QRect area);
    // Ends the open step and keeps it as the latest undo step, dropping the
    // redo steps; false when no step was open.
    bool close();
    bool isOpen() const { return open_.has_value(); }

    bool canUndo() const { return position_ > 0; }
    bool canRedo() const { return position_ < int(steps_.size()); }
    // Puts back the board as it was before the latest step (after closing an
    // open one); false when there is nothing to undo.
    bool undo(const PixelView& pixels);
    // Makes the latest undone step again.
    bool redo(const PixelView& pixels);

    // Steps that can be undone and redone.
    int undoCount() const { return position_; }
    int redoCount() const { return int(steps_.size()) - position_; }

    // The board as it is now is the saved one.
    void markSaved() { saved_ = position_; }
    // Whether the board (with no open step) is as it was saved; never after
    // the saved state has been dropped from the history.
    bool atSaved() const { return !open_ && saved_ == position_; }
    // Forgets every step; the board as it is now counts as saved.
    void reset();

    // Undo and redo keep the board's tiles they replace as they are, so that
    // they take no longer than copying; this packs up to `tiles` of them
    // (the caller does it when the board is idle). True while some remain.
    bool packSome(int tiles);
    bool hasUnpacked() const { return unpacked_ > 0; }

    // Bytes held by the kept steps (the memory of their tiles' pixel data).
    qsizetype bytes() const { return bytes_; }

private:
    struct Tile {
        QRect rect;
        QByteArray pixels; // compressed, or raw while its step is open or until packed
        bool raw = false;
    };
    struct Step {
        std::vector<Tile> tiles;
        qsizetype bytes = 0;
    };
    struct OpenStep {
        std::vector<Tile> tiles;
        std::unordered_set<quint64> keys;
    };

    void swapTiles(Step& step, const PixelView& pixels);
    void keepWithinBudget();

    qsizetype budget_;
    std::vector<Step> steps_;
    std::optional<OpenStep> open_;
    int position_ = 0; // steps done; steps_[position_..] can be redone
    int saved_ = 0;    // the position saved last; -1 once no longer reachable
    qsizetype bytes_ = 0;
    int unpacked_ = 0; // raw tiles left by undo and redo (at most; dropped steps are not counted off)
};

// The raw pixels of `rect` inside `pixels`, row after row.
QByteArray copyPixels(const PixelView& pixels, QRect rect);
// Writes raw pixels of `rect` (as copyPixels gives them) back.
void writePixels(const PixelView& pixels, QRect rect, const QByteArray& raw);

} // namespace palette
