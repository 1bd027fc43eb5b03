#pragma once
// What the grapher's commands read from the boxes and decide: coefficients,
// the zoom, the refusal of coefficients, and the line Calculate adds.
#include "grapher/logic/function.h"

#include <QString>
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

// Whether Print refuses the coefficients of a family ("Not a Function").
bool refusesCoefficients(int family, const Coefficients& coef);

// The line Calculate adds: "    [ x = 2 ] y = 3".
QString valueLine(double x, double y);

struct Calculation {
    Coefficients coef;           // as read for this Calculate
    std::optional<QString> line; // nothing before a valid Print or where f fails
};

// Calculate: reads the coefficients and x ("" is 0), and when a valid graph
// has been printed evaluates f there.
Calculation calculate(int family, int mode, const BoxTexts& boxes, const QString& xText,
                      const Coefficients& previous, bool plotted);

} // namespace grapher
