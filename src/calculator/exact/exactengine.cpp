// The exact arithmetic of the school mode, on GiNaC: the expression tree is
// walked once, each node turned into an exact value (rationals, roots, π, e)
// and brought to the form pupils write (√8 is 2√2, 1/√2 is √2/2). Sizes are
// bounded before GiNaC is asked (numbers of at most maxBits bits, factorials
// up to 1000, expressions of at most maxNodes nodes), so nothing hangs; what
// goes beyond is left to the decimal. Runs in the helper program
// torvane-exact, started on the first exact answer.
#include "calculator/logic/exactrequest.h"
#include "expression/logic/operations.h"

#include <cln/integer.h>
#include <cln/rational.h>
#include <cln/real.h>
#include <ginac/ginac.h>

#include <QStringList>
#include <QtGlobal>
#include <cmath>
#include <sstream>

namespace calculator::exact {

namespace {

using expression::AngleUnit;
using expression::Function;
using expression::Node;
using expression::NodeKind;
using expression::detail::Failure;
using GiNaC::ex;
using GiNaC::ex_to;
using GiNaC::is_a;
using GiNaC::numeric;

// The bounds checked before GiNaC works: the bits of any numerator or denominator, the largest
// factorial and the nodes of one expression.
constexpr long maxBits = 20000;
constexpr long maxFactorial = 1000;
constexpr std::size_t maxNodes = 2000;
// The longest pupil's text evaluate shows; a longer one falls back to the decimal.
constexpr int maxExactText = 80;

// Beyond the bounds: the caller shows the decimal.
struct Beyond {};

// A failure at a node.
struct Failed {
    Failure failure;
    // evaluate reports this node's position and length with the failure.
    const Node* node;
};

bool isExp(const ex& value)
{
    // e is held as exp(1), so this matches e itself and every e^x.
    return GiNaC::is_the_function<GiNaC::exp_SERIAL>(value);
}

bool isRational(const ex& value)
{
    return is_a<numeric>(value) && ex_to<numeric>(value).is_rational();
}

// The bit length of the larger of numerator and denominator, and 0 for a number that is not
// rational. For 3/8 the numerator has 2 bits and the denominator 4, giving 4.
long bitsOf(const numeric& value)
{
    if (!value.is_rational())
        return 0;
    return std::max(cln::integer_length(cln::the<cln::cl_I>(value.numer().to_cl_N())),
                    cln::integer_length(cln::the<cln::cl_I>(value.denom().to_cl_N())));
}

// The largest number of bits of any number in value; throws Beyond when
// value has more nodes than the bound.
long bitsIn(const ex& value)
{
    long bits = 0;
    std::size_t nodes = 0;
    // Every node counts, the root included, so numbers inside powers and functions are bounded
    // too.
    for (auto i = value.preorder_begin(); i != value.preorder_end(); ++i) {
        if (++nodes > maxNodes)
            throw Beyond{};
        if (is_a<numeric>(*i))
            bits = std::max(bits, bitsOf(ex_to<numeric>(*i)));
    }
    return bits;
}

ex checked(const ex& value)
{
    if (bitsIn(value) > maxBits)
        throw Beyond{};
    return value;
}

const std::vector<long>& smallPrimes()
{
    // Primes below 1000 by trial division against those already found, built once on first use.
    static const std::vector<long> primes = [] {
        std::vector<long> result;
        for (long n = 2; n < 1000; ++n) {
            bool prime = true;
            for (long p : result)
                if (n % p == 0) {
                    prime = false;
                    break;
                }
            if (prime)
                result.push_back(n);
        }
        return result;
    }();
    return primes;
}

// The q-th root of a whole number m > 0 as c · r^(1/q) with the q-th powers
// taken out of r.
ex rootOfWhole(cln::cl_I m, long q)
{
    cln::cl_I outside = 1;
    cln::cl_I inside = 1;
    for (long p : smallPrimes()) {
        // A length below 2 means m is 1 (m starts above 0), so nothing is left to divide.
        if (cln::integer_length(m) < 2)
            break;
        long count = 0;
        while (cln::mod(m, p) == 0) {
            m = cln::exquo(m, p);
            ++count;
        }
        if (count / q > 0)
            outside = outside * cln::expt_pos(cln::cl_I(p), count / q);
        if (count % q > 0)
            inside = inside * cln::expt_pos(cln::cl_I(p), count % q);
    }
    cln::cl_I root;
    // The leftover has no prime factor below 1000. If it is a whole q-th power (1009² for q = 2),
    // its root goes outside; otherwise it stays inside as it is.
    if (m > 1 && cln::rootp(m, cln::cl_I(q), &root))
        outside = outside * root;
    else
        inside = inside * m;
    const ex c = numeric(cln::cl_N(outside));
    if (inside == 1)
        return c;
    return c * GiNaC::pow(ex(numeric(cln::cl_N(inside))), ex(numeric(1, q)));
}

// The q-th root of a rational a ≥ 0, with no root left in a denominator.
ex rootOfRational(const numeric& a, long q)
{
    if (a.is_zero())
        return 0;
    const cln::cl_I n = cln::the<cln::cl_I>(a.numer().to_cl_N());
    const cln::cl_I d = cln::the<cln::cl_I>(a.denom().to_cl_N());
    // n/d = n·d^(q-1) / d^q.
    if ((q - 1) * cln::integer_length(d) + cln::integer_length(n) > maxBits)
        throw Beyond{};
    // For 1/2 and q = 2: rootOfWhole(2·2, 2) is 2√1… rather 2·1·… gives √4·… — in steps, n·d =
    // 2·2¹ = 4? No: n = 1, d = 2, so n·d = 2, rootOfWhole gives √2, and dividing by 2 gives √2/2.
    return rootOfWhole(q > 1 ? n * cln::expt_pos(d, q - 1) : n, q) / numeric(cln::cl_N(d));
}

// A product with its roots of numbers gathered (√2·√3 is √6, √12/√3 is 2).
ex gatherRoots(const ex& value)
{
    if (!is_a<GiNaC::mul>(value))
        return value;
    std::map<long, numeric> radicands; // by the root's degree
    ex rest = 1;
    for (std::size_t i = 0; i < value.nops(); ++i) {
        const ex factor = value.op(i);
        // Only a positive rational raised to a rational exponent can join a radicand; every other
        // factor goes into rest.
        if (is_a<GiNaC::power>(factor) && isRational(factor.op(0)) && isRational(factor.op(1)) &&
            ex_to<numeric>(factor.op(0)).is_positive()) {
            const numeric exponent = ex_to<numeric>(factor.op(1));
            const numeric q = exponent.denom();
            // A non-whole exponent p/q with q up to 64 adds base^p to the radicand of degree q.
            // For √12/√3 the factors 12^(1/2) and 3^(−1/2) make the degree-2 radicand 12·3⁻¹ = 4,
            // whose root is 2.
            if (q.is_pos_integer() && q.to_long() <= 64 && !exponent.is_integer()) {
                const long degree = q.to_long();
                const numeric base = ex_to<numeric>(factor.op(0));
                const numeric p = exponent.numer();
                // Bounds base^p from the bits before the power is built.
                if (bitsOf(base) * std::abs(p.to_long()) > maxBits)
                    throw Beyond{};
                const numeric power = GiNaC::pow(base, p);
                auto [at, inserted] = radicands.try_emplace(degree, power);
                if (!inserted)
                    at->second = at->second * power;
                if (bitsOf(at->second) > maxBits)
                    throw Beyond{};
                continue;
            }
        }
        rest = rest * factor;
    }
    // With no roots found, the product is returned as it was.
    if (radicands.empty())
        return value;
    // Each degree's radicand is simplified once by rootOfRational, which also clears roots from
    // denominators.
    for (const auto& [degree, radicand] : radicands)
        rest = rest * rootOfRational(radicand, degree);
    return rest;
}

// A number written with digits, a point and an exponent, exactly.
ex fromLiteral(const QString& literal, bool& decimal)
{
    QString mantissa = literal;
    long exponent = 0;
    const qsizetype e = literal.indexOf(u'e', 0, Qt::CaseInsensitive);
    if (e >= 0) {
        // An exponent beyond a whole number, or one whose digits alone pass
        // the bound, is beyond the bound whatever the mantissa.
        bool whole = false;
        exponent = literal.mid(e + 1).toLong(&whole);
        // A decimal digit needs fewer than 4 bits, so maxBits/4 digits bound an exponent.
        if (!whole || exponent > maxBits / 4 || exponent < -(maxBits / 4))
            throw Beyond{};
        mantissa = literal.left(e);
        decimal = true;
    }
    const qsizetype point = mantissa.indexOf(u'.');
    if (point >= 0) {
        exponent -= long(mantissa.size() - point - 1);
        mantissa.remove(point, 1);
        decimal = true;
    }
    // Leading zeros are stripped so they do not count against the bound ("0.5" leaves "05", then
    // "5").
    while (mantissa.size() > 1 && mantissa.startsWith(u'0'))
        mantissa.remove(0, 1);
    // An empty mantissa counts as 0.
    if (mantissa.isEmpty())
        mantissa = QStringLiteral("0");
    if ((mantissa.size() + std::abs(exponent)) * 4 > maxBits)
        throw Beyond{};
    const numeric digits(cln::cl_I(mantissa.toLatin1().constData()));
    return digits * GiNaC::pow(numeric(10), numeric(exponent));
}

// The sign of an exact value: -1, 0 or 1; throws Beyond when a decimal
// value is too close to 0 to tell.
int signOf(const ex& value)
{
    if (isRational(value))
        return ex_to<numeric>(value).csgn();
    // Sets GiNaC's global precision before evaluating. A value that does not approximate to a real
    // number, or that lies within 1e-25 of 0, is left to the decimal.
    GiNaC::Digits = 40;
    const ex approximate = GiNaC::evalf(value);
    if (!is_a<numeric>(approximate) || !ex_to<numeric>(approximate).is_real())
        throw Beyond{};
    const double d = ex_to<numeric>(approximate).to_double();
    if (std::fabs(d) < 1e-25)
        throw Beyond{};
    return d > 0 ? 1 : -1;
}

// k when value is base^k for a whole k (log 1000 = 3, log(2, 1/8) = -3).
std::optional<ex> wholeLogarithm(const ex& base, const ex& value)
{
    if (!isRational(base) || !isRational(value))
        return std::nullopt;
    const numeric b = ex_to<numeric>(base);
    const numeric v = ex_to<numeric>(value);
    if (!b.is_positive() || !v.is_positive() || b == 1)
        return std::nullopt;
    // The guess comes from doubles; it is only accepted when the exact check below holds, so
    // rounding in the double cannot give a wrong answer. For base 2 and 1/8 the guess is −3, and
    // 2⁻³ = 1/8.
    const double guess = std::log(std::fabs(v.to_double())) / std::log(b.to_double());
    if (!std::isfinite(guess) || std::fabs(guess) > maxBits)
        return std::nullopt;
    const long k = std::lround(guess);
    // Bounds the bits of b^k before it is built.
    if (bitsOf(b) * std::abs(k) > maxBits)
        return std::nullopt;
    if (GiNaC::pow(b, numeric(k)) == v)
        return ex(numeric(k));
    return std::nullopt;
}

// Walks the tree recursively, turning each node into a GiNaC expression and throwing Failed or
// Beyond. decimal collects over the whole walk.
class Walker {
public:
    Walker(AngleUnit angle, const Node* ans) : angle_(angle), ans_(ans) {}

