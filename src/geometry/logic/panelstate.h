#pragma once
// What the geometry calculator shows, as a value: the selection, the title,
// the fifteen result fields, the four slots with their Sqr(x) and Lock flags,
// the active slot and whether the Focus command is available. The window
// renders it; every change goes through it.
#include "geometry/logic/calculation.h"
#include "geometry/logic/card.h"

#include <array>

namespace geometry {

class PanelState {
public:
    explicit PanelState(const Selection& selection = {});
    // The slots as they stand, without linking them (the results show nothing).
    PanelState(const Selection& selection, const SlotInputs& inputs);

    const Selection& selection() const { return selection_; }
    const QString& title() const { return title_; }
    const QString& field(Field field) const { return fields_[size_t(field)]; }
    const QString& slotText(int slot) const { return slots_[size_t(slot)].text; }
    bool sqr(int slot) const { return slots_[size_t(slot)].sqr; }
    bool locked(int slot) const { return locks_[size_t(slot)]; }
    int activeSlot() const { return activeSlot_; }
    bool focusAvailable() const { return focusAvailable_; }
    // The kind the determination field names, while it names one.
    std::optional<Kind> determined() const { return determined_; }
    // The working of the last calculation (empty before one, and after a
    // selection; a slot change keeps it, as it shows what was calculated).
    const Working& working() const { return working_; }

    // A new kind or method: the selection and its kind's title.
    void select(const Selection& selection);
    void setActiveSlot(int slot) { activeSlot_ = slot; }
    void setSqr(int slot, bool on) { slots_[size_t(slot)].sqr = on; }
    void setLocked(int slot, bool on) { locks_[size_t(slot)] = on; }

    // A slot's text changed (typing, keypad, clipboard or a rule's write):
    // its linked slots take the same text, then shown results are withdrawn.
    void setSlotText(int slot, const QString& text);

    // The calculation command over the slots as they stand.
    void calculate();
    // One effect of the rules; a slot write runs the text-change handling.
    void apply(const Effect& effect);

    // Withdraws results: the kind's title back, every field back to its
    // initial caption if any of them showed a result, Focus unavailable.
    void invalidate();
    // Every field back to its initial caption.
    void resetFields();
    void resetField(Field field);
    // The clear command: empty slots (each emptying withdraws results and
    // Focus), initial fields, the kind's title.
    void clear();

    // A field the Focus command looks at shows a result.
    bool anyResultShown() const;
    bool showsResult(Field field) const;
    // What the result card needs; with a unit, on its lines.
    CardInput cardInput(Unit unit = Unit::None) const;
    SlotInputs slotInputs() const { return slots_; }

private:
    Selection selection_;
    QString title_;
    std::array<QString, fieldCount> fields_;
    std::array<bool, fieldCount> shown_{}; // the field shows a result
    std::optional<Kind> determined_;
    bool refused_ = false; // the title is the kind's refusal
    Working working_;
    SlotInputs slots_;
    std::array<bool, 4> locks_{};
    int activeSlot_ = 0;
    bool focusAvailable_ = false;
};

} // namespace geometry
