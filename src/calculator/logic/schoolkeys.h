#pragma once
// The school mode's keys as data, and what a key does to the expression line:
// every key that writes puts its token at the caret (over the selection), so
// that an expression can be built with the mouse alone.
#include <QString>
#include <span>

namespace calculator {

enum class SchoolAction {
    Insert,       // puts the key's token at the caret
    Evaluate,     // "="
    ClearAll,     // "AC": empties the expression line
    BackSpace,    // takes away the character before the caret (or the selection)
    ChangeSign,   // "±": the sign of the number at the caret
    MemoryPlus,   // memplus
    MemoryMinus,  // memminus
    MemoryRecall, // memrecall
    MemoryClear,  // memclear
    ToggleExact,  // toggleexact (S⇔D)
};

// The colour group of a key, as on the pocket calculator.
enum class SchoolKeyGroup { Function, Digit, Operator, Command };

struct SchoolKey {
    const char16_t* name; // object name of the button
    const char16_t* caption;
    const char16_t* accessibleName; // what a screen reader says
    int row;                        // 0 to 4
    int column;                     // 0 to 8
    int rowSpan;
    SchoolAction action;
    const char16_t* token; // Insert: the text put in; a function's ends in "()"
    SchoolKeyGroup group;
};

// Row by row, left to right.
std::span<const SchoolKey> schoolKeypad();
// The key with this object name; nullptr when none.
const SchoolKey* schoolKey(QStringView name);

// The expression line after a key: its text and where the caret stands.
struct LineEdit {
    QString text;
    int caret = 0;

    friend bool operator==(const LineEdit&, const LineEdit&) = default;
};

// Puts `token` in place of the selection (start, length) of `text`. A
// function's token ("sin()") leaves the caret between its brackets, or takes
// the selection in; ")" just steps over a ")" standing at the caret; an
// operator put into an empty line, or over all of it, starts from the last
// answer when there is one ("+2" becomes "Ans+2").
LineEdit insertToken(const QString& text, int start, int length, const QString& token, bool hasAns);
// Takes away the selection, or else the character before the caret.
LineEdit backSpace(const QString& text, int start, int length);
// Changes the sign of the number (or bracket, or name) just before the caret:
// a minus before it goes, a binary minus becomes a plus and a plus a minus;
// otherwise a minus is put in front of it (or at the caret, when nothing
// stands before it).
LineEdit changeSign(const QString& text, int caret);

} // namespace calculator
