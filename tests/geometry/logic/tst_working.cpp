// The working of a calculation: written by the rules as they compute, so
// every value line ends with the number its field shows; refusals name the
// test that failed; exact forms where π enters over whole numbers; units.
#include "geometry/logic/calculation.h"
#include "geometry/logic/card.h"
#include "geometry/logic/panelstate.h"
#include "geometry/logic/working.h"

#include <QtTest>

using namespace geometry;

// Method must be declared as a metatype before it can serve as a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(Method)

namespace {

// Fills the first four slots from the texts in order, each with its flag set to false; extra texts
// are ignored and slots without a text keep their default value.
SlotInputs inputsFrom(const QStringList& texts)
{
    SlotInputs inputs;
    for (int i = 0; i < texts.size() && i < 4; ++i)
        inputs[std::size_t(i)] = {texts[i], false};
    return inputs;
}

// Runs the calculation for the method's selection and renders its working as text lines; with the
// default Unit::None, numbers are written without units.
QStringList linesOf(Method method, const QStringList& texts, Unit unit = Unit::None)
{
    return workingLines(calculateWithWorking(selectionOf(method), inputsFrom(texts)).working, unit);
}

// Ordinary values that make a figure of every method.
QStringList goodValues(Method method)
{
    // The values pass each method's tests: the rectangle's side 3 is shorter than its diagonal 5,
    // the cone's generatrix 5 exceeds 6 ÷ 2, and the frustum's r = 1 is below R = 2.
    switch (method) {
    case Method::TriangleByAngleA:
        return {"60", "2", "3"};
    case Method::TriangleByAngleB:
        return {"2", "120", "3"};
    case Method::TriangleByAngleC:
        return {"2", "3", "90"};
    case Method::RightTriangleBySideAndAngle:
        return {"3", "30"};
    case Method::RectangleBySideAndDiagonal:
        return {"3", "5"};
    case Method::TrapeziumBySides:
        return {"10", "5", "4", "5"};
    case Method::SectorByRadiusAndAngle:
        return {"2", "90"};
    case Method::CircularConeByRadiusAndGeneratrix:
    case Method::CircularConeByHeightAndGeneratrix:
        return {"3", "5"};
    case Method::CircularConeByDiameterAndGeneratrix:
        return {"6", "5"};
    case Method::FrustumOfAConeByHeight:
    case Method::FrustumOfAConeByGeneratrix:
        return {"1", "2", "3"};
    // Every other method gets four values, whether or not it uses all of them.
    default:
        return {"3", "4", "5", "6"};
    }
}

} // namespace

class TestWorking : public QObject {
    Q_OBJECT
private slots:
    void everyFieldsLineEndsWithItsNumber_data();
    void everyFieldsLineEndsWithItsNumber();
    void rightTriangleThreeFourFive();
    void refusalsNameTheFailingTest_data();
    void refusalsNameTheFailingTest();
    void stepThatCannotBeComputedSaysWhy();
    void exactForms_data();
    void exactForms();
    void units_data();
    void units();
    void cardLinesCarryTheUnit();
};

void TestWorking::everyFieldsLineEndsWithItsNumber_data()
{
    QTest::addColumn<Method>("method");
    QTest::addColumn<QStringList>("texts");
    // Walks every family, kind and method in the catalogue and adds two rows per method, each
    // named by the kind's entry and the method's entry.
    for (int f = 0; f < familyCount; ++f)
        for (const KindRow& kind : catalogue()[std::size_t(f)].kinds)
            for (const MethodRow& method : kind.methods) {
                const QString name = kind.entry + QStringLiteral(": ") + method.entry;
                QTest::newRow(qPrintable(name)) << method.id << goodValues(method.id);
                // The fixed values {7, 2.5, 11, 1} need not make a figure; for them the test still
                // requires the working to agree with the fields and the refusal to agree with the
                // title.
                QTest::newRow(qPrintable(name + QStringLiteral(" (other values)")))
                    << method.id << QStringList{"7", "2.5", "11", "1"};
            }
}

