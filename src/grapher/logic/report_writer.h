#pragma once
// Building blocks of the analysis report: the modes, the values a report
// works out, and line formats in which «name» stands for the number text of a
// value. Each value and each line is one independent step.
#include "core/logic/steps.h"
#include "grapher/logic/report.h"
#include "grapher/logic/types.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace grapher::report {

// One entry per mode.
template <class T> struct PerMode {
    T plain;
    T absoluteValue;
    T ofAbsolute;
    const T& operator[](Mode mode) const
    {
        return mode == Mode::absoluteValue ? absoluteValue : mode == Mode::ofAbsolute ? ofAbsolute : plain;
    }
};

// The values the reports work out: the coefficients under their names, then
// what the families' reports derive from them. valueNames holds the name of
// each, in the same order, as the line formats write it between « and ».
// clang-format off
enum class Value : unsigned char {
    k, a, b, c, d, A, omega, phi, M,                                   // the coefficients
    absB, absC, r, delta, r0, r1, minusR0, minusR1, h, minusH, v, minusV, // linear, quadratic
    absM, m1, absM1, x0,                                               // exponential, logarithmic
    absPhi, T, p, P, Q, absQ, absH, absP, hMinusP, threeHMinusP,       // periodic
    minusHMinusP, minusP, qMinusP, periodMinusP, aPlusM, mMinusA, lowest, highest, L, R,
};
inline constexpr int valueCount = int(Value::R) + 1;

inline constexpr std::array<std::u16string_view, valueCount> valueNames = {
    u"k", u"a", u"b", u"c", u"d", u"A", u"ω", u"φ", u"M",
    u"|b|", u"|c|", u"r", u"Δ", u"r0", u"r1", u"−r0", u"−r1", u"h", u"−h", u"v", u"−v",
    u"|M|", u"m1", u"|m1|", u"x0",
    u"|φ|", u"T", u"p", u"P", u"Q", u"|Q|", u"|h|", u"|P|", u"h − p", u"3·h − p",
    u"−h − p", u"−p", u"Q − p", u"P − p", u"A + M", u"M − A", u"lowest", u"highest", u"L", u"R",
};
// clang-format on

// The value of a name; nothing for a name no value has.
constexpr std::optional<Value> valueNamed(std::u16string_view name)
{
    for (int i = 0; i < valueCount; ++i)
        if (valueNames[size_t(i)] == name)
            return Value(i);
    return std::nullopt;
}
static_assert(valueNamed(u"ω") == Value::omega && valueNamed(u"|M|") == Value::absM &&
                  valueNamed(u"|φ|") == Value::absPhi && valueNamed(u"R") == Value::R,
              "valueNames follows the order of Value");

// A line format: literal text in which «name» stands for the number text of
// a value and «±name» for "+ " or "- " and the number text of its absolute
// value. The names are read when the program is compiled: a format naming a
// value that does not exist does not compile.
class Format {
public:
    constexpr Format() = default;
    template <std::size_t N> consteval Format(const char16_t (&text)[N]) : text_(text, N - 1) // NOLINT
    {
        std::u16string_view rest = text_;
        for (auto open = rest.find(u'«'); open != rest.npos; open = rest.find(u'«')) {
            const auto close = rest.find(u'»', open);
            if (close == rest.npos)
                throw "a report line opens « without closing it";
            std::u16string_view name = rest.substr(open + 1, close - open - 1);
            if (name.starts_with(u'±'))
                name.remove_prefix(1);
            const std::optional<Value> value = valueNamed(name);
            if (!value)
                throw "a report line names a value that does not exist";
            if (count_ == maxNames)
                throw "a report line names too many values";
            names_[size_t(count_++)] = *value;
            rest = rest.substr(close + 1);
        }
    }

    QStringView text() const { return QStringView(text_.data(), qsizetype(text_.size())); }
    bool isEmpty() const { return text_.empty(); }
    // The values the format names, in order.
    int count() const { return count_; }
    Value name(int i) const { return names_[size_t(i)]; }

private:
    // The members leave no padding between them (checked below): clang
    // before 19 stores the result of a consteval constructor member by member
    // by position, and a padding gap shifts every member after it, which left
    // count_ unset in every format not initialised as a constant.
    static constexpr int maxNames = 7;
    std::u16string_view text_;
    std::array<Value, maxNames> names_{};
    unsigned char count_ = 0;
};
static_assert(std::has_unique_object_representations_v<Format>, "a Format has no padding bytes");

