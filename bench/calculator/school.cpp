// School-mode benchmark: what a pupil waits for after Enter. The first exact
// answer of the run (the exact helper program started on the way), then the medians of
// answering a 200-character expression with decimals only and exactly,
// through the same session the window uses (reading, evaluation, tape, Ans).
// Run from the build's bin folder, where the helper lies beside the program.
//
// Usage: torvane_bench_calculator_school [runs]
#include "calculator/logic/school.h"
#include "calculator/logic/exact.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// 200 characters of what pupils type: fractions, roots, powers, brackets,
// functions, constants, a factorial, Ans.
const QString typed = QStringLiteral("(1/3+1/6)*2^10-√8+sin(30)+ln(e^2)+log(1000)+5!/(3!*2!)+(2(3+4))²-∛27+"
                                     "π/2+√12/√3+(7/9-2/3)^2+cos(60)*tan(45)+0.5+1/3+Ans/4-(1-1/2)(1+1/2)+"
                                     "√(16/25)+2^(1/2)*2^(1/2)+100%+(1/7+2/7)*7/3-sin(90)^2+log(1000)");

double medianMs(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2) / 1e6;
}

double timeOnce(calculator::SchoolSession& session, const QString& text)
{
    QElapsedTimer timer;
    timer.start();
    const auto outcome = session.evaluate(text, expression::AngleUnit::degrees);
    const double ns = double(timer.nsecsElapsed());
    if (const auto* error = std::get_if<calculator::SchoolError>(&outcome))
        std::fprintf(stderr, "failed: %s\n", qPrintable(error->message));
    return ns;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 101;

    calculator::SchoolSession exact;
    const double first = timeOnce(exact, QStringLiteral("1/3+1/6")) / 1e6;
    const bool available = calculator::ExactEngine::instance().available();
    std::printf("first exact answer of the run (helper %s): %.1f ms (goal < 300 ms)\n",
                available ? "started" : "missing, decimals only", first);

    calculator::SchoolSession decimals{calculator::ExactEvaluator{}};
    std::vector<double> numeric;
    std::vector<double> exactTimes;
    for (int run = 0; run < runs; ++run) {
        numeric.push_back(timeOnce(decimals, typed));
        exactTimes.push_back(timeOnce(exact, typed));
    }
    const auto answer = exact.tape().constLast().result;
    std::printf("%lld characters, answer %s (%s)\n", qint64(typed.size()), qPrintable(answer.shown(true)),
                qPrintable(answer.decimal));
    std::printf("decimal answer: %.3f ms median of %d (goal < 1 ms)\n", medianMs(numeric), runs);
    std::printf("exact answer: %.3f ms median of %d (goal < 20 ms)\n", medianMs(exactTimes), runs);
    return 0;
}