    bool decimal = false; // a number with a point or an exponent was typed

    ex value(const Node& node)
    {
        switch (node.kind) {
        case NodeKind::number:
            return fromLiteral(node.literal, decimal);
        case NodeKind::variable:
            // A variable has no exact value; the decimal is left to the caller.
            throw Beyond{};
        case NodeKind::ans:
            // With no earlier answer, Ans counts as 0.
            if (!ans_)
                return 0;
            // Ans is walked by a fresh walker with no Ans of its own, so its literals do not set
            // this walker's decimal flag.
            return Walker(angle_, nullptr).value(*ans_);
        case NodeKind::constant:
            // Any constant other than π is taken as e, held as exp(1).
            return node.constant == expression::Constant::pi ? ex(GiNaC::Pi) : GiNaC::exp(ex(1));
        case NodeKind::negate:
            return -value(node.children[0]);
        case NodeKind::add:
            return checked(value(node.children[0]) + value(node.children[1]));
        case NodeKind::subtract:
            return checked(value(node.children[0]) - value(node.children[1]));
        case NodeKind::multiply:
            // Roots are gathered before the bound is checked, so √2·√8 is counted as 4.
            return checked(gatherRoots(value(node.children[0]) * value(node.children[1])));
        case NodeKind::divide: {
            const ex a = value(node.children[0]);
            const ex b = value(node.children[1]);
            // Only a divisor GiNaC has simplified to exactly zero is caught here.
            if (b.is_zero())
                throw Failed{Failure::divisionByZero, &node.children[1]};
            return checked(gatherRoots(a / b));
        }
        case NodeKind::power:
            return checked(power(value(node.children[0]), value(node.children[1]), node));
        case NodeKind::factorial: {
            const ex a = value(node.children[0]);
            // A factorial is taken only of a whole, non-negative rational; anything else fails at
            // the factorial node.
            if (!isRational(a) || !ex_to<numeric>(a).is_integer() || ex_to<numeric>(a).is_negative())
                throw Failed{Failure::factorialDomain, &node};
            if (ex_to<numeric>(a) > maxFactorial)
                throw Beyond{};
            return GiNaC::factorial(a);
        }
        case NodeKind::percent:
            return value(node.children[0]) / 100;
        case NodeKind::function:
            return checked(function(node));
        }
        // A node kind not handled above is left to the decimal.
        throw Beyond{};
    }

private:
    ex root(const ex& a, long q, const Node& node)
    {
        // A negative rational has an odd root as the negated root of its absolute value (∛−8 =
        // −2); an even root fails at the node.
        if (isRational(a)) {
            const numeric n = ex_to<numeric>(a);
            if (n.is_negative()) {
                if (q % 2 == 0)
                    throw Failed{Failure::squareRootOfNegative, &node};
                return -rootOfRational(-n, q);
            }
            return rootOfRational(n, q);
        }
        // Other values take their sign from signOf, by the same rule, and keep the root as a
        // power.
        const int sign = signOf(a);
        if (sign < 0 && q % 2 == 0)
            throw Failed{Failure::squareRootOfNegative, &node};
        if (sign < 0)
            return -GiNaC::pow(-a, numeric(1, q));
        return GiNaC::pow(a, numeric(1, q));
    }

