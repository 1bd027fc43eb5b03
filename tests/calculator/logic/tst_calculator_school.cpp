// The school mode's rules: expressions with precedence and brackets, angle
// units, failures with their place, exact answers handed on from the exact
// arithmetic, the tape and Ans, the memory, and the keys' editing of the
// expression line.
#include "calculator/logic/exact.h"
#include "calculator/logic/school.h"
#include "calculator/logic/schoolkeys.h"

#include "core/logic/numbertext.h"

#include <QTest>
#include <cmath>

using calculator::LineEdit;
using calculator::SchoolError;
using calculator::SchoolResult;
using calculator::SchoolSession;
using expression::AngleUnit;

Q_DECLARE_METATYPE(AngleUnit)

namespace {

// The answer's shown text, or "error: message @position+length".
QString outcomeText(const calculator::SchoolOutcome& outcome, bool exactShown = true)
{
    // The outcome holds either a result or an error; get_if gives null when it holds the error,
    // and exactShown picks the exact or the decimal form of a result.
    if (const auto* result = std::get_if<SchoolResult>(&outcome))
        return result->shown(exactShown);
    const auto& error = std::get<SchoolError>(outcome);
    // An error at position 2 with length 1 reads "error: message @2+1", so the table rows can
    // compare the place as text.
    return QStringLiteral("error: %1 @%2+%3").arg(error.message).arg(error.position).arg(error.length);
}

// Stands in for the exact arithmetic: an expression with a quotient is
// "exact" as its printed tree; "fail" names a division it refuses; the Ans it was
// given is remembered.
struct FakeExact {
    // The ansExact text from the last call, recorded even when the call refuses, so a test can
    // check which form of Ans was handed on.
    QString lastAns;
    // The lambda captures this, so the FakeExact must outlive every session given its evaluator;
    // the tests declare it before the session.
    calculator::ExactEvaluator evaluator()
    {
        return [this](const expression::Expression& tree, AngleUnit angle, const QString& ansExact)
                   -> std::optional<std::variant<calculator::ExactAnswer, expression::EvalError>> {
            lastAns = ansExact;
            // The checks below match on the tree's printed form, not on the text typed.
            const QString printed = tree.print();
            if (printed.contains(QStringLiteral("9/9")))
                return std::nullopt; // as if the exact arithmetic could not be loaded
            if (printed.contains(QStringLiteral("7/7")))
                return expression::EvalError{0, 3, QStringLiteral("Refused")};
            // The decimal comes from the plain evaluator in the same angle unit; std::get<double>
            // takes for granted that evaluation succeeded.
            const auto value = expression::evaluate(tree, {angle, 0, 0});
            const QString decimal = calculator::decimalText(std::get<double>(value));
            // The flag is set only for printed forms with a '/', so "1/4" keeps the exact text
            // "1/4" while "2+3" comes back with an empty exact form.
            return calculator::ExactAnswer{printed, decimal, printed.contains(u'/')};
        };
    }
};

} // namespace

// QTest runs each private slot as a test, and each X_data slot fills the table of rows that X then
// fetches one at a time.
class CalculatorSchoolTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void expressions_data();
    void expressions();
    void failuresWithTheirPlace_data();
    void failuresWithTheirPlace();
    void largeAngles_data();
    void largeAngles();
    void exactAnswersHandedOn();
    void exactAnswersOfTheSuite();
    void tapeAndAns();
    void tapeKeepsTheNewestThousand();
    void memory();
    void resultTokensReadBack_data();
    void resultTokensReadBack();
    void keysEditTheLine_data();
    void keysEditTheLine();
    void keyTable();
};

