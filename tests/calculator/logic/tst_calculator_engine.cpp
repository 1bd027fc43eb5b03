// The calculator engine driven key by key; display and process line checked
// after every key.
#include "calculator/logic/engine.h"
#include "calculator/logic/keypad.h"

#include <QTest>

using calculator::Engine;
using calculator::OperandMode;
using options::AngleUnit;

Q_DECLARE_METATYPE(AngleUnit)
Q_DECLARE_METATYPE(OperandMode)

namespace {

// Presses one key written as its caption; "BS" is Back space and
// "paste:TEXT" pastes TEXT with "~" standing for a blank.
void press(Engine& engine, const QString& token, AngleUnit unit)
{
    // The six characters of "paste:" are cut off. The rest is pasted as it stands, except that "~"
    // becomes a blank. tokens() splits on blanks, so "paste:3.5~kg" pastes "3.5 kg". A bare
    // "paste:" pastes an empty string.
    if (token.startsWith(QStringLiteral("paste:"))) {
        engine.paste(token.mid(6).replace(u'~', u' '));
        return;
    }
    // "Back space" is the only caption here that holds a blank, which tokens() would split, so the
    // row writes "BS" and it is mapped back here. Every other token must match a caption exactly.
    const auto* key =
        calculator::keyCaptioned(token == QStringLiteral("BS") ? QStringLiteral("Back space") : token);
    // A failed QVERIFY2 returns only from press(), not from the test slot, so callers check
    // QTest::currentTestFailed() before going on.
    QVERIFY2(key, qPrintable(QStringLiteral("no key ") + token));
    key->press(engine, unit);
}

// The display, and the process line after " | " when there is one.
QString shown(const Engine& engine)
{
    // The tables write states this way. Before any = there is no process line, so no " | "
    // appears. An operator pressed after = empties the display but keeps the line, which shows as
    // " | 2+3=5".
    if (engine.processLine().isEmpty())
        return engine.display();
    return engine.display() + QStringLiteral(" | ") + engine.processLine();
}

// A run of keys; "30" stands for "3 0" (digits and points of one number).
QStringList tokens(const QString& keys)
{
    QStringList result;
    // A word made only of digits and points, and longer than one character, becomes one key per
    // character. For example, "1.2.3" becomes "1", ".", "2", ".", "3", and the expected list then
    // needs five entries for it. Words such as "+/-", "Sqr", "n!" or "paste:1e308" hold other
    // characters and stay single keys.
    for (const QString& word : keys.split(u' ', Qt::SkipEmptyParts)) {
        const bool number =
            std::all_of(word.begin(), word.end(), [](QChar c) { return c.isDigit() || c == u'.'; });
        if (number && word.size() > 1 && word != QStringLiteral("1/x"))
            for (QChar c : word)
                result << QString(c);
        else
            result << word;
    }
    return result;
}

} // namespace

// QTest runs each private slot as a test. A slot ending in _data fills the rows that the slot of
// the same name then reads with QFETCH.
class CalculatorEngineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keySequences_data();
    void keySequences();
    void operands_data();
    void operands();
    void copyGivesTheDisplay();
    void everyKeyOnEveryStateStaysWellFormed();
    void storedAngleUnit();
};