    ex power(const ex& a, const ex& b, const Node& node)
    {
        if (isRational(b)) {
            const numeric exponent = ex_to<numeric>(b);
            // Zero to a negative power is reported as division by zero at the power node.
            if (a.is_zero() && exponent.is_negative())
                throw Failed{Failure::divisionByZero, &node};
            // 0^0 is 1, as in the numeric work (GiNaC throws there and
            // leaks the power it was building).
            if (exponent.is_zero())
                return ex(1);
            const numeric p = exponent.numer();
            const numeric q = exponent.denom();
            // An exponent whose numerator passes 40 bits is left to the decimal before it is
            // turned into a long.
            if (!p.is_integer() || cln::integer_length(cln::the<cln::cl_I>(p.to_cl_N())) > 40)
                throw Beyond{};
            // Bits are taken as at least 1, so a base with no numbers still bounds |p| by maxBits.
            // For 2^30000 it is 2·30000 > 20000, so Beyond.
            const long bits = std::max<long>(bitsIn(a), 1);
            if (bits * std::abs(p.to_long()) > maxBits)
                throw Beyond{};
            if (exponent.is_integer())
                return gatherRoots(GiNaC::pow(a, b));
            // Roots of degree above 64 are left to the decimal.
            if (!q.is_pos_integer() || q > 64)
                throw Beyond{};
            // A negative rational base with a fractional exponent fails even when the denominator
            // is odd; (−8)^(1/3) fails here, while ∛ of −8 goes through root.
            if (isRational(a) && ex_to<numeric>(a).is_negative())
                throw Failed{Failure::negativeBasePower, &node};
            // a^(p/q) is taken as the q-th root raised to p: 8^(2/3) is 2², which is 4.
            return gatherRoots(GiNaC::pow(root(a, q.to_long(), node), p));
        }
        // e^x stays exact as exp(x); other powers with an exponent that is
        // not a rational are left to the decimal.
        if (a == GiNaC::exp(ex(1)))
            return boundedExp(b);
        // 0^x and 1^x are the base itself for any exponent.
        if (a.is_zero() || a == 1)
            return a;
        throw Beyond{};
    }

