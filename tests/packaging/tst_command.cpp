// The torvane command: its options answer without a display, a later start
// hands its request to the running suite, and a program started through a
// symbolic link finds its real folder.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The environment of a machine without any display.
QProcessEnvironment withoutDisplay()
{
    // Starts from the test's own environment so PATH, HOME and the rest stay usable. Only the
    // variables that tell a Qt program where to draw are dropped, so the option rows run as on a
    // machine without a display. Removing QT_QPA_PLATFORM also keeps an inherited offscreen
    // setting from hiding that need.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

// Holds the outcome of one child run. exitCode stays -1 after a timeout or a crash, so it can
// never equal the 0 or 2 that a row expects.
struct Finished {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the program, waits for it to end, then reads both streams whole. By default the child has
// no display; laterStartJoinsTheRunningSuite passes its own environment instead.
Finished run(const QString& program, const QStringList& arguments,
             const QProcessEnvironment& environment = withoutDisplay())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Finished finished;
    // If the child hangs past 60000 ms or dies abnormally, the default Finished comes back with
    // empty texts and -1.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return finished;
    finished.exitCode = process.exitCode();
    finished.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    finished.err = QString::fromLocal8Bit(process.readAllStandardError());
    return finished;
}

// Whether a suite listens at the socket `path`.
bool answers(const QString& path)
{
    // Waits up to one second for the connection. A socket file left behind with no listener fails
    // within that time, so this tells a live suite from a stale file.
    QLocalSocket socket;
    socket.connectToServer(path);
    return socket.waitForConnected(1000);
}

} // namespace

// QtTest runs each slot as a test. A slot ending in _data supplies rows for the slot of the same
// name, which then runs once per row.
class CommandTest : public QObject {
    Q_OBJECT

private slots:
    void options_data();
    void options();
    void helpGivesEveryOptionOneLine();
    void laterStartJoinsTheRunningSuite();
    void folderThroughLink_data();
    void folderThroughLink();
};

void CommandTest::options_data()
{
    // Each row gives a command line, an exit code, and texts that must each appear in stdout or
    // stderr. options() also demands that the other stream be empty.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("outContains");
    QTest::addColumn<QStringList>("errContains");

    // Every refusal row appends these lines to its expected stderr, so a refused command must
    // print its message and then this usage.
    const QStringList usage = {QStringLiteral("Usage: torvane [options]"), QStringLiteral("-h, --help"),
                               QStringLiteral("-v, --version")};
    // TORVANE_VERSION is a string-literal macro from the build, joined to the text at compile
    // time. The newline makes the version end its line.
    const QString version = QStringLiteral("Torvane " TORVANE_VERSION "\n");
    const QString licence = QStringLiteral("License GPL-3.0-or-later");
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0 << usage << QStringList{};
    QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << 0 << usage << QStringList{};
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0
                               << QStringList{version, licence} << QStringList{};
    QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << 0 << QStringList{version} << QStringList{};
    // -style is an option that Qt's application object takes. The row expects it to be let
    // through, with --version still answering and exiting with 0.
    QTest::newRow("Qt's own option is accepted")
        << QStringList{QStringLiteral("-style"), QStringLiteral("Fusion"), QStringLiteral("--version")} << 0
        << QStringList{version} << QStringList{};
    // Each refusal exits with 2; each answer exits with 0.
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--frobnicate")} << 2 << QStringList{}
                                    << (QStringList{QStringLiteral("torvane: Unknown option 'frobnicate'.")} +
                                        usage);
    // An unknown option after --version still refuses the whole command. Because options()
    // requires an empty stdout on failure, no version may be printed first.
    QTest::newRow("unknown option after --version")
        << QStringList{QStringLiteral("--version"), QStringLiteral("-x")} << 2 << QStringList{}
        << (QStringList{QStringLiteral("Unknown option 'x'.")} + usage);
    // -platform needs a value; given last, it is refused, naming the option in quotes.
    QTest::newRow("missing value") << QStringList{QStringLiteral("-platform")} << 2 << QStringList{}
                                   << (QStringList{QStringLiteral("Missing value after '-platform'.")} +
                                       usage);
    // A bare argument with neither --editor nor --board is refused.
    QTest::newRow("file name") << QStringList{QStringLiteral("triangle.txt")} << 2 << QStringList{}
                               << (QStringList{QStringLiteral("Unexpected argument 'triangle.txt'.")} +
                                   usage);
    // error builds an expected stderr as message plus usage. arguments turns a list of C strings
    // into a QStringList.
    const auto error = [&usage](const char* text) { return QStringList{QString::fromUtf8(text)} + usage; };
    const auto arguments = [](std::initializer_list<const char*> words) {
        QStringList list;
        for (const char* word : words)
            list << QString::fromUtf8(word);
        return list;
    };
    QTest::newRow("unknown tool") << arguments({"--tool", "shell"}) << 2 << QStringList{}
                                  << error("Unknown tool 'shell': grapher, calculator, editor or board.");
    QTest::newRow("unknown language") << arguments({"--lang", "fr"}) << 2 << QStringList{}
                                      << error("Unknown language 'fr': as-designed, en, zh_CN.");
    QTest::newRow("tool without its name")
        << arguments({"--tool"}) << 2 << QStringList{} << error("Missing value after '--tool'.");
    // Any two of --tool, --editor and --board together are refused.
    QTest::newRow("two tools at once") << arguments({"--editor", "--board"}) << 2 << QStringList{}
                                       << error("Give only one of --tool, --editor and --board.");
    QTest::newRow("missing file for the editor")
        << arguments({"--editor", "/nonexistent/a.txt"}) << 2 << QStringList{}
        << error("No such file '/nonexistent/a.txt'.");
    // The same "/" alone gets the folder message in a later row, so the count of pictures is
    // reported before any single file is judged.
    QTest::newRow("two pictures for the board") << arguments({"--board", "/", "/"}) << 2 << QStringList{}
                                                << error("--board opens one picture, not 2.");
    QTest::newRow("a file for a tool") << arguments({"--tool", "calculator", "/"}) << 2 << QStringList{}
                                       << error("Unexpected argument '/'.");
    // Refused before any window opens (a folder is no text; the board opens only pictures).
    QTest::newRow("a folder for the editor") << arguments({"--editor", "/"}) << 2 << QStringList{}
                                             << error("'/' is a folder: --editor opens text files.");
    QTest::newRow("a folder for the board")
        << arguments({"--board", "/"}) << 2 << QStringList{}
        << error("'/' is not a picture: --board opens a JPEG, PNG or BMP file.");
    // TORVANE_COMMAND_SOURCE is a text file's path from the build. Only the tail after the quoted
    // path is matched, since the path varies.
    QTest::newRow("a text for the board")
        << QStringList{QStringLiteral("--board"), QStringLiteral(TORVANE_COMMAND_SOURCE)} << 2
        << QStringList{}
        << (QStringList{QStringLiteral("' is not a picture: --board opens a JPEG, PNG or BMP file.")} +
            usage);
}

