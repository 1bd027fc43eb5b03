// Reading pupils' text into a tree: a scanner that turns the text into tokens
// (splitting runs of letters into known names: "sinx" is sin x, "pix" is pi x)
// and a recursive-descent parser whose nesting is bounded.
#include "expression/logic/expression.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace expression {

namespace {

// Kinds of lexemes the scanner produces and the parser consumes. Every list of lexemes ends with
// exactly one end.
enum class Token {
    number,
    superscript, // ² ³ ⁻¹ ...: a whole power written raised; literal holds its digits
    variable,
    constant,
    ans,
    function, // function; the name may be followed by "(" or an argument
    plus,
    minus,
    times,
    divide,
    caret,
    open,
    close,
    comma,
    bar,
    bang,
    percent,
    root,     // √
    cubeRoot, // ∛
    end,
};

// One scanned token with its place in the text. literal is set for numbers, superscripts and
// names, value for numbers and superscripts, and constant or function only for those tokens.
struct Lexeme {
    Token token = Token::end;
    int position = 0;
    int length = 0;
    QString literal;
    double value = 0;
    bool negativeSuperscript = false; // x⁻¹
    Constant constant = Constant::pi;
    Function function = Function::sin;
};

// Builds a lexeme whose other fields keep their defaults, including Constant::pi for a constant
// token.
Lexeme lexeme(Token token, int position = 0, int length = 0)
{
    Lexeme result;
    result.token = token;
    result.position = position;
    result.length = length;
    return result;
}

// Thrown by the parser to leave its recursion at the first error, and caught only in
// Expression::read.
struct Failed {
    ReadError error;
};

// One entry of the names table. The pi entry fills in function only to reach the constant field
// after it.
struct Name {
    const char* text;
    Token token;
    Function function = Function::sin;
    Constant constant = Constant::pi;
};

// Longer names first, so that a run of letters takes the longest name.
const Name names[] = {
    {"arcsin", Token::function, Function::asin}, {"arccos", Token::function, Function::acos},
    {"arctan", Token::function, Function::atan}, {"asin", Token::function, Function::asin},
    {"acos", Token::function, Function::acos},   {"atan", Token::function, Function::atan},
    {"sqrt", Token::function, Function::sqrt},   {"cbrt", Token::function, Function::cbrt},
    {"sin", Token::function, Function::sin},     {"cos", Token::function, Function::cos},
    {"tan", Token::function, Function::tan},     {"abs", Token::function, Function::abs},
    {"exp", Token::function, Function::exp},     {"log", Token::function, Function::log10},
    {"ln", Token::function, Function::ln},       {"pi", Token::constant, Function::sin, Constant::pi},
};

// Value of a superscript digit, or -1. ¹ ² ³ lie apart from the others; ⁰ and ⁴ to ⁹ are
// contiguous, so for those the offset from ⁰ is the digit.
int superscriptDigit(QChar c)
{
    switch (c.unicode()) {
    case 0x2070:
        return 0;
    case 0x00B9:
        return 1;
    case 0x00B2:
        return 2;
    case 0x00B3:
        return 3;
    default:
        if (c.unicode() >= 0x2074 && c.unicode() <= 0x2079)
            return c.unicode() - 0x2070;
    }
    return -1;
}

constexpr char16_t superscriptMinus = 0x207B;

// Only ASCII letters form names. π is recognised as a symbol, and any other letter is an
// unexpected character.
bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

class Scanner {
public:
    Scanner(const QString& text, const ReadOptions& options) : text_(text), options_(options) {}

