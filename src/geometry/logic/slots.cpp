#include "geometry/logic/slots.h"

#include <algorithm>

namespace geometry {

namespace {

// One group of slots (0-based) that hold the same text.
using Group = std::vector<int>;

struct LinkRow {
    Kind kind;
    int method; // -1: every method
    Group textGroup1;
    Group textGroup2;
    int sqrMethod; // Sqr(x) toggles with the text links: -1 with every method, else only this one
};

const std::vector<LinkRow>& linkTable()
{
    static const std::vector<LinkRow> table = {
        {Kind::EquilateralTriangle, -1, {0, 1, 2}, {}, 0},
        {Kind::Rectangle, -1, {0, 2}, {1, 3}, -1},
        {Kind::Square, -1, {0, 1, 2, 3}, {}, -1},
        {Kind::Trapezium, 1, {1, 3}, {}, -1}, // by four sides
        {Kind::Cube, -1, {0, 1, 2}, {}, -1},
    };
    return table;
}

const LinkRow* linkRow(const Selection& selection)
{
    for (const LinkRow& row : linkTable()) {
        const KindPlace place = placeOf(row.kind);
        if (place.family == selection.family && place.kind == selection.kind &&
            (row.method < 0 || row.method == selection.method))
            return &row;
    }
    return nullptr;
}

std::vector<int> othersInGroup(const LinkRow& row, int slot)
{
    for (const Group* group : {&row.textGroup1, &row.textGroup2}) {
        if (std::find(group->begin(), group->end(), slot) == group->end())
            continue;
        std::vector<int> others;
        for (int member : *group)
            if (member != slot)
                others.push_back(member);
        return others;
    }
    return {};
}

} // namespace

std::vector<int> textLinkedSlots(const Selection& selection, int slot)
{
    const LinkRow* row = linkRow(selection);
    return row ? othersInGroup(*row, slot) : std::vector<int>{};
}

std::vector<int> sqrLinkedSlots(const Selection& selection, int slot)
{
    const LinkRow* row = linkRow(selection);
    if (!row || (row->sqrMethod >= 0 && row->sqrMethod != selection.method))
        return {};
    return othersInGroup(*row, slot);
}

int keypadTarget(const Selection& selection, int activeSlot)
{
    const bool firstSlotOnly = selection.family == family::Circle || selection.family == family::Sphere;
    return firstSlotOnly ? 0 : activeSlot;
}

EditCaptions editCaptions(int slot)
{
    const QString number = QString::number(slot + 1);
    return {QStringLiteral("Cut-text(%1)(&T)").arg(number), QStringLiteral("Copy-text(%1)(&C)").arg(number),
            QStringLiteral("Paste-text(%1)(&P)").arg(number),
            QStringLiteral("Delete-text(%1)(&D)").arg(number)};
}

} // namespace geometry
