#pragma once
// The written report of a function the pupil typed: what the plane shows of
// it in the visible view, found numerically from the function's values alone.
#include "grapher/logic/report.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace grapher {

// y = f(x); not-a-number (or an infinity) where f is undefined.
using RealFunction = std::function<double(double)>;

// The visible part of the plane, in graph units.
struct ViewBox {
    double xmin, xmax, ymin, ymax;
};

// A function as the pupil typed it (the text) and as it is evaluated.
struct TypedCurve {
    QString text;
    RealFunction f;
};

struct CurveReport {
    QStringList lines;
    std::vector<ReportPoint> points; // the points the lines name, in their order
};

// lines[0] is a heading naming the function ("f(x) = x^2-2x-3"); then, within
// the visible view: the view's width, where f is undefined and its poles,
// zeros, the value at x = 0, local maxima and minima, the increasing and
// decreasing intervals, and the intersections with every curve of `others`.
// A value is written with 15 significant digits where it is known that well,
// otherwise after "≈" with fewer; a value that is a short decimal or a
// simple fraction where f vanishes (or is as small) is written as that.
CurveReport buildCurveReport(const TypedCurve& curve, const std::vector<TypedCurve>& others,
                             const ViewBox& view);

} // namespace grapher