void CalculatorSchoolTest::expressions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<AngleUnit>("angle");
    QTest::addColumn<QString>("shown");

    // Most rows use degrees; rows for gradians and radians pick their unit themselves.
    const AngleUnit deg = AngleUnit::degrees;
    // clang-format off
    QTest::newRow("times before plus") << "1+2*3" << deg << "7";
    // The school signs ×, − and ÷ count as *, - and /: 1+6−2 gives 5.
    QTest::newRow("school signs") << "1+2×3−8÷4" << deg << "5";
    QTest::newRow("brackets first") << "(1+2)*3" << deg << "9";
    // A number before a bracket multiplies it: 2·7 gives 14.
    QTest::newRow("number before a bracket") << "2(3+4)" << deg << "14";
    QTest::newRow("nested brackets") << "((2+3)*(4-1))^2" << deg << "225";
    QTest::newRow("left to right") << "10-4-3" << deg << "3";
    QTest::newRow("division left to right") << "8/4/2" << deg << "1";
    // Powers group from the right: 2^(3^2) is 2^9, or 512, not (2^3)^2, or 64.
    QTest::newRow("powers right to left") << "2^3^2" << deg << "512";
    // The sign binds more loosely than the power: -(2^2) gives -4.
    QTest::newRow("minus below power") << "-2^2" << deg << "-4";
    QTest::newRow("superscript square") << "5²" << deg << "25";
    QTest::newRow("power key") << "2^10" << deg << "1024";
    // Answers are shown to fifteen significant digits.
    QTest::newRow("root sign") << "√8" << deg << "2.82842712474619";
    QTest::newRow("cube root") << "∛27" << deg << "3";
    QTest::newRow("factorial") << "5!" << deg << "120";
    QTest::newRow("percent") << "50%" << deg << "0.5";
    // With no exact arithmetic the sum shows as the decimal 0.5, not 1/2.
    QTest::newRow("fractions in decimals") << "1/3+1/6" << deg << "0.5";
    QTest::newRow("pi") << "π" << deg << "3.14159265358979";
    QTest::newRow("ln e") << "ln e" << deg << "1";
    QTest::newRow("log 1000") << "log 1000" << deg << "3";
    QTest::newRow("sin 30 in degrees") << "sin 30" << deg << "0.5";
    // 100 gradians is a right angle, so the sine is 1.
    QTest::newRow("sin 100 in gradians") << "sin(100)" << AngleUnit::gradians << "1";
    QTest::newRow("cos pi in radians") << "cos(π)" << AngleUnit::radians << "-1";
    QTest::newRow("inverse sine in degrees") << "asin(1)" << deg << "90";
    // π/2 is 1.5707963267948966; at fifteen digits this is 1.57079632679490, and the trailing zero
    // is dropped.
    QTest::newRow("inverse sine in radians") << "asin(1)" << AngleUnit::radians << "1.5707963267949";
    // Before any answer, Ans counts as 0.
    QTest::newRow("Ans is 0 at first") << "Ans+1" << deg << "1";
    // clang-format on
}

void CalculatorSchoolTest::expressions()
{
    QFETCH(QString, text);
    QFETCH(AngleUnit, angle);
    QFETCH(QString, shown);
    // An empty ExactEvaluator leaves the session with decimals only, and a fresh session per row
    // starts with Ans at 0.
    SchoolSession session(calculator::ExactEvaluator{});
    QCOMPARE(outcomeText(session.evaluate(text, angle)), shown);
}

void CalculatorSchoolTest::failuresWithTheirPlace_data()
{
    QTest::addColumn<QString>("text");
    // The check is case-insensitive, and an empty word matches any message.
    QTest::addColumn<QString>("word"); // in the message
    // -1 leaves the position unchecked; the place must still lie inside the text.
    QTest::addColumn<int>("position");

    // Position 2 is the "0" after the slash.
    QTest::newRow("division by zero names the divisor") << "1/0"
                                                        << "zero" << 2;
    // Position 2 is the root sign, whose argument is negative.
    QTest::newRow("root of a negative") << "2+√(0-4)"
                                        << "negative" << 2;
    QTest::newRow("logarithm of zero") << "ln 0"
                                       << "" << 0;
    // Position 4 is the end of the text, where the ")" is missing.
    QTest::newRow("bracket not closed") << "(1+2"
                                        << ")" << 4;
    QTest::newRow("operator at the end") << "1+"
                                         << "" << 2;
    // Position 2 is the "/" that follows "*".
    QTest::newRow("two operators") << "2*/3"
                                   << "" << 2;
    QTest::newRow("unknown name") << "2+foo"
                                  << "" << 2;
    QTest::newRow("huge factorial") << "999999!"
                                    << "" << 0;
    QTest::newRow("tower of powers") << "10^10^10"
                                     << "" << 0;
    // Ten thousand brackets on each side; only the failure and a place inside the text are
    // checked.
    QTest::newRow("10,000 nested brackets") << QString(10000, u'(') + u'1' + QString(10000, u')') << "" << -1;
    // 1 << 20 is 1,048,576 digits, refused with a message about length.
    QTest::newRow("a megabyte") << QString(1 << 20, u'1') << "long" << -1;
    // Text of blanks alone counts as empty, failing at 0.
    QTest::newRow("empty") << "   "
                           << "empty" << 0;
}

