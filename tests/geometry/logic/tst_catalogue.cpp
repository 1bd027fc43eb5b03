// The figure catalogue (slots, captions, result rows, notes, titles,
// pictures), linked slots, the keypad target and the Edit captions.
#include "geometry/logic/catalogue.h"
#include "geometry/logic/slots.h"

#include <QtTest>
#include <set>

using namespace geometry;

// Registers Method so it can serve as a data column in captionsAwayFromTheirEntry and linking.
Q_DECLARE_METATYPE(geometry::Method)

namespace {

// "Label0a:Side a@1275/14.25" for every visible slot caption.
QStringList slotCaptionTexts(const MethodRow& row)
{
    // Each entry has the form "name:text@top/pointSize". captionInfo supplies the caption's object
    // name, and the two later args fill %3 and %4.
    QStringList list;
    for (const SlotCaption& slot : row.slotCaptions)
        list << QStringLiteral("%1:%2@%3/%4")
                    .arg(captionInfo(slot.caption).name, slot.text)
                    .arg(slot.top)
                    .arg(slot.pointSize);
    return list;
}

// Copies the std::vector into a QList so that QCOMPARE can compare it with the data column and
// print it on failure.
QList<int> toList(const std::vector<int>& slots_)
{
    return QList<int>(slots_.begin(), slots_.end());
}

} // namespace

// Checks the catalogue tables and the lookups built on them. The rows are taken directly from
// catalogue() and from the selection helpers.
class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    void methodRowsAgree();
    void captionsAwayFromTheirEntry_data();
    void captionsAwayFromTheirEntry();
    void kinds_data();
    void kinds();
    void tables();
    void namedKindsMatchTheirRows();
    void linking_data();
    void linking();
    void keypadAndEditCaptions();
};

// Facts every method row keeps, whatever its values: what the window shows,
// the card repeats and the lists tell apart must agree with each other.
void TestCatalogue::methodRowsAgree()
{
    // A family counts as solid only when its group text is exactly "Solid Geometry".
    for (const FamilyRow& family : catalogue()) {
        const bool solid = family.group == QStringLiteral("Solid Geometry");
        for (const KindRow& kind : family.kinds) {
            QStringList entries;
            for (const MethodRow& row : kind.methods) {
                // The message is "kind entry: method entry", for example "Triangle: Side a ; Side
                // b ; Side c".
                const QByteArray where = (kind.entry + QStringLiteral(": ") + row.entry).toUtf8();
                entries << row.entry;
                // One to four slots, captions top to bottom, each caption label once.
                QVERIFY2(row.slotCount() >= 1 && row.slotCount() <= 4, where.constData());
                // Collects the captions seen so far, so a caption that repeats within one method
                // fails. Each top must be strictly greater than the previous one.
                QList<Caption> captions;
                for (int i = 0; i < row.slotCount(); ++i) {
                    const SlotCaption& slot = row.slotCaptions[size_t(i)];
                    QVERIFY2(!captions.contains(slot.caption), where.constData());
                    captions << slot.caption;
                    if (i > 0)
                        QVERIFY2(slot.top > row.slotCaptions[size_t(i - 1)].top, where.constData());
                }
                // The list entry names the slots by their captions, in order (the
                // trapezium's second caption reads "Side c" for the base b).
                const QStringList parts = row.entry.split(QStringLiteral(" ; "));
                QCOMPARE(parts.size(), row.slotCount());
                for (int i = 0; i < row.slotCount(); ++i)
                    if (!(row.id == Method::TrapeziumByBasesAndHeight && i == 1))
                        QCOMPARE(row.slotCaptions[size_t(i)].text.simplified(), parts[i]);
                // Results: one to four different fields, areas or volumes first.
                QList<Field> results(row.results.begin(), row.results.end());
                QVERIFY2(!results.isEmpty() && results.size() <= 4, where.constData());
                QCOMPARE(std::set<Field>(results.begin(), results.end()).size(), size_t(results.size()));
                // Solids must begin with volume then surface area, and plane figures with the area
                // field labelsquare.
                if (solid)
                    QVERIFY2(results.mid(0, 2) == (QList<Field>{Field::labelvolume, Field::labelsurfacearea}),
                             where.constData());
                else
                    QVERIFY2(results.first() == Field::labelsquare, where.constData());
                // The card names a value for each slot and lists only results the panel shows.
                QCOMPARE(row.card.inputs.size(), row.slotCount());
                for (const QString& input : row.card.inputs)
                    QVERIFY2(input.endsWith(u'='), where.constData());
                for (const CardResult& result : row.card.results)
                    QVERIFY2(results.contains(result.field), where.constData());
                // A card that echoes the determination caption needs labeldetermine among the
                // panel's results.
                if (row.card.determination == CardDetermination::Caption)
                    QVERIFY2(results.contains(Field::labeldetermine), where.constData());
                // A link joins two or more of the four slots (hidden ones too: the
                // equilateral triangle's radius fills the sides behind it), each once.
                for (const std::vector<int>& group : row.links.groups) {
                    QVERIFY2(group.size() >= 2, where.constData());
                    // Comparing the set size with the group size rejects a slot listed twice in
                    // the same group.
                    QCOMPARE(std::set<int>(group.begin(), group.end()).size(), group.size());
                    for (int slot : group)
                        QVERIFY2(slot >= 0 && slot < 4, where.constData());
                }
                // The note is optional, but when present it must not be empty.
                if (row.note)
                    QVERIFY2(!row.note->isEmpty(), where.constData());
                // Only the rectangle's four-sides note depends on how the method was reached.
                QCOMPARE(row.noteHiddenOnMethodChoice, row.id == Method::RectangleBySides);
            }
            // A kind's methods are told apart in its list.
            QCOMPARE(QSet<QString>(entries.begin(), entries.end()).size(), entries.size());
        }
    }
}

