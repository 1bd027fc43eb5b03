#include "core/logic/numbertext.h"

#include "core/logic/steps.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

namespace core {

namespace {

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool isIgnoredBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isEdgeBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// The longest decimal number at the start of a text, copied to plain ASCII
// ("D" exponents become "e", a "+" sign is dropped) so that the exact,
// locale-independent std::from_chars can convert it.
struct NumberPrefix {
    std::string ascii;
    qsizetype length = 0;         // code units consumed
    long long leadingPower = 0;   // power of ten of the first non-zero digit
    bool hasNonZeroDigit = false; // false: the value is zero whatever the exponent
};

std::optional<NumberPrefix> scanNumber(std::u16string_view text)
{
    NumberPrefix prefix;
    qsizetype i = 0;
    const auto size = qsizetype(text.size());
    auto at = [&](qsizetype k) -> char16_t { return k < size ? text[size_t(k)] : u'\0'; };

    if (at(i) == u'+' || at(i) == u'-') {
        if (at(i) == u'-')
            prefix.ascii += '-';
        ++i;
    }
    qsizetype integerDigits = 0;
    qsizetype fractionDigits = 0;
    qsizetype firstNonZero = -1; // index among all mantissa digits
    while (isDigit(at(i))) {
        if (firstNonZero < 0 && at(i) != u'0')
            firstNonZero = integerDigits;
        prefix.ascii += char(at(i));
        ++integerDigits;
        ++i;
    }
    if (at(i) == u'.') {
        prefix.ascii += '.';
        ++i;
        while (isDigit(at(i))) {
            if (firstNonZero < 0 && at(i) != u'0')
                firstNonZero = integerDigits + fractionDigits;
            prefix.ascii += char(at(i));
            ++fractionDigits;
            ++i;
        }
    }
    if (integerDigits + fractionDigits == 0)
        return std::nullopt;

    long long exponent = 0;
    const char16_t marker = at(i);
    if (marker == u'E' || marker == u'e' || marker == u'D' || marker == u'd') {
        qsizetype j = i + 1;
        bool negative = false;
        if (at(j) == u'+' || at(j) == u'-') {
            negative = at(j) == u'-';
            ++j;
        }
        if (isDigit(at(j))) { // an exponent marker without digits is not part of the number
            prefix.ascii += 'e';
            if (negative)
                prefix.ascii += '-';
            while (isDigit(at(j))) {
                prefix.ascii += char(at(j));
                if (exponent < 1'000'000'000)
                    exponent = exponent * 10 + (at(j) - u'0');
                ++j;
            }
            if (negative)
                exponent = -exponent;
            i = j;
        }
    }
    prefix.length = i;
    prefix.hasNonZeroDigit = firstNonZero >= 0;
    if (prefix.hasNonZeroDigit)
        prefix.leadingPower = integerDigits - 1 - firstNonZero + exponent;
    return prefix;
}

// The value of a scanned prefix; nothing when it lies beyond the range of T.
// Values too small to represent become zero.
template <class T> std::optional<T> valueOf(const NumberPrefix& prefix)
{
    const bool negative = prefix.ascii.front() == '-';
    if (!prefix.hasNonZeroDigit) // "0e99999" is zero, not out of range
        return negative ? -T(0) : T(0);
    T value{};
    const char* first = prefix.ascii.data();
    const char* last = first + prefix.ascii.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc() && end == last)
        return value;
    if (error == std::errc::result_out_of_range && prefix.leadingPower < 0)
        return negative ? -T(0) : T(0);
    return std::nullopt;
}

std::u16string_view view(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size())};
}

// The whole text apart from leading and trailing blanks as a number of type T.
template <class T> std::optional<T> readWhole(const QString& text)
{
    std::u16string_view rest = view(text);
    while (!rest.empty() && isEdgeBlank(rest.front()))
        rest.remove_prefix(1);
    while (!rest.empty() && isEdgeBlank(rest.back()))
        rest.remove_suffix(1);
    const auto prefix = scanNumber(rest);
    if (!prefix || size_t(prefix->length) != rest.size())
        return std::nullopt;
    return valueOf<T>(*prefix);
}

// Nearest whole number, halves to even, independent of the rounding mode.
template <class Whole> std::optional<Whole> roundToWhole(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    double whole = std::floor(value);
    const double fraction = value - whole; // exact
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    if (whole < double(std::numeric_limits<Whole>::min()) ||
        whole > double(std::numeric_limits<Whole>::max()))
        return std::nullopt;
    return Whole(whole);
}