    // Scans the text left to right and stops at the first error. On success the list ends with an
    // end lexeme placed at the text's length.
    std::variant<std::vector<Lexeme>, ReadError> scan()
    {
        std::vector<Lexeme> lexemes;
        int i = 0;
        const int n = int(text_.size());
        while (i < n) {
            const QChar c = text_[i];
            // Spaces only separate tokens, so "2 3" gives two numbers, which the parser then
            // rejects.
            if (c.isSpace()) {
                ++i;
                continue;
            }
            // ".5" starts a number. A dot not followed by a digit falls through to symbol, which
            // rejects it as an unexpected character.
            if (isDigit(c) || (c == u'.' && i + 1 < n && isDigit(text_[i + 1]))) {
                const int start = i;
                while (i < n && isDigit(text_[i]))
                    ++i;
                if (i < n && text_[i] == u'.') {
                    ++i;
                    while (i < n && isDigit(text_[i]))
                        ++i;
                }
                // 2.5e3 and 1e-9; a lone e after digits is the constant (2e).
                if (i < n && (text_[i] == u'e' || text_[i] == u'E')) {
                    // The exponent is taken only when digits follow e, with an optional sign. In
                    // "2e" and "2e+x" only the 2 is the number, and the e is left for the name
                    // scanner, which reads it as the constant.
                    int j = i + 1;
                    if (j < n && (text_[j] == u'+' || text_[j] == u'-'))
                        ++j;
                    if (j < n && isDigit(text_[j])) {
                        while (j < n && isDigit(text_[j]))
                            ++j;
                        i = j;
                    }
                }
                Lexeme number = lexeme(Token::number, start, i - start);
                number.literal = text_.mid(start, i - start);
                bool ok = false;
                // Both a literal that does not convert and one that converts to infinity, such as
                // 1e999, are reported as a number too large.
                number.value = number.literal.toDouble(&ok);
                if (!ok || !std::isfinite(number.value))
                    return ReadError{start, QStringLiteral("Number too large")};
                lexemes.push_back(number);
                continue;
            }
            // A raised number is an optional ⁻ followed by superscript digits, for example x⁻¹ or
            // x²³.
            if (c == superscriptMinus || superscriptDigit(c) >= 0) {
                const int start = i;
                Lexeme power = lexeme(Token::superscript, start, 0);
                if (c == superscriptMinus) {
                    power.negativeSuperscript = true;
                    ++i;
                }
                while (i < n && superscriptDigit(text_[i]) >= 0)
                    power.literal += QChar(u'0' + superscriptDigit(text_[i++]));
                // A ⁻ with no raised digits after it is an error at the ⁻.
                if (power.literal.isEmpty())
                    return ReadError{start, QStringLiteral("Unexpected '%1'").arg(c)};
                // The length includes the ⁻, which superscriptPower later leaves out of the
                // number's own span.
                power.length = i - start;
                power.value = power.literal.toDouble();
                if (!std::isfinite(power.value))
                    return ReadError{start, QStringLiteral("Number too large")};
                lexemes.push_back(power);
                continue;
            }
            if (isAsciiLetter(c)) {
                const int start = i;
                while (i < n && isAsciiLetter(text_[i]))
                    ++i;
                // A whole run of letters is split at once. If the run does not split into known
                // names, the error names the whole run.
                if (auto error = splitName(start, i, lexemes))
                    return *error;
                continue;
            }
            const std::optional<Token> token = symbol(c);
            if (!token) {
                // A character outside the Basic Multilingual Plane takes two UTF-16 units. Both
                // are quoted, so the message never shows half a pair.
                const int length = c.isHighSurrogate() && i + 1 < n ? 2 : 1;
                return ReadError{i, QStringLiteral("Unexpected character '%1'").arg(text_.mid(i, length))};
            }
            // π also arrives here as a constant token, and it relies on the lexeme's default
            // Constant::pi.
            Lexeme symbolLexeme = lexeme(*token, i, 1);
            lexemes.push_back(symbolLexeme);
            ++i;
        }
        // The parser relies on this closing lexeme: take never moves past it, and 'ends too early'
        // points just after the last character.
        lexemes.push_back(lexeme(Token::end, n, 0));
        return lexemes;
    }

private:
    // Maps a single character to its token. Several characters typed by keyboards and word
    // processors map to the same operator.
    static std::optional<Token> symbol(QChar c)
    {
        switch (c.unicode()) {
        case u'+':
            return Token::plus;
        case u'-':
        case 0x2212: // minus sign
        case 0x2013: // en dash, as word processors turn a minus
            return Token::minus;
        case u'*':
        case 0x00D7: // ×
        case 0x00B7: // ·
        case 0x22C5: // ⋅
        case 0x2219: // ∙
            return Token::times;
        case u'/':
        case 0x00F7: // ÷
        case 0x2215: // ∕
            return Token::divide;
        case u'^':
            return Token::caret;
        case u'(':
            return Token::open;
        case u')':
            return Token::close;
        case u',':
        // A semicolon is accepted as an argument separator just like a comma.
        case u';':
            return Token::comma;
        case u'|':
            return Token::bar;
        case u'!':
            return Token::bang;
        case u'%':
            return Token::percent;
        case 0x221A:
            return Token::root;
        case 0x221B:
            return Token::cubeRoot;
        case 0x03C0: // π
            return Token::constant;
        default:
            return std::nullopt;
        }
    }

