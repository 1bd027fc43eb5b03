// The regular polygon calculator: (sides, side length) to title, perimeter and angle sum.
#include "geometry/logic/polygon.h"

#include <QTest>

using geometry::PolygonTexts;

namespace {
const QString regular = QStringLiteral("Regular Polygon");
const QString refused = QStringLiteral("Not a Regular Polygon");
// The starred captions are what a field shows when its step gives no result, and what a refusal
// sets both fields back to.
const QString noPerimeter = QStringLiteral("Circumference*");
const QString noAngleSum = QStringLiteral("Sum of Inner Angles*");
} // namespace

class PolygonTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void calculate_data();
    void calculate();
    void failedStepsKeepWhatWasShown();
};

// The first two columns are the texts typed for sides and side length; the last three are the
// texts expected in the title, perimeter and angle-sum fields.
void PolygonTest::calculate_data()
{
    QTest::addColumn<QString>("sides");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("circumference");
    QTest::addColumn<QString>("angleSum");

    // clang-format off
    QTest::newRow("pentagon of side 2") << "5" << "2" << regular << "C=10" << "540°";
    QTest::newRow("triangle without a length") << "3" << "" << regular << noPerimeter << "180°";
    QTest::newRow("three sides is the least") << "3" << "1" << regular << "C=3" << "180°";
    QTest::newRow("two sides") << "2" << "5" << refused << noPerimeter << noAngleSum;
    QTest::newRow("negative sides") << "-5" << "5" << refused << noPerimeter << noAngleSum;
    // Together with the next row, a point in the sides text refuses the polygon whether or not the
    // text reads as a whole number.
    QTest::newRow("point refused though whole") << "6.0" << "1" << refused << noPerimeter << noAngleSum;
    QTest::newRow("point refused though not a number") << "." << "1" << refused << noPerimeter << noAngleSum;
    QTest::newRow("empty sides") << "" << "3" << refused << noPerimeter << noAngleSum;
    // The strict reading fails, the failed test counts as passed, n reads as 0.
    QTest::newRow("letters read as no sides") << "abc" << "2" << regular << "C=0" << "-360°";
    // The length is empty, so the perimeter keeps its starred caption while the angle sum still
    // comes out as −360.
    QTest::newRow("a blank reads as no sides") << " " << "" << regular << noPerimeter << "-360°";
    // Only the leading number is read: 12 × 1 = 12 and (12 − 2) × 180 = 1800.
    QTest::newRow("number then letters") << "12abc" << "1" << regular << "C=12" << "1800°";
    // A value beyond the double range reads as 0, just as letters do.
    QTest::newRow("sides beyond range") << "1e999" << "1" << regular << "C=0" << "-360°";
    QTest::newRow("blanks around sides") << " 5 " << "2" << regular << "C=10" << "540°";
    // 1e3 reads as 1000: the perimeter is 1000 × 1 and the angle sum is (1000 − 2) × 180 = 179640.
    QTest::newRow("sides in exponent form") << "1e3" << "1" << regular << "C=1000" << "179640°";
    // The side length is compared with "0" as text.
    QTest::newRow("length 0.5") << "4" << "0.5" << regular << "C=2" << "360°";
    // As text, "." sorts before "0", so the length counts as not above zero and there is no
    // perimeter, even though 0.5 is positive.
    QTest::newRow("length .5 sorts before 0") << "4" << ".5" << regular << noPerimeter << "360°";
    QTest::newRow("length 0") << "4" << "0" << regular << noPerimeter << "360°";
    QTest::newRow("negative length") << "4" << "-1" << regular << noPerimeter << "360°";
    // The leading blank sorts before "0" as text, so " 2" is refused as a length.
    QTest::newRow("length with a leading blank") << "4" << " 2" << regular << noPerimeter << "360°";
    // "2cm" sorts after "0" and reads as 2, so C = 4 × 2 = 8.
    QTest::newRow("length with a unit") << "4" << "2cm" << regular << "C=8" << "360°";
    // "abc" sorts after "0", so it passes the text test, but it reads as 0, giving C = 4 × 0.
    QTest::newRow("length in letters reads 0") << "4" << "abc" << regular << "C=0" << "360°";
    // In doubles, 3 × 0.1 is not exactly 0.3, so this row shows the perimeter is printed with
    // fewer digits than the full binary value.
    QTest::newRow("long fraction") << "3" << "0.1" << regular << "C=0.3" << "180°";
    // Overflowing steps fail alone.
    QTest::newRow("angle sum overflows") << "1e308" << "1" << regular << "C=1E+308" << noAngleSum;
    // 1e308 × 2 also exceeds the double range, so neither result can be shown.
    QTest::newRow("both overflow") << "1e308" << "2" << regular << noPerimeter << noAngleSum;
    // clang-format on
}

void PolygonTest::calculate()
{
    QFETCH(QString, sides);
    QFETCH(QString, length);
    QFETCH(QString, title);
    QFETCH(QString, circumference);
    QFETCH(QString, angleSum);

    // No earlier texts are passed here, so in these rows a step that fails leaves its starred
    // caption.
    const PolygonTexts texts = geometry::calculatePolygon(sides, length);
    QCOMPARE(texts.title, title);
    QCOMPARE(texts.circumference, circumference);
    QCOMPARE(texts.angleSum, angleSum);
}

// The third argument holds the texts already on screen; a step that fails keeps its own text from
// them, while steps that succeed replace theirs.
void PolygonTest::failedStepsKeepWhatWasShown()
{
    const PolygonTexts shown{QStringLiteral("Regular Polygon"), QStringLiteral("C=99"),
                             QStringLiteral("99°")};

    // A length of "-1" fails the text comparison with "0", so the perimeter keeps "C=99" while the
    // angle sum is recomputed as (4 − 2) × 180 = 360.
    const PolygonTexts noLength =
        geometry::calculatePolygon(QStringLiteral("4"), QStringLiteral("-1"), shown);
    QCOMPARE(noLength.circumference, QStringLiteral("C=99"));
    QCOMPARE(noLength.angleSum, QStringLiteral("360°"));

    const PolygonTexts overflow =
        geometry::calculatePolygon(QStringLiteral("1e308"), QStringLiteral("2"), shown);
    // Both steps overflow and the title is still "Regular Polygon", so every field equals what was
    // shown.
    QCOMPARE(overflow, shown);

    // A refusal always returns both fields to their initial captions.
    const PolygonTexts twoSides = geometry::calculatePolygon(QStringLiteral("2"), QStringLiteral("1"), shown);
    QCOMPARE(twoSides, (PolygonTexts{refused, noPerimeter, noAngleSum}));
}

QTEST_APPLESS_MAIN(PolygonTest)
#include "tst_polygon.moc"