// Where a slot's caption is not what the list entry calls it, or stands
// lower than its place: the table cannot say whether it is meant.
void TestCatalogue::captionsAwayFromTheirEntry_data()
{
    // Each row gives a method and its expected slot captions in the slotCaptionTexts format.
    QTest::addColumn<Method>("method");
    QTest::addColumn<QStringList>("slotCaptions");

    // The second base is held by caption Label0c, whose text is "Side c", and which sits at top
    // 1920.
    QTest::newRow("trapezium: b under the caption c")
        << Method::TrapeziumByBasesAndHeight
        << QStringList{"Label0a:Side a@1275/14.25", "Label0c:Side c@1920/14.25", "label0h:Side h@2520/14.25"};
    // Angle A uses the label0angleb caption object in the second row.
    QTest::newRow("right triangle: A in B's place")
        << Method::RightTriangleBySideAndAngle
        << QStringList{"Label0a:Side a@1275/14.25", "label0angleb:A@1920/14.25"};
    // The sector's captions use point sizes 14 and 9, and the angle caption keeps its inner
    // spaces.
    QTest::newRow("sector: the angle's spaced caption")
        << Method::SectorByRadiusAndAngle
        << QStringList{"Rradius:Radius@1320/14", "Label0bb:  Central        Angle@1815/9"};
    // The generatrix sits at 2000 in 9 point, below the usual second-row top of 1920.
    QTest::newRow("cone: generatrix below the second row")
        << Method::CircularConeByHeightAndGeneratrix
        << QStringList{"label0height:Height@1320/14.25", "label0generatrix:Generatrix@2000/9"};
    // The third-row generatrix sits at 2600 rather than 2520.
    QTest::newRow("frustum: the third row's generatrix")
        << Method::FrustumOfAConeByGeneratrix
        << QStringList{"Label0r1:Side r@1320/14.25", "Label0r2:Side R@1920/14.25",
                       "label0generatrix:Generatrix@2600/9"};
}

