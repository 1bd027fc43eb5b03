#pragma once
// A term of a figure rule: one description that evaluates to the number the
// result field shows and writes itself out as a pupil does, first in symbols
// ("π r²"), then with the values put in ("π × 2²"), and, where π enters over
// whole numbers, in exact form ("4π"). Terms are small trees built without
// evaluating anything; evaluation uses the independent-step arithmetic in the
// order the term was written, so the value is the one the rule always gave.
#include "core/logic/steps.h"

#include <QString>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

namespace geometry {

// What a number measures, for its unit.
enum class Dimension { None, Length, Area, Volume, Angle };

// A step failure that says why (square root of a negative number, division
// by zero, a result beyond the range of a number).
struct TermFailure : core::StepFailure {
    const char* reason;
};

// (pi × π + whole) ÷ denominator over whole numbers.
struct ExactValue {
    double pi = 0;
    double whole = 0;
    double denominator = 1;
};

class Term {
public:
    struct Node;

    // A constant written as its number text (2, 0.5, 180).
    Term(double constant); // NOLINT: constants mix freely with terms
    // A constant with a written form of its own (1/3 written "1/3").
    static Term constant(core::Num value, const QString& written, std::optional<ExactValue> exact);
    // The constant π (3.14159265358979).
    static Term pi();
    // A value named by a letter: a typed measure, or an intermediate value
    // already worked out ("p"), which the working shows as its number.
    static Term named(const QString& symbol, core::Num value, std::optional<ExactValue> exact);

    // The value, evaluated in the order written; fails the step (TermFailure)
    // as the arithmetic does.
    core::Num evaluate() const;
    // The term in symbols and with the values put in.
    QString symbolic() const;
    QString substituted() const;
    // The exact value, when it is known over whole numbers.
    std::optional<ExactValue> exact() const;

    const std::shared_ptr<const Node>& node() const { return node_; }
    explicit Term(std::shared_ptr<const Node> node) : node_(std::move(node)) {}

private:
    std::shared_ptr<const Node> node_;
};

Term operator+(const Term& a, const Term& b);
Term operator-(const Term& a, const Term& b);
Term operator*(const Term& a, const Term& b);
Term operator/(const Term& a, const Term& b);
Term sqrt(const Term& x);
// q² and q³ as powers.
Term sq(const Term& x);
Term cube(const Term& x);
Term sin(const Term& x);
Term tan(const Term& x);
// Degrees to radians (θ × π ÷ 180); written as the angle in degrees.
Term rad(const Term& degrees);
// A part of a term that the working shows worked out: √(p(p − a)) with the
// values put in reads √(6 × 3), not √(6 × (6 − 3)).
Term shown(const Term& x);

// A comparison of two terms, or a test the working does not show (the
// selected method). Evaluated only when the test is tried, in order.
class Condition {
public:
    enum class Relation { Less, LessOrEqual, Greater, GreaterOrEqual, Equal, NotEqual, Silent };
    Condition(Relation relation, Term left, Term right);
    // A test of the rule's own (the method), not shown.
    static Condition silent(bool holds);

    bool evaluate() const;
    bool isSilent() const { return relation_ == Relation::Silent; }
    Relation relation() const { return relation_; }
    // "a + b > c", "1 + 1 > 3"; negated: the relation that holds instead.
    QString symbolic(bool negated = false) const;
    QString substituted(bool negated = false) const;

private:
    Relation relation_;
    std::optional<Term> left_, right_;
    bool silentHolds_ = false;
};

Condition operator<(const Term& a, const Term& b);
Condition operator<=(const Term& a, const Term& b);
Condition operator>(const Term& a, const Term& b);
Condition operator>=(const Term& a, const Term& b);
Condition operator==(const Term& a, const Term& b);
Condition operator!=(const Term& a, const Term& b);
inline Condition is(bool holds)
{
    return Condition::silent(holds);
}

// A test of several conditions: all must hold, or any one is enough. Tried in
// order and only as far as needed, as `&&` and `||` do.
struct Test {
    bool any = false;
    std::vector<Condition> parts;
};
inline Test all(std::initializer_list<Condition> parts)
{
    return Test{false, parts};
}
inline Test any(std::initializer_list<Condition> parts)
{
    return Test{true, parts};
}

// A tried test: whether it held and the condition that decided it (the first
// that failed for `all`, the first that held for `any`; none when every
// condition of an `all` held).
struct TestOutcome {
    bool holds = true;
    Test test;
    int deciding = -1;
};
TestOutcome tryTest(const Test& test);

// The exact form as a pupil writes it: "4π", "π/2", "(π + 12)/3".
QString exactText(const ExactValue& exact);

} // namespace geometry