// Each row gives an angle unit, a run of keys and the shown() text expected after each token. The
// list must have exactly as many entries as tokens(keys) yields, because keySequences compares the
// counts first.
void CalculatorEngineTest::keySequences_data()
{
    QTest::addColumn<AngleUnit>("unit");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("after"); // what shows after each key

    const auto deg = AngleUnit::Degree;
    const auto rad = AngleUnit::Radian;
    const auto grad = AngleUnit::Gradient;
    using L = QStringList;

    // clang-format off
    // Binary operations, left to right.
    QTest::newRow("sum, then a digit extends the result") << deg << "2 + 3 = 1"
        << L{"2", "", "3", "5 | 2+3=5", "51"};
    // The operation runs when the next operator is pressed: 2+3 becomes 5 at "*", then 5*4=20. The
    // process line records only that last step.
    QTest::newRow("no precedence") << deg << "2 + 3 * 4 ="
        << L{"2", "", "3", "", "4", "20 | 5*4=20"};
    QTest::newRow("chained products") << deg << "8 * 2 * 3 ="
        << L{"8", "", "2", "", "3", "48 | 16*3=48"};
    QTest::newRow("negative result") << deg << "5 - 8 =" << L{"5", "", "8", "-3 | 5-8=-3"};
    QTest::newRow("negative second operand in parentheses") << deg << "2 - 3 +/- ="
        << L{"2", "", "3", "-3", "5 | 2-(-3)=5"};
    QTest::newRow("second operand with a leading point in parentheses") << deg << "1 + .5 ="
        << L{"1", "", ".", ".5", "1.5 | 1+(.5)=1.5"};
    QTest::newRow("operator after = continues from the result") << deg << "2 + 3 = + 4 ="
        << L{"2", "", "3", "5 | 2+3=5", " | 2+3=5", "4", "9 | 5+4=9"};
    QTest::newRow("several points and leading zeros as typed") << deg << "007 + 1 ="
        << L{"0", "00", "007", "", "1", "8 | 007+1=8"};
    // 99999999 × 99999999 = 9999999800000001, which the display gives in exponent form as
    // 9.9999998E+15.
    QTest::newRow("result in exponent form") << deg << "99999999 * 99999999 ="
        << L{"9", "99", "999", "9999", "99999", "999999", "9999999", "99999999", "",
             "9", "99", "999", "9999", "99999", "999999", "9999999", "99999999",
             "9.9999998E+15 | 99999999*99999999=9.9999998E+15"};
    // Division and "Error".
    QTest::newRow("division by 0 then a digit starts afresh") << deg << "5 / 0 = 7"
        << L{"5", "", "0", "Error | 5/0=Error", "7"};
    // Dividing by "00" or "0." does not give Error. The display and the process line keep the
    // operand's text as typed.
    QTest::newRow("division by 00 keeps the operand's text") << deg << "5 / 00 ="
        << L{"5", "", "0", "00", "00 | 5/00=00"};
    QTest::newRow("division by 0. keeps the operand's text") << deg << "5 / 0. ="
        << L{"5", "", "0", "0.", "0. | 5/0.=0."};
    QTest::newRow("division") << deg << "1 / 3 =" << L{"1", "", "3", "0.333333333333333 | 1/3=0.333333333333333"};
    QTest::newRow("= in a fresh calculator") << deg << "=" << L{"Error"};
    QTest::newRow("= without an operator") << deg << "5 =" << L{"5", "Error"};
    QTest::newRow("= without a second operand") << deg << "5 + =" << L{"5", "", "Error"};
    QTest::newRow("a second =") << deg << "2 + 3 = =" << L{"2", "", "3", "5 | 2+3=5", "Error"};
    QTest::newRow("operand that is not a number") << deg << "1.2.3 + 1 ="
        << L{"1", "1.", "1.2", "1.2.", "1.2.3", "", "1", "Error"};
    QTest::newRow("operator after Error carries on with Error") << deg << "5 / 0 = + 3 ="
        << L{"5", "", "0", "Error | 5/0=Error", "", "3", "Error"};
    QTest::newRow("a digit after Error clears the operator too") << deg << "5 / 0 = + 3 = 4 + 1 ="
        << L{"5", "", "0", "Error | 5/0=Error", "", "3", "Error", "4", "", "1", "5 | 4+1=5"};
    QTest::newRow("Back space on Error") << deg << "= BS 5" << L{"Error", "Erro", "Erro5"};
    // An operand that is exactly "0" holds the pending operation back.
    QTest::newRow("zero second operand is extended") << deg << "2 * 0 + 1 ="
        << L{"2", "", "0", "", "1", "3 | 2+01=3"};
    // A first operand of "0" holds the operation back too. The second "+" computes nothing, and 2
    // extends 5 to 52.
    QTest::newRow("zero first operand") << deg << "0 + 5 + 2 ="
        << L{"0", "", "5", "", "2", "52 | 0+52=52"};
    // With an empty second operand, a second "*" yields 0 as the first operand. A second "/"
    // instead leaves 5, so the run ends in 5/2.
    QTest::newRow("operator twice multiplies by nothing") << deg << "5 * * 3 ="
        << L{"5", "", "", "3", "0 | 0*3=0"};
    QTest::newRow("operator twice cannot divide by nothing") << deg << "5 / / 2 ="
        << L{"5", "", "", "2", "2.5 | 5/2=2.5"};
    // 1E+308×10 overflows. Pressing "+" keeps 1E+308 as the first operand rather than showing an
    // infinity.
    QTest::newRow("overflowing operation keeps the first operand") << deg << "paste:1e308 * 10 + 1 ="
        << L{"1E+308", "", "1", "10", "", "1", "1E+308 | 1E+308+1=1E+308"};
    QTest::newRow("overflow on = keeps the display") << deg << "paste:1e308 * 10 ="
        << L{"1E+308", "", "1", "10", "10 | 1E+308*10=10"};
    // 200! shows the same value as 170!, 7.25741561530799E+306. Typing 9 after it makes text
    // beyond the range of a double, which as an operand gives Error.
    QTest::newRow("operand beyond range is not a number") << deg << "200 n! 9 + 1 ="
        << L{"2", "20", "200", "7.25741561530799E+306", "7.25741561530799E+3069", "", "1", "Error"};
    // CE.
    QTest::newRow("CE clears everything") << deg << "2 + 3 = CE 4"
        << L{"2", "", "3", "5 | 2+3=5", "", "4"};
    // After CE the mode stays AfterOperator. "9 Sqr" shows 3, and = then writes the process line
    // "93=3" as the row expects.
    QTest::newRow("CE after an operator keeps the mode") << deg << "5 + CE 9 Sqr ="
        << L{"5", "", "", "9", "3", "3 | 93=3"};
    QTest::newRow("CE while typing the second operand") << deg << "5 + 2 CE 3 + 4 ="
        << L{"5", "", "2", "", "3", "", "4", "7 | 3+4=7"};
    // Back space.
    QTest::newRow("Back space while typing") << deg << "123 BS" << L{"1", "12", "123", "12"};
    QTest::newRow("Back space on the second operand") << deg << "12 + 34 BS =" 
        << L{"1", "12", "", "3", "34", "3", "15 | 12+3=15"};
    // Back space pressed with an empty second operand shortens the first one, from 12 to 1, so =
    // gives 1+3=4.
    QTest::newRow("Back space right after an operator shortens the first operand") << deg << "12 + BS 3 ="
        << L{"1", "12", "", "", "3", "4 | 1+3=4"};
    QTest::newRow("Back space on a result") << deg << "2 + 3 = BS BS BS"
        << L{"2", "", "3", "5 | 2+3=5", " | 2+3=5", " | 2+3=5", " | 2+3=5"};
    // A lone "-" is not a number, so = turns it into Error.
    QTest::newRow("Back space down to a lone minus") << deg << "5 +/- BS 3 ="
        << L{"5", "-5", "-", "-3", "Error"};
    // Change sign.
    QTest::newRow("change sign twice") << deg << "5 +/- +/-" << L{"5", "-5", "5"};
    QTest::newRow("change sign keeps the typed text") << deg << "5. +/- + 2 ="
        << L{"5", "5.", "-5.", "", "2", "-3 | -5+2=-3"};
    // +/- on an empty display shows "0". The digit then gives "05", and = with no operator gives
    // Error.
    QTest::newRow("change sign of an empty display") << deg << "+/- 5 =" << L{"0", "05", "Error"};
    QTest::newRow("change sign of Error") << deg << "0 1/x +/-" << L{"0", "Error", "0"};
    QTest::newRow("change sign of a number beyond range") << deg << "200 n! 9 +/- +/-"
        << L{"2", "20", "200", "7.25741561530799E+306", "7.25741561530799E+3069",
             "-7.25741561530799E+3069", "7.25741561530799E+3069"};
    // One-argument functions.
    QTest::newRow("square root") << deg << "4 Sqr" << L{"4", "2"};
    QTest::newRow("square root of a negative number") << deg << "4 +/- Sqr" << L{"4", "-4", "-4"};
    QTest::newRow("square of a number with two points") << deg << "1.2.3 x^2"
        << L{"1", "1.", "1.2", "1.2.", "1.2.3", "1.44"};
    QTest::newRow("cube") << deg << "3 +/- x^3" << L{"3", "-3", "-27"};
    QTest::newRow("square overflows") << deg << "paste:1e200 x^2" << L{"1E+200", "1E+200"};
    QTest::newRow("reciprocal") << deg << "4 1/x" << L{"4", "0.25"};
    QTest::newRow("reciprocal of 0") << deg << "0 1/x" << L{"0", "Error"};
    QTest::newRow("reciprocal of an empty display") << deg << "1/x" << L{"Error"};
    QTest::newRow("factorial") << deg << "5 n!" << L{"5", "120"};
    // Halves round to even before the factorial: 2.5 → 2 gives 2! = 2, and 3.5 → 4 gives 4! = 24.
    QTest::newRow("factorial rounds halves to even, down") << deg << "2.5 n!" << L{"2", "2.", "2.5", "2"};
    QTest::newRow("factorial rounds halves to even, up") << deg << "3.5 n!" << L{"3", "3.", "3.5", "24"};
    QTest::newRow("factorial of 0") << deg << "0 n!" << L{"0", "1"};
    // Negative inputs and 3000000000 both give 1 in this table.
    QTest::newRow("factorial of a negative number") << deg << "4 +/- n!" << L{"4", "-4", "1"};
    QTest::newRow("factorial of 170") << deg << "170 n!" << L{"1", "17", "170", "7.25741561530799E+306"};
    QTest::newRow("factorial above 170") << deg << "200 n!" << L{"2", "20", "200", "7.25741561530799E+306"};
    QTest::newRow("factorial beyond a whole number") << deg << "paste:3e9 n!" << L{"3000000000", "1"};
    QTest::newRow("factorial beyond any number") << deg << "200 n! 9 n!"
        << L{"2", "20", "200", "7.25741561530799E+306", "7.25741561530799E+3069", "1"};
    QTest::newRow("function after an operator works on the second operand") << deg << "9 + 16 Sqr ="
        << L{"9", "", "1", "16", "4", "13 | 9+4=13"};
    QTest::newRow("function on a result") << deg << "2 + 3 = x^2 + 1 ="
        << L{"2", "", "3", "5 | 2+3=5", "25 | 2+3=5", " | 2+3=5", "1", "26 | 25+1=26"};
    QTest::newRow("function clears no process line") << deg << "1 + 1 = Sqr"
        << L{"1", "", "1", "2 | 1+1=2", "1.4142135623731 | 1+1=2"};
    QTest::newRow("reciprocal Error on the second operand") << deg << "5 + 0 1/x ="
        << L{"5", "", "0", "Error", "Error"};
    // Angle units.
    QTest::newRow("sine of 30 degrees") << deg << "30 Sin" << L{"3", "30", "0.5"};
    QTest::newRow("tangent of 45 degrees") << deg << "45 Tan" << L{"4", "45", "0.999999999999998"};
    // The table expects the small residue 1.61554457443259E-15 for cos 90°, not 0.
    QTest::newRow("cosine of 90 degrees") << deg << "90 Cos" << L{"9", "90", "1.61554457443259E-15"};
    QTest::newRow("cosine of 0 radians") << rad << "0 Cos" << L{"0", "1"};
    QTest::newRow("sine of 1 radian") << rad << "1 Sin" << L{"1", "0.841470984807897"};
    QTest::newRow("sine of 100 gradians") << grad << "100 Sin" << L{"1", "10", "100", "1"};
    QTest::newRow("cosine of 200 gradians") << grad << "200 Cos" << L{"2", "20", "200", "-1"};
    // Sine of 1e308 degrees leaves the display as it was.
    QTest::newRow("sine of a number too large to convert") << deg << "paste:1e308 Sin" << L{"1E+308", "1E+308"};
    // Paste.
    QTest::newRow("paste a number with a unit") << deg << "paste:3.5~kg" << L{"3.5"};
    // Text with no number in it, or an empty clipboard, shows "0". A number beyond range leaves
    // the earlier display "7".
    QTest::newRow("paste text without a number") << deg << "paste:abc" << L{"0"};
    QTest::newRow("paste an empty clipboard") << deg << "paste:" << L{"0"};
    QTest::newRow("paste a number beyond range") << deg << "7 paste:1e999" << L{"7", "7"};
    QTest::newRow("paste as the second operand") << deg << "5 + paste:2 =" << L{"5", "", "2", "7 | 5+2=7"};
    QTest::newRow("paste keeps the process line") << deg << "1 + 1 = paste:4 + 1 ="
        << L{"1", "", "1", "2 | 1+1=2", "4 | 1+1=2", " | 1+1=2", "1", "5 | 4+1=5"};
    QTest::newRow("paste then digits") << deg << "paste:-0.5 3 + 1 ="
        << L{"-0.5", "-0.53", "", "1", "0.47 | -0.53+1=0.47"};
    // clang-format on
}

