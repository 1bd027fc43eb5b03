// Input slots: active slot, visible slots, reset, toggles, linking, keypad
// and the Edit menu's clipboard commands.
#include "geometry/ui/geometrypanel.h"
#include "geometry/ui/panel_controls.h"

#include "core/ui/clicklabel.h"
#include "core/ui/colors.h"
#include "core/ui/layout.h"
#include "geometry/logic/slots.h"

#include <QAction>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>

namespace geometry {

namespace {
bool isSlot(int n)
{
    // There are four slots, 0 to 3.
    return n >= 0 && n < 4;
}
} // namespace

void GeometryPanel::sv0(int n)
{
    // An index outside the four slots changes nothing.
    if (!isSlot(n))
        return;
    c_->state.setActiveSlot(n);
    for (int i = 0; i < 4; ++i) {
        // A filled marker shows its fill colour; an unfilled one is see-through.
        c_->SL[size_t(i)]->setAutoFillBackground(i == n);
        c_->SL[size_t(i)]->setProperty("filled", i == n);
        c_->SL[size_t(i)]->update();
        c_->SV[size_t(i)]->setChecked(i == n);
    }
    setEditCaptions(n);
}

void GeometryPanel::setEditCaptions(int slot)
{
    const EditCaptions captions = editCaptions(slot);
    // Each Edit menu action is changed only if the shell created it.
    if (shell_.cut)
        shell_.cut->setText(captions.cut);
    if (shell_.copy)
        shell_.copy->setText(captions.copy);
    if (shell_.paste)
        shell_.paste->setText(captions.paste);
    if (shell_.remove)
        shell_.remove->setText(captions.remove);
}

// k counts the hidden slots from the bottom. Slot i shows when i ≤ 3 − k, so 0 shows all four and
// 3 shows only slot 0. The frame takes frameHeights[k]. Values outside 0 to 3 are ignored.
void GeometryPanel::txmod(int k)
{
    if (k < 0 || k > 3)
        return;
    for (int i = 0; i < 4; ++i) {
        const bool visible = i <= 3 - k;
        c_->Text[size_t(i)]->setVisible(visible);
        c_->cstx[size_t(i)]->setVisible(visible);
        c_->lktx[size_t(i)]->setVisible(visible);
    }
    QFrame* frame = c_->Shape2;
    frame->resize(frame->width(), core::twips(frameHeights[size_t(k)]));
}

void GeometryPanel::rptt()
{
    // Empties all four boxes and then clears every Sqr and Lock flag, so a box that a lock made
    // read-only becomes editable again.
    for (int i = 0; i < 4; ++i)
        c_->Text[size_t(i)]->setText(QString());
    resetSlotFlags();
}

void GeometryPanel::resetSlotFlags()
{
    for (int i = 0; i < 4; ++i) {
        c_->state.setSqr(i, false);
        core::setForeground(c_->cstx[size_t(i)], core::colours::grey);
        c_->cstx[size_t(i)]->setChecked(false);
        c_->state.setLocked(i, false);
        core::setForeground(c_->lktx[size_t(i)], core::colours::grey);
        c_->lktx[size_t(i)]->setChecked(false);
        c_->Text[size_t(i)]->setReadOnly(false);
    }
}

void GeometryPanel::cstxs(int n)
{
    if (!isSlot(n))
        return;
    // Flips the slot's Sqr flag in the state, and the toggle's colour and check follow it.
    const bool on = !c_->state.sqr(n);
    c_->state.setSqr(n, on);
    core::setForeground(c_->cstx[size_t(n)], on ? core::colours::blue : core::colours::grey);
    c_->cstx[size_t(n)]->setChecked(on);
}

// Typing, the keypad or the clipboard changed a slot: the state links the
// slots and withdraws results, and the widgets follow it.
void GeometryPanel::onSlotTextChanged(int slot)
{
    // Text changes that render makes while it updates the boxes are not fed back into the state.
    if (c_->rendering)
        return;
    c_->state.setSlotText(slot, c_->Text[size_t(slot)]->text());
    render();
}

void GeometryPanel::toggleSqr(int slot)
{
    cstxs(slot);
    // Linked slots flip along with this one. This slot is skipped in the list, or it would flip
    // back.
    for (int linked : sqrLinkedSlots(selection(), slot))
        if (linked != slot)
            cstxs(linked);
}

void GeometryPanel::toggleLock(int slot)
{
    const bool flag = !c_->state.locked(slot);
    c_->state.setLocked(slot, flag);
    core::setForeground(c_->lktx[size_t(slot)], flag ? core::colours::blue : core::colours::grey);
    c_->lktx[size_t(slot)]->setChecked(flag);
    c_->Text[size_t(slot)]->setReadOnly(flag);
}

void GeometryPanel::keypadAppend(const QString& text)
{
    // The keypad writes to the slot keypadTarget picks from the selection and the active slot, and
    // does nothing for a target outside the four slots.
    const int target = keypadTarget(selection(), c_->state.activeSlot());
    if (!isSlot(target))
        return;
    SlotEdit* box = c_->Text[size_t(target)];
    box->setText(box->text() + text);
}

void GeometryPanel::keypadBackSpace()
{
    const int target = keypadTarget(selection(), c_->state.activeSlot());
    if (!isSlot(target))
        return;
    SlotEdit* box = c_->Text[size_t(target)];
    if (!box->text().isEmpty())
        box->setText(box->text().chopped(1));
}

void GeometryPanel::cutCommand()
{
    // Works on the active slot's whole text, not only its selection. The emptied box then goes
    // through the usual text-change handling.
    SlotEdit* box = c_->Text[size_t(c_->state.activeSlot())];
    QGuiApplication::clipboard()->setText(box->text());
    box->setText(QString());
}

void GeometryPanel::copyCommand()
{
    QGuiApplication::clipboard()->setText(c_->Text[size_t(c_->state.activeSlot())]->text());
}

void GeometryPanel::pasteCommand()
{
    SlotEdit* box = c_->Text[size_t(c_->state.activeSlot())];
    const QString pasted = QGuiApplication::clipboard()->text();
    const QString text = box->text();
    // Replaces the selection if there is one; otherwise it inserts at the cursor, which then goes
    // after the pasted text. Example: "1234" with the cursor at 2 and "5" pasted gives "12534",
    // with the cursor at 3.
    qsizetype start = box->cursorPosition();
    qsizetype length = 0;
    if (box->hasSelectedText()) {
        start = box->selectionStart();
        length = box->selectedText().size();
    }
    box->setText(text.left(start) + pasted + text.mid(start + length));
    box->setCursorPosition(int(start + pasted.size()));
}

void GeometryPanel::deleteCommand()
{
    c_->Text[size_t(c_->state.activeSlot())]->setText(QString());
}

} // namespace geometry
