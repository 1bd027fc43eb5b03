// Exact benchmark: the first exact evaluation of a run (starting the helper
// program, which loads GiNaC, included), then a 200-character school expression evaluated
// exactly (median of the runs).
//
// Usage: torvane_bench_exact [runs]   (run from the program folder's build)
#include "calculator/logic/exact.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // A count that is not a number reads as 0, and std::max raises it to 1, so times is never
    // empty.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    using namespace expression;
    const ReadOptions options{QString(), true, true};
    // std::get throws if reading gives an error instead of an Expression.
    const auto first = std::get<Expression>(Expression::read(QStringLiteral("1/3+1/6"), options));
    QElapsedTimer timer;
    timer.start();
    // The first call through the shared engine includes starting the helper, so it is timed apart
    // from the loop.
    const auto firstResult =
        calculator::ExactEngine::instance().evaluate(first, AngleUnit::radians, std::nullopt);
    const double firstMs = double(timer.nsecsElapsed()) / 1e6;
    std::printf("first exact evaluation (helper started): %.1f ms, 1/3+1/6 = %s\n", firstMs,
                std::holds_alternative<calculator::ExactResult>(firstResult)
                    ? qPrintable(std::get<calculator::ExactResult>(firstResult).exact)
                    : "error");
    const QString text = QStringLiteral(
        "1/3+1/6+√8+2(3+4)-5²+2^10/(3+4)+sin(π/6)+ln(e²)+log(1000)+√12/√3+(1+2)(3-4)/5+0.5+1/3+|2-7|+cos(π/"
        "3)*4+∛27-"
        "√(49)+2^-2+(7/8-3/4)*16+asin(1)/π+atan(1)*4/π+1/(2+1/(2+1/(2+1/2)))+√2·√2+10/4-7/12+6²/9");
    std::vector<double> times;
    QString shown;
    for (int run = 0; run < runs; ++run) {
        // Each run times both reading the text and evaluating it exactly.
        timer.restart();
        const auto expression = std::get<Expression>(Expression::read(text, options));
        const auto result =
            calculator::ExactEngine::instance().evaluate(expression, AngleUnit::radians, std::nullopt);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        // shown keeps the last successful result and stays empty if every run fails.
        if (const auto* value = std::get_if<calculator::ExactResult>(&result))
            shown = value->exact + QStringLiteral(" = ") + value->decimal;
    }
    // After sorting, the middle element is the median, or the upper middle one when the count is
    // even.
    std::sort(times.begin(), times.end());
    std::printf("%d-character expression exactly: median %.2f ms (%s)\n", int(text.size()),
                times[times.size() / 2], qPrintable(shown));
    return 0;
}
