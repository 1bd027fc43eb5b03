#pragma once
// The arithmetic of one node, shared by the checked evaluation and the
// compiled form so that both give the same number or both fail. Inputs are
// finite numbers or not-a-number (the compiled form passes its failures on as
// not-a-number); every operation returns not-a-number for a not-a-number input.
#include "expression/logic/expression.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace expression::detail {

enum class Failure {
    none,
    divisionByZero,
    squareRootOfNegative,
    logarithmOfNonPositive,
    logarithmBase,
    inverseSineRange,
    inverseCosineRange,
    tangentPole,
    factorialDomain,
    tooLarge,
    negativeBasePower,
    undefined,
    angleTooLarge,
};

QString message(Failure failure);

inline constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
// 170! is the largest factorial a double holds.
inline constexpr double largestFactorial = 170;
// Beyond 2^53 a double does not hold every whole number, so an angle there
// is not known to within a turn and its sine, cosine or tangent not at all.
inline constexpr double largestAngle = 9007199254740992.0;

inline double divide(double a, double b, Failure& failure)
{
    if (b == 0) {
        failure = Failure::divisionByZero;
        return notANumber;
    }
    return a / b;
}

inline double power(double a, double b, Failure& failure)
{
    if (std::isnan(a) || std::isnan(b))
        return notANumber;
    if (b == 2)
        return a * a;
    if (a == 0 && b < 0) {
        failure = Failure::divisionByZero;
        return notANumber;
    }
    if (a < 0 && b != std::trunc(b)) {
        failure = Failure::negativeBasePower;
        return notANumber;
    }
    return std::pow(a, b);
}

inline double factorial(double a, Failure& failure)
{
    if (std::isnan(a))
        return notANumber;
    if (a < 0 || a != std::trunc(a)) {
        failure = Failure::factorialDomain;
        return notANumber;
    }
    if (a > largestFactorial) {
        failure = Failure::tooLarge;
        return notANumber;
    }
    double result = 1;
    for (int i = 2; i <= int(a); ++i)
        result *= i;
    return result;
}

// A full turn in the angle unit.
inline double fullTurn(AngleUnit unit)
{
    switch (unit) {
    case AngleUnit::degrees:
        return 360;
    case AngleUnit::gradians:
        return 400;
    case AngleUnit::radians:
        break;
    }
    return 2 * std::numbers::pi;
}

// Sine and cosine in degrees or gradians: the angle is reduced exactly to one
// turn first, and the quarter and twelfth turns give their exact values (sin
// 180° is 0, sin 30° is 0.5).
inline double sineOfTurn(double x, double turn)
{
    double r = std::fmod(x, turn);
    if (r < 0)
        r += turn;
    const double twelfth = turn / 12;
    if (r == 0 || r == 6 * twelfth)
        return 0;
    if (r == 3 * twelfth)
        return 1;
    if (r == 9 * twelfth)
        return -1;
    if (r == twelfth || r == 5 * twelfth)
        return 0.5;
    if (r == 7 * twelfth || r == 11 * twelfth)
        return -0.5;
    return std::sin(r * (2 * std::numbers::pi / turn));
}

inline double sine(double x, AngleUnit unit)
{
    if (unit == AngleUnit::radians || std::isnan(x))
        return std::sin(x);
    return sineOfTurn(x, fullTurn(unit));
}

inline double cosine(double x, AngleUnit unit)
{
    if (unit == AngleUnit::radians || std::isnan(x))
        return std::cos(x);
    const double turn = fullTurn(unit);
    double r = std::fmod(x, turn);
    if (r < 0)
        r += turn;
    // cos x = sin(x + quarter turn), with the reduction kept exact.
    r += turn / 4;
    if (r >= turn)
        r -= turn;
    return sineOfTurn(r, turn);
}

inline double tangent(double x, AngleUnit unit, Failure& failure)
{
    if (std::isnan(x))
        return notANumber;
    if (unit == AngleUnit::radians) {
        // An angle that is an odd multiple of pi/2 as closely as a double
        // can say it has no tangent.
        if (std::fabs(std::cos(x)) < 4e-16 * std::max(1.0, std::fabs(x))) {
            failure = Failure::tangentPole;
            return notANumber;
        }
        return std::tan(x);
    }
    const double turn = fullTurn(unit);
    double r = std::fmod(x, turn / 2);
    if (r < 0)
        r += turn / 2;
    if (r == 0)
        return 0;
    if (r == turn / 4) {
        failure = Failure::tangentPole;
        return notANumber;
    }
    if (r == turn / 8)
        return 1;
    if (r == 3 * turn / 8)
        return -1;
    return std::tan(r * (2 * std::numbers::pi / turn));
}

// An angle in radians expressed in the unit.
inline double fromRadians(double y, AngleUnit unit)
{
    switch (unit) {
    case AngleUnit::degrees:
        return y * 180 / std::numbers::pi;
    case AngleUnit::gradians:
        return y * 200 / std::numbers::pi;
    case AngleUnit::radians:
        break;
    }
    return y;
}

inline double logarithm(double base, double x, Failure& failure)
{
    if (std::isnan(base) || std::isnan(x))
        return notANumber;
    if (x <= 0) {
        failure = Failure::logarithmOfNonPositive;
        return notANumber;
    }
    if (base <= 0 || base == 1) {
        failure = Failure::logarithmBase;
        return notANumber;
    }
    if (base == 2)
        return std::log2(x);
    if (base == 10)
        return std::log10(x);
    return std::log(x) / std::log(base);
}

// A function of one argument (every one but logBase).
inline double apply(Function function, double x, AngleUnit unit, Failure& failure)
{
    if ((function == Function::sin || function == Function::cos || function == Function::tan) &&
        std::fabs(x) > largestAngle) {
        failure = Failure::angleTooLarge;
        return notANumber;
    }
    switch (function) {
    case Function::sin:
        return sine(x, unit);
    case Function::cos:
        return cosine(x, unit);
    case Function::tan:
        return tangent(x, unit, failure);
    case Function::asin:
        if (std::fabs(x) > 1) {
            failure = Failure::inverseSineRange;
            return notANumber;
        }
        return fromRadians(std::asin(x), unit);
    case Function::acos:
        if (std::fabs(x) > 1) {
            failure = Failure::inverseCosineRange;
            return notANumber;
        }
        return fromRadians(std::acos(x), unit);
    case Function::atan:
        return fromRadians(std::atan(x), unit);
    case Function::sqrt:
        if (x < 0) {
            failure = Failure::squareRootOfNegative;
            return notANumber;
        }
        return std::sqrt(x);
    case Function::cbrt:
        return std::cbrt(x);
    case Function::abs:
        return std::fabs(x);
    case Function::ln:
        if (x <= 0) {
            failure = Failure::logarithmOfNonPositive;
            return notANumber;
        }
        return std::log(x);
    case Function::log10:
        if (x <= 0) {
            failure = Failure::logarithmOfNonPositive;
            return notANumber;
        }
        return std::log10(x);
    case Function::exp:
        return std::exp(x);
    case Function::logBase:
        break;
    }
    return notANumber;
}

inline double constantValue(Constant constant)
{
    return constant == Constant::pi ? std::numbers::pi : std::numbers::e;
}

} // namespace expression::detail
