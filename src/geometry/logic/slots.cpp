/*
 * Answers slot questions for a selection from its method and family rows: which other slots share
 * a link group with a slot, which of them also toggle its Sqr(x) flag, which slot the keypad
 * writes to, and the Edit menu captions numbered for a slot.
 */
#include "geometry/logic/slots.h"

#include <QCoreApplication>
#include <algorithm>

namespace geometry {

namespace {

// The other slots of the link group that holds `slot`.
std::vector<int> othersInGroup(const SlotLinks& links, int slot)
{
    // Only the first group that holds the slot is used, so a slot listed in two groups links to
    // the other members of the first group alone.
    for (const std::vector<int>& group : links.groups) {
        if (std::find(group.begin(), group.end(), slot) == group.end())
            continue;
        std::vector<int> others;
        for (int member : group)
            if (member != slot)
                others.push_back(member);
        return others;
    }
    return {};
}

} // namespace

std::vector<int> textLinkedSlots(const Selection& selection, int slot)
{
    return othersInGroup(methodRow(selection).links, slot);
}

std::vector<int> sqrLinkedSlots(const Selection& selection, int slot)
{
    const SlotLinks& links = methodRow(selection).links;
    // Sqr links reuse the text link groups, and only when the method row's sqrToo flag is set;
    // otherwise no slot follows.
    return links.sqrToo ? othersInGroup(links, slot) : std::vector<int>{};
}

int keypadTarget(const Selection& selection, int activeSlot)
{
    return familyRow(selection).keypad == KeypadTarget::FirstSlot ? 0 : activeSlot;
}

EditCaptions editCaptions(int slot)
{
    // Captions count from 1, so slot 0 gives Cut-text(1)(&T).
    const QString number = QString::number(slot + 1);
    // In the interface language: the captions go straight to the menu.
    const auto caption = [&number](const char* text) {
        return QCoreApplication::translate("geometry", text).arg(number);
    };
    return {caption(QT_TRANSLATE_NOOP("geometry", "Cut-text(%1)(&T)")),
            caption(QT_TRANSLATE_NOOP("geometry", "Copy-text(%1)(&C)")),
            caption(QT_TRANSLATE_NOOP("geometry", "Paste-text(%1)(&P)")),
            caption(QT_TRANSLATE_NOOP("geometry", "Delete-text(%1)(&D)"))};
}

} // namespace geometry