void CommandTest::helpGivesEveryOptionOneLine()
{
    const Finished finished = run(QStringLiteral(TORVANE_PROGRAM), {QStringLiteral("--help")});
    QCOMPARE(finished.exitCode, 0);
    const QStringList lines = finished.out.split(QLatin1Char('\n'));
    // Options that take a value must show their placeholder next to them.
    for (const char* option :
         {"--help", "--version", "--tool <tool>", "--lang <language>", "--editor", "--board"}) {
        // Only the first line containing the option text is checked.
        const auto line = std::find_if(lines.cbegin(), lines.cend(), [option](const QString& text) {
            return text.contains(QString::fromLatin1(option));
        });
        QVERIFY2(line != lines.cend(), option);
        // The option, then what it does, on the one line.
        QVERIFY2(line->trimmed().endsWith(QLatin1Char('.')), qPrintable(*line));
    }
}

// State: a suite runs. Action: more starts of the same user. Expected: they
// hand over and end; once the suite is gone without removing its socket, the
// next start removes it and runs a suite of its own.
void CommandTest::laterStartJoinsTheRunningSuite()
{
    // A fresh HOME and runtime folder keep this suite's socket apart from any suite the tester
    // already has open.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QDir root(home.path());
    QVERIFY(root.mkpath(QStringLiteral("run")));
    // The XDG base directory rules want the runtime folder to be owner-only (mode 0700), and Qt
    // checks this.
    QVERIFY(QFile::setPermissions(root.filePath(QStringLiteral("run")),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    // The suite is expected to listen at torvane inside XDG_RUNTIME_DIR. This is the file the test
    // waits for.
    const QString socket = root.filePath(QStringLiteral("run/torvane"));
    const QString text = root.filePath(QStringLiteral("a.txt"));
    QFile file(text);
    // A one-byte file gives --editor an existing text to open.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("a") == 1);
    file.close();
    QProcessEnvironment environment = withoutDisplay();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("run")));
    // The offscreen platform lets the suite open its windows with no display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess suite;
    suite.setProcessEnvironment(environment);
    suite.start(QStringLiteral(TORVANE_PROGRAM), {QStringLiteral("--editor"), text});
    // The socket file appearing within 20 s signals that the first start is listening.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), 20000);
    // Both later starts, one of them through --tool board, must hand over and exit with 0 while
    // the first keeps running.
    for (const QStringList& arguments : {QStringList{QStringLiteral("--editor"), text},
                                         QStringList{QStringLiteral("--tool"), QStringLiteral("board")}}) {
        const Finished later = run(QStringLiteral(TORVANE_PROGRAM), arguments, environment);
        QCOMPARE(later.exitCode, 0);
    }
    QCOMPARE(suite.state(), QProcess::Running);

    // Killed: its socket stays behind with nobody answering.
    suite.kill();
    // On Unix, kill sends SIGKILL, so the suite gets no chance to remove its socket.
    QVERIFY(suite.waitForFinished(10000));
    QVERIFY(QFileInfo::exists(socket));
    QVERIFY(!answers(socket));
    QProcess next;
    next.setProcessEnvironment(environment);
    next.start(QStringLiteral(TORVANE_PROGRAM), {QStringLiteral("--tool"), QStringLiteral("calculator")});
    // Polls until the new start either listens or exits. If it exits, for instance by refusing the
    // stale file, the next check fails at once instead of waiting out 20 s.
    QTRY_VERIFY_WITH_TIMEOUT(answers(socket) || next.state() == QProcess::NotRunning, 20000);
    QCOMPARE(next.state(), QProcess::Running);
    // A further start handing over proves that the new suite took over the socket path.
    const Finished joined = run(QStringLiteral(TORVANE_PROGRAM),
                                {QStringLiteral("--tool"), QStringLiteral("grapher")}, environment);
    QCOMPARE(joined.exitCode, 0);
    // The suite runs until killed, so it is stopped before the temporary folder is removed.
    next.kill();
    QVERIFY(next.waitForFinished(10000));
}

