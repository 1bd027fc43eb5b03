// Checked evaluation: the tree walked once (its height is bounded by the
// reader), each node computed by the shared arithmetic and checked.
#include "expression/logic/expression.h"
#include "expression/logic/operations.h"

#include <optional>

namespace expression {

namespace detail {

// Turns a failure into the English text stored in an EvalError. Failure::none breaks out of the
// switch and, like any value outside the enumerators, ends in the empty string returned below.
QString message(Failure failure)
{
    switch (failure) {
    case Failure::none:
        break;
    case Failure::divisionByZero:
        return QStringLiteral("Division by zero");
    case Failure::squareRootOfNegative:
        return QStringLiteral("Square root of a negative number");
    case Failure::logarithmOfNonPositive:
        return QStringLiteral("Logarithm of zero or a negative number");
    case Failure::logarithmBase:
        return QStringLiteral("The base of a logarithm must be positive and not 1");
    case Failure::inverseSineRange:
        return QStringLiteral("asin needs a value from -1 to 1");
    case Failure::inverseCosineRange:
        return QStringLiteral("acos needs a value from -1 to 1");
    case Failure::tangentPole:
        return QStringLiteral("The tangent of this angle is undefined");
    case Failure::factorialDomain:
        return QStringLiteral("Factorial needs a whole number that is not negative");
    case Failure::tooLarge:
        return QStringLiteral("Result too large");
    case Failure::negativeBasePower:
        return QStringLiteral("A negative number to a power that is not whole");
    case Failure::undefined:
        return QStringLiteral("The result is undefined");
    case Failure::angleTooLarge:
        return QStringLiteral("Angle too large");
    }
    return {};
}

} // namespace detail

namespace {

using detail::Failure;

// Walks the tree depth first, children before their parent, and records in error the first failure
// met. The blamed node's position and length are what a caller can mark in the text.
class Evaluator {
public:
    explicit Evaluator(const Context& context) : context_(context) {}

    // The node's value; after a failure, error holds it and the values
    // returned on the way out are meaningless.
    double value(const Node& node)
    {
        // Once a failure is recorded, every later subtree returns 0 at once. In 1/0 + sqrt(-1)
        // only the division is reported, and sqrt is never evaluated.
        if (error)
            return 0;
        Failure failure = Failure::none;
        // By default the failing node itself is blamed. A zero divisor and a too large angle blame
        // the operand instead, so the mark covers the part of the text that caused the failure.
        const Node* blame = &node;
        double result = 0;
        switch (node.kind) {
        case NodeKind::number:
            result = node.value;
            break;
        case NodeKind::variable:
            result = context_.variable;
            break;
        case NodeKind::ans:
            result = context_.ans;
            break;
        case NodeKind::constant:
            result = detail::constantValue(node.constant);
            break;
        case NodeKind::negate:
            result = -value(node.children[0]);
            break;
        case NodeKind::add: {
            // The left operand goes into its own variable because C++ leaves the order of the
            // operands of + unspecified. This keeps the left subtree first, which decides the
            // failure reported when both sides fail.
            const double a = value(node.children[0]);
            result = a + value(node.children[1]);
            break;
        }
        case NodeKind::subtract: {
            const double a = value(node.children[0]);
            result = a - value(node.children[1]);
            break;
        }
        case NodeKind::multiply: {
            const double a = value(node.children[0]);
            result = a * value(node.children[1]);
            break;
        }
        case NodeKind::divide: {
            const double a = value(node.children[0]);
            // For 1/(2-2) the divisor evaluates to 0 and divide sets divisionByZero. The error
            // then spans (2-2) with its brackets, because the reader gives a bracketed node the
            // span of its brackets.
            result = detail::divide(a, value(node.children[1]), failure);
            if (failure == Failure::divisionByZero)
                blame = &node.children[1];
            break;
        }
        case NodeKind::power: {
            const double a = value(node.children[0]);
            result = detail::power(a, value(node.children[1]), failure);
            break;
        }
        case NodeKind::factorial:
            result = detail::factorial(value(node.children[0]), failure);
            break;
        case NodeKind::percent:
            result = value(node.children[0]) / 100;
            break;
        case NodeKind::function:
            // log(b, x) keeps the base as the first child, so the base is evaluated before the
            // argument.
            if (node.function == Function::logBase) {
                const double base = value(node.children[0]);
                result = detail::logarithm(base, value(node.children[1]), failure);
            } else {
                result = detail::apply(node.function, value(node.children[0]), context_.angle, failure);
                if (failure == Failure::angleTooLarge)
                    blame = &node.children[0];
            }
            break;
        }
        // The shared operations flag only their own domain errors. An overflow such as exp(1000)
        // or 1e308*10 yields infinity and is reported here as too large; any other not-a-number
        // that was not flagged is reported as undefined.
        if (failure == Failure::none && !std::isfinite(result))
            failure = std::isinf(result) ? Failure::tooLarge : Failure::undefined;
        // A parent whose child failed also gets a not-a-number. The !error test keeps the child's
        // more precise failure and position, instead of the parent's 'undefined'.
        if (failure != Failure::none && !error)
            error = EvalError{blame->position, blame->length, detail::message(failure)};
        return result;
    }

    // Public so that evaluate can read it after the walk. While it is empty, the returned value is
    // valid.
    std::optional<EvalError> error;

private:
    // Held as a reference, so the Evaluator must not outlive the Context it was given; evaluate
    // keeps it local for that reason.
    const Context& context_;
};

} // namespace

// Evaluates the whole tree once and returns either the number or the first failure. The value
// computed alongside a failure is dropped.
std::variant<double, EvalError> evaluate(const Expression& expression, const Context& context)
{
    Evaluator evaluator(context);
    const double value = evaluator.value(expression.root());
    if (evaluator.error)
        return *evaluator.error;
    return value;
}

} // namespace expression