    // A run of letters is a sequence of known names, each the longest that
    // fits; a run that does not split that way is an unknown name.
    std::optional<ReadError> splitName(int start, int end, std::vector<Lexeme>& lexemes)
    {
        // Parts are collected apart from the list and appended only once the whole run has split.
        std::vector<Lexeme> parts;
        int i = start;
        while (i < end) {
            const QStringView rest = QStringView(text_).mid(i, end - i);
            std::optional<Lexeme> found;
            // Keeps the longest candidate so far. On a tie the earlier one stays, and the order is
            // the names table, then e, then ans, then the variable. With variable x, "sinx" gives
            // sin then x, and "exp" beats e.
            const auto take = [&](const auto& name, Lexeme lexeme, Qt::CaseSensitivity sensitivity) {
                if (found && found->length >= name.size())
                    return;
                // An empty variable name is never matched, so with no variable allowed a stray
                // letter is an unknown name.
                if (!name.isEmpty() && rest.startsWith(name, sensitivity)) {
                    lexeme.position = i;
                    lexeme.length = int(name.size());
                    lexeme.literal = rest.left(name.size()).toString();
                    found = lexeme;
                }
            };
            for (const Name& name : names) {
                Lexeme known = lexeme(name.token);
                known.function = name.function;
                known.constant = name.constant;
                // Table names match in any case (SIN, Pi), while e, ans and the variable name
                // below follow the case rules of their own calls.
                take(QLatin1String(name.text), known, Qt::CaseInsensitive);
            }
            Lexeme e = lexeme(Token::constant);
            e.constant = Constant::e;
            take(QLatin1String("e"), e, Qt::CaseSensitive);
            if (options_.ans)
                take(QLatin1String("ans"), lexeme(Token::ans), Qt::CaseInsensitive);
            take(options_.variable, lexeme(Token::variable), Qt::CaseSensitive);
            // The split is greedy, with no going back. An unknown name is reported from the start
            // of the run, so "sinq" gives Unknown name 'sinq' at the s.
            if (!found)
                return ReadError{start,
                                 QStringLiteral("Unknown name '%1'").arg(text_.mid(start, end - start))};
            parts.push_back(*found);
            i += found->length;
        }
        lexemes.insert(lexemes.end(), parts.begin(), parts.end());
        return std::nullopt;
    }

    // References to the caller's text and options: a Scanner must not outlive them. read creates
    // and uses it in one expression.
    const QString& text_;
    const ReadOptions& options_;
};

// A node under construction with the height of its subtree.
struct Parsed {
    Node node;
    // A leaf has height 1 and make adds one to the highest child, so this is the value compared
    // with maxDepth.
    int height = 1;
};

// Recursive descent, one method per grammar level from sum down to primary. Every error is thrown
// as Failed from fail, so the methods return only complete subtrees.
class Parser {
public:
    explicit Parser(const std::vector<Lexeme>& lexemes) : lexemes_(lexemes) {}

