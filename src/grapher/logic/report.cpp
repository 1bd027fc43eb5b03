/*
 * Turns a ReportInput into a Report. Refused coefficients are rejected first. Each coefficient
 * that the family's catalogue row names is then bound to its report value in a Writer, and that
 * Writer is passed to the row's own report writer. The Writer appends directly into the result's
 * lines, points and series. pointsOf expands one point series into the separate points that lie on
 * the plane.
 */
#include "grapher/logic/report.h"

#include "grapher/logic/catalogue.h"
#include "grapher/logic/report_writer.h"

#include <cmath>
#include <stdexcept>

namespace grapher {

Report buildReport(const ReportInput& input)
{
    Report result;
    // Refused coefficients give a report whose valid flag stays false, with no lines, points or
    // series.
    if (refuses(input.family, input.coef))
        return result;

    const FamilyRow& row = rowOf(input.family);
    report::Writer writer(result.lines, &result.points, &result.series);
    for (size_t i = 0; i < row.coefficients.size(); ++i) {
        // An empty name leaves that coefficient position unbound.
        if (row.coefficients[i].isEmpty())
            continue;
        const QStringView name = row.coefficients[i];
        const auto value = report::valueNamed(std::u16string_view(name.utf16(), size_t(name.size())));
        // A name that matches no report value means the catalogue and the report values disagree,
        // so this throws instead of skipping the coefficient.
        if (!value)
            throw std::logic_error("a family's coefficient has no value of the report");
        writer.define(*value, [&] { return input.coef[i]; });
    }
    row.writeReport(writer, input.mode);
    result.valid = true;
    return result;
}

std::vector<ReportPoint> pointsOf(const PointSeries& series, double s)
{
    std::vector<ReportPoint> points;
    const double half = std::fabs(s);
    // from and to are the k at the two edges of the plane. For example, x0 = 1, step = 2, s = 5
    // gives −3 and 2, so k runs from −3 to 2 and x from −5 to 5. A negative step reverses them,
    // which is why they are swapped.
    double from = (-half - series.x0) / series.step;
    double to = (half - series.x0) / series.step;
    if (from > to)
        std::swap(from, to);
    const double first = std::ceil(from);
    const double last = std::floor(to);
    if (!(last - first < 60)) // also when a bound is not a number
        return points;
    // Beyond 2^53 whole numbers are no longer each a double: such a series
    // (its x0 far off the plane in steps) cannot be placed on the plane.
    constexpr double exactWhole = 9007199254740992.0;
    if (!(std::fabs(first) < exactWhole && std::fabs(last) < exactWhole))
        return points;
    for (double k = first; k <= last; ++k) {
        const double x = series.x0 + k * series.step;
        // Rounding can put a computed x just past the edge, so each member is checked again.
        if (std::fabs(x) <= half)
            points.push_back(
                {series.kind, x, std::fmod(std::fabs(k), 2.0) == 0 ? series.evenY : series.oddY});
    }
    return points;
}

} // namespace grapher
