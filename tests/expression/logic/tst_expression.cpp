// The expression language: what pupils' texts read to and evaluate to, where
// reading and evaluation fail and why, the printed text reading back to the
// same tree, angle units, the bounds, and the compiled form agreeing with
// the checked evaluation.
#include "expression/logic/expression.h"

#include <QTest>

#include <cmath>
#include <numbers>

using namespace expression;

// Registers AngleUnit as a metatype so it can serve as a QTest data column.
Q_DECLARE_METATYPE(AngleUnit)

namespace {

// Reads with variable x and both flags off, so Ans, n! and n% are refused, as the "x!" row of
// readErrors shows.
ReadOptions grapherOptions()
{
    return ReadOptions{QStringLiteral("x"), false, false};
}

// No variable and both flags on, so x is an unknown name here.
ReadOptions calculatorOptions()
{
    return ReadOptions{QString(), true, true};
}

// Reads with a variable x and the calculator's Ans, n! and n%.
ReadOptions allOptions()
{
    return ReadOptions{QStringLiteral("x"), true, true};
}

// A failed read aborts the whole run with qFatal, printing the text, the message and the position.
// It is used only where reading must succeed.
Expression readOk(const QString& text, const ReadOptions& options = allOptions())
{
    auto read = Expression::read(text, options);
    if (auto* error = std::get_if<ReadError>(&read))
        qFatal("%s does not read: %s at %d", qPrintable(text), qPrintable(error->message), error->position);
    return std::get<Expression>(read);
}

// Formats a result for failure messages; 17 significant digits tell any two doubles apart.
QString describe(const std::variant<double, EvalError>& result)
{
    if (auto* error = std::get_if<EvalError>(&result))
        return QStringLiteral("error %1 at %2+%3")
            .arg(error->message)
            .arg(error->position)
            .arg(error->length);
    return QString::number(std::get<double>(result), 'g', 17);
}

// Uses a relative tolerance of 1e-12 when |b| is above 1 and an absolute 1e-12 below that. For
// 170!, near 7.26e306, the allowed gap is about 7.26e294.
bool close(double a, double b)
{
    return std::fabs(a - b) <= 1e-12 * std::max(1.0, std::fabs(b));
}

} // namespace

class ExpressionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void values_data();
    void values();
    void readErrors_data();
    void readErrors();
    void evaluationErrors_data();
    void evaluationErrors();
    void printReadsBack_data();
    void printReadsBack();
    void angleUnits_data();
    void angleUnits();
    void compiledAgrees_data();
    void compiledAgrees();
    void bounds();
    void options();
    void markedText();
};