void CalculatorSchoolTest::failuresWithTheirPlace()
{
    QFETCH(QString, text);
    QFETCH(QString, word);
    QFETCH(int, position);
    // With decimals only, and with the suite's exact arithmetic when it is at hand.
    for (const bool exact : {false, true}) {
        // The default session takes the suite's exact arithmetic, and ExactEvaluator{} gives none;
        // each pass builds a new session, so the tape and Ans checks start from nothing.
        SchoolSession session = exact ? SchoolSession() : SchoolSession(calculator::ExactEvaluator{});
        const auto outcome = session.evaluate(text, AngleUnit::degrees);
        QVERIFY2(std::holds_alternative<SchoolError>(outcome), qPrintable(outcomeText(outcome)));
        const auto& error = std::get<SchoolError>(outcome);
        QVERIFY(!error.message.isEmpty());
        QVERIFY2(error.message.contains(word, Qt::CaseInsensitive), qPrintable(error.message));
        if (position >= 0)
            QCOMPARE(error.position, position);
        // Position plus length may reach the end but not pass it: for "1+" an error at 2 must have
        // length 0.
        QVERIFY(error.position >= 0 && error.position + error.length <= text.size());
        // A failure is neither an answer nor a line of the tape.
        QVERIFY(session.tape().isEmpty());
        // ans() tests false while no answer has been given.
        QVERIFY(!session.ans());
    }
}

void CalculatorSchoolTest::largeAngles_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<AngleUnit>("angle");
    QTest::addColumn<QString>("shown");
    const AngleUnit rad = AngleUnit::radians;
    const AngleUnit deg = AngleUnit::degrees;
    const AngleUnit grad = AngleUnit::gradians;
    // Large but known to within a turn.
    QTest::newRow("sin 1e6") << "sin(1e6)" << rad << "-0.349993502171293";
    QTest::newRow("cos 1e6°") << "cos(1e6)" << deg << "0.17364817766693";
    // 2^53 itself is still answered; only values beyond it are refused.
    QTest::newRow("tan 2^53 grad") << "tan(2^53)" << grad << "-0.126329378446108";
    // Beyond 2^53 in the unit: the argument is blamed.
    QTest::newRow("sin 10^300°") << "sin(10^300)" << deg << "error: Angle too large @4+6";
    // 1e16 is above 2^53, about 9.007e15, so the four characters "1e16" are blamed.
    QTest::newRow("sin 1e16") << "sin 1e16" << rad << "error: Angle too large @4+4";
    // "1+cos(" takes six characters, so the blame starts at 6 and covers the whole argument
    // "-1e20-1", sign included, seven characters.
    QTest::newRow("cos -1e20-1 grad") << "1+cos(-1e20-1)" << grad << "error: Angle too large @6+7";
    // 2^53+2 is just past the limit, and all six characters of the argument are blamed.
    QTest::newRow("tan 2^53+2°") << "tan(2^53+2)" << deg << "error: Angle too large @4+6";
}

void CalculatorSchoolTest::largeAngles()
{
    QFETCH(QString, text);
    QFETCH(AngleUnit, angle);
    QFETCH(QString, shown);
    // The decimals and the suite's exact arithmetic agree.
    for (const bool exact : {false, true}) {
        SchoolSession session = exact ? SchoolSession() : SchoolSession(calculator::ExactEvaluator{});
        QCOMPARE(outcomeText(session.evaluate(text, angle)), shown);
    }
}

