#pragma once
// The working of a calculation: each step of the kind's rules in order, as a
// pupil writes it (the formula in symbols, with the values put in, the
// result), the tests that refused a figure, the determination and its reason.
// The rules write it while they compute, so it shows what they did.
#include "geometry/logic/catalogue.h"
#include "geometry/logic/term.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace geometry {

// The unit lengths are given in; areas and volumes follow (cm², cm³).
enum class Unit { None, Millimetre, Centimetre, Metre, Inch };
inline constexpr int unitCount = 5;
// "none", "mm", "cm", "m", "in".
QString unitName(Unit unit);
// What follows a number of that dimension: " cm", " cm²", " cm³", "°", or nothing.
QString unitSuffix(Unit unit, Dimension dimension);
// What a result field measures.
Dimension fieldDimension(Field field);

struct WorkingLine {
    enum class Kind {
        Value,         // name = symbols = values (= exact ≈) = number
        Failed,        // a value that cannot be computed, and why
        SlotWrite,     // a value written into a slot
        Test,          // a test that refused the figure
        Determination, // the special case found, with its reason
        Refusal,       // the figure is refused: the kind's failure title
    };
    Kind kind = Kind::Value;
    QString name; // "S", "p"
    std::optional<Field> field;
    int slot = -1; // SlotWrite
    QString symbolic;
    QString substituted;
    QString exact; // empty when there is none
    QString value; // number text, as the field shows it
    Dimension dimension = Dimension::None;
    QString text; // Failed: the reason; Test, Determination, Refusal: the sentence
};

// A typed measure as the working names it.
struct GivenValue {
    QString symbol;
    double value = 0;
    Dimension dimension = Dimension::Length;
};

struct Working {
    Selection selection;
    std::array<double, 4> values{};
    std::vector<GivenValue> given;
    std::vector<WorkingLine> lines;
    bool refused = false;              // the rules refused the figure
    std::optional<Kind> determination; // the special case the rules found
    bool calculated = false;           // false before any calculation
};

// The letters and dimensions of a method's slot values x1..x4.
std::array<GivenValue, 4> slotSymbols(Method method);

// A kind as a pupil names it: "right triangle", "frustum of a cone".
QString kindWords(Kind kind);

// The working as text, one entry per line: the heading (kind and method),
// the given values, then the steps.
QStringList workingLines(const Working& working, Unit unit);
QString renderLine(const WorkingLine& line, Unit unit);

} // namespace geometry