void ExpressionTest::values_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    const double pi = std::numbers::pi;
    const double e = std::numbers::e;
    // precedence and brackets
    QTest::newRow("product before sum") << "1+2*3" << 0.0 << 7.0;
    QTest::newRow("brackets") << "(1+2)*3" << 0.0 << 9.0;
    QTest::newRow("left to right") << "8/4/2" << 0.0 << 1.0;
    QTest::newRow("minus left to right") << "10-4-3" << 0.0 << 3.0;
    // Powers group from the right: 2^(3^2) = 2^9 = 512.
    QTest::newRow("power right to left") << "2^3^2" << 0.0 << 512.0;
    // Minus applies after the power: -(3^2) = -9.
    QTest::newRow("unary minus below power") << "-x^2" << 3.0 << -9.0;
    QTest::newRow("negative exponent") << "2^-1" << 0.0 << 0.5;
    QTest::newRow("minus minus") << "2--3" << 0.0 << 5.0;
    QTest::newRow("times minus") << "2*-3" << 0.0 << -6.0;
    QTest::newRow("leading plus") << "+3" << 0.0 << 3.0;
    // implicit multiplication
    QTest::newRow("2x") << "2x" << 5.0 << 10.0;
    QTest::newRow("2(x+1)") << "2(x+1)" << 5.0 << 12.0;
    QTest::newRow("(x+1)(x-1)") << "(x+1)(x-1)" << 5.0 << 24.0;
    QTest::newRow("x(x)") << "x(x)" << 3.0 << 9.0;
    QTest::newRow("2pi") << "2pi" << 0.0 << 2 * pi;
    QTest::newRow("2πx") << "2πx" << 1.0 << 2 * pi;
    QTest::newRow("xsinx") << "x sin x" << 1.0 << std::sin(1.0);
    QTest::newRow("2|x|") << "2|x|" << -3.0 << 6.0;
    // An implicit product ranks with / and goes left to right: 6/2x at x = 3 is (6/2)·3 = 9, not
    // 6/6.
    QTest::newRow("implicit is a product") << "6/2x" << 3.0 << 9.0;
    // "2e" is a product with e, but a digit after e makes "2.5e3" and "1e-3" single numbers.
    QTest::newRow("2e is 2 times e") << "2e" << 0.0 << 2 * e;
    QTest::newRow("2.5e3 is a number") << "2.5e3" << 0.0 << 2500.0;
    QTest::newRow("1e-3 is a number") << "1e-3" << 0.0 << 0.001;
    QTest::newRow(".5") << ".5" << 0.0 << 0.5;
    // powers and roots written raised
    QTest::newRow("x²") << "x²" << 3.0 << 9.0;
    QTest::newRow("x³") << "x³" << 2.0 << 8.0;
    QTest::newRow("x⁻¹") << "x⁻¹" << 4.0 << 0.25;
    QTest::newRow("x¹⁰") << "x¹⁰" << 2.0 << 1024.0;
    QTest::newRow("-x²") << "-x²" << 3.0 << -9.0;
    QTest::newRow("√x") << "√x" << 9.0 << 3.0;
    // The raised 2 binds to x before the root: √((-3)²) = 3, not an error.
    QTest::newRow("√x² is √(x²)") << "√x²" << -3.0 << 3.0;
    QTest::newRow("√x+1") << "√x+1" << 9.0 << 4.0;
    QTest::newRow("2√2") << "2√2" << 0.0 << 2 * std::sqrt(2.0);
    // The cube root of a negative number is real: ∛(-27) = -3.
    QTest::newRow("∛x") << "∛x" << -27.0 << -3.0;
    QTest::newRow("sqrt(x)") << "sqrt(x)" << 16.0 << 4.0;
    QTest::newRow("cbrt") << "cbrt(8)" << 0.0 << 2.0;
    // absolute value
    QTest::newRow("|x-2|") << "|x-2|" << 0.0 << 2.0;
    QTest::newRow("abs()") << "abs(x-2)" << 0.0 << 2.0;
    // Bars nest: |(|-3|)-5| = |3-5| = 2.
    QTest::newRow("nested bars") << "||x|-5|" << -3.0 << 2.0;
    QTest::newRow("bars times bars") << "|x|*|x-5|" << -1.0 << 6.0;
    QTest::newRow("bar inside brackets") << "(|x|+1)" << -2.0 << 3.0;
    // constants and functions
    QTest::newRow("π") << "π" << 0.0 << pi;
    QTest::newRow("pi") << "pi" << 0.0 << pi;
    QTest::newRow("e") << "e" << 0.0 << e;
    QTest::newRow("sin x") << "sin x" << 1.0 << std::sin(1.0);
    QTest::newRow("sin(x)") << "sin(x)" << 1.0 << std::sin(1.0);
    QTest::newRow("sinx") << "sinx" << 1.0 << std::sin(1.0);
    // A function without brackets takes the implicit product that follows: sin 2x is sin(2·1), and
    // sin x cos x is sin(x)·cos(x).
    QTest::newRow("sin 2x") << "sin 2x" << 1.0 << std::sin(2.0);
    QTest::newRow("sin x cos x") << "sin x cos x" << 1.0 << std::sin(1.0) * std::cos(1.0);
    QTest::newRow("sin x + 1") << "sin x + 1" << 1.0 << std::sin(1.0) + 1;
    QTest::newRow("sin(x)^2") << "sin(x)^2" << 1.0 << std::sin(1.0) * std::sin(1.0);
    // A raised 2 after a function squares its result, while ⁻¹ means the inverse function.
    QTest::newRow("sin²x") << "sin²x" << 1.0 << std::sin(1.0) * std::sin(1.0);
    QTest::newRow("sin⁻¹") << "sin⁻¹(1)" << 0.0 << pi / 2;
    QTest::newRow("Sin upper case") << "Sin(x)" << 1.0 << std::sin(1.0);
    QTest::newRow("tan") << "tan(x)" << 1.0 << std::tan(1.0);
    QTest::newRow("asin") << "asin(1)" << 0.0 << pi / 2;
    QTest::newRow("arcsin") << "arcsin(1)" << 0.0 << pi / 2;
    QTest::newRow("acos") << "acos(-1)" << 0.0 << pi;
    QTest::newRow("atan") << "atan 1" << 0.0 << pi / 4;
    QTest::newRow("ln e") << "ln e" << 0.0 << 1.0;
    // With one argument log is base 10; with two, the base comes first: log(2, 8) = 3.
    QTest::newRow("log 1000") << "log 1000" << 0.0 << 3.0;
    QTest::newRow("log(2, 8)") << "log(2, 8)" << 0.0 << 3.0;
    QTest::newRow("exp") << "exp(x)" << 1.0 << e;
    QTest::newRow("e^x") << "e^x" << 2.0 << std::exp(2.0);
    // "ex" is e·x, which is 2e at x = 2.
    QTest::newRow("ex") << "ex" << 2.0 << 2 * e;
    // operator signs
    QTest::newRow("×") << "3×4" << 0.0 << 12.0;
    QTest::newRow("÷") << "3÷4" << 0.0 << 0.75;
    QTest::newRow("·") << "3·x" << 4.0 << 12.0;
    QTest::newRow("Unicode minus") << "5−x" << 3.0 << 2.0;
    // calculator extras
    QTest::newRow("factorial") << "5!" << 0.0 << 120.0;
    // 170! is still held by a double; 171! fails in evaluationErrors.
    QTest::newRow("170!") << "170!" << 0.0 << 7.257415615307994e306;
    QTest::newRow("percent") << "50%" << 0.0 << 0.5;
    // % divides by 100: 200 × 0.15 = 30.
    QTest::newRow("percent of") << "200*15%" << 0.0 << 30.0;
    // values passes 42 as Ans, so 2Ans is 84.
    QTest::newRow("Ans") << "2Ans" << 0.0 << 84.0;
    QTest::newRow("spaces") << "  1 +\t2 " << 0.0 << 3.0;
    QTest::newRow("textbook") << "sin(x)/x + sqrt(abs(x))" << 4.0 << std::sin(4.0) / 4 + 2;
    QTest::newRow("zero to zero") << "0^0" << 0.0 << 1.0;
    QTest::newRow("negative to whole power") << "(-2)^3" << 0.0 << -8.0;
}

