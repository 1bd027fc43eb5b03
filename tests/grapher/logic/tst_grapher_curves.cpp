// Typed functions' logic: where a curve's line breaks, the list of typed
// functions with their styles, and the table of values with its text and CSV.
#include "grapher/logic/curvepath.h"
#include "grapher/logic/typedcurves.h"
#include "grapher/logic/valuetable.h"

#include <QTest>
#include <cmath>

using grapher::CurvePiece;
using grapher::RealFunctionOfX;
using grapher::Viewport;

// Lets a data column carry a RealFunctionOfX, so that pieces_data can add it with addColumn and
// pieces can read it back with QFETCH.
Q_DECLARE_METATYPE(RealFunctionOfX)

class GrapherCurvesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pieces_data();
    void pieces();
    void piecesReachTheirEnds();
    void stylesAndTheListOfFunctions();
    void valueTable_data();
    void valueTable();
    void tableTextAndCsv();
};

// Each row pairs a function with the number of separate pieces expected on the view used in
// pieces. A piece ends where the function is undefined, where it jumps, or where it has a pole.
void GrapherCurvesTest::pieces_data()
{
    QTest::addColumn<RealFunctionOfX>("f");
    QTest::addColumn<int>("count");
    // The "nowhere defined" lambda captures this NaN by value, so every sample of that function is
    // undefined and no piece is expected.
    const auto nan = std::nan("");
    QTest::newRow("parabola: one piece") << RealFunctionOfX([](double x) { return x * x - 2 * x - 3; }) << 1;
    QTest::newRow("1/x: two branches") << RealFunctionOfX([](double x) { return 1 / x; }) << 2;
    // With 428 samples spread over -10 .. 10, sample k sits at -10 + k·20/428, as the moved-view
    // case in piecesReachTheirEnds shows for width 100. Solving for 0.37 gives k ≈ 221.9, so the
    // pole falls between samples 221 and 222 and still has to be found.
    QTest::newRow("1/(x - 0.37): pole between samples")
        << RealFunctionOfX([](double x) { return 1 / (x - 0.37); }) << 2;
    // The poles of tan inside -10 .. 10 are π/2 + kπ for k = -3 .. 2: about ±1.57, ±4.71 and
    // ±7.85. Those six breaks give seven pieces.
    QTest::newRow("tan x: seven pieces on -10 .. 10")
        << RealFunctionOfX([](double x) { return std::tan(x); }) << 7;
    // sqrt is NaN for every negative x, so only the right half is drawn, as one piece.
    QTest::newRow("sqrt x: right half") << RealFunctionOfX([](double x) { return std::sqrt(x); }) << 1;
    // log(|x|) is minus infinity at x = 0 and finite everywhere else, so the curve splits into two
    // halves.
    QTest::newRow("ln |x|: two halves")
        << RealFunctionOfX([](double x) { return std::log(std::fabs(x)); }) << 2;
    // The values -1 and 8 both lie inside ±10, yet the jump between them is still expected to
    // split the curve.
    QTest::newRow("sign jump at 0.3") << RealFunctionOfX([](double x) { return x < 0.3 ? -1.0 : 8.0; }) << 2;
    // The slope is 1000, so one sample step of 20/428 changes y by about 46.7. That is several
    // times the plane's height, yet the curve must stay in one piece because the function is
    // continuous.
    QTest::newRow("steep but continuous") << RealFunctionOfX([](double x) { return 1000 * x; }) << 1;
    QTest::newRow("nowhere defined") << RealFunctionOfX([nan](double) { return nan; }) << 0;
    // The function is defined only on -2 .. 2; everywhere else the square root of a negative
    // number is NaN.
    QTest::newRow("sqrt(4 - x^2): one arch")
        << RealFunctionOfX([](double x) { return std::sqrt(4 - x * x); }) << 1;
}

void GrapherCurvesTest::pieces()
{
    QFETCH(RealFunctionOfX, f);
    QFETCH(int, count);
    // In the moved-view case below, Viewport{100, 50, 2} samples 98 .. 102. So the first field is
    // the centre x and the third is half the width, which is the field named s here.
    const Viewport view{0, 0, 10};
    const auto pieces = grapher::curvePieces(f, view, 428, 361);
    QCOMPARE(int(pieces.size()), count);
    // No segment runs from below the plane to above it (a line across a
    // pole), but for a function that is continuous there.
    if (QByteArray(QTest::currentDataTag()).startsWith("steep"))
        return;
    // The steep row is skipped above by matching the start of its data tag, so the skip depends on
    // that row's name. Each adjacent pair of points in each piece is checked.
    for (const CurvePiece& piece : pieces)
        for (size_t i = 1; i < piece.size(); ++i) {
            const double low = std::min(piece[i].y, piece[i - 1].y);
            const double high = std::max(piece[i].y, piece[i - 1].y);
            // A segment may cross one edge of the plane, because pieces run out to the edges. It
            // may not cross both edges: that would be a vertical stroke drawn across a pole. The
            // message gives the x of the later point.
            QVERIFY2(!(low < -view.s && high > view.s), qPrintable(QString::number(piece[i].x)));
        }
}

