#include "grapher/logic/report_writer.h"

#include "core/logic/numbertext.h"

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
        run([&] { lines_.append(fill(format)); });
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

QStringView firstForm(Writer& writer, const std::vector<FormCase>& cases, Mode mode)
{
    const FormCase* found = firstRow(writer, cases);
    return found ? found->forms[mode] : QStringView();
}

} // namespace grapher::report
