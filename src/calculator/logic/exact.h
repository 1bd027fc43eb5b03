#pragma once
// Exact answers for the school mode: fractions in lowest terms, simplified
// roots, multiples of π and e, beside the decimal value. The exact
// arithmetic is a heavy library, so it lives in a plugin in the program
// folder that is loaded on the first exact evaluation; the program neither
// links nor maps it before.
#include "expression/logic/expression.h"

#include <QString>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>

namespace calculator {

struct ExactResult {
    // The pupil's notation: "1/2", "2√2", "π/2", "5/6", "−3/4". It reads back
    // through the expression reader (so it can stand for Ans). When no exact
    // form says more than the decimal, this is the decimal.
    QString exact;
    // 15 significant digits, e.g. "2.82842712474619", "1.26765060022823e+30".
    QString decimal;
    // False when the exact form is just the decimal (7; 0.1*3 = 0.3; sin 37°).
    bool exactDiffers = false;
};

class ExactEngine {
public:
    // Loads the plugin on first use (from the plugins folder beside the program).
    static ExactEngine& instance();

    // Whether the plugin loaded; it is loaded here when it was not yet.
    bool available();

    // The value of expression, read with ReadOptions::ans and
    // factorialAndPercent, with trigonometry in angle. ansExact is the
    // previous ExactResult::exact (Ans is 0 without one). A failure is the
    // numeric evaluation's (same message and place); a result too large
    // for exact work falls back to the decimal. Without the plugin the
    // result is the decimal alone. Never hangs: factorials above 1000 and
    // numbers of more than a few thousand digits are left to the decimal.
    std::variant<ExactResult, expression::EvalError> evaluate(const expression::Expression& expression,
                                                              expression::AngleUnit angle,
                                                              const std::optional<QString>& ansExact);

    // The decimal text of a value: 15 significant digits, no trailing zeros.
    static QString decimalText(double value)
    {
        return value == 0 ? QStringLiteral("0") : QString::number(value, 'g', 15);
    }

    ExactEngine(const ExactEngine&) = delete;
    ExactEngine& operator=(const ExactEngine&) = delete;

private:
    ExactEngine();
    ~ExactEngine();
    struct Plugin;
    std::unique_ptr<Plugin> plugin_;
    std::mutex mutex_;
};

} // namespace calculator
