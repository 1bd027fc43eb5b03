// The school mode's exact answers over arbitrary text, the exact engine's
// source linked in and called as the helper program calls it:
//   - it never crashes and gives a result, a failure or "beyond the bounds";
//   - where both the numeric evaluation and the exact engine give a finite
//     value, the exact decimal agrees with the number: within 1e-9 of the
//     larger of the two, or, near 0, within 1e-12 of the largest value met on
//     the way (a literal or any part of the expression), since the numbers
//     cancel there; where the number is tiny against those values, or a part
//     magnifies the rounding of the numeric work (cancelling sums, large
//     exponents, the sine of a large angle, near a pole or the end of a
//     domain), the numeric value says too little and nothing is compared;
//   - a failure names a place inside the text.
#include "calculator/logic/exactrequest.h"
#include "expression/logic/expression.h"
#include "fuzzinput.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

// The arithmetic library keeps a few blocks of its own for the whole run.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libcln.so\n";
}

namespace {

using namespace expression;

const ReadOptions options{QString(), true, true};

// The value of one part of the tree, read back from its own span of the text;
// not-a-number where it fails.
double partValue(const Node& node, const QString& text, AngleUnit angle)
{
    const auto read = Expression::read(text.mid(node.position, node.length), options);
    if (const auto* part = std::get_if<Expression>(&read)) {
        const auto value = evaluate(*part, Context{angle, 0, 0});
        if (const double* number = std::get_if<double>(&value); number && std::isfinite(*number))
            return *number;
    }
    return std::nan("");
}

// The largest finite magnitude of any part of the tree. Sets `unsteady` where
// a part magnifies the rounding of the numeric work beyond what the
// comparison allows: a sum that cancels its terms, a power with a large
// exponent, the sine of a large angle, a tangent near its pole, an inverse
// sine or cosine near ±1.
double largestPart(const Node& node, const QString& text, AngleUnit angle, bool& unsteady)
{
    const double value = partValue(node, text, angle);
    double largest = std::isnan(value) ? 0 : std::abs(value);
    if (node.kind == NodeKind::number)
        largest = std::max(largest, std::abs(node.value));
    std::vector<double> children;
    for (const Node& child : node.children) {
        largest = std::max(largest, largestPart(child, text, angle, unsteady));
        children.push_back(partValue(child, text, angle));
    }
    const double radians = angle == AngleUnit::degrees    ? std::numbers::pi / 180
                           : angle == AngleUnit::gradians ? std::numbers::pi / 200
                                                          : 1;
    switch (node.kind) {
    case NodeKind::add:
    case NodeKind::subtract:
        if (std::abs(value) < 1e-6 * std::max(std::abs(children[0]), std::abs(children[1])))
            unsteady = true;
        break;
    case NodeKind::power:
        if (std::abs(children[1]) > 1e5 || std::abs(children[1] * std::log(std::abs(children[0]))) > 1e5)
            unsteady = true;
        break;
    case NodeKind::function: {
        const double x = children.back();
        switch (node.function) {
        case Function::sin:
        case Function::cos:
        case Function::tan:
            if (std::abs(x * radians) > 1e5 ||
                (node.function == Function::tan && std::abs(std::cos(x * radians)) < 1e-3))
                unsteady = true;
            break;
        case Function::asin:
        case Function::acos:
            if (std::abs(x) > 1 - 1e-6)
                unsteady = true;
            break;
        case Function::exp:
            if (std::abs(x) > 1e5)
                unsteady = true;
            break;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
    return largest;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    const AngleUnit angle = AngleUnit(input.below(3));
    const QString text = QString::fromUtf8(input.rest());

    const auto read = Expression::read(text, options);
    const auto* expression = std::get_if<Expression>(&read);
    if (!expression)
        return 0;

    calculator::ExactRequest request;
    request.root = &expression->root();
    request.angle = angle;
    calculator::ExactResult result;
    calculator::ExactFailure failure;
    const auto outcome = calculator::exact::evaluate(request, result, failure);
    FUZZ_CHECK(outcome == calculator::ExactOutcome::result || outcome == calculator::ExactOutcome::failure ||
                   outcome == calculator::ExactOutcome::beyond,
               text);
    if (outcome == calculator::ExactOutcome::failure) {
        FUZZ_CHECK(failure.position >= 0 && failure.length >= 0 &&
                       failure.position + failure.length <= text.size(),
                   text);
        return 0;
    }
    if (outcome != calculator::ExactOutcome::result)
        return 0;
    FUZZ_CHECK(!result.exact.isEmpty() && !result.decimal.isEmpty(), text);

    // Ans is 0 without a previous exact result, as in the calculator.
    const auto numeric = evaluate(*expression, Context{angle, 0, 0});
    const double* number = std::get_if<double>(&numeric);
    bool parsed = false;
    const double exact = result.decimal.toDouble(&parsed);
    if (!number || !parsed || !std::isfinite(*number) || !std::isfinite(exact))
        return 0;
    const double detail = std::max(std::abs(*number), std::abs(exact));
    bool unsteady = false;
    const double largest = std::max(detail, largestPart(expression->root(), text, angle, unsteady));
    if (unsteady)
        return 0;
    if (std::abs(*number) < 1e-6 * largest && std::abs(exact) < 1e-6 * largest)
        return 0;
    FUZZ_CHECK(std::abs(exact - *number) <= 1e-9 * std::max(detail, 1e-3 * largest),
               QStringLiteral("%1 (angle %2): exact %3 = %4, numeric %5")
                   .arg(text)
                   .arg(int(angle))
                   .arg(result.exact, result.decimal)
                   .arg(*number, 0, 'g', 17));
    return 0;
}