    // exp(x), left to the decimal when x is so large that its decimal would
    // take endless work (e^e^22).
    static ex boundedExp(const ex& x)
    {
        // The exponent is approximated to 30 digits. A real size above maxBits is left to the
        // decimal; an exponent that does not approximate to a number passes through.
        GiNaC::Digits = 30;
        const ex approximate = GiNaC::evalf(x);
        if (is_a<numeric>(approximate) && GiNaC::abs(ex_to<numeric>(approximate)) > numeric(maxBits))
            throw Beyond{};
        return GiNaC::exp(x);
    }

    ex toRadians(const ex& angle) const
    {
        switch (angle_) {
        case AngleUnit::degrees:
            // The angle is multiplied by π symbolically, so GiNaC can find exact values: sin 30 in
            // degrees is sin(π/6), which is 1/2.
            return angle * GiNaC::Pi / 180;
        case AngleUnit::gradians:
            return angle * GiNaC::Pi / 200;
        case AngleUnit::radians:
            break;
        }
        return angle;
    }

    ex fromRadians(const ex& angle) const
    {
        switch (angle_) {
        case AngleUnit::degrees:
            // Turns the inverse functions' angles back into the chosen unit: acos(1/2) is π/3,
            // which is 60 in degrees.
            return angle * 180 / GiNaC::Pi;
        case AngleUnit::gradians:
            return angle * 200 / GiNaC::Pi;
        case AngleUnit::radians:
            break;
        }
        return angle;
    }

    // The sine, cosine or tangent of x as GiNaC gave it. Where GiNaC found no
    // exact value (sin 10⁶π is 0, it reduces multiples of π itself), the
    // decimal comes from an approximation of the angle, which is worth
    // nothing beyond the largest angle the numeric work takes on (sin 1000!).
    static ex knownAngle(const ex& result, const ex& x, const Node& node)
    {
        bool open = false;
        // A sin, cos or tan still in the result means GiNaC found no exact value; without one, the
        // result is exact and is returned.
        for (auto i = result.preorder_begin(); i != result.preorder_end() && !open; ++i)
            open = GiNaC::is_the_function<GiNaC::sin_SERIAL>(*i) ||
                   GiNaC::is_the_function<GiNaC::cos_SERIAL>(*i) ||
                   GiNaC::is_the_function<GiNaC::tan_SERIAL>(*i);
        if (!open)
            return result;
        GiNaC::Digits = 30;
        const ex approximate = GiNaC::evalf(x);
        // The angle is checked as typed, in the chosen unit, against largestAngle; a larger one
        // fails at the function's argument.
        if (is_a<numeric>(approximate) && ex_to<numeric>(approximate).is_real() &&
            GiNaC::abs(ex_to<numeric>(approximate)) > numeric(expression::detail::largestAngle))
            throw Failed{Failure::angleTooLarge, &node.children[0]};
        return result;
    }

