#pragma once
// The suite's one expression language, as pupils write it: 2x, 2(x+1),
// (x+1)(x-1), x^2, x², √x, sqrt(x), |x-2|, abs(x), π, pi, e, sin x, sin(x),
// asin/arcsin, ln, log (base 10), log(b, x), exp, ×, ÷, ·, the Unicode minus.
// Powers bind right to left and above unary minus (-x^2 is -(x^2)).
//
// Text is read once into a tree (Expression); the tree is evaluated with
// reasons for failure (evaluate), compiled for fast plotting (Compiled), or
// walked by other engines (exact arithmetic) through its public nodes.
#include <QString>
#include <memory>
#include <variant>
#include <vector>

namespace expression {

enum class AngleUnit { radians, degrees, gradians };

enum class NodeKind {
    number,    // literal: the digits as typed, value: their double
    variable,  // the free variable of ReadOptions::variable (x in the grapher)
    constant,  // constant
    ans,       // the previous result (ReadOptions::ans)
    negate,    // children[0]
    add,       // children[0] + children[1]
    subtract,  // children[0] - children[1]
    multiply,  // children[0] × children[1] (also implicit: 2x, 2(x+1))
    divide,    // children[0] ÷ children[1]
    power,     // children[0] ^ children[1] (x² is power with a number 2)
    function,  // function applied to children (log(b, x): children[0] = b, children[1] = x)
    factorial, // children[0]! (ReadOptions::factorialAndPercent)
    percent,   // children[0]% = children[0] / 100 (ReadOptions::factorialAndPercent)
};

enum class Constant { pi, e };

enum class Function { sin, cos, tan, asin, acos, atan, sqrt, cbrt, abs, ln, log10, logBase, exp };

struct Node {
    NodeKind kind = NodeKind::number;
    double value = 0; // number
    QString literal;  // number, as typed ("0.1", "2.5e3")
    Constant constant = Constant::pi;
    Function function = Function::sin;
    std::vector<Node> children;
    // Where the node was read: UTF-16 index of its first character in the
    // text and the number of characters it spans.
    int position = 0;
    int length = 0;
};

struct ReadOptions {
    QString variable;                 // the free variable's name ("x"); empty: none allowed
    bool ans = false;                 // "Ans" names the previous result
    bool factorialAndPercent = false; // n! and n% are read
};

// What is wrong and where: position is the UTF-16 index of the offending
// character in the text read (its length for "ends too early").
struct ReadError {
    int position = 0;
    QString message;
};

// The text on one line and a line below it with a caret under the place.
QString markedText(const QString& text, int position);

// Bounds that keep reading and evaluation away from stack overflows and
// endless work, whatever was pasted.
inline constexpr int maxLength = 65536; // characters
inline constexpr int maxDepth = 200;    // nesting of the tree

class Expression {
public:
    static std::variant<Expression, ReadError> read(const QString& text, const ReadOptions& options = {});

    const Node& root() const { return *root_; }
    // A canonical text of the tree; reading it gives the same tree back
    // (same kinds, values and structure; positions may differ).
    QString print() const;
    bool usesVariable() const;

private:
    explicit Expression(std::shared_ptr<const Node> root) : root_(std::move(root)) {}
    std::shared_ptr<const Node> root_;
    QString variable_; // the name print() writes for a variable node
};

// Whether two trees are the same: kinds, literals and values, constants,
// functions and structure (positions are not compared).
bool sameTree(const Node& a, const Node& b);

// A failure of evaluation with the node where it happened ("Division by
// zero", "Square root of a negative number", "Result too large", ...).
struct EvalError {
    int position = 0;
    int length = 0;
    QString message;
};

struct Context {
    AngleUnit angle = AngleUnit::radians;
    double variable = 0;
    double ans = 0;
};

// Checked evaluation: a division by zero, a value outside a function's
// domain, an overflow or a not-a-number fails with the node it happened at.
std::variant<double, EvalError> evaluate(const Expression& expression, const Context& context);

// A fast form for plotting: f(x), or not-a-number where f is undefined.
class Compiled {
public:
    explicit Compiled(const Expression& expression, AngleUnit angle = AngleUnit::radians);
    ~Compiled();
    Compiled(const Compiled&);
    Compiled& operator=(const Compiled&);
    Compiled(Compiled&&) noexcept;
    Compiled& operator=(Compiled&&) noexcept;

    double operator()(double x) const;
    // ys[i] = f(xs[i]) for i < count.
    void evaluate(const double* xs, double* ys, std::size_t count) const;

private:
    struct Program;
    std::unique_ptr<Program> program_;
};

} // namespace expression
