#include "grapher/logic/function.h"

#include <cmath>

namespace grapher {

namespace {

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
// logarithm of the base worked out once for the logarithmic family.
template <class N> struct Terms {
    std::array<N, coefficientCount> c;
    N lnBase = N(1);

    Terms(int family, const Coefficients& coef) : c{N(coef[0]), N(coef[1]), N(coef[2]), N(coef[3])}
    {
        if (family == families::logarithmic)
            lnBase = log(c[0]);
    }
};

// The family's own formula, in the names of its boxes. The operations are
// found by argument type: core::Num fails the step, Trial marks the result.
template <class N> N formula(int family, const Terms<N>& terms, N x)
{
    const auto& c = terms.c;
    switch (family) {
    case families::linear: // k x + b
        return c[0] * x + c[1];
    case families::quadratic: // a x^2 + b x + c
        return c[0] * pow(x, N(2)) + c[1] * x + c[2];
    case families::cubic: // a x^3 + b x^2 + c x + d
        return c[0] * pow(x, N(3)) + c[1] * pow(x, N(2)) + c[2] * x + c[3];
    case families::sine: // A sin(ω x + φ) + M
        return c[0] * sin(c[1] * x + c[2]) + c[3];
    case families::cosine:
        return c[0] * cos(c[1] * x + c[2]) + c[3];
    case families::tangent:
        return c[0] * tan(c[1] * x + c[2]) + c[3];
    case families::exponential: // a^x + M
        return pow(c[0], x) + c[1];
    case families::logarithmic: // ln(x) / ln(a) + M
        return log(x) / terms.lnBase + c[1];
    default:
        return N(0); // not reached: the family is checked by the callers
    }
}

// The mode applied around the formula: |f(x)| takes the absolute value of the
// result, f(|x|) evaluates at the absolute value of x. Families that allow
// only f(x) ignore the mode.
int appliedMode(const Family& row, int mode)
{
    return row.allModes ? mode : modes::plain;
}

template <class N> N inMode(int family, int mode, const Terms<N>& terms, N x)
{
    if (mode == modes::ofAbsolute)
        x = abs(x);
    N y = formula(family, terms, x);
    if (mode == modes::absoluteValue)
        y = abs(y);
    return y;
}

} // namespace

core::Num evaluate(int family, int mode, const Coefficients& coef, core::Num x)
{
    const Family* row = familyAt(family);
    if (!row)
        core::failStep();
    for (const double value : coef)
        core::checked(value);
    return inMode(family, appliedMode(*row, mode), Terms<core::Num>(family, coef), x);
}

std::optional<double> valueAt(int family, int mode, const Coefficients& coef, double x)
{
    const Family* row = familyAt(family);
    if (!row)
        return std::nullopt;
    const Trial y = inMode(family, appliedMode(*row, mode), Terms<Trial>(family, coef), Trial(x));
    if (y.failed())
        return std::nullopt;
    return y.value();
}

std::vector<GraphPoint> sample(int family, int mode, const Coefficients& coef, double s)
{
    std::vector<GraphPoint> points;
    const Family* row = familyAt(family);
    if (!(s > 0.0) || !std::isfinite(s) || !row)
        return points;
    const int applied = appliedMode(*row, mode);
    const Terms<Trial> terms(family, coef);
    points.reserve(2 * samplesPerSide + 1);
    const double step = s / samplesPerSide;
    // The sum drifts by rounding, so the last sample may fall just past s;
    // the count can never pass 2 * 10000 + 1.
    double x = -s;
    for (int i = 0; i <= 2 * samplesPerSide && x <= s; ++i, x += step) {
        const Trial y = inMode(family, applied, terms, Trial(x));
        if (!y.failed())
            points.push_back({x, y.value()});
    }
    return points;
}

} // namespace grapher