// State: every kind and method with values that make a figure, and others.
// Action: calculate. Expected: for each field the rules set, the working's
// last line for it ends with the field's number text, and the working's last
// value line is the last field set.
void TestWorking::everyFieldsLineEndsWithItsNumber()
{
    QFETCH(Method, method);
    QFETCH(QStringList, texts);
    const Selection selection = selectionOf(method);
    PanelState state(selection, inputsFrom(texts));
    // calculate must run before the working, the fields and showsResult are read.
    state.calculate();
    const Working& working = state.working();
    // The working must be marked as calculated even when the figure is refused.
    QVERIFY(working.calculated);
    int fieldsSet = 0;
    for (const FieldInfo& info : fieldTable()) {
        // Fields with no result are skipped, and so is labeldetermine.
        if (!state.showsResult(info.field) || info.field == Field::labeldetermine)
            continue;
        ++fieldsSet;
        const WorkingLine* last = nullptr;
        // Only the last value line for the field is kept, since the field shows the last value the
        // rules wrote for it.
        for (const WorkingLine& line : working.lines)
            if (line.field == info.field && line.kind == WorkingLine::Kind::Value)
                last = &line;
        QVERIFY2(last, qPrintable(info.name));
        // The field's prefix is cut off to leave the number; for example, "S=6" with prefix "S="
        // leaves "6".
        const QString number = state.field(info.field).mid(info.prefix.size());
        QCOMPARE(last->value, number);
        // The line must end with a blank and then the number, so "… = 6" passes for 6 while "… =
        // 16" does not.
        QVERIFY2(renderLine(*last, Unit::None).endsWith(QStringLiteral(" ") + number),
                 qPrintable(renderLine(*last, Unit::None)));
    }
    // The last line of a figure that stands is a result (or its determination).
    if (!state.title().isEmpty() && fieldsSet > 0 && !working.refused) {
        const QStringList lines = workingLines(working, Unit::None);
        const WorkingLine& last = working.lines.back();
        QVERIFY2(last.kind == WorkingLine::Kind::Value || last.kind == WorkingLine::Kind::Determination,
                 qPrintable(lines.join('\n')));
        // The field on a line is optional; a value line with no field is accepted without
        // comparing its number.
        if (last.kind == WorkingLine::Kind::Value && last.field)
            QVERIFY(
                lines.last().endsWith(state.field(*last.field).mid(fieldInfo(*last.field).prefix.size())));
    }
    // Refusal must match the title exactly: a title such as "Not a …" goes with a refused working,
    // and any other title with one that stands.
    QCOMPARE(working.refused, state.title().startsWith(QStringLiteral("Not")));
}

void TestWorking::rightTriangleThreeFourFive()
{
    const QStringList lines = linesOf(Method::TriangleBySides, {"3", "4", "5"});
    // By Heron's formula, p = 6 and S = √(6 × 3 × 2 × 1) = √36 = 6; since 9 + 16 = 25, the
    // determination line comes last.
    const QStringList expected = {
        "Triangle: Side a ; Side b ; Side c",
        "Given: a = 3, b = 4, c = 5",
        "p = (a + b + c) ÷ 2 = (3 + 4 + 5) ÷ 2 = 6",
        "S = √(p(p − a)(p − b)(p − c)) = √(6 × 3 × 2 × 1) = 6",
        "C = a + b + c = 3 + 4 + 5 = 12",
        "3² + 4² = 5², so a right triangle",
    };
    QCOMPARE(lines, expected);
    // The working is computed again so the determination can be checked as a value and not only as
    // text.
    const Working working =
        calculateWithWorking(selectionOf(Method::TriangleBySides), inputsFrom({"3", "4", "5"})).working;
    QCOMPARE(working.determination, std::optional<Kind>(Kind::RightTriangle));
    QVERIFY(!working.refused);
}

void TestWorking::refusalsNameTheFailingTest_data()
{
    QTest::addColumn<Method>("method");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("test");
    QTest::newRow("triangle 1 1 3") << Method::TriangleBySides << QStringList{"1", "1", "3"}
                                    << "a + b > c fails: 1 + 1 > 3 is false";
    // A zero side is caught by the triangle inequality 2 + 0 > 2, not by a separate test that the
    // side is positive.
    QTest::newRow("triangle side 0") << Method::TriangleBySides << QStringList{"2", "0", "2"}
                                     << "a + b > c fails: 2 + 0 > 2 is false";
    QTest::newRow("angle 180") << Method::TriangleByAngleA << QStringList{"180", "2", "3"}
                               << "A ≥ 180 holds: 180 ≥ 180";
    QTest::newRow("rectangle diagonal too short")
        << Method::RectangleBySideAndDiagonal << QStringList{"5", "5"} << "a < d fails: 5 < 5 is false";
    QTest::newRow("sector 361") << Method::SectorByRadiusAndAngle << QStringList{"2", "361"}
                                << "θ ≤ 360 fails: 361 ≤ 360 is false";
    // The generatrix 3 equals the radius 6 ÷ 2, so the cone is refused.
    QTest::newRow("cone diameter 6 generatrix 3") << Method::CircularConeByDiameterAndGeneratrix
                                                  << QStringList{"6", "3"} << "l ≤ d ÷ 2 holds: 3 ≤ 6 ÷ 2";
    QTest::newRow("frustum r above R")
        << Method::FrustumOfAConeByHeight << QStringList{"2", "1", "1"} << "r < R fails: 2 < 1 is false";
    QTest::newRow("sphere 0") << Method::SphereByDiameter << QStringList{"0"}
                              << "d > 0 fails: 0 > 0 is false";
}

