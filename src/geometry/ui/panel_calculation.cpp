// The calculation command, the clear command, the invalidation of results and
// the determination switch.
#include "geometry/ui/geometrypanel.h"
#include "geometry/ui/panel_controls.h"

#include "core/ui/clicklabel.h"
#include "core/ui/colors.h"

#include <QAction>
#include <QLabel>

namespace geometry {

void GeometryPanel::calculateCommand()
{
    SlotInputs inputs;
    for (int i = 0; i < 4; ++i)
        inputs[size_t(i)] = SlotInput{c_->Text[size_t(i)]->text(), c_->sqrflag[size_t(i)]};
    // Effects apply in order: a slot write runs its text-change handling
    // (linking, invalidation) before the next effect.
    for (const Effect& effect : calculate(selection(), inputs))
        applyEffect(effect);
    if (completesWithFocus(c_->labelv->text()))
        setFocusAvailable(true);
}

void GeometryPanel::applyEffect(const Effect& effect)
{
    switch (effect.kind) {
    case Effect::Kind::SetTitle:
        c_->labelv->setText(effect.text);
        break;
    case Effect::Kind::SetField:
        c_->field(effect.field)->setText(effect.text);
        break;
    case Effect::Kind::ResetField:
        c_->field(effect.field)->setText(fieldInfo(effect.field).initialCaption);
        break;
    case Effect::Kind::WriteSlot:
        if (effect.slot >= 0 && effect.slot < 4)
            c_->Text[size_t(effect.slot)]->setText(effect.text);
        break;
    }
}

void GeometryPanel::clearCommand()
{
    for (SlotEdit* box : c_->Text)
        box->setText(QString());
    resetFields();
    c_->labelv->setText(kindTitle(selection()));
}

void GeometryPanel::determinationSwitch()
{
    const auto choice = geometry::determinationSwitch(c_->labeldetermine->text());
    if (choice && choice->family == c_->family)
        selectKind(choice->kind);
}

void GeometryPanel::invalidate()
{
    c_->labelv->setText(kindTitle(selection()));
    bool resultShown = false;
    for (const FieldInfo& info : fieldTable())
        if (invalidationResets(info.field) && c_->field(info.field)->text() != info.initialCaption)
            resultShown = true;
    if (resultShown)
        resetFields();
    setFocusAvailable(false);
}

void GeometryPanel::resetFields()
{
    for (const FieldInfo& info : fieldTable())
        c_->field(info.field)->setText(info.initialCaption);
}

void GeometryPanel::setFocusAvailable(bool available)
{
    if (shell_.callfocus)
        core::setForeground(shell_.callfocus, available ? core::colours::black : core::colours::grey);
    if (shell_.focus)
        shell_.focus->setEnabled(available);
}

} // namespace geometry