// Number text with the given count of significant digits; plain form while the
// decimal exponent of the rounded value is in -4 .. plainLimit - 1.
template <class T> QString formatNumber(T value, int significantDigits, int plainLimit)
{
    if (value == T(0))
        return QStringLiteral("0"); // also negative zero
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");

    // "-d.ddddde+XX": to_chars rounds the exact binary value and ignores the locale.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                                      significantDigits - 1);
    const std::string_view scientific(buffer, size_t(result.ptr - buffer));
    const size_t ePosition = scientific.find('e');
    const bool negative = scientific.front() == '-';

    std::string digits;
    for (char c : scientific.substr(0, ePosition))
        if (c >= '0' && c <= '9')
            digits += c;
    int exponent = 0;
    std::from_chars(scientific.data() + ePosition + 1 + (scientific[ePosition + 1] == '+'),
                    scientific.data() + scientific.size(), exponent);
    // Next to the largest number, rounding up can give a text beyond the range
    // of a number, which would not read back; such a value is rounded toward
    // zero instead (one unit less in the last digit).
    T readBack{};
    if (exponent > 0 &&
        std::from_chars(scientific.data(), scientific.data() + scientific.size(), readBack).ec ==
            std::errc::result_out_of_range) {
        for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
            if (*digit != '0') {
                --*digit;
                break;
            }
            *digit = '9';
        }
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string text = negative ? "-" : "";
    if (exponent >= -4 && exponent < plainLimit) {
        if (exponent < 0) {
            text += "0.";
            text.append(size_t(-exponent - 1), '0');
            text += digits;
        } else {
            const size_t integerCount = size_t(exponent) + 1;
            if (digits.size() <= integerCount) {
                text += digits;
                text.append(integerCount - digits.size(), '0');
            } else {
                text += digits.substr(0, integerCount);
                text += '.';
                text += digits.substr(integerCount);
            }
        }
    } else {
        text += digits.front();
        if (digits.size() > 1) {
            text += '.';
            text += digits.substr(1);
        }
        text += exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(exponent);
        if (magnitude < 10)
            text += '0';
        text += std::to_string(magnitude);
    }
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace

double readLenient(const QString& text)
{
    std::u16string kept;
    kept.reserve(size_t(text.size()));
    for (char16_t c : view(text))
        if (!isIgnoredBlank(c))
            kept += c;
    const auto prefix = scanNumber(kept);
    if (!prefix)
        return 0.0;
    const auto value = valueOf<double>(*prefix);
    if (!value)
        failStep();
    return *value;
}

std::optional<double> readStrict(const QString& text)
{
    return readWhole<double>(text);
}

std::optional<float> readStrictShort(const QString& text)
{
    return readWhole<float>(text);
}

std::optional<qint16> readStrictWhole16(const QString& text)
{
    const auto value = readStrict(text);
    return value ? toWhole16(*value) : std::nullopt;
}

std::optional<qint32> readStrictWhole32(const QString& text)
{
    const auto value = readStrict(text);
    return value ? toWhole32(*value) : std::nullopt;
}

double strict(const QString& text)
{
    const auto value = readStrict(text);
    if (!value)
        failStep();
    return *value;
}

qint32 strictWhole32(const QString& text)
{
    const auto value = readStrictWhole32(text);
    if (!value)
        failStep();
    return *value;
}

QString numberText(double value)
{
    return formatNumber(value, 15, 15);
}

QString shortNumberText(float value)
{
    return formatNumber(value, 7, 7);
}

QString wholeText(qint64 value)
{
    return QString::number(value);
}

std::optional<qint16> toWhole16(double value)
{
    return roundToWhole<qint16>(value);
}

std::optional<qint32> toWhole32(double value)
{
    return roundToWhole<qint32>(value);
}

qint16 whole16(double value)
{
    const auto whole = toWhole16(value);
    if (!whole)
        failStep();
    return *whole;
}

qint32 whole32(double value)
{
    const auto whole = toWhole32(value);
    if (!whole)
        failStep();
    return *whole;
}

int compareText(const QString& a, const QString& b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t left = a.at(i).unicode();
        const char16_t right = b.at(i).unicode();
        if (left != right)
            return left < right ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

} // namespace core
