#pragma once
// Building blocks of the analysis report: the modes, the named values a report
// works out, and line formats in which «name» stands for the number text of a
// value. Each value and each line is one independent step.
#include "core/logic/steps.h"
#include "grapher/logic/catalogue.h"
#include "grapher/logic/report.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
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

class Writer;

// A test over the named values; reading a value that is unknown fails it.
using Test = bool (*)(const Writer&);

inline bool always(const Writer&)
{
    return true;
}

// A line format, written only when its guard holds (or fails) if it has one.
struct Line {
    QStringView format;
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

    // Works out a named value as one step; when the step fails the value is
    // unknown, and every line that names it is left out. A name defined again
    // takes the new value.
    template <class Expression> void define(QStringView name, Expression&& expression)
    {
        values_.emplace_back(name.toString(),
                             run.value([&] { return core::Num(std::forward<Expression>(expression)()); }));
    }

    // The value of a name; fails the current step while it is unknown.
    core::Num operator[](QStringView name) const;

    // The format with every «name» replaced by the number text of the value,
    // and every «±name» by "+ " and the number text of a positive value or by
    // "- " and that of its absolute value. Fails the current step when a value
    // is unknown or not a finite number.
    QString fill(QStringView format) const;

    // One line as one step; an empty format writes nothing. A zero line or
    // the line of the value at x = 0 also notes the point it names.
    void line(QStringView format);
    void line(const Line& line);
    void lines(const Lines& lines);
    // One line whose text is worked out by text() as one step.
    template <class Text> void lineOf(Text&& text)
    {
        run([&] { lines_.append(std::forward<Text>(text)()); });
    }

    // Notes the point (x, y) of two named values as one step (once).
    void point(PointKind kind, QStringView x, QStringView y);
    // Notes a family of points x0 + k·step of named values as one step.
    void pointSeries(PointKind kind, QStringView x0, QStringView step, QStringView evenY, QStringView oddY);

    // The test of a table row: holds, or fails (a failing test counts as
    // holding, so the guarded branch runs).
    bool holds(Test test);

    core::Steps run;

private:
    void notePoint(QStringView format);

    QStringList& lines_;
    std::vector<ReportPoint>* points_;
    std::vector<PointSeries>* series_;
    std::vector<std::pair<QString, std::optional<core::Num>>> values_;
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
    PerMode<QStringView> forms;
};
// The form of the first case whose test holds or fails, for the mode.
QStringView firstForm(Writer& writer, const std::vector<FormCase>& cases, Mode mode);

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
