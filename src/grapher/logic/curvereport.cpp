// The report of a typed function. The function is known only by its values,
// so it is sampled across the view, and what the samples show - a change of
// sign, a turn, a value that is missing or grows without bound - is narrowed
// down by bisection (to neighbouring numbers) or by a golden-section search.
#include "grapher/logic/curvereport.h"

#include "core/logic/numbertext.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace grapher {

namespace {

using Fn = std::function<double(double)>;

// Samples across the view: intervals + 1 of them, both edges included. A
// view symmetric about 0 has 0 among them.
constexpr int intervals = 4096;
// At most this many lines of one kind; the rest are counted.
constexpr int linesPerKind = 20;
// The digits an approximate value is written with.
constexpr int approximateDigits = 8;

constexpr double infinity = std::numeric_limits<double>::infinity();

bool defined(double y)
{
    return std::isfinite(y);
}

// A value found numerically: exact when every digit written is known.
struct Found {
    double value = 0;
    bool exact = true;
};

QString text(double value)
{
    return core::numberText(value == 0.0 ? 0.0 : value); // never "-0"
}

QString approximate(double value)
{
    if (value == 0.0 || !std::isfinite(value))
        return QStringLiteral("≈ ") + text(value);
    const double magnitude = std::floor(std::log10(std::fabs(value)));
    const double scale = std::pow(10.0, approximateDigits - 1 - magnitude);
    const double rounded = std::round(value * scale) / scale;
    return QStringLiteral("≈ ") + text(std::isfinite(rounded) ? rounded : value);
}

// "2" or "≈ 1.4142136".
QString textOf(const Found& found)
{
    return found.exact ? text(found.value) : approximate(found.value);
}

// "= 2" or "≈ 1.4142136", after a name.
QString equalsText(const Found& found)
{
    return found.exact ? QStringLiteral("= ") + text(found.value) : approximate(found.value);
}

// ---- Finding ------------------------------------------------------------------

// Short decimals and simple fractions within `tolerance` of v, simplest first.
std::vector<double> candidatesNear(double v, double tolerance)
{
    std::vector<double> found;
    const auto consider = [&](double c) {
        if (std::isfinite(c) && std::fabs(c - v) <= tolerance &&
            std::find(found.begin(), found.end(), c) == found.end())
            found.push_back(c);
    };
    double scale = 1;
    for (int places = 0; places <= 6; ++places, scale *= 10)
        consider(std::round(v * scale) / scale);
    for (int q = 3; q <= 12; ++q)
        consider(std::round(v * q) / q);
    return found;
}

// v, or the simplest nearby short decimal or fraction that `better` accepts
// (then exact).
template <class Better> Found snapped(double v, double tolerance, bool exact, Better&& better)
{
    for (const double c : candidatesNear(v, tolerance))
        if (c == v || better(c))
            return {c, true};
    return {v, exact};
}

// Narrows a change of sign of h between a and b down to neighbouring numbers;
// nothing when h is undefined on the way.
struct Bracket {
    double lo, hi, ylo, yhi;
};
std::optional<Bracket> narrowSignChange(const Fn& h, double a, double ya, double b, double yb)
{
    for (int i = 0; i < 200; ++i) {
        const double m = a + (b - a) / 2;
        if (m <= a || m >= b)
            break;
        const double ym = h(m);
        if (!defined(ym))
            return std::nullopt;
        if (ym == 0.0)
            return Bracket{m, m, 0, 0};
        if ((ym < 0) == (ya < 0)) {
            a = m;
            ya = ym;
        } else {
            b = m;
            yb = ym;
        }
    }
    return Bracket{a, b, ya, yb};
}

// The edge between `in`, where h is defined, and `out`, where it is not:
// the last defined point and the first undefined one, as neighbours.
template <class Inside>
std::pair<double, double> narrowEdge(const Fn& h, double in, double out, Inside&& inside)
{
    for (int i = 0; i < 200; ++i) {
        const double m = in + (out - in) / 2;
        if (m == in || m == out)
            break;
        if (inside(h(m)))
            in = m;
        else
            out = m;
    }
    return {in, out};
}
std::pair<double, double> narrowEdge(const Fn& h, double in, double out)
{
    return narrowEdge(h, in, out, defined);
}

// Where sign·h is largest on [a, b] (an undefined value counts as least, an
// infinity as itself, so the search runs into a pole).
double golden(const Fn& h, double a, double b, double sign)
{
    constexpr double r = 0.6180339887498949;
    const auto value = [&](double x) {
        const double y = h(x);
        return std::isnan(y) ? -infinity : sign * y;
    };
    const double tolerance = 1e-13 * std::max({1.0, std::fabs(a), std::fabs(b)});
    double c = b - r * (b - a);
    double d = a + r * (b - a);
    double fc = value(c);
    double fd = value(d);
    for (int i = 0; i < 120 && b - a > tolerance; ++i) {
        if (fc >= fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - r * (b - a);
            fc = value(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + r * (b - a);
            fd = value(d);
        }
    }
    return fc >= fd ? c : d;
}

// A smooth turn is found by comparing values only to about half the digits
// of a number, where the values stop telling neighbours apart; the vertex of
// the parabola through three points around it places it far closer. Kept
// only where h bends the right way and is no less extreme there.
double polished(const Fn& h, double at, double sign, double width)
{
    const double delta = 1e-6 * std::max(width, std::fabs(at));
    const double before = h(at - delta);
    const double middle = h(at);
    const double after = h(at + delta);
    const double bend = sign * (before - 2 * middle + after);
    if (!defined(before) || !defined(middle) || !defined(after) || !(bend < 0))
        return at;
    const double shift = sign * delta * (before - after) / (2 * bend);
    if (!(std::fabs(shift) <= delta))
        return at;
    const double moved = h(at + shift);
    const double noise = 4 * std::numeric_limits<double>::epsilon() * std::fabs(middle);
    return defined(moved) && sign * moved >= sign * middle - noise ? at + shift : at;
}

// Whether |h| grows without bound towards x from either side: far steeper
// close to x than a little way off, and beyond the height of the view.
bool blowsUp(const Fn& h, double x, double width, double height)
{
    for (const double side : {-1.0, 1.0}) {
        const double close = std::fabs(h(x + side * width * 1e-7));
        const double off = std::fabs(h(x + side * width * 1e-4));
        if (std::isnan(close) || std::isnan(off))
            continue;
        if (std::isinf(close) || (close > 10 * off && close > height))
            return true;
    }
    return false;
}

struct Samples {
    std::vector<double> x;
    std::vector<double> y;
};

Samples sampleOver(const Fn& h, double from, double to)
{
    Samples s;
    s.x.resize(intervals + 1);
    s.y.resize(intervals + 1);
    for (int i = 0; i <= intervals; ++i) {
        s.x[size_t(i)] = i == intervals ? to : from + (to - from) * i / intervals;
        s.y[size_t(i)] = h(s.x[size_t(i)]);
    }
    return s;
}

// A turn of h between samples: where it is largest (sign 1) or least (-1).
struct Turn {
    size_t before; // the sample before the turn
    size_t after;  // the sample after it
    double sign;
};

std::vector<Turn> turnsOf(const Samples& s)
{
    std::vector<Turn> turns;
    const auto& y = s.y;
    for (size_t i = 1; i + 1 < y.size(); ++i) {
        if (!defined(y[i - 1]) || !defined(y[i]) || y[i] == y[i - 1])
            continue;
        size_t j = i; // the end of a run of equal values
        while (j + 1 < y.size() && y[j + 1] == y[i])
            ++j;
        if (j + 1 >= y.size() || !defined(y[j + 1]))
            continue;
        const double sign = y[i] > y[i - 1] ? 1.0 : -1.0;
        if (sign * (y[j + 1] - y[i]) < 0)
            turns.push_back({i - 1, j + 1, sign});
        i = j;
    }
    return turns;
}

// A stretch of x, with whether each end belongs to it.
struct Stretch {
    Found from;
    Found to;
    bool fromIn;
    bool toIn;
};

// "[ -10 , 0 ) ".
QString stretchText(const Stretch& s)
{
    return QStringLiteral("%1 %2 , %3 %4 ")
        .arg(s.fromIn ? QStringLiteral("[") : QStringLiteral("("), textOf(s.from), textOf(s.to),
             s.toIn ? QStringLiteral("]") : QStringLiteral(")"));
}

// The places where h is 0 (crossing or touching, or all along a stretch),
// h's poles and its turns, found from its samples.
struct Analysis {
    bool crowded = false; // too many turns and changes of sign for the samples to follow
    std::vector<Found> zeros;
    std::vector<Stretch> zeroStretches;
    std::vector<Found> poles;
    struct Extremum {
        Found x;
        double y;
        bool maximum;
    };
    std::vector<Extremum> extrema;
};

// In order, each place once: places closer than a billionth of the view are
// one, written exactly where any of them is exact.
void distinct(std::vector<Found>& list, double width)
{
    std::stable_sort(list.begin(), list.end(),
                     [](const Found& a, const Found& b) { return a.value < b.value; });
    std::vector<Found> kept;
    for (const Found& each : list) {
        if (!kept.empty() && each.value - kept.back().value <= 1e-9 * width) {
            if (!kept.back().exact && each.exact)
                kept.back() = each;
            continue;
        }
        kept.push_back(each);
    }
    list.swap(kept);
}

// More turns and changes of sign than this and the samples no longer follow
// the function (fewer than about six samples a wave): nothing is reported
// that the samples would only make up, and no time is spent on it.
constexpr int mostEvents = intervals / 3;

Analysis analyse(const Fn& h, const Samples& s, double width, double height, bool wantExtrema)
{
    Analysis result;
    const auto& x = s.x;
    const auto& y = s.y;
    const std::vector<Turn> turns = turnsOf(s);
    size_t events = turns.size();
    for (size_t i = 0; i + 1 < y.size(); ++i)
        events += defined(y[i]) && defined(y[i + 1]) && (y[i] < 0) != (y[i + 1] < 0);
    if (events > size_t(mostEvents)) {
        result.crowded = true;
        return result;
    }
    const auto smallest = [&](double c) { return std::fabs(h(c)) <= 0.0; };
    // Samples where h is 0: alone, a zero; several in a row, a stretch where
    // h is 0 throughout (|x| - x), with its ends found between the samples.
    const auto isZero = [](double v) { return v == 0.0; };
    const auto end = [&](double in, double out) {
        const double last = narrowEdge(h, in, out, isZero).first;
        return snapped(last, 1e-12 * std::max(1.0, std::fabs(last)), true,
                       [&](double c) { return h(c) == 0.0; });
    };
    for (size_t i = 0; i < y.size(); ++i) {
        if (y[i] != 0.0)
            continue;
        size_t j = i;
        while (j + 1 < y.size() && y[j + 1] == 0.0)
            ++j;
        if (j == i) {
            result.zeros.push_back(snapped(x[i], 1e-12 * std::max(1.0, std::fabs(x[i])), true, smallest));
            continue;
        }
        Stretch stretch;
        stretch.from = i == 0 ? Found{x[0], true} : end(x[i], x[i - 1]);
        stretch.to = j + 1 == y.size() ? Found{x[j], true} : end(x[j], x[j + 1]);
        stretch.fromIn = h(stretch.from.value) == 0.0;
        stretch.toIn = h(stretch.to.value) == 0.0;
        result.zeroStretches.push_back(stretch);
        i = j;
    }
    // A change of sign between a and b: a zero, a pole (tan x, 1/x) or a jump.
    const auto crossing = [&](double a, double ya, double b, double yb) {
        const auto bracket = narrowSignChange(h, a, ya, b, yb);
        if (!bracket)
            return;
        const bool loCloser = std::fabs(bracket->ylo) <= std::fabs(bracket->yhi);
        const double root = loCloser ? bracket->lo : bracket->hi;
        const double atRoot = std::fabs(loCloser ? bracket->ylo : bracket->yhi);
        if (atRoot <= 1e-6 * std::max(std::fabs(ya), std::fabs(yb))) {
            const auto asSmall = [&](double c) {
                const double v = h(c);
                return defined(v) && std::fabs(v) <= atRoot;
            };
            result.zeros.push_back(snapped(root, 1e-9 * std::max(1.0, std::fabs(root)), true, asSmall));
        } else if (blowsUp(h, root, width, height)) {
            result.poles.push_back(
                snapped(root, 1e-12 * std::max(1.0, std::fabs(root)), true, [](double) { return true; }));
        }
    };
    for (size_t i = 0; i + 1 < y.size(); ++i)
        if (defined(y[i]) && defined(y[i + 1]) && y[i] != 0.0 && y[i + 1] != 0.0 &&
            (y[i] < 0) != (y[i + 1] < 0))
            crossing(x[i], y[i], x[i + 1], y[i + 1]);
    // Turns: an extremum, a zero that touches the axis ((x-1)^2, |x-2|), or a
    // pole on which h grows on both sides (1/x^2).
    for (const Turn& turn : turns) {
        const double at = polished(h, golden(h, x[turn.before], x[turn.after], turn.sign), turn.sign, width);
        const double value = h(at);
        if (blowsUp(h, at, width, height)) {
            result.poles.push_back(
                snapped(at, 1e-9 * std::max(1.0, std::fabs(at)), false, [](double) { return true; }));
            continue;
        }
        if (!defined(value))
            continue;
        const auto asFar = [&](double c) {
            const double v = h(c);
            return defined(v) && turn.sign * v >= turn.sign * value;
        };
        // Two zeros closer than the samples: the turn lies across the axis.
        if (value != 0.0 && y[turn.before] != 0.0 && (value < 0) != (y[turn.before] < 0)) {
            crossing(x[turn.before], y[turn.before], at, value);
            crossing(at, value, x[turn.after], y[turn.after]);
        }
        const Found where = snapped(at, 1e-7 * std::max(1.0, std::fabs(at)), false, asFar);
        double height0 = h(where.value);
        const double around = std::max(std::fabs(y[turn.before]), std::fabs(y[turn.after]));
        if (std::fabs(height0) <= 1e-9 * around) {
            result.zeros.push_back(where);
            height0 = 0; // what is left is the error of the place, not a value
        }
        if (wantExtrema)
            result.extrema.push_back({where, height0, turn.sign > 0});
    }
    distinct(result.zeros, width);
    distinct(result.poles, width);
    return result;
}

// Where f is undefined: stretches between two edges, and single points.
struct Gap {
    Found from;
    Found to;
    bool fromIn; // the edge itself is undefined (a closed end)
    bool toIn;
    bool tooLarge = false; // f is defined but beyond the range of numbers (e^x far right)
    bool point() const { return from.value == to.value; }
};

// The edge between a defined and an undefined sample, made exact where it
// is a short decimal or a simple fraction.
Found edgeOf(const Fn& f, double in, double out)
{
    const double lastIn = narrowEdge(f, in, out).first;
    return snapped(lastIn, 1e-12 * std::max(1.0, std::fabs(lastIn)), true, [](double) { return true; });
}

struct Domain {
    std::vector<Gap> gaps;
    std::vector<Found> poles; // at the edges of gaps and at single points
};

Domain domainOf(const Fn& f, const Samples& s, double width, double height)
{
    Domain domain;
    const auto& x = s.x;
    const auto& y = s.y;
    const size_t n = y.size();
    for (size_t i = 0; i < n; ++i) {
        if (defined(y[i]))
            continue;
        size_t j = i;
        while (j + 1 < n && !defined(y[j + 1]))
            ++j;
        Gap gap;
        gap.from = i == 0 ? Found{x[0], true} : edgeOf(f, x[i - 1], x[i]);
        gap.to = j + 1 == n ? Found{x[n - 1], true} : edgeOf(f, x[j + 1], x[j]);
        if (i > 0 && j + 1 < n && std::fabs(gap.to.value - gap.from.value) <= 1e-9 * width) {
            // A single point: a pole (1/x at a sample) or a hole (sin x / x).
            const Found at = snapped(x[i], 1e-9 * std::max(1.0, std::fabs(x[i])), true,
                                     [&](double c) { return !defined(f(c)); });
            if (blowsUp(f, at.value, width, height))
                domain.poles.push_back(at);
            else
                domain.gaps.push_back({at, at, true, true});
        } else {
            gap.fromIn = !defined(f(gap.from.value));
            gap.toIn = !defined(f(gap.to.value));
            gap.tooLarge = std::all_of(y.begin() + std::ptrdiff_t(i), y.begin() + std::ptrdiff_t(j) + 1,
                                       [](double v) { return std::isinf(v); });
            domain.gaps.push_back(gap);
            // The edges of a stretch beyond the numbers are where f grows past
            // them, not poles.
            if (!gap.tooLarge && i > 0 && blowsUp(f, gap.from.value, width, height))
                domain.poles.push_back(gap.from);
            if (!gap.tooLarge && j + 1 < n && blowsUp(f, gap.to.value, width, height))
                domain.poles.push_back(gap.to);
        }
        i = j;
    }
    return domain;
}

// Single points where f is undefined between samples: sin x / x at 0, or
// (x^2 - 4) / (x - 2) at 2, when no sample falls on them. Those a pupil
// writes lie at whole numbers, so the whole numbers in view are tried (when
// there are not too many).
void probeHoles(const Fn& f, const ViewBox& view, double width, double height, Domain& domain)
{
    const double first = std::ceil(view.xmin);
    const double last = std::floor(view.xmax);
    if (!(last - first <= 400))
        return;
    const double aside = 1e-7 * width;
    for (double c = first; c <= last; ++c) {
        if (defined(f(c)) || !defined(f(c - aside)) || !defined(f(c + aside)))
            continue;
        const bool known = std::any_of(domain.gaps.begin(), domain.gaps.end(), [&](const Gap& gap) {
            return gap.from.value <= c && c <= gap.to.value;
        });
        if (known)
            continue;
        if (blowsUp(f, c, width, height))
            domain.poles.push_back({c, true});
        else
            domain.gaps.push_back({{c, true}, {c, true}, true, true});
    }
    std::sort(domain.gaps.begin(), domain.gaps.end(),
              [](const Gap& a, const Gap& b) { return a.from.value < b.from.value; });
}

// ---- Writing --------------------------------------------------------------------

struct Writer {
    QStringList& lines;
    // Writes at most linesPerKind lines of a kind, then how many more there are.
    void some(const QStringList& kind)
    {
        for (qsizetype i = 0; i < kind.size() && i < linesPerKind; ++i)
            lines << kind[i];
        if (kind.size() > linesPerKind)
            lines << QStringLiteral("    … and %1 more").arg(kind.size() - linesPerKind);
    }
};

struct Interval {
    Found from;
    Found to;
};

// "    Increasing Interval :  ( 1 , 10 ) ", or the name and one line each.
void writeIntervals(Writer& writer, const QString& name, const std::vector<Interval>& list)
{
    const auto pair = [](const Interval& i) {
        return QStringLiteral("( %1 , %2 )").arg(textOf(i.from), textOf(i.to));
    };
    if (list.size() == 1) {
        writer.lines << QStringLiteral("    %1 :  %2 ").arg(name, pair(list[0]));
        return;
    }
    if (list.empty())
        return;
    QStringList kind{QStringLiteral("    %1 : ").arg(name)};
    for (size_t i = 0; i < list.size(); ++i)
        kind << QStringLiteral("         %1 ").arg(pair(list[i])) +
                    (i + 1 < list.size() ? QStringLiteral(" , ") : QString());
    writer.some(kind);
}

// The view's height, for telling a pole from a steep stretch; 1 for a view
// with no sensible height.
double heightOf(const ViewBox& view)
{
    const double height = view.ymax - view.ymin;
    return std::isfinite(height) && height > 0 ? height : 1.0;
}

bool visible(const ViewBox& view, double x, double y)
{
    return x >= view.xmin && x <= view.xmax && y >= view.ymin && y <= view.ymax;
}

// Whether f rises (1), falls (-1) or neither (0) from a to b, where it turns
// nowhere in between: from the first and last defined samples inside, or
// from two points a quarter in when there are too few.
int directionBetween(const Fn& f, const Samples& samples, double a, double b)
{
    double first = std::numeric_limits<double>::quiet_NaN();
    double last = first;
    const auto begin = std::upper_bound(samples.x.begin(), samples.x.end(), a);
    const auto end = std::lower_bound(samples.x.begin(), samples.x.end(), b);
    int inside = 0;
    for (auto it = begin; it < end; ++it) {
        const double y = samples.y[size_t(it - samples.x.begin())];
        if (!defined(y))
            continue;
        if (inside++ == 0)
            first = y;
        last = y;
    }
    if (inside < 3) {
        first = f(a + (b - a) / 4);
        last = f(b - (b - a) / 4);
    }
    if (!defined(first) || !defined(last) || !defined(f(a + (b - a) / 2)))
        return 0;
    return last > first ? 1 : last < first ? -1 : 0;
}

struct Monotony {
    std::vector<Interval> rising;
    std::vector<Interval> falling;
};

// The intervals between the turns, the ends of stretches where f is 0, the
// poles and the edges of where f is undefined, by the direction of f on
// each; neighbours of one direction are joined unless a pole or a gap lies
// between them.
Monotony monotonyOf(const Fn& f, const Samples& samples, const ViewBox& view, const Analysis& analysis,
                    const std::vector<Found>& poles, const Domain& domain)
{
    struct Cut {
        Found at;
        bool breaks; // a pole or an edge of where f is undefined
    };
    std::vector<Cut> cuts{{{view.xmin, true}, true}, {{view.xmax, true}, true}};
    for (const Analysis::Extremum& e : analysis.extrema)
        cuts.push_back({e.x, false});
    for (const Stretch& stretch : analysis.zeroStretches) {
        cuts.push_back({stretch.from, false});
        cuts.push_back({stretch.to, false});
    }
    for (const Found& pole : poles)
        cuts.push_back({pole, true});
    for (const Gap& gap : domain.gaps) {
        cuts.push_back({gap.from, true});
        cuts.push_back({gap.to, true});
    }
    std::sort(cuts.begin(), cuts.end(), [](const Cut& a, const Cut& b) { return a.at.value < b.at.value; });

    Monotony monotony;
    const double width = view.xmax - view.xmin;
    int lastDirection = 0;
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        const double a = cuts[i].at.value;
        const double b = cuts[i + 1].at.value;
        if (!(b - a > 1e-9 * width)) {
            if (cuts[i + 1].breaks)
                lastDirection = 0;
            continue;
        }
        const int direction = directionBetween(f, samples, a, b);
        std::vector<Interval>& list = direction > 0 ? monotony.rising : monotony.falling;
        if (direction != 0) {
            if (direction == lastDirection && !cuts[i].breaks && !list.empty())
                list.back().to = cuts[i + 1].at; // no real turn between them
            else
                list.push_back({cuts[i].at, cuts[i + 1].at});
        }
        lastDirection = cuts[i + 1].breaks ? 0 : direction;
    }
    return monotony;
}

// The lines of where `other` meets f: single points, and stretches where
// the two agree.
void writeMeeting(Writer& writer, std::vector<ReportPoint>& points, const Fn& f, const Samples& samples,
                  const TypedCurve& other, const ViewBox& view)
{
    const Fn& g = other.f;
    const Fn difference = [&](double x) { return f(x) - g(x); };
    Samples between = samples;
    for (size_t i = 0; i < between.y.size(); ++i)
        between.y[i] -= g(between.x[i]);
    const double width = view.xmax - view.xmin;
    const Analysis meeting = analyse(difference, between, width, heightOf(view), false);
    const QString name = QStringLiteral("y = ") + other.text;
    if (meeting.crowded) {
        writer.lines << QStringLiteral("    Meets %1 too often in view to list: zoom in").arg(name);
        return;
    }
    QStringList kind;
    for (const Stretch& stretch : meeting.zeroStretches)
        kind << QStringLiteral("    Same as %1 : x ∈ %2").arg(name, stretchText(stretch));
    for (const Found& x : meeting.zeros) {
        const double y = f(x.value);
        if (!visible(view, x.value, y))
            continue;
        kind << QStringLiteral("    Intersection with %1 : ( %2 , %3 )")
                    .arg(name, textOf(x), textOf({y, x.exact}));
        points.push_back({PointKind::intersection, x.value, y});
    }
    writer.some(kind);
}

} // namespace