void CalculatorSchoolTest::exactAnswersHandedOn()
{
    FakeExact fake;
    // The session calls the fake's evaluator, which points back at fake.
    SchoolSession session(fake.evaluator());
    auto outcome = session.evaluate(QStringLiteral("1/4"), AngleUnit::degrees);
    QCOMPARE(outcomeText(outcome), QStringLiteral("1/4"));
    // The same result shows "1/4" in exact form and "0.25" in decimal form, while value stays the
    // double 0.25.
    QCOMPARE(outcomeText(outcome, false), QStringLiteral("0.25"));
    QCOMPARE(std::get<SchoolResult>(outcome).value, 0.25);
    // A tape line reads "expression = shown answer".
    QCOMPARE(session.tape().constLast().text(), QStringLiteral("1/4 = 1/4"));

    // An exact form that says no more than the decimal is not kept.
    outcome = session.evaluate(QStringLiteral("2+3"), AngleUnit::degrees);
    // The fake marks "2+3" as having no slash, so no exact form is kept and the decimal "5" is
    // shown.
    QCOMPARE(std::get<SchoolResult>(outcome).exact, QString());
    QCOMPARE(outcomeText(outcome), QStringLiteral("5"));
    // Ans goes to the exact arithmetic in its exact form when it has one.
    session.evaluate(QStringLiteral("1/4"), AngleUnit::degrees);
    session.evaluate(QStringLiteral("Ans"), AngleUnit::degrees);
    // After "1/4", Ans reaches the exact arithmetic as "1/4" rather than "0.25".
    QCOMPARE(fake.lastAns, QStringLiteral("1/4"));

    // Its failures are shown; without it the decimal answer stands alone.
    outcome = session.evaluate(QStringLiteral("7/7"), AngleUnit::degrees);
    // The exact arithmetic's refusal replaces the answer, with the place it gave.
    QCOMPARE(outcomeText(outcome), QStringLiteral("error: Refused @0+3"));
    outcome = session.evaluate(QStringLiteral("9/9"), AngleUnit::degrees);
    QCOMPARE(outcomeText(outcome), QStringLiteral("1"));

    // The tape line keeps the form shown when it was made.
    session.exactShown = false;
    session.evaluate(QStringLiteral("1/8"), AngleUnit::degrees);
    QCOMPARE(session.tape().constLast().text(), QStringLiteral("1/8 = 0.125"));
}

void CalculatorSchoolTest::exactAnswersOfTheSuite()
{
    // ExactEngine is a singleton; without it the suite's exact answers cannot be checked, so the
    // test is skipped.
    if (!calculator::ExactEngine::instance().available())
        QSKIP("the exact helper is not beside the tests");
    SchoolSession session;
    const auto shown = [&](const QString& text, AngleUnit angle = AngleUnit::degrees) {
        return outcomeText(session.evaluate(text, angle));
    };
    QCOMPARE(shown(QStringLiteral("1+2*3")), QStringLiteral("7"));
    // The same sum that shows 0.5 with decimals only is kept exact here as 1/2, with its decimal
    // beside it.
    QCOMPARE(shown(QStringLiteral("1/3+1/6")), QStringLiteral("1/2"));
    QCOMPARE(session.ans()->decimal, QStringLiteral("0.5"));
    // The root is simplified, 8 = 4·2 giving 2√2, and the decimal is kept alongside in Ans.
    QCOMPARE(shown(QStringLiteral("sqrt(8)")), QStringLiteral("2√2"));
    QCOMPARE(session.ans()->decimal, QStringLiteral("2.82842712474619"));
    // The decimal 0.5 is read exactly as 1/2, and 1/2 + 1/3 gives 5/6.
    QCOMPARE(shown(QStringLiteral("0.5+1/3")), QStringLiteral("5/6"));
    QCOMPARE(shown(QStringLiteral("asin(1)"), AngleUnit::radians), QStringLiteral("π/2"));
    // Only the place is checked: the divisor at 2, one character long.
    QVERIFY(shown(QStringLiteral("1/0")).contains(QStringLiteral("@2+1")));
    // Ans and the memory stay exact.
    QCOMPARE(shown(QStringLiteral("1/3")), QStringLiteral("1/3"));
    // Ans is carried as 1/3, so times 3 gives exactly 1 rather than a rounded 0.999….
    QCOMPARE(shown(QStringLiteral("Ans*3")), QStringLiteral("1"));
    // memoryAdd returns true only when it refuses, so false here means the value was added.
    QVERIFY(!session.memoryAdd(
        std::get<SchoolResult>(session.calculate(QStringLiteral("1/3"), AngleUnit::degrees))));
    QVERIFY(!session.memoryAdd(
        std::get<SchoolResult>(session.calculate(QStringLiteral("1/6"), AngleUnit::degrees))));
    // 1/3 + 1/6 gives the exact 1/2.
    QCOMPARE(session.memory()->shown(true), QStringLiteral("1/2"));

    // An exact answer beyond the range of a double is an answer (it ended the
    // program); going on from it is refused at Ans rather than counted as 0.
    QCOMPARE(shown(QStringLiteral("1000!")), QStringLiteral("4.02387260077094e+2567"));
    QVERIFY(std::isinf(session.ans()->value));
    QCOMPARE(shown(QStringLiteral("2+Ans")),
             QStringLiteral("error: Ans is too large to calculate with @2+3"));
    QCOMPARE(shown(QStringLiteral("1/2^2000")), QStringLiteral("8.70980981621722e-603"));
    // 2^-2000 is below the smallest double of about 4.9e-324, so the value underflows to 0.0; Ans
    // is then not refused, and "Ans+1" shows 1.
    QCOMPARE(session.ans()->value, 0.0);
    QCOMPARE(shown(QStringLiteral("Ans+1")), QStringLiteral("1"));

    // A huge angle: known where the exact arithmetic reduces it, else refused.
    QCOMPARE(shown(QStringLiteral("sin(10^20·π)"), AngleUnit::radians), QStringLiteral("0"));
    QCOMPARE(shown(QStringLiteral("sin(1000!)"), AngleUnit::radians),
             QStringLiteral("error: Angle too large @4+5"));
}

