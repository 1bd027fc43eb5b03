#pragma once
// The calculator's school mode: whole expressions read by the suite's one
// expression reader, answered exactly where the input allows (fractions,
// roots, multiples of π) with the decimal value beside, a tape of the run's
// calculations, the last answer (Ans) and a memory. A value type that knows
// nothing of windows; the pocket engine is a separate value and is never
// touched here.
#include "expression/logic/expression.h"
#include "options/logic/settings.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <variant>

namespace calculator {

// An answer: its value, its decimal text (15 significant digits) and, when
// the exact form says more than the decimal, that form ("1/2", "2√2", "π/2").
struct SchoolResult {
    double value = 0;
    QString decimal;
    QString exact;

    // The form shown: the exact one while exact answers are shown and there is one.
    QString shown(bool exactShown) const { return exactShown && !exact.isEmpty() ? exact : decimal; }
    // A text the expression reader reads back as this value, bracketed unless
    // it is a plain unsigned number, so it can be put into any expression.
    QString token() const;

    friend bool operator==(const SchoolResult&, const SchoolResult&) = default;
};

// What is wrong and where: the UTF-16 range of the offending part of the
// expression (length 0 for a place between characters, such as the end).
struct SchoolError {
    int position = 0;
    int length = 0;
    QString message;

    friend bool operator==(const SchoolError&, const SchoolError&) = default;
};

using SchoolOutcome = std::variant<SchoolResult, SchoolError>;

// One line of the tape: "expression = result".
struct TapeLine {
    QString expression;
    SchoolResult result;
    bool exactShown = true; // the form shown when the line was made

    QString text() const;

    friend bool operator==(const TapeLine&, const TapeLine&) = default;
};

// Exact arithmetic, when it is at hand: the exact form and decimal of an
// expression, or where it fails. Nothing when exact arithmetic cannot be had
// (then answers are decimal only).
struct ExactAnswer {
    QString exact;
    QString decimal;
    bool exactDiffers = false;
};
using ExactEvaluator = std::function<std::optional<std::variant<ExactAnswer, expression::EvalError>>(
    const expression::Expression& expression, expression::AngleUnit angle, const QString& ansExact)>;

// The suite's exact arithmetic, loaded on its first use.
ExactEvaluator suiteExactEvaluator();

// The stored angle unit as the expression evaluator takes it, and as shown ("DEG").
expression::AngleUnit expressionAngle(options::AngleUnit unit);
QString angleCaption(options::AngleUnit unit);

// A decimal text of a value: 15 significant digits.
QString decimalText(double value);

class SchoolSession {
public:
    // The tape keeps this many lines, dropping the oldest.
    static constexpr int tapeCapacity = 1000;

    explicit SchoolSession(ExactEvaluator exact = suiteExactEvaluator());

    // The mode switch: school mode on, or the pocket calculator.
    bool schoolMode = false;
    // S⇔D: exact forms shown (true) or decimals.
    bool exactShown = true;

    // Reads and evaluates `text` in `angle`; an answer becomes Ans and a line
    // of the tape.
    SchoolOutcome evaluate(const QString& text, expression::AngleUnit angle);
    // The same without touching Ans or the tape.
    SchoolOutcome calculate(const QString& text, expression::AngleUnit angle) const;

    const QList<TapeLine>& tape() const { return tape_; }
    // The tape's lines `rows` (all of them when empty), one per line, each
    // ended by a line feed.
    QString tapeText(const QList<int>& rows = {}) const;

    const std::optional<SchoolResult>& ans() const { return ans_; }

    // M+ / M−: adds `value` to the memory or takes it away (an empty memory
    // counts as 0). A failure (an overflow) leaves the memory as it was.
    std::optional<SchoolError> memoryAdd(const SchoolResult& value);
    std::optional<SchoolError> memorySubtract(const SchoolResult& value);
    // MC.
    void memoryClear() { memory_.reset(); }
    // MR reads it; the "M" shows while it holds a value.
    const std::optional<SchoolResult>& memory() const { return memory_; }

private:
    std::optional<SchoolError> memoryCombine(QChar sign, const SchoolResult& value);

    ExactEvaluator exact_;
    QList<TapeLine> tape_;
    std::optional<SchoolResult> ans_;
    std::optional<SchoolResult> memory_;
};

} // namespace calculator
