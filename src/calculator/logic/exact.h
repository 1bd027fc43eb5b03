#pragma once
// Exact answers for the school mode: fractions in lowest terms, simplified
// roots, multiples of π and e, beside the decimal value. The exact
// arithmetic is a heavy library, so it runs in a helper program beside the
// program (torvane-exact), started on the first exact evaluation, kept while
// answers come and ending itself after some idle seconds; the program never
// maps the library. A helper that is missing, fails or does not answer in
// time leaves the answer to the decimal.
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

// The helper program and how long it is given.
struct ExactHelper {
    QString program;      // torvane-exact beside the program
    int timeoutMs = 5000; // the longest wait for one answer, starting the helper included
    int idleSeconds = 20; // the helper ends after this long without a request
};

class ExactEngine {
public:
    // The engine the calculator uses, with the helper beside the program.
    static ExactEngine& instance();
    static ExactHelper defaultHelper();

    explicit ExactEngine(ExactHelper helper);
    ~ExactEngine();

    // Whether the helper program is there (it is started on the first evaluation).
    bool available();
    // Whether the helper is running now.
    bool helperRunning() const;

    // The value of expression, read with ReadOptions::ans and
    // factorialAndPercent, with trigonometry in angle. ansExact is the
    // previous ExactResult::exact (Ans is 0 without one). A failure is the
    // numeric evaluation's (same message and place); a result too large
    // for exact work falls back to the decimal. Without the helper the
    // result is the decimal alone. Never hangs: factorials above 1000 and
    // numbers of more than a few thousand digits are left to the decimal,
    // and a helper that does not answer within the timeout is ended.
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
    // The helper's answer line to request, or nothing.
    std::optional<QByteArray> ask(const QByteArray& request);
    bool start();
    void stop();

    struct Helper;
    std::unique_ptr<Helper> helper_;
    std::mutex mutex_;
};

} // namespace calculator
