/*
 * Turns the text of the grapher's boxes into what Print, Calculate and the pointer readout decide
 * and show. Every reading runs as a core::Steps step, and a step that fails leaves its target as
 * it was or yields nothing. print builds the next State from the previous one and chooses between
 * sampling, the zoom error and the refusal. calculate and readPointer evaluate the function at an
 * x read leniently from text, and the remaining functions format titles, marks and value lines.
 */
#include "grapher/logic/commands.h"

#include <QCoreApplication>

#include "core/logic/numbertext.h"
#include "core/logic/steps.h"
#include "grapher/logic/scale.h"

namespace grapher {

Coefficients readCoefficients(const BoxTexts& boxes, const Coefficients& previous)
{
    Coefficients coef = previous;
    core::Steps run;
    // Each box is read in its own step, so a box that fails to read keeps its coefficient from
    // previous.
    for (int i = 0; i < coefficientCount; ++i)
        run([&] { coef[size_t(i)] = core::readLenient(boxes[size_t(i)]); });
    return coef;
}

Coefficients readCalculateCoefficients(const BoxTexts& boxes, const Coefficients& previous)
{
    Coefficients coef = previous;
    core::Steps run;
    for (int i = 0; i < coefficientCount - 1; ++i)
        run([&] { coef[size_t(i)] = core::readLenient(boxes[size_t(i)]); });
    // Only the fourth box, coef[3], is read strictly here, while Print reads all four leniently.
    run([&] { coef[3] = core::strict(boxes[3]); });
    return coef;
}

std::optional<double> lenientZoom(const QString& text)
{
    core::Steps run;
    return run.value([&] { return core::readLenient(text); });
}

std::optional<double> strictZoom(const QString& text)
{
    return core::readStrict(text);
}

bool zoomAccepted(const QString& text)
{
    const auto zoom = lenientZoom(text);
    return zoom && *zoom > 0.0;
}

QString zoomBoxText(const QString& text)
{
    const auto zoom = lenientZoom(text);
    return zoom && *zoom == 0.0 ? QStringLiteral("1") : text;
}

Printed print(const State& before, const BoxTexts& boxes, const QString& zoomText)
{
    Printed result;
    result.state = before;
    State& state = result.state;
    state.coef = readCoefficients(boxes, before.coef);
    // The zoom is stored whenever it reads, even as 0 or a negative number, and a text that fails
    // to read keeps the previous zoom. For example, "-2" sets the zoom to -2, zoomOk is false,
    // nothing is sampled and the title becomes the zoom error.
    if (const auto zoom = lenientZoom(zoomText))
        state.zoom = *zoom;
    const bool zoomOk = zoomAccepted(zoomText);
    const bool refused = refuses(state.family, state.coef);

    if (!zoomOk) {
        state.title = Title::zoomError;
    } else if (!refused) {
        result.points = sample(state.family, state.mode, state.coef, state.zoom);
        Report report = buildReport({state.family, state.mode, state.coef});
        result.lines = std::move(report.lines);
        result.marks = std::move(report.points);
        // The report's series become marks through pointsOf at the new zoom, after the report's
        // own points.
        for (const PointSeries& series : report.series)
            for (const ReportPoint& point : pointsOf(series, state.zoom))
                result.marks.push_back(point);
        result.plotted = true;
        state.plotted = true;
        state.printed = PrintedFunction{state.family, state.mode, state.coef, state.zoom};
    }

    // This check comes after the zoom branch, so "Not a Function" replaces "Error : Zoom" when
    // both apply. The printed function is dropped even when the zoom was rejected.
    if (refused) {
        result.refused = true;
        state.title = Title::notAFunction;
        state.plotted = false;
        state.printed.reset(); // the plane is cleared
    } else if (zoomOk && state.title == Title::zoomError) {
        state.title = Title::formula;
    }
    return result;
}

QString titleText(const State& state)
{
    switch (state.title) {
    case Title::notAFunction:
        return QCoreApplication::translate("grapher::Commands", "Not a Function");
    case Title::zoomError:
        return QCoreApplication::translate("grapher::Commands", "Error : Zoom");
    case Title::formula:
        break;
    }
    return rowOf(state.family).formula;
}

PointerReadout readPointer(double x, double y, double unitsPerPixel,
                           const std::optional<PrintedFunction>& printed)
{
    PointerReadout result;
    // The x is formatted at the plane's pixel resolution and read back from that text, so f is
    // evaluated at exactly the x the readout shows.
    const QString xText = pointerText(x, unitsPerPixel);
    result.text = QStringLiteral("x = %1   y = %2").arg(xText, pointerText(y, unitsPerPixel));
    if (!printed)
        return result;
    // At the x shown, read back as Calculate reads its box.
    core::Steps run;
    const std::optional<double> shownX = run.value([&] { return core::readLenient(xText); });
    std::optional<double> value;
    if (shownX)
        value = run.value([&] {
            return evaluate(printed->family, printed->mode, printed->coef, core::Num(*shownX)).value();
        });
    if (value)
        result.onCurve = GraphPoint{*shownX, *value};
    result.text += QStringLiteral("   f(x) = ") + (value ? core::numberText(*value) : QStringLiteral("—"));
    return result;
}

QString pointText(const ReportPoint& point)
{
    QString name;
    switch (point.kind) {
    case PointKind::zero:
        name = QCoreApplication::translate("grapher::Commands", "Zero");
        break;
    case PointKind::yIntercept:
        name = QCoreApplication::translate("grapher::Commands", "Y-intercept");
        break;
    case PointKind::vertex:
        name = QCoreApplication::translate("grapher::Commands", "Vertex");
        break;
    case PointKind::extremum:
        name = QCoreApplication::translate("grapher::Commands", "Extremum");
        break;
    case PointKind::maximum:
        name = QCoreApplication::translate("grapher::Commands", "Maximum");
        break;
    case PointKind::minimum:
        name = QCoreApplication::translate("grapher::Commands", "Minimum");
        break;
    case PointKind::intersection:
        name = QCoreApplication::translate("grapher::Commands", "Intersection");
        break;
    }
    return QStringLiteral("%1 ( %2 , %3 )").arg(name, core::numberText(point.x), core::numberText(point.y));
}

QString valueLine(double x, double y)
{
    return QStringLiteral("    [ x = ") + core::numberText(x) + QStringLiteral(" ] y = ") +
           core::numberText(y);
}

Calculation calculate(Family family, Mode mode, const BoxTexts& boxes, const QString& xText,
                      const Coefficients& previous, bool plotted)
{
    // The coefficients are read before the plotted check, so they are returned even when no line
    // is made.
    Calculation result{readCalculateCoefficients(boxes, previous), std::nullopt};
    core::Steps run;
    core::Num x; // stays 0 when the reading fails
    run([&] { x = core::readLenient(xText); });
    if (!plotted)
        return result;
    // An evaluation that fails leaves line empty.
    run([&] { result.line = valueLine(x.value(), evaluate(family, mode, result.coef, x).value()); });
    return result;
}

} // namespace grapher