void CommandTest::options()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, outContains);
    QFETCH(QStringList, errContains);

    const Finished finished = run(QStringLiteral(TORVANE_PROGRAM), arguments);
    QCOMPARE(finished.exitCode, exitCode);
    for (const QString& text : outContains)
        QVERIFY2(finished.out.contains(text), qPrintable(finished.out));
    for (const QString& text : errContains)
        QVERIFY2(finished.err.contains(text), qPrintable(finished.err));
    // Success needs an empty stderr, and a refusal needs an empty stdout, so nothing is
    // half-printed.
    if (exitCode == 0)
        QVERIFY2(finished.err.isEmpty(), qPrintable(finished.err));
    else
        QVERIFY(finished.out.isEmpty());
}

void CommandTest::folderThroughLink_data()
{
    // command is a path under the prefix. throughPath runs it by bare name through env and PATH
    // instead.
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("throughPath");

    QTest::newRow("link by its path") << QStringLiteral("bin/probe") << false;
    QTest::newRow("link found on the search path") << QStringLiteral("probe") << true;
    QTest::newRow("link to a link") << QStringLiteral("bin/probe-again") << false;
}

void CommandTest::folderThroughLink()
{
    QFETCH(QString, command);
    QFETCH(bool, throughPath);

    // prefix/lib/torvane/probe, prefix/bin/probe -> ../lib/torvane/probe,
    // prefix/bin/probe-again -> probe
    const QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    const QDir root(prefix.path());
    QVERIFY(root.mkpath(QStringLiteral("lib/torvane")) && root.mkpath(QStringLiteral("bin")));
    // Copying the probe makes its real folder lib/torvane in the prefix, not the build folder.
    QVERIFY(
        QFile::copy(QStringLiteral(TORVANE_FOLDERPROBE), root.filePath(QStringLiteral("lib/torvane/probe"))));
    // The relative target is read from bin, so it resolves to prefix/lib/torvane/probe.
    QVERIFY(QFile::link(QStringLiteral("../lib/torvane/probe"), root.filePath(QStringLiteral("bin/probe"))));
    // probe-again points at the first link, so finding the real file takes two hops.
    QVERIFY(QFile::link(QStringLiteral("probe"), root.filePath(QStringLiteral("bin/probe-again"))));

    QProcessEnvironment environment = withoutDisplay();
    // In the direct rows, the program path the child is given is the link's path, not the copy's.
    QString program = root.filePath(command);
    QStringList arguments;
    if (throughPath) {
        // env looks the bare name up on the search path it is given, as a shell would.
        environment.insert(QStringLiteral("PATH"), root.filePath(QStringLiteral("bin")) + QLatin1Char(':') +
                                                       environment.value(QStringLiteral("PATH")));
        program = QStringLiteral("env");
        arguments = {command};
    }
    const Finished finished = run(program, arguments, environment);
    QCOMPARE(finished.exitCode, 0);
    // canonicalFilePath also resolves any links inside the temporary prefix itself, so the
    // expected folder is fully resolved. trimmed drops the probe's newline.
    QCOMPARE(finished.out.trimmed(),
             QFileInfo(root.filePath(QStringLiteral("lib/torvane"))).canonicalFilePath());
}

// QTEST_GUILESS_MAIN creates a QCoreApplication, so the test itself needs no display.
QTEST_GUILESS_MAIN(CommandTest)
#include "tst_command.moc"