    // After the longest sum, a leftover ')' or '|' gets its own message. Any other leftover lexeme
    // gets the usual message for an unexpected token.
    Parsed parseAll()
    {
        Parsed result = parseSum();
        const Lexeme& next = peek();
        if (next.token == Token::close)
            fail(next.position, QStringLiteral("Unmatched ')'"));
        if (next.token == Token::bar)
            fail(next.position, QStringLiteral("Unmatched '|'"));
        if (next.token != Token::end)
            unexpected(next);
        return result;
    }

private:
    // Nesting of the parser's own calls: brackets count as well as nodes.
    class Deeper {
    public:
        // Counts the parser's own recursion as well as nodes. Brackets add no node, so ((((x))))
        // has height 1 but deep calls, and this counter bounds them. The limit of 2*maxDepth+2
        // leaves room for one bracket per node level.
        Deeper(Parser& parser, int position) : parser_(parser)
        {
            if (++parser_.nesting_ > 2 * maxDepth + 2)
                parser_.tooDeep(position);
        }
        // The destructor also runs while a Failed unwinds, though after a throw the count is no
        // longer used.
        ~Deeper() { --parser_.nesting_; }
        Deeper(const Deeper&) = delete;
        Deeper& operator=(const Deeper&) = delete;

    private:
        Parser& parser_;
    };

    [[noreturn]] void fail(int position, const QString& message)
    {
        throw Failed{ReadError{position, message}};
    }
    [[noreturn]] void tooDeep(int position)
    {
        fail(position, QStringLiteral("Too deeply nested (more than %1 levels)").arg(maxDepth));
    }

    [[noreturn]] void unexpected(const Lexeme& lexeme)
    {
        switch (lexeme.token) {
        case Token::end:
            fail(lexeme.position, QStringLiteral("The expression ends too early"));
        case Token::close:
            // A ')' with a bracket or bar open, as in "(2+)", means an operand is missing. With
            // none open, as in ")2", the bracket is unmatched.
            fail(lexeme.position, bars_ > 0 || opens_ > 0 ? QStringLiteral("Missing a number before ')'")
                                                          : QStringLiteral("Unmatched ')'"));
        case Token::number:
        case Token::superscript:
            // A number right after a complete factor, as in "2 3" or "x2", is reported as a
            // missing operator, because implicit products never start with a number.
            fail(lexeme.position, QStringLiteral("Missing an operator before '%1'").arg(lexeme.literal));
        default:
            break;
        }
        fail(lexeme.position, QStringLiteral("Unexpected '%1'").arg(textOf(lexeme)));
    }

    // Operators are shown by a fixed sign, so '*', '·' and '×' all appear as × in a message. Other
    // tokens show their literal as typed.
    QString textOf(const Lexeme& lexeme) const
    {
        switch (lexeme.token) {
        case Token::plus:
            return QStringLiteral("+");
        case Token::minus:
            return QStringLiteral("-");
        case Token::times:
            return QStringLiteral("×");
        case Token::divide:
            return QStringLiteral("÷");
        case Token::caret:
            return QStringLiteral("^");
        case Token::open:
            return QStringLiteral("(");
        case Token::close:
            return QStringLiteral(")");
        case Token::comma:
            return QStringLiteral(",");
        case Token::bar:
            return QStringLiteral("|");
        case Token::bang:
            return QStringLiteral("!");
        case Token::percent:
            return QStringLiteral("%");
        default:
            return lexeme.literal;
        }
    }

    const Lexeme& peek() const { return lexemes_[index_]; }
    const Lexeme& peekAt(size_t ahead) const
    {
        // Clamps to the last lexeme, which is always end, so looking past the end is harmless.
        return lexemes_[std::min(index_ + ahead, lexemes_.size() - 1)];
    }
    // Never advances past the end lexeme, so repeated takes at the end keep returning it.
    const Lexeme& take() { return lexemes_[index_ < lexemes_.size() - 1 ? index_++ : index_]; }

