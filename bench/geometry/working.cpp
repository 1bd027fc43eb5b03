// The Calculate command of every method with the working window open: the
// rules with their working, the panel's fields, the steps and the figure to
// scale redrawn. Prints the median and the slowest run of each method.
//
// Usage: torvane_bench_geometry_working [runs]   (QT_QPA_PLATFORM=offscreen works)
#include "geometry/logic/catalogue.h"
#include "geometry/ui/geometrypanel.h"
#include "geometry/ui/workingwindow.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace geometry;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    QWidget host;
    QAction calculate(QStringLiteral("Calculate(&A)"), &host), focus(QStringLiteral("Focus(&F)..."), &host);
    auto* panel = new GeometryPanel(
        &host, ShellControls{nullptr, nullptr, nullptr, nullptr, nullptr, &calculate, &focus, nullptr});
    panel->load();
    host.show();
    WorkingWindow* window = panel->showWorking();
    const QStringList values = {"3", "4", "5", "6"};
    double worst = 0;
    std::printf("%-58s %10s %10s %10s\n", "method", "median ms", "p90 ms", "max ms");
    for (int f = 0; f < familyCount; ++f) {
        const auto& kinds = catalogue()[std::size_t(f)].kinds;
        for (int k = 0; k < int(kinds.size()); ++k)
            for (int m = 0; m < int(kinds[std::size_t(k)].methods.size()); ++m) {
                panel->selectFamily(f);
                panel->selectKind(k);
                panel->selectMethod(m);
                for (int slot = 0; slot < 4; ++slot)
                    host.findChild<QLineEdit*>(QStringLiteral("Text(%1)").arg(slot))->setText(values[slot]);
                std::vector<double> times;
                for (int run = 0; run < runs; ++run) {
                    QElapsedTimer timer;
                    timer.start();
                    panel->calculateCommand();
                    window->repaint(); // the steps and the figure drawn now, not later
                    times.push_back(double(timer.nsecsElapsed()) / 1e6);
                }
                std::sort(times.begin(), times.end());
                const auto& kind = kinds[std::size_t(k)];
                const QString name = kind.entry + QStringLiteral(": ") + kind.methods[std::size_t(m)].entry;
                std::printf("%-58s %10.3f %10.3f %10.3f\n", qPrintable(name), times[times.size() / 2],
                            times[times.size() * 9 / 10], times.back());
                worst = std::max(worst, times[times.size() / 2]);
            }
    }
    std::printf("slowest median: %.3f ms\n", worst);
    return 0;
}