void TestWorking::refusalsNameTheFailingTest()
{
    QFETCH(Method, method);
    QFETCH(QStringList, texts);
    QFETCH(QString, test);
    const QStringList lines = linesOf(method, texts);
    // contains compares whole lines, so the test text must match a line exactly.
    QVERIFY2(lines.contains(test), qPrintable(lines.join('\n')));
    // The refusal stands last, with the kind's failure title.
    QVERIFY2(lines.last().startsWith(QStringLiteral("So it is not a")), qPrintable(lines.last()));
    // The last line must end with the kind's refusal text from its catalogue row.
    QVERIFY(lines.last().endsWith(kindRow(selectionOf(method)).refusal));
}

// A frustum by a generatrix too short for its radii: the volume's root fails,
// the working says why and that the field keeps its text; the others stand.
void TestWorking::stepThatCannotBeComputedSaysWhy()
{
    // With r = 1, R = 4 and l = 2, the value under the root is 2² − (4 − 1)² = 4 − 9 = −5.
    const QStringList lines = linesOf(Method::FrustumOfAConeByGeneratrix, {"1", "4", "2"});
    QVERIFY2(lines.contains(
                 "h = √(l² − (R − r)²) = √(2² − (4 − 1)²) cannot be computed (square root of a negative "
                 "number)"),
             qPrintable(lines.join('\n')));
    QVERIFY(
        lines.contains("V cannot be computed (square root of a negative number); the field keeps its text"));
    // The base area needs only R, so it still comes out as π × 4² = 16π.
    QVERIFY2(lines.contains("s = π R² = π × 4² = 16π ≈ 50.2654824574366"),
             qPrintable(lines.join(QLatin1Char('\n'))));
}

void TestWorking::exactForms_data()
{
    QTest::addColumn<Method>("method");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("line");
    // The whole coefficient of π is written first, then the decimal value to 15 significant
    // digits.
    QTest::newRow("circle area") << Method::CircleByRadius << QStringList{"2"}
                                 << "S = π r² = π × 2² = 4π ≈ 12.5663706143592";
    QTest::newRow("circle by diameter") << Method::CircleByDiameter << QStringList{"4"}
                                        << "S = π(d ÷ 2)² = π × (4 ÷ 2)² = 4π ≈ 12.5663706143592";
    // 90 × 2² ÷ 360 = 1, so the exact form is a bare π.
    QTest::newRow("sector area") << Method::SectorByRadiusAndAngle << QStringList{"2", "90"}
                                 << "S = θ π r² ÷ 360 = 90 × π × 2² ÷ 360 = π ≈ 3.14159265358979";
    // The arc 90 × π × 2 ÷ 180 = π is exact, and the two radii add a whole 4, giving π + 4.
    QTest::newRow("sector perimeter") << Method::SectorByRadiusAndAngle << QStringList{"2", "90"}
                                      << "C = θ π r ÷ 180 + r + r = 90 × π × 2 ÷ 180 + 2 + 2 = π + 4 ≈ "
                                         "7.14159265358979";
    QTest::newRow("cylinder surface") << Method::CircularCylinderByRadius << QStringList{"1", "1"}
                                      << "S = 2π r(r + h) = 2 × π × 1 × (1 + 1) = 4π ≈ 12.5663706143592";
    QTest::newRow("cone volume") << Method::CircularConeByRadiusAndHeight << QStringList{"3", "4"}
                                 << "V = π r² h ÷ 3 = π × 3² × 4 ÷ 3 = 12π ≈ 37.6991118430775";
    // √(9 + 16) = 5 is whole, so the form stays exact: 3 × (3 + 5) = 24, giving 24π.
    QTest::newRow("cone surface through a whole root")
        << Method::CircularConeByRadiusAndHeight << QStringList{"3", "4"}
        << "S = π r(r + √(r² + h²)) = π × 3 × (3 + √(3² + 4²)) = 24π ≈ 75.398223686155";
    QTest::newRow("sphere volume") << Method::SphereByRadius << QStringList{"3"}
                                   << "V = 4/3 π r³ = 4/3 × π × 3³ = 36π ≈ 113.097335529232";
    // 4/3 × 1³ is not whole, so the coefficient is written as the fraction 4π/3.
    QTest::newRow("sphere of radius 1") << Method::SphereByRadius << QStringList{"1"}
                                        << "V = 4/3 π r³ = 4/3 × π × 1³ = 4π/3 ≈ 4.18879020478639";
}

