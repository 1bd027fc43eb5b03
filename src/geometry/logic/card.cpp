#include "geometry/logic/card.h"

#include "core/logic/numbertext.h"

#include <algorithm>
#include <optional>

namespace geometry {

namespace {

struct ResultName {
    QString name; // as the card shows it
    Field field;  // the main-window field whose caption stands beside it
};

// When the card grows by a "Determine" line, and whose picture it shows then.
struct Determination {
    enum class By {
        None,
        Caption,    // labeldetermine shows one of the names below
        EqualSlots, // slot values 1 and 2 are equal (the rhombus)
    };
    By by = By::None;
    struct Case {
        QString caption; // what labeldetermine shows (By::Caption)
        Kind kind;       // whose picture the card shows
    };
    std::vector<Case> cases;
};

struct CardRow {
    Selection selection;
    QString title;
    QStringList inputs;
    std::vector<ResultName> results;
    Determination determination;
};

const ResultName square{QStringLiteral("Square"), Field::labelsquare};
const ResultName circumference{QStringLiteral("Circumference"), Field::labelcircumference};
const ResultName diagonal{QStringLiteral("Diagonal"), Field::Labeldiagonal};
const ResultName sideA{QStringLiteral("Side a"), Field::labelside0a};
const ResultName sideB{QStringLiteral("Side b"), Field::labelside0b};
const ResultName diameter{QStringLiteral("Diameter"), Field::Labeldiameter};
const ResultName radius{QStringLiteral("Radius"), Field::labelradius};
const ResultName arcLength{QStringLiteral("Arc length"), Field::Labelarclength};
const ResultName volume{QStringLiteral("Volume"), Field::labelvolume};
const ResultName surfaceArea{QStringLiteral("Surface Area"), Field::labelsurfacearea};
const ResultName basalArea{QStringLiteral("Basal Area"), Field::labelbasalarea};
const ResultName generatrix{QStringLiteral("Generatrix"), Field::labelgeneratrix};
const ResultName height{QStringLiteral("Height"), Field::labelside0h};
const ResultName determine{QStringLiteral("Determine"), Field::labeldetermine};

Determination byCaption(std::vector<Determination::Case> cases)
{
    return {Determination::By::Caption, std::move(cases)};
}
// The rhombus: equal slot values make it a square.
Determination byEqualSlots()
{
    return {Determination::By::EqualSlots, {{QString(), Kind::Square}}};
}

QStringList names(std::initializer_list<const char*> list)
{
    QStringList result;
    for (const char* name : list)
        result << QString::fromUtf8(name);
    return result;
}

// One row per method (family, kind, method), in catalogue order.
const std::vector<CardRow>& cardRows()
{
    using namespace family;
    // clang-format off
    static const std::vector<CardRow> rows = {
        // Triangle
        {{Triangle, 0, 0}, "Triangle", names({"Side a=", "Side b=", "Side c="}), {square, circumference},
         byCaption({{"RightTriangle", Kind::RightTriangle}, {"EquilateralTriangle", Kind::EquilateralTriangle}})},
        {{Triangle, 0, 1}, "Triangle", names({"A=", "Side b=", "Side c="}), {square, circumference}, {}},
        {{Triangle, 0, 2}, "Triangle", names({"Side a=", "B=", "Side c="}), {square, circumference}, {}},
        {{Triangle, 0, 3}, "Triangle", names({"Side a=", "Side b=", "C="}), {square, circumference}, {}},
        {{Triangle, 1, 0}, "RightTriangle", names({"Side a=", "Side b=", "Side c="}), {square, circumference}, {}},
        {{Triangle, 1, 1}, "RightTriangle", names({"Side a=", "A="}), {square, circumference}, {}},
        {{Triangle, 2, 0}, "EquilateralTriangle", names({"Side a=", "Side b=", "Side c="}), {square, circumference},
         {}},
        {{Triangle, 2, 1}, "EquilateralTriangle", names({"Side r="}), {square, circumference}, {}},
        {{Triangle, 2, 2}, "EquilateralTriangle", names({"Side R="}), {square, circumference}, {}},
        // Quadrilateral
        {{Quadrilateral, 0, 0}, "Rectangle", names({"Side a=", "Side b=", "Side c=", "Side d="}),
         {square, circumference, diagonal}, byCaption({{"Square", Kind::Square}})},
        {{Quadrilateral, 0, 1}, "Rectangle", names({"Side a=", "Side d'="}), {square, circumference, sideB}, {}},
        {{Quadrilateral, 1, 0}, "Rhombus", names({"Side a=", "Side h="}), {square, circumference}, byEqualSlots()},
        {{Quadrilateral, 1, 1}, "Rhombus", names({"Side m=", "Side n="}), {square, circumference}, byEqualSlots()},
        {{Quadrilateral, 2, 0}, "Square", names({"Side a=", "Side b=", "Side c=", "Side d="}),
         {square, circumference, diagonal}, {}},
        {{Quadrilateral, 2, 1}, "Square", names({"Side d'="}), {square, circumference, sideA}, {}},
        {{Quadrilateral, 2, 2}, "Square", names({"Side r="}), {square, circumference, diagonal, sideA}, {}},
        {{Quadrilateral, 2, 3}, "Square", names({"Side R="}), {square, circumference, diagonal, sideA}, {}},
        {{Quadrilateral, 3, 0}, "Trapezium", names({"Side a=", "Side c=", "Side h="}), {square}, {}},
        {{Quadrilateral, 3, 1}, "Trapezium", names({"Side a=", "Side b=", "Side c=", "Side d="}),
         {square, circumference}, {}},
        // Circle
        {{Circle, 0, 0}, "Circle", names({"Side r="}), {square, circumference, diameter}, {}},
        {{Circle, 0, 1}, "Circle", names({"Side d="}), {square, circumference, radius}, {}},
        {{Circle, 1, 0}, "Sector", names({"Side r=", "Central Angle="}), {square, circumference, arcLength},
         byCaption({{"Circle", Kind::Circle}})},
        // Solids
        {{Cuboid, 0, 0}, "Cuboid", names({"Side a=", "Side b=", "Side h="}), {volume, surfaceArea, basalArea},
         byCaption({{"Cube", Kind::Cube}})},
        {{Cuboid, 1, 0}, "Cube", names({"Side a=", "Side b=", "Side h="}), {volume, surfaceArea, basalArea}, {}},
        {{CircularCylinder, 0, 0}, "Circular Cylinder", names({"Side r=", "Side h="}),
         {volume, surfaceArea, basalArea}, {}},
        {{CircularCylinder, 0, 1}, "Circular Cylinder", names({"Side d=", "Side h="}),
         {volume, surfaceArea, basalArea}, {}},
        {{CircularCone, 0, 0}, "Circular Cone", names({"Side r=", "Side h="}),
         {volume, surfaceArea, basalArea, generatrix}, {}},
        {{CircularCone, 0, 1}, "Circular Cone", names({"Side d=", "Side h="}),
         {volume, surfaceArea, basalArea, generatrix}, {}},
        {{CircularCone, 0, 2}, "Circular Cone", names({"Side r=", "Side l="}),
         {volume, surfaceArea, basalArea, height}, {}},
        {{CircularCone, 0, 3}, "Circular Cone", names({"Side d=", "Side l="}),
         {volume, surfaceArea, basalArea, height}, {}},
        {{CircularCone, 0, 4}, "Circular Cone", names({"Side h=", "Side l="}),
         {volume, surfaceArea, basalArea, radius}, {}},
        {{FrustumOfACone, 0, 0}, "Frustum of a Cone", names({"Side r=", "Side R=", "Side h="}),
         {volume, surfaceArea, basalArea, generatrix}, {}},
        {{FrustumOfACone, 0, 1}, "Frustum of a Cone", names({"Side r=", "Side R=", "Side l="}),
         {volume, surfaceArea, basalArea, height}, {}},
        {{Sphere, 0, 0}, "Sphere", names({"Side r="}), {volume, surfaceArea, diameter}, {}},
        {{Sphere, 0, 1}, "Sphere", names({"Side d="}), {volume, surfaceArea, radius}, {}},
    };
    // clang-format on
    return rows;
}

const CardRow* findRow(const Selection& selection)
{
    for (const CardRow& row : cardRows())
        if (row.selection == selection)
            return &row;
    return nullptr;
}

// Window and frame heights (twips) for 1 to 4 result lines.
constexpr std::array<int, 4> cardHeights = {3720, 4170, 4620, 5070};
constexpr std::array<int, 4> cardFrameHeights = {3350, 3800, 4250, 4700};

} // namespace

Card buildCard(const CardInput& input)
{
    Card card;
    const CardRow* found = findRow(input.selection);
    if (!found)
        return card;
    CardRow row = *found;
    const std::array<double, 4> values = slotValues(input.slotInputs);
    const Selection& selection = input.selection;

    // The rhombus by side and height without a height: only the side and the
    // perimeter go on the card.
    const bool rhombusBySideOnly =
        kindOf(selection) == Kind::Rhombus && selection.method == 0 && !(values[1] > 0);
    if (rhombusBySideOnly) {
        row.inputs = names({"Side a="});
        row.results = {circumference};
        row.determination = {};
    }

    card.title = row.title;
    card.picture = picturePath(selection.family, selection.kind);
    for (int i = 0; i < row.inputs.size() && i < int(values.size()); ++i)
        card.inputs << row.inputs[i] + core::numberText(values[std::size_t(i)]);

    std::optional<Kind> determinedKind;
    switch (row.determination.by) {
    case Determination::By::None:
        break;
    case Determination::By::Caption:
        for (const Determination::Case& c : row.determination.cases)
            if (input.captions[std::size_t(Field::labeldetermine)] == c.caption)
                determinedKind = c.kind;
        break;
    case Determination::By::EqualSlots:
        if (values[0] == values[1])
            determinedKind = row.determination.cases.front().kind;
        break;
    }
    if (determinedKind) {
        row.results.push_back(determine);
        card.picture = picturePath(*determinedKind);
    }

    for (const ResultName& result : row.results)
        card.results.push_back({result.name, input.captions[std::size_t(result.field)]});

    const std::size_t lines = std::clamp<std::size_t>(card.results.size(), 1, 4);
    card.height = cardHeights[lines - 1];
    card.frameHeight = cardFrameHeights[lines - 1];
    return card;
}

} // namespace geometry