    // asin, acos and atan of the values with a known angle.
    static std::optional<ex> knownInverse(Function function, const ex& x)
    {
        const ex half = numeric(1, 2);
        const ex root2 = GiNaC::sqrt(ex(2)) / 2;
        const ex root3 = GiNaC::sqrt(ex(3)) / 2;
        const ex pi = GiNaC::Pi;
        // The table covers both signs, since atan is odd: atan(−√3) is −π/3.
        if (function == Function::atan) {
            const ex third = GiNaC::sqrt(ex(3)) / 3;
            const std::pair<ex, ex> table[] = {
                {0, 0}, {1, pi / 4}, {GiNaC::sqrt(ex(3)), pi / 3}, {third, pi / 6}};
            for (const auto& [at, angle] : table) {
                if ((x - at).is_zero())
                    return angle;
                if ((x + at).is_zero())
                    return -angle;
            }
            return std::nullopt;
        }
        const std::pair<ex, ex> table[] = {
            {0, 0}, {half, pi / 6}, {root2, pi / 4}, {root3, pi / 3}, {1, pi / 2}};
        for (const auto& [at, angle] : table) {
            // Matching relies on GiNaC simplifying the difference to zero. acos follows from the
            // arcsine: for acos(−1/2) the arcsine is −π/6, and π/2 + π/6 gives 2π/3.
            const bool positive = (x - at).is_zero();
            const bool negative = (x + at).is_zero();
            if (!positive && !negative)
                continue;
            const ex arcsine = positive ? angle : -angle;
            return function == Function::asin ? arcsine : pi / 2 - arcsine;
        }
        return std::nullopt;
    }

    ex function(const Node& node)
    {
        // children[0] is the base and children[1] the argument. The argument is checked before the
        // base, so it is reported first.
        if (node.function == Function::logBase) {
            const ex base = value(node.children[0]);
            const ex x = value(node.children[1]);
            if (signOf(x) <= 0)
                throw Failed{Failure::logarithmOfNonPositive, &node};
            if (signOf(base) <= 0 || base == 1)
                throw Failed{Failure::logarithmBase, &node};
            if (auto k = wholeLogarithm(base, x))
                return *k;
            return GiNaC::log(x) / GiNaC::log(base);
        }
        const ex x = value(node.children[0]);
        switch (node.function) {
        case Function::sin:
            return knownAngle(GiNaC::sin(toRadians(x)), x, node);
        case Function::cos:
            return knownAngle(GiNaC::cos(toRadians(x)), x, node);
        case Function::tan:
            // GiNaC throws pole_error at tan of an odd multiple of π/2, such as tan 90 in degrees;
            // this is reported at the node as a pole.
            try {
                return knownAngle(GiNaC::tan(toRadians(x)), x, node);
            } catch (const GiNaC::pole_error&) {
                throw Failed{Failure::tangentPole, &node};
            }
        case Function::asin:
        case Function::acos:
        case Function::atan: {
            // Only a rational argument outside [−1, 1] is caught here; any other argument outside
            // the tables goes to the decimal below.
            if (node.function != Function::atan && isRational(x) && GiNaC::abs(ex_to<numeric>(x)) > 1)
                throw Failed{node.function == Function::asin ? Failure::inverseSineRange
                                                             : Failure::inverseCosineRange,
                             &node};
            if (auto angle = knownInverse(node.function, x))
                return fromRadians(*angle);
            throw Beyond{};
        }
        case Function::sqrt:
            return root(x, 2, node);
        case Function::cbrt:
            return root(x, 3, node);
        case Function::abs: {
            // The sign comes from signOf, so a value too close to 0 to tell is left to the
            // decimal.
            const int sign = signOf(x);
            return sign < 0 ? -x : x;
        }
        case Function::ln:
            if (signOf(x) <= 0)
                throw Failed{Failure::logarithmOfNonPositive, &node};
            return GiNaC::log(x);
        case Function::log10:
            if (signOf(x) <= 0)
                throw Failed{Failure::logarithmOfNonPositive, &node};
            if (auto k = wholeLogarithm(10, x))
                return *k;
            // A power of 10 with a rational exponent gives that exponent: log₁₀ 10^(1/2) is 1/2.
            if (is_a<GiNaC::power>(x) && x.op(0) == 10 && isRational(x.op(1)))
                return x.op(1);
            return GiNaC::log(x) / GiNaC::log(ex(10));
        case Function::exp:
            return boundedExp(x);
        case Function::logBase:
            break;
        }
        throw Beyond{};
    }

