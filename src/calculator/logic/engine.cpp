#include "calculator/logic/engine.h"

#include "core/logic/numbertext.h"
#include "core/logic/steps.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace calculator {

namespace {

using core::Num;
using options::AngleUnit;

const QString zero = QStringLiteral("0");
constexpr double pi = 3.14159265358979;
// Every factorial past this one lies beyond the range of a number.
constexpr qint32 largestFactorial = 170;

Num lenient(const QString& text)
{
    return core::readLenient(text);
}

bool isNumber(const QString& text)
{
    return core::readStrict(text).has_value();
}

// (first) op (second); the operator is one of "+", "-", "*", "/".
Num apply(const QString& op, Num first, Num second)
{
    switch (op.isEmpty() ? u'\0' : op.front().unicode()) {
    case u'+':
        return first + second;
    case u'-':
        return first - second;
    case u'*':
        return first * second;
    case u'/':
        return first / second;
    default:
        core::failStep();
    }
}

// The argument handed to sine, cosine and tangent.
Num argument(Num x, AngleUnit unit)
{
    switch (unit) {
    case AngleUnit::Radian:
        return x;
    case AngleUnit::Gradient:
        return ((x * pi) * 9) / 1800;
    case AngleUnit::Degree:
        break;
    }
    return (x * pi) / 180;
}

// n! for n up to 170 (1 for n <= 0); above that, 170!.
double factorial(qint32 n)
{
    double product = 1;
    for (qint32 i = 2; i <= std::min(n, largestFactorial); ++i)
        product *= i;
    return product;
}

// The factorial key's value: x converted to a 32-bit whole number, halves to
// even; an x beyond that range (or beyond any number) counts as 0.
double factorialOf(const QString& display)
{
    qint32 n = 0;
    core::Steps run;
    run([&] { n = core::toWhole32(core::readLenient(display)).value_or(0); });
    return factorial(n);
}

// What a one-argument function shows for the display text; nothing (or a
// failed step) when it cannot be computed.
std::optional<QString> functionText(Function f, const QString& display, AngleUnit unit)
{
    switch (f) {
    case Function::Square:
        return core::numberText(core::pow(lenient(display), 2).value());
    case Function::Cube:
        return core::numberText(core::pow(lenient(display), 3).value());
    case Function::SquareRoot: {
        // The common failure, a negative number, without failing a step.
        const Num x = lenient(display);
        if (x < 0)
            return std::nullopt;
        return core::numberText(core::sqrt(x).value());
    }
    case Function::Reciprocal: {
        const Num x = lenient(display);
        return x == 0 ? errorText : core::numberText((1 / x).value());
    }
    case Function::Factorial:
        return core::numberText(factorialOf(display));
    case Function::Sine:
        return core::numberText(core::sin(argument(lenient(display), unit)).value());
    case Function::Cosine:
        return core::numberText(core::cos(argument(lenient(display), unit)).value());
    case Function::Tangent:
        return core::numberText(core::tan(argument(lenient(display), unit)).value());
    }
    core::failStep();
}

// A leading "-" taken away, or one put in front.
QString toggledMinus(const QString& text)
{
    return text.startsWith(u'-') ? text.mid(1) : QStringLiteral("-") + text;
}

} // namespace

AngleUnit angleUnit(const options::Settings& settings)
{
    switch (settings.calculator_trigonometricfunctions) {
    case AngleUnit::Radian:
    case AngleUnit::Gradient:
        return settings.calculator_trigonometricfunctions;
    case AngleUnit::Degree:
        break;
    }
    return AngleUnit::Degree; // also for a stored number that names no unit
}

QString& Engine::modeOperand()
{
    return operandmode_ == OperandMode::AfterOperator ? secondoperand_ : firstoperand_;
}

void Engine::append(QChar c)
{
    processLine_.clear();
    if (pendingoperator_.isEmpty()) {
        if (display_ != errorText) {
            display_ += c;
            firstoperand_ += c;
        } else {
            // A fresh start after "Error".
            clearEntry();
            display_ = c;
            firstoperand_ = c;
        }
    } else {
        display_ += c;
        secondoperand_ += c;
    }
}

