#include "geometry/logic/panelstate.h"

#include "geometry/logic/slots.h"

namespace geometry {

PanelState::PanelState(const Selection& selection) : selection_(selection), title_(kindTitle(selection))
{
    resetFields();
}

PanelState::PanelState(const Selection& selection, const SlotInputs& inputs) : PanelState(selection)
{
    slots_ = inputs;
}

void PanelState::select(const Selection& selection)
{
    selection_ = selection;
    title_ = kindTitle(selection);
}

void PanelState::setSlotText(int slot, const QString& text)
{
    if (slot < 0 || slot >= 4)
        return;
    slots_[size_t(slot)].text = text;
    for (int linked : textLinkedSlots(selection_, slot))
        if (linked != slot && linked >= 0 && linked < 4)
            slots_[size_t(linked)].text = text;
    invalidate();
}

void PanelState::calculate()
{
    // Effects apply in order: a slot write runs its text-change handling
    // (linking, invalidation) before the next effect.
    for (const Effect& effect : geometry::calculate(selection_, slots_))
        apply(effect);
    if (completesWithFocus(title_))
        focusAvailable_ = true;
}

void PanelState::apply(const Effect& effect)
{
    switch (effect.kind) {
    case Effect::Kind::SetTitle:
        title_ = effect.text;
        break;
    case Effect::Kind::SetField:
        fields_[size_t(effect.field)] = effect.text;
        break;
    case Effect::Kind::ResetField:
        fields_[size_t(effect.field)] = fieldInfo(effect.field).initialCaption;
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
    bool resultShown = false;
    for (const FieldInfo& info : fieldTable())
        if (invalidationResets(info.field) && showsResult(info.field))
            resultShown = true;
    if (resultShown)
        resetFields();
    focusAvailable_ = false;
}

void PanelState::resetFields()
{
    for (const FieldInfo& info : fieldTable())
        fields_[size_t(info.field)] = info.initialCaption;
}

void PanelState::clear()
{
    // Emptying a slot that holds text runs the text-change handling, whose
    // invalidation withdraws the Focus command.
    for (int slot = 0; slot < 4; ++slot)
        if (!slots_[size_t(slot)].text.isEmpty())
            setSlotText(slot, QString());
    resetFields();
    title_ = kindTitle(selection_);
}

bool PanelState::showsResult(Field field) const
{
    return fields_[size_t(field)] != fieldInfo(field).initialCaption;
}

bool PanelState::anyResultShown() const
{
    for (const FieldInfo& info : fieldTable())
        if (focusShowsFor(info.field) && showsResult(info.field))
            return true;
    return false;
}

CardInput PanelState::cardInput() const
{
    return CardInput{selection_, slots_, fields_};
}

} // namespace geometry
