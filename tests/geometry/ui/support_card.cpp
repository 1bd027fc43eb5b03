/*
 * Builds the expected card input for a 3-4-5 right triangle entered by sides. Every caption starts
 * as the placeholder, and then only the area (6), perimeter (12) and determination captions are
 * filled in.
 */
#include "support_card.h"

namespace geometrytest {

geometry::CardInput rightTriangle()
{
    using geometry::Field;
    geometry::CardInput input;
    input.selection = geometry::selectionOf(geometry::Method::TriangleBySides);
    input.slotInputs[0].text = QStringLiteral("3");
    input.slotInputs[1].text = QStringLiteral("4");
    input.slotInputs[2].text = QStringLiteral("5");
    // The placeholder covers every field, so any field that is not set below reads as not
    // calculated.
    for (std::size_t i = 0; i < input.captions.size(); ++i)
        input.captions[i] = QStringLiteral("Field*");
    input.captions[std::size_t(Field::labelsquare)] = QStringLiteral("S=6");
    input.captions[std::size_t(Field::labelcircumference)] = QStringLiteral("C=12");
    input.captions[std::size_t(Field::labeldetermine)] = QStringLiteral("RightTriangle");
    input.determined = geometry::Kind::RightTriangle;
    return input;
}

} // namespace geometrytest