void CalculatorSchoolTest::tapeAndAns()
{
    SchoolSession session(calculator::ExactEvaluator{});
    // The surrounding blanks are trimmed on the tape: " 2+3 " becomes "2+3 = 5".
    session.evaluate(QStringLiteral(" 2+3 "), AngleUnit::degrees);
    // The failure adds no tape line and leaves Ans at 5, so the next lines give 10 and then 100.
    session.evaluate(QStringLiteral("1/0"), AngleUnit::degrees);
    session.evaluate(QStringLiteral("Ans*2"), AngleUnit::degrees);
    session.evaluate(QStringLiteral("Ans²"), AngleUnit::degrees);
    QCOMPARE(session.ans()->value, 100.0);
    QCOMPARE(session.tapeText(), QStringLiteral("2+3 = 5\nAns*2 = 10\nAns² = 100\n"));
    // tapeText takes the indices of the lines to copy: {0, 2} picks the first and the third.
    QCOMPARE(session.tapeText({0, 2}), QStringLiteral("2+3 = 5\nAns² = 100\n"));
    // An index past the tape's end gives empty text.
    QCOMPARE(session.tapeText({7}), QString());
    // A pasted line break does not split a tape line.
    session.evaluate(QStringLiteral("1+\n1"), AngleUnit::degrees);
    // The line break shows as a blank in text(), while expression keeps it as typed.
    QCOMPARE(session.tape().constLast().text(), QStringLiteral("1+ 1 = 2"));
    QCOMPARE(session.tape().constLast().expression, QStringLiteral("1+\n1"));
}

void CalculatorSchoolTest::tapeKeepsTheNewestThousand()
{
    SchoolSession session(calculator::ExactEvaluator{});
    // Five answers more than the tape holds push out the five oldest, "1" to "5".
    for (int i = 1; i <= SchoolSession::tapeCapacity + 5; ++i)
        session.evaluate(QString::number(i), AngleUnit::degrees);
    QCOMPARE(session.tape().size(), SchoolSession::tapeCapacity);
    QCOMPARE(session.tape().constFirst().expression, QStringLiteral("6"));
    QCOMPARE(session.tape().constLast().expression, QStringLiteral("1005"));
}

void CalculatorSchoolTest::memory()
{
    SchoolSession session(calculator::ExactEvaluator{});
    QVERIFY(!session.memory());
    const auto value = [&](const QString& text) {
        return std::get<SchoolResult>(session.calculate(text, AngleUnit::degrees));
    };
    // 5 + 1/4 gives 5.25, and taking away 10 then gives -4.75.
    QVERIFY(!session.memoryAdd(value(QStringLiteral("5"))));
    QVERIFY(!session.memoryAdd(value(QStringLiteral("1/4"))));
    QCOMPARE(session.memory()->decimal, QStringLiteral("5.25"));
    QVERIFY(!session.memorySubtract(value(QStringLiteral("10"))));
    QCOMPARE(session.memory()->decimal, QStringLiteral("-4.75"));
    // What overflows leaves the memory as it was.
    QVERIFY(!session.memoryAdd(value(QStringLiteral("1.7e308"))));
    const auto before = session.memory();
    // -4.75 + 1.7e308 still fits, but adding 1.7e308 again passes the largest double, about
    // 1.797e308, so memoryAdd refuses and returns true.
    QVERIFY(session.memoryAdd(value(QStringLiteral("1.7e308"))));
    // Compared with the value taken before the refused add.
    QCOMPARE(session.memory(), before);
    session.memoryClear();
    QVERIFY(!session.memory());
    // M− on an empty memory starts from 0.
    QVERIFY(!session.memorySubtract(value(QStringLiteral("2"))));
    QCOMPARE(session.memory()->decimal, QStringLiteral("-2"));

    // Exact values stay exact: the sum goes through the exact arithmetic.
    FakeExact fake;
    SchoolSession exact(fake.evaluator());
    QVERIFY(
        !exact.memoryAdd(std::get<SchoolResult>(exact.calculate(QStringLiteral("1/3"), AngleUnit::degrees))));
    // The sum is built as "0+" followed by the exact form and printed back by the fake, so the
    // stored text shows how the memory started from 0.
    QCOMPARE(exact.memory()->exact, QStringLiteral("0+1/3"));
    // token() brackets the exact form so that it goes into an expression as one operand.
    QCOMPARE(exact.memory()->token(), QStringLiteral("(0+1/3)"));
}