void ExpressionTest::values()
{
    QFETCH(QString, text);
    QFETCH(double, x);
    QFETCH(double, expected);
    const Expression expression = readOk(text);
    // Context holds the angle unit, x and the Ans value, in that order.
    const auto result = evaluate(expression, Context{AngleUnit::radians, x, 42});
    QVERIFY2(std::holds_alternative<double>(result), qPrintable(describe(result)));
    QVERIFY2(close(std::get<double>(result), expected), qPrintable(describe(result)));
}

void ExpressionTest::readErrors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("message");
    // Positions are 0-based indexes into the text. For a missing bracket or bar they point just
    // past the end.
    QTest::newRow("empty") << "" << 0 << "The expression is empty";
    QTest::newRow("blank") << "   " << 0 << "The expression is empty";
    QTest::newRow("2++") << "2++" << 2 << "Unexpected '+'";
    QTest::newRow("ends after operator") << "2+" << 2 << "The expression ends too early";
    // The message shows the operator as '×' even when '*' was typed.
    QTest::newRow("starts with times") << "*3" << 0 << "Unexpected '×'";
    QTest::newRow("missing )") << "(x+1" << 4 << "Missing ')'";
    QTest::newRow("missing ) inside") << "2*(x+(1)" << 8 << "Missing ')'";
    QTest::newRow("unmatched )") << "x+1)" << 3 << "Unmatched ')'";
    QTest::newRow("empty brackets") << "2()" << 2 << "Missing a number before ')'";
    QTest::newRow("missing closing bar") << "|x-2" << 4 << "Missing closing '|'";
    QTest::newRow("lone bar") << "x|" << 1 << "Unmatched '|'";
    QTest::newRow("unknown name") << "2y+1" << 1 << "Unknown name 'y'";
    // Letters read as one name, so sinh is unknown as a whole, reported at its first letter.
    QTest::newRow("unknown function") << "sinh(x)" << 0 << "Unknown name 'sinh'";
    QTest::newRow("two numbers") << "2 3" << 2 << "Missing an operator before '3'";
    QTest::newRow("number after x") << "x2" << 1 << "Missing an operator before '2'";
    QTest::newRow("unknown character") << "2#3" << 1 << "Unexpected character '#'";
    QTest::newRow("function without argument") << "sin" << 3 << "The expression ends too early";
    // Position 5 is the comma where the second argument starts.
    QTest::newRow("two arguments") << "sin(1, 2)" << 5 << "sin takes one argument";
    // A literal that overflows a double is refused while reading, at its start.
    QTest::newRow("number too large") << "1e999" << 0 << "Number too large";
    QTest::newRow("factorial not enabled in the grapher") << "x!" << 1 << "Unexpected '!'";
}

