// The canonical text of a tree: explicit operators (implicit only for a
// number before a name or a bracket: 2x, 2π, 2sin(x), 2(x+1)), functions
// with brackets, and brackets only where reading needs them.
#include "expression/logic/expression.h"

namespace expression {

namespace {

// Binding strength, as the reader's grammar levels.
enum Level { sum = 1, product = 2, signedLevel = 3, powerLevel = 4, postfix = 5, primary = 6 };

// Leaves and function calls count as primary, the strongest level, so they are never put in
// brackets. A call already carries its own brackets.
int levelOf(const Node& node)
{
    switch (node.kind) {
    case NodeKind::add:
    case NodeKind::subtract:
        return sum;
    case NodeKind::multiply:
    case NodeKind::divide:
        return product;
    case NodeKind::negate:
        return signedLevel;
    case NodeKind::power:
        return powerLevel;
    case NodeKind::factorial:
    case NodeKind::percent:
        return postfix;
    default:
        return primary;
    }
}

// log10 and logBase both print as log. The reader tells them apart by a second argument after a
// comma, so log(b, x) reads back as logBase and log(x) as log10.
QString functionName(Function function)
{
    switch (function) {
    case Function::sin:
        return QStringLiteral("sin");
    case Function::cos:
        return QStringLiteral("cos");
    case Function::tan:
        return QStringLiteral("tan");
    case Function::asin:
        return QStringLiteral("asin");
    case Function::acos:
        return QStringLiteral("acos");
    case Function::atan:
        return QStringLiteral("atan");
    case Function::sqrt:
        return QStringLiteral("sqrt");
    case Function::cbrt:
        return QStringLiteral("cbrt");
    case Function::abs:
        return QStringLiteral("abs");
    case Function::ln:
        return QStringLiteral("ln");
    case Function::log10:
    case Function::logBase:
        return QStringLiteral("log");
    case Function::exp:
        return QStringLiteral("exp");
    }
    return {};
}

class Printer {
public:
    explicit Printer(const QString& variable) : variable_(variable) {}

    void print(const Node& node)
    {
        switch (node.kind) {
        case NodeKind::number:
            // The literal is printed as typed, not the double, so reading the text back gives the
            // same literal and value that sameTree compares ("0.1" stays "0.1").
            out_ += node.literal;
            return;
        case NodeKind::variable:
            out_ += variable_;
            return;
        case NodeKind::constant:
            out_ += node.constant == Constant::pi ? QStringLiteral("π") : QStringLiteral("e");
            return;
        case NodeKind::ans:
            out_ += QStringLiteral("Ans");
            return;
        case NodeKind::negate:
            out_ += u'-';
            // The operand of a minus needs at least the signed level. So -x^2 prints without
            // brackets, as negate over power, while -(x+1) keeps them and -(-x) is bracketed as a
            // right negation.
            operand(node.children[0], signedLevel, true);
            return;
        case NodeKind::add:
        case NodeKind::subtract:
            // The left side may be a sum and the right side must bind tighter. This keeps left
            // association: (a-b)-c prints as a-b-c, while a-(b-c) keeps its brackets.
            operand(node.children[0], sum, false);
            out_ += node.kind == NodeKind::add ? u'+' : u'-';
            operand(node.children[1], product, true);
            return;
        case NodeKind::multiply:
            operand(node.children[0], product, false);
            if (!implicitProduct(node))
                out_ += u'*';
            // The right factor must be at least signed. A product or quotient there is bracketed,
            // so a*(b/c) does not read back as (a*b)/c.
            operand(node.children[1], signedLevel, true);
            return;
        case NodeKind::divide:
            operand(node.children[0], product, false);
            out_ += u'/';
            operand(node.children[1], signedLevel, true);
            return;
        case NodeKind::power:
            // The base must be postfix or tighter, so (-x)^2 and (x^y)^z keep brackets. The
            // exponent only needs the signed level, so x^y^z prints bare because the reader groups
            // powers right to left.
            operand(node.children[0], postfix, false);
            out_ += u'^';
            operand(node.children[1], signedLevel, true);
            return;
        case NodeKind::factorial:
        case NodeKind::percent:
            // The operand of ! or % must be primary. So (x^2)! and (x!)! keep their brackets.
            operand(node.children[0], primary, false);
            out_ += node.kind == NodeKind::factorial ? u'!' : u'%';
            return;
        case NodeKind::function:
            out_ += functionName(node.function);
            out_ += u'(';
            // Arguments are printed in child order: logBase prints the base first, as log(2, 8).
            for (size_t i = 0; i < node.children.size(); ++i) {
                if (i > 0)
                    out_ += QStringLiteral(", ");
                print(node.children[i]);
            }
            out_ += u')';
            return;
        }
    }

