#pragma once
// The figure catalogue: families, kinds and methods, and for every method the
// configuration a selection leaves on the main window (visible slots, their
// captions, result fields by row, note, title, picture).
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace geometry {

// The fifteen result fields, in the order of their table.
enum class Field {
    labelsquare,
    labelcircumference,
    labelhypotenuse,
    Labeldiagonal,
    Labeldiameter,
    labelradius,
    Labelarclength,
    labelvolume,
    labelsurfacearea,
    labelbasalarea,
    labeldetermine,
    labelside0a,
    labelside0b,
    labelside0h,
    labelgeneratrix,
};
inline constexpr int fieldCount = 15;

struct FieldInfo {
    Field field;
    QString name;           // objectName
    QString initialCaption; // "Square*"
    QString prefix;         // "S=" (empty for the determination)
    qint32 background;      // colour number
    QString tooltip() const { return initialCaption.chopped(1); }
};
const std::array<FieldInfo, fieldCount>& fieldTable();
const FieldInfo& fieldInfo(Field field);

// The fifteen slot caption labels.
enum class Caption {
    Label0a,
    Label0b,
    Label0c,
    Label0d,
    label0h,
    label0height,
    label0generatrix,
    Rradius,
    Rdiagonal,
    Label0bb,
    Label0r1,
    Label0r2,
    label0anglea,
    label0angleb,
    label0anglec,
};
inline constexpr int captionCount = 15;

struct CaptionInfo {
    Caption caption;
    QString name;        // objectName
    QString initialText; // caption at start
    int left;            // twips
    int initialTop;      // twips
    double pointSize;    // at start
};
const std::array<CaptionInfo, captionCount>& captionTable();
const CaptionInfo& captionInfo(Caption caption);

// A slot caption as a method row shows it.
struct SlotCaption {
    Caption caption;
    QString text;
    int top; // twips
    double pointSize;
};

// A result the card lists: its name, and the field whose caption stands beside it.
struct CardResult {
    QString name;
    Field field;
};
// When the card grows by a "Determine" line and shows the picture of the
// kind determined: when labeldetermine names a kind of the family (its
// `determinedAs`), or when slot values 1 and 2 are equal (the rhombus: a square).
enum class CardDetermination { None, Caption, EqualSlots };
// What the result card says for a method.
struct CardLabels {
    QStringList inputs; // before each slot value, "Side a="
    std::vector<CardResult> results;
    CardDetermination determination = CardDetermination::None;
};

// Slots (0-based) whose texts are linked: each group holds one text. Their
// Sqr(x) flags toggle together too unless `sqrToo` is false.
struct SlotLinks {
    std::vector<std::vector<int>> groups;
    bool sqrToo = true;
};

// Every method by name, in catalogue order.
enum class Method {
    TriangleBySides,
    TriangleByAngleA,
    TriangleByAngleB,
    TriangleByAngleC,
    RightTriangleBySides,
    RightTriangleBySideAndAngle,
    EquilateralTriangleBySides,
    EquilateralTriangleByInscribedRadius,
    EquilateralTriangleByCircumscribedRadius,
    RectangleBySides,
    RectangleBySideAndDiagonal,
    RhombusBySideAndHeight,
    RhombusByDiagonals,
    SquareBySides,
    SquareByDiagonal,
    SquareByInscribedRadius,
    SquareByCircumscribedRadius,
    TrapeziumByBasesAndHeight,
    TrapeziumBySides,
    CircleByRadius,
    CircleByDiameter,
    SectorByRadiusAndAngle,
    CuboidBySides,
    CubeBySides,
    CircularCylinderByRadius,
    CircularCylinderByDiameter,
    CircularConeByRadiusAndHeight,
    CircularConeByDiameterAndHeight,
    CircularConeByRadiusAndGeneratrix,
    CircularConeByDiameterAndGeneratrix,
    CircularConeByHeightAndGeneratrix,
    FrustumOfAConeByHeight,
    FrustumOfAConeByGeneratrix,
    SphereByRadius,
    SphereByDiameter,
};

struct MethodRow {
    Method id;
    QString entry;                         // method list entry text
    std::vector<SlotCaption> slotCaptions; // one per visible slot (slots 1..n)
    std::vector<Field> results;            // visible result fields, rows 1..4
    std::optional<QString> note;           // note text, or hidden
    CardLabels card;
    SlotLinks links;
    // The one history-dependent case: the note is hidden when the user picks
    // this method from the method list (Rectangle, four sides).
    bool noteHiddenOnMethodChoice = false;
    int slotCount() const { return int(slotCaptions.size()); }
};

enum class Kind;
namespace rules {
class RuleRun;
}
// A kind's figure rule: the effects of the calculation command.
using Rule = void (*)(rules::RuleRun& run);

struct KindRow {
    Kind id;
    Rule rule;
    QString entry;        // family list entry text
    QString title;        // "Triangle(Triangle)"
    QString refusal;      // the title when the rules refuse the figure, "Not a Triangle"
    QString cardTitle;    // the card's title, "Triangle"
    QString determinedAs; // what labeldetermine shows for a figure of this kind, or empty
    QString picture;      // file under "\Data\Image\Shape\"
    QString methodList;   // objectName of the kind's method list
    bool methodListHandlesSelection;
    std::vector<MethodRow> methods;
};

// The slot the keypad writes to: the active one, or always the first.
enum class KeypadTarget { ActiveSlot, FirstSlot };

struct FamilyRow {
    QString launcher;        // objectName of the launcher label
    QString launcherCaption; // caption as stored
    QString group;           // "Plane Geometry" / "Solid Geometry"
    QString familyList;      // objectName of the family list
    bool familyListHandlesSelection;
    KeypadTarget keypad;
    std::vector<KindRow> kinds;
};

inline constexpr int familyCount = 8;
const std::array<FamilyRow, familyCount>& catalogue();

// Family indexes.
namespace family {
inline constexpr int Triangle = 0, Quadrilateral = 1, Circle = 2, Cuboid = 3, CircularCylinder = 4,
                     CircularCone = 5, FrustumOfACone = 6, Sphere = 7;
}

// The fifteen kinds by name, in catalogue order.
enum class Kind {
    Triangle,
    RightTriangle,
    EquilateralTriangle,
    Rectangle,
    Rhombus,
    Square,
    Trapezium,
    Circle,
    Sector,
    Cuboid,
    Cube,
    CircularCylinder,
    CircularCone,
    FrustumOfACone,
    Sphere,
};
inline constexpr int kindCount = 15;

// The current selection: a kind and one of its methods.
struct Selection {
    Kind kind = Kind::Triangle;
    Method method = Method::TriangleBySides;
    friend bool operator==(const Selection&, const Selection&) = default;
};
// A method with its kind.
Selection selectionOf(Method method);

// A kind's place: its family and its entry in the family list.
struct KindPlace {
    int family;
    int kind;
};
KindPlace placeOf(Kind kind);
const KindRow& kindRow(Kind kind);

// A selection's place in the lists: its family, the entry of the family list
// and the entry of the kind's method list.
struct SelectionPlace {
    int family;
    int kind;
    int method;
};
SelectionPlace placeOf(const Selection& selection);
// The selection at those entries (an entry out of range counts as the first).
Selection selectionAt(int family, int kind, int method = 0);

// Whether the selection's method is one of its kind's.
bool validSelection(const Selection& selection);
const KindRow& kindRow(const Selection& selection);
const FamilyRow& familyRow(const Selection& selection);
// The selection's method row (its kind's first when the method is not the kind's).
const MethodRow& methodRow(const Selection& selection);
// The kind's title, which selection, invalidation and clear show.
QString kindTitle(const Selection& selection);
// Path relative to the program folder of the kind's figure picture.
QString picturePath(int family, int kind);
QString picturePath(Kind kind);

// All fifteen method lists, in a fixed order (objectName), and which one a kind uses.
const std::vector<QString>& methodListNames();

// Marker-line and layout constants of the input panel (twips).
inline constexpr std::array<int, 4> slotTops = {1215, 1830, 2445, 3060};
inline constexpr std::array<int, 4> resultRowTops = {3360, 3840, 4320, 4800};
// Height of the frame Shape2 for txmod(k), k = 0..3.
inline constexpr std::array<int, 4> frameHeights = {3600, 3000, 2350, 1750};

} // namespace geometry
