#pragma once
// The scale of the plane: tick steps of 1, 2 or 5 × 10^k, the ticks' number
// texts, which of those texts fit without touching, and the pointer's
// position as text for a zoom.
#include <QRectF>
#include <QString>
#include <vector>

namespace grapher {

// The step between ticks for a half axis of length |s|: 1, 2 or 5 × 10^k,
// the one that puts nearest to 7 ticks on each half axis (between about
// 4.4 and 11). Nothing sensible for s = 0 or not finite: then 0.
double tickStep(double s);

struct Tick {
    int multiple; // the value is multiple × step; never 0
    double value;
    QString text; // short: "0.5", "-20", "2E+10"
};

// The ticks of one half axis and the other, from -|s| to |s|, without 0.
std::vector<Tick> ticks(double s);
// The ticks of an axis that shows centre - |s| .. centre + |s|, at the step
// of ticks(s), without 0; the same as ticks(s) for centre 0. At most a few
// hundred (none where the centre lies too far out to tell the ticks apart).
std::vector<Tick> ticks(double centre, double s);

// The short text of a tick value on a scale of the given step.
QString tickText(double value, double step);

// A tick's number text as placed on the plane.
struct LabelBox {
    int multiple;
    QRectF rect;
};

// Which labels of one axis are shown: every n-th multiple for the smallest n
// of 1, 2, 5, 10, 20, 50 … at which neighbouring shown labels keep `gap`
// apart; then only those that lie inside `area` and touch none of the
// obstacles (the other axis, the origin's text, labels already placed).
std::vector<bool> visibleLabels(const std::vector<LabelBox>& labels, const QRectF& area,
                                const std::vector<QRectF>& obstacles, double gap);

// A coordinate rounded to what one pixel of `unitsPerPixel` can tell apart,
// as number text ("2.35" at zoom 10, "0" for a negative zero).
QString pointerText(double value, double unitsPerPixel);

} // namespace grapher
