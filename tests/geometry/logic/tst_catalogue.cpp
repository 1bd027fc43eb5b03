// The figure catalogue (slots, captions, result rows, notes, titles,
// pictures), linked slots, the keypad target and the Edit captions.
#include "geometry/logic/catalogue.h"
#include "geometry/logic/slots.h"

#include <QtTest>

using namespace geometry;

Q_DECLARE_METATYPE(geometry::Method)

namespace {

// "Label0a:Side a@1275/14.25" for every visible slot caption.
QStringList slotCaptionTexts(const MethodRow& row)
{
    QStringList list;
    for (const SlotCaption& slot : row.slotCaptions)
        list << QStringLiteral("%1:%2@%3/%4")
                    .arg(captionInfo(slot.caption).name, slot.text)
                    .arg(slot.top)
                    .arg(slot.pointSize);
    return list;
}

QStringList fieldNames(const std::vector<Field>& fields)
{
    QStringList list;
    for (Field field : fields)
        list << fieldInfo(field).name;
    return list;
}

QList<int> toList(const std::vector<int>& slots_)
{
    return QList<int>(slots_.begin(), slots_.end());
}

const QString hiddenNote = QStringLiteral("(hidden)");

} // namespace

class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    void methods_data();
    void methods();
    void kinds_data();
    void kinds();
    void tables();
    void namedKindsMatchTheirRows();
    void linking_data();
    void linking();
    void keypadAndEditCaptions();
};