void CalculatorSchoolTest::resultTokensReadBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << "12";
    QTest::newRow("negative") << "0-3";
    QTest::newRow("small") << "1/80000";
    QTest::newRow("large") << "2^60";
    QTest::newRow("fraction digits") << "2/3";
}

void CalculatorSchoolTest::resultTokensReadBack()
{
    // A result put into an expression (Ans as digits, MR, a tape line's
    // result) counts as the value shown, whatever stands around it.
    QFETCH(QString, text);
    SchoolSession session(calculator::ExactEvaluator{});
    const auto result = std::get<SchoolResult>(session.calculate(text, AngleUnit::degrees));
    const auto again =
        session.calculate(QStringLiteral("2×") + result.token() + QStringLiteral("^1"), AngleUnit::degrees);
    QCOMPARE(outcomeText(again), calculator::decimalText(2 * core::readLenient(result.decimal)));
}

void CalculatorSchoolTest::keysEditTheLine_data()
{
    QTest::addColumn<QString>("text"); // "|" is the caret, [..] the selection
    QTest::addColumn<QString>("key");  // a token, or "BS" / "+-"
    QTest::addColumn<bool>("hasAns");
    QTest::addColumn<QString>("after");

    // clang-format off
    QTest::newRow("digit at the caret") << "12|3" << "5" << false << "125|3";
    // The selection "23" is replaced, and the caret follows the new token.
    QTest::newRow("over the selection") << "1[23]4" << "×" << false << "1×|4";
    // A function token goes in with its brackets, and the caret lands between them.
    QTest::newRow("function leaves the caret inside") << "2|" << "sin()" << false << "2sin(|)";
    // The selected "30" becomes the argument, and the caret goes after the closing bracket.
    QTest::newRow("function takes the selection in") << "[30]+1" << "sin()" << false << "sin(30)|+1";
    // A ")" typed just before an existing ")" moves the caret past it and adds nothing.
    QTest::newRow("closing bracket steps over") << "sin(30|)" << ")" << false << "sin(30)|";
    QTest::newRow("closing bracket put in") << "(1+2|" << ")" << false << "(1+2)|";
    // An operator typed on an empty line, when there is an answer, starts from "Ans".
    QTest::newRow("operator starts from Ans") << "|" << "+" << true << "Ans+|";
    // With the whole line selected, the operator replaces it and applies to Ans.
    QTest::newRow("operator over the whole line") << "[1+2]" << "²" << true << "Ans²|";
    QTest::newRow("operator without Ans") << "|" << "×" << false << "×|";
    QTest::newRow("digit does not take Ans") << "|" << "7" << true << "7|";
    QTest::newRow("back space") << "12|3" << "BS" << false << "1|3";
    QTest::newRow("back space at the start") << "|123" << "BS" << false << "|123";
    QTest::newRow("back space takes the selection") << "1[23]" << "BS" << false << "1|";
    // The emoji is two UTF-16 units, and both are removed together.
    QTest::newRow("back space takes a whole emoji") << "1😀|" << "BS" << false << "1|";
    // The sign key writes the minus sign "−", not the hyphen.
    QTest::newRow("sign on an empty line") << "|" << "+-" << false << "−|";
    QTest::newRow("sign before a number") << "2×35|" << "+-" << false << "2×−35|";
    QTest::newRow("sign taken away") << "2×−35|" << "+-" << false << "2×35|";
    QTest::newRow("sign at the start") << "−4.5|" << "+-" << false << "4.5|";
    // A "−" standing before the number at the caret becomes "+", and the reverse in the next row.
    QTest::newRow("subtraction becomes addition") << "7−3|" << "+-" << false << "7+3|";
    QTest::newRow("addition becomes subtraction") << "7+3|" << "+-" << false << "7−3|";
    // The sign goes before the function whose brackets end at the caret.
    QTest::newRow("sign of a bracket") << "2×sin(30)|" << "+-" << false << "2×−sin(30)|";
    QTest::newRow("sign after an operator") << "2×|" << "+-" << false << "2×−|";
    // With no opening bracket to match, the sign is added at the caret.
    QTest::newRow("unmatched bracket") << "2)|" << "+-" << false << "2)−|";
    // clang-format on
}