void ExpressionTest::readErrors()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, message);
    const auto read = Expression::read(text, grapherOptions());
    QVERIFY(std::holds_alternative<ReadError>(read));
    const ReadError& error = std::get<ReadError>(read);
    QCOMPARE(error.message, message);
    QCOMPARE(error.position, position);
}

void ExpressionTest::evaluationErrors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<AngleUnit>("angle");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("place"); // the text of the node blamed
    const auto radians = AngleUnit::radians;
    const auto degrees = AngleUnit::degrees;
    // The blame goes to the failing part, here the divisor (2-2), not the whole sum.
    QTest::newRow("division by zero") << "1+1/(2-2)" << radians << "Division by zero"
                                      << "(2-2)";
    QTest::newRow("zero to a negative power") << "0^-1" << radians << "Division by zero"
                                              << "0^-1";
    QTest::newRow("square root of negative") << "1+√(0-4)" << radians << "Square root of a negative number"
                                             << "√(0-4)";
    QTest::newRow("ln 0") << "ln 0" << radians << "Logarithm of zero or a negative number"
                          << "ln 0";
    QTest::newRow("log negative") << "log(-1)" << radians << "Logarithm of zero or a negative number"
                                  << "log(-1)";
    QTest::newRow("log base 1") << "log(1, 5)" << radians
                                << "The base of a logarithm must be positive and not 1"
                                << "log(1, 5)";
    QTest::newRow("asin 2") << "asin 2" << radians << "asin needs a value from -1 to 1"
                            << "asin 2";
    QTest::newRow("acos 2") << "acos(2)" << degrees << "acos needs a value from -1 to 1"
                            << "acos(2)";
    // tan 90°, tan(-270°) and tan(π/2) in radians are all errors. For the last one, std::tan of
    // the rounded π/2 would give a large finite number instead.
    QTest::newRow("tan 90°") << "tan 90" << degrees << "The tangent of this angle is undefined"
                             << "tan 90";
    QTest::newRow("tan -270°") << "tan(-270)" << degrees << "The tangent of this angle is undefined"
                               << "tan(-270)";
    QTest::newRow("tan π/2") << "tan(π/2)" << radians << "The tangent of this angle is undefined"
                             << "tan(π/2)";
    QTest::newRow("factorial of half")
        << "2.5!" << radians << "Factorial needs a whole number that is not negative"
        << "2.5!";
    QTest::newRow("factorial of negative")
        << "(-3)!" << radians << "Factorial needs a whole number that is not negative"
        << "(-3)!";
    QTest::newRow("171!") << "171!" << radians << "Result too large"
                          << "171!";
    QTest::newRow("999999!") << "999999!" << radians << "Result too large"
                             << "999999!";
    // 10^10^10 reads as 10^(10^10), far beyond a double.
    QTest::newRow("10^10^10") << "10^10^10" << radians << "Result too large"
                              << "10^10^10";
    QTest::newRow("overflow of a product") << "1e200*1e200" << radians << "Result too large"
                                           << "1e200*1e200";
    QTest::newRow("exp overflow") << "exp(1000)" << radians << "Result too large"
                                  << "exp(1000)";
    // A negative base with a fractional exponent fails even though ∛(-8) is -2.
    QTest::newRow("negative to a fraction")
        << "(-8)^(1/3)" << radians << "A negative number to a power that is not whole"
        << "(-8)^(1/3)";
    // Beyond 2^53 the angle is not known to within a turn: the argument is blamed.
    QTest::newRow("sin 1e300°") << "sin 1e300" << degrees << "Angle too large"
                                << "1e300";
    // 1e10*1e10 = 1e20, well past 2^53 (about 9.0e15), so the argument is blamed, not the cosine.
    QTest::newRow("cos of a huge product") << "2+cos(1e10*1e10)" << radians << "Angle too large"
                                           << "1e10*1e10";
    // The same holds in gradians; 2^53+2 is the next double above 2^53.
    QTest::newRow("tan just past 2^53") << "tan(-(2^53+2))" << AngleUnit::gradians << "Angle too large"
                                        << "-(2^53+2)";
}