// Each row starts from a fresh Engine, so rows do not affect one another.
void CalculatorEngineTest::keySequences()
{
    QFETCH(AngleUnit, unit);
    QFETCH(QString, keys);
    QFETCH(QStringList, after);

    Engine engine;
    const QStringList presses = tokens(keys);
    // Checking the count first makes a row with a miscounted list fail with a clear message,
    // instead of indexing past the end of after.
    QCOMPARE(presses.size(), after.size());
    for (qsizetype i = 0; i < presses.size(); ++i) {
        press(engine, presses[i], unit);
        // This catches a failed key lookup inside press(), which could not return from this slot
        // by itself.
        if (QTest::currentTestFailed())
            return;
        // The message numbers keys from 1 and quotes both the key and what was shown, so a failing
        // row names the exact step.
        QVERIFY2(
            shown(engine) == after[i],
            qPrintable(
                QStringLiteral("after key %1 \"%2\": \"%3\"").arg(i + 1).arg(presses[i], shown(engine))));
    }
}

// These rows read the engine's fields after a whole run of keys rather than the display. They
// expose states that the display hides.
void CalculatorEngineTest::operands_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("pending");
    QTest::addColumn<OperandMode>("mode");

    // clang-format off
    QTest::newRow("fresh") << "" << "" << "" << "" << OperandMode::None;
    QTest::newRow("digits build the first operand") << "1.5" << "1.5" << "" << "" << OperandMode::None;
    QTest::newRow("digits after an operator build the second") << "1 + 23" << "1" << "23" << "+" << OperandMode::AfterOperator;
    QTest::newRow("operator carries out the pending operation") << "2 + 3 *" << "5" << "" << "*" << OperandMode::AfterOperator;
    QTest::newRow("= leaves the result as first operand") << "2 + 3 =" << "5" << "" << "" << OperandMode::AfterEquals;
    QTest::newRow("Error is the first operand") << "5 / 0 =" << "Error" << "" << "" << OperandMode::AfterEquals;
    QTest::newRow("CE keeps the mode") << "5 + 3 CE" << "" << "" << "" << OperandMode::AfterOperator;
    QTest::newRow("Back space shortens the first operand") << "123 BS" << "12" << "" << "" << OperandMode::None;
    // The first operand gets "-5" although the display shows "-5." (see copyGivesTheDisplay). A
    // non-number such as "1.2.3" is left unchanged.
    QTest::newRow("change sign writes the number text") << "5. +/-" << "-5" << "" << "" << OperandMode::None;
    QTest::newRow("change sign leaves a non-number alone") << "1.2.3 +/-" << "1.2.3" << "" << "" << OperandMode::None;
    QTest::newRow("change sign after an operator") << "5 + 3 +/-" << "5" << "-3" << "+" << OperandMode::AfterOperator;
    QTest::newRow("function copies the display") << "1.2.3 x^2" << "1.44" << "" << "" << OperandMode::None;
    // Sqr of -4 fails, yet the second operand still takes the display text "-4".
    QTest::newRow("failed function still copies the display") << "9 + 4 +/- Sqr" << "9" << "-4" << "+" << OperandMode::AfterOperator;
    QTest::newRow("paste into the first operand") << "5 paste:7" << "7" << "" << "" << OperandMode::None;
    QTest::newRow("paste after an operator") << "5 + paste:7" << "5" << "7" << "+" << OperandMode::AfterOperator;
    QTest::newRow("zero holds the operation back") << "2 * 0 +" << "2" << "0" << "+" << OperandMode::AfterOperator;
    // clang-format on
}

