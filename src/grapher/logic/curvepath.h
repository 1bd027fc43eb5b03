#pragma once
// A function of x drawn as connected lines: where it is sampled, where its
// line breaks (where it is undefined, at a pole, at a jump) and how near a
// break the line is carried.
#include "grapher/logic/catalogue.h"
#include "grapher/logic/plane.h"

#include <functional>
#include <vector>

namespace grapher {

// f(x), or not-a-number (or an infinity) where f is undefined.
using RealFunctionOfX = std::function<double(double)>;
// ys[i] = f(xs[i]) for i < count, the same values in one call.
using BatchOfX = std::function<void(const double* xs, double* ys, std::size_t count)>;

// One connected stretch of a curve, in plane units.
using CurvePiece = std::vector<GraphPoint>;

// The curve of f over the view's width, sampled once per pixel column of
// an area `columns` × `rows` pixels. The line breaks where f has no value
// and where neighbouring samples lie far apart because f is not continuous
// between them (found by halving the gap until it is narrower than any
// pixel can show); on each side of a break the line goes on as near to it
// as halving finds, so a pole's branches run off the plane and a root's
// curve reaches its end point. Values far off the plane are pulled in to a
// few view heights, which keeps every direction within a pixel on screen.
// `batch` (optional) evaluates the regular samples in one call.
std::vector<CurvePiece> curvePieces(const RealFunctionOfX& f, const Viewport& view, int columns, int rows,
                                    const BatchOfX& batch = {});

} // namespace grapher
