#include "grapher/logic/report.h"

#include "grapher/logic/report_writer.h"

namespace grapher {

Report buildReport(const ReportInput& input)
{
    Report result;
    if (refuses(input.family, input.coef))
        return result;

    const FamilyRow& row = rowOf(input.family);
    report::Writer writer(result.lines, &result.points);
    for (size_t i = 0; i < row.coefficients.size(); ++i)
        if (!row.coefficients[i].isEmpty())
            writer.define(row.coefficients[i], [&] { return input.coef[i]; });
    row.writeReport(writer, input.mode);
    result.valid = true;
    return result;
}

} // namespace grapher
