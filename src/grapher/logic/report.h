#pragma once
// The analysis report of the grapher: the lines that describe a function of
// one of the eight families in one of the three modes (its formula, symmetry,
// values at the axes, zeros, range, period and intervals of monotony).
#include "grapher/logic/types.h"

#include <QStringList>
#include <vector>

namespace grapher {

struct ReportInput {
    Family family;
    Mode mode; // the cubic and the periodic families always report f(x)
    Coefficients coef;
};

// A point of the graph that the report names: a zero ("[ y = 0 ] x = …"),
// the value at x = 0 ("[ x = 0 ] y = …"), or a vertex whose abscissa is the
// symmetry axis and whose value bounds the range, or an extremum of a wave
// (on its symmetry axes, at the ends of its range). A typed function's report
// also names its local maxima and minima and where it meets another function.
enum class PointKind { zero, yIntercept, vertex, extremum, maximum, minimum, intersection };
struct ReportPoint {
    PointKind kind;
    double x;
    double y;
    friend bool operator==(const ReportPoint&, const ReportPoint&) = default;
};

// Points the report names as a family in a whole k: x = x0 + k·step, with
// the value evenY for even k and oddY for odd k.
struct PointSeries {
    PointKind kind;
    double x0;
    double step;
    double evenY;
    double oddY;
    friend bool operator==(const PointSeries&, const PointSeries&) = default;
};

// The members of a series whose x lies on -|s| .. |s|; none when there would
// be more than 60 of them (too dense to mark).
std::vector<ReportPoint> pointsOf(const PointSeries& series, double s);

// valid is false when the family refuses the coefficients (see refuses());
// such a report has no lines.
struct Report {
    bool valid = false;
    QStringList lines;
    std::vector<ReportPoint> points; // in the order their lines were written
    std::vector<PointSeries> series;
};

// Every line is worked out on its own: a line whose value cannot be worked
// out (it lies beyond the range of a number) is left out and the next follows.
Report buildReport(const ReportInput& input);

} // namespace grapher