void CalculatorSchoolTest::keysEditTheLine()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(bool, hasAns);
    QFETCH(QString, after);

    int start = int(text.indexOf(u'['));
    int length = 0;
    if (start >= 0) {
        // ']' is searched while '[' is still in the text, so one is taken off: in "1[23]4", '[' is
        // at 1 and ']' at 4, which gives length 2.
        length = int(text.indexOf(u']')) - start - 1;
        text.remove(u'[').remove(u']');
    } else {
        // Without a selection, the caret marks the start and the length stays 0.
        start = int(text.indexOf(u'|'));
        text.remove(u'|');
    }
    LineEdit edit;
    if (key == QStringLiteral("BS"))
        edit = calculator::backSpace(text, start, length);
    else if (key == QStringLiteral("+-"))
        edit = calculator::changeSign(text, start);
    else
        edit = calculator::insertToken(text, start, length, key, hasAns);
    // The caret is put back as '|' so the edit compares with the expected line in one string.
    QCOMPARE(edit.text.left(edit.caret) + u'|' + edit.text.mid(edit.caret), after);
}

void CalculatorSchoolTest::keyTable()
{
    // Every key named, in the grid, and each key that writes puts in a token
    // the reader takes (digits standing in for what a function needs).
    QSet<QString> names;
    // Each cell a key covers, counted once for each row it spans, so two keys in one cell fail the
    // test.
    QSet<QPair<int, int>> places;
    for (const auto& key : calculator::schoolKeypad()) {
        const QString name = QString::fromUtf16(key.name);
        QVERIFY2(!names.contains(name), qPrintable(name));
        names << name;
        QVERIFY(!QString::fromUtf16(key.accessibleName).isEmpty());
        for (int row = key.row; row < key.row + key.rowSpan; ++row) {
            // The grid has rows 0 to 4 and columns 0 to 8.
            QVERIFY(row <= 4 && key.column <= 8);
            QVERIFY2(!places.contains({row, key.column}), qPrintable(name));
            places << QPair<int, int>(row, key.column);
        }
        // Keys with other actions write no token, so only Insert keys are read back.
        if (key.action != calculator::SchoolAction::Insert)
            continue;
        QString token = QString::fromUtf16(key.token);
        // "sin()" becomes "sin(1)", so function tokens have an argument to read.
        token.replace(QStringLiteral("()"), QStringLiteral("(1)"));
        // A lone bracket reads in none of the probes, so brackets are left out.
        if (token == QStringLiteral("(") || token == QStringLiteral(")"))
            continue;
        // The token alone, between digits, after a digit and before one: "×" reads as "2×3", "²"
        // as "2²" and "√" as "√3".
        const QStringList probes = {token, QStringLiteral("2") + token + QStringLiteral("3"),
                                    QStringLiteral("2") + token, token + QStringLiteral("3")};
        QVERIFY2(std::any_of(probes.begin(), probes.end(),
                             [](const QString& probe) {
                                 return std::holds_alternative<expression::Expression>(
                                     expression::Expression::read(probe, {QString(), true, true}));
                             }),
                 qPrintable(token));
    }
    // Keys for the memory and the exact switch must be found by name.
    for (const char16_t* name : {u"memplus", u"memminus", u"memrecall", u"memclear", u"toggleexact"})
        QVERIFY(calculator::schoolKey(name));
}

QTEST_APPLESS_MAIN(CalculatorSchoolTest)
#include "tst_calculator_school.moc"
