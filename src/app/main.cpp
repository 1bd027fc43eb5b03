#include "app/launchrequest.h"
#include "app/singleinstance.h"
#include "app/suite.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>
#include <optional>

namespace {

using app::LaunchRequest;
using app::mostRequestFiles;
using app::namedTool;

// Options read by Qt's own start-up (platform, style, window geometry ...);
// they are accepted here and left in place for QApplication.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption qtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"display", true},
    {"session", true},         {"style", true},
    {"stylesheet", true},      {"reverse", false},
    {"widgetcount", false},    {"nograb", false},
    {"dograb", false},
};

enum class CommandLine { Start, Exit, Fail };

struct ReadCommandLine {
    CommandLine outcome = CommandLine::Start;
    LaunchRequest request;
};

// Reads the command line before any window system is touched, so --help and
// --version answer without a display. Prints what the user asked for or the
// error with the usage. Files named for the editor or the board must exist;
// they are passed on as absolute paths.
ReadCommandLine readCommandLine(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Torvane, a suite of mathematics tools for school geometry and algebra."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    const QCommandLineOption tool(QStringLiteral("tool"),
                                  QStringLiteral("Open a tool: grapher, calculator, editor or board."),
                                  QStringLiteral("tool"));
    const QCommandLineOption editor(QStringLiteral("editor"),
                                    QStringLiteral("Open the text editor with the files named."));
    const QCommandLineOption board(QStringLiteral("board"),
                                   QStringLiteral("Open the drawing board with the picture named."));
    parser.addOptions({help, version, tool, editor, board});
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("Text files for --editor, one picture for --board."),
                                 QStringLiteral("[file...]"));
    for (const QtOption& option : qtOptions) {
        QCommandLineOption qtOption(QString::fromLatin1(option.name), QString(),
                                    option.takesValue ? QStringLiteral("value") : QString());
        qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qtOption);
    }

    // Without an application object the usage line cannot name the program.
    const QString usage =
        parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("torvane"));
    const auto fail = [&usage](const QString& error) {
        std::fprintf(stderr, "torvane: %s\n\n%s", qPrintable(error), qPrintable(usage));
        return ReadCommandLine{CommandLine::Fail, {}};
    };
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (parser.isSet(help)) {
        std::fputs(qPrintable(usage), stdout);
        return {CommandLine::Exit, {}};
    }
    if (parser.isSet(version)) {
        std::printf("Torvane %s\n", TORVANE_VERSION);
        return {CommandLine::Exit, {}};
    }

    LaunchRequest request;
    const int chosen = int(parser.isSet(tool)) + int(parser.isSet(editor)) + int(parser.isSet(board));
    if (chosen > 1)
        return fail(QStringLiteral("Give only one of --tool, --editor and --board."));
    if (parser.isSet(tool)) {
        request.tool = parser.value(tool);
        if (!namedTool(request.tool))
            return fail(
                QStringLiteral("Unknown tool '%1': grapher, calculator, editor or board.").arg(request.tool));
    }
    if (parser.isSet(editor))
        request.tool = QStringLiteral("editor");
    if (parser.isSet(board))
        request.tool = QStringLiteral("board");

    const QStringList files = parser.positionalArguments();
    const bool takesFiles = parser.isSet(editor) || parser.isSet(board);
    if (!files.isEmpty() && !takesFiles)
        return fail(QStringLiteral("Unexpected argument '%1'.").arg(files.constFirst()));
    if (parser.isSet(board) && files.size() > 1)
        return fail(QStringLiteral("--board opens one picture, not %1.").arg(files.size()));
    if (files.size() > mostRequestFiles)
        return fail(QStringLiteral("Too many files: at most %1.").arg(mostRequestFiles));
    for (const QString& file : files) {
        const QFileInfo info(file);
        if (!info.exists())
            return fail(QStringLiteral("No such file '%1'.").arg(file));
        request.files << info.absoluteFilePath();
    }
    return {CommandLine::Start, request};
}

} // namespace

int main(int argc, char** argv)
{
    const ReadCommandLine commandLine = readCommandLine(argc, argv);
    switch (commandLine.outcome) {
    case CommandLine::Exit:
        return 0;
    case CommandLine::Fail:
        return 2;
    case CommandLine::Start:
        break;
    }
    // A tool or files asked for while this user's suite runs go to that suite.
    const LaunchRequest& request = commandLine.request;
    if (!request.tool.isEmpty() && app::handOver(request))
        return 0;

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torvane"));
    // Lets the desktop match the windows with the installed desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TORVANE_APP_ID));
    app::Suite suite;
    app::InstanceServer server;
    QObject::connect(&server, &app::InstanceServer::requested, &suite, &app::Suite::open);
    server.listen();
    suite.start();
    if (!request.tool.isEmpty())
        suite.open(request);
    return QApplication::exec();
}
