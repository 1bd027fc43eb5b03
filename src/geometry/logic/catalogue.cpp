#include "geometry/logic/catalogue.h"

namespace geometry {

const std::array<FieldInfo, fieldCount>& fieldTable()
{
    static const std::array<FieldInfo, fieldCount> table = {{
        {Field::labelsquare, "labelsquare", "Square*", "S=", 16777215},
        {Field::labelcircumference, "labelcircumference", "Circumference*", "C=", 16777215},
        {Field::labelhypotenuse, "labelhypotenuse", "Hypotenuse*", "H=", 13627632},
        {Field::Labeldiagonal, "Labeldiagonal", "Diagonal*", "d=", 16777215},
        {Field::Labeldiameter, "Labeldiameter", "Diameter*", "d=", 13627632},
        {Field::labelradius, "labelradius", "Radius*", "r=", 13627632},
        {Field::Labelarclength, "Labelarclength", "Arc Length*", "L=", 16777215},
        {Field::labelvolume, "labelvolume", "Volume*", "V=", 16777215},
        {Field::labelsurfacearea, "labelsurfacearea", "Surface Area*", "S=", 16777215},
        {Field::labelbasalarea, "labelbasalarea", "Basal Area*", "s=", 16777215},
        {Field::labeldetermine, "labeldetermine", "Determine*", "", 12640511},
        {Field::labelside0a, "labelside0a", "Side a*", "a=", 13627632},
        {Field::labelside0b, "labelside0b", "Side b*", "b=", 13627632},
        {Field::labelside0h, "labelside0h", "Side h*", "h=", 13627632},
        {Field::labelgeneratrix, "labelgeneratrix", "Generatrix*", "l=", 13627632},
    }};
    return table;
}

const FieldInfo& fieldInfo(Field field)
{
    return fieldTable()[std::size_t(field)];
}

const std::array<CaptionInfo, captionCount>& captionTable()
{
    // Where a caption moves between rows, the first place listed is where it starts.
    static const std::array<CaptionInfo, captionCount> table = {{
        {Caption::Label0a, "Label0a", "Side a", 1440, 1275, 14.25},
        {Caption::Label0b, "Label0b", "Side b", 1440, 1905, 14.25},
        {Caption::Label0c, "Label0c", "Side c", 1440, 2520, 14.25},
        {Caption::Label0d, "Label0d", "Side d", 1440, 3120, 14.25},
        {Caption::label0h, "label0h", "Side h", 1440, 1920, 14.25},
        {Caption::label0height, "label0height", "Height", 1440, 1320, 14.25},
        {Caption::label0generatrix, "label0generatrix", "Generatrix", 1440, 2000, 9},
        {Caption::Rradius, "Rradius", "Radius", 1440, 1320, 14},
        {Caption::Rdiagonal, "Rdiagonal", "Diagonal", 1440, 1320, 10.5},
        {Caption::Label0bb, "Label0bb", "  Central        Angle", 1440, 1815, 9},
        {Caption::Label0r1, "Label0r1", "Side r", 1440, 1320, 14.25},
        {Caption::Label0r2, "Label0r2", "Side R", 1440, 1320, 14.25},
        {Caption::label0anglea, "label0anglea", "A", 1680, 1320, 14.25},
        {Caption::label0angleb, "label0angleb", "B", 1680, 1920, 14.25},
        {Caption::label0anglec, "label0anglec", "C", 1680, 2520, 14.25},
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

Kind kindOf(const Selection& selection)
{
    return kindRow(selection).id;
}

const KindRow& kindRow(Kind kind)
{
    const KindPlace place = placeOf(kind);
    return catalogue()[std::size_t(place.family)].kinds[std::size_t(place.kind)];
}

bool validSelection(const Selection& selection)
{
    if (selection.family < 0 || selection.family >= familyCount)
        return false;
    const auto& kinds = catalogue()[std::size_t(selection.family)].kinds;
    if (selection.kind < 0 || selection.kind >= int(kinds.size()))
        return false;
    const auto& methods = kinds[std::size_t(selection.kind)].methods;
    return selection.method >= 0 && selection.method < int(methods.size());
}

// Out-of-range indexes fall back to the first entry, so a caller never reads
// past a table.
const KindRow& kindRow(const Selection& selection)
{
    const FamilyRow& family = catalogue()[std::size_t(
        selection.family >= 0 && selection.family < familyCount ? selection.family : 0)];
    const int kind = selection.kind >= 0 && selection.kind < int(family.kinds.size()) ? selection.kind : 0;
    return family.kinds[std::size_t(kind)];
}

const MethodRow& methodRow(const Selection& selection)
{
    const KindRow& kind = kindRow(selection);
    const int method =
        selection.method >= 0 && selection.method < int(kind.methods.size()) ? selection.method : 0;
    return kind.methods[std::size_t(method)];
}

Method methodOf(const Selection& selection)
{
    return methodRow(selection).id;
}

QString kindTitle(const Selection& selection)
{
    return kindRow(selection).title;
}

QString picturePath(int family, int kind)
{
    return QStringLiteral("\\Data\\Image\\Shape\\") + kindRow(Selection{family, kind, 0}).picture;
}

QString picturePath(Kind kind)
{
    return QStringLiteral("\\Data\\Image\\Shape\\") + kindRow(kind).picture;
}

const std::vector<QString>& methodListNames()
{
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
