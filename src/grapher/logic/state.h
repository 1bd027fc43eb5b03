#pragma once
// The grapher window's state, from its opening to its closing.
#include "grapher/logic/types.h"

#include <QString>
#include <optional>

#include <QStringList>

namespace grapher {

// What the formula label shows: the family's template or a message.
enum class Title { formula, notAFunction, zoomError };

// The function of the last Print that drew a graph, with the zoom it was
// drawn at: what the pointer readout evaluates and export draws again.
struct PrintedFunction {
    Family family;
    Mode mode;
    Coefficients coef;
    double zoom;
    friend bool operator==(const PrintedFunction&, const PrintedFunction&) = default;
};

struct State {
    Family family = Family::linear; // the selected entry of the family list
    Coefficients coef{};            // as last read from tx(0) .. tx(3)
    Mode mode = Mode::plain;        // f(x), |f(x)| or f(|x|)
    double zoom = 10;               // half the width and height of the plane, in graph units
    bool plotted = false;           // a Print drew a valid graph; Calculate works only then
    Title title = Title::formula;
    // The last graph drawn since the plane was last cleared.
    std::optional<PrintedFunction> printed;
    // The report's lines as the commands wrote them, in order, since the
    // report was last emptied: what the list shows, and what export and
    // printing write.
    QStringList report;
};

// The text of the formula label for the state.
QString titleText(const State& state);

} // namespace grapher
