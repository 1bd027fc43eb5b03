// Plotting a typed function beside the quadratic family, and moving the
// plane with ten typed functions on it.
//
// 1. x^2-2x-3 at the default view: a Print of the quadratic family (a = 1,
//    b = -2, c = -3, sampling, drawing, report, repaint) against the typed
//    function read, compiled, drawn and repainted; and the whole plot of the
//    typed function with its report.
// 2. Ten typed functions shown: 100 wheel steps (in and out by turns) and
//    100 pan steps of 7 pixels, each redrawing the plane; medians.
//
// Usage: torvane_bench_grapher_plot [runs]   (QT_QPA_PLATFORM=offscreen or a desktop)
#include "expression/logic/expression.h"
#include "grapher/ui/grapherwindow.h"
#include "grapher/ui/planeview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QWheelEvent>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double milliseconds(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

grapher::PlaneView::TypedLayer layerOf(const QString& text)
{
    auto read = expression::Expression::read(text, {QStringLiteral("x"), false, false});
    const auto compiled = std::make_shared<expression::Compiled>(std::get<expression::Expression>(read));
    return {[compiled](double x) { return (*compiled)(x); },
            [compiled](const double* xs, double* ys, std::size_t n) { compiled->evaluate(xs, ys, n); },
            QColor(0, 114, 178), false};
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 31;

    auto* window = new grapher::GrapherWindow;
    window->show();
    QApplication::processEvents();
    auto* pic = window->findChild<grapher::PlaneView*>(QStringLiteral("pic"));

    // 1. The family's Print and the typed function, same curve, same view.
    window->selectFamily(grapher::Family::quadratic);
    const char* boxes[] = {"1", "-2", "-3"};
    for (int i = 0; i < 3; ++i)
        window->findChild<QLineEdit*>(QStringLiteral("tx(%1)").arg(i))
            ->setText(QString::fromLatin1(boxes[i]));
    std::vector<double> family;
    std::vector<double> typedDraw;
    std::vector<double> typedPlot;
    for (int run = 0; run < runs; ++run) {
        window->clear();
        for (int i = 0; i < 3; ++i)
            window->findChild<QLineEdit*>(QStringLiteral("tx(%1)").arg(i))
                ->setText(QString::fromLatin1(boxes[i]));
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        window->print();
        pic->repaint();
        family.push_back(milliseconds(timer));

        window->clear();
        QApplication::processEvents();
        timer.restart();
        pic->setTypedCurves({layerOf(QStringLiteral("x^2-2x-3"))});
        pic->repaint();
        typedDraw.push_back(milliseconds(timer));
        pic->setTypedCurves({});

        window->clearCurves();
        QApplication::processEvents();
        timer.restart();
        window->plotText(QStringLiteral("x^2-2x-3"));
        pic->repaint();
        typedPlot.push_back(milliseconds(timer));
        window->clearCurves();
    }
    const double familyMedian = median(family);
    std::printf("quadratic family Print (x^2-2x-3, zoom 10): %.3f ms\n", familyMedian);
    std::printf("typed x^2-2x-3 read, compiled, drawn:        %.3f ms  ratio %.2f (target <= 1.5)\n",
                median(typedDraw), median(typedDraw) / familyMedian);
    std::printf("typed x^2-2x-3 plotted with its report:      %.3f ms  ratio %.2f\n", median(typedPlot),
                median(typedPlot) / familyMedian);

    // 2. Ten typed functions: wheel and pan steps.
    window->clear();
    const char* texts[] = {
        "x^2-2x-3", "1/x",       "sin(x)/x + sqrt(abs(x))", "tan x", "√x", "|x-2|", "x sin x", "e^x - 3",
        "ln x",     "x^3/20 - x"};
    for (const char* text : texts)
        window->plotText(QString::fromUtf8(text));
    pic->repaint();
    QApplication::processEvents();
    std::vector<double> wheel;
    const QPointF at(pic->width() * 0.6, pic->height() * 0.4);
    for (int step = 0; step < 100; ++step) {
        QWheelEvent event(at, pic->mapToGlobal(at), QPoint(), QPoint(0, step % 2 ? -120 : 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QElapsedTimer timer;
        timer.start();
        QApplication::sendEvent(pic, &event);
        pic->repaint();
        wheel.push_back(milliseconds(timer));
    }
    std::vector<double> pan;
    for (int step = 0; step < 100; ++step) {
        QElapsedTimer timer;
        timer.start();
        pic->panByPixels(QPointF(step % 20 < 10 ? 7 : -7, 3));
        pic->repaint();
        pan.push_back(milliseconds(timer));
    }
    std::printf("10 typed functions, wheel step: median %.3f ms, worst %.3f ms (target < 16)\n",
                median(wheel), *std::max_element(wheel.begin(), wheel.end()));
    std::printf("10 typed functions, pan step:   median %.3f ms, worst %.3f ms (target < 16)\n", median(pan),
                *std::max_element(pan.begin(), pan.end()));
    window->close();
    return 0;
}