    // The new node spans the operator and all of its operands. For "2+3" the operator is at 1 and
    // the operands cover 0..1 and 2..3, which gives position 0 and length 3. A height above
    // maxDepth is an error at the operator.
    Parsed make(NodeKind kind, int operatorPosition, std::vector<Parsed> operands)
    {
        Parsed result;
        result.node.kind = kind;
        int height = 0;
        int start = operatorPosition;
        // The operator is counted as one character. Implicit products use the next factor's
        // position, which falls inside the operands' span anyway.
        int end = operatorPosition + 1;
        for (Parsed& operand : operands) {
            height = std::max(height, operand.height);
            start = std::min(start, operand.node.position);
            end = std::max(end, operand.node.position + operand.node.length);
            result.node.children.push_back(std::move(operand.node));
        }
        result.height = height + 1;
        if (result.height > maxDepth)
            tooDeep(operatorPosition);
        result.node.position = start;
        result.node.length = end - start;
        return result;
    }

    // sum: term (('+' | '-') term)*
    Parsed parseSum()
    {
        Parsed left = parseTerm();
        // Loops instead of recursing, so 1-2-3 groups as (1-2)-3.
        while (peek().token == Token::plus || peek().token == Token::minus) {
            const Lexeme& op = take();
            Parsed right = parseTerm();
            std::vector<Parsed> operands;
            operands.push_back(std::move(left));
            operands.push_back(std::move(right));
            left = make(op.token == Token::plus ? NodeKind::add : NodeKind::subtract, op.position,
                        std::move(operands));
        }
        return left;
    }

    // A token that starts a factor written right after another (2x, 2(x+1),
    // x sin x, 2|x|); a number does not (2 3 is a missing operator).
    bool startsImplicitFactor(const Lexeme& lexeme) const
    {
        switch (lexeme.token) {
        case Token::variable:
        case Token::constant:
        case Token::ans:
        case Token::function:
        case Token::open:
        case Token::root:
        case Token::cubeRoot:
            return true;
        case Token::bar:
            return bars_ == 0; // with a bar open, a bar after a factor closes it
        default:
            return false;
        }
    }

    // term: signed (('×' | '÷' | nothing) signed)*
    Parsed parseTerm()
    {
        Parsed left = parseSigned();
        for (;;) {
            const Lexeme& next = peek();
            NodeKind kind;
            int position = next.position;
            // An explicit operator is consumed. An implicit product consumes nothing and takes the
            // position of the factor that follows.
            if (next.token == Token::times || next.token == Token::divide) {
                kind = next.token == Token::times ? NodeKind::multiply : NodeKind::divide;
                take();
            } else if (startsImplicitFactor(next)) {
                kind = NodeKind::multiply;
            } else if (next.token == Token::number) {
                unexpected(next);
            } else {
                break;
            }
            // The right operand is parsed at the signed level, so 2*-3 and 2÷-x are accepted.
            Parsed right = parseSigned();
            std::vector<Parsed> operands;
            operands.push_back(std::move(left));
            operands.push_back(std::move(right));
            left = make(kind, position, std::move(operands));
        }
        return left;
    }

    // signed: '-' signed | power; a '+' sign only where an expression starts.
    Parsed parseSigned()
    {
        const Lexeme& next = peek();
        // A minus binds looser than a power. So -x^2 becomes negate(x^2), and --x becomes
        // negate(negate(x)).
        if (next.token == Token::minus) {
            take();
            Deeper deeper(*this, next.position);
            std::vector<Parsed> operands;
            operands.push_back(parseSigned());
            return make(NodeKind::negate, next.position, std::move(operands));
        }
        // A '+' sign is dropped without a node, but only at the start of the text or after '(',
        // ',' or '|'. Elsewhere, as in 2*+3, it reaches unexpected.
        if (next.token == Token::plus && atExpressionStart()) {
            take();
            return parsePower();
        }
        return parsePower();
    }

    bool atExpressionStart() const
    {
        if (index_ == 0)
            return true;
        const Token before = lexemes_[index_ - 1].token;
        return before == Token::open || before == Token::comma || before == Token::bar;
    }