void TestCatalogue::methods_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("slotCaptions");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QString>("note");

    const auto row = [](int f, int k, int m, const char* entry, const QStringList& slotCaptions,
                        const QStringList& results, const QString& note = hiddenNote) {
        QTest::addRow("%d.%d.%d %s", f, k, m, entry)
            << f << k << m << QString(entry) << slotCaptions << results << note;
    };
    const QString a = "Label0a:Side a@1275/14.25", b = "Label0b:Side b@1905/14.25",
                  c = "Label0c:Side c@2520/14.25", d = "Label0d:Side d@3120/14.25";
    const QString radius = "Rradius:Radius@1320/14", diameter = "Rradius:Diameter@1320/10";
    const QString r1 = "Label0r1:Side r@1320/14.25";
    const QStringList sc = {"labelsquare", "labelcircumference"};
    const QStringList solid = {"labelvolume", "labelsurfacearea", "labelbasalarea"};

    row(0, 0, 0, "Side a ; Side b ; Side c", {a, b, c}, sc + QStringList{"labeldetermine"});
    row(0, 0, 1, "A ; Side b ; Side c", {"label0anglea:A@1320/14.25", b, c}, sc, "( A < 180 )");
    row(0, 0, 2, "Side a ; B ; Side c", {a, "label0angleb:B@1920/14.25", c}, sc, "( B < 180 )");
    row(0, 0, 3, "Side a ; Side b ; C", {a, b, "label0anglec:C@2520/14.25"}, sc, "( C < 180 )");
    row(0, 1, 0, "Side a ; Side b ; Side c", {a, b, c}, sc + QStringList{"labelhypotenuse"},
        "( Side a < Side c ; Side b < Side c )");
    row(0, 1, 1, "Side a ; A", {a, "label0angleb:A@1920/14.25"}, sc + QStringList{"labelhypotenuse"},
        "( A < 90 )");
    row(0, 2, 0, "Side a ; Side b ; Side c", {a, b, c}, sc, "Side a = Side b = Side c");
    row(0, 2, 1, "Side r", {r1}, sc + QStringList{"labelside0a"});
    row(0, 2, 2, "Side R", {"Label0r2:Side R@1320/14.25"}, sc + QStringList{"labelside0a"});

    row(1, 0, 0, "Side a ; Side b ; Side c ; Side d", {a, b, c, d},
        sc + QStringList{"Labeldiagonal", "labeldetermine"}, "Side a = Side c ; Side b = Side d");
    row(1, 0, 1, "Side a ; Diagonal", {a, "Rdiagonal:Diagonal@1920/10.5"}, sc + QStringList{"labelside0b"},
        "Side a = Side c ; Side b = Side d ( Side a < Side d' )");
    row(1, 1, 0, "Side a ; Side h", {a, "label0h:Side h@1920/14.25"}, sc + QStringList{"labeldetermine"});
    row(1, 1, 1, "Side m ; Side n", {"Label0a:Side m@1275/14.25", "Label0b:Side n@1905/14.25"},
        sc + QStringList{"labelside0a", "labeldetermine"});
    row(1, 2, 0, "Side a ; Side b ; Side c ; Side d", {a, b, c, d}, sc + QStringList{"Labeldiagonal"},
        "Side a = Side b = Side c = Side d");
    row(1, 2, 1, "Diagonal", {"Rdiagonal:Diagonal@1320/10.5"}, sc + QStringList{"labelside0a"});
    row(1, 2, 2, "Side r", {r1}, sc + QStringList{"Labeldiagonal", "labelside0a"});
    row(1, 2, 3, "Side R", {"Label0r2:Side R@1320/14.25"}, sc + QStringList{"Labeldiagonal", "labelside0a"});
    row(1, 3, 0, "Side a ; Side b ; Side h", {a, "Label0c:Side c@1920/14.25", "label0h:Side h@2520/14.25"},
        {"labelsquare"});
    row(1, 3, 1, "Side a ; Side b ; Side c ; Side d", {a, b, c, d}, sc,
        "Side b = Side d ( Side a > Side c )");

    row(2, 0, 0, "Radius", {radius}, sc + QStringList{"Labeldiameter"});
    row(2, 0, 1, "Diameter", {diameter}, sc + QStringList{"labelradius"});
    row(2, 1, 0, "Radius ; Central Angle", {radius, "Label0bb:  Central        Angle@1815/9"},
        sc + QStringList{"Labelarclength", "labeldetermine"});

    const QString height3 = "label0height:Height@2520/14.25", height2 = "label0height:Height@1920/14.25";
    const QString generatrix2 = "label0generatrix:Generatrix@2000/9";
    row(3, 0, 0, "Side a ; Side b ; Height", {a, b, height3}, solid + QStringList{"labeldetermine"});
    row(3, 1, 0, "Side a ; Side b ; Height", {a, b, height3}, solid, "Side a = Side b = Side h");
    row(4, 0, 0, "Radius ; Height", {radius, height2}, solid + QStringList{"Labeldiameter"});
    row(4, 0, 1, "Diameter ; Height", {diameter, height2}, solid + QStringList{"labelradius"});
    row(5, 0, 0, "Radius ; Height", {radius, height2}, solid + QStringList{"labelgeneratrix"});
    row(5, 0, 1, "Diameter ; Height", {diameter, height2}, solid + QStringList{"labelgeneratrix"});
    row(5, 0, 2, "Radius ; Generatrix", {radius, generatrix2}, solid + QStringList{"labelside0h"},
        "( Side r < Side l )");
    row(5, 0, 3, "Diameter ; Generatrix", {diameter, generatrix2}, solid + QStringList{"labelside0h"},
        "( Side d / 2 < Side l )");
    row(5, 0, 4, "Height ; Generatrix", {"label0height:Height@1320/14.25", generatrix2},
        solid + QStringList{"labelradius"}, "( Side h < Side l )");
    const QString bigR2 = "Label0r2:Side R@1920/14.25";
    row(6, 0, 0, "Side r ; Side R ; Height", {r1, bigR2, height3}, solid + QStringList{"labelgeneratrix"},
        "( Side r < Side R )");
    row(6, 0, 1, "Side r ; Side R ; Generatrix", {r1, bigR2, "label0generatrix:Generatrix@2600/9"},
        solid + QStringList{"labelside0h"}, "( Side r < Side R )");
    row(7, 0, 0, "Radius", {radius}, {"labelvolume", "labelsurfacearea", "Labeldiameter"});
    row(7, 0, 1, "Diameter", {diameter}, {"labelvolume", "labelsurfacearea", "labelradius"});
}

