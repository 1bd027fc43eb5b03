/*
 * Turns units, result fields and methods into the letters and suffixes the working shows, and
 * renders a Working as text lines. workingLines writes the heading and the given values, then
 * passes each WorkingLine to renderLine with the same unit. renderLine uses unitSuffix, so each
 * number carries the suffix of its own line's dimension. slotSymbols gives the letter and
 * dimension of each of a method's four slots, with every value left at zero.
 */
#include "geometry/logic/working.h"

#include "core/logic/numbertext.h"

namespace geometry {

QString unitName(Unit unit)
{
    // QT_TRANSLATE_NOOP only marks the text for extraction and expands to it unchanged, so "none"
    // and "in" come back untranslated here, like the other names.
    switch (unit) {
    case Unit::None:
        return QStringLiteral(QT_TRANSLATE_NOOP("geometry", "none"));
    case Unit::Millimetre:
        return QStringLiteral("mm");
    case Unit::Centimetre:
        return QStringLiteral("cm");
    case Unit::Metre:
        return QStringLiteral("m");
    case Unit::Inch:
        return QStringLiteral(QT_TRANSLATE_NOOP("geometry", "in"));
    }
    // Reached only for a value outside the enumerators, which gives an empty name.
    return {};
}

QString unitSuffix(Unit unit, Dimension dimension)
{
    // Angles take the degree sign with any unit, Unit::None included, so this test has to come
    // before the unit test.
    if (dimension == Dimension::Angle)
        return QStringLiteral("\u00B0");
    if (unit == Unit::None || dimension == Dimension::None)
        return {};
    // The name follows a space, so Centimetre with Area gives " cm²" and with Volume gives " cm³".
    const QString name = QLatin1Char(' ') + unitName(unit);
    switch (dimension) {
    case Dimension::Length:
        return name;
    case Dimension::Area:
        return name + QChar(0x00B2);
    case Dimension::Volume:
        return name + QChar(0x00B3);
    default:
        return {};
    }
}

Dimension fieldDimension(Field field)
{
    // Only the three area fields, the volume field and labeldetermine are named; any field not
    // listed here counts as a length.
    switch (field) {
    case Field::labelsquare:
    case Field::labelsurfacearea:
    case Field::labelbasalarea:
        return Dimension::Area;
    case Field::labelvolume:
        return Dimension::Volume;
    case Field::labeldetermine:
        return Dimension::None;
    default:
        return Dimension::Length;
    }
}

std::array<GivenValue, 4> slotSymbols(Method method)
{
    // Each slot's value starts at 0. `none` is a default GivenValue, with an empty symbol and the
    // Length dimension, and fills the slots a method does not use.
    const auto length = [](const char* symbol) {
        return GivenValue{QString::fromUtf8(symbol), 0, Dimension::Length};
    };
    const auto angle = [](const char* symbol) {
        return GivenValue{QString::fromUtf8(symbol), 0, Dimension::Angle};
    };
    const GivenValue none{};
    using M = Method;
    switch (method) {
    case M::TriangleBySides:
    case M::RightTriangleBySides:
    case M::EquilateralTriangleBySides:
        return {length("a"), length("b"), length("c"), none};
    case M::TriangleByAngleA:
        return {angle("A"), length("b"), length("c"), none};
    case M::TriangleByAngleB:
        return {length("a"), angle("B"), length("c"), none};
    case M::TriangleByAngleC:
        return {length("a"), length("b"), angle("C"), none};
    case M::RightTriangleBySideAndAngle:
        return {length("a"), angle("A"), length("c"), none};
    case M::EquilateralTriangleByInscribedRadius:
    case M::SquareByInscribedRadius:
        // Methods with a single measure give the same letter to all four slots.
        return {length("r"), length("r"), length("r"), length("r")};
    case M::EquilateralTriangleByCircumscribedRadius:
    case M::SquareByCircumscribedRadius:
        return {length("R"), length("R"), length("R"), length("R")};
    case M::RectangleBySides:
    case M::SquareBySides:
    case M::TrapeziumBySides:
        return {length("a"), length("b"), length("c"), length("d")};
    case M::RectangleBySideAndDiagonal:
        // The side and diagonal letters alternate over the four slots.
        return {length("a"), length("d"), length("a"), length("d")};
    case M::RhombusBySideAndHeight:
        return {length("a"), length("h"), none, none};
    case M::RhombusByDiagonals:
        return {length("m"), length("n"), none, none};
    case M::SquareByDiagonal:
        return {length("d"), length("d"), length("d"), length("d")};
    case M::TrapeziumByBasesAndHeight:
        return {length("a"), length("c"), length("h"), none};
    case M::CircleByRadius:
    case M::SphereByRadius:
        return {length("r"), none, none, none};
    case M::CircleByDiameter:
    case M::SphereByDiameter:
        return {length("d"), none, none, none};
    case M::SectorByRadiusAndAngle:
        return {length("r"), angle("\u03B8"), none, none};
    case M::CuboidBySides:
    case M::CubeBySides:
        return {length("a"), length("b"), length("h"), none};
    case M::CircularCylinderByRadius:
    case M::CircularConeByRadiusAndHeight:
        return {length("r"), length("h"), none, none};
    case M::CircularCylinderByDiameter:
    case M::CircularConeByDiameterAndHeight:
        return {length("d"), length("h"), none, none};
    case M::CircularConeByRadiusAndGeneratrix:
        return {length("r"), length("l"), none, none};
    case M::CircularConeByDiameterAndGeneratrix:
        return {length("d"), length("l"), none, none};
    case M::CircularConeByHeightAndGeneratrix:
        return {length("h"), length("l"), none, none};
    case M::FrustumOfAConeByHeight:
        return {length("r"), length("R"), length("h"), none};
    case M::FrustumOfAConeByGeneratrix:
        return {length("r"), length("R"), length("l"), none};
    }
    // A method missing from the switch gets four default values.
    return {};
}

QString kindWords(Kind kind)
{
    // The names are plain English literals and are not marked for translation.
    switch (kind) {
    case Kind::Triangle:
        return QStringLiteral("triangle");
    case Kind::RightTriangle:
        return QStringLiteral("right triangle");
    case Kind::EquilateralTriangle:
        return QStringLiteral("equilateral triangle");
    case Kind::Rectangle:
        return QStringLiteral("rectangle");
    case Kind::Rhombus:
        return QStringLiteral("rhombus");
    case Kind::Square:
        return QStringLiteral("square");
    case Kind::Trapezium:
        return QStringLiteral("trapezium");
    case Kind::Circle:
        return QStringLiteral("circle");
    case Kind::Sector:
        return QStringLiteral("sector");
    case Kind::Cuboid:
        return QStringLiteral("cuboid");
    case Kind::Cube:
        return QStringLiteral("cube");
    case Kind::CircularCylinder:
        return QStringLiteral("circular cylinder");
    case Kind::CircularCone:
        return QStringLiteral("circular cone");
    case Kind::FrustumOfACone:
        return QStringLiteral("frustum of a cone");
    case Kind::Sphere:
        return QStringLiteral("sphere");
    }
    return {};
}

QString renderLine(const WorkingLine& line, Unit unit)
{
    const QString equals = QStringLiteral(" = ");
    switch (line.kind) {
    case WorkingLine::Kind::Value:
    case WorkingLine::Kind::SlotWrite: {
        // A Value line reads name = symbols, and adds the substituted form only when it differs.
        // With S, π r², π × 2², exact 4π, value text 12.566 and Centimetre, the line reads S = π
        // r² = π × 2² = 4π ≈ 12.566 cm².
        QString text = line.name + equals + line.symbolic;
        if (line.substituted != line.symbolic)
            text += equals + line.substituted;
        // An exact form that equals the value text counts as none, and the line ends with "=
        // value". Otherwise the line ends with ≈, and the exact form is left out when it equals
        // the substituted text.
        if (!line.exact.isEmpty() && line.exact != line.value) {
            if (line.exact != line.substituted)
                text += equals + line.exact;
            text += QStringLiteral(" \u2248 ");
        } else {
            text += equals;
        }
        text += line.value + unitSuffix(unit, line.dimension);
        // Slots are stored from 0 and shown from 1, so slot 2 reads "slot 3".
        if (line.kind == WorkingLine::Kind::SlotWrite)
            text += QStringLiteral(", written into slot %1").arg(line.slot + 1);
        return text;
    }
    case WorkingLine::Kind::Failed: {
        // A failure with no symbols shows just the name. The substituted text is added only when
        // it is present and differs from the symbols.
        QString text = line.symbolic.isEmpty() ? line.name : line.name + equals + line.symbolic;
        if (!line.substituted.isEmpty() && line.substituted != line.symbolic)
            text += equals + line.substituted;
        text += QStringLiteral(" cannot be computed (%1)").arg(line.text);
        // A field on the line takes precedence over the slot. With neither, no keep-text note is
        // added.
        if (line.field)
            text += QStringLiteral("; the field keeps its text");
        else if (line.slot >= 0)
            text += QStringLiteral("; slot %1 keeps its text").arg(line.slot + 1);
        return text;
    }
    case WorkingLine::Kind::Test:
    case WorkingLine::Kind::Determination:
    case WorkingLine::Kind::Refusal:
        // These lines carry their finished sentence in text and get no unit.
        return line.text;
    }
    return {};
}

QStringList workingLines(const Working& working, Unit unit)
{
    QStringList lines;
    // Nothing is written before a calculation or for a selection that is not valid, not even the
    // heading.
    if (!working.calculated || !validSelection(working.selection))
        return lines;
    // The heading is "kind: method", taken from the catalogue rows of the selection.
    lines << kindRow(working.selection).entry + QStringLiteral(": ") + methodRow(working.selection).entry;
    QStringList given;
    for (const GivenValue& value : working.given)
        given << value.symbol + QStringLiteral(" = ") + core::numberText(value.value) +
                     unitSuffix(unit, value.dimension);
    // The Given line is left out when no values were given.
    if (!given.isEmpty())
        lines << QStringLiteral("Given: ") + given.join(QStringLiteral(", "));
    for (const WorkingLine& line : working.lines)
        lines << renderLine(line, unit);
    return lines;
}

} // namespace geometry
