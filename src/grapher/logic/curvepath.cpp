#include "grapher/logic/curvepath.h"

#include <algorithm>
#include <cmath>

namespace grapher {

namespace {

bool defined(double y)
{
    return std::isfinite(y);
}

// Halvings that narrow a gap below anything a pixel can show (2^-40 of it).
constexpr int halvings = 40;

struct Sampled {
    double x;
    double y;
};

class Tracer {
public:
    Tracer(const RealFunctionOfX& f, const Viewport& view, int rows)
        : f_(f), view_(view), pixel_(2 * std::fabs(view.s) / std::max(1, rows)),
          farAbove_(view.centreY + 4 * std::fabs(view.s)), farBelow_(view.centreY - 4 * std::fabs(view.s))
    {
    }

    void add(const Sampled& point)
    {
        if (!defined(point.y)) {
            if (havePrevious_ && defined(previous_.y))
                carryToEdge(previous_, point, true);
            finishPiece();
        } else if (!havePrevious_ || !defined(previous_.y)) {
            if (havePrevious_)
                carryToEdge(point, previous_, false);
            append(point);
        } else {
            bridge(previous_, point);
            append(point);
        }
        previous_ = point;
        havePrevious_ = true;
    }

    std::vector<CurvePiece> finish()
    {
        finishPiece();
        return std::move(pieces_);
    }

private:
    double value(double x) const { return f_(x); }

    // Whether the line from a to b could be a jump across what is shown: the
    // two values lie more than a quarter of the view's height apart.
    bool suspicious(const Sampled& a, const Sampled& b) const
    {
        // Both above the plane or both below it: nothing of the line shows.
        if ((a.y > view_.top() && b.y > view_.top()) || (a.y < view_.bottom() && b.y < view_.bottom()))
            return false;
        return std::fabs(b.y - a.y) > std::fabs(view_.s) * 0.5;
    }

    // Between two defined samples: finds whether f is continuous there. The
    // half with the larger change is kept each time; a continuous f's
    // change shrinks below a pixel, a jump's or a pole's does not; a value
    // that is undefined on the way is a gap of its own.
    void bridge(const Sampled& a, const Sampled& b)
    {
        if (!suspicious(a, b))
            return;
        Sampled left = a;
        Sampled right = b;
        for (int i = 0; i < halvings; ++i) {
            const double middle = left.x + (right.x - left.x) / 2;
            if (middle == left.x || middle == right.x)
                break;
            const Sampled m{middle, value(middle)};
            if (!defined(m.y)) {
                // Undefined inside: each side is carried to its edge.
                carryToEdge(a, m, true);
                finishPiece();
                carryToEdge(b, m, false);
                return;
            }
            if (std::fabs(m.y - left.y) >= std::fabs(right.y - m.y))
                right = m;
            else
                left = m;
            if (std::fabs(right.y - left.y) <= pixel_)
                return; // continuous: the straight line shows it
        }
        // Still a jump across a gap no pixel can show: the line breaks,
        // going on as near the break as was found.
        append(left);
        finishPiece();
        append(right);
    }

    // From a defined sample towards an undefined one: the last defined
    // point found by halving, added before (ending) or after (starting)
    // the defined sample.
    void carryToEdge(const Sampled& inside, const Sampled& outside, bool ending)
    {
        Sampled good = inside;
        double bad = outside.x;
        for (int i = 0; i < halvings; ++i) {
            const double middle = good.x + (bad - good.x) / 2;
            if (middle == good.x || middle == bad)
                break;
            const double y = value(middle);
            if (defined(y))
                good = {middle, y};
            else
                bad = middle;
        }
        if (good.x == inside.x)
            return;
        if (ending) {
            append(good);
        } else {
            finishPiece();
            append(good);
        }
    }

    void append(const Sampled& point)
    {
        piece_.push_back({point.x, std::clamp(point.y, farBelow_, farAbove_)});
    }

    void finishPiece()
    {
        if (!piece_.empty())
            pieces_.push_back(std::move(piece_));
        piece_.clear();
    }

    const RealFunctionOfX& f_;
    Viewport view_;
    double pixel_;
    double farAbove_;
    double farBelow_;
    Sampled previous_{0, 0};
    bool havePrevious_ = false;
    CurvePiece piece_;
    std::vector<CurvePiece> pieces_;
};

} // namespace

std::vector<CurvePiece> curvePieces(const RealFunctionOfX& f, const Viewport& view, int columns, int rows,
                                    const BatchOfX& batch)
{
    if (!f || !(view.s != 0) || !std::isfinite(view.s) || !std::isfinite(view.centreX) ||
        !std::isfinite(view.centreY))
        return {};
    const int count = std::clamp(columns, 1, 20000) + 1;
    const double left = view.left();
    const double width = view.right() - left;
    std::vector<double> xs(static_cast<size_t>(count));
    std::vector<double> ys(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        xs[size_t(i)] = left + width * i / (count - 1);
    if (batch)
        batch(xs.data(), ys.data(), xs.size());
    else
        std::transform(xs.begin(), xs.end(), ys.begin(), f);
    Tracer tracer(f, view, rows);
    for (int i = 0; i < count; ++i)
        tracer.add({xs[size_t(i)], ys[size_t(i)]});
    return tracer.finish();
}

} // namespace grapher
