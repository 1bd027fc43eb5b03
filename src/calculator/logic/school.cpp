#include "calculator/logic/school.h"

#include "calculator/logic/exact.h"
#include "core/logic/numbertext.h"

#include <QRegularExpression>
#include <cmath>

namespace calculator {

namespace {

const expression::ReadOptions schoolReading{QString(), true, true};

SchoolError readFailure(const QString& text, const expression::ReadError& error)
{
    return SchoolError{error.position, error.position < text.size() ? 1 : 0, error.message};
}

SchoolError evaluationFailure(const expression::EvalError& error)
{
    return SchoolError{error.position, error.length, error.message};
}

// Line breaks of pasted text would split a tape line in two.
QString oneLine(QString text)
{
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

SchoolOutcome numericOutcome(const std::variant<double, expression::EvalError>& numeric)
{
    if (const auto* error = std::get_if<expression::EvalError>(&numeric))
        return evaluationFailure(*error);
    const double value = std::get<double>(numeric);
    return SchoolResult{value, decimalText(value), QString()};
}

// The value of an exact answer's decimal text; beyond the range of a double
// ("4.02387260077094e+2567") an infinity of its sign.
double decimalValue(const QString& decimal)
{
    if (const auto value = core::readStrict(decimal))
        return *value;
    return decimal.startsWith(u'-') ? -HUGE_VAL : HUGE_VAL;
}

// The first "Ans" of the tree, or nothing.
const expression::Node* firstAns(const expression::Node& node)
{
    if (node.kind == expression::NodeKind::ans)
        return &node;
    for (const expression::Node& child : node.children)
        if (const expression::Node* found = firstAns(child))
            return found;
    return nullptr;
}

} // namespace

QString SchoolResult::token() const
{
    QString text = exact.isEmpty() ? decimal : exact;
    // Number text writes its exponent as "E+15"; the reader takes a small "e".
    text.replace(u'E', u'e');
    static const QRegularExpression plainNumber(QStringLiteral("^[0-9]*\\.?[0-9]+(e[+-]?[0-9]+)?$"));
    if (plainNumber.match(text).hasMatch())
        return text;
    return u'(' + text + u')';
}

QString TapeLine::text() const
{
    return oneLine(expression) + QStringLiteral(" = ") + result.shown(exactShown);
}

ExactEvaluator suiteExactEvaluator()
{
    return [](const expression::Expression& tree, expression::AngleUnit angle,
              const QString& ansExact) -> std::optional<std::variant<ExactAnswer, expression::EvalError>> {
        ExactEngine& engine = ExactEngine::instance();
        if (!engine.available())
            return std::nullopt;
        auto outcome = engine.evaluate(tree, angle,
                                       ansExact.isEmpty() ? std::nullopt : std::optional<QString>(ansExact));
        if (auto* error = std::get_if<expression::EvalError>(&outcome))
            return *error;
        const auto& result = std::get<ExactResult>(outcome);
        return ExactAnswer{result.exact, result.decimal, result.exactDiffers};
    };
}

expression::AngleUnit expressionAngle(options::AngleUnit unit)
{
    switch (unit) {
    case options::AngleUnit::Radian:
        return expression::AngleUnit::radians;
    case options::AngleUnit::Gradient:
        return expression::AngleUnit::gradians;
    case options::AngleUnit::Degree:
        break;
    }
    return expression::AngleUnit::degrees;
}

QString angleCaption(options::AngleUnit unit)
{
    switch (unit) {
    case options::AngleUnit::Radian:
        return QStringLiteral("RAD");
    case options::AngleUnit::Gradient:
        return QStringLiteral("GRAD");
    case options::AngleUnit::Degree:
        break;
    }
    return QStringLiteral("DEG");
}

QString decimalText(double value)
{
    return ExactEngine::decimalText(value);
}

SchoolSession::SchoolSession(ExactEvaluator exact) : exact_(std::move(exact)) {}

SchoolOutcome SchoolSession::calculate(const QString& text, expression::AngleUnit angle) const
{
    auto read = expression::Expression::read(text, schoolReading);
    if (const auto* error = std::get_if<expression::ReadError>(&read))
        return readFailure(text, *error);
    const auto& tree = std::get<expression::Expression>(read);
    // An answer beyond the range of a double (1000!) is shown, but neither
    // evaluation can go on from it: it would count as 0 or as infinite.
    if (ans_ && !std::isfinite(ans_->value))
        if (const expression::Node* ans = firstAns(tree.root()))
            return SchoolError{ans->position, ans->length,
                               QStringLiteral("Ans is too large to calculate with")};

    const auto numeric = expression::evaluate(tree, expression::Context{angle, 0, ans_ ? ans_->value : 0});
    if (exact_) {
        const QString ansExact = ans_ ? (ans_->exact.isEmpty() ? ans_->decimal : ans_->exact) : QString();
        if (const auto exact = exact_(tree, angle, ansExact)) {
            if (const auto* error = std::get_if<expression::EvalError>(&*exact))
                return evaluationFailure(*error);
            const auto& answer = std::get<ExactAnswer>(*exact);
            // An answer without a value (beyond what exact work takes on) is
            // left to the numeric evaluation and its failure.
            if (answer.decimal.isEmpty())
                return numericOutcome(numeric);
            SchoolResult result;
            result.decimal = answer.decimal;
            if (answer.exactDiffers)
                result.exact = answer.exact;
            // The decimal stands for the value where the numeric evaluation
            // could not go (a large intermediate that cancels out exactly,
            // or an answer beyond the range of a double, such as 1000!).
            const double* value = std::get_if<double>(&numeric);
            result.value = value ? *value : decimalValue(answer.decimal);
            return result;
        }
    }
    return numericOutcome(numeric);
}

SchoolOutcome SchoolSession::evaluate(const QString& text, expression::AngleUnit angle)
{
    SchoolOutcome outcome = calculate(text, angle);
    if (const auto* result = std::get_if<SchoolResult>(&outcome)) {
        ans_ = *result;
        if (tape_.size() >= tapeCapacity)
            tape_.remove(0, tape_.size() - tapeCapacity + 1);
        tape_.append(TapeLine{text.trimmed(), *result, exactShown});
    }
    return outcome;
}

QString SchoolSession::tapeText(const QList<int>& rows) const
{
    QString text;
    const auto add = [&](const TapeLine& line) { text += line.text() + u'\n'; };
    if (rows.isEmpty()) {
        for (const TapeLine& line : tape_)
            add(line);
        return text;
    }
    for (int row : rows)
        if (row >= 0 && row < tape_.size())
            add(tape_[row]);
    return text;
}

std::optional<SchoolError> SchoolSession::memoryAdd(const SchoolResult& value)
{
    return memoryCombine(u'+', value);
}

std::optional<SchoolError> SchoolSession::memorySubtract(const SchoolResult& value)
{
    return memoryCombine(u'-', value);
}

std::optional<SchoolError> SchoolSession::memoryCombine(QChar sign, const SchoolResult& value)
{
    // Through the reader, so that exact values stay exact: (1/3) + (1/6) is 1/2.
    const QString left = memory_ ? memory_->token() : QStringLiteral("0");
    const QString text = left + sign + value.token();
    const SchoolOutcome outcome = calculate(text, expression::AngleUnit::radians);
    if (const auto* result = std::get_if<SchoolResult>(&outcome)) {
        memory_ = *result;
        return std::nullopt;
    }
    const auto& error = std::get<SchoolError>(outcome);
    // A value whose form the reader does not take back is added as a number.
    if (!std::holds_alternative<expression::Expression>(expression::Expression::read(text, schoolReading))) {
        const double sum = (memory_ ? memory_->value : 0) + (sign == u'+' ? value.value : -value.value);
        if (std::isfinite(sum)) {
            memory_ = SchoolResult{sum, decimalText(sum), QString()};
            return std::nullopt;
        }
    }
    return error;
}

} // namespace calculator