    // power: postfix ('^' signed)?, right to left.
    Parsed parsePower()
    {
        // The exponent is parsed by parseSigned, which itself reaches parsePower. This makes 2^3^2
        // into 2^(3^2) and allows 2^-1.
        Parsed base = parsePostfix();
        if (peek().token != Token::caret)
            return base;
        const Lexeme& op = take();
        Deeper deeper(*this, op.position);
        std::vector<Parsed> operands;
        operands.push_back(std::move(base));
        operands.push_back(parseSigned());
        return make(NodeKind::power, op.position, std::move(operands));
    }

    // Builds base^n from a raised number. For x⁻¹ the exponent is negate(1), and the number node
    // starts one character after the ⁻.
    Parsed superscriptPower(Parsed base, const Lexeme& raised)
    {
        Parsed exponent;
        exponent.node.kind = NodeKind::number;
        exponent.node.literal = raised.literal;
        exponent.node.value = raised.value;
        exponent.node.position = raised.position + (raised.negativeSuperscript ? 1 : 0);
        exponent.node.length = raised.length - (raised.negativeSuperscript ? 1 : 0);
        if (raised.negativeSuperscript) {
            std::vector<Parsed> sign;
            sign.push_back(std::move(exponent));
            exponent = make(NodeKind::negate, raised.position, std::move(sign));
        }
        std::vector<Parsed> operands;
        operands.push_back(std::move(base));
        operands.push_back(std::move(exponent));
        return make(NodeKind::power, raised.position, std::move(operands));
    }

    // postfix: primary ('!' | '%' | superscript)*
    Parsed parsePostfix()
    {
        // Postfix operators apply left to right: x²! is factorial(x²). Without the
        // factorialAndPercent option, '!' and '%' are left over and rejected later.
        Parsed result = parsePrimary();
        for (;;) {
            const Lexeme& next = peek();
            if (next.token == Token::superscript) {
                take();
                result = superscriptPower(std::move(result), next);
            } else if ((next.token == Token::bang || next.token == Token::percent) && factorialAndPercent_) {
                take();
                std::vector<Parsed> operands;
                operands.push_back(std::move(result));
                result = make(next.token == Token::bang ? NodeKind::factorial : NodeKind::percent,
                              next.position, std::move(operands));
            } else {
                return result;
            }
        }
    }

    // A leaf takes its place from its lexeme; the caller fills in its value or constant.
    Parsed leaf(const Lexeme& lexeme, NodeKind kind)
    {
        Parsed result;
        result.node.kind = kind;
        result.node.position = lexeme.position;
        result.node.length = lexeme.length;
        return result;
    }

    // make builds the node first; the function is set afterwards because make only knows the kind.
    Parsed apply(Function function, int position, std::vector<Parsed> arguments)
    {
        Parsed result = make(NodeKind::function, position, std::move(arguments));
        result.node.function = function;
        return result;
    }

    Parsed parsePrimary()
    {
        const Lexeme& next = peek();
        switch (next.token) {
        case Token::number: {
            take();
            Parsed result = leaf(next, NodeKind::number);
            result.node.literal = next.literal;
            result.node.value = next.value;
            return result;
        }
        case Token::variable:
            take();
            return leaf(next, NodeKind::variable);
        case Token::ans:
            take();
            return leaf(next, NodeKind::ans);
        case Token::constant: {
            take();
            Parsed result = leaf(next, NodeKind::constant);
            result.node.constant = next.constant;
            return result;
        }
        case Token::open: {
            take();
            Deeper deeper(*this, next.position);
            // Bars open outside are set aside inside the bracket, so a '|' within it is taken as
            // opening, not as closing the outer bar. The outer count is restored after the ')'.
            const int bars = std::exchange(bars_, 0);
            ++opens_;
            Parsed inner = parseSum();
            --opens_;
            bars_ = bars;
            if (peek().token != Token::close) {
                if (peek().token == Token::end)
                    fail(peek().position, QStringLiteral("Missing ')'"));
                unexpected(peek());
            }
            // The bracketed part spans its brackets.
            inner.node.length = take().position + 1 - next.position;
            inner.node.position = next.position;
            return inner;
        }
        case Token::bar: {
            take();
            Deeper deeper(*this, next.position);
            if (peek().token == Token::end)
                fail(next.position, QStringLiteral("Unmatched '|'"));
            // While a bar is open, startsImplicitFactor refuses a following '|', so in |x|y the
            // second bar closes the first and y becomes a separate factor.
            ++bars_;
            std::vector<Parsed> arguments;
            arguments.push_back(parseSum());
            --bars_;
            if (peek().token != Token::bar) {
                if (peek().token == Token::end)
                    fail(peek().position, QStringLiteral("Missing closing '|'"));
                unexpected(peek());
            }
            const int end = take().position + 1;
            Parsed result = apply(Function::abs, next.position, std::move(arguments));
            result.node.length = end - result.node.position;
            return result;
        }
        case Token::root:
        case Token::cubeRoot: {
            take();
            Deeper deeper(*this, next.position);
            std::vector<Parsed> arguments;
            // The radicand stops before '^' and implicit factors. So √x² is √(x²), while √x^2 is
            // (√x)^2 and √4x is √4·x, because the caller's parsePower and parseTerm take what
            // follows.
            arguments.push_back(parseRadicand());
            return apply(next.token == Token::root ? Function::sqrt : Function::cbrt, next.position,
                         std::move(arguments));
        }
        case Token::function:
            take();
            return parseCall(next);
        default:
            unexpected(next);
        }
    }