    AngleUnit angle_;
    const Node* ans_;
};

// Whether multiplying value out stays small: no sum raised to a high power
// and few nodes.
bool smallEnoughToExpand(const ex& value)
{
    // Expansion is allowed up to 300 nodes, and only with no sum raised to an exponent that is not
    // rational or exceeds 12 in size. For example, (√2+1)^13 is not expanded.
    std::size_t nodes = 0;
    for (auto i = value.preorder_begin(); i != value.preorder_end(); ++i) {
        if (++nodes > 300)
            return false;
        if (is_a<GiNaC::power>(*i) && is_a<GiNaC::add>(i->op(0)) &&
            (!isRational(i->op(1)) || GiNaC::abs(ex_to<numeric>(i->op(1))) > 12))
            return false;
    }
    return bitsIn(value) < 200;
}

// Roots gathered in each term of a sum.
ex gatherInSum(const ex& value)
{
    // Expansion can leave products such as √2·√3 in separate terms; each is gathered on its own.
    if (!is_a<GiNaC::add>(value))
        return gatherRoots(value);
    ex sum = 0;
    for (std::size_t i = 0; i < value.nops(); ++i)
        sum += gatherRoots(value.op(i));
    return sum;
}

// Whether value is written with rationals, π, e and rational powers only.
bool isPupilExact(const ex& value)
{
    // The pupil's notation covers only rationals, π, e^r and rational powers of these in sums and
    // products; ln 2 or a float is not, so its decimal is shown.
    if (is_a<numeric>(value))
        return ex_to<numeric>(value).is_rational();
    if (value == GiNaC::Pi)
        return true;
    if (isExp(value))
        return isRational(value.op(0));
    if (is_a<GiNaC::power>(value))
        return isRational(value.op(1)) && isPupilExact(value.op(0));
    if (is_a<GiNaC::add>(value) || is_a<GiNaC::mul>(value)) {
        for (std::size_t i = 0; i < value.nops(); ++i)
            if (!isPupilExact(value.op(i)))
                return false;
        return true;
    }
    return false;
}

// The typographic minus of the pupil's text; term sorts terms by it, and decimalOf uses the plain
// hyphen instead.
const QString minus = QStringLiteral("−");

QString superscript(long n)
{
    // Each decimal digit indexes this string, so −12 gives ⁻¹².
    static const char16_t digits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString result;
    const QString plain = QString::number(std::labs(n));
    if (n < 0)
        result += u'⁻';
    for (QChar c : plain)
        result += QChar(digits[c.unicode() - u'0']);
    return result;
}

QString wholeText(const numeric& n)
{
    std::ostringstream out;
    out << n;
    return QString::fromStdString(out.str());
}

// The pupil's notation. A product is a sign, a number and then π, e,
// roots and brackets (2π√3, 3√2/2, π/2, −1/(2π)); powers are raised.
class PupilPrinter {
public:
    // Prints sums term by term and products as a sign, a whole number, the numerator factors and a
    // denominator.
    QString print(const ex& value) { return term(value); }

private:
    // Atoms need no brackets after a number or under a root sign.
    static bool isAtom(const ex& value)
    {
        // Non-negative whole numbers, π and e need no brackets.
        if (is_a<numeric>(value))
            return ex_to<numeric>(value).is_integer() && !ex_to<numeric>(value).is_negative();
        return value == GiNaC::Pi || (isExp(value) && value.op(0) == 1);
    }

    QString bracketed(const ex& value)
    {
        const QString text = term(value);
        return isAtom(value) || isRoot(value) ? text : u'(' + text + u')';
    }

    static bool isRoot(const ex& value)
    {
        return is_a<GiNaC::power>(value) && isRational(value.op(1)) &&
               (value.op(1) == numeric(1, 2) || value.op(1) == numeric(1, 3));
    }

    QString powerText(const ex& base, const numeric& exponent)
    {
        if (exponent == numeric(1, 2))
            return QStringLiteral("√") + bracketedUnderRoot(base);
        if (exponent == numeric(1, 3))
            return QStringLiteral("∛") + bracketedUnderRoot(base);
        // Whole exponents below 100 in size are raised; other exponents are written as ^( ).
        if (exponent.is_integer() && std::labs(exponent.to_long()) < 100)
            return bracketed(base) + superscript(exponent.to_long());
        return bracketed(base) + QStringLiteral("^(") + term(exponent) + u')';
    }

    QString bracketedUnderRoot(const ex& base)
    {
        const QString text = term(base);
        return isAtom(base) ? text : u'(' + text + u')';
    }

