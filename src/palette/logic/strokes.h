#pragma once
// How the mouse draws on the board. Every move over the board records its
// position (as whole numbers in the board's coordinates); when the previous
// position has no zero coordinate, a move with exactly the left button
// pressed draws a line from it in the pen colour, and one with exactly the
// right button pressed draws it in white while the eraser is on. So a stroke
// never starts from (0, 0), and breaks where it crosses an axis of the
// centred system.
#include "core/logic/colornumber.h"
#include "options/logic/settings.h"

#include <QPointF>
#include <QtGlobal>
#include <functional>
#include <optional>

namespace palette {

struct Segment {
    enum class Kind { Draw, Erase };
    QPointF from; // user coordinates
    QPointF to;
    Kind kind = Kind::Draw;
    friend bool operator==(const Segment&, const Segment&) = default;
};

class StrokeTracker {
public:
    // One mouse move at `position` (user coordinates) with `buttons` held.
    // `eraserOn` is asked at every move whose previous position has no zero
    // coordinate, pressed button or not.
    std::optional<Segment> move(QPointF position, Qt::MouseButtons buttons,
                                const std::function<bool()>& eraserOn);

    qint32 lastx() const { return lastx_; }
    qint32 lasty() const { return lasty_; }

private:
    qint32 lastx_ = 0;
    qint32 lasty_ = 0;
};

// The pen colour of the stored components: each converted to a whole number
// (halves to even) and held to 0 to 255.
core::Rgb penColour(const options::Settings& store);

// The pen width a new board takes from the store: the stored width as a
// whole number; a width below 1 (nothing saved yet) gives the default 1.
int initialPenWidth(const options::Settings& store);

// Whether the board takes a pen width (it refuses widths below 1).
constexpr bool acceptsPenWidth(int width)
{
    return width >= 1;
}

} // namespace palette
