#pragma once
// What the grapher's commands read from the boxes and decide: coefficients,
// the zoom, what a Print draws, writes and shows, and the line Calculate adds.
#include "grapher/logic/catalogue.h"
#include "grapher/logic/function.h"
#include "grapher/logic/report.h"
#include "grapher/logic/state.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace grapher {

using BoxTexts = std::array<QString, coefficientCount>;

inline const QString notAFunction = QStringLiteral("Not a Function");
inline const QString zoomError = QStringLiteral("Error : Zoom");

// Print's reading: all four boxes leniently (hidden boxes too). A box whose
// number lies beyond the range of a number leaves its coefficient as it was.
Coefficients readCoefficients(const BoxTexts& boxes, const Coefficients& previous);

// Calculate's reading: the first three boxes leniently, the fourth strictly;
// a failed reading leaves its coefficient as it was.
Coefficients readCalculateCoefficients(const BoxTexts& boxes, const Coefficients& previous);

// The zoom read leniently (Print, RePrint) or strictly (opening, Clear);
// nothing when the reading fails.
std::optional<double> lenientZoom(const QString& text);
std::optional<double> strictZoom(const QString& text);

// Whether Print may sample: the lenient reading of the zoom box is greater
// than 0. A reading that fails refuses the zoom.
bool zoomAccepted(const QString& text);

// The zoom box after its text changed: a text that reads as 0 (empty, "0",
// "-", ".", "abc") becomes "1"; any other text stays.
QString zoomBoxText(const QString& text);

// What one Print does to the window.
struct Printed {
    State state;                    // coefficients, zoom, plotted and title afterwards
    std::vector<GraphPoint> points; // drawn over the plane after its axes, on the new zoom
    QStringList lines;              // appended to the report
    std::vector<ReportPoint> marks; // the points those lines name
    bool plotted = false;           // a graph was drawn and its report written
    bool refused = false;           // "Not a Function": the plane is cleared to its axes
};

// Print: reads the boxes (leniently, the hidden ones too) and the zoom box
// (leniently; a failed reading keeps the zoom). A zoom not greater than 0
// samples nothing and shows "Error : Zoom" until a Print accepts the zoom
// again; refused coefficients clear the plane and show "Not a Function".
Printed print(const State& before, const BoxTexts& boxes, const QString& zoomText);

// The line Calculate adds: "    [ x = 2 ] y = 3".
QString valueLine(double x, double y);

struct Calculation {
    Coefficients coef;           // as read for this Calculate
    std::optional<QString> line; // nothing before a valid Print or where f fails
};

// The pointer at (x, y) in plane units on a plane where one pixel is
// unitsPerPixel wide: "x = … y = …", and, when a graph has been printed,
// "f(x) = …" of the printed function at the x shown, evaluated as Calculate
// does ("—" where it fails). curveY is that value when it exists.
struct PointerReadout {
    QString text;
    std::optional<GraphPoint> onCurve;
};
PointerReadout readPointer(double x, double y, double unitsPerPixel,
                           const std::optional<PrintedFunction>& printed);

// A marked point as the status line shows it: "Zero ( 2 , 0 )".
QString pointText(const ReportPoint& point);

// Calculate: reads the coefficients and x ("" is 0), and when a valid graph
// has been printed evaluates f there.
Calculation calculate(Family family, Mode mode, const BoxTexts& boxes, const QString& xText,
                      const Coefficients& previous, bool plotted);

} // namespace grapher
