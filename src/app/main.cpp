#include "app/suite.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>

namespace {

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

// Reads the command line before any window system is touched, so --help and
// --version answer without a display. Prints what the user asked for or the
// error with the usage.
CommandLine readCommandLine(int argc, char** argv)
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
    parser.addOption(help);
    parser.addOption(version);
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
        return CommandLine::Fail;
    };
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return fail(
            QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(help)) {
        std::fputs(qPrintable(usage), stdout);
        return CommandLine::Exit;
    }
    if (parser.isSet(version)) {
        std::printf("Torvane %s\n", TORVANE_VERSION);
        return CommandLine::Exit;
    }
    return CommandLine::Start;
}

} // namespace

int main(int argc, char** argv)
{
    switch (readCommandLine(argc, argv)) {
    case CommandLine::Exit:
        return 0;
    case CommandLine::Fail:
        return 2;
    case CommandLine::Start:
        break;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torvane"));
    // Lets the desktop match the windows with the installed desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TORVANE_APP_ID));
    app::Suite suite;
    suite.start();
    return QApplication::exec();
}