void ExpressionTest::evaluationErrors()
{
    QFETCH(QString, text);
    QFETCH(AngleUnit, angle);
    QFETCH(QString, message);
    QFETCH(QString, place);
    const auto result = evaluate(readOk(text), Context{angle, 0, 0});
    QVERIFY2(std::holds_alternative<EvalError>(result), qPrintable(describe(result)));
    const EvalError& error = std::get<EvalError>(result);
    QCOMPARE(error.message, message);
    // mid(position, length) turns the error's span back into text to compare with the place
    // column.
    QCOMPARE(text.mid(error.position, error.length), place);
    // The compiled form is undefined there too.
    QVERIFY(std::isnan(Compiled(readOk(text), angle)(0)));
}

void ExpressionTest::printReadsBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("printed");
    QTest::newRow("implicit") << "2x+3"
                              << "2x+3";
    QTest::newRow("brackets kept where needed") << "2(x+1)"
                                                << "2(x+1)";
    // Printing drops brackets that change nothing.
    QTest::newRow("brackets dropped") << "((x))+(1)"
                                      << "x+1";
    QTest::newRow("superscript") << "x²-2x-3"
                                 << "x^2-2x-3";
    // Superscripts print as ^, and a negative exponent is put in brackets.
    QTest::newRow("negative exponent") << "x⁻¹"
                                       << "x^(-1)";
    QTest::newRow("right to left power") << "2^3^2"
                                         << "2^3^2";
    QTest::newRow("left power bracketed") << "(2^3)^2"
                                          << "(2^3)^2";
    QTest::newRow("negated base") << "(-2)^2"
                                  << "(-2)^2";
    QTest::newRow("negated power") << "-2^2"
                                   << "-2^2";
    QTest::newRow("minus of a sum") << "-(x+1)"
                                    << "-(x+1)";
    QTest::newRow("subtract a sum") << "x-(x-1)"
                                    << "x-(x-1)";
    // A minus before a negation prints with brackets, so the text never holds "--".
    QTest::newRow("subtract a negation") << "x--1"
                                         << "x-(-1)";
    QTest::newRow("divide a product") << "1/(2x)"
                                      << "1/(2x)";
    QTest::newRow("functions") << "sin x+√x+|x|+∛x+log(2,x)"
                               << "sin(x)+sqrt(x)+abs(x)+cbrt(x)+log(2, x)";
    QTest::newRow("function powers") << "sin²x"
                                     << "sin(x)^2";
    QTest::newRow("arcsin") << "arcsin x"
                            << "asin(x)";
    QTest::newRow("constants") << "2π+e*x"
                               << "2π+e*x";
    // 2·e prints as 2*e, because "2e-3" would read back as the number 0.002.
    QTest::newRow("2e stays explicit") << "2·e-3"
                                       << "2*e-3";
    QTest::newRow("2e-3 is a number") << "2e-3"
                                      << "2e-3";
    // Literals print as written, with the trailing zero and exponent kept.
    QTest::newRow("literal kept") << "2.50+0.1e2"
                                  << "2.50+0.1e2";
    QTest::newRow("factorial of a sum") << "(x+1)!"
                                        << "(x+1)!";
    QTest::newRow("factorial of a power") << "(x^2)!"
                                          << "(x^2)!";
    QTest::newRow("percent and Ans") << "Ans*5%"
                                     << "Ans*5%";
    // Unicode signs print as ASCII operators.
    QTest::newRow("Unicode operators") << "3×4÷2·x−1"
                                       << "3*4/2*x-1";
}

