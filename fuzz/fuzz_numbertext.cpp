// Number text: lenient and strict reading of any text, the number text of any
// value and the text order.
//   - a number text is never "inf"/"nan" and never longer than the 15-digit
//     form ("-1.23456789012345E-308", 22 characters; 14 for the 7-digit form);
//   - a number text read back (leniently or strictly) gives the same number to
//     15 significant digits: formatting the value read back gives the same text;
//   - a text that reads strictly reads the same leniently (where lenient
//     reading keeps its blanks apart: no CR);
//   - whole-number conversion lands within a half of the value, and its text
//     reads back to it;
//   - the text order is a total order that agrees with comparing code units.
#include "core/logic/numbertext.h"
#include "core/logic/steps.h"
#include "fuzzinput.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <string>

namespace {

constexpr qsizetype longestNumberText = 22;
constexpr qsizetype longestShortNumberText = 14;

std::optional<double> lenient(const QString& text)
{
    try {
        return core::readLenient(text);
    } catch (const core::StepFailure&) {
        return std::nullopt;
    }
}

QString describe(double value)
{
    return QString::number(value, 'g', 17);
}

// The number text of a finite value and what reading it back gives.
void checkNumberText(double value)
{
    if (!std::isfinite(value))
        return;
    const QString text = core::numberText(value);
    FUZZ_CHECK(!fuzz::showsNonNumber(text), text);
    FUZZ_CHECK(text.size() <= longestNumberText, text);
    const auto strict = core::readStrict(text);
    FUZZ_CHECK(strict.has_value(), text);
    FUZZ_CHECK(core::numberText(*strict) == text, text + QLatin1String(" from ") + describe(value));
    FUZZ_CHECK(std::fabs(*strict - value) <= std::fabs(value) * 1e-14,
               text + QLatin1String(" from ") + describe(value));
    const auto back = lenient(text);
    FUZZ_CHECK(back && *back == *strict, text);
}

void checkShortNumberText(float value)
{
    if (!std::isfinite(value))
        return;
    const QString text = core::shortNumberText(value);
    FUZZ_CHECK(!fuzz::showsNonNumber(text), text);
    FUZZ_CHECK(text.size() <= longestShortNumberText, text);
    const auto back = core::readStrictShort(text);
    FUZZ_CHECK(back && core::shortNumberText(*back) == text, text);
}

void checkWhole(double value)
{
    if (const auto whole = core::toWhole32(value)) {
        FUZZ_CHECK(std::fabs(double(*whole) - value) <= 0.5, describe(value));
        FUZZ_CHECK(core::readStrictWhole32(core::wholeText(*whole)) == whole, describe(value));
    } else {
        FUZZ_CHECK(!std::isfinite(value) || std::fabs(value) > 2147483647.0, describe(value));
    }
    if (const auto whole = core::toWhole16(value))
        FUZZ_CHECK(std::fabs(double(*whole) - value) <= 0.5, describe(value));
}

int sign(int value)
{
    return (value > 0) - (value < 0);
}

void checkOrder(const QString& a, const QString& b)
{
    const int forward = core::compareText(a, b);
    FUZZ_CHECK(sign(forward) == -sign(core::compareText(b, a)), a + QLatin1String(" | ") + b);
    FUZZ_CHECK(core::compareText(a, a) == 0, a);
    const std::u16string left(reinterpret_cast<const char16_t*>(a.utf16()), size_t(a.size()));
    const std::u16string right(reinterpret_cast<const char16_t*>(b.utf16()), size_t(b.size()));
    FUZZ_CHECK(sign(forward) == sign(left.compare(right)), a + QLatin1String(" | ") + b);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Any 8 bytes are also a value to format.
    if (size >= sizeof(double)) {
        double raw;
        std::memcpy(&raw, data, sizeof raw);
        checkNumberText(raw);
        checkWhole(raw);
        float rawShort;
        std::memcpy(&rawShort, data, sizeof rawShort);
        checkShortNumberText(rawShort);
    }

    fuzz::Input input(data, size);
    const QString text = input.text();
    const QString other = input.text();

    const auto readLeniently = lenient(text);
    if (readLeniently) {
        FUZZ_CHECK(std::isfinite(*readLeniently), text);
        checkNumberText(*readLeniently);
        checkWhole(*readLeniently);
    }
    const auto readStrictly = core::readStrict(text);
    if (readStrictly) {
        FUZZ_CHECK(std::isfinite(*readStrictly), text);
        if (!text.contains(u'\r'))
            FUZZ_CHECK(readLeniently && *readLeniently == *readStrictly, text);
        checkNumberText(*readStrictly);
    }
    if (const auto readShort = core::readStrictShort(text)) {
        FUZZ_CHECK(std::isfinite(*readShort), text);
        checkShortNumberText(*readShort);
    }
    if (const auto whole = core::readStrictWhole32(text))
        FUZZ_CHECK(readStrictly && core::toWhole32(*readStrictly) == whole, text);
    if (const auto whole = core::readStrictWhole16(text))
        FUZZ_CHECK(readStrictly && core::toWhole16(*readStrictly) == whole, text);

    checkOrder(text, other);
    return 0;
}