// Every run uses degrees; no row presses a trigonometric key.
void CalculatorEngineTest::operands()
{
    QFETCH(QString, keys);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, pending);
    QFETCH(OperandMode, mode);

    Engine engine;
    for (const QString& key : tokens(keys))
        press(engine, key, AngleUnit::Degree);
    QCOMPARE(engine.firstoperand(), first);
    QCOMPARE(engine.secondoperand(), second);
    QCOMPARE(engine.pendingoperator(), pending);
    QCOMPARE(engine.operandmode(), mode);
}

// copy() returns the display text "-5." with its point. This differs from the first operand "-5"
// that operands() checks for the same keys.
void CalculatorEngineTest::copyGivesTheDisplay()
{
    Engine engine;
    for (const QString& key : tokens(QStringLiteral("5. +/-")))
        press(engine, key, AngleUnit::Degree);
    QCOMPARE(engine.copy(), QStringLiteral("-5."));
    // The engine is copied and compared with operator== to show that copy() changes no state.
    const Engine before = engine;
    (void)engine.copy();
    QVERIFY(engine == before);
}

// Every key pressed in many reachable states: nothing shows an infinity, a
// not-a-number or a doubled sign, and n! answers at once.
void CalculatorEngineTest::everyKeyOnEveryStateStaysWellFormed()
{
    // The starts cover the empty engine, pending operations, Error, values beyond range, the edges
    // of double range and whole numbers near 2^31.
    const QStringList starts = {"",
                                "0",
                                "5",
                                "5 +",
                                "5 + 0",
                                "5 / 0 =",
                                "200 n!",
                                "200 n! 9",
                                "paste:1e308",
                                "paste:-1e308",
                                "paste:1e-300",
                                "1.2.3",
                                "5 + CE",
                                "= BS",
                                "paste:2147483647.5",
                                "paste:-2147483648.5",
                                "paste:1e15",
                                "paste:123456789012345678"};
    // keypad() gives every key. Each key's press() acts on an engine with an angle unit.
    const auto keys = calculator::keypad();
    // For each start, each ordered pair of keys and each of the three units, a fresh engine is
    // built. The first key is pressed once and the second key four times in all; both texts are
    // checked after each of the last three presses.
    for (const QString& start : starts) {
        for (const auto& first : keys) {
            for (const auto& second : keys) {
                for (const auto unit : {AngleUnit::Degree, AngleUnit::Radian, AngleUnit::Gradient}) {
                    Engine engine;
                    for (const QString& key : tokens(start))
                        press(engine, key, unit);
                    first.press(engine, unit);
                    second.press(engine, unit);
                    // Repeating the key drives values such as 1e308 through x^2 or n! until they
                    // overflow.
                    for (int i = 0; i < 3; ++i) { // repeated to reach overflows
                        second.press(engine, unit);
                        for (const QString& text : {engine.display(), engine.processLine()}) {
                            // "nf" matches both "inf" and "Inf", "NaN" a not-a-number, and "--" a
                            // doubled sign.
                            QVERIFY2(!text.contains(QStringLiteral("nf")) &&
                                         !text.contains(QStringLiteral("NaN")) &&
                                         !text.contains(QStringLiteral("--")),
                                     qPrintable(start + QStringLiteral(" / ") + text));
                        }
                    }
                }
            }
        }
    }
}

// Default settings give degrees. Radian and Gradient pass through as set.
void CalculatorEngineTest::storedAngleUnit()
{
    options::Settings settings;
    QCOMPARE(calculator::angleUnit(settings), AngleUnit::Degree);
    settings.calculator_trigonometricfunctions = AngleUnit::Radian;
    QCOMPARE(calculator::angleUnit(settings), AngleUnit::Radian);
    settings.calculator_trigonometricfunctions = AngleUnit::Gradient;
    QCOMPARE(calculator::angleUnit(settings), AngleUnit::Gradient);
    // A value outside the enum falls back to degrees.
    settings.calculator_trigonometricfunctions = AngleUnit(7); // a number that names no unit
    QCOMPARE(calculator::angleUnit(settings), AngleUnit::Degree);
}

// QTEST_APPLESS_MAIN creates no application object; these tests use no events or processes.
QTEST_APPLESS_MAIN(CalculatorEngineTest)
#include "tst_calculator_engine.moc"