void TestCatalogue::methods()
{
    QFETCH(int, family);
    QFETCH(int, kind);
    QFETCH(int, method);
    QFETCH(QString, entry);
    QFETCH(QStringList, slotCaptions);
    QFETCH(QStringList, results);
    QFETCH(QString, note);

    const MethodRow& row = methodRow(selectionAt(family, kind, method));
    QCOMPARE(row.entry, entry);
    QCOMPARE(row.slotCount(), int(slotCaptions.size()));
    QCOMPARE(slotCaptionTexts(row), slotCaptions);
    QCOMPARE(fieldNames(row.results), results);
    QCOMPARE(row.note.value_or(hiddenNote), note);
    // Only the rectangle's four-sides note depends on how the method was reached.
    QCOMPARE(row.noteHiddenOnMethodChoice, family == family::Quadrilateral && kind == 0 && method == 0);
}

void TestCatalogue::kinds_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("methodList");
    QTest::addColumn<int>("methodCount");

    const auto row = [](int f, int k, const char* entry, const char* title, const char* picture,
                        const char* methodList, int methodCount) {
        QTest::newRow(entry) << f << k << QString(entry) << QString(title)
                             << QStringLiteral("\\Data\\Image\\Shape\\") + picture << QString(methodList)
                             << methodCount;
    };
    row(0, 0, "Triangle", "Triangle(Triangle)", "Triangle-Triangle.jpg", "combomethodtriangle", 4);
    row(0, 1, "RightTriangle", "Triangle(RightTriangle)", "Triangle-RightTriangle.jpg",
        "combomethodtrianglerighttriangle", 2);
    row(0, 2, "EquilateralTriangle", "Triangle(EquilateralTriangle)", "Triangle-EquilateralTriangle.jpg",
        "combomethodtriangleequilateraltriangle", 3);
    row(1, 0, "Rectangle", "Quadrilateral(Rectangle)", "Quadrilateral-Rectangle.jpg",
        "combomethodquadrilateralrectangle", 2);
    row(1, 1, "Rhombus", "Quadrilateral(Rhombus)", "Quadrilateral-Rhombus.jpg",
        "combomethodquadrilateralrhombus", 2);
    row(1, 2, "Square", "Quadrilateral(Square)", "Quadrilateral-Square.jpg", "combomethodquadrilateralsquare",
        4);
    row(1, 3, "Trapezium", "Quadrilateral(Trapezium)", "Quadrilateral-Trapezium.jpg",
        "combomethodquadrilateraltrapezium", 2);
    row(2, 0, "Circle", "Circle(Circle)", "Circle-Circle.jpg", "combomethodcirclecircle", 2);
    row(2, 1, "Sector", "Circle(Sector)", "Circle-Sector.jpg", "combomethodcirclesector", 1);
    row(3, 0, "Cuboid", "Cuboid(Cuboid)", "Cuboid-Cuboid.jpg", "combomethodcuboidcuboid", 1);
    row(3, 1, "Cube", "Cuboid(Cube)", "Cuboid-Cube.jpg", "combomethodcuboidcube", 1);
    row(4, 0, "Circular Cylinder", "Circular Cylinder", "Circular Cylinder.jpg",
        "combomethodcircularcylinder", 2);
    row(5, 0, "Circular Cone", "Circular Cone", "Circular Cone.jpg", "combomethodcircularcone", 5);
    row(6, 0, "Frustum of a Cone", "Frustum of a Cone", "Frustum of a Cone.jpg", "combomethodfrustumofacone",
        2);
    row(7, 0, "Sphere", "Sphere", "Sphere.jpg", "combomethodglobe", 2);
}

void TestCatalogue::kinds()
{
    QFETCH(int, family);
    QFETCH(int, kind);
    QFETCH(QString, entry);
    QFETCH(QString, title);
    QFETCH(QString, picture);
    QFETCH(QString, methodList);
    QFETCH(int, methodCount);

    const KindRow& row = kindRow(selectionAt(family, kind));
    QCOMPARE(row.entry, entry);
    QCOMPARE(kindTitle(selectionAt(family, kind, 1)), title);
    QCOMPARE(picturePath(family, kind), picture);
    QCOMPARE(row.methodList, methodList);
    QCOMPARE(int(row.methods.size()), methodCount);
    // Lists with a single entry do nothing when it is picked again.
    QCOMPARE(row.methodListHandlesSelection, methodCount > 1);
}

