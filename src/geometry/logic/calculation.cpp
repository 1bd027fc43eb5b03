#include "geometry/logic/calculation.h"

#include "core/logic/numbertext.h"
#include "geometry/logic/rules.h"

#include <algorithm>

namespace geometry {

namespace rules {

namespace {
// Number text of a value, with a negative zero written as "0".
QString valueText(Num value)
{
    const double v = value.value();
    return core::numberText(v == 0.0 ? 0.0 : v);
}
} // namespace

void RuleRun::set(Field field, Num value)
{
    effects_.push_back(Effect::set(field, fieldInfo(field).prefix + valueText(value)));
}

void RuleRun::writeSlot(int slot, Num value)
{
    effects_.push_back(Effect::writeSlot(slot, valueText(value)));
}

} // namespace rules

std::array<double, 4> slotValues(const SlotInputs& inputs)
{
    std::array<double, 4> values{};
    core::Steps run;
    for (std::size_t k = 0; k < inputs.size(); ++k) {
        run([&] {
            const core::Num read = core::readLenient(inputs[k].text);
            values[k] = (inputs[k].sqr ? core::sqrt(read) : read).value();
        });
    }
    return values;
}

std::vector<Effect> calculate(const Selection& selection, const SlotInputs& inputs)
{
    // A selection outside the catalogue has no rule.
    if (!validSelection(selection))
        return {};
    rules::RuleRun run(selection, slotValues(inputs));
    // The rules run every statement as a step of their own; this outer step
    // only guards against a failure raised outside of them.
    const Rule rule = kindRow(selection).rule;
    run.run([&] { rule(run); });
    return run.takeEffects();
}

bool completesWithFocus(const QString& title)
{
    return title.left(3) != QLatin1String("Not");
}

std::optional<KindChoice> determinationSwitch(const QString& determineCaption)
{
    if (determineCaption.isEmpty())
        return std::nullopt;
    for (int kind = 0; kind < kindCount; ++kind)
        if (kindRow(Kind(kind)).determinedAs == determineCaption) {
            const KindPlace place = placeOf(Kind(kind));
            return KindChoice{place.family, place.kind};
        }
    return std::nullopt;
}

bool invalidationResets(Field field)
{
    return field != Field::labelside0h && field != Field::labelgeneratrix;
}

bool focusShowsFor(Field field)
{
    static constexpr Field fields[] = {Field::labelsquare,   Field::labelcircumference, Field::Labeldiagonal,
                                       Field::Labeldiameter, Field::labelradius,        Field::Labelarclength,
                                       Field::labelvolume,   Field::labelsurfacearea,   Field::labelbasalarea,
                                       Field::labeldetermine};
    return std::find(std::begin(fields), std::end(fields), field) != std::end(fields);
}

} // namespace geometry
