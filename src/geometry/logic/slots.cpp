#include "geometry/logic/slots.h"

#include <algorithm>

namespace geometry {

namespace {

// The other slots of the link group that holds `slot`.
std::vector<int> othersInGroup(const SlotLinks& links, int slot)
{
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
    return links.sqrToo ? othersInGroup(links, slot) : std::vector<int>{};
}

int keypadTarget(const Selection& selection, int activeSlot)
{
    return familyRow(selection).keypad == KeypadTarget::FirstSlot ? 0 : activeSlot;
}

EditCaptions editCaptions(int slot)
{
    const QString number = QString::number(slot + 1);
    return {QStringLiteral("Cut-text(%1)(&T)").arg(number), QStringLiteral("Copy-text(%1)(&C)").arg(number),
            QStringLiteral("Paste-text(%1)(&P)").arg(number),
            QStringLiteral("Delete-text(%1)(&D)").arg(number)};
}

} // namespace geometry
