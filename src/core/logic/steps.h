#pragma once
// Independent steps: a handler is a sequence of steps; a step whose arithmetic
// would give an infinity or a not-a-number (division by zero, square root or
// logarithm out of domain, overflow, negative base to a non-whole power), or
// whose strict reading fails, is skipped: it has no effect past the point of
// failure and the handler goes on with the next step.
//
//   core::Steps run;
//   run([&] { square = "S=" + core::numberText(x1 * x2); });   // Num arithmetic
//   run.when([&] { return x1 > core::Num(0); }, [&] { ... });  // failed test runs the branch
#include <cmath>
#include <optional>
#include <utility>

namespace core {

// Thrown by a failing operation; caught only by Steps.
struct StepFailure {};

[[noreturn]] inline void failStep()
{
    throw StepFailure{};
}

// A result that must be a finite number, or the step fails.
inline double checked(double value)
{
    if (!std::isfinite(value))
        failStep();
    return value;
}

// A 64-bit number whose arithmetic fails the current step instead of
// producing an infinity or a not-a-number.
class Num {
public:
    constexpr Num() = default;
    constexpr Num(double value) : value_(value) {} // NOLINT: numbers mix freely with literals
    constexpr double value() const { return value_; }

    friend Num operator+(Num a, Num b) { return checked(a.value_ + b.value_); }
    friend Num operator-(Num a, Num b) { return checked(a.value_ - b.value_); }
    friend Num operator*(Num a, Num b) { return checked(a.value_ * b.value_); }
    friend Num operator/(Num a, Num b)
    {
        if (b.value_ == 0.0)
            failStep(); // also 0 / 0
        return checked(a.value_ / b.value_);
    }
    friend Num operator-(Num a) { return Num(-a.value_); }

    friend constexpr bool operator==(Num a, Num b) { return a.value_ == b.value_; }
    friend constexpr auto operator<=>(Num a, Num b) { return a.value_ <=> b.value_; }

private:
    double value_ = 0.0;
};

inline Num sqrt(Num x)
{
    if (x.value() < 0.0)
        failStep();
    return std::sqrt(x.value());
}
inline Num sin(Num x)
{
    return checked(std::sin(x.value()));
}
inline Num cos(Num x)
{
    return checked(std::cos(x.value()));
}
inline Num tan(Num x)
{
    return checked(std::tan(x.value()));
}
inline Num atan(Num x)
{
    return checked(std::atan(x.value()));
}
inline Num abs(Num x)
{
    return std::fabs(x.value());
}
inline Num exp(Num x)
{
    return checked(std::exp(x.value()));
}
inline Num log(Num x) // natural logarithm; zero and negatives fail
{
    if (x.value() <= 0.0)
        failStep();
    return checked(std::log(x.value()));
}
inline Num pow(Num base, Num exponent)
{
    if (base.value() < 0.0 && std::trunc(exponent.value()) != exponent.value())
        failStep();
    if (base.value() == 0.0 && exponent.value() < 0.0)
        failStep();
    return checked(std::pow(base.value(), exponent.value()));
}
inline Num squared(Num x)
{
    return x * x;
}

// Runs steps one at a time, swallowing only step failures.
class Steps {
public:
    // Runs one step; returns whether it completed.
    template <class Step> bool operator()(Step&& step)
    {
        try {
            std::forward<Step>(step)();
            return true;
        } catch (const StepFailure&) {
            ++failures_;
            return false;
        }
    }

    // A conditional step: the branch runs when the test holds, and also when
    // the test itself fails. The branch's statements are steps of their own
    // only if the branch runs them through this same runner; otherwise a
    // failure ends the branch (never the handler) and the next step runs.
    template <class Test, class Branch> void when(Test&& test, Branch&& branch)
    {
        bool holds = true;
        (*this)([&] { holds = std::forward<Test>(test)(); });
        if (holds)
            (*this)(std::forward<Branch>(branch));
    }

    // As when(), with an else branch run only when the test completed and was false.
    template <class Test, class Branch, class Otherwise>
    void when(Test&& test, Branch&& branch, Otherwise&& otherwise)
    {
        bool holds = true;
        (*this)([&] { holds = std::forward<Test>(test)(); });
        if (holds)
            (*this)(std::forward<Branch>(branch));
        else
            (*this)(std::forward<Otherwise>(otherwise));
    }

    // Several steps, one after the other, each independent of the others.
    template <class... Step> void each(Step&&... steps) { ((*this)(std::forward<Step>(steps)), ...); }

    // A conditional whose branch is a list of steps: when the test holds (or
    // fails), each step runs on its own, so one failing does not end the rest.
    template <class Test, class... Step> void whenEach(Test&& test, Step&&... steps)
    {
        bool holds = true;
        (*this)([&] { holds = std::forward<Test>(test)(); });
        if (holds)
            each(std::forward<Step>(steps)...);
    }

    // The value of an expression as one step, or nothing when the step fails.
    template <class Expression> auto value(Expression&& expression) -> std::optional<decltype(expression())>
    {
        std::optional<decltype(expression())> result;
        (*this)([&] { result = std::forward<Expression>(expression)(); });
        return result;
    }

    int failures() const { return failures_; }

private:
    int failures_ = 0;
};

} // namespace core