// Comparing the whole formatted list checks the order, object, text, top and size of every slot in
// one step.
void TestCatalogue::captionsAwayFromTheirEntry()
{
    QFETCH(Method, method);
    QFETCH(QStringList, slotCaptions);
    QCOMPARE(slotCaptionTexts(methodRow(selectionOf(method))), slotCaptions);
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

    // The lambda names each row by its entry and prefixes the picture with the shape folder path.
    const auto row = [](int f, int k, const char* entry, const char* title, const char* picture,
                        const char* methodList, int methodCount) {
        QTest::newRow(entry) << f << k << QString(entry) << QString(title)
                             << QStringLiteral("\\Data\\Image\\Shape\\") + picture << QString(methodList)
                             << methodCount;
    };
    // Family and kind indices follow catalogue order: triangles, quadrilaterals, circles, cuboids,
    // then one kind each for the cylinder, cone, frustum and sphere.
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

    // The two-argument selectionAt selects a kind, and its row is compared field by field.
    const KindRow& row = kindRow(selectionAt(family, kind));
    QCOMPARE(row.entry, entry);
    QCOMPARE(kindTitle(selectionAt(family, kind, 1)), title);
    QCOMPARE(picturePath(family, kind), picture);
    QCOMPARE(row.methodList, methodList);
    QCOMPARE(int(row.methods.size()), methodCount);
    // Lists with a single entry do nothing when it is picked again.
    QCOMPARE(row.methodListHandlesSelection, methodCount > 1);
}

// Checks the family table, the field and caption tables, and a few of their entries.
void TestCatalogue::tables()
{
    QStringList launchers, groups, lists;
    for (const FamilyRow& family : catalogue()) {
        // Launchers are recorded as "name=caption". The cylinder and frustum captions keep their
        // padding spaces.
        launchers << family.launcher + '=' + family.launcherCaption;
        groups << family.group;
        // A "+" marks families whose list handles selection, which in the expected list are the
        // first four families, the ones with more than one kind.
        lists << family.familyList + (family.familyListHandlesSelection ? "+" : "");
    }
    QCOMPARE(launchers,
             (QStringList{"Striangle=Triangle", "Squadrilateral=Quadrilateral", "Scircle=Circle",
                          "Scuboid=Cuboid", "Scircularcylinder=      Circular                Cylinder",
                          "Scircularcone=Circular Cone", "Sfrustumofacone=   Frustum of a              Cone",
                          "Sglobe=Sphere"}));
    // There are three plane families in all, and every family from index 3 onward is solid, so the
    // first three are the plane ones.
    QCOMPARE(groups.count("Plane Geometry"), 3);
    QCOMPARE(groups.mid(3).count("Solid Geometry"), 5);
    QCOMPARE(lists, (QStringList{"combotriangle+", "comboquadrilateral+", "combocircle+", "combocuboid+",
                                 "combocircularcylinder", "combocircularcone", "combofrustumofacone",
                                 "comboglobe"}));
    // There are 15 method lists, one for each kind listed in kinds_data.
    QCOMPARE(int(methodListNames().size()), 15);

    // For labelsquare, the tooltip is the initial caption without its trailing '*'.
    QCOMPARE(fieldInfo(Field::labelsquare).initialCaption, QStringLiteral("Square*"));
    QCOMPARE(fieldInfo(Field::labelsquare).tooltip(), QStringLiteral("Square"));
    // Arc length and generatrix values carry a letter prefix, while the determination value has
    // none.
    QCOMPARE(fieldInfo(Field::Labelarclength).prefix, QStringLiteral("L="));
    QCOMPARE(fieldInfo(Field::labeldetermine).prefix, QString());
    QCOMPARE(fieldInfo(Field::labeldetermine).background, 12640511);
    QCOMPARE(fieldInfo(Field::labelgeneratrix).prefix, QStringLiteral("l="));
    // Entry i of each table describes enum value i, so the tables can be indexed directly by enum.
    for (int i = 0; i < fieldCount; ++i)
        QCOMPARE(int(fieldTable()[std::size_t(i)].field), i);
    for (int i = 0; i < captionCount; ++i)
        QCOMPARE(int(captionTable()[std::size_t(i)].caption), i);
    // The initial caption text keeps its padding exactly as stored.
    QCOMPARE(captionInfo(Caption::Label0bb).initialText, QStringLiteral("  Central        Angle"));
    QCOMPARE(captionInfo(Caption::label0anglea).left, 1680);
}