void ExpressionTest::printReadsBack()
{
    QFETCH(QString, text);
    QFETCH(QString, printed);
    const Expression expression = readOk(text);
    QCOMPARE(expression.print(), printed);
    const Expression again = readOk(printed);
    // The printed text must read back to the same tree and print to the same text again.
    QVERIFY(sameTree(expression.root(), again.root()));
    QCOMPARE(again.print(), printed);
}

void ExpressionTest::angleUnits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<AngleUnit>("angle");
    QTest::addColumn<double>("expected");
    const double pi = std::numbers::pi;
    QTest::newRow("sin 30°") << "sin 30" << AngleUnit::degrees << 0.5;
    // These must be exact zeros, though std::sin(π) is about 1.2e-16.
    QTest::newRow("sin 180° is exactly 0") << "sin 180" << AngleUnit::degrees << 0.0;
    QTest::newRow("cos 90° is exactly 0") << "cos 90" << AngleUnit::degrees << 0.0;
    QTest::newRow("cos 60°") << "cos 60" << AngleUnit::degrees << 0.5;
    QTest::newRow("cos -720°") << "cos(-720)" << AngleUnit::degrees << 1.0;
    QTest::newRow("tan 45°") << "tan 45" << AngleUnit::degrees << 1.0;
    QTest::newRow("tan 135°") << "tan 135" << AngleUnit::degrees << -1.0;
    QTest::newRow("sin 37°") << "sin 37" << AngleUnit::degrees << std::sin(37 * pi / 180);
    QTest::newRow("asin 1 in degrees") << "asin 1" << AngleUnit::degrees << 90.0;
    QTest::newRow("atan 1 in degrees") << "atan 1" << AngleUnit::degrees << 45.0;
    QTest::newRow("acos 0 in gradians") << "acos 0" << AngleUnit::gradians << 100.0;
    QTest::newRow("sin 100 gradians") << "sin 100" << AngleUnit::gradians << 1.0;
    QTest::newRow("sin 1 radian") << "sin 1" << AngleUnit::radians << std::sin(1.0);
    QTest::newRow("asin 1 in radians") << "asin 1" << AngleUnit::radians << pi / 2;
    QTest::newRow("sin 1e6 radians") << "sin 1e6" << AngleUnit::radians << std::sin(1e6);
    // 2^53 is a multiple of 8 and leaves 32 when divided by 45, so 2^53 mod 360 = 32 and
    // cos(2^53°) equals cos 32°.
    QTest::newRow("cos 2^53° is still known") << "cos(2^53)" << AngleUnit::degrees << std::cos(32 * pi / 180);
}

