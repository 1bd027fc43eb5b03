/*
 * Keeps the tiled undo history. touch copies each 64-pixel tile an edit will reach, once per open
 * step; close compresses those copies into a step, drops the redo steps and trims the oldest steps
 * to the byte budget. Undo and redo swap a step's tiles with the board's pixels, leaving the
 * replaced pixels raw until packSome compresses them. Byte counts use buffer capacity, which is
 * why compressed buffers are squeezed.
 */
#include "palette/logic/history.h"

#include <cstring>

namespace palette {

namespace {
// Fast compression: a full board is packed and unpacked in a few milliseconds.
constexpr int compressionLevel = 1;

// Compressed pixels holding no more memory than they need (the compressor
// leaves room for the worst case).
QByteArray packed(const QByteArray& raw)
{
    QByteArray bytes = qCompress(raw, compressionLevel);
    bytes.squeeze();
    return bytes;
}
} // namespace

QByteArray copyPixels(const PixelView& pixels, QRect rect)
{
    // Clipped to the board, so edge tiles copy only the part inside it; the buffer holds width ×
    // height 32-bit pixels, rows packed one after another without the stride.
    rect &= pixels.rect();
    QByteArray raw(qsizetype(rect.width()) * rect.height() * qsizetype(sizeof(quint32)), Qt::Uninitialized);
    auto* out = reinterpret_cast<quint32*>(raw.data());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        std::memcpy(out, pixels.bits + y * pixels.stride + rect.left(), rect.width() * sizeof(quint32));
        out += rect.width();
    }
    return raw;
}

void writePixels(const PixelView& pixels, QRect rect, const QByteArray& raw)
{
    const QRect inside = rect & pixels.rect();
    if (inside != rect || raw.size() != qsizetype(rect.width()) * rect.height() * qsizetype(sizeof(quint32)))
        return; // the board never shrinks, so a kept tile always fits
    const auto* in = reinterpret_cast<const quint32*>(raw.constData());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        std::memcpy(pixels.bits + y * pixels.stride + rect.left(), in, rect.width() * sizeof(quint32));
        in += rect.width();
    }
}

void History::touch(const PixelView& pixels, QRect area)
{
    area &= pixels.rect();
    if (area.isEmpty())
        return;
    if (!open_)
        open_.emplace();
    const int firstX = area.left() / tileSize;
    const int lastX = area.right() / tileSize;
    const int firstY = area.top() / tileSize;
    const int lastY = area.bottom() / tileSize;
    for (int ty = firstY; ty <= lastY; ++ty) {
        for (int tx = firstX; tx <= lastX; ++tx) {
            // Row in the high 32 bits and column in the low give each tile one key; a tile seen
            // earlier in the step keeps its first, pre-edit copy.
            const quint64 key = (quint64(quint32(ty)) << 32) | quint32(tx);
            if (!open_->keys.insert(key).second)
                continue;
            // Edge tiles are clipped: on a 100-pixel-wide board, tile column 1 covers x 64 to 99.
            const QRect rect = QRect(tx * tileSize, ty * tileSize, tileSize, tileSize) & pixels.rect();
            open_->tiles.push_back({rect, copyPixels(pixels, rect)});
        }
    }
}

bool History::close()
{
    if (!open_)
        return false;
    Step step;
    step.tiles = std::move(open_->tiles);
    open_.reset();
    for (Tile& tile : step.tiles) {
        tile.pixels = packed(tile.pixels);
        step.bytes += tile.pixels.capacity();
    }
    // Closing after undos drops every redo step, and a saved position among them becomes
    // unreachable, hence -1.
    while (int(steps_.size()) > position_) {
        bytes_ -= steps_.back().bytes;
        steps_.pop_back();
    }
    if (saved_ > position_)
        saved_ = -1;
    bytes_ += step.bytes;
    steps_.push_back(std::move(step));
    ++position_;
    keepWithinBudget();
    return true;
}

void History::keepWithinBudget()
{
    // The newest step always stays, whatever its size.
    while (bytes_ > budget_ && steps_.size() > 1 && position_ > 0) {
        // Dropping the front step shifts every index down by one; a saved position of 0 thereby
        // becomes -1, unreachable.
        bytes_ -= steps_.front().bytes;
        steps_.erase(steps_.begin());
        --position_;
        if (saved_ >= 0)
            --saved_;
    }
}

void History::swapTiles(Step& step, const PixelView& pixels)
{
    // The step's bytes are recounted because its tiles turn into raw copies of the board.
    bytes_ -= step.bytes;
    step.bytes = 0;
    // Tiles go back in the reverse order of their taking (they never overlap,
    // but the order keeps a redo the exact mirror of its undo).
    for (auto tile = step.tiles.rbegin(); tile != step.tiles.rend(); ++tile) {
        QByteArray now = copyPixels(pixels, tile->rect);
        writePixels(pixels, tile->rect, tile->raw ? tile->pixels : qUncompress(tile->pixels));
        tile->pixels = std::move(now);
        tile->raw = true;
        ++unpacked_;
        step.bytes += tile->pixels.capacity();
    }
    bytes_ += step.bytes;
}

bool History::packSome(int tiles)
{
    if (unpacked_ <= 0)
        return false;
    for (Step& step : steps_) {
        for (Tile& tile : step.tiles) {
            if (!tile.raw)
                continue;
            // Finding one more raw tile after the quota is spent proves some remain, hence true.
            if (tiles-- <= 0)
                return true;
            const qsizetype before = tile.pixels.capacity();
            tile.pixels = packed(tile.pixels);
            tile.raw = false;
            --unpacked_;
            step.bytes += tile.pixels.capacity() - before;
            bytes_ += tile.pixels.capacity() - before;
        }
    }
    unpacked_ = 0; // the rest were in steps dropped since
    return false;
}

bool History::undo(const PixelView& pixels)
{
    close();
    if (!canUndo())
        return false;
    --position_;
    swapTiles(steps_[size_t(position_)], pixels);
    return true;
}

bool History::redo(const PixelView& pixels)
{
    // Refused while a step is open, since closing it would drop the redo steps.
    if (open_ || !canRedo())
        return false;
    swapTiles(steps_[size_t(position_)], pixels);
    ++position_;
    return true;
}

void History::reset()
{
    steps_.clear();
    open_.reset();
    position_ = 0;
    // Saved at position 0, so atSaved holds right after a reset.
    saved_ = 0;
    bytes_ = 0;
    unpacked_ = 0;
}

} // namespace palette