    // A factor of a product's numerator or denominator, without sign.
    QString factor(const ex& value)
    {
        if (is_a<GiNaC::power>(value) && isRational(value.op(1)))
            return powerText(value.op(0), ex_to<numeric>(value.op(1)));
        if (value == GiNaC::Pi)
            return QStringLiteral("π");
        if (isExp(value)) {
            if (value.op(0) == 1)
                return QStringLiteral("e");
            if (isRational(value.op(0)) && ex_to<numeric>(value.op(0)).is_integer())
                return QStringLiteral("e") + superscript(ex_to<numeric>(value.op(0)).to_long());
            return QStringLiteral("e^(") + term(value.op(0)) + u')';
        }
        if (is_a<numeric>(value))
            return wholeText(ex_to<numeric>(value));
        // Any other factor, such as a sum, is printed bracketed.
        return u'(' + term(value) + u')';
    }

    QString term(const ex& value)
    {
        if (is_a<GiNaC::add>(value)) {
            // Terms with a plus sign first: 2−√2 rather than −√2+2.
            QStringList parts;
            for (std::size_t i = 0; i < value.nops(); ++i)
                parts << term(value.op(i));
            // Terms keep their order within each group. "−√2" and "2" become "2" then "−√2", and a
            // + goes only before a term with no leading minus, giving 2−√2.
            std::stable_partition(parts.begin(), parts.end(),
                                  [](const QString& part) { return !part.startsWith(minus); });
            QString text;
            for (const QString& part : parts) {
                if (!text.isEmpty() && !part.startsWith(minus))
                    text += u'+';
                text += part;
            }
            return text;
        }
        // A product (or a single factor): coefficient, numerator, denominator.
        numeric coefficient = 1;
        std::vector<ex> numerator;
        std::vector<ex> denominator;
        // A number goes into the coefficient. A power with a negative rational exponent, or e to a
        // negative rational, goes into the denominator with the sign turned; every other factor
        // goes into the numerator.
        const auto sort = [&](const ex& f) {
            if (is_a<numeric>(f)) {
                coefficient = coefficient * ex_to<numeric>(f);
            } else if (is_a<GiNaC::power>(f) && isRational(f.op(1)) &&
                       ex_to<numeric>(f.op(1)).is_negative()) {
                const ex inverse = GiNaC::pow(f.op(0), -f.op(1));
                denominator.push_back(inverse);
            } else if (isExp(f) && isRational(f.op(0)) && ex_to<numeric>(f.op(0)).is_negative()) {
                denominator.push_back(GiNaC::exp(-f.op(0)));
            } else {
                numerator.push_back(f);
            }
        };
        if (is_a<GiNaC::mul>(value))
            for (std::size_t i = 0; i < value.nops(); ++i)
                sort(value.op(i));
        else
            sort(value);
        // π and e before roots, roots before brackets.
        const auto rank = [](const ex& f) { return isRoot(f) ? 1 : is_a<GiNaC::add>(f) ? 2 : 0; };
        // π, e and other factors rank 0, roots 1 and sums 2.
        std::stable_sort(numerator.begin(), numerator.end(),
                         [&](const ex& a, const ex& b) { return rank(a) < rank(b); });
        QString text = coefficient.is_negative() ? minus : QString();
        const numeric top = GiNaC::abs(coefficient.numer());
        const numeric bottom = coefficient.denom();
        // A coefficient of 1 is shown only when nothing follows it. For −1/(2π), the coefficient
        // −1/2 gives "−1", the denominator "2π" has two parts and is bracketed.
        if (top != 1 || numerator.empty())
            text += wholeText(top);
        for (const ex& f : numerator)
            text += factor(f);
        if (bottom == 1 && denominator.empty())
            return text;
        QString under;
        int parts = 0;
        if (bottom != 1) {
            under += wholeText(bottom);
            ++parts;
        }
        for (const ex& f : denominator) {
            under += factor(f);
            ++parts;
        }
        return text + u'/' + (parts > 1 ? u'(' + under + u')' : under);
    }
};

// Whether the rational's decimal expansion ends (its denominator is 2^a·5^b).
bool terminates(const numeric& value)
{
    // For 3/40 the denominator 40 loses 2, 2, 2 and then 5, leaving 1, so it terminates; 1/3
    // leaves 3.
    cln::cl_I d = cln::the<cln::cl_I>(value.denom().to_cl_N());
    while (cln::mod(d, 2) == 0)
        d = cln::exquo(d, 2);
    while (cln::mod(d, 5) == 0)
        d = cln::exquo(d, 5);
    return d == 1;
}

// 15 significant digits, rounded from 30, written as QString::number(v,
// 'g', 15) writes a double (also beyond a double's range).
QString decimalOf(const ex& value)
{
    GiNaC::Digits = 30;
    const ex approximate = GiNaC::evalf(value);
    if (!is_a<numeric>(approximate) || !ex_to<numeric>(approximate).is_real())
        throw Beyond{};
    const numeric n = ex_to<numeric>(approximate);
    if (n.is_zero())
        return QStringLiteral("0");
    const cln::cl_RA magnitude = cln::rational(cln::the<cln::cl_R>(GiNaC::abs(n).to_cl_N()));
    const numeric size = GiNaC::abs(n);
    // Estimates the decimal exponent from the logarithm; the loop below corrects it.
    long e = std::lround(std::floor((GiNaC::log(size) / GiNaC::log(numeric(10))).to_double()));
    const cln::cl_I lower = cln::expt_pos(cln::cl_I(10), 14);
    const cln::cl_I upper = lower * 10;
    cln::cl_I scaled;
    // Scales to a whole number in [10¹⁴, 10¹⁵), which has 15 digits. When rounding or the estimate
    // falls outside, e moves by one and it tries again, up to four times; a value rounding up to
    // 10¹⁵ gives e + 1.
    for (int attempt = 0; attempt < 4; ++attempt) {
        // expt_pos wants an exponent above 0 (it squares without end at 0).
        const cln::cl_RA factor = 14 - e > 0    ? cln::cl_RA(cln::expt_pos(cln::cl_I(10), 14 - e))
                                  : 14 - e == 0 ? cln::cl_RA(1)
                                                : cln::cl_RA(1) / cln::expt_pos(cln::cl_I(10), e - 14);
        scaled = cln::round1(magnitude * factor);
        if (scaled >= upper)
            ++e;
        else if (scaled < lower)
            --e;
        else
            break;
    }
    QString digits = wholeText(numeric(cln::cl_N(scaled)));
    // Trailing zeros are dropped, as in 'g' output.
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);
    QString text;
    // Scientific form below 1e-4 and from 1e15 on: digits "12" with e = 16 give 1.2e+16.
    if (e < -4 || e >= 15) {
        text = digits.left(1);
        if (digits.size() > 1)
            text += u'.' + digits.mid(1);
        const QString exponent = QString::number(std::labs(e));
        text +=
            QStringLiteral("e") + (e < 0 ? u'-' : u'+') + (exponent.size() < 2 ? u'0' + exponent : exponent);
    } else if (e >= 0) {
        // Digits "125": e = 4 gives 12500, and e = 1 gives 12.5.
        if (digits.size() <= e + 1)
            text = digits + QString(int(e + 1 - digits.size()), u'0');
        else
            text = digits.left(e + 1) + u'.' + digits.mid(e + 1);
    } else {
        // Digits "5" with e = −2 give 0.05.
        text = QStringLiteral("0.") + QString(int(-e - 1), u'0') + digits;
    }
    return (n.is_negative() ? QStringLiteral("-") : QString()) + text;
}

} // namespace

} // namespace calculator::exact