void ExpressionTest::angleUnits()
{
    QFETCH(QString, text);
    QFETCH(AngleUnit, angle);
    QFETCH(double, expected);
    const auto result = evaluate(readOk(text), Context{angle, 0, 0});
    QVERIFY2(std::holds_alternative<double>(result), qPrintable(describe(result)));
    QVERIFY2(close(std::get<double>(result), expected), qPrintable(describe(result)));
    // For 0, 1 and 0.5 the value must be exact, not just within the tolerance.
    if (expected == 0 || expected == 1 || expected == 0.5)
        QCOMPARE(std::get<double>(result), expected);
    // The compiled form must give the very same double as the checked evaluation.
    QCOMPARE(Compiled(readOk(text), angle)(0), std::get<double>(result));
}

void ExpressionTest::compiledAgrees_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("quadratic") << "x^2-2x-3";
    QTest::newRow("textbook") << "sin(x)/x + sqrt(abs(x))";
    QTest::newRow("pole") << "1/x";
    QTest::newRow("root") << "√x";
    QTest::newRow("log") << "ln x + log(2, x)";
    QTest::newRow("tan") << "tan x";
    QTest::newRow("powers") << "x^x + (-x)^3 + 2^x";
    QTest::newRow("factorial") << "x! + x%";
    QTest::newRow("inverse") << "asin(x/5) + acos(x/5) + atan(x)";
    // 1/0 fails at every x, so the compiled form must be NaN everywhere.
    QTest::newRow("constant part") << "x + 1/0";
    QTest::newRow("overflow") << "exp(exp(x))";
}

void ExpressionTest::compiledAgrees()
{
    QFETCH(QString, text);
    const Expression expression = readOk(text);
    std::vector<double> xs;
    // 2001 points from -10 to 10 in steps of 0.01, then π/2, infinity and NaN.
    for (int i = -1000; i <= 1000; ++i)
        xs.push_back(i / 100.0);
    xs.push_back(std::numbers::pi / 2);
    xs.push_back(std::numeric_limits<double>::infinity());
    xs.push_back(std::numeric_limits<double>::quiet_NaN());
    // Both radians and degrees are tried, since the trigonometric parts depend on the unit.
    for (const AngleUnit angle : {AngleUnit::radians, AngleUnit::degrees}) {
        const Compiled compiled(expression, angle);
        std::vector<double> ys(xs.size());
        // The batch call writes xs.size() results into ys, and each one is checked alongside the
        // single call.
        compiled.evaluate(xs.data(), ys.data(), xs.size());
        for (size_t i = 0; i < xs.size(); ++i) {
            const auto checked = evaluate(expression, Context{angle, xs[i], 0});
            const double single = compiled(xs[i]);
            const QString where = QStringLiteral("x = %1: %2").arg(xs[i]).arg(describe(checked));
            // Where the checked evaluation fails, both compiled paths must give NaN; elsewhere
            // both must equal its value exactly.
            if (std::holds_alternative<EvalError>(checked)) {
                QVERIFY2(std::isnan(single) && std::isnan(ys[i]), qPrintable(where));
            } else {
                QVERIFY2(single == std::get<double>(checked), qPrintable(where));
                QVERIFY2(ys[i] == std::get<double>(checked), qPrintable(where));
            }
        }
    }
}