void Engine::digit(int value)
{
    if (value >= 0 && value <= 9)
        append(QChar(u'0' + value));
}

void Engine::point()
{
    append(u'.');
}

void Engine::operatorKey(Operator o)
{
    core::Steps run;
    operandmode_ = OperandMode::AfterOperator;
    if (display_ == errorText) {
        display_.clear();
        processLine_.clear();
    }
    // An operand that is exactly "0" holds the pending operation back, so the
    // digits that follow extend the second operand.
    if (firstoperand_ != zero && secondoperand_ != zero && !pendingoperator_.isEmpty()) {
        // An operation that cannot be carried out (a zero divisor, an overflow)
        // leaves the first operand as it was.
        run([&] {
            const Num second = lenient(secondoperand_);
            if (pendingoperator_ == u"/" && second == 0)
                return; // the common failure, without failing the step
            firstoperand_ = core::numberText(apply(pendingoperator_, lenient(firstoperand_), second).value());
        });
        run([&] { secondoperand_.clear(); });
    }
    display_.clear();
    pendingoperator_ = QChar(char16_t(o));
}

void Engine::equals()
{
    core::Steps run;
    run.when(
        [&] { return !(isNumber(display_) && isNumber(secondoperand_) && isNumber(firstoperand_)); },
        [&] {
            run([&] { processLine_.clear(); });
            run([&] { display_ = errorText; });
        },
        [&] {
            run.when(
                [&] { return pendingoperator_ == u"/" && secondoperand_ == zero; },
                [&] {
                    run([&] { processLine_.clear(); });
                    run([&] { display_ = errorText; });
                },
                [&] {
                    if (!pendingoperator_.isEmpty())
                        display_ = core::numberText(
                            apply(pendingoperator_, lenient(firstoperand_), lenient(secondoperand_)).value());
                });
            run([&] { processLine_ = firstoperand_ + pendingoperator_ + secondoperand_ + u'=' + display_; });
            // A second operand that sorts before "0" ("-3", ".5") stands in parentheses.
            run.when([&] { return core::compareText(secondoperand_, zero) < 0; },
                     [&] {
                         processLine_ = firstoperand_ + pendingoperator_ + u'(' + secondoperand_ +
                                        QStringLiteral(")=") + display_;
                     });
        });
    run([&] {
        secondoperand_.clear();
        firstoperand_ = display_;
        pendingoperator_.clear();
        operandmode_ = OperandMode::AfterEquals;
    });
}

void Engine::function(Function f, AngleUnit unit)
{
    core::Steps run;
    run([&] {
        if (std::optional<QString> text = functionText(f, display_, unit))
            display_ = *std::move(text);
    });
    run([&] { modeOperand() = display_; });
}

void Engine::changeSign()
{
    core::Steps run;
    // A display beyond the range of a number fails the test and takes the
    // first branch, which then only toggles its sign.
    run.when([&] { return lenient(display_) > 0; }, [&] { display_ = toggledMinus(display_); },
             [&] { display_ = core::numberText((-lenient(display_)).value()); });
    // An operand that is no number (empty, "Error") stays as it is; read
    // without failing, as this is the common case.
    if (const std::optional<double> operand = core::readStrict(modeOperand()))
        run([&] { modeOperand() = core::numberText(-*operand); });
}

void Engine::backSpace()
{
    core::Steps run;
    run([&] { display_.chop(1); });
    run([&] { (secondoperand_.isEmpty() ? firstoperand_ : secondoperand_).chop(1); });
}

void Engine::clearEntry()
{
    processLine_.clear();
    display_.clear();
    secondoperand_.clear();
    firstoperand_.clear();
    pendingoperator_.clear();
}

QString Engine::copy() const
{
    return display_;
}

void Engine::paste(const QString& clipboardText)
{
    // A clipboard number beyond the range of a number pastes nothing.
    core::Steps run;
    run([&] {
        const QString text = core::numberText(core::readLenient(clipboardText));
        display_ = text;
        (!secondoperand_.isEmpty() || !pendingoperator_.isEmpty() ? secondoperand_ : firstoperand_) = text;
    });
}

} // namespace calculator
