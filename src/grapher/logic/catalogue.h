#pragma once
// The function families of the grapher, one row each: list text, formula
// template, coefficient names, which modes apply, when coefficients are
// refused, the function itself and the writer of its report.
#include "core/logic/steps.h"
#include "grapher/logic/types.h"

#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <vector>

namespace grapher {

// When Print refuses a family's coefficients ("Not a Function").
enum class Refusal {
    leadingZero,              // the first coefficient is 0
    amplitudeOrFrequencyZero, // A or ω is 0
    baseNotPositiveOrOne,     // the base a is 0, 1 or negative
};

namespace report {
class Writer;
}

// A family's function, made from its formula once for both kinds of
// arithmetic (see function.h): the checked value, the value or nothing, and
// the samples of a Print with the formula inlined into the loop.
struct FunctionOfFamily {
    core::Num (*evaluate)(Mode, const Coefficients&, core::Num x);
    std::optional<double> (*valueAt)(Mode, const Coefficients&, double x);
    std::vector<GraphPoint> (*sample)(Mode, const Coefficients&, double s);
};

struct FamilyRow {
    Family family;
    QString listText;
    QString formula;                                        // the template shown above the plane
    std::array<QStringView, coefficientCount> coefficients; // names of coef(0) ..; empty when unused
    bool allModes;                                          // false: only f(x), the selector is locked
    Refusal refusal;
    FunctionOfFamily function;
    void (*writeReport)(report::Writer&, Mode); // for coefficients the family accepts

    // Coefficient boxes shown, from the first.
    int boxes() const;
    // The caption of box i: its coefficient's name and " =".
    QString caption(int box) const;
};

// The eight families in list order.
const std::array<FamilyRow, familyCount>& catalogue();
const FamilyRow& rowOf(Family family);

// The family or mode at an index of the family list or the mode row;
// nothing outside them.
std::optional<Family> familyAt(int index);
std::optional<Mode> modeAt(int index);

// The caption of each mode label.
const QString& modeCaption(Mode mode);

// The mode a family's function and report follow: families that allow only
// f(x) ignore the selected mode.
Mode appliedMode(Family family, Mode mode);

// Whether a family refuses the coefficients: no graph, no report, "Not a Function".
bool refuses(Family family, const Coefficients& coef);

} // namespace grapher
