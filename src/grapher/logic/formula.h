#pragma once
// How a family's formula becomes its function (catalogue.cpp): the formula is
// written once over a number type N and instantiated for core::Num, which
// fails the step, and for Trial, which marks a failed result, so sampling
// never throws.
#include "grapher/logic/catalogue.h"

#include <cmath>

namespace grapher::formula {

// A number with the failure rules of core::Num that marks itself failed
// instead of throwing; once failed, every result computed from it is failed.
class Trial {
public:
    Trial(double value) : value_(value), failed_(!std::isfinite(value)) {} // NOLINT: mixes with literals
    static Trial failure() { return Trial(0.0, true); }

    double value() const { return value_; }
    bool failed() const { return failed_; }

    friend Trial operator+(Trial a, Trial b) { return combine(a, b, a.value_ + b.value_); }
    friend Trial operator-(Trial a, Trial b) { return combine(a, b, a.value_ - b.value_); }
    friend Trial operator*(Trial a, Trial b) { return combine(a, b, a.value_ * b.value_); }
    friend Trial operator/(Trial a, Trial b)
    {
        if (b.value_ == 0.0)
            return failure();
        return combine(a, b, a.value_ / b.value_);
    }

    friend Trial abs(Trial x) { return x.failed_ ? x : Trial(std::fabs(x.value_)); }
    friend Trial sin(Trial x) { return x.failed_ ? x : Trial(std::sin(x.value_)); }
    friend Trial cos(Trial x) { return x.failed_ ? x : Trial(std::cos(x.value_)); }
    friend Trial tan(Trial x) { return x.failed_ ? x : Trial(std::tan(x.value_)); }
    friend Trial log(Trial x)
    {
        if (x.failed_ || x.value_ <= 0.0)
            return failure();
        return Trial(std::log(x.value_));
    }
    friend Trial pow(Trial base, Trial exponent)
    {
        if (base.failed_ || exponent.failed_)
            return failure();
        if (base.value_ < 0.0 && std::trunc(exponent.value_) != exponent.value_)
            return failure();
        if (base.value_ == 0.0 && exponent.value_ < 0.0)
            return failure();
        return Trial(std::pow(base.value_, exponent.value_));
    }

private:
    Trial(double value, bool failed) : value_(value), failed_(failed) {}
    static Trial combine(Trial a, Trial b, double result)
    {
        return a.failed_ || b.failed_ ? failure() : Trial(result);
    }

    double value_;
    bool failed_;
};

// The coefficients of one Print or Calculate in a number type N, with the
// logarithm of the base worked out once where the formula divides by it.
template <class N> struct Terms {
    std::array<N, coefficientCount> c;
    N lnBase = N(1);

    Terms(const Coefficients& coef, bool usesLogBase) : c{N(coef[0]), N(coef[1]), N(coef[2]), N(coef[3])}
    {
        if (usesLogBase)
            lnBase = log(c[0]);
    }
};

// The mode around the formula F: |f(x)| takes the absolute value of the
// result, f(|x|) evaluates at the absolute value of x.
template <class F, class N> N inMode(Mode mode, const Terms<N>& terms, N x)
{
    if (mode == Mode::ofAbsolute)
        x = abs(x);
    N y = F::at(terms, x);
    if (mode == Mode::absoluteValue)
        y = abs(y);
    return y;
}

template <class F> core::Num evaluate(Mode mode, const Coefficients& coef, core::Num x)
{
    for (const double value : coef)
        core::checked(value);
    return inMode<F>(mode, Terms<core::Num>(coef, F::usesLogBase), x);
}

template <class F> std::optional<double> valueAt(Mode mode, const Coefficients& coef, double x)
{
    const Trial y = inMode<F>(mode, Terms<Trial>(coef, F::usesLogBase), Trial(x));
    if (y.failed())
        return std::nullopt;
    return y.value();
}

template <class F> std::vector<GraphPoint> sample(Mode mode, const Coefficients& coef, double s)
{
    std::vector<GraphPoint> points;
    if (!(s > 0.0) || !std::isfinite(s))
        return points;
    const Terms<Trial> terms(coef, F::usesLogBase);
    points.reserve(2 * samplesPerSide + 1);
    const double step = s / samplesPerSide;
    // The sum drifts by rounding, so the last sample may fall just past s;
    // the count can never pass 2 * 10000 + 1.
    double x = -s;
    for (int i = 0; i <= 2 * samplesPerSide && x <= s; ++i, x += step) {
        const Trial y = inMode<F>(mode, terms, Trial(x));
        if (!y.failed())
            points.push_back({x, y.value()});
    }
    return points;
}

template <class F> constexpr FunctionOfFamily functionOf()
{
    return {&evaluate<F>, &valueAt<F>, &sample<F>};
}

} // namespace grapher::formula
