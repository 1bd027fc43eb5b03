/*
 * Fills report line formats from the values a Writer holds, and appends the resulting lines,
 * points and point series to the lists the caller gave. Each line, point and series runs inside
 * run(...), so a value that cannot be read drops only that one step. fill walks the «…» markers of
 * a format in the order its names were recorded, and notePoint recognises the zero line and the
 * y-intercept line by their literal prefix. Guarded lines go through run.when, and table rows go
 * through holds, where a test whose step fails counts as holding.
 */
#include "grapher/logic/report_writer.h"

#include "core/logic/numbertext.h"

#include <algorithm>
#include <stdexcept>

namespace grapher::report {

namespace {
// These must be the same characters Format's constructor searches for, because fill relies on each
// recorded name having exactly one « … » pair.
constexpr char16_t opening = u'«';
constexpr char16_t closing = u'»';
constexpr char16_t plusOrMinus = u'±';

QString numberText(core::Num value)
{
    return core::numberText(core::checked(value.value()));
}
} // namespace

// An undefined slot is a rule error and throws. A defined slot without a value (its defining step
// failed) fails the step now reading it, so the line that needs the value is dropped.
core::Num Writer::operator[](Value name) const
{
    const Slot& slot = values_[size_t(name)];
    if (!slot.defined)
        throw std::logic_error("a report reads a value its rules never define");
    if (!slot.value)
        core::failStep();
    return *slot.value;
}

QString Writer::fill(const Format& format) const
{
    const QStringView text = format.text();
    QString result;
    qsizetype from = 0;
    // Markers are walked in text order: the i-th « … » pair holds the i-th name Format recorded,
    // so format.name(i) matches the marker found here. Literal text between markers is copied
    // unchanged.
    for (int i = 0; i < format.count(); ++i) {
        const qsizetype start = text.indexOf(opening, from);
        const qsizetype end = text.indexOf(closing, start);
        result += text.mid(from, start - from);
        const core::Num value = (*this)[format.name(i)];
        // The character after « marks the signed form: a value of 3 gives "+ 3" and a value of -3
        // gives "- 3".
        if (text[start + 1] == plusOrMinus)
            result += value > core::Num(0) ? QStringLiteral("+ ") + numberText(value)
                                           : QStringLiteral("- ") + numberText(core::abs(value));
        else
            result += numberText(value);
        // Searching resumes after », so the next search skips this marker.
        from = end + 1;
    }
    // This is the text after the last marker, or the whole text when the format names nothing.
    result += text.mid(from);
    return result;
}

void Writer::line(const Format& format)
{
    // An empty format is skipped before any step runs. Otherwise notePoint runs after the line is
    // appended, inside the same step.
    if (!format.isEmpty())
        run([&] {
            lines_.append(fill(format));
            notePoint(format);
        });
}

namespace {
// Line formats that name a point: the value they name is its x on the
// x-axis, or its y on the y-axis.
struct PointLine {
    QStringView prefix;
    PointKind kind;
    bool onXAxis;
};
constexpr PointLine pointLines[] = {
    {u"    [ y = 0 ] x", PointKind::zero, true},
    {u"    [ x = 0 ] y = ", PointKind::yIntercept, false},
};
} // namespace

void Writer::notePoint(const Format& format)
{
    // Only the first prefix the format starts with is used, and a matching format that names no
    // value notes nothing. The named value becomes x for the zero line and y for the intercept
    // line, with the other coordinate set to 0.
    for (const PointLine& pointLine : pointLines) {
        if (!format.text().startsWith(pointLine.prefix))
            continue;
        if (format.count() == 0)
            return;
        const double value = core::checked((*this)[format.name(0)].value());
        const ReportPoint point =
            pointLine.onXAxis ? ReportPoint{pointLine.kind, value, 0} : ReportPoint{pointLine.kind, 0, value};
        // points_ is null when the caller wants no points. A point equal to one already listed is
        // not added again.
        if (points_ && std::find(points_->begin(), points_->end(), point) == points_->end())
            points_->push_back(point);
        return;
    }
}

void Writer::point(PointKind kind, Value x, Value y)
{
    run([&] {
        // Both coordinates are read inside the step, so an unknown x or y notes no point.
        const ReportPoint point{kind, core::checked((*this)[x].value()), core::checked((*this)[y].value())};
        if (points_ && std::find(points_->begin(), points_->end(), point) == points_->end())
            points_->push_back(point);
    });
}

void Writer::line(const Line& line)
{
    // With a guard, the line is written through run.when using the guard's test. Without one, it
    // is written as a plain step.
    if (line.guard)
        run.when([&] { return line.guard(*this); }, [&] { this->line(line.format); });
    else
        this->line(line.format);
}

void Writer::lines(const Lines& lines)
{
    for (const Line& each : lines)
        line(each);
}

bool Writer::holds(Test test)
{
    // value_or(true) turns a test whose step produced no result into a holding one.
    return run.value([&] { return test(*this); }).value_or(true);
}

void Writer::pointSeries(PointKind kind, Value x0, Value step, Value evenY, Value oddY)
{
    run([&] {
        // All four values are read inside one step, so one unknown value records no series. A null
        // series_ stores nothing.
        const auto value = [this](Value name) { return core::checked((*this)[name].value()); };
        const PointSeries series{kind, value(x0), value(step), value(evenY), value(oddY)};
        if (series_)
            series_->push_back(series);
    });
}

Format firstForm(Writer& writer, const std::vector<FormCase>& cases, Mode mode)
{
    const FormCase* found = firstRow(writer, cases);
    // When no case holds, the result is an empty Format, which line() writes as nothing.
    return found ? found->forms[mode] : Format();
}

} // namespace grapher::report
