/*
 * Builds arithmetic expressions as immutable trees of shared nodes that Term wraps, and gives each
 * tree three readings: a value through core::Num step arithmetic, an optional exact value of the
 * form (pπ + w)/d, and written text either with symbols or with numbers substituted. The operators
 * and functions only link existing nodes, so subtrees are shared and nothing is computed until
 * evaluate, exact, symbolic or substituted walks the tree. Evaluation errors leave as TermFailure.
 * Conditions pair two Terms with a relation, and tryTest checks a list of them with all-or-any
 * short-circuiting, recording the part that decided.
 */
#include "geometry/logic/term.h"

#include "core/logic/numbertext.h"

#include <cmath>
#include <cstdint>
#include <numeric>

namespace geometry {

struct Term::Node {
    enum class Op { Constant, Pi, Named, Add, Sub, Mul, Div, Sqrt, Pow2, Pow3, Sin, Tan, Rad, Shown };
    Op op = Op::Constant;
    core::Num value;                 // Constant, Named
    QString written;                 // Constant: its written form; Named: its symbol
    std::optional<ExactValue> exact; // Constant, Named
    // Operands: both for Add, Sub, Mul and Div, only a for the one-operand ops, none for Constant,
    // Pi and Named.
    std::shared_ptr<const Node> a, b;
};

namespace {

using Node = Term::Node;
using Op = Node::Op;
using NodePtr = std::shared_ptr<const Node>;

// Rad uses the same value, so degree conversions and π agree.
constexpr double piValue = 3.14159265358979;
// Exact forms stay with whole numbers well inside the range a double holds exactly.
constexpr double exactLimit = 1125899906842624.0; // 2^50

// Used for operator nodes only; constants and names are filled in by their own factories because
// they carry a value, a written form and an exact value.
NodePtr make(Op op, NodePtr a, NodePtr b = nullptr)
{
    auto node = std::make_shared<Node>();
    node->op = op;
    node->a = std::move(a);
    node->b = std::move(b);
    return node;
}

// Every evaluation error leaves through here as a TermFailure carrying only its reason text.
[[noreturn]] void fail(const char* reason)
{
    TermFailure failure;
    failure.reason = reason;
    throw failure;
}

// One operation of the step arithmetic; a failure says the result left the range.
template <class Operation> core::Num checked(Operation operation)
{
    // Only core::StepFailure is turned into a TermFailure; any other exception passes through
    // unchanged.
    try {
        return operation();
    } catch (const core::StepFailure&) {
        fail("a result beyond the range of a number");
    }
}

// Leaves and Shown return first; for the rest the left operand is evaluated once, and the right
// one only in the binary cases, each before the operation itself.
core::Num evaluate(const Node& node)
{
    switch (node.op) {
    case Op::Constant:
    case Op::Named:
        return node.value;
    case Op::Pi:
        return piValue;
    case Op::Shown:
        return evaluate(*node.a);
    default:
        break;
    }
    const core::Num x = evaluate(*node.a);
    switch (node.op) {
    case Op::Add: {
        const core::Num y = evaluate(*node.b);
        return checked([&] { return x + y; });
    }
    case Op::Sub: {
        const core::Num y = evaluate(*node.b);
        return checked([&] { return x - y; });
    }
    case Op::Mul: {
        const core::Num y = evaluate(*node.b);
        return checked([&] { return x * y; });
    }
    case Op::Div: {
        const core::Num y = evaluate(*node.b);
        // A zero divisor is refused before the arithmetic, with its own reason, so it never
        // reaches checked.
        if (y.value() == 0.0)
            fail("division by zero");
        return checked([&] { return x / y; });
    }
    case Op::Sqrt:
        // Only negative operands are refused; the root itself is not wrapped in checked.
        if (x.value() < 0.0)
            fail("square root of a negative number");
        return core::sqrt(x);
    case Op::Pow2:
        return checked([&] { return core::pow(x, 2); });
    case Op::Pow3:
        return checked([&] { return core::pow(x, 3); });
    case Op::Sin:
        return checked([&] { return core::sin(x); });
    case Op::Tan:
        return checked([&] { return core::tan(x); });
    case Op::Rad:
        // Degrees to radians with the same piValue, so 180 becomes π.
        return checked([&] { return x * core::Num(piValue) / 180; });
    default:
        return x;
    }
}

// Exact values over whole numbers.
using Whole = std::int64_t;

bool wholeInRange(double x)
{
    // True only for whole numbers up to 2^50 in magnitude, e.g. 3 or −12 but not 2.5; NaN and
    // infinities fail both tests.
    return std::fabs(x) <= exactLimit && std::trunc(x) == x;
}

// Moves the sign onto the numerators and divides all three parts by their gcd; e.g. (2π + 4)/−6
// becomes (−π − 2)/3.
std::optional<ExactValue> reduced(double pi, double whole, double denominator)
{
    // A non-whole or too large part, or a zero denominator, drops the exact form instead of
    // rounding it.
    if (!wholeInRange(pi) || !wholeInRange(whole) || !wholeInRange(denominator) || denominator == 0)
        return std::nullopt;
    if (denominator < 0) {
        pi = -pi;
        whole = -whole;
        denominator = -denominator;
    }
    Whole g = std::gcd(std::gcd(Whole(std::fabs(pi)), Whole(std::fabs(whole))), Whole(denominator));
    if (g == 0)
        g = 1;
    // A zero value always reduces to denominator 1, e.g. (0π + 0)/6 becomes 0/1.
    return ExactValue{pi / double(g), whole / double(g), denominator / double(g)};
}

std::optional<ExactValue> exactOf(const Node& node);

// (aπ + b)/c times (dπ + e)/f multiplies out to ((ae + bd)π + be)/cf when at most one pi part is
// nonzero; π times π would need a π² term, so it gives no exact form.
std::optional<ExactValue> product(const std::optional<ExactValue>& x, const std::optional<ExactValue>& y)
{
    if (!x || !y || (x->pi != 0 && y->pi != 0))
        return std::nullopt;
    return reduced(x->pi * y->whole + x->whole * y->pi, x->whole * y->whole, x->denominator * y->denominator);
}

std::optional<ExactValue> exactOf(const Node& node)
{
    switch (node.op) {
    case Op::Constant:
    case Op::Named:
        return node.exact;
    case Op::Pi:
        // π itself is exactly (1π + 0)/1.
        return ExactValue{1, 0, 1};
    case Op::Shown:
        return exactOf(*node.a);
    case Op::Add:
    case Op::Sub: {
        const auto x = exactOf(*node.a);
        const auto y = exactOf(*node.b);
        if (!x || !y)
            return std::nullopt;
        // Cross-multiplied over the product of the denominators, then reduced; e.g. 1/2 + π/3
        // gives (2π + 3)/6.
        const double sign = node.op == Op::Add ? 1 : -1;
        return reduced(x->pi * y->denominator + sign * y->pi * x->denominator,
                       x->whole * y->denominator + sign * y->whole * x->denominator,
                       x->denominator * y->denominator);
    }
    case Op::Mul:
        return product(exactOf(*node.a), exactOf(*node.b));
    case Op::Div: {
        const auto x = exactOf(*node.a);
        const auto y = exactOf(*node.b);
        // Division stays exact only for a nonzero divisor without π; (pπ + w)/d divided by v/u
        // becomes (pπ + w)u/(dv), with reduced fixing the sign.
        if (!x || !y || y->pi != 0 || y->whole == 0)
            return std::nullopt;
        return reduced(x->pi * y->denominator, x->whole * y->denominator, x->denominator * y->whole);
    }
    case Op::Sqrt: {
        const auto x = exactOf(*node.a);
        // A root is exact only when both numerator and denominator are perfect squares: √(9/4) is
        // 3/2, √2 and anything with π give none.
        if (!x || x->pi != 0 || x->whole < 0)
            return std::nullopt;
        const double top = std::sqrt(x->whole), bottom = std::sqrt(x->denominator);
        if (top * top != x->whole || bottom * bottom != x->denominator)
            return std::nullopt;
        return ExactValue{0, top, bottom};
    }
    case Op::Pow2: {
        const auto x = exactOf(*node.a);
        return product(x, x);
    }
    case Op::Pow3: {
        const auto x = exactOf(*node.a);
        // Built from two products, so a cube of anything holding π has no exact form.
        return product(product(x, x), x);
    }
    default:
        // Sin, Tan and Rad never have an exact form, and since every other case passes a missing
        // form on, neither does anything built on them.
        return std::nullopt;
    }
}

// How a written term joins what stands around it.
enum Precedence { Sum = 1, Product = 2, Function = 3, Power = 4, Atom = 5 };

// Text with the precedence of its outermost join, and flags that writeProduct uses to choose
// between ×, a space or nothing.
struct Written {
    QString text;
    int precedence = Atom;
    bool factor = false; // may follow another factor without "×" (a letter, π, a bracket, a root)
    // True only for an unsigned number written without a slash or brackets.
    bool plainNumber = false;
};

QString numberWritten(double value)
{
    // The comparison is also true for −0.0, so negative zero is written as 0.
    return core::numberText(value == 0.0 ? 0.0 : value);
}

Written bracketed(const Written& written)
{
    // Brackets always give an atom that may follow another factor directly.
    return {QLatin1Char('(') + written.text + QLatin1Char(')'), Atom, true, false};
}

Written write(const Node& node, bool symbols);

Written writeNumber(double value)
{
    const QString text = numberWritten(value);
    // Negative values are bracketed and not plain, so in substituted text their sign stays apart
    // from the operator before them.
    if (value < 0)
        return {QLatin1Char('(') + text + QLatin1Char(')'), Atom, false, false};
    return {text, Atom, false, true};
}

// The same letter twice is its square.
Written write(const Node& node, bool symbols);

// Two factors count as the same letter when they are the very same non-constant node, two names
// with one symbol, or two quotients written alike; equal numbers never merge, so 2 × 2 stays as
// written.
bool sameLetter(const Node& x, const Node& y)
{
    if (&x == &y)
        return x.op != Op::Constant;
    if (x.op == Op::Named && y.op == Op::Named)
        return x.written == y.written;
    return x.op == y.op && x.op == Op::Div && write(x, true).text == write(y, true).text;
}

Written writePower(const Node& base, bool symbols, const QString& exponent)
{
    Written inner = write(base, symbols);
    // Anything below an atom, and a root, is bracketed before the exponent, as in (a + b)² and
    // (√x)².
    if (inner.precedence < Atom || inner.text.startsWith(QChar(0x221A)))
        inner = bracketed(inner);
    return {inner.text + exponent, Power, inner.factor, false};
}

// A product as a chain of factors, left to right as it is worked out; the same
// letter twice or three times running is its square or cube.
Written writeProduct(const Node& node, bool symbols)
{
    // a × b × c is the tree ((a × b) × c); walking down the left collects c and b, reaches a, and
    // the right operands are then reversed back into reading order.
    std::vector<const Node*> factors;
    const Node* left = &node;
    std::vector<const Node*> rights;
    while (left->op == Op::Mul) {
        rights.push_back(left->b.get());
        left = left->a.get();
    }
    factors.push_back(left);
    factors.insert(factors.end(), rights.rbegin(), rights.rend());

    Written result;
    bool first = true;
    Written previous;
    for (std::size_t i = 0; i < factors.size();) {
        std::size_t count = 1;
        // Runs of one letter are capped at three, so four equal factors are written as a cube
        // followed by the letter again.
        while (i + count < factors.size() && count < 3 && sameLetter(*factors[i], *factors[i + count]))
            ++count;
        Written factor;
        if (count == 2)
            factor = writePower(*factors[i], symbols, QStringLiteral("\u00B2"));
        else if (count == 3)
            factor = writePower(*factors[i], symbols, QStringLiteral("\u00B3"));
        else
            factor = write(*factors[i], symbols);
        i += count;
        // Sums are bracketed anywhere in the chain, products and quotients only after the first
        // factor, so a ÷ b × c but c × (a ÷ b).
        if (factor.precedence < Product || (!first && factor.precedence == Product))
            factor = bracketed(factor);
        if (first) {
            result = factor;
            result.precedence = Product;
            first = false;
        } else {
            QString join = QStringLiteral(" \u00D7 ");
            // After a quotient or a function the sign stays, so that nothing reads as part of them.
            if (symbols && factor.factor && previous.precedence != Function &&
                previous.precedence != Product) {
                // A letter, π, root or bracket joins the factor before it with nothing after a
                // plain number and a space otherwise: 2 × π × r reads 2π r, and 2 × (a + b) reads
                // 2(a + b).
                if (factor.text.startsWith(QLatin1Char('(')) || previous.plainNumber)
                    join.clear();
                else
                    join = QStringLiteral(" ");
            }
            result.text += join + factor.text;
            // Once joined, the product is no longer a plain number.
            result.plainNumber = false;
        }
        previous = factor;
    }
    result.precedence = Product;
    return result;
}

Written write(const Node& node, bool symbols)
{
    static const QString minus = QStringLiteral(" \u2212 ");
    switch (node.op) {
    case Op::Constant: {
        // A constant with a slash or a leading minus is not plain, so a letter after it is set off
        // by a space: 1/3 π rather than 1/3π.
        const bool plain = !node.written.contains(QLatin1Char('/'));
        return {node.written, Atom, false, plain && !node.written.startsWith(QLatin1Char('-'))};
    }
    case Op::Pi:
        return {QStringLiteral("\u03C0"), Atom, true, false};
    case Op::Named:
        if (symbols)
            return {node.written, Atom, true, false};
        return writeNumber(node.value.value());
    case Op::Shown:
        // In substituted text the subterm is replaced by its value; if evaluation throws
        // core::StepFailure it is written out instead.
        if (!symbols) {
            try {
                return writeNumber(evaluate(*node.a).value());
            } catch (const core::StepFailure&) {
            }
        }
        return write(*node.a, symbols);
    case Op::Add:
    case Op::Sub: {
        Written left = write(*node.a, symbols);
        Written right = write(*node.b, symbols);
        // Only the right side is bracketed, and only when it is itself a sum or difference, so a −
        // (b + c) keeps its grouping while (a + b) − c reads a + b − c.
        if (right.precedence <= Sum)
            right = bracketed(right);
        const QString join = node.op == Op::Add ? QStringLiteral(" + ") : minus;
        return {left.text + join + right.text, Sum, false, false};
    }
    case Op::Mul:
        return writeProduct(node, symbols);
    case Op::Div: {
        Written left = write(*node.a, symbols);
        Written right = write(*node.b, symbols);
        if (left.precedence < Product)
            left = bracketed(left);
        // The divisor is bracketed when it is a sum, product, quotient or function, e.g. a ÷ (b ×
        // c) and a ÷ (sin x).
        if (right.precedence <= Product || right.precedence == Function)
            right = bracketed(right);
        return {left.text + QStringLiteral(" \u00F7 ") + right.text, Product, false, false};
    }
    case Op::Sqrt: {
        Written inner = write(*node.a, symbols);
        const QString root(QChar(0x221A));
        // Only an atom that does not start with a bracket follows the root sign directly, as in √x
        // or √2.
        if (inner.precedence == Atom && !inner.text.startsWith(QLatin1Char('(')))
            return {root + inner.text, Power, true, false};
        return {root + QLatin1Char('(') + inner.text + QLatin1Char(')'), Power, true, false};
    }
    case Op::Pow2:
        return writePower(*node.a, symbols, QStringLiteral("\u00B2"));
    case Op::Pow3:
        return writePower(*node.a, symbols, QStringLiteral("\u00B3"));
    case Op::Sin:
    case Op::Tan: {
        Written inner = write(*node.a, symbols);
        if (inner.precedence < Atom)
            inner = bracketed(inner);
        const QString name = node.op == Op::Sin ? QStringLiteral("sin") : QStringLiteral("tan");
        // No space before a bracket: sin(a + b) but sin x.
        const QString join = inner.text.startsWith(QLatin1Char('(')) ? QString() : QStringLiteral(" ");
        return {name + join + inner.text, Function, true, false};
    }
    case Op::Rad: {
        Written inner = write(*node.a, symbols);
        // Symbolic text shows the angle as given; substituted text adds a degree sign, e.g. 30°.
        if (symbols)
            return inner;
        if (inner.precedence < Atom)
            inner = bracketed(inner);
        return {inner.text + QChar(0x00B0), Atom, false, false};
    }
    }
    return {};
}

// Finds the fewest decimal places, up to six, that make the value whole; 2.5 scales to 25/10 and
// reduces to 5/2, while the double nearest 1/3 has no such form.
std::optional<ExactValue> exactOfValue(double value)
{
    double scale = 1;
    for (int places = 0; places <= 6; ++places, scale *= 10) {
        const double scaled = value * scale;
        if (wholeInRange(scaled) && scaled / scale == value)
            return reduced(0, scaled, scale);
    }
    return std::nullopt;
}

} // namespace

// A plain number gets its text from numberText and an exact form only if exactOfValue finds one.
Term::Term(double constant)
{
    auto node = std::make_shared<Node>();
    node->op = Op::Constant;
    node->value = constant;
    node->written = numberWritten(constant);
    node->exact = exactOfValue(constant);
    node_ = std::move(node);
}

Term Term::constant(core::Num value, const QString& written, std::optional<ExactValue> exact)
{
    auto node = std::make_shared<Node>();
    node->op = Op::Constant;
    node->value = value;
    node->written = written;
    node->exact = exact;
    return Term(std::move(node));
}

Term Term::pi()
{
    return Term(make(Op::Pi, nullptr));
}

Term Term::named(const QString& symbol, core::Num value, std::optional<ExactValue> exact)
{
    auto node = std::make_shared<Node>();
    node->op = Op::Named;
    node->value = value;
    node->written = symbol;
    // A given exact value wins; otherwise one is derived from the number as for a plain constant.
    node->exact = exact ? exact : exactOfValue(value.value());
    return Term(std::move(node));
}

core::Num Term::evaluate() const
{
    return geometry::evaluate(*node_);
}

QString Term::symbolic() const
{
    return write(*node_, true).text;
}

QString Term::substituted() const
{
    return write(*node_, false).text;
}

std::optional<ExactValue> Term::exact() const
{
    return exactOf(*node_);
}

Term operator+(const Term& a, const Term& b)
{
    return Term(make(Op::Add, a.node(), b.node()));
}
Term operator-(const Term& a, const Term& b)
{
    return Term(make(Op::Sub, a.node(), b.node()));
}
Term operator*(const Term& a, const Term& b)
{
    return Term(make(Op::Mul, a.node(), b.node()));
}
Term operator/(const Term& a, const Term& b)
{
    return Term(make(Op::Div, a.node(), b.node()));
}
Term sqrt(const Term& x)
{
    return Term(make(Op::Sqrt, x.node()));
}
Term sq(const Term& x)
{
    return Term(make(Op::Pow2, x.node()));
}
Term cube(const Term& x)
{
    return Term(make(Op::Pow3, x.node()));
}
Term sin(const Term& x)
{
    return Term(make(Op::Sin, x.node()));
}
Term tan(const Term& x)
{
    return Term(make(Op::Tan, x.node()));
}
Term rad(const Term& degrees)
{
    return Term(make(Op::Rad, degrees.node()));
}
Term shown(const Term& x)
{
    return Term(make(Op::Shown, x.node()));
}

Condition::Condition(Relation relation, Term left, Term right)
    : relation_(relation), left_(std::move(left)), right_(std::move(right))
{
}

Condition Condition::silent(bool holds)
{
    // A silent condition carries only its fixed answer; its zero terms are never evaluated and
    // both texts are empty.
    Condition condition(Relation::Silent, Term(0.0), Term(0.0));
    condition.silentHolds_ = holds;
    return condition;
}

bool Condition::evaluate() const
{
    if (relation_ == Relation::Silent)
        return silentHolds_;
    // Both sides are evaluated in full first, so a failing term throws from here instead of making
    // the condition false.
    const core::Num x = left_->evaluate();
    const core::Num y = right_->evaluate();
    switch (relation_) {
    case Relation::Less:
        return x < y;
    case Relation::LessOrEqual:
        return x <= y;
    case Relation::Greater:
        return x > y;
    case Relation::GreaterOrEqual:
        return x >= y;
    case Relation::Equal:
        return x == y;
    case Relation::NotEqual:
        return x != y;
    case Relation::Silent:
        break;
    }
    return false;
}

namespace {

QString relationText(Condition::Relation relation, bool negated)
{
    using R = Condition::Relation;
    // Negation writes the opposite relation: x > 0 negated reads x ≤ 0.
    if (negated) {
        switch (relation) {
        case R::Less:
            relation = R::GreaterOrEqual;
            break;
        case R::LessOrEqual:
            relation = R::Greater;
            break;
        case R::Greater:
            relation = R::LessOrEqual;
            break;
        case R::GreaterOrEqual:
            relation = R::Less;
            break;
        case R::Equal:
            relation = R::NotEqual;
            break;
        case R::NotEqual:
            relation = R::Equal;
            break;
        case R::Silent:
            break;
        }
    }
    switch (relation) {
    case R::Less:
        return QStringLiteral(" < ");
    case R::LessOrEqual:
        return QStringLiteral(" \u2264 ");
    case R::Greater:
        return QStringLiteral(" > ");
    case R::GreaterOrEqual:
        return QStringLiteral(" \u2265 ");
    case R::Equal:
        return QStringLiteral(" = ");
    case R::NotEqual:
        return QStringLiteral(" \u2260 ");
    case R::Silent:
        break;
    }
    return {};
}

} // namespace

QString Condition::symbolic(bool negated) const
{
    if (isSilent())
        return {};
    return left_->symbolic() + relationText(relation_, negated) + right_->symbolic();
}

QString Condition::substituted(bool negated) const
{
    if (isSilent())
        return {};
    return left_->substituted() + relationText(relation_, negated) + right_->substituted();
}

Condition operator<(const Term& a, const Term& b)
{
    return {Condition::Relation::Less, a, b};
}
Condition operator<=(const Term& a, const Term& b)
{
    return {Condition::Relation::LessOrEqual, a, b};
}
Condition operator>(const Term& a, const Term& b)
{
    return {Condition::Relation::Greater, a, b};
}
Condition operator>=(const Term& a, const Term& b)
{
    return {Condition::Relation::GreaterOrEqual, a, b};
}
Condition operator==(const Term& a, const Term& b)
{
    return {Condition::Relation::Equal, a, b};
}
Condition operator!=(const Term& a, const Term& b)
{
    return {Condition::Relation::NotEqual, a, b};
}

// An any-test stops at the first part that holds, an all-test at the first that fails, and
// deciding names that part. If none decides, an any-test fails and an all-test holds, so an empty
// list holds for all and fails for any.
TestOutcome tryTest(const Test& test)
{
    TestOutcome outcome;
    outcome.test = test;
    for (int i = 0; i < int(test.parts.size()); ++i) {
        const bool holds = test.parts[std::size_t(i)].evaluate();
        if (test.any && holds) {
            outcome.holds = true;
            outcome.deciding = i;
            return outcome;
        }
        if (!test.any && !holds) {
            outcome.holds = false;
            outcome.deciding = i;
            return outcome;
        }
    }
    outcome.holds = !test.any;
    return outcome;
}

// For example (2π + 3)/6 reads (2π + 3)/6, −π/2 reads −π/2, π − 3 keeps its minus, and (0π + 5)/1
// reads 5.
QString exactText(const ExactValue& exact)
{
    const QString pi(QChar(0x03C0));
    QString piPart;
    if (exact.pi == 1)
        piPart = pi;
    else if (exact.pi == -1)
        piPart = QStringLiteral("\u2212") + pi;
    else if (exact.pi != 0)
        piPart = numberWritten(exact.pi) + pi;
    QString text;
    if (piPart.isEmpty())
        text = numberWritten(exact.whole);
    else if (exact.whole == 0)
        text = piPart;
    else
        text = piPart + (exact.whole > 0 ? QStringLiteral(" + ") : QStringLiteral(" \u2212 ")) +
               numberWritten(std::fabs(exact.whole));
    if (exact.denominator != 1) {
        // Only a mixed pi and whole part is bracketed before the slash; a lone part takes the
        // denominator directly.
        if (!piPart.isEmpty() && exact.whole != 0)
            text = QLatin1Char('(') + text + QLatin1Char(')');
        text += QLatin1Char('/') + numberWritten(exact.denominator);
    }
    return text;
}

} // namespace geometry
