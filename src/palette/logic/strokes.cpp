/*
 * Turns mouse moves into draw or erase segments that start at the previously recorded whole-number
 * position, and reads the pen's colour and width from the settings store.
 */
#include "palette/logic/strokes.h"

#include "core/logic/numbertext.h"

namespace palette {

std::optional<Segment> StrokeTracker::move(QPointF position, Qt::MouseButtons buttons,
                                           const std::function<bool()>& eraserOn)
{
    std::optional<Segment> segment;
    // A fresh tracker starts at (0, 0), so the first move only records its position.
    if (lastx_ != 0 && lasty_ != 0) {
        const QPointF from(lastx_, lasty_);
        // Exact comparison: a move with both buttons held, or with any extra button, yields no
        // segment.
        if (buttons == Qt::LeftButton)
            segment = Segment{from, position, Segment::Kind::Draw};
        // The callback is called whether or not the right button is held; when no callback is
        // given, the eraser counts as on.
        const bool erasing = eraserOn ? eraserOn() : true;
        if (erasing && buttons == Qt::RightButton)
            segment = Segment{from, position, Segment::Kind::Erase};
    }
    // If a coordinate cannot be converted to a 32-bit whole number, the previous one is kept.
    lastx_ = core::toWhole32(position.x()).value_or(lastx_);
    lasty_ = core::toWhole32(position.y()).value_or(lasty_);
    return segment;
}

core::Rgb penColour(const options::Settings& store)
{
    const auto component = [&](size_t index) {
        const double value = store.palette_color[index];
        // The negated test also sends NaN to 0.
        if (!(value > 0))
            return 0;
        if (value > 255)
            return 255;
        // The value here lies in (0, 255]; a failed conversion gives 0.
        return int(core::toWhole32(value).value_or(0));
    };
    return {component(0), component(1), component(2)};
}

int initialPenWidth(const options::Settings& store)
{
    const int width = store.palette_drawwidth;
    return acceptsPenWidth(width) ? width : 1;
}

} // namespace palette