void ExpressionTest::bounds()
{
    // Nesting and flat chains deeper than the bound are refused.
    const auto refused = [](const QString& text) {
        const auto read = Expression::read(text, grapherOptions());
        return std::holds_alternative<ReadError>(read) &&
               std::get<ReadError>(read).message.startsWith(QStringLiteral("Too deeply nested"));
    };
    // Each case exceeds the bound in one way: brackets, signs, roots, functions, powers and bars.
    QVERIFY(refused(QString(10000, u'(') + u'1' + QString(10000, u')')));
    QVERIFY(refused(QString(10000, u'-') + u'1'));
    QVERIFY(refused(QString(10000, u'√') + u'1'));
    QVERIFY(refused(QStringLiteral("sin ").repeated(10000) + u'x'));
    QVERIFY(refused(QStringLiteral("2^").repeated(10000) + u'2'));
    QVERIFY(refused(QStringLiteral("|").repeated(10000) + u'x' + QStringLiteral("|").repeated(10000)));
    // Flat chains count too: 20000 sums, and 20000 x's forming one implicit product.
    QVERIFY(refused(QStringLiteral("1+").repeated(20000) + u'1'));
    QVERIFY(refused(QStringLiteral("x").repeated(20000)));
    // Within the bound they read, evaluate, print and compile.
    const QString chain = QStringLiteral("1+").repeated(maxDepth - 2) + u'1';
    const Expression sum = readOk(chain);
    QCOMPARE(std::get<double>(evaluate(sum, {})), double(maxDepth - 1));
    QCOMPARE(Compiled(sum)(0), double(maxDepth - 1));
    // The printed long chain reads back to the same tree.
    QVERIFY(sameTree(readOk(sum.print()).root(), sum.root()));
    // maxDepth brackets around x still read and compile; at x = 3 the result is 3.
    const QString nested = QString(maxDepth, u'(') + u'x' + QString(maxDepth, u')');
    QCOMPARE(Compiled(readOk(nested))(3), 3.0);
    // Text longer than the bound fails at once, whatever it holds.
    const auto long1 = Expression::read(QString(1 << 20, u'('), grapherOptions());
    QCOMPARE(std::get<ReadError>(long1).position, maxLength);
    QVERIFY(std::get<ReadError>(long1).message.contains(QStringLiteral("too long")));
    // Read with no options given; 199 characters read without error.
    QVERIFY(std::holds_alternative<Expression>(Expression::read(QStringLiteral("1+").repeated(99) + u'1')));
}

void ExpressionTest::options()
{
    // Without a variable, x is unknown; without Ans, Ans is too.
    const auto x = Expression::read(QStringLiteral("x+1"), calculatorOptions());
    QCOMPARE(std::get<ReadError>(x).message, QStringLiteral("Unknown name 'x'"));
    const auto ans = Expression::read(QStringLiteral("Ans+1"), grapherOptions());
    QCOMPARE(std::get<ReadError>(ans).message, QStringLiteral("Unknown name 'Ans'"));
    QVERIFY(readOk(QStringLiteral("x+1"), grapherOptions()).usesVariable());
    QVERIFY(!readOk(QStringLiteral("Ans+1"), calculatorOptions()).usesVariable());
    // A variable of another name.
    const Expression t = readOk(QStringLiteral("2t+sin t"), ReadOptions{QStringLiteral("t")});
    QCOMPARE(t.print(), QStringLiteral("2t+sin(t)"));
}

void ExpressionTest::markedText()
{
    // The second line puts the caret under index 2, after two spaces.
    QCOMPARE(expression::markedText(QStringLiteral("1/0+2"), 2), QStringLiteral("1/0+2\n  ^"));
    QCOMPARE(expression::markedText(QStringLiteral("(x+1"), 4), QStringLiteral("(x+1\n    ^"));
    // 201 characters with '#' at index 100: the result is shortened below 200 characters, and the
    // caret stays under '#'.
    const QString marked = expression::markedText(QString(100, u'1') + u'#' + QString(100, u'2'), 100);
    QCOMPARE(marked.section(u'\n', 0, 0).indexOf(u'#'), marked.section(u'\n', 1, 1).indexOf(u'^'));
    QVERIFY(marked.size() < 200);
}

// Runs without a GUI application, since nothing here shows a widget.
QTEST_GUILESS_MAIN(ExpressionTest)
#include "tst_expression.moc"
