/*
 * Holds the calculator's keys as one constant table of 27 entries, listed row by row. Each entry
 * gives a button name, a caption, a spoken name, a grid place and span, a press function, and up
 * to three keyboard keys. Press functions are plain function pointers: templates make one for each
 * digit, operator or function, and lambdas without captures cover the other keys. keypad returns
 * the table; keyCaptioned and keyForKeyboard search it in order and return the first match or
 * nullptr. The "=" key spans two rows at column 6, which is why row 3 lists only six keys.
 */
#include "calculator/logic/keypad.h"

#include <array>

namespace calculator {

namespace {

using options::AngleUnit;

// Digit and operator keys ignore the angle unit; the parameter is there only so all press
// functions share one signature.
template <int Value> void digitKey(Engine& engine, AngleUnit)
{
    engine.digit(Value);
}
template <Operator O> void operatorKey(Engine& engine, AngleUnit)
{
    engine.operatorKey(O);
}
// Only function keys pass the unit on, so a sine or cosine works in the angle unit shown at the
// moment of the press.
template <Function F> void functionKey(Engine& engine, AngleUnit unit)
{
    engine.function(F, unit);
}

// The keyboard keys come last (the number pad's comma is a point on some layouts);
// the key named "Copy" is Back space.
// clang-format off
constexpr std::array<KeyDefinition, 27> keys = {{
    {u"d2",        u"x^2",        u"" QT_TRANSLATE_NOOP("calculator::Keys", "Square"),       0, 0, 1, functionKey<Function::Square>, {}},
    {u"cmdsin",    u"Sin",        u"" QT_TRANSLATE_NOOP("calculator::Keys", "Sine"),         0, 1, 1, functionKey<Function::Sine>, {}},
    {u"key7",      u"7",          u"7",            0, 2, 1, digitKey<7>, {{{Qt::Key_7}}}},
    {u"key8",      u"8",          u"8",            0, 3, 1, digitKey<8>, {{{Qt::Key_8}}}},
    {u"key9",      u"9",          u"9",            0, 4, 1, digitKey<9>, {{{Qt::Key_9}}}},
    {u"keyplus",   u"+",          u"" QT_TRANSLATE_NOOP("calculator::Keys", "Plus"),         0, 5, 1, operatorKey<Operator::Plus>, {{{Qt::Key_Plus}}}},
    {u"Clear",     u"CE",         u"" QT_TRANSLATE_NOOP("calculator::Keys", "Clear entry"),  0, 6, 1, [](Engine& e, AngleUnit) { e.clearEntry(); }, {{{Qt::Key_Escape}}}},
    {u"d3",        u"x^3",        u"" QT_TRANSLATE_NOOP("calculator::Keys", "Cube"),         1, 0, 1, functionKey<Function::Cube>, {}},
    {u"cmdcos",    u"Cos",        u"" QT_TRANSLATE_NOOP("calculator::Keys", "Cosine"),       1, 1, 1, functionKey<Function::Cosine>, {}},
    {u"key4",      u"4",          u"4",            1, 2, 1, digitKey<4>, {{{Qt::Key_4}}}},
    {u"key5",      u"5",          u"5",            1, 3, 1, digitKey<5>, {{{Qt::Key_5}}}},
    {u"key6",      u"6",          u"6",            1, 4, 1, digitKey<6>, {{{Qt::Key_6}}}},
    {u"keyminus",  u"-",          u"" QT_TRANSLATE_NOOP("calculator::Keys", "Minus"),        1, 5, 1, operatorKey<Operator::Minus>, {{{Qt::Key_Minus}}}},
    {u"Copy",      u"" QT_TRANSLATE_NOOP("calculator::Keys", "Back space"), u"" QT_TRANSLATE_NOOP("calculator::Keys", "Back space"),   1, 6, 1, [](Engine& e, AngleUnit) { e.backSpace(); }, {{{Qt::Key_Backspace}}}},
    {u"cmdsqr",    u"Sqr",        u"" QT_TRANSLATE_NOOP("calculator::Keys", "Square root"),  2, 0, 1, functionKey<Function::SquareRoot>, {}},
    {u"cmdtan",    u"Tan",        u"" QT_TRANSLATE_NOOP("calculator::Keys", "Tangent"),      2, 1, 1, functionKey<Function::Tangent>, {}},
    {u"key1",      u"1",          u"1",            2, 2, 1, digitKey<1>, {{{Qt::Key_1}}}},
    {u"key2",      u"2",          u"2",            2, 3, 1, digitKey<2>, {{{Qt::Key_2}}}},
    {u"key3",      u"3",          u"3",            2, 4, 1, digitKey<3>, {{{Qt::Key_3}}}},
    {u"keytimes",  u"*",          u"" QT_TRANSLATE_NOOP("calculator::Keys", "Times"),        2, 5, 1, operatorKey<Operator::Times>, {{{Qt::Key_Asterisk}}}},
    {u"Result",    u"=",          u"" QT_TRANSLATE_NOOP("calculator::Keys", "Equals"),       2, 6, 2, [](Engine& e, AngleUnit) { e.equals(); }, {{{Qt::Key_Enter}, {Qt::Key_Return}, {Qt::Key_Equal}}}},
    {u"dx",        u"1/x",        u"" QT_TRANSLATE_NOOP("calculator::Keys", "Reciprocal"),   3, 0, 1, functionKey<Function::Reciprocal>, {}},
    {u"cmdt",      u"n!",         u"" QT_TRANSLATE_NOOP("calculator::Keys", "Factorial"),    3, 1, 1, functionKey<Function::Factorial>, {}},
    {u"key0",      u"0",          u"0",            3, 2, 1, digitKey<0>, {{{Qt::Key_0}}}},
    {u"cmdsv",     u"+/-",        u"" QT_TRANSLATE_NOOP("calculator::Keys", "Change sign"),  3, 3, 1, [](Engine& e, AngleUnit) { e.changeSign(); }, {}},
    {u"keypoint",  u".",          u"" QT_TRANSLATE_NOOP("calculator::Keys", "Point"),        3, 4, 1, [](Engine& e, AngleUnit) { e.point(); }, {{{Qt::Key_Period}, {Qt::Key_Comma, true}}}},
    {u"keydivide", u"/",          u"" QT_TRANSLATE_NOOP("calculator::Keys", "Divide"),       3, 5, 1, operatorKey<Operator::Divide>, {{{Qt::Key_Slash}}}},
}};
// clang-format on

} // namespace

// The span points at the static table, so pointers returned by the lookups below stay valid for
// the whole run.
std::span<const KeyDefinition> keypad()
{
    return keys;
}

const KeyDefinition* keyCaptioned(const QString& caption)
{
    // The caption must match the table text exactly, character for character.
    for (const KeyDefinition& key : keys)
        if (caption == QStringView(key.caption))
            return &key;
    return nullptr;
}

const KeyDefinition* keyForKeyboard(int key, bool numberPad)
{
    // Empty keyboard slots hold 0 and are skipped, so a key code of 0 never matches. Enter, Return
    // and "=" all press the equals key. The comma counts only from the number pad:
    // keyForKeyboard(Qt::Key_Comma, false) gives nullptr, while passing true gives the point key.
    for (const KeyDefinition& definition : keys)
        for (const KeyboardKey& pressing : definition.keyboard)
            if (pressing.key != 0 && pressing.key == key && (numberPad || !pressing.numberPadOnly))
                return &definition;
    return nullptr;
}

} // namespace calculator
