#pragma once
// Linked slots and the keypad target.
#include "geometry/logic/catalogue.h"
#include <QString>
#include <vector>

namespace geometry {

// Slots (0-based) whose text follows slot `slot` for the selection.
std::vector<int> textLinkedSlots(const Selection& selection, int slot);
// Slots (0-based) whose Sqr(x) flag toggles with slot `slot`.
std::vector<int> sqrLinkedSlots(const Selection& selection, int slot);

// The slot the keypad writes to: the active slot, or slot 0 where the
// selection's family row says so.
int keypadTarget(const Selection& selection, int activeSlot);

// The Edit menu captions for the active slot (0-based): cut, copy, paste, delete.
struct EditCaptions {
    QString cut, copy, paste, remove;
};
EditCaptions editCaptions(int slot);

} // namespace geometry