// Returns result with both texts, failure with the failing node's span, or beyond when the caller
// should show its own decimal.
calculator::ExactOutcome calculator::exact::evaluate(const calculator::ExactRequest& request,
                                                     calculator::ExactResult& result,
                                                     calculator::ExactFailure& failure)
{
    using namespace calculator::exact;
    try {
        Walker walker(request.angle, request.ans);
        ex value = walker.value(*request.root);
        // Multiplied out, sums of roots may simplify: (√2+1)(√2−1) is 1.
        if (smallEnoughToExpand(value)) {
            const ex expanded = gatherInSum(GiNaC::expand(value));
            if (bitsIn(expanded) <= maxBits)
                value = expanded;
        }
        // The decimal comes first; a value with no real approximation is left to the caller as
        // beyond.
        const QString decimal = decimalOf(value);
        QString exactText = decimal;
        if (isPupilExact(value)) {
            // A terminating result of typed decimals is shown as a decimal only, so 0.1+0.2, which
            // is 3/10, reads 0.3.
            const bool plainDecimal =
                isRational(value) && walker.decimal && terminates(ex_to<numeric>(value));
            // Whole numbers below 10¹⁵ are written in full by the decimal and need no second form.
            const bool wholeNumber = isRational(value) && ex_to<numeric>(value).is_integer() &&
                                     GiNaC::abs(ex_to<numeric>(value)) < numeric(1000000000000000L);
            if (!plainDecimal && !wholeNumber) {
                const QString text = PupilPrinter().print(value);
                if (text.size() <= maxExactText)
                    exactText = text;
            }
        }
        // The flag tells whether the exact text differs from the decimal.
        result = calculator::ExactResult{exactText, decimal, exactText != decimal};
        return calculator::ExactOutcome::result;
    } catch (const Failed& failed) {
        failure = calculator::ExactFailure{int(failed.failure), failed.node->position, failed.node->length};
        return calculator::ExactOutcome::failure;
    } catch (const Beyond&) {
        return calculator::ExactOutcome::beyond;
    } catch (const std::exception&) {
        return calculator::ExactOutcome::beyond;
    }
}
