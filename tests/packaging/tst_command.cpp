// The torvane command: its options answer without a display, and a program
// started through a symbolic link finds its real folder.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The environment of a machine without any display.
QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

struct Finished {
    int exitCode = -1;
    QString out;
    QString err;
};

Finished run(const QString& program, const QStringList& arguments,
             const QProcessEnvironment& environment = withoutDisplay())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Finished finished;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return finished;
    finished.exitCode = process.exitCode();
    finished.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    finished.err = QString::fromLocal8Bit(process.readAllStandardError());
    return finished;
}

} // namespace

class CommandTest : public QObject {
    Q_OBJECT

private slots:
    void options_data();
    void options();
    void folderThroughLink_data();
    void folderThroughLink();
};

void CommandTest::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("outContains");
    QTest::addColumn<QStringList>("errContains");

    const QStringList usage = {QStringLiteral("Usage: torvane [options]"), QStringLiteral("-h, --help"),
                               QStringLiteral("-v, --version")};
    const QString version = QStringLiteral("Torvane " TORVANE_VERSION "\n");
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0 << usage << QStringList{};
    QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << 0 << usage << QStringList{};
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0 << QStringList{version}
                               << QStringList{};
    QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << 0 << QStringList{version} << QStringList{};
    QTest::newRow("Qt's own option is accepted")
        << QStringList{QStringLiteral("-style"), QStringLiteral("Fusion"), QStringLiteral("--version")} << 0
        << QStringList{version} << QStringList{};
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--frobnicate")} << 2 << QStringList{}
                                    << (QStringList{QStringLiteral("torvane: Unknown option 'frobnicate'.")} +
                                        usage);
    QTest::newRow("unknown option after --version")
        << QStringList{QStringLiteral("--version"), QStringLiteral("-x")} << 2 << QStringList{}
        << (QStringList{QStringLiteral("Unknown option 'x'.")} + usage);
    QTest::newRow("missing value") << QStringList{QStringLiteral("-platform")} << 2 << QStringList{}
                                   << (QStringList{QStringLiteral("Missing value after '-platform'.")} +
                                       usage);
    QTest::newRow("file name") << QStringList{QStringLiteral("triangle.txt")} << 2 << QStringList{}
                               << (QStringList{QStringLiteral("Unexpected argument 'triangle.txt'.")} +
                                   usage);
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
    if (exitCode == 0)
        QVERIFY2(finished.err.isEmpty(), qPrintable(finished.err));
    else
        QVERIFY(finished.out.isEmpty());
}

void CommandTest::folderThroughLink_data()
{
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
    QVERIFY(
        QFile::copy(QStringLiteral(TORVANE_FOLDERPROBE), root.filePath(QStringLiteral("lib/torvane/probe"))));
    QVERIFY(QFile::link(QStringLiteral("../lib/torvane/probe"), root.filePath(QStringLiteral("bin/probe"))));
    QVERIFY(QFile::link(QStringLiteral("probe"), root.filePath(QStringLiteral("bin/probe-again"))));

    QProcessEnvironment environment = withoutDisplay();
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
    QCOMPARE(finished.out.trimmed(),
             QFileInfo(root.filePath(QStringLiteral("lib/torvane"))).canonicalFilePath());
}

QTEST_GUILESS_MAIN(CommandTest)
#include "tst_command.moc"
