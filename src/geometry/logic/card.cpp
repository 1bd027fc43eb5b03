/*
 * Builds the result card for the current selection from plain values. The method row supplies the
 * input labels, the result names and the determination mode, slotValues turns the slot texts into
 * numbers, and each result line copies the main window's caption for its field. A rhombus given
 * without a height is first cut down to side and perimeter. A determination, when found, appends a
 * "Determine" line and swaps in the picture of the kind found. The number of result lines, clamped
 * to 1..4, then picks the window and frame heights.
 */
#include "geometry/logic/card.h"

#include "core/logic/numbertext.h"

#include <QCoreApplication>
#include <algorithm>
#include <optional>

namespace geometry {

namespace {

// Window and frame heights (twips) for 1 to 4 result lines.
constexpr std::array<int, 4> cardHeights = {3720, 4170, 4620, 5070};
// Both arrays are indexed by lines - 1, so they must stay four long and in step: three result
// lines give 4620 and 4250.
constexpr std::array<int, 4> cardFrameHeights = {3350, 3800, 4250, 4700};

// The kind the determination names, when it is one of the selection's family.
std::optional<Kind> determinedKind(const Selection& selection, std::optional<Kind> determined)
{
    // No determination, or one naming a kind outside the selection's family, gives nullopt, so a
    // caption naming a kind of another family adds no line.
    if (!determined)
        return std::nullopt;
    for (const KindRow& kind : familyRow(selection).kinds)
        if (kind.id == *determined)
            return kind.id;
    return std::nullopt;
}

} // namespace

Card buildCard(const CardInput& input)
{
    Card card;
    const Selection& selection = input.selection;
    // An invalid selection returns the default Card: empty texts, no lines and zero heights.
    if (!validSelection(selection))
        return card;
    const KindRow& kind = kindRow(selection);
    CardLabels labels = methodRow(selection).card;
    const std::array<double, 4> values = slotValues(input.slotInputs);

    // The rhombus by side and height without a height: only the side and the
    // perimeter go on the card.
    const bool rhombusBySideOnly = selection.method == Method::RhombusBySideAndHeight && !(values[1] > 0);
    // values[1] is the rhombus's second slot. !(x > 0) is true for 0, which a failed or empty
    // reading gives, and for NaN.
    if (rhombusBySideOnly) {
        // Only the first input label is kept, so the input loop below prints just the side.
        labels.inputs = labels.inputs.mid(0, 1);
        // Only the circumference line survives. The determination is dropped too, so equal slots
        // cannot add a Determine line here.
        std::erase_if(labels.results,
                      [](const CardResult& result) { return result.field != Field::labelcircumference; });
        labels.determination = CardDetermination::None;
    }

    // The card's words are in the interface language; numbers and units stay.
    const auto words = [](const char* context, const QString& text) {
        // Empty texts skip translation and stay empty.
        return text.isEmpty() ? text : QCoreApplication::translate(context, text.toUtf8().constData());
    };
    card.title = words("geometry", kind.cardTitle);
    card.picture = picturePath(kind.id);
    const auto symbols = slotSymbols(selection.method);
    // Stops at the shorter of the labels and the four values, so values is never overrun. The unit
    // suffix follows the dimension of that slot's symbol.
    for (int i = 0; i < labels.inputs.size() && i < int(values.size()); ++i)
        card.inputs << words("geometry", labels.inputs[i]) + core::numberText(values[std::size_t(i)]) +
                           (input.unit == Unit::None
                                ? QString()
                                : unitSuffix(input.unit, symbols[std::size_t(i)].dimension));

    std::optional<Kind> determined;
    switch (labels.determination) {
    case CardDetermination::None:
        break;
    case CardDetermination::Caption:
        determined = determinedKind(selection, input.determined);
        break;
    case CardDetermination::EqualSlots:
        // An exact comparison of the read values: side 5 and height 5 give a square, 5 and 5.0001
        // do not.
        if (values[0] == values[1])
            determined = Kind::Square;
        break;
    }
    // The Determine line goes after the method's own results, and the card's picture becomes the
    // found kind's, e.g. equal rhombus slots show the square's picture.
    if (determined) {
        labels.results.push_back(
            {QStringLiteral(QT_TRANSLATE_NOOP("geometry card", "Determine")), Field::labeldetermine});
        card.picture = picturePath(*determined);
    }

    for (const CardResult& result : labels.results) {
        // The value is the window caption as it stands, translated. The unit is added only where
        // shown marks the field as holding a result, so an initial caption keeps no unit.
        QString value = words("geometry", input.captions[std::size_t(result.field)]);
        if (input.unit != Unit::None && input.shown[std::size_t(result.field)])
            value += unitSuffix(input.unit, fieldDimension(result.field));
        card.results.push_back({words("geometry card", result.name), value});
    }

    // Zero results still use the one-line heights (3720/3350), and more than four use the
    // four-line ones (5070/4700).
    const std::size_t lines = std::clamp<std::size_t>(card.results.size(), 1, 4);
    card.height = cardHeights[lines - 1];
    card.frameHeight = cardFrameHeights[lines - 1];
    return card;
}

} // namespace geometry