void TestCatalogue::tables()
{
    QStringList launchers, groups, lists;
    for (const FamilyRow& family : catalogue()) {
        launchers << family.launcher + '=' + family.launcherCaption;
        groups << family.group;
        lists << family.familyList + (family.familyListHandlesSelection ? "+" : "");
    }
    QCOMPARE(launchers,
             (QStringList{"Striangle=Triangle", "Squadrilateral=Quadrilateral", "Scircle=Circle",
                          "Scuboid=Cuboid", "Scircularcylinder=      Circular                Cylinder",
                          "Scircularcone=Circular Cone", "Sfrustumofacone=   Frustum of a              Cone",
                          "Sglobe=Sphere"}));
    QCOMPARE(groups.count("Plane Geometry"), 3);
    QCOMPARE(groups.mid(3).count("Solid Geometry"), 5);
    QCOMPARE(lists, (QStringList{"combotriangle+", "comboquadrilateral+", "combocircle+", "combocuboid+",
                                 "combocircularcylinder", "combocircularcone", "combofrustumofacone",
                                 "comboglobe"}));
    QCOMPARE(int(methodListNames().size()), 15);

    QCOMPARE(fieldInfo(Field::labelsquare).initialCaption, QStringLiteral("Square*"));
    QCOMPARE(fieldInfo(Field::labelsquare).tooltip(), QStringLiteral("Square"));
    QCOMPARE(fieldInfo(Field::Labelarclength).prefix, QStringLiteral("L="));
    QCOMPARE(fieldInfo(Field::labeldetermine).prefix, QString());
    QCOMPARE(fieldInfo(Field::labeldetermine).background, 12640511);
    QCOMPARE(fieldInfo(Field::labelgeneratrix).prefix, QStringLiteral("l="));
    for (int i = 0; i < fieldCount; ++i)
        QCOMPARE(int(fieldTable()[std::size_t(i)].field), i);
    for (int i = 0; i < captionCount; ++i)
        QCOMPARE(int(captionTable()[std::size_t(i)].caption), i);
    QCOMPARE(captionInfo(Caption::Label0bb).initialText, QStringLiteral("  Central        Angle"));
    QCOMPARE(captionInfo(Caption::label0anglea).left, 1680);
}

void TestCatalogue::linking_data()
{
    QTest::addColumn<Method>("method");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QList<int>>("textLinks");
    QTest::addColumn<QList<int>>("sqrLinks");

    QTest::newRow("equilateral sides")
        << Method::EquilateralTriangleBySides << 1 << QList<int>{0, 2} << QList<int>{0, 2};
    QTest::newRow("equilateral radius: text only")
        << Method::EquilateralTriangleByInscribedRadius << 0 << QList<int>{1, 2} << QList<int>{};
    QTest::newRow("equilateral slot 4 alone")
        << Method::EquilateralTriangleBySides << 3 << QList<int>{} << QList<int>{};
    QTest::newRow("plain triangle") << Method::TriangleBySides << 0 << QList<int>{} << QList<int>{};
    QTest::newRow("rectangle 1 with 3") << Method::RectangleBySides << 0 << QList<int>{2} << QList<int>{2};
    QTest::newRow("rectangle 4 with 2")
        << Method::RectangleBySideAndDiagonal << 3 << QList<int>{1} << QList<int>{1};
    QTest::newRow("square all four") << Method::SquareByInscribedRadius << 2 << QList<int>{0, 1, 3}
                                     << QList<int>{0, 1, 3};
    QTest::newRow("rhombus none") << Method::RhombusBySideAndHeight << 0 << QList<int>{} << QList<int>{};
    QTest::newRow("trapezium four sides 2 with 4")
        << Method::TrapeziumBySides << 1 << QList<int>{3} << QList<int>{3};
    QTest::newRow("trapezium by height none")
        << Method::TrapeziumByBasesAndHeight << 1 << QList<int>{} << QList<int>{};
    QTest::newRow("cube 1 2 3") << Method::CubeBySides << 2 << QList<int>{0, 1} << QList<int>{0, 1};
    QTest::newRow("cuboid none") << Method::CuboidBySides << 0 << QList<int>{} << QList<int>{};
    QTest::newRow("sphere none") << Method::SphereByRadius << 0 << QList<int>{} << QList<int>{};
}

