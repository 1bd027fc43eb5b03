// Expression benchmark: the time to read a text, and the time per point to
// evaluate a function over the 20001 x of a plot (-10 .. 10), by the
// compiled form (a block at a time, and one x at a time), by muParser and by
// the same formula written in C++; then a 200-character calculator
// expression read and evaluated. Medians of the runs, all in this process.
//
// Usage: torvane_bench_expression [runs]
#include "expression/logic/expression.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <muParser.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using namespace expression;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The median of runs of work, in nanoseconds divided by per.
double timed(int runs, double per, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / per);
    }
    return median(times);
}

volatile double sink = 0;

struct Case {
    const char* name;
    const char* pupil;    // as pupils type it
    const char* muparser; // in muParser's syntax
    double (*handWritten)(double);
};

const Case cases[] = {
    {"quadratic", "x^2-2x-3", "x^2-2*x-3", [](double x) { return x * x - 2 * x - 3; }},
    {"textbook", "sin(x)/x + sqrt(abs(x))", "sin(x)/x + sqrt(abs(x))",
     [](double x) { return std::sin(x) / x + std::sqrt(std::fabs(x)); }},
};

// 200 characters of school arithmetic, as a pupil might paste into the calculator.
const QString longExpression = QStringLiteral(
    "1/3+1/6+√8+2(3+4)-5²+2^10/(3+4)+sin(π/6)+ln(e²)+log(1000)+√12/√3+(1+2)(3-4)/5+0.5+1/3+|2-7|+cos(π/"
    "3)*4+∛27-"
    "√(49)+2^-2+(7/8-3/4)*16+asin(1)/π+atan(1)*4/π+1/(2+1/(2+1/(2+1/2)))+√2·√2+10/4-7/12+6²/9");

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 51;
    constexpr int points = 20001;
    std::vector<double> xs(points);
    for (int i = 0; i < points; ++i)
        xs[size_t(i)] = -10 + 20.0 * i / (points - 1);
    std::vector<double> ys(points);

    std::printf("Expression benchmark: medians of %d runs over %d points; ns per point\n", runs, points);
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.pupil);
        const ReadOptions options{QStringLiteral("x")};
        const double read = timed(runs, 1, [&] {
            for (int i = 0; i < 1000; ++i)
                sink = double(std::get<Expression>(Expression::read(text, options)).root().children.size());
        });
        const Expression expression = std::get<Expression>(Expression::read(text, options));
        const Compiled compiled(expression);
        const double block = timed(runs, points, [&] { compiled.evaluate(xs.data(), ys.data(), points); });
        const double single = timed(runs, points, [&] {
            double sum = 0;
            for (double x : xs)
                sum += compiled(x);
            sink = sum;
        });
        const double checked = timed(runs, points, [&] {
            double sum = 0;
            for (double x : xs) {
                const auto value = evaluate(expression, Context{AngleUnit::radians, x, 0});
                sum += std::holds_alternative<double>(value) ? std::get<double>(value) : 0;
            }
            sink = sum;
        });
        double variable = 0;
        mu::Parser parser;
        parser.DefineVar(QStringLiteral("x").toStdString(), &variable);
        parser.SetExpr(c.muparser);
        const double muparser = timed(runs, points, [&] {
            double sum = 0;
            for (double x : xs) {
                variable = x;
                sum += parser.Eval();
            }
            sink = sum;
        });
        const double hand = timed(runs, points, [&] {
            for (int i = 0; i < points; ++i)
                ys[size_t(i)] = c.handWritten(xs[size_t(i)]);
        });
        std::printf(
            "%-10s %-26s read %.2f us | compiled block %.2f, one x %.2f, checked %.2f | muParser %.2f | "
            "C++ %.2f | block/C++ %.2f\n",
            c.name, c.pupil, read / 1000 / 1000, block, single, checked, muparser, hand, block / hand);
    }

    const ReadOptions calculator{QString(), true, true};
    const double whole = timed(runs, 1, [&] {
        const auto read = Expression::read(longExpression, calculator);
        const auto value = evaluate(std::get<Expression>(read), Context{});
        sink = std::get<double>(value);
    });
    std::printf(
        "%d-character expression read and evaluated: %.1f us (value %.15g)\n", int(longExpression.size()),
        whole / 1000,
        std::get<double>(evaluate(std::get<Expression>(Expression::read(longExpression, calculator)), {})));
    // The bound on text: 1 MB refused, and a 64 KB sum read and evaluated.
    const QString megabyte(1 << 20, u'1');
    const double refused = timed(runs, 1, [&] { sink = Expression::read(megabyte).index(); });
    const QString sum = QStringLiteral("1+2*3-").repeated(maxLength / 6 - 1) + u'1';
    const auto deep = Expression::read(sum);
    const double longRead = timed(runs, 1, [&] { sink = Expression::read(sum).index(); });
    std::printf("1 MB refused in %.1f us; a %d-character sum %s in %.1f us\n", refused / 1000,
                int(sum.size()), std::holds_alternative<Expression>(deep) ? "read" : "refused",
                longRead / 1000);
    return 0;
}