// Each side of a break goes on to the break: 1/x up and down the plane's
// edges, √x down to (0, 0); values far off the plane are pulled in.
void GrapherCurvesTest::piecesReachTheirEnds()
{
    // A view centred at the origin with half-width 10, 428 samples wide.
    const Viewport view{0, 0, 10};
    auto pieces = grapher::curvePieces([](double x) { return 1 / x; }, view, 428, 361);
    QCOMPARE(int(pieces.size()), 2);
    // The left branch of 1/x must end at or below the bottom edge (-10). It must also stay within
    // 40, which is four half-widths, so the pulled-in end stays finite and near the plane.
    QVERIFY(pieces[0].back().y <= -10 && pieces[0].back().y >= -40);
    // The mirror of the check above for the right branch, which starts above +10 and no higher
    // than 40.
    QVERIFY(pieces[1].front().y >= 10 && pieces[1].front().y <= 40);
    QVERIFY(pieces[0].back().x < 0 && pieces[1].front().x > 0);

    pieces = grapher::curvePieces([](double x) { return std::sqrt(x); }, view, 428, 361);
    // The √x piece must begin at the edge of its domain, the origin, and not at the first sample
    // to the right of it.
    QVERIFY(std::fabs(pieces[0].front().x) < 1e-6 && std::fabs(pieces[0].front().y) < 1e-3);

    // A moved view: samples span its own width.
    pieces = grapher::curvePieces([](double x) { return x; }, Viewport{100, 50, 2}, 100, 100);
    // The centre is 100 and the half-width is 2, so the samples run from 98 to 102.
    QCOMPARE(pieces[0].front().x, 98.0);
    QCOMPARE(pieces[0].back().x, 102.0);
    // A width of 100 gives 101 samples, one per step of 4/100 = 0.04, with both ends included.
    QCOMPARE(int(pieces[0].size()), 101);

    // The batch gives the regular samples.
    int calls = 0;
    // The optional batch evaluator receives an array of x values and fills the matching y values.
    // Here it is the identity, the same as the scalar function passed in.
    grapher::curvePieces([](double x) { return x; }, view, 10, 10,
                         [&calls](const double* xs, double* ys, std::size_t count) {
                             ++calls;
                             for (std::size_t i = 0; i < count; ++i)
                                 ys[i] = xs[i];
                         });
    // For a curve with no break, all the regular samples are expected to arrive in a single batch
    // call.
    QCOMPARE(calls, 1);
}

// The inner loop runs only over j < i, so each pair of styles is compared once. Two styles are
// distinct if they differ in colour or in dashing.
void GrapherCurvesTest::stylesAndTheListOfFunctions()
{
    // Ten styles, no two alike; past the seven colours the lines are dashed.
    for (int i = 0; i < grapher::maxTypedFunctions; ++i)
        for (int j = 0; j < i; ++j) {
            const auto a = grapher::curveStyle(i);
            const auto b = grapher::curveStyle(j);
            QVERIFY(a.rgb != b.rgb || a.dashed != b.dashed);
            QVERIFY(a.name != b.name);
        }
    // Index 6 is the last solid line and index 7 is the first dashed one.
    QVERIFY(!grapher::curveStyle(6).dashed && grapher::curveStyle(7).dashed);

    // add returns the index of the new entry, so filling an empty list gives 0 ..
    // maxTypedFunctions - 1 in order.
    grapher::TypedCurves curves;
    for (int i = 0; i < grapher::maxTypedFunctions; ++i)
        QCOMPARE(curves.add({QString::number(i), {}, {}, 0, true}), std::optional<int>(i));
    QVERIFY(curves.full());
    // Once the list is full, add refuses the entry and returns no index.
    QCOMPARE(curves.add({QStringLiteral("x"), {}, {}, 0, true}), std::nullopt);
    // Removing entry 3 leaves nine entries, at indices 0 .. 8.
    QVERIFY(curves.remove(3));
    // After the removal, index 9 is past the end and -1 is before the start, so neither can be
    // removed.
    QVERIFY(!curves.remove(9) && !curves.remove(-1));
    QVERIFY(curves.setShown(0, false));
    QVERIFY(!curves.entries()[0].shown);
    // The freed colour goes to the next one.
    QCOMPARE(curves.add({QStringLiteral("x"), {}, {}, 0, true}), std::optional<int>(9));
    // Its style is 3, the style freed when entry 3 was removed, and not the next unused number.
    QCOMPARE(curves.entries().back().style, 3);
    curves.clear();
    QCOMPARE(curves.size(), 0);
}

