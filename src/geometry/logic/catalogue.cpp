/*
 * Lookups over the figure catalogue. Fixed tables describe the fifteen result fields and the
 * fifteen slot captions. Index maps from kinds and methods back to their family, kind and method
 * entries are built lazily on first call from catalogue() and then reused, so they follow the
 * order of the catalogue rows. Selections are checked against these maps. Lookups given a method
 * that is not the kind's fall back to the kind's first method, and out-of-range list entries fall
 * back to entry 0 instead of failing.
 */
#include "geometry/logic/catalogue.h"

namespace geometry {

const std::array<FieldInfo, fieldCount>& fieldTable()
{
    // Rows must stay in the order of the Field enum, because fieldInfo indexes the table by the
    // enum value. The last column is a colour number kept as stored.
    static const std::array<FieldInfo, fieldCount> table = {{
        {Field::labelsquare, "labelsquare", QT_TRANSLATE_NOOP("geometry", "Square*"), "S=", 16777215},
        {Field::labelcircumference, "labelcircumference", QT_TRANSLATE_NOOP("geometry", "Circumference*"),
         "C=", 16777215},
        {Field::labelhypotenuse, "labelhypotenuse", QT_TRANSLATE_NOOP("geometry", "Hypotenuse*"),
         "H=", 13627632},
        {Field::Labeldiagonal, "Labeldiagonal", QT_TRANSLATE_NOOP("geometry", "Diagonal*"), "d=", 16777215},
        {Field::Labeldiameter, "Labeldiameter", QT_TRANSLATE_NOOP("geometry", "Diameter*"), "d=", 13627632},
        {Field::labelradius, "labelradius", QT_TRANSLATE_NOOP("geometry", "Radius*"), "r=", 13627632},
        {Field::Labelarclength, "Labelarclength", QT_TRANSLATE_NOOP("geometry", "Arc Length*"),
         "L=", 16777215},
        {Field::labelvolume, "labelvolume", QT_TRANSLATE_NOOP("geometry", "Volume*"), "V=", 16777215},
        {Field::labelsurfacearea, "labelsurfacearea", QT_TRANSLATE_NOOP("geometry", "Surface Area*"),
         "S=", 16777215},
        {Field::labelbasalarea, "labelbasalarea", QT_TRANSLATE_NOOP("geometry", "Basal Area*"),
         "s=", 16777215},
        {Field::labeldetermine, "labeldetermine", QT_TRANSLATE_NOOP("geometry", "Determine*"), "", 12640511},
        {Field::labelside0a, "labelside0a", QT_TRANSLATE_NOOP("geometry", "Side a*"), "a=", 13627632},
        {Field::labelside0b, "labelside0b", QT_TRANSLATE_NOOP("geometry", "Side b*"), "b=", 13627632},
        {Field::labelside0h, "labelside0h", QT_TRANSLATE_NOOP("geometry", "Side h*"), "h=", 13627632},
        {Field::labelgeneratrix, "labelgeneratrix", QT_TRANSLATE_NOOP("geometry", "Generatrix*"),
         "l=", 13627632},
    }};
    return table;
}

const FieldInfo& fieldInfo(Field field)
{
    // Direct indexing with no range check; it relies on the table order matching Field.
    return fieldTable()[std::size_t(field)];
}

// Ordered like the Caption enum for the same direct indexing in captionInfo. The columns are left,
// starting top (twips) and starting point size.
const std::array<CaptionInfo, captionCount>& captionTable()
{
    // Where a caption moves between rows, the first place listed is where it starts.
    static const std::array<CaptionInfo, captionCount> table = {{
        {Caption::Label0a, "Label0a", QT_TRANSLATE_NOOP("geometry", "Side a"), 1440, 1275, 14.25},
        {Caption::Label0b, "Label0b", QT_TRANSLATE_NOOP("geometry", "Side b"), 1440, 1905, 14.25},
        {Caption::Label0c, "Label0c", QT_TRANSLATE_NOOP("geometry", "Side c"), 1440, 2520, 14.25},
        {Caption::Label0d, "Label0d", QT_TRANSLATE_NOOP("geometry", "Side d"), 1440, 3120, 14.25},
        {Caption::label0h, "label0h", QT_TRANSLATE_NOOP("geometry", "Side h"), 1440, 1920, 14.25},
        {Caption::label0height, "label0height", QT_TRANSLATE_NOOP("geometry", "Height"), 1440, 1320, 14.25},
        {Caption::label0generatrix, "label0generatrix", QT_TRANSLATE_NOOP("geometry", "Generatrix"), 1440,
         2000, 9},
        {Caption::Rradius, "Rradius", QT_TRANSLATE_NOOP("geometry", "Radius"), 1440, 1320, 14},
        {Caption::Rdiagonal, "Rdiagonal", QT_TRANSLATE_NOOP("geometry", "Diagonal"), 1440, 1320, 10.5},
        {Caption::Label0bb, "Label0bb", QT_TRANSLATE_NOOP("geometry", "  Central        Angle"), 1440, 1815,
         9},
        {Caption::Label0r1, "Label0r1", QT_TRANSLATE_NOOP("geometry", "Side r"), 1440, 1320, 14.25},
        {Caption::Label0r2, "Label0r2", QT_TRANSLATE_NOOP("geometry", "Side R"), 1440, 1320, 14.25},
        {Caption::label0anglea, "label0anglea", QT_TRANSLATE_NOOP("geometry", "A"), 1680, 1320, 14.25},
        {Caption::label0angleb, "label0angleb", QT_TRANSLATE_NOOP("geometry", "B"), 1680, 1920, 14.25},
        {Caption::label0anglec, "label0anglec", QT_TRANSLATE_NOOP("geometry", "C"), 1680, 2520, 14.25},
    }};
    return table;
}

const CaptionInfo& captionInfo(Caption caption)
{
    return captionTable()[std::size_t(caption)];
}

KindPlace placeOf(Kind kind)
{
    // Every kind's family and entry of the family list, found in the catalogue once.
    static const std::array<KindPlace, kindCount> places = [] {
        std::array<KindPlace, kindCount> found{};
        for (int f = 0; f < familyCount; ++f)
            for (int k = 0; k < int(catalogue()[std::size_t(f)].kinds.size()); ++k)
                found[std::size_t(catalogue()[std::size_t(f)].kinds[std::size_t(k)].id)] = {f, k};
        return found;
    }();
    return places[std::size_t(kind)];
}

const KindRow& kindRow(Kind kind)
{
    const KindPlace place = placeOf(kind);
    // Goes through placeOf, so the first call also builds the kind place map.
    return catalogue()[std::size_t(place.family)].kinds[std::size_t(place.kind)];
}

namespace {

// Every method's place in the lists, found in the catalogue once.
const std::vector<SelectionPlace>& methodPlaces()
{
    // Sized by the largest method id met, growing as needed. A method listed twice keeps its last
    // place, and an id never listed keeps {0, 0, 0}.
    static const std::vector<SelectionPlace> places = [] {
        std::vector<SelectionPlace> found;
        for (int f = 0; f < familyCount; ++f) {
            const auto& kinds = catalogue()[std::size_t(f)].kinds;
            for (int k = 0; k < int(kinds.size()); ++k) {
                const auto& methods = kinds[std::size_t(k)].methods;
                for (int m = 0; m < int(methods.size()); ++m) {
                    const auto id = std::size_t(methods[std::size_t(m)].id);
                    if (found.size() <= id)
                        found.resize(id + 1);
                    found[id] = {f, k, m};
                }
            }
        }
        return found;
    }();
    return places;
}

// No bounds checks: the place must come from methodPlaces or from placeOf.
const MethodRow& rowAt(const SelectionPlace& place)
{
    return catalogue()[std::size_t(place.family)]
        .kinds[std::size_t(place.kind)]
        .methods[std::size_t(place.method)];
}

} // namespace

Selection selectionOf(Method method)
{
    // Indexes without a range check, so method must be one present in the catalogue.
    const SelectionPlace place = methodPlaces()[std::size_t(method)];
    return {catalogue()[std::size_t(place.family)].kinds[std::size_t(place.kind)].id, method};
}

SelectionPlace placeOf(const Selection& selection)
{
    // An invalid selection gets its kind's family and entry with method 0. This is what makes
    // methodRow fall back to the kind's first method.
    if (validSelection(selection))
        return methodPlaces()[std::size_t(selection.method)];
    const KindPlace kind = placeOf(selection.kind);
    return {kind.family, kind.kind, 0};
}

Selection selectionAt(int family, int kind, int method)
{
    // Each index falls back to 0 on its own: selectionAt(0, 1, 9) gives the right triangle with
    // its first method, RightTriangleBySides, because only the method entry is out of range.
    const FamilyRow& familyRow = catalogue()[std::size_t(family >= 0 && family < familyCount ? family : 0)];
    const KindRow& kindRow =
        familyRow.kinds[std::size_t(kind >= 0 && kind < int(familyRow.kinds.size()) ? kind : 0)];
    const MethodRow& methodRow =
        kindRow.methods[std::size_t(method >= 0 && method < int(kindRow.methods.size()) ? method : 0)];
    return {kindRow.id, methodRow.id};
}

bool validSelection(const Selection& selection)
{
    const auto method = std::size_t(selection.method);
    // Casting to size_t turns a negative value into a huge one, so one unsigned test rejects both
    // ends. After that, a method is valid only if its recorded kind is the selection's kind, so
    // {Square, RhombusByDiagonals} is rejected.
    if (std::size_t(selection.kind) >= std::size_t(kindCount) || method >= methodPlaces().size())
        return false;
    const SelectionPlace place = methodPlaces()[method];
    return catalogue()[std::size_t(place.family)].kinds[std::size_t(place.kind)].id == selection.kind;
}

const KindRow& kindRow(const Selection& selection)
{
    return kindRow(selection.kind);
}

const FamilyRow& familyRow(const Selection& selection)
{
    // Uses only the kind, so the family is right even when the method is not the kind's.
    return catalogue()[std::size_t(placeOf(selection.kind).family)];
}

const MethodRow& methodRow(const Selection& selection)
{
    return rowAt(placeOf(selection));
}

QString kindTitle(const Selection& selection)
{
    return kindRow(selection).title;
}

QString picturePath(int family, int kind)
{
    // Goes through selectionAt, so out-of-range entries give the first kind's picture.
    return picturePath(selectionAt(family, kind).kind);
}

QString picturePath(Kind kind)
{
    // The prefix keeps backslash separators as stored, and the file name is the kind row's picture
    // column.
    return QStringLiteral("\\Data\\Image\\Shape\\") + kindRow(kind).picture;
}

const std::vector<QString>& methodListNames()
{
    // One entry per kind, in catalogue order. With fifteen kinds this gives fifteen names, and a
    // kind's position is its running index across the families.
    static const std::vector<QString> names = [] {
        std::vector<QString> list;
        for (const FamilyRow& family : catalogue())
            for (const KindRow& kind : family.kinds)
                list.push_back(kind.methodList);
        return list;
    }();
    return names;
}

} // namespace geometry