CurveReport buildCurveReport(const TypedCurve& curve, const std::vector<TypedCurve>& others,
                             const ViewBox& view)
{
    CurveReport report;
    Writer writer{report.lines};
    report.lines << QStringLiteral("f(x) = ") + curve.text;
    if (!curve.f || !(view.xmin < view.xmax) || !std::isfinite(view.xmax - view.xmin))
        return report;
    report.lines << QStringLiteral("    In view : %1 ≤ x ≤ %2").arg(text(view.xmin), text(view.xmax));

    const Fn& f = curve.f;
    const double width = view.xmax - view.xmin;
    const double height = heightOf(view);
    const Samples samples = sampleOver(f, view.xmin, view.xmax);
    if (std::none_of(samples.y.begin(), samples.y.end(), defined)) {
        report.lines << QStringLiteral("    Undefined in view");
        return report;
    }

    // Where f is undefined, and its poles.
    Domain domain = domainOf(f, samples, width, height);
    probeHoles(f, view, width, height, domain);
    const Analysis analysis = analyse(f, samples, width, height, true);
    std::vector<Found> poles = domain.poles;
    poles.insert(poles.end(), analysis.poles.begin(), analysis.poles.end());
    distinct(poles, width);
    {
        QStringList kind;
        for (const Gap& gap : domain.gaps) {
            if (gap.point())
                kind << QStringLiteral("    Undefined : x ") + equalsText(gap.from);
            else
                kind << (gap.tooLarge ? QStringLiteral("    Beyond the range of numbers :  ")
                                      : QStringLiteral("    Undefined :  ")) +
                            stretchText({gap.from, gap.to, gap.fromIn, gap.toIn});
        }
        writer.some(kind);
    }
    {
        QStringList kind;
        for (const Found& pole : poles)
            kind << QStringLiteral("    Pole : x ") + equalsText(pole);
        writer.some(kind);
    }

    if (analysis.crowded)
        report.lines << QStringLiteral("    Turns too often in view to list its zeros and turns: zoom in");

    // Zeros, as the families write them.
    {
        std::vector<Found> zeros;
        for (const Found& zero : analysis.zeros)
            if (visible(view, zero.value, 0))
                zeros.push_back(zero);
        QStringList kind;
        for (size_t i = 0; i < zeros.size(); ++i) {
            kind << (zeros.size() == 1 ? QStringLiteral("    [ y = 0 ] x ")
                                       : QStringLiteral("    [ y = 0 ] x ( %1 ) ").arg(i)) +
                        equalsText(zeros[i]);
            report.points.push_back({PointKind::zero, zeros[i].value, 0});
        }
        if (visible(view, view.xmin, 0))
            for (const Stretch& stretch : analysis.zeroStretches)
                kind << QStringLiteral("    [ y = 0 ] x ∈ ") + stretchText(stretch);
        writer.some(kind);
    }

    // The value at x = 0.
    if (view.xmin <= 0 && 0 <= view.xmax) {
        const double y0 = f(0.0);
        if (defined(y0)) {
            report.lines << QStringLiteral("    [ x = 0 ] y = ") + text(y0);
            if (visible(view, 0, y0))
                report.points.push_back({PointKind::yIntercept, 0, y0});
        }
    }

    // Maxima and minima.
    {
        QStringList kind;
        for (const Analysis::Extremum& e : analysis.extrema) {
            if (!visible(view, e.x.value, e.y))
                continue;
            const Found y{e.y, e.x.exact};
            kind << QStringLiteral("    %1 : ( %2 , %3 )")
                        .arg(e.maximum ? QStringLiteral("Maximum") : QStringLiteral("Minimum"), textOf(e.x),
                             textOf(y));
            report.points.push_back({e.maximum ? PointKind::maximum : PointKind::minimum, e.x.value, e.y});
        }
        writer.some(kind);
    }

    // Increasing and decreasing between the turns, poles and gaps.
    if (!analysis.crowded) {
        const Monotony monotony = monotonyOf(f, samples, view, analysis, poles, domain);
        writeIntervals(writer, QStringLiteral("Decreasing Interval"), monotony.falling);
        writeIntervals(writer, QStringLiteral("Increasing Interval"), monotony.rising);
    }

    // Where the other functions meet this one.
    for (const TypedCurve& other : others)
        if (other.f)
            writeMeeting(writer, report.points, f, samples, other, view);
    return report;
}

} // namespace grapher
