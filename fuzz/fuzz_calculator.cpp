// The calculator engine over any sequence of keys and pastes.
//   - the display and the operands only ever hold a number as typed or as
//     number text (digits, ".", "-", "E", "+"), "Error" or what Back space
//     leaves of it, never "inf"/"nan";
//   - a function key shows a number text (at most 22 characters) or "Error",
//     or leaves the display as it was;
//   - Copy gives the display; the pending operator is one of + - * /.
#include "calculator/logic/engine.h"
#include "calculator/logic/keypad.h"
#include "fuzzinput.h"

#include <array>

namespace {

using namespace calculator;

// The checks below are left out of the coverage instrumentation: they only
// read the engine's texts, and counting their loops would make every text
// length a new path, slowing each run without reaching more of the engine.
#define NOT_COVERED __attribute__((no_sanitize("coverage")))

// Digits and number-text characters, after what Back space leaves of "Error"
// ("Erro", then digits typed after it).
NOT_COVERED bool numberLike(const QString& text)
{
    qsizetype from = 0;
    while (from < text.size() && from < errorText.size() && text[from] == errorText[from])
        ++from;
    for (QChar c : QStringView(text).sliced(from))
        if (!(c.isDigit() && c.unicode() < 0x80) && c != u'.' && c != u'-' && c != u'E' && c != u'+')
            return false;
    return true;
}

// The engine's texts, for a failed property (made only then: the check runs
// after every key).
NOT_COVERED QString stateOf(const Engine& engine)
{
    return engine.display() + QLatin1String(" | ") + engine.firstoperand() + QLatin1String(" | ") +
           engine.secondoperand() + QLatin1String(" | ") + engine.processLine();
}

NOT_COVERED void check(const Engine& engine)
{
    for (const QString* text : {&engine.display(), &engine.firstoperand(), &engine.secondoperand()}) {
        FUZZ_CHECK(numberLike(*text), stateOf(engine));
        FUZZ_CHECK(!fuzz::showsNonNumber(*text), stateOf(engine));
    }
    FUZZ_CHECK(!fuzz::showsNonNumber(engine.processLine()), stateOf(engine));
    FUZZ_CHECK(engine.copy() == engine.display(), stateOf(engine));
    const QString& op = engine.pendingoperator();
    FUZZ_CHECK(op.isEmpty() || op == u"+" || op == u"-" || op == u"*" || op == u"/", op);
}

// The keys that show a function's value.
NOT_COVERED bool isFunctionKey(const KeyDefinition& key)
{
    const QStringView name(key.name);
    return name == u"d2" || name == u"d3" || name == u"cmdsqr" || name == u"dx" || name == u"cmdt" ||
           name == u"cmdsin" || name == u"cmdcos" || name == u"cmdtan";
}

// A function key's display: a number text of at most 22 characters or
// "Error", or as it was.
NOT_COVERED void checkFunctionKey(const KeyDefinition& key, const Engine& engine, const QString& before)
{
    if (engine.display() != before)
        FUZZ_CHECK(engine.display() == errorText || engine.display().size() <= 22,
                   QStringView(key.name).toString() + QLatin1Char(' ') + engine.display());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    static const auto keys = keypad();
    static const auto functionKeys = [] {
        std::array<bool, 64> result{};
        for (size_t i = 0; i < keys.size(); ++i)
            result.at(i) = isFunctionKey(keys[i]);
        return result;
    }();
    const options::AngleUnit unit = options::AngleUnit(input.below(3));
    Engine engine;
    for (int step = 0; step < 32 && !input.empty(); ++step) {
        const int choice = input.below(int(keys.size()) + 1);
        if (choice == int(keys.size())) {
            engine.paste(input.text());
        } else {
            const KeyDefinition& key = keys[size_t(choice)];
            const QString before = engine.display();
            key.press(engine, unit);
            if (functionKeys[size_t(choice)])
                checkFunctionKey(key, engine, before);
        }
        check(engine);
    }
    return 0;
}