void TestCatalogue::linking()
{
    QFETCH(Method, method);
    QFETCH(int, slot);
    QFETCH(QList<int>, textLinks);
    QFETCH(QList<int>, sqrLinks);
    QCOMPARE(toList(textLinkedSlots(selectionOf(method), slot)), textLinks);
    QCOMPARE(toList(sqrLinkedSlots(selectionOf(method), slot)), sqrLinks);
}

void TestCatalogue::keypadAndEditCaptions()
{
    QCOMPARE(keypadTarget(selectionOf(Method::SectorByRadiusAndAngle), 1), 0);
    QCOMPARE(keypadTarget(selectionOf(Method::CircleByDiameter), 3), 0);
    QCOMPARE(keypadTarget(selectionOf(Method::SphereByRadius), 2), 0);
    QCOMPARE(keypadTarget(selectionOf(Method::TriangleBySides), 2), 2);
    QCOMPARE(keypadTarget(selectionOf(Method::CircularCylinderByRadius), 1), 1);

    const EditCaptions third = editCaptions(2);
    QCOMPARE(third.cut, QStringLiteral("Cut-text(3)(&T)"));
    QCOMPARE(third.copy, QStringLiteral("Copy-text(3)(&C)"));
    QCOMPARE(third.paste, QStringLiteral("Paste-text(3)(&P)"));
    QCOMPARE(third.remove, QStringLiteral("Delete-text(3)(&D)"));
    QCOMPARE(editCaptions(0).cut, QStringLiteral("Cut-text(1)(&T)"));
}

// Every named kind stands at its place, and every place of the catalogue has
// exactly one name, in catalogue order.
void TestCatalogue::namedKindsMatchTheirRows()
{
    QStringList seen;
    int count = 0;
    for (int f = 0; f < familyCount; ++f) {
        for (int k = 0; k < int(catalogue()[size_t(f)].kinds.size()); ++k) {
            const Kind kind = selectionAt(f, k).kind;
            QCOMPARE(int(kind), count);
            const KindPlace place = placeOf(kind);
            QCOMPARE(place.family, f);
            QCOMPARE(place.kind, k);
            QCOMPARE(&kindRow(kind), &catalogue()[size_t(f)].kinds[size_t(k)]);
            seen << kindRow(kind).picture;
            ++count;
        }
    }
    QCOMPARE(count, kindCount);
    // Methods are named in catalogue order too.
    int methods = 0;
    for (int f = 0; f < familyCount; ++f)
        for (int k = 0; k < int(catalogue()[size_t(f)].kinds.size()); ++k)
            for (int m = 0; m < int(catalogue()[size_t(f)].kinds[size_t(k)].methods.size()); ++m) {
                const Selection selection = selectionAt(f, k, m);
                QCOMPARE(int(selection.method), methods++);
                // A method knows its kind and its place in the lists.
                QCOMPARE(selectionOf(selection.method), selection);
                QVERIFY(validSelection(selection));
                const SelectionPlace place = placeOf(selection);
                QCOMPARE(QList<int>({place.family, place.kind, place.method}), QList<int>({f, k, m}));
            }
    QCOMPARE(methods, int(Method::SphereByDiameter) + 1);
    // A method of another kind is no selection; its rows are the kind's first.
    const Selection mismatched{Kind::Circle, Method::TriangleBySides};
    QVERIFY(!validSelection(mismatched));
    QCOMPARE(methodRow(mismatched).id, Method::CircleByRadius);
    QCOMPARE(placeOf(mismatched).family, family::Circle);
    QCOMPARE(kindRow(Kind::Rhombus).title, QStringLiteral("Quadrilateral(Rhombus)"));
    QCOMPARE(picturePath(Kind::Sphere), QStringLiteral("\\Data\\Image\\Shape\\Sphere.jpg"));
    seen.removeDuplicates();
    QCOMPARE(seen.size(), kindCount);
}

QTEST_APPLESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
