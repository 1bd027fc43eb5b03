/*
 * Holds everything the calculator panel shows as one value, and funnels each change through a few
 * entry points. setSlotText copies a slot's text to its linked slots and then invalidates.
 * calculate runs the rules and replays their effects in order through apply. A rule's slot write
 * goes back through setSlotText, so it withdraws results exactly as typing does. The refused_ flag
 * is set by SetTitle effects and decides whether calculate offers Focus; select, invalidate and
 * clear all reset it together with the title.
 */
#include "geometry/logic/panelstate.h"

#include "geometry/logic/slots.h"

namespace geometry {

PanelState::PanelState(const Selection& selection) : selection_(selection), title_(kindTitle(selection))
{
    // Every field starts at its initial caption with no result marked shown.
    resetFields();
}

PanelState::PanelState(const Selection& selection, const SlotInputs& inputs) : PanelState(selection)
{
    // The slots are assigned directly rather than through setSlotText, so no linking or
    // invalidation runs and the fields keep their initial captions.
    slots_ = inputs;
}

void PanelState::select(const Selection& selection)
{
    selection_ = selection;
    title_ = kindTitle(selection);
    refused_ = false;
    // Fields, slots and locks are kept; only the title, refusal flag and working start over.
    working_ = Working{};
}

void PanelState::setSlotText(int slot, const QString& text)
{
    // An out-of-range slot is ignored entirely, so nothing is stored and nothing is invalidated.
    if (slot < 0 || slot >= 4)
        return;
    slots_[size_t(slot)].text = text;
    // Linked slots are written directly, not through setSlotText, so links are followed one level
    // deep and cannot recurse; the slot itself and out-of-range links are skipped.
    for (int linked : textLinkedSlots(selection_, slot))
        if (linked != slot && linked >= 0 && linked < 4)
            slots_[size_t(linked)].text = text;
    // Invalidation runs even when the text did not change, which is why apply's WriteSlot compares
    // the text first.
    invalidate();
}

void PanelState::calculate()
{
    // Effects apply in order: a slot write runs its text-change handling
    // (linking, invalidation) before the next effect.
    Calculation calculation = calculateWithWorking(selection_, slots_);
    for (const Effect& effect : calculation.effects)
        apply(effect);
    working_ = std::move(calculation.working);
    // Since each SetTitle overwrites refused_, the last title effect decides; after a refusal,
    // focusAvailable_ keeps whatever value it had.
    if (!refused_)
        focusAvailable_ = true;
}

void PanelState::apply(const Effect& effect)
{
    switch (effect.kind) {
    case Effect::Kind::SetTitle:
        title_ = effect.text;
        refused_ = effect.outcome == Effect::Outcome::Refused;
        break;
    case Effect::Kind::SetField:
        fields_[size_t(effect.field)] = effect.text;
        shown_[size_t(effect.field)] = true;
        // Of all the fields, only the determination field carries a kind besides its text.
        if (effect.field == Field::labeldetermine)
            determined_ = effect.determination;
        break;
    case Effect::Kind::ResetField:
        resetField(effect.field);
        break;
    case Effect::Kind::WriteSlot:
        // Writing the text a slot already has changes nothing.
        if (effect.slot >= 0 && effect.slot < 4 && slots_[size_t(effect.slot)].text != effect.text)
            setSlotText(effect.slot, effect.text);
        break;
    }
}

void PanelState::invalidate()
{
    title_ = kindTitle(selection_);
    refused_ = false;
    bool resultShown = false;
    for (const FieldInfo& info : fieldTable())
        if (invalidationResets(info.field) && showsResult(info.field))
            resultShown = true;
    // All fields are reset, but only when at least one field that invalidation covers shows a
    // result; otherwise the captions are kept.
    if (resultShown)
        resetFields();
    focusAvailable_ = false;
}

void PanelState::resetFields()
{
    for (const FieldInfo& info : fieldTable())
        resetField(info.field);
}

void PanelState::resetField(Field field)
{
    fields_[size_t(field)] = fieldInfo(field).initialCaption;
    shown_[size_t(field)] = false;
    if (field == Field::labeldetermine)
        determined_.reset();
}

void PanelState::clear()
{
    // Emptying a slot that holds text runs the text-change handling, whose
    // invalidation withdraws the Focus command.
    for (int slot = 0; slot < 4; ++slot)
        if (!slots_[size_t(slot)].text.isEmpty())
            setSlotText(slot, QString());
    // Fields are reset here even when every slot was already empty and invalidate never ran.
    resetFields();
    title_ = kindTitle(selection_);
    refused_ = false;
}

bool PanelState::showsResult(Field field) const
{
    return shown_[size_t(field)];
}

bool PanelState::anyResultShown() const
{
    for (const FieldInfo& info : fieldTable())
        if (focusShowsFor(info.field) && showsResult(info.field))
            return true;
    return false;
}

CardInput PanelState::cardInput(Unit unit) const
{
    return CardInput{selection_, slots_, fields_, determined_, shown_, unit};
}

} // namespace geometry