    // √x², √-4, √√x: what follows a root sign up to its powers.
    Parsed parseRadicand()
    {
        const Lexeme& next = peek();
        // A minus right after a root sign belongs to the radicand, so √-4 is sqrt(-4) and the
        // evaluator reports it.
        if (next.token == Token::minus) {
            take();
            Deeper deeper(*this, next.position);
            std::vector<Parsed> operands;
            operands.push_back(parseRadicand());
            return make(NodeKind::negate, next.position, std::move(operands));
        }
        return parsePostfix();
    }

    // sin(x), sin x, sin 2x, sin²x, sin⁻¹x, log(2, 8).
    Parsed parseCall(const Lexeme& name)
    {
        Deeper deeper(*this, name.position);
        Function function = name.function;
        std::optional<Lexeme> raised;
        if (peek().token == Token::superscript) {
            const Lexeme& power = take();
            // A raised ⁻¹ right after sin, cos or tan names the inverse function, so sin⁻¹x is
            // asin x. Any other raised number, as in sin²x or ln⁻¹x, is applied as a power to the
            // whole call.
            const bool inverse = power.negativeSuperscript && power.literal == QStringLiteral("1");
            if (inverse && function == Function::sin)
                function = Function::asin;
            else if (inverse && function == Function::cos)
                function = Function::acos;
            else if (inverse && function == Function::tan)
                function = Function::atan;
            else
                raised = power;
        }
        std::vector<Parsed> arguments;
        if (peek().token == Token::open) {
            take();
            const int bars = std::exchange(bars_, 0);
            ++opens_;
            arguments.push_back(parseSum());
            // Only log accepts a second argument; it becomes logBase with the base first, so
            // log(2, 8) has children 2 and 8.
            if (peek().token == Token::comma && function == Function::log10) {
                take();
                arguments.push_back(parseSum());
                function = Function::logBase;
            } else if (peek().token == Token::comma) {
                // The name is quoted as typed, for example "SIN takes one argument". The 'This
                // function' fallback is the text shownMessage translates as a whole.
                fail(peek().position,
                     QStringLiteral("%1 takes one argument")
                         .arg(name.literal.isEmpty() ? QStringLiteral("This function") : name.literal));
            }
            --opens_;
            bars_ = bars;
            if (peek().token != Token::close) {
                if (peek().token == Token::end)
                    fail(peek().position, QStringLiteral("Missing ')'"));
                unexpected(peek());
            }
            const int end = take().position + 1;
            Parsed result = apply(function, name.position, std::move(arguments));
            result.node.length = end - result.node.position;
            // A raised number applies to the call's result, so sin²(x) is (sin(x))².
            return raised ? superscriptPower(std::move(result), *raised) : std::move(result);
        }
        // Without a bracket the argument is read bare, and a raised number still applies to the
        // whole call.
        arguments.push_back(parseBareArgument());
        Parsed result = apply(function, name.position, std::move(arguments));
        return raised ? superscriptPower(std::move(result), *raised) : std::move(result);
    }