class Writer;

// A test over the values; reading a value that could not be worked out fails it.
using Test = bool (*)(const Writer&);

inline bool always(const Writer&)
{
    return true;
}

// A line format, written only when its guard holds (or fails) if it has one.
struct Line {
    Format format;
    Test guard = nullptr;
};
using Lines = std::vector<Line>;

class Writer {
public:
    // Lines go to `lines`; the points they name to `points` when given.
    explicit Writer(QStringList& lines, std::vector<ReportPoint>* points = nullptr,
                    std::vector<PointSeries>* series = nullptr)
        : lines_(lines), points_(points), series_(series)
    {
    }

    // Works out a value as one step; when the step fails the value is
    // unknown, and every line that names it is left out. A value defined
    // again takes the new value.
    template <class Expression> void define(Value name, Expression&& expression)
    {
        values_[size_t(name)] =
            Slot{true, run.value([&] { return core::Num(std::forward<Expression>(expression)()); })};
    }

    // A value; fails the current step while it could not be worked out.
    // Reading a value no rule has defined is a fault of the report's rules,
    // not a line to leave out: it throws std::logic_error.
    core::Num operator[](Value name) const;

    // The format with every «name» replaced by the number text of the value,
    // and every «±name» by "+ " and the number text of a positive value or by
    // "- " and that of its absolute value. Fails the current step when a value
    // is unknown or not a finite number.
    QString fill(const Format& format) const;

    // One line as one step; an empty format writes nothing. A zero line or
    // the line of the value at x = 0 also notes the point it names.
    void line(const Format& format);
    void line(const Line& line);
    void lines(const Lines& lines);
    // One line whose text is worked out by text() as one step.
    template <class Text> void lineOf(Text&& text)
    {
        run([&] { lines_.append(std::forward<Text>(text)()); });
    }

    // Notes the point (x, y) of two values as one step (once).
    void point(PointKind kind, Value x, Value y);
    // Notes a family of points x0 + k·step of values as one step.
    void pointSeries(PointKind kind, Value x0, Value step, Value evenY, Value oddY);

    // The test of a table row: holds, or fails (a failing test counts as
    // holding, so the guarded branch runs).
    bool holds(Test test);

    core::Steps run;

private:
    void notePoint(const Format& format);

    struct Slot {
        bool defined = false;
        std::optional<core::Num> value;
    };

    QStringList& lines_;
    std::vector<ReportPoint>* points_;
    std::vector<PointSeries>* series_;
    std::array<Slot, valueCount> values_{};
};

// The first row of a table that applies (by `applies`) and whose test holds
// or fails; nothing when none does.
template <class Row, class Applies>
const Row* firstRow(Writer& writer, const std::vector<Row>& rows, Applies&& applies)
{
    for (const Row& row : rows)
        if (applies(row) && writer.holds(row.test))
            return &row;
    return nullptr;
}
template <class Row> const Row* firstRow(Writer& writer, const std::vector<Row>& rows)
{
    return firstRow(writer, rows, [](const Row&) { return true; });
}

// A table row that picks a text per mode by a test over the named values.
struct FormCase {
    Test test;
    PerMode<Format> forms;
};
// The form of the first case whose test holds or fails, for the mode.
Format firstForm(Writer& writer, const std::vector<FormCase>& cases, Mode mode);

// The reports of the families, for coefficients the family accepts, from
// the coefficients defined under their names. The cubic and the periodic
// families always report f(x).
void writeLinear(Writer& writer, Mode mode);
void writeQuadratic(Writer& writer, Mode mode);
void writeCubic(Writer& writer, Mode mode);
void writeSine(Writer& writer, Mode mode);
void writeCosine(Writer& writer, Mode mode);
void writeTangent(Writer& writer, Mode mode);
void writeExponential(Writer& writer, Mode mode);
void writeLogarithmic(Writer& writer, Mode mode);

} // namespace grapher::report
