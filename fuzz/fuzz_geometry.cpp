// Geometry: any catalogue method over four arbitrary slot texts and Sqr(x)
// flags, the panel's state through any sequence of commands, and the result
// card built from it.
//   - no title, field, slot write or card text shows "inf"/"nan";
//   - the rules only show results in the method's visible result fields (a
//     hidden field is only put back to its initial caption: the failure
//     branches reset all of a family's fields) and only write its visible
//     slots (apart from the right triangle's completion of a third side) with
//     number texts, and a field set by a rule starts with its prefix;
//   - the panel's commands keep every field at its initial caption or at a
//     text of the same field's prefix.
#include "core/logic/numbertext.h"
#include "fuzzinput.h"
#include "geometry/logic/calculation.h"
#include "geometry/logic/card.h"
#include "geometry/logic/catalogue.h"
#include "geometry/logic/panelstate.h"

#include <algorithm>

namespace {

using namespace geometry;

Selection pickSelection(fuzz::Input& input)
{
    const int family = input.below(familyCount);
    const auto& kinds = catalogue()[size_t(family)].kinds;
    const int kind = input.below(int(kinds.size()));
    const int method = input.below(int(kinds[size_t(kind)].methods.size()));
    return selectionAt(family, kind, method);
}

QString where(const Selection& selection)
{
    const SelectionPlace place = placeOf(selection);
    return QStringLiteral("family %1 kind %2 method %3").arg(place.family).arg(place.kind).arg(place.method);
}

void checkEffects(const Selection& selection, const SlotInputs& inputs)
{
    const MethodRow& method = methodRow(selection);
    const auto visible = [&](Field field) {
        return std::find(method.results.begin(), method.results.end(), field) != method.results.end();
    };
    for (const Effect& effect : calculate(selection, inputs)) {
        FUZZ_CHECK(!fuzz::showsNonNumber(effect.text), effect.text + QLatin1Char(' ') + where(selection));
        switch (effect.kind) {
        case Effect::Kind::SetTitle:
            break;
        case Effect::Kind::SetField:
            // A hidden field is only ever put back to its initial caption.
            FUZZ_CHECK(visible(effect.field) || effect.text == fieldInfo(effect.field).initialCaption,
                       fieldInfo(effect.field).name + QLatin1Char(' ') + where(selection));
            FUZZ_CHECK(effect.text.startsWith(fieldInfo(effect.field).prefix), effect.text);
            break;
        case Effect::Kind::ResetField:
            // A family's failure branch resets all of the family's fields; a
            // hidden one goes back to its initial caption, which shows nothing.
            break;
        case Effect::Kind::WriteSlot: {
            // The right triangle's completion of a missing third side acts with
            // either method and may write the third slot while it is hidden.
            FUZZ_CHECK(effect.slot >= 0 && effect.slot < std::max(method.slotCount(), 3),
                       QString::number(effect.slot) + QLatin1Char(' ') + where(selection));
            const auto value = core::readStrict(effect.text);
            FUZZ_CHECK(value && core::numberText(*value) == effect.text, effect.text);
            break;
        }
        }
    }
}

void checkPanel(const PanelState& panel)
{
    FUZZ_CHECK(!fuzz::showsNonNumber(panel.title()), panel.title());
    for (const FieldInfo& info : fieldTable()) {
        const QString& text = panel.field(info.field);
        FUZZ_CHECK(!fuzz::showsNonNumber(text), text);
        FUZZ_CHECK(text == info.initialCaption || text.startsWith(info.prefix),
                   info.name + QLatin1Char(' ') + text);
    }
    const Card card = buildCard(panel.cardInput());
    FUZZ_CHECK(!fuzz::showsNonNumber(card.title), card.title);
    for (const QString& line : card.inputs)
        FUZZ_CHECK(!fuzz::showsNonNumber(line), line);
    for (const CardLine& line : card.results)
        FUZZ_CHECK(!fuzz::showsNonNumber(line.value), line.name + line.value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    const Selection selection = pickSelection(input);
    const std::uint8_t flags = input.byte();
    SlotInputs inputs;
    for (int i = 0; i < 4; ++i) {
        inputs[size_t(i)].sqr = flags & (1 << i);
        inputs[size_t(i)].text = input.text();
    }
    checkEffects(selection, inputs);

    PanelState panel(selection, inputs);
    panel.calculate();
    checkPanel(panel);

    // Then the commands a user can give, in any order.
    for (int step = 0; step < 8 && !input.empty(); ++step) {
        const int slot = input.below(4);
        switch (input.below(8)) {
        case 0:
            panel.setSlotText(slot, input.text());
            break;
        case 1:
            panel.setSqr(slot, input.flag());
            break;
        case 2:
            panel.setLocked(slot, input.flag());
            break;
        case 3:
            panel.invalidate();
            break;
        case 4:
            panel.clear();
            break;
        case 5:
            panel.select(pickSelection(input));
            break;
        default:
            checkEffects(panel.selection(), panel.slotInputs());
            panel.calculate();
            break;
        }
        checkPanel(panel);
    }
    return 0;
}
