// Replace all and Find next on a large document, beside the plain string
// operations on the same text in the same run: QString::replace is the floor
// for Replace all, QString::indexOf the floor for Find next.
//
//   torvane_bench_editor_replace [megabytes]   (default 50)
#include "editor/logic/search.h"
#include "editor/ui/editcommands.h"
#include "editor/ui/searchdialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>
#include <cstdio>
#include <ctime>

namespace {

long peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Wall time and processor time of the work, in milliseconds. The machine may
// be shared: the processor time is the steadier figure.
struct Times {
    double wall = 0;
    double cpu = 0;
};

template <class Work> Times measure(Work&& work)
{
    QElapsedTimer timer;
    timer.start();
    const double cpuStart = threadSeconds();
    work();
    return {double(timer.nsecsElapsed()) / 1e6, (threadSeconds() - cpuStart) * 1e3};
}

void row(const char* name, Times times, Times floor = {})
{
    std::printf("%-40s %9.1f ms wall %9.1f ms cpu", name, times.wall, times.cpu);
    if (floor.cpu > 0)
        std::printf("   %6.2fx floor (cpu)", times.cpu / floor.cpu);
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qsizetype megabytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 50;

    // Lines of 80 characters, one "dolor" in each; "needle" on the first line and at the very end.
    const QString line =
        QStringLiteral("Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempo\n");
    const QString fileText = QStringLiteral("needle\n") +
                             line.repeated(megabytes * 1000 * 1000 / line.size()) + QStringLiteral("needle");
    std::printf("document: %lld characters, %lld lines\n", (long long)fileText.size(),
                (long long)(fileText.size() / line.size()));

    QWidget frame;
    auto* layout = new QVBoxLayout(&frame);
    auto* txt = new QPlainTextEdit(&frame);
    layout->addWidget(txt);
    editor::EditCommands commands(&frame, [txt] { return txt; });
    commands.attach(txt);
    frame.resize(800, 600);
    frame.show();
    row("load into the text box", measure([&] {
            txt->setPlainText(fileText);
            QCoreApplication::processEvents();
        }));

    // The text as the text box holds it: line ends as U+2029.
    const QString text = txt->document()->toRawText();
    commands.showFind();
    editor::SearchDialog* dialog = commands.searchDialog();
    const auto setBox = [dialog](const char* name, const QString& value) {
        dialog->findChild<QLineEdit*>(QString::fromLatin1(name))->setText(value);
    };

    // Find next from the first "needle" to the last: the whole text scanned.
    const Times indexOfFloor = measure([&] {
        volatile qsizetype found = text.indexOf(QStringLiteral("needle"), 1);
        (void)found;
    });
    row("QString::indexOf (floor)", indexOfFloor);
    row("firstOccurrence (logic)", measure([&] {
            volatile qsizetype found = editor::firstOccurrence(text, u"needle", 2);
            (void)found;
        }),
        indexOfFloor);
    setBox("starget", QStringLiteral("needle"));
    row("Find next, first press (reads the text)", measure([&] {
            dialog->findNext();
            QCoreApplication::processEvents();
        }));
    row("Find next in the text box", measure([&] {
            dialog->findNext();
            QCoreApplication::processEvents();
        }),
        indexOfFloor);
    if (editor::selectionOf(txt).start != text.size() - 6)
        std::printf("Find next did not select the last match\n");

    // Replace all, dense: every line changed.
    dialog->ts_Click(editor::SearchTab::Replace);
    const auto replaceAll = [&](const char* label, const QString& target, const QString& replacement) {
        const Times floor = measure([&] {
            QString replaced = text;
            replaced.replace(target, replacement);
        });
        std::printf("%s\n", label);
        row("  QString::replace (floor)", floor);
        row("  replaceEvery (logic)", measure([&] {
                const editor::TextEdit edit = editor::replaceEvery(text, target, replacement);
                (void)edit;
            }),
            floor);
        setBox("starget", target);
        setBox("ctarget", replacement);
        row("  Replace all in the text box", measure([&] {
                dialog->replaceAll();
                QCoreApplication::processEvents();
            }),
            floor);
        QString expected = text;
        expected.replace(target, replacement);
        if (editor::documentText(txt) != expected)
            std::printf("  Replace all gave a different text\n");
        row("  undo", measure([&] {
                txt->undo();
                QCoreApplication::processEvents();
            }));
        if (editor::documentText(txt) != text)
            std::printf("  undo did not restore the text\n");
    };
    replaceAll("Replace all, a match on every line (\"dolor\" -> \"pain\"):", QStringLiteral("dolor"),
               QStringLiteral("pain"));
    replaceAll("Replace all, two matches far apart (\"needle\" -> \"pin\"):", QStringLiteral("needle"),
               QStringLiteral("pin"));

    std::printf("peak resident memory: %ld MiB\n", peakResidentKiB() / 1024);
    return 0;
}
