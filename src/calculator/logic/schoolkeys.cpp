/*
 * Holds the school mode's keypad as a fixed table of 42 keys and the pure text edits that writing,
 * back-space and "±" keys make to the expression line. Each edit takes the line's text and the
 * caret or selection and returns a new LineEdit, so the caller applies it and moves the caret. The
 * helper functions in the anonymous namespace find the operand before the caret, which changeSign
 * needs to decide whether to drop, flip or add a minus. The keypad lookups hand out pointers into
 * the static table, so they stay valid for the whole run.
 */
#include "calculator/logic/schoolkeys.h"

#include <QCoreApplication>
#include <array>

namespace calculator {

namespace {

using A = SchoolAction;
using G = SchoolKeyGroup;

// Functions and memory on the left, digits in the middle, operators and the
// commands on the right, as on the pocket calculator.
// clang-format off
constexpr std::array<SchoolKey, 42> keys = {{
    {u"memclear",        u"MC",     u"" QT_TRANSLATE_NOOP("calculator::Keys", "Memory clear"),          0, 0, 1, A::MemoryClear,  u"",       G::Command},
    {u"memrecall",       u"MR",     u"" QT_TRANSLATE_NOOP("calculator::Keys", "Memory recall"),         0, 1, 1, A::MemoryRecall, u"",       G::Command},
    {u"memplus",         u"M+",     u"" QT_TRANSLATE_NOOP("calculator::Keys", "Memory plus"),           0, 2, 1, A::MemoryPlus,   u"",       G::Command},
    {u"memminus",        u"M\u2212", u"" QT_TRANSLATE_NOOP("calculator::Keys", "Memory minus"),         0, 3, 1, A::MemoryMinus,  u"",       G::Command},
    {u"schoolopen",      u"(",      u"" QT_TRANSLATE_NOOP("calculator::Keys", "Opening bracket"),       0, 4, 1, A::Insert,       u"(",      G::Operator},
    {u"schoolclose",     u")",      u"" QT_TRANSLATE_NOOP("calculator::Keys", "Closing bracket"),       0, 5, 1, A::Insert,       u")",      G::Operator},
    {u"toggleexact",     u"S\u21D4D", u"" QT_TRANSLATE_NOOP("calculator::Keys", "Exact or decimal"),    0, 6, 1, A::ToggleExact,  u"",       G::Command},
    {u"schooldivide",    u"\u00F7", u"" QT_TRANSLATE_NOOP("calculator::Keys", "Divide"),                0, 7, 1, A::Insert,       u"\u00F7", G::Operator},
    {u"schoolclear",     u"AC",     u"" QT_TRANSLATE_NOOP("calculator::Keys", "All clear"),             0, 8, 1, A::ClearAll,     u"",       G::Command},

    {u"schoolsin",       u"sin",    u"" QT_TRANSLATE_NOOP("calculator::Keys", "Sine"),                  1, 0, 1, A::Insert,       u"sin()",  G::Function},
    {u"schoolcos",       u"cos",    u"" QT_TRANSLATE_NOOP("calculator::Keys", "Cosine"),                1, 1, 1, A::Insert,       u"cos()",  G::Function},
    {u"schooltan",       u"tan",    u"" QT_TRANSLATE_NOOP("calculator::Keys", "Tangent"),               1, 2, 1, A::Insert,       u"tan()",  G::Function},
    {u"schoolpi",        u"\u03C0", u"" QT_TRANSLATE_NOOP("calculator::Keys", "Pi"),                    1, 3, 1, A::Insert,       u"\u03C0", G::Function},
    {u"school7",         u"7",      u"7",                     1, 4, 1, A::Insert,       u"7",      G::Digit},
    {u"school8",         u"8",      u"8",                     1, 5, 1, A::Insert,       u"8",      G::Digit},
    {u"school9",         u"9",      u"9",                     1, 6, 1, A::Insert,       u"9",      G::Digit},
    {u"schooltimes",     u"\u00D7", u"" QT_TRANSLATE_NOOP("calculator::Keys", "Times"),                 1, 7, 1, A::Insert,       u"\u00D7", G::Operator},
    {u"schoolback",      u"\u232B", u"" QT_TRANSLATE_NOOP("calculator::Keys", "Back space"),            1, 8, 1, A::BackSpace,    u"",       G::Command},

    {u"schoolasin",      u"sin\u207B\u00B9", u"" QT_TRANSLATE_NOOP("calculator::Keys", "Inverse sine"),    2, 0, 1, A::Insert,  u"asin()", G::Function},
    {u"schoolacos",      u"cos\u207B\u00B9", u"" QT_TRANSLATE_NOOP("calculator::Keys", "Inverse cosine"),  2, 1, 1, A::Insert,  u"acos()", G::Function},
    {u"schoolatan",      u"tan\u207B\u00B9", u"" QT_TRANSLATE_NOOP("calculator::Keys", "Inverse tangent"), 2, 2, 1, A::Insert,  u"atan()", G::Function},
    {u"schoole",         u"e",      u"" QT_TRANSLATE_NOOP("calculator::Keys", "Euler's number e"),      2, 3, 1, A::Insert,       u"e",      G::Function},
    {u"school4",         u"4",      u"4",                     2, 4, 1, A::Insert,       u"4",      G::Digit},
    {u"school5",         u"5",      u"5",                     2, 5, 1, A::Insert,       u"5",      G::Digit},
    {u"school6",         u"6",      u"6",                     2, 6, 1, A::Insert,       u"6",      G::Digit},
    {u"schoolminus",     u"\u2212", u"" QT_TRANSLATE_NOOP("calculator::Keys", "Minus"),                 2, 7, 1, A::Insert,       u"\u2212", G::Operator},
    {u"schoolequals",    u"=",      u"" QT_TRANSLATE_NOOP("calculator::Keys", "Equals"),                2, 8, 3, A::Evaluate,     u"",       G::Command},

    {u"schoolsquare",    u"x\u00B2", u"" QT_TRANSLATE_NOOP("calculator::Keys", "Square"),               3, 0, 1, A::Insert,       u"\u00B2", G::Function},
    {u"schoolpower",     u"x\u02B8", u"" QT_TRANSLATE_NOOP("calculator::Keys", "Power"),                3, 1, 1, A::Insert,       u"^",      G::Function},
    {u"schoolroot",      u"\u221A", u"" QT_TRANSLATE_NOOP("calculator::Keys", "Square root"),           3, 2, 1, A::Insert,       u"\u221A", G::Function},
    {u"schoolcuberoot",  u"\u221B", u"" QT_TRANSLATE_NOOP("calculator::Keys", "Cube root"),             3, 3, 1, A::Insert,       u"\u221B", G::Function},
    {u"school1",         u"1",      u"1",                     3, 4, 1, A::Insert,       u"1",      G::Digit},
    {u"school2",         u"2",      u"2",                     3, 5, 1, A::Insert,       u"2",      G::Digit},
    {u"school3",         u"3",      u"3",                     3, 6, 1, A::Insert,       u"3",      G::Digit},
    {u"schoolplus",      u"+",      u"" QT_TRANSLATE_NOOP("calculator::Keys", "Plus"),                  3, 7, 2, A::Insert,       u"+",      G::Operator},

    {u"schoolln",        u"ln",     u"" QT_TRANSLATE_NOOP("calculator::Keys", "Natural logarithm"),     4, 0, 1, A::Insert,       u"ln()",   G::Function},
    {u"schoollog",       u"log",    u"" QT_TRANSLATE_NOOP("calculator::Keys", "Common logarithm"),      4, 1, 1, A::Insert,       u"log()",  G::Function},
    {u"schoolfactorial", u"n!",     u"" QT_TRANSLATE_NOOP("calculator::Keys", "Factorial"),             4, 2, 1, A::Insert,       u"!",      G::Function},
    {u"schoolans",       u"Ans",    u"" QT_TRANSLATE_NOOP("calculator::Keys", "Last answer"),           4, 3, 1, A::Insert,       u"Ans",    G::Function},
    {u"school0",         u"0",      u"0",                     4, 4, 1, A::Insert,       u"0",      G::Digit},
    {u"schoolpoint",     u".",      u"" QT_TRANSLATE_NOOP("calculator::Keys", "Point"),                 4, 5, 1, A::Insert,       u".",      G::Digit},
    {u"schoolnegate",    u"\u00B1", u"" QT_TRANSLATE_NOOP("calculator::Keys", "Change sign"),           4, 6, 1, A::ChangeSign,   u"",       G::Digit},
}};
// clang-format on

bool isMinus(QChar c)
{
    // Both the ASCII hyphen and U+2212 count, since the minus key writes U+2212 but text typed or
    // pasted may carry '-'.
    return c == u'-' || c == u'\u2212';
}

// A character that, standing before a minus, makes it a sign rather than a
// subtraction.
bool startsOperand(QChar c)
{
    // Whitespace counts too, so a minus after a space is taken as a sign.
    return QStringView(u"(+-\u2212*/\u00D7\u00F7\u00B7^,").contains(c) || c.isSpace();
}

// Superscript digits such as "²" pass isLetterOrNumber, so a squared number stays one operand with
// its base.
bool partOfOperand(QChar c)
{
    return c.isLetterOrNumber() || c == u'.' || c == u'\u03C0' || c == u'!' || c == u'%';
}

// Where the operand that ends at `end` begins: a number, a name, a bracket
// with the name of its function, and the powers written after them.
int operandStart(const QString& text, int end)
{
    // Walks back from `end` over operand characters and whole bracket groups. Example: "2×sin(30)"
    // with end 9 jumps from ")" back to "(" at 5, then over "sin" to 2, and stops at "×", giving
    // 2.
    int at = end;
    while (at > 0) {
        const QChar c = text[at - 1];
        if (partOfOperand(c)) {
            --at;
        } else if (c == u')') {
            // Each ")" met raises the depth and each "(" lowers it; the loop breaks at the "("
            // that brings it back to 0, the one matching the ")" at at − 1.
            int depth = 0;
            int i = at - 1;
            for (; i >= 0; --i) {
                if (text[i] == u')')
                    ++depth;
                else if (text[i] == u'(' && --depth == 0)
                    break;
            }
            if (i < 0)
                return at; // an unmatched bracket: the operand stops here
            at = i;
        } else {
            break;
        }
    }
    return at;
}

} // namespace

// The span views the static table, so it never dangles.
std::span<const SchoolKey> schoolKeypad()
{
    return keys;
}

const SchoolKey* schoolKey(QStringView name)
{
    // A linear search over the 42 keys; the pointer returned points into the static table.
    for (const SchoolKey& key : keys)
        if (name == QStringView(key.name))
            return &key;
    return nullptr;
}

LineEdit insertToken(const QString& text, int start, int length, const QString& token, bool hasAns)
{
    // Both values are clamped first, so a caret or selection past the text's end cannot index
    // outside it.
    start = qBound(0, start, int(text.size()));
    length = qBound(0, length, int(text.size()) - start);
    // Only with no selection; with one, ")" replaces it like any other token.
    if (token == QStringLiteral(")") && length == 0 && start < text.size() && text[start] == u')')
        return {text, start + 1};
    QString put = token;
    int caretBack = 0;
    // With a selection, the function takes it in: "sin()" over a selected "30" gives "sin(30)"
    // with the caret after ")". Without one, caretBack puts the caret between the brackets.
    if (token.endsWith(QStringLiteral("()"))) {
        if (length > 0)
            put = token.chopped(1) + text.mid(start, length) + u')';
        else
            caretBack = 1;
    }
    // Tokens whose first character needs a left operand; only these get "Ans" put before them.
    static const QString continuing = QStringLiteral("+-\u2212*/\u00D7\u00F7^\u00B2!%");
    // An empty line counts as whole too, since start 0 and length 0 equal its size.
    const bool wholeLine = start == 0 && length == text.size();
    // Example: an empty line, token "+" and an answer at hand give "Ans+" with the caret at 4;
    // selecting all of "12" and pressing "×" gives "Ans×".
    if (wholeLine && hasAns && !token.isEmpty() && continuing.contains(token.front()))
        put = QStringLiteral("Ans") + put;
    QString result = text;
    result.replace(start, length, put);
    // The caret ends after the text put in, less one for a function's closing bracket.
    return {result, start + int(put.size()) - caretBack};
}

LineEdit backSpace(const QString& text, int start, int length)
{
    start = qBound(0, start, int(text.size()));
    length = qBound(0, length, int(text.size()) - start);
    QString result = text;
    // A selection goes whole and the caret stands where it began.
    if (length > 0) {
        result.remove(start, length);
        return {result, start};
    }
    // At the line's start nothing is taken away.
    if (start == 0)
        return {result, 0};
    // A character outside the basic plane goes whole.
    const int width =
        start >= 2 && text[start - 1].isLowSurrogate() && text[start - 2].isHighSurrogate() ? 2 : 1;
    result.remove(start - width, width);
    return {result, start - width};
}

LineEdit changeSign(const QString& text, int caret)
{
    caret = qBound(0, caret, int(text.size()));
    // begin equals caret when no operand stands before the caret; then the minus goes in at the
    // caret.
    const int begin = operandStart(text, caret);
    QString result = text;
    if (begin > 0) {
        const QChar before = text[begin - 1];
        // A minus is a sign when it starts the line or follows an operator, bracket, comma or
        // space. Example: "3×−5" with caret 4: begin is 3, the minus at 2 follows "×", so it goes,
        // giving "3×5" with caret 3.
        const bool unary = begin == 1 || startsOperand(text[begin - 2]);
        if (isMinus(before) && unary) {
            result.remove(begin - 1, 1);
            return {result, caret - 1};
        }
        // A minus after an operand is a subtraction: "3−5" with caret 3 has begin 2 and "3" before
        // the minus, so it becomes "3+5" and the caret stays.
        if (isMinus(before) && begin < caret) {
            result[begin - 1] = u'+';
            return {result, caret};
        }
        // The plus is turned into U+2212, the minus the keys write.
        if (before == u'+' && begin < caret) {
            result[begin - 1] = u'\u2212';
            return {result, caret};
        }
    }
    // Example: "3×5" with caret 3 has begin 2 and "×" before it, so a minus goes in front: "3×−5",
    // caret 4.
    result.insert(begin, u'\u2212');
    return {result, caret + 1};
}

} // namespace calculator
