// The recovery copy of a large document: what it costs the user-interface
// thread (taking the text; typing waits for this part) and what it costs the
// writer thread (turning it into bytes and writing the file atomically),
// while keys are typed into the document.
//
//   torvane_bench_editor_recovery [megabytes] [runs] [mixed]
//
// With "mixed", a third of the lines end in LF and the rest in CR LF.
#include "core/logic/recovery.h"
#include "editor/logic/textfile.h"
#include "editor/ui/textdocument.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QString generate(qint64 characters, bool mixed)
{
    static const QString words[] = {QStringLiteral("三角形"), QStringLiteral("perimeter"),
                                    QStringLiteral("面积"),   QStringLiteral("function"),
                                    QStringLiteral("x^2+1"),  QStringLiteral("Torvane")};
    QString text;
    text.reserve(characters + 64);
    quint32 state = 12345;
    for (qint64 line = 0; text.size() < characters; ++line) {
        text += QStringLiteral("%1: ").arg(line, 7, 10, QLatin1Char('0'));
        for (int i = 0; i < 8; ++i) {
            state = state * 1103515245u + 12345u;
            text += words[(state >> 16) % 6] + QLatin1Char(' ');
        }
        // Mixed breaks make the copy list each line's break.
        text += mixed && line % 3 == 0 ? QStringLiteral("\n") : QStringLiteral("\r\n");
    }
    return text;
}

void type(QWidget* box, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(box, &press);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const qint64 megabytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 50;
    const int runs = argc > 2 ? QByteArray(argv[2]).toInt() : 5;
    const bool mixed = argc > 3 && qstrcmp(argv[3], "mixed") == 0;

    editor::TextDocument document;
    document.resize(800, 600);
    document.show();
    // Mostly ASCII: about one byte per character in UTF-8.
    document.setFileText({generate(megabytes << 20, mixed), editor::TextEncoding::Utf8});

    QTemporaryDir state;
    core::RecoveryStore store(state.path());
    std::vector<double> take;
    std::vector<double> write;
    std::vector<double> typing;
    for (int run = 0; run < runs; ++run) {
        type(document.text(), QStringLiteral("x"));
        QElapsedTimer clock;
        clock.start();
        store.put(QStringLiteral("text-1"), editor::textCopyKind,
                  editor::textCopyDetails(document.recoveryState()), document.recoveryPayload());
        take.push_back(double(clock.nsecsElapsed()) / 1e6);

        // Keys typed while the writer works: the longest one is what a user feels.
        double slowest = 0;
        QElapsedTimer written;
        written.start();
        for (int key = 0; key < 20; ++key) {
            QElapsedTimer one;
            one.start();
            type(document.text(), QStringLiteral("y"));
            slowest = std::max(slowest, double(one.nsecsElapsed()) / 1e6);
        }
        typing.push_back(slowest);
        store.waitForWrites();
        write.push_back(double(written.nsecsElapsed()) / 1e6);
    }
    std::printf("recovery copy of a %lld MB document (%lld characters, %s line breaks), median of %d runs:\n",
                megabytes, qint64(document.text()->document()->characterCount()), mixed ? "mixed" : "CR LF",
                runs);
    std::printf("  user-interface thread (taking the text): %8.1f ms\n", median(take));
    std::printf("  slowest key typed while it is written:    %8.1f ms\n", median(typing));
    std::printf("  writer thread (encode and write):         %8.1f ms\n", median(write));
    store.finish();
    return 0;
}