void TestCatalogue::linking_data()
{
    // textLinkedSlots and sqrLinkedSlots list the other slots that follow a slot, excluding the
    // slot itself, in ascending order.
    QTest::addColumn<Method>("method");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QList<int>>("textLinks");
    QTest::addColumn<QList<int>>("sqrLinks");

    QTest::newRow("equilateral sides")
        << Method::EquilateralTriangleBySides << 1 << QList<int>{0, 2} << QList<int>{0, 2};
    // The radius's text is copied to the hidden sides, but its Sqr flag is not.
    QTest::newRow("equilateral radius: text only")
        << Method::EquilateralTriangleByInscribedRadius << 0 << QList<int>{1, 2} << QList<int>{};
    // The fourth slot belongs to no link group, so it has no partners.
    QTest::newRow("equilateral slot 4 alone")
        << Method::EquilateralTriangleBySides << 3 << QList<int>{} << QList<int>{};
    QTest::newRow("plain triangle") << Method::TriangleBySides << 0 << QList<int>{} << QList<int>{};
    // Slot 0 is linked to slot 2, and slot 3 is linked to slot 1.
    QTest::newRow("rectangle 1 with 3") << Method::RectangleBySides << 0 << QList<int>{2} << QList<int>{2};
    QTest::newRow("rectangle 4 with 2")
        << Method::RectangleBySideAndDiagonal << 3 << QList<int>{1} << QList<int>{1};
    // Any one of the square's four slots lists the other three.
    QTest::newRow("square all four") << Method::SquareByInscribedRadius << 2 << QList<int>{0, 1, 3}
                                     << QList<int>{0, 1, 3};
    QTest::newRow("rhombus none") << Method::RhombusBySideAndHeight << 0 << QList<int>{} << QList<int>{};
    QTest::newRow("trapezium four sides 2 with 4")
        << Method::TrapeziumBySides << 1 << QList<int>{3} << QList<int>{3};
    QTest::newRow("trapezium by height none")
        << Method::TrapeziumByBasesAndHeight << 1 << QList<int>{} << QList<int>{};
    // The cube's three slots all follow one another.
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

// Checks keypad redirection and the Edit menu captions.
void TestCatalogue::keypadAndEditCaptions()
{
    // These slots send keypad input to slot 0: the sector's second slot, and slots past the single
    // slot of the circle and sphere methods. The triangle and cylinder keep the slot asked for.
    QCOMPARE(keypadTarget(selectionOf(Method::SectorByRadiusAndAngle), 1), 0);
    QCOMPARE(keypadTarget(selectionOf(Method::CircleByDiameter), 3), 0);
    QCOMPARE(keypadTarget(selectionOf(Method::SphereByRadius), 2), 0);
    QCOMPARE(keypadTarget(selectionOf(Method::TriangleBySides), 2), 2);
    QCOMPARE(keypadTarget(selectionOf(Method::CircularCylinderByRadius), 1), 1);

    // The index is zero-based but the caption number is one-based, so index 2 reads "(3)". Each
    // action keeps its own accelerator.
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
    // Kind values must count up from 0 in catalogue order, and placeOf must return the same family
    // and kind indices.
    for (int f = 0; f < familyCount; ++f) {
        for (int k = 0; k < int(catalogue()[size_t(f)].kinds.size()); ++k) {
            const Kind kind = selectionAt(f, k).kind;
            QCOMPARE(int(kind), count);
            const KindPlace place = placeOf(kind);
            QCOMPARE(place.family, f);
            QCOMPARE(place.kind, k);
            // kindRow must return a reference into the catalogue itself, not a copy.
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
    // These are the overloads that take a Kind directly instead of indices.
    QCOMPARE(kindRow(Kind::Rhombus).title, QStringLiteral("Quadrilateral(Rhombus)"));
    QCOMPARE(picturePath(Kind::Sphere), QStringLiteral("\\Data\\Image\\Shape\\Sphere.jpg"));
    // After duplicates are removed, the count still equals kindCount, so every kind has its own
    // picture.
    seen.removeDuplicates();
    QCOMPARE(seen.size(), kindCount);
}

// Runs the tests without an application object. The moc include is needed because TestCatalogue is
// declared in this .cpp.
QTEST_APPLESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