void TestWorking::exactForms()
{
    QFETCH(Method, method);
    QFETCH(QStringList, texts);
    QFETCH(QString, line);
    const QStringList lines = linesOf(method, texts);
    QVERIFY2(lines.contains(line), qPrintable(lines.join('\n')));
}

void TestWorking::units_data()
{
    QTest::addColumn<Method>("method");
    QTest::addColumn<QStringList>("texts");
    // The unit is stored as an int and turned back into a Unit in units(), since only Method is
    // declared as a metatype here.
    QTest::addColumn<int>("unit");
    QTest::addColumn<QStringList>("expected"); // line starts with the first part and ends with the second
    QTest::newRow("triangle in cm") << Method::TriangleBySides << QStringList{"3", "4", "5"}
                                    << int(Unit::Centimetre)
                                    << QStringList{"Given: a = 3 cm, b = 4 cm, c = 5 cm", "S = ", " = 6 cm²",
                                                   "C = ", " = 12 cm"};
    // With r = 3, both V = 4/3 × 27 × π and S = 4 × 9 × π come to 36π, so only the unit tells the
    // two lines apart.
    QTest::newRow("sphere in m") << Method::SphereByRadius << QStringList{"3"} << int(Unit::Metre)
                                 << QStringList{"Given: r = 3 m", "V = ", "113.097335529232 m³",
                                                "S = ", "113.097335529232 m²"};
    // The angle keeps its degree sign while lengths take inches; the arc is 90 × π × 2 ÷ 180 = π.
    QTest::newRow("sector angle keeps degrees")
        << Method::SectorByRadiusAndAngle << QStringList{"2", "90"} << int(Unit::Inch)
        << QStringList{"Given: r = 2 in, θ = 90°", "L = ", "3.14159265358979 in"};
    QTest::newRow("no unit") << Method::CuboidBySides << QStringList{"2", "3", "4"} << int(Unit::None)
                             << QStringList{"Given: a = 2, b = 3, h = 4", "V = ", " = 24"};
}

void TestWorking::units()
{
    QFETCH(Method, method);
    QFETCH(QStringList, texts);
    QFETCH(int, unit);
    QFETCH(QStringList, expected);
    const QStringList lines = linesOf(method, texts, Unit(unit));
    QVERIFY2(lines.contains(expected.first()), qPrintable(lines.join('\n')));
    // After the first entry, the expected list is read in pairs of start and end; a last entry
    // without a partner is never checked.
    for (int i = 1; i + 1 < expected.size(); i += 2) {
        const auto found = std::find_if(lines.begin(), lines.end(), [&](const QString& line) {
            return line.startsWith(expected[i]) && line.endsWith(expected[i + 1]);
        });
        QVERIFY2(found != lines.end(),
                 qPrintable(expected[i] + "…" + expected[i + 1] + "\n" + lines.join('\n')));
    }
}

// The saved card carries the unit only when one is chosen.
void TestWorking::cardLinesCarryTheUnit()
{
    PanelState state(selectionOf(Method::TriangleBySides), inputsFrom({"3", "4", "5"}));
    state.calculate();
    // cardInput() without a unit gives values with no suffix.
    const Card plain = buildCard(state.cardInput());
    QCOMPARE(plain.inputs, (QStringList{"Side a=3", "Side b=4", "Side c=5"}));
    // The card's results come in this order: the area, then the perimeter, then the determined
    // kind.
    QCOMPARE(plain.results[0].value, QStringLiteral("S=6"));
    const Card inCm = buildCard(state.cardInput(Unit::Centimetre));
    QCOMPARE(inCm.inputs, (QStringList{"Side a=3 cm", "Side b=4 cm", "Side c=5 cm"}));
    QCOMPARE(inCm.results[0].value, QStringLiteral("S=6 cm²"));
    QCOMPARE(inCm.results[1].value, QStringLiteral("C=12 cm"));
    QCOMPARE(inCm.results[2].value, QStringLiteral("RightTriangle")); // a kind has no unit
    // The picture does not depend on the chosen unit.
    QCOMPARE(inCm.picture, plain.picture);
}

QTEST_APPLESS_MAIN(TestWorking)
#include "tst_working.moc"