    // The argument of a function written without brackets: factors written
    // together (sin 2x is sin(2x)) up to an operator or the next function
    // (sin x cos x is sin(x)·cos(x)).
    Parsed parseBareArgument()
    {
        // Starts with a signed power, then adds implicit factors. sin 2x is sin(2x), sin x^2 is
        // sin(x^2), and sin x + 1 stops at the '+'. Stopping before a function lets parseTerm make
        // sin x cos x into sin(x)·cos(x).
        Parsed left = parseSigned();
        while (startsImplicitFactor(peek()) && peek().token != Token::function) {
            const int position = peek().position;
            Parsed right = parsePower();
            std::vector<Parsed> operands;
            operands.push_back(std::move(left));
            operands.push_back(std::move(right));
            left = make(NodeKind::multiply, position, std::move(operands));
        }
        return left;
    }

public:
    // Set by read before parseAll; parsePostfix reads '!' and '%' only when it is true.
    bool factorialAndPercent_ = false;

private:
    const std::vector<Lexeme>& lexemes_;
    // Index of the next lexeme, never past the closing end.
    size_t index_ = 0;
    int nesting_ = 0;
    int bars_ = 0;  // bars open in the current bracket
    int opens_ = 0; // brackets open
};

} // namespace

// Checks length and emptiness first, then scans, then parses. The first error at any stage is
// returned, and the text is never partly read into a tree.
std::variant<Expression, ReadError> Expression::read(const QString& text, const ReadOptions& options)
{
    // The length limit is checked before any scanning, and the error points at the first character
    // beyond the limit.
    if (text.size() > maxLength)
        return ReadError{
            maxLength, QStringLiteral("The expression is too long (more than %1 characters)").arg(maxLength)};
    // Text made only of whitespace counts as empty.
    if (text.trimmed().isEmpty())
        return ReadError{0, QStringLiteral("The expression is empty")};
    auto scanned = Scanner(text, options).scan();
    if (auto* error = std::get_if<ReadError>(&scanned))
        return *error;
    const auto& lexemes = std::get<std::vector<Lexeme>>(scanned);
    Parser parser(lexemes);
    parser.factorialAndPercent_ = options.factorialAndPercent;
    try {
        Parsed parsed = parser.parseAll();
        // The tree moves into a shared pointer, so copies of an Expression share one constant
        // tree.
        Expression expression(std::make_shared<const Node>(std::move(parsed.node)));
        // Kept so that print writes the variable under the name that was read.
        expression.variable_ = options.variable;
        return expression;
    } catch (const Failed& failed) {
        return failed.error;
    }
}

// Shows at most 40 characters on each side of the place, with an ellipsis where text is cut. With
// position 100 in a 200-character text, start is 60 and the caret goes at column 1+100-60=41,
// which is under text[100].
QString markedText(const QString& text, int position)
{
    // A window of the text around the place on long lines.
    constexpr int around = 40;
    int start = 0;
    int end = int(text.size());
    QString prefix;
    QString suffix;
    // A position at the text's length, as 'ends too early' gives, puts the caret just after the
    // last character.
    position = std::clamp(position, 0, int(text.size()));
    if (position > around) {
        start = position - around;
        prefix = QStringLiteral("…");
    }
    if (end - position > around) {
        end = position + around;
        suffix = QStringLiteral("…");
    }
    QString line = prefix + text.mid(start, end - start) + suffix;
    // Line breaks and tabs become spaces, so the text stays on one line and the caret's count of
    // spaces matches its column.
    for (QChar& c : line)
        if (c == u'\n' || c == u'\r' || c == u'\t')
            c = u' ';
    return line + u'\n' + QString(int(prefix.size()) + position - start, u' ') + u'^';
}

} // namespace expression
