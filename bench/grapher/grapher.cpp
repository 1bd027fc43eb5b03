// Grapher benchmark. For each family: the time of one Print (reading the
// boxes, sampling about 20001 points, drawing them into the plane's lasting
// picture and repainting the window), beside the floor of the same pixels
// drawn in one drawPoints call into a plain picture of the same size, both
// measured in this run. Then the time to append 10,000 lines to the report
// list and show them.
//
// Usage: torvane_bench_grapher [runs] [--shots <folder>]
//   --shots saves the window after printing each family as <folder>/family-<n>.png.
#include "grapher/logic/function.h"
#include "grapher/ui/grapherwindow.h"
#include "grapher/ui/planeview.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using grapher::Family;
using grapher::Mode;

struct Case {
    Family family;
    Mode mode;
    const char* name;
    std::array<const char*, 4> boxes;
};

// Coefficients that fill the plane with a curve of the family's shape.
const Case cases[] = {
    {Family::linear, Mode::plain, "linear", {"0.5", "2", "", ""}},
    {Family::quadratic, Mode::plain, "quadratic", {"0.25", "1", "-4", ""}},
    {Family::cubic, Mode::plain, "cubic", {"0.05", "0", "-2", "1"}},
    {Family::sine, Mode::plain, "sine", {"4", "1", "0", "1"}},
    {Family::cosine, Mode::plain, "cosine", {"4", "0.5", "0", "-1"}},
    {Family::tangent, Mode::plain, "tangent", {"1", "0.5", "0", "0"}},
    {Family::exponential, Mode::plain, "exponential", {"2", "-3", "", ""}},
    {Family::logarithmic, Mode::plain, "logarithmic", {"2", "0", "", ""}},
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double least(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

double milliseconds(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    int runs = 31;
    QString shots;
    const QStringList arguments = application.arguments();
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--shots") && i + 1 < arguments.size())
            shots = arguments[++i];
        else
            runs = std::max(1, arguments[i].toInt());
    }

    auto* window = new grapher::GrapherWindow;
    window->show();
    QApplication::processEvents();
    const auto* pic = window->findChild<grapher::PlaneView*>(QStringLiteral("pic"));
    auto* lis = window->findChild<QListWidget*>(QStringLiteral("lis"));

    // Medians, and the least of the runs (less disturbed by other work on the
    // machine); the sampling alone shows how much of a Print is evaluating f.
    std::printf("%-12s %7s %9s %9s %6s   %9s %9s %6s %9s\n", "family", "pixels", "print_med", "floor_med",
                "ratio", "print_min", "floor_min", "ratio", "sample_min");
    double worst = 0;
    double worstLeast = 0;
    for (const Case& c : cases) {
        window->selectFamily(c.family);
        window->selectMode(c.mode);
        for (int i = 0; i < 4; ++i)
            window->findChild<QLineEdit*>(QStringLiteral("tx(%1)").arg(i))
                ->setText(QString::fromLatin1(c.boxes[size_t(i)]));

        // The pixels a Print of this case sets, for the floor.
        grapher::Coefficients coef{};
        for (int i = 0; i < 4; ++i)
            coef[size_t(i)] = QString::fromLatin1(c.boxes[size_t(i)]).toDouble();
        std::vector<QPoint> pixels;
        for (const auto& point : grapher::sample(c.family, c.mode, coef, 10))
            if (const auto pixel = pic->plane().pixel(point.x, point.y))
                pixels.push_back(*pixel);

        std::vector<double> printTimes;
        std::vector<double> floorTimes;
        std::vector<double> sampleTimes;
        QImage plain(pic->picture().size(), QImage::Format_RGB32);
        plain.fill(Qt::white);
        for (int run = 0; run < runs; ++run) {
            // Each Print starts from an empty report list, as after RePrint.
            lis->clear();
            QApplication::processEvents();
            QElapsedTimer timer;
            timer.start();
            window->print();
            QApplication::processEvents(); // the repaint
            printTimes.push_back(milliseconds(timer));

            timer.restart();
            {
                QPainter painter(&plain);
                painter.setPen(QPen(grapher::PlaneView::graphColour(), 1));
                painter.drawPoints(pixels.data(), int(pixels.size()));
            }
            floorTimes.push_back(milliseconds(timer));

            timer.restart();
            const auto samples = grapher::sample(c.family, c.mode, coef, 10);
            sampleTimes.push_back(milliseconds(timer));
        }
        const double print = median(printTimes);
        const double floor = median(floorTimes);
        const double printLeast = least(printTimes);
        const double floorLeast = least(floorTimes);
        worst = std::max(worst, print / floor);
        worstLeast = std::max(worstLeast, printLeast / floorLeast);
        std::printf("%-12s %7zu %9.3f %9.3f %6.2f   %9.3f %9.3f %6.2f %9.3f\n", c.name, pixels.size(), print,
                    floor, print / floor, printLeast, floorLeast, printLeast / floorLeast,
                    least(sampleTimes));

        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            window->rePrint();
            QApplication::processEvents();
            window->grab().save(QStringLiteral("%1/family-%2.png").arg(shots).arg(int(c.family)));
        }
    }
    std::printf("worst print/floor ratio: medians %.2f, least %.2f (target <= 3)\n", worst, worstLeast);

    QStringList lines;
    for (int i = 0; i < 10000; ++i)
        lines << QStringLiteral("    [ x = %1 ] y = %2").arg(i).arg(i * 0.5);
    std::vector<double> appendTimes;
    for (int run = 0; run < std::max(3, runs / 4); ++run) {
        lis->clear();
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        lis->addItems(lines);
        lis->scrollToBottom();
        QApplication::processEvents();
        appendTimes.push_back(milliseconds(timer));
    }
    std::printf("append 10000 report lines: %.2f ms\n", median(appendTimes));

    window->close();
    return 0;
}
