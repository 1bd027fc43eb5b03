// Start-up benchmark: time from the start of main() to the first window shown,
// and resident memory once the main window is idle. Runs either
// the suite ("suite") or a minimal Qt main window of comparable size
// ("minimal"); bench/run-startup.sh runs them and prints the ratios. "school"
// is the suite with the calculator's school mode used once and its window
// closed again; "school-open" the same with the window left open.
#include "app/mainwindow.h"
#include "app/startupwindow.h"
#include "app/suite.h"
#include "app/toolwindows.h"
#include "calculator/ui/calculatorwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <map>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

QElapsedTimer clock_;

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// With TORVANE_BENCH_SMAPS=<prefix> set, the process's mappings
// (<prefix>.smaps), their sum (<prefix>.rollup) and the heap's state
// (<prefix>.malloc, glibc's malloc_info) are written where the memory is read.
void writeMemoryDetail()
{
    const QByteArray prefix = qgetenv("TORVANE_BENCH_SMAPS");
    if (prefix.isEmpty())
        return;
    for (const char* name : {"smaps", "smaps_rollup"}) {
        QFile from(QStringLiteral("/proc/self/") + QLatin1String(name));
        QFile to(QString::fromLocal8Bit(prefix + '.' + name));
        if (from.open(QIODevice::ReadOnly) && to.open(QIODevice::WriteOnly))
            to.write(from.readAll());
    }
    // How the windows look.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && !window->objectName().isEmpty())
            window->grab().save(QString::fromLocal8Bit(prefix + '.') + window->objectName() +
                                QStringLiteral(".png"));
    // What the windows are made of: objects by class.
    std::map<QByteArray, int> classes;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        ++classes[window->metaObject()->className()];
        for (QObject* child : window->findChildren<QObject*>()) {
            ++classes[child->metaObject()->className()];
            if (qstrcmp(child->metaObject()->className(), "QWidgetTextControl") == 0 && child->parent())
                ++classes["  text control of " + child->parent()->objectName().toUtf8()];
        }
    }
    if (FILE* out = std::fopen((prefix + ".objects").constData(), "w")) {
        for (const auto& [name, count] : classes)
            std::fprintf(out, "%5d %s\n", count, name.constData());
        std::fclose(out);
    }
#ifdef __GLIBC__
    if (FILE* out = std::fopen((prefix + ".malloc").constData(), "w")) {
        const struct mallinfo2 heap = mallinfo2();
        std::fprintf(out, "in_use %zu free %zu mmapped %zu\n", heap.uordblks, heap.fordblks, heap.hblkhd);
        malloc_info(0, out);
        std::fclose(out);
    }
#endif
}

void reportMemoryWhenIdle()
{
    // Idle: every posted event of the shown window handled.
    QTimer::singleShot(200, [] {
        std::printf("rss_kib %ld\n", residentKiB());
        writeMemoryDetail();
        // For a heap profiler: what is allocated now stays allocated.
        if (qEnvironmentVariableIsSet("TORVANE_BENCH_EXIT_IDLE")) {
            std::fflush(stdout);
            std::_Exit(0);
        }
        QApplication::quit();
    });
}

QMainWindow* minimalWindow()
{
    auto* window = new QMainWindow;
    for (const char* title : {"Edit", "Tools", "Help"}) {
        QMenu* menu = window->menuBar()->addMenu(QString::fromLatin1(title));
        for (int i = 0; i < 6; ++i)
            menu->addAction(QStringLiteral("Item %1").arg(i));
    }
    auto* client = new QWidget;
    client->setFixedSize(648, 393);
    for (int i = 0; i < 36; ++i) {
        auto* label = new QLabel(QStringLiteral("Label %1").arg(i), client);
        label->setGeometry(10 + (i % 4) * 160, 10 + (i / 4) * 40, 150, 20);
    }
    for (int i = 0; i < 8; ++i) {
        auto* edit = new QLineEdit(client);
        edit->setGeometry(10 + (i % 4) * 160, 370 - (i / 4) * 0, 150, 20);
    }
    window->setCentralWidget(client);
    return window;
}

} // namespace

int main(int argc, char** argv)
{
    clock_.start();
    QApplication application(argc, argv);
    const bool suiteMode = argc < 2 || qstrcmp(argv[1], "minimal") != 0;
    // "school": the suite, with the calculator's school mode used once (one
    // exact answer, the exact helper started) and the calculator closed
    // before the memory is read; "school-open": the calculator stays open.
    const bool schoolOpen = argc >= 2 && qstrcmp(argv[1], "school-open") == 0;
    const bool schoolUsed = schoolOpen || (argc >= 2 && qstrcmp(argv[1], "school") == 0);

    const auto reportShown = [] { std::printf("shown_ms %.3f\n", clock_.nsecsElapsed() / 1e6); };

    // "Shown": the first window is shown and the event loop has handled what
    // showing it posted (its first paint included).
    if (suiteMode) {
        app::Suite suite;
        suite.start();
        QTimer::singleShot(0, reportShown);
        QObject::connect(&suite, &app::Suite::mainWindowShown, &suite, [&suite, schoolUsed, schoolOpen] {
            if (schoolUsed) {
                auto* calculator =
                    qobject_cast<calculator::CalculatorWindow*>(suite.tools().open(app::Tool::Calculator));
                calculator->setSchoolMode(true);
                auto* expr = calculator->findChild<QLineEdit*>(QStringLiteral("expr"));
                expr->setText(QStringLiteral("1/3+1/6"));
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(expr, &enter);
                std::printf("school_answer %s\n",
                            qPrintable(suite.tools().calculatorSchool().ans()->shown(true)));
                if (!schoolOpen) {
                    calculator->close();
                    // Back at the main window, as a user would be: it draws
                    // again (on a desktop it is activated and repainted once
                    // the calculator is gone), so what it needs to draw
                    // counts.
                    QTimer::singleShot(100, &suite, [&suite] {
                        suite.mainWindow()->activateWindow();
                        suite.mainWindow()->repaint();
                    });
                }
            }
            reportMemoryWhenIdle();
        });
        return QApplication::exec();
    }

    QMainWindow* window = minimalWindow();
    window->show();
    QTimer::singleShot(0, [&] {
        reportShown();
        reportMemoryWhenIdle();
    });
    const int status = QApplication::exec();
    delete window;
    return status;
}