// from, to and step are passed as typed text. xs lists the expected x column, and an empty error
// means the table was built.
void GrapherCurvesTest::valueTable_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("xs");
    QTest::addColumn<QString>("error");
    // Summing 0.1 three times gives 0.30000000000000004, which is greater than 0.3. An accumulated
    // x would therefore lose the last row or print badly, and these four exact texts rule that
    // out.
    QTest::newRow("tenths without drift") << "0"
                                          << "0.3"
                                          << "0.1" << QStringList{"0", "0.1", "0.2", "0.3"} << "";
    // After -1 and 0 the next x would be 1, which is past 0.5. So "to" need not lie on the step
    // grid.
    QTest::newRow("to between steps") << "-1"
                                      << "0.5"
                                      << "1" << QStringList{"-1", "0"} << "";
    // When from equals to, the table has exactly one row.
    QTest::newRow("one row") << "2"
                             << "2"
                             << "1" << QStringList{"2"} << "";
    // A step of zero would never advance; it is refused with no rows.
    QTest::newRow("step zero") << "0"
                               << "1"
                               << "0" << QStringList{} << "Step must be a number greater than 0";
    QTest::newRow("negative step") << "0"
                                   << "1"
                                   << "-1" << QStringList{} << "Step must be a number greater than 0";
    // Reversed bounds are refused rather than stepped backwards.
    QTest::newRow("to below from") << "1"
                                   << "0"
                                   << "1" << QStringList{} << "To must not be less than From";
    QTest::newRow("from not a number") << "a"
                                       << "1"
                                       << "1" << QStringList{} << "From is not a number";
    // The range 0 .. 1 in steps of 1e-5 gives 100001 rows, which is more than the limit of 10001.
    QTest::newRow("too many rows") << "0"
                                   << "1"
                                   << "1e-5" << QStringList{} << "More than 10001 rows: choose a larger step";
}

void GrapherCurvesTest::valueTable()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, step);
    QFETCH(QStringList, xs);
    QFETCH(QString, error);
    const auto table =
        grapher::valueTable(from, to, step, {{QStringLiteral("x^2"), [](double x) { return x * x; }}});
    QCOMPARE(table.error, error);
    // The headings are expected on every row of the data, including those that report an error and
    // have no rows.
    QCOMPARE(table.headings, (QStringList{QStringLiteral("x"), QStringLiteral("x^2")}));
    QStringList shown;
    // Column 0 of each row holds the x text; only that column is collected for the comparison.
    for (const QStringList& row : table.rows)
        shown << row[0];
    QCOMPARE(shown, xs);
}

void GrapherCurvesTest::tableTextAndCsv()
{
    // These three functions cover three cases. 1/x is infinite at 0, log2 is NaN for negative x
    // and minus infinity at 0, and the constant 1e20 needs exponent form.
    const auto table =
        grapher::valueTable(QStringLiteral("-1"), QStringLiteral("1"), QStringLiteral("1"),
                            {{QStringLiteral("1/x"), [](double x) { return 1 / x; }},
                             {QStringLiteral("log(2, x)"), [](double x) { return std::log2(x); }},
                             {QStringLiteral("say \"hi\""), [](double) { return 1e20; }}});
    // Row 1 is x = 0. Here 1/0 is infinite and log2(0) is minus infinity, and both are shown as a
    // dash.
    QCOMPARE(table.rows[1], (QStringList{"0", "—", "—", "1E+20"}));
    QCOMPARE(grapher::tableText(table).section(QLatin1Char('\n'), 0, 1),
             QStringLiteral("x\t1/x\tlog(2, x)\tsay \"hi\"\n-1\t-1\t—\t1E+20"));
    // In the CSV form, a field holding a comma or a quote is wrapped in quotes and its quotes are
    // doubled. Dash cells become empty fields, and every line ends in CRLF, the last one included.
    QCOMPARE(
        grapher::tableCsv(table),
        QByteArray("x,1/x,\"log(2, x)\",\"say \"\"hi\"\"\"\r\n-1,-1,,1E+20\r\n0,,,1E+20\r\n1,1,0,1E+20\r\n"));
}

// QTEST_MAIN constructs an application object before the tests run.
QTEST_MAIN(GrapherCurvesTest)
#include "tst_grapher_curves.moc"
