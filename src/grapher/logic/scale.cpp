/*
 * Computes tick steps and tick positions for the axes, formats their labels, decides which labels
 * fit, and rounds pointer coordinates to the display's resolution. tickStep picks the step, and
 * both ticks overloads build on it, labelling each tick with tickText. visibleLabels takes boxes
 * already placed for those ticks and thins them by multiple. power clamps every exponent so that
 * results stay within double's range.
 */
#include "grapher/logic/scale.h"

#include "core/logic/numbertext.h"

#include <algorithm>
#include <cmath>

namespace grapher {

namespace {
constexpr double idealTicks = 7;

// 10^k for a k that double can hold.
double power(int k)
{
    // Clamping keeps 10^k finite at extreme zooms instead of letting it become zero or infinity.
    return std::pow(10.0, std::clamp(k, -320, 308));
}
} // namespace

double tickStep(double s)
{
    const double half = std::fabs(s);
    if (!(half > 0) || !std::isfinite(half))
        return 0;
    // Candidates are 1, 2 and 5 × 10^e for e around the decade of |s| / 7, and the winner
    // minimises |ln(|s| / step / 7)|. For s = 10, k = 0: step 1 gives 10 ticks (distance about
    // 0.36), step 2 gives 5 ticks (about 0.34), so 2 wins.
    const int k = int(std::floor(std::log10(half / idealTicks)));
    double best = 0;
    double bestDistance = 0;
    for (int e = k - 1; e <= k + 1; ++e)
        for (const double m : {1.0, 2.0, 5.0}) {
            const double step = m * power(e);
            if (!(step > 0) || !std::isfinite(step))
                continue;
            const double distance = std::fabs(std::log(half / step / idealTicks));
            // best == 0 means no candidate has been accepted yet.
            if (best == 0 || distance < bestDistance) {
                best = step;
                bestDistance = distance;
            }
        }
    return best;
}

QString tickText(double value, double step)
{
    // The small epsilon keeps a step such as 1000, whose log10 may fall just below 3, in its own
    // decade.
    const int k = int(std::floor(std::log10(step) + 1e-9));
    if (k >= -4 && k <= 4) {
        // Rounded to the step's last digit, so sums like 0.1 + 0.2 read "0.3".
        const double unit = power(std::min(k, 0));
        // Steps below 1 round to the step's decade, so step 0.2 rounds to 0.1. Steps from 1 up to
        // 10^4 round to whole numbers. A negative zero is written as 0.
        const double rounded = std::round(value / unit) * unit;
        return core::numberText(rounded == 0 ? 0.0 : rounded);
    }
    // Far from 1: mantissa and exponent, three digits at most.
    QString text = QString::number(value, 'g', 3).toUpper();
    // Qt writes at least two exponent digits, so this turns "1E-05" into "1E-5" and "2E+10" stays
    // as it is.
    text.replace(QStringLiteral("E+0"), QStringLiteral("E+"));
    text.replace(QStringLiteral("E-0"), QStringLiteral("E-"));
    return text;
}

std::vector<Tick> ticks(double s)
{
    std::vector<Tick> result;
    const double step = tickStep(s);
    if (step == 0)
        return result;
    const double half = std::fabs(s);
    // The 1e-12 factor keeps a tick that lands exactly on ±|s| despite rounding. With s = 10 and
    // step 2, count is 5, giving ticks -10 … -2 and 2 … 10.
    const int count = int(std::floor(half / step * (1 + 1e-12)));
    for (int i = -count; i <= count; ++i)
        if (i != 0) {
            const double value = i * step;
            result.push_back({i, value, tickText(value, step)});
        }
    return result;
}

std::vector<Tick> ticks(double centre, double s)
{
    if (centre == 0)
        return ticks(s);
    std::vector<Tick> result;
    const double step = tickStep(s);
    if (step == 0 || !std::isfinite(centre))
        return result;
    const double half = std::fabs(s);
    // These are the indexes of the first and last multiples inside centre ± |s|, with a small
    // tolerance at both ends. For centre 3, s = 10 and step 2, first is -3 and last is 6.
    const double first = std::ceil((centre - half) / step - 1e-12);
    const double last = std::floor((centre + half) / step + 1e-12);
    // Too many ticks, or indexes so large that neighbouring multiples no longer differ, give no
    // ticks. The negated tests also reject NaN.
    if (!(last - first < 1000) || !(std::fabs(first) < 1e15))
        return result;
    for (double i = first; i <= last; ++i)
        if (i != 0) {
            const double value = i * step;
            // fmod brings the index into int range. Since 1e9 is a multiple of every stride
            // visibleLabels tries, the remainders by those strides are kept.
            result.push_back({int(std::fmod(i, 1e9)), value, tickText(value, step)});
        }
    return result;
}

std::vector<bool> visibleLabels(const std::vector<LabelBox>& labels, const QRectF& area,
                                const std::vector<QRectF>& obstacles, double gap)
{
    std::vector<bool> shown(labels.size(), false);
    const auto apart = [gap](const QRectF& a, const QRectF& b) {
        return !a.adjusted(-gap, -gap, gap, gap).intersects(b);
    };
    // The strides are 1, 2, 5, 10, … up to 500000, tried from the smallest.
    std::vector<int> strides;
    for (int decade = 1; decade <= 100000; decade *= 10)
        for (const int m : {1, 2, 5})
            strides.push_back(m * decade);
    for (const int stride : strides) {
        // Every stride-th multiple; neighbours in the list are the closest pairs.
        const QRectF* previous = nullptr;
        bool fits = true;
        for (const LabelBox& label : labels) {
            if (label.multiple % stride != 0)
                continue;
            // One overlapping pair of consecutive kept labels rejects the whole stride.
            if (previous && !apart(*previous, label.rect)) {
                fits = false;
                break;
            }
            previous = &label.rect;
        }
        if (!fits)
            continue;
        // The first stride that fits decides. Its labels are shown only inside area and at least
        // gap away from every obstacle. If no stride fits, every label stays hidden.
        for (size_t i = 0; i < labels.size(); ++i) {
            const LabelBox& label = labels[i];
            if (label.multiple % stride != 0 || !area.contains(label.rect))
                continue;
            shown[i] = std::all_of(obstacles.begin(), obstacles.end(),
                                   [&](const QRectF& obstacle) { return apart(obstacle, label.rect); });
        }
        return shown;
    }
    return shown;
}

QString pointerText(double value, double unitsPerPixel)
{
    if (!std::isfinite(value))
        return QString();
    double rounded = value;
    if (unitsPerPixel > 0 && std::isfinite(unitsPerPixel)) {
        // The unit is the decade of unitsPerPixel. At 0.0235 per pixel the unit is 0.01, so 2.3456
        // shows as "2.35". If the rounding overflows, the value is kept unrounded.
        const double unit = power(int(std::floor(std::log10(unitsPerPixel))));
        const double quotient = std::round(value / unit);
        if (std::isfinite(quotient) && std::isfinite(quotient * unit))
            rounded = quotient * unit;
    }
    return core::numberText(rounded == 0 ? 0.0 : rounded);
}

} // namespace grapher
