#include "grapher/logic/curvereport.h"

namespace grapher {

CurveReport buildCurveReport(const TypedCurve& curve, const std::vector<TypedCurve>& others,
                             const ViewBox& view)
{
    Q_UNUSED(others);
    Q_UNUSED(view);
    CurveReport report;
    report.lines << QStringLiteral("f(x) = ") + curve.text;
    return report;
}

} // namespace grapher
