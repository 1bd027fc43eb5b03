#include "grapher/logic/report_writer.h"

#include "core/logic/numbertext.h"

#include <algorithm>

namespace grapher::report {

namespace {
constexpr char16_t opening = u'«';
constexpr char16_t closing = u'»';
constexpr char16_t plusOrMinus = u'±';

QString text(core::Num value)
{
    return core::numberText(core::checked(value.value()));
}
} // namespace

core::Num Writer::operator[](QStringView name) const
{
    for (auto value = values_.rbegin(); value != values_.rend(); ++value)
        if (value->first == name) {
            if (!value->second)
                core::failStep();
            return *value->second;
        }
    core::failStep(); // a name no rule defines: the line cannot be written
}

QString Writer::fill(QStringView format) const
{
    QString result;
    qsizetype from = 0;
    while (from < format.size()) {
        const qsizetype start = format.indexOf(opening, from);
        if (start < 0)
            break;
        const qsizetype end = format.indexOf(closing, start);
        if (end < 0)
            break;
        result += format.mid(from, start - from);
        QStringView name = format.mid(start + 1, end - start - 1);
        if (name.startsWith(plusOrMinus)) {
            const core::Num value = (*this)[name.mid(1)];
            result += value > core::Num(0) ? QStringLiteral("+ ") + text(value)
                                           : QStringLiteral("- ") + text(core::abs(value));
        } else {
            result += text((*this)[name]);
        }
        from = end + 1;
    }
    result += format.mid(from);
    return result;
}

void Writer::line(QStringView format)
{
    if (!format.isEmpty())
        run([&] {
            lines_.append(fill(format));
            notePoint(format);
        });
}

namespace {
// Line formats that name a point: the value between « and » is its x on the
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

void Writer::notePoint(QStringView format)
{
    for (const PointLine& pointLine : pointLines) {
        if (!format.startsWith(pointLine.prefix))
            continue;
        const qsizetype start = format.indexOf(opening);
        const qsizetype end = format.indexOf(closing, start);
        if (start < 0 || end < 0)
            return;
        const double value = core::checked((*this)[format.mid(start + 1, end - start - 1)].value());
        const ReportPoint point =
            pointLine.onXAxis ? ReportPoint{pointLine.kind, value, 0} : ReportPoint{pointLine.kind, 0, value};
        if (points_ && std::find(points_->begin(), points_->end(), point) == points_->end())
            points_->push_back(point);
        return;
    }
}

void Writer::point(PointKind kind, QStringView x, QStringView y)
{
    run([&] {
        const ReportPoint point{kind, core::checked((*this)[x].value()), core::checked((*this)[y].value())};
        if (points_ && std::find(points_->begin(), points_->end(), point) == points_->end())
            points_->push_back(point);
    });
}

void Writer::line(const Line& line)
{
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
    return run.value([&] { return test(*this); }).value_or(true);
}

void Writer::pointSeries(PointKind kind, QStringView x0, QStringView step, QStringView evenY,
                         QStringView oddY)
{
    run([&] {
        const auto value = [this](QStringView name) { return core::checked((*this)[name].value()); };
        const PointSeries series{kind, value(x0), value(step), value(evenY), value(oddY)};
        if (series_)
            series_->push_back(series);
    });
}

QStringView firstForm(Writer& writer, const std::vector<FormCase>& cases, Mode mode)
{
    const FormCase* found = firstRow(writer, cases);
    return found ? found->forms[mode] : QStringView();
}

} // namespace grapher::report
