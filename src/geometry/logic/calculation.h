#pragma once
// The calculation command: from the selection and the four slots to an ordered
// list of effects on the window. Each rule step is an independent step: a step
// that fails contributes no effect, so its field keeps what it showed.
#include "geometry/logic/catalogue.h"
#include "geometry/logic/working.h"
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace geometry {

struct SlotInput {
    QString text;
    bool sqr = false; // Sqr(x) flag
};
using SlotInputs = std::array<SlotInput, 4>;

struct Effect {
    enum class Kind {
        SetTitle,   // title <- text
        SetField,   // field <- text (prefix and number text already joined)
        ResetField, // field <- its initial caption
        WriteSlot,  // slot's text <- text; the window runs its text-change handling
    };
    // What a title says of the figure.
    enum class Outcome {
        Determined, // the kind's own title
        Refused,    // the kind's refusal ("Not a ...")
    };
    Kind kind;
    Field field = Field::labelsquare;              // SetField, ResetField
    int slot = 0;                                  // WriteSlot (0-based)
    QString text;                                  // SetTitle, SetField, WriteSlot
    Outcome outcome = Outcome::Determined;         // SetTitle
    std::optional<geometry::Kind> determination{}; // SetField of labeldetermine: the kind it names

    // The title of the figure's kind, or its refusal; the text is the kind row's.
    static Effect title(geometry::Kind figure, Outcome outcome)
    {
        const KindRow& row = kindRow(figure);
        return {Kind::SetTitle, Field::labelsquare, 0, outcome == Outcome::Refused ? row.refusal : row.title,
                outcome};
    }
    static Effect set(Field field, QString text) { return {Kind::SetField, field, 0, std::move(text)}; }
    // The determination field names the kind found (its row's `determinedAs`).
    static Effect determine(geometry::Kind found)
    {
        return {Kind::SetField, Field::labeldetermine, 0, kindRow(found).determinedAs, Outcome::Determined,
                found};
    }
    static Effect reset(Field field) { return {Kind::ResetField, field, 0, {}}; }
    static Effect writeSlot(int slot, QString text)
    {
        return {Kind::WriteSlot, Field::labelsquare, slot, std::move(text)};
    }
    friend bool operator==(const Effect&, const Effect&) = default;
};

// The slot values x1..x4: lenient reading, square root when Sqr(x) is on; a
// reading that fails (or a negative under the root) gives 0.
std::array<double, 4> slotValues(const SlotInputs& inputs);

// What the rules of the selected family did: the effects on the window, in
// order, and the working that shows each step.
struct Calculation {
    std::vector<Effect> effects;
    Working working;
};
Calculation calculateWithWorking(const Selection& selection, const SlotInputs& inputs);
// The effects alone.
std::vector<Effect> calculate(const Selection& selection, const SlotInputs& inputs);

// The determination switch: the family list entry a click on the
// determination field selects (family index, kind) for the kind it names.
struct KindChoice {
    int family;
    int kind;
};
std::optional<KindChoice> determinationSwitch(std::optional<Kind> determined);

// The fields whose non-initial caption makes the invalidation reset all
// fifteen (every field but labelside0h and labelgeneratrix).
bool invalidationResets(Field field);
// The fields whose result makes the Focus command show the card.
bool focusShowsFor(Field field);

} // namespace geometry
