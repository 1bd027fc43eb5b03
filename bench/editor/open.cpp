// Opening and saving a large text file in the editor, beside a bare program
// that reads, decodes and shows the same file in a plain QPlainTextEdit and
// writes it back with a plain encode-and-write.
//
//   torvane_bench_editor_open [megabytes] [runs]
//
// Generates a file of mixed ASCII and Chinese lines in UTF-8 and in GB18030,
// then runs each program on each file in a child process of its own (so the
// peak memory of one does not hide the other's) and prints the medians.
#include "core/ui/filedialog.h"
#include "editor/ui/textboardframe.h"
#include "editor/ui/textdocument.h"
#include "options/logic/settings.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>

namespace {

// The process's peak resident memory in kilobytes.
qint64 peakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Each line of the status file reads like "VmHWM:   123456 kB": dropping the six-character
    // label and trimming leaves "123456 kB", whose first field is the peak in kilobytes. VmHWM is
    // the high-water mark for the whole process, so it also counts memory taken before the file
    // was opened. If the file is missing or has no such line, -1 is returned.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Runs posted events until the window has laid out and painted what it shows.
void settle()
{
    // Handling one batch of events can post more, such as layout after show and painting after
    // layout, so the loop runs a few rounds rather than one.
    for (int i = 0; i < 3; ++i) {
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

// Encodes lines ending in CR LF until at least `bytes` bytes exist. The last line crosses the
// limit, so the output runs over by less than one line, which the 256 spare bytes in the
// reservation cover.
QByteArray generate(qint64 bytes, const char* encoding)
{
    static const QString words[] = {
        QStringLiteral("三角形"),     QStringLiteral("perimeter"),  QStringLiteral("面积"),
        QStringLiteral("function"),   QStringLiteral("函数图像"),   QStringLiteral("x^2+1"),
        QStringLiteral("文本编辑器"), QStringLiteral("Torvane"),    QStringLiteral("计算器"),
        QStringLiteral("3.14159"),    QStringLiteral("平行四边形"), QStringLiteral("radius")};
    QStringEncoder encoder(encoding);
    QByteArray out;
    out.reserve(bytes + 256);
    // A fixed seed gives the same text on every run and for both encodings.
    quint32 state = 12345;
    for (qint64 line = 0; out.size() < bytes; ++line) {
        // The line number is padded to seven digits, for example 42 becomes "0000042: ".
        QString text = QStringLiteral("%1: ").arg(line, 7, 10, QLatin1Char('0'));
        // The word count is taken before the state advances, so the first line uses the seed:
        // 12345 % 9 = 6, giving 10 words.
        const int count = 4 + int(state % 9);
        for (int i = 0; i < count; ++i) {
            // This linear congruential step wraps modulo 2^32. The low bits of such a generator
            // repeat quickly, so words are picked from the bits above 16.
            state = state * 1103515245u + 12345u;
            text += words[(state >> 16) % 12] + QLatin1Char(' ');
        }
        text += QStringLiteral("\r\n");
        out += encoder.encode(text);
    }
    return out;
}

// Times are in milliseconds and the peak is in kilobytes. The child prints these as one line for
// the parent to read.
struct Result {
    double openMs = 0;
    qint64 peakKb = 0;
    double saveMs = 0;
};

// One child run: opens `file`, reports the time until shown and the peak
// memory, then saves to `target`.
int child(const QString& mode, const QString& file, const QString& encoding, const QString& target)
{
    // The child builds its own argument list, so Qt never sees the "--child" arguments.
    int argc = 1;
    char name[] = "bench";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    Result result;
    QElapsedTimer timer;

    // For the bare mode, the open time covers reading, decoding, setPlainText and the first paint.
    if (mode == QLatin1String("bare")) {
        QPlainTextEdit edit;
        edit.resize(640, 480);
        timer.start();
        {
            QFile in(file);
            if (!in.open(QIODevice::ReadOnly))
                return 2;
            QStringDecoder decoder(encoding.toLatin1().constData());
            QString text = decoder.decode(in.readAll());
            edit.setPlainText(text);
        }
        edit.show();
        settle();
        result.openMs = double(timer.nsecsElapsed()) / 1e6;
        result.peakKb = peakMemoryKb();
        timer.start();
        {
            QStringEncoder encoder(encoding.toLatin1().constData());
            QByteArray bytes = encoder.encode(edit.toPlainText());
            bytes += "\r\n";
            QFile out(target);
            // A short write counts as a failure, with exit code 3.
            if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
                return 3;
        }
        result.saveMs = double(timer.nsecsElapsed()) / 1e6;
    } else {
        editor::EditorSession session;
        options::DialogOpenings openings;
        auto* frame = new editor::TextBoardFrame(session, openings);
        frame->show();
        settle();
        QString chosen = file;
        // The lambda captures `chosen` by reference, so the replacement chooser returns whatever
        // `chosen` holds when the dialog would open. Setting it to `target` later sends Save As to
        // that path.
        core::FileDialog::setChooserForTesting([&chosen](core::FileDialog::Mode, const core::FileDialog&) {
            return std::optional<QString>(chosen);
        });
        timer.start();
        frame->openDocument();
        settle();
        result.openMs = double(timer.nsecsElapsed()) / 1e6;
        result.peakKb = peakMemoryKb();
        // Exit code 4 means no document was opened or the opened text is empty.
        if (!frame->activeDocument() || frame->activeDocument()->text()->document()->isEmpty())
            return 4;
        chosen = target;
        timer.start();
        frame->saveDocumentAs();
        result.saveMs = double(timer.nsecsElapsed()) / 1e6;
        // A non-empty note after saving is treated as a failed save, with exit code 5.
        if (!frame->note().isEmpty())
            return 5;
        delete frame;
    }
    // The parent splits this line on spaces and expects exactly three fields.
    std::printf("%.1f %lld %.1f\n", result.openMs, static_cast<long long>(result.peakKb), result.saveMs);
    return 0;
}

// For an even count this takes the upper middle value: 4 values give index 2. An empty list gives
// 0.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    // Child mode needs exactly "--child" followed by mode, file, encoding and target.
    if (argc == 6 && QByteArray(argv[1]) == "--child")
        return child(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                     QString::fromLocal8Bit(argv[4]), QString::fromLocal8Bit(argv[5]));

    QCoreApplication app(argc, argv);
    // A value that is not a number reads as 0 megabytes. That makes an empty file, which the
    // editor child then reports as a failure.
    const qint64 megabytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 50;
    const int runs = argc > 2 ? QByteArray(argv[2]).toInt() : 3;
    QTemporaryDir folder;
    QTextStream out(stdout);

    for (const char* encoding : {"UTF-8", "GB18030"}) {
        const QString file = folder.filePath(QStringLiteral("input-%1.txt").arg(QLatin1String(encoding)));
        {
            QFile generated(file);
            // Shifting by 20 turns megabytes into bytes: 50 becomes 52428800.
            if (!generated.open(QIODevice::WriteOnly) ||
                generated.write(generate(megabytes << 20, encoding)) < 0)
                return 1;
        }
        QMap<QString, std::vector<double>> open, peak, save;
        for (int run = 0; run < runs; ++run) {
            // Every run starts a fresh process for each mode, so peak memory and caches in one do
            // not carry into the other.
            for (const QString& mode : {QStringLiteral("bare"), QStringLiteral("editor")}) {
                QProcess process;
                process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
                const QString target = folder.filePath(QStringLiteral("saved-%1.txt").arg(mode));
                process.start(QCoreApplication::applicationFilePath(),
                              {QStringLiteral("--child"), mode, file, QLatin1String(encoding), target});
                process.waitForFinished(-1);
                const QStringList fields =
                    QString::fromLatin1(process.readAllStandardOutput()).split(QLatin1Char(' '));
                if (process.exitCode() != 0 || fields.size() != 3) {
                    out << mode << " failed with " << process.exitCode() << Qt::endl;
                    return 1;
                }
                open[mode].push_back(fields[0].toDouble());
                peak[mode].push_back(fields[1].toDouble() / 1024.0);
                // The last field still carries printf's newline, so it is trimmed before
                // converting.
                save[mode].push_back(fields[2].trimmed().toDouble());
                // The saved copy is removed so the next child writes a new file.
                QFile::remove(target);
            }
        }
        // When the bare median is 0, for instance when runs is 0 and the lists stay empty, the
        // ratio prints 0.
        const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
        // The size is in whole mebibytes, rounded down by integer division.
        out << encoding << ", " << QFileInfo(file).size() / (1 << 20) << " MB, median of " << runs
            << " runs\n";
        out << QStringLiteral("  open until shown: editor %1 ms, bare %2 ms, ratio %3 (target 1.5)\n")
                   .arg(median(open["editor"]), 0, 'f', 0)
                   .arg(median(open["bare"]), 0, 'f', 0)
                   .arg(ratio(median(open["editor"]), median(open["bare"])), 0, 'f', 2);
        out << QStringLiteral("  peak memory open: editor %1 MB, bare %2 MB, ratio %3 (target 1.5)\n")
                   .arg(median(peak["editor"]), 0, 'f', 0)
                   .arg(median(peak["bare"]), 0, 'f', 0)
                   .arg(ratio(median(peak["editor"]), median(peak["bare"])), 0, 'f', 2);
        out << QStringLiteral("  save: editor %1 ms, bare %2 ms, ratio %3 (target 2)\n")
                   .arg(median(save["editor"]), 0, 'f', 0)
                   .arg(median(save["bare"]), 0, 'f', 0)
                   .arg(ratio(median(save["editor"]), median(save["bare"])), 0, 'f', 2);
        out.flush();
        // The input is removed before the next encoding's file is generated.
        QFile::remove(file);
    }
    return 0;
}