    QString text() const { return out_; }

private:
    // A right operand that is a negation is bracketed: 2*(-3), 2^(-1), -(-x).
    void operand(const Node& child, int least, bool right)
    {
        // Brackets go around a child weaker than the least level its place allows, and around any
        // negation on the right. So 2*-3 prints 2*(-3), which the reader would otherwise reject
        // after '*'.
        const bool brackets = levelOf(child) < least || (right && child.kind == NodeKind::negate);
        if (brackets)
            out_ += u'(';
        print(child);
        if (brackets)
            out_ += u')';
    }

    // 2x, 2π, 2sin(x), 2√... : a number before what starts with a letter
    // other than e (2e-3 would read as a number) or a bracket.
    bool implicitProduct(const Node& node) const
    {
        // Only a number on the left may drop the '*'. x*y keeps it because xy would be scanned as
        // one run of letters.
        if (node.children[0].kind != NodeKind::number)
            return false;
        const Node* right = &node.children[1];
        // A right factor printed in brackets starts with '(', so 2(x+1) and 2(-x) read back as
        // products.
        if (levelOf(*right) < signedLevel || right->kind == NodeKind::negate)
            return true; // printed in brackets
        // What decides is the first printed character of the right factor. Powers and postfix
        // nodes print their base first, so for 2*x^2 the walk goes down to x and prints 2x^2,
        // unless that base is itself bracketed.
        while (right->kind == NodeKind::power || right->kind == NodeKind::factorial ||
               right->kind == NodeKind::percent) {
            if (levelOf(right->children[0]) < (right->kind == NodeKind::power ? postfix : primary))
                return true; // its base is bracketed
            right = &right->children[0];
        }
        switch (right->kind) {
        case NodeKind::variable:
            // A variable name starting with e or E after digits would be scanned as an exponent
            // (2e3) or as the constant e, so it keeps the '*'. An empty name also keeps it.
            return !variable_.isEmpty() && variable_[0] != u'e' && variable_[0] != u'E';
        case NodeKind::constant:
            // π starts with a symbol and can follow digits directly. The constant e keeps the '*'
            // for the reason given above implicitProduct.
            return right->constant == Constant::pi;
        case NodeKind::function:
            // Every function prints as a name followed by a bracket, so 2sin(x) reads back as a
            // product.
            return true;
        default:
            return false;
        }
    }

    // Refers to the Expression's own variable name; the Printer exists only during
    // Expression::print.
    const QString& variable_;
    QString out_;
};

// Depth-first search that stops at the first variable node found.
bool anyVariable(const Node& node)
{
    if (node.kind == NodeKind::variable)
        return true;
    for (const Node& child : node.children)
        if (anyVariable(child))
            return true;
    return false;
}

} // namespace

QString Expression::print() const
{
    Printer printer(variable_);
    printer.print(*root_);
    return printer.text();
}

bool Expression::usesVariable() const
{
    return anyVariable(*root_);
}

// Compares kinds, child counts, and only the fields that matter for each kind. Positions and
// lengths are ignored, so a printed and re-read tree equals the original.
bool sameTree(const Node& a, const Node& b)
{
    if (a.kind != b.kind || a.children.size() != b.children.size())
        return false;
    switch (a.kind) {
    case NodeKind::number:
        // Both the literal and the value must match: "0.10" and "0.1" have the same value but
        // count as different trees.
        if (a.literal != b.literal || !(a.value == b.value))
            return false;
        break;
    case NodeKind::constant:
        if (a.constant != b.constant)
            return false;
        break;
    case NodeKind::function:
        if (a.function != b.function)
            return false;
        break;
    default:
        break;
    }
    for (size_t i = 0; i < a.children.size(); ++i)
        if (!sameTree(a.children[i], b.children[i]))
            return false;
    return true;
}

} // namespace expression
