// The report of a typed function beside nine others: its zeros, poles, gaps,
// turns, intervals and the points where it meets each of the others, in the
// default view. The functions are read and compiled by the expression
// language, as the grapher window plots them; the same report over the
// formulas written in C++ shows what the evaluation costs.
//
// Usage: torvane_bench_grapher_report [runs] [--lines]
//   --lines also prints the report.
#include "grapher/logic/curvereport.h"
#include "expression/logic/expression.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <variant>
#include <vector>

namespace {

struct Formula {
    const char* text;
    double (*native)(double);
};

const Formula formulas[] = {
    {"x^2-2x-3", [](double x) { return x * x - 2 * x - 3; }},
    {"2x+1", [](double x) { return 2 * x + 1; }},
    {"sin x", [](double x) { return std::sin(x); }},
    {"x^3/10-x", [](double x) { return x * x * x / 10 - x; }},
    {"1/x", [](double x) { return 1 / x; }},
    {"√(x+5)", [](double x) { return std::sqrt(x + 5); }},
    {"tan x", [](double x) { return std::tan(x); }},
    {"e^x-3", [](double x) { return std::exp(x) - 3; }},
    {"|x-2|", [](double x) { return std::fabs(x - 2); }},
    {"sin(x)/x", [](double x) { return std::sin(x) / x; }},
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Median and least time of one report of the first curve against the rest.
std::pair<double, double> timeReports(const std::vector<grapher::TypedCurve>& curves, int runs,
                                      qsizetype& lines)
{
    const grapher::ViewBox view{-10, 10, -10, 10};
    const std::vector<grapher::TypedCurve> others(curves.begin() + 1, curves.end());
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const grapher::CurveReport report = grapher::buildCurveReport(curves.front(), others, view);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        lines = report.lines.size();
    }
    return {median(times), *std::min_element(times.begin(), times.end())};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    int runs = 31;
    bool showLines = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--lines")
            showLines = true;
        else
            runs = std::max(1, std::atoi(argv[i]));
    }

    std::vector<grapher::TypedCurve> compiled;
    std::vector<grapher::TypedCurve> native;
    for (const Formula& formula : formulas) {
        const QString text = QString::fromUtf8(formula.text);
        auto read = expression::Expression::read(text, {QStringLiteral("x")});
        if (const auto* error = std::get_if<expression::ReadError>(&read)) {
            std::fprintf(stderr, "%s: %s\n", formula.text, qPrintable(error->message));
            return 1;
        }
        compiled.push_back({text, expression::Compiled(std::get<expression::Expression>(read))});
        native.push_back({text, formula.native});
    }

    qsizetype lines = 0;
    std::printf("%-26s %9s %9s %6s\n", "report of x^2-2x-3 with 9", "median_ms", "least_ms", "lines");
    const auto [compiledMedian, compiledLeast] = timeReports(compiled, runs, lines);
    std::printf("%-26s %9.2f %9.2f %6lld\n", "compiled expressions", compiledMedian, compiledLeast,
                static_cast<long long>(lines));
    const auto [nativeMedian, nativeLeast] = timeReports(native, runs, lines);
    std::printf("%-26s %9.2f %9.2f %6lld\n", "formulas in C++", nativeMedian, nativeLeast,
                static_cast<long long>(lines));
    if (showLines) {
        const std::vector<grapher::TypedCurve> others(compiled.begin() + 1, compiled.end());
        const auto report = grapher::buildCurveReport(compiled.front(), others, {-10, 10, -10, 10});
        for (const QString& line : report.lines)
            std::printf("%s\n", qPrintable(line));
    }
    return 0;
}
