// The expression language over arbitrary text, read with every combination
// of options:
//   - reading never crashes, and refuses with a place inside the text;
//   - the printed text reads back to the same tree and prints the same;
//   - the compiled form, one x at a time and a block at a time, gives the
//     checked evaluation's number, or not-a-number exactly where that fails;
//   - a failure names a place inside the text.
#include "expression/logic/expression.h"
#include "fuzzinput.h"

#include <cmath>
#include <numbers>

namespace {

using namespace expression;

QString describe(const QString& text, double x)
{
    return QStringLiteral("%1 at x = %2").arg(text).arg(x, 0, 'g', 17);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    const std::uint8_t flags = input.byte();
    ReadOptions options;
    if (flags & 1)
        options.variable = QStringLiteral("x");
    options.ans = flags & 2;
    options.factorialAndPercent = flags & 4;
    const AngleUnit angle = AngleUnit((flags >> 3) % 3);
    const QString text = QString::fromUtf8(input.rest());

    const auto read = Expression::read(text, options);
    if (const auto* error = std::get_if<ReadError>(&read)) {
        FUZZ_CHECK(error->position >= 0 && error->position <= text.size(), text);
        FUZZ_CHECK(!error->message.isEmpty(), text);
        return 0;
    }
    const Expression& expression = std::get<Expression>(read);

    const QString printed = expression.print();
    const auto again = Expression::read(printed, options);
    FUZZ_CHECK(std::holds_alternative<Expression>(again), text + QStringLiteral(" printed ") + printed);
    FUZZ_CHECK(sameTree(std::get<Expression>(again).root(), expression.root()),
               text + QStringLiteral(" printed ") + printed);
    FUZZ_CHECK(std::get<Expression>(again).print() == printed, text + QStringLiteral(" printed ") + printed);

    const double xs[] = {0, 1, -2.5, 90, std::numbers::pi / 2};
    constexpr std::size_t count = std::size(xs);
    const Compiled compiled(expression, angle);
    double ys[count];
    compiled.evaluate(xs, ys, count);
    for (std::size_t i = 0; i < count; ++i) {
        // The compiled form takes Ans as 0.
        const auto checked = evaluate(expression, Context{angle, xs[i], 0});
        const double single = compiled(xs[i]);
        if (const auto* error = std::get_if<EvalError>(&checked)) {
            FUZZ_CHECK(error->position >= 0 && error->length >= 0 &&
                           error->position + error->length <= text.size(),
                       describe(text, xs[i]));
            FUZZ_CHECK(!error->message.isEmpty(), describe(text, xs[i]));
            FUZZ_CHECK(std::isnan(single) && std::isnan(ys[i]), describe(text, xs[i]));
        } else {
            const double value = std::get<double>(checked);
            FUZZ_CHECK(std::isfinite(value), describe(text, xs[i]));
            FUZZ_CHECK(single == value && ys[i] == value, describe(text, xs[i]));
        }
    }
    return 0;
}
