#pragma once
// The pocket calculator's engine: numbers kept as text, one pending binary
// operation carried out strictly in the order the keys are pressed, eight
// one-argument functions, a record of the last completed calculation.
// A value type: every key is one member function over the state below.
#include "options/logic/settings.h"

#include <QString>

namespace calculator {

// Which operand a one-argument function and "+/-" write to.
enum class OperandMode { None, AfterEquals, AfterOperator };

enum class Operator : char16_t { Plus = u'+', Minus = u'-', Times = u'*', Divide = u'/' };

enum class Function { Square, Cube, SquareRoot, Reciprocal, Factorial, Sine, Cosine, Tangent };

// The text shown for every failure.
inline const QString errorText = QStringLiteral("Error");

// The stored angle unit; a number the options dialog never writes counts as Degree.
options::AngleUnit angleUnit(const options::Settings& settings);

class Engine {
public:
    // key0 ... key9: appends the digit (0 to 9; anything else is ignored).
    void digit(int value);
    // keypoint: appends ".".
    void point();
    // keyplus, keyminus, keytimes, keydivide.
    void operatorKey(Operator o);
    // Result ("=").
    void equals();
    // d2, d3, cmdsqr, dx, cmdt, cmdsin, cmdcos, cmdtan; the unit serves the
    // trigonometric functions.
    void function(Function f, options::AngleUnit unit);
    // cmdsv ("+/-").
    void changeSign();
    // Copy ("Back space").
    void backSpace();
    // Clear ("CE").
    void clearEntry();
    // "Copy(&C)": the text to put on the clipboard.
    QString copy() const;
    // "Paste(&P)", given the clipboard's text.
    void paste(const QString& clipboardText);

    const QString& display() const { return display_; }
    const QString& processLine() const { return processLine_; }
    const QString& firstoperand() const { return firstoperand_; }
    const QString& secondoperand() const { return secondoperand_; }
    const QString& pendingoperator() const { return pendingoperator_; }
    OperandMode operandmode() const { return operandmode_; }

    friend bool operator==(const Engine&, const Engine&) = default;

private:
    void append(QChar c);
    // The operand that "+/-" and the functions write to.
    QString& modeOperand();

    QString firstoperand_;
    QString secondoperand_;
    QString pendingoperator_;
    OperandMode operandmode_ = OperandMode::None;
    QString display_;
    QString processLine_;
};

} // namespace calculator
