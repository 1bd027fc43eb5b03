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
    return n >= 0 && n < 4;
}
} // namespace

void GeometryPanel::sv0(int n)
{
    if (!isSlot(n))
        return;
    c_->activeSlot = n;
    for (int i = 0; i < 4; ++i) {
        // A filled marker shows its fill colour; an unfilled one is see-through.
        c_->SL[size_t(i)]->setAutoFillBackground(i == n);
        c_->SL[size_t(i)]->setProperty("filled", i == n);
        c_->SL[size_t(i)]->update();
    }
    setEditCaptions(n);
}

void GeometryPanel::setEditCaptions(int slot)
{
    const EditCaptions captions = editCaptions(slot);
    if (shell_.cut)
        shell_.cut->setText(captions.cut);
    if (shell_.copy)
        shell_.copy->setText(captions.copy);
    if (shell_.paste)
        shell_.paste->setText(captions.paste);
    if (shell_.remove)
        shell_.remove->setText(captions.remove);
}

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
    for (int i = 0; i < 4; ++i) {
        c_->Text[size_t(i)]->setText(QString());
        c_->sqrflag[size_t(i)] = false;
        core::setForeground(c_->cstx[size_t(i)], core::colours::grey);
        c_->lockflag[size_t(i)] = false;
        core::setForeground(c_->lktx[size_t(i)], core::colours::grey);
        c_->Text[size_t(i)]->setReadOnly(false);
    }
}

void GeometryPanel::cstxs(int n)
{
    if (!isSlot(n))
        return;
    bool& flag = c_->sqrflag[size_t(n)];
    flag = !flag;
    core::setForeground(c_->cstx[size_t(n)], flag ? core::colours::blue : core::colours::grey);
}

// Linking, then invalidation. Writing a linked slot runs this same handling
// for that slot; a slot that already holds the text is not written, which
// ends the chain.
void GeometryPanel::onSlotTextChanged(int slot)
{
    const QString text = c_->Text[size_t(slot)]->text();
    for (int linked : textLinkedSlots(selection(), slot)) {
        if (linked == slot || !isSlot(linked))
            continue;
        if (c_->Text[size_t(linked)]->text() != text)
            c_->Text[size_t(linked)]->setText(text);
    }
    invalidate();
}

void GeometryPanel::toggleSqr(int slot)
{
    cstxs(slot);
    for (int linked : sqrLinkedSlots(selection(), slot))
        if (linked != slot)
            cstxs(linked);
}

void GeometryPanel::toggleLock(int slot)
{
    bool& flag = c_->lockflag[size_t(slot)];
    flag = !flag;
    core::setForeground(c_->lktx[size_t(slot)], flag ? core::colours::blue : core::colours::grey);
    c_->Text[size_t(slot)]->setReadOnly(flag);
}

void GeometryPanel::keypadAppend(const QString& text)
{
    const int target = keypadTarget(selection(), c_->activeSlot);
    if (!isSlot(target))
        return;
    SlotEdit* box = c_->Text[size_t(target)];
    box->setText(box->text() + text);
}

void GeometryPanel::keypadBackSpace()
{
    const int target = keypadTarget(selection(), c_->activeSlot);
    if (!isSlot(target))
        return;
    SlotEdit* box = c_->Text[size_t(target)];
    if (!box->text().isEmpty())
        box->setText(box->text().chopped(1));
}

void GeometryPanel::cutCommand()
{
    SlotEdit* box = c_->Text[size_t(c_->activeSlot)];
    QGuiApplication::clipboard()->setText(box->text());
    box->setText(QString());
}

void GeometryPanel::copyCommand()
{
    QGuiApplication::clipboard()->setText(c_->Text[size_t(c_->activeSlot)]->text());
}

void GeometryPanel::pasteCommand()
{
    SlotEdit* box = c_->Text[size_t(c_->activeSlot)];
    const QString pasted = QGuiApplication::clipboard()->text();
    const QString text = box->text();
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
    c_->Text[size_t(c_->activeSlot)]->setText(QString());
}

} // namespace geometry
